#pragma once

#include "attendance/parametri_presenze.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace platform {
class Ambiente;
}

// The terminal sites of tb_peo_sedi_brondal, the employees who refer for them, and the schools of
// the institute that the attendance windows list.
namespace shell {
struct Globali;
}

namespace attendance {

// A typed site code without its blanks, padded on the left with "0" to three characters.
QString Codice_Sede(const QString& testo);

// The stored row of a site (found or not); the code is compared without its blanks. Failures throw.
Riga_Memorizzata Leggi_Riga_Sede(platform::Ambiente& ambiente, const QString& codice);

// Adds (esiste false) or updates a site; an empty referent is stored as " ". A failure shows the
// error message naming Scrive_su_tb_peo_sedi_brondal and gives false.
bool Scrivi_Sede(platform::Ambiente& ambiente, bool esiste, const QString& codice, const QString& descrizione,
                 const std::array<QString, 3>& referenti);
// Deletes the site; false (after the error message) when it fails.
bool Cancella_Sede(platform::Ambiente& ambiente, const QString& codice);

// Surname, one blank and name of the employee whose id is exactly `id`; nothing when none. Throws.
std::optional<QString> Nome_Dipendente(platform::Ambiente& ambiente, const QString& id);

// The lines of the site list (kind 11 of the record picker): every site ordered by code, the code
// without blanks filled or cut to 3, " | ", the description. A missing table gives no line.
QStringList Righe_Lista_Sedi(platform::Ambiente& ambiente);
// Registers kind 11 with the record picker of this environment.
void Registra_Liste_Presenze(platform::Ambiente& ambiente);

// The schools of the institute (tb_usr_user ordered by fs_user_id), each "fs_user_id - tipo - nome -
// cod_mec" (a Null column adds nothing), and the index of the one whose code is `codice` (-1 when
// none).
struct Scuole_Istituto {
  QStringList righe;
  int indice = -1;
  // For each school, in the same order: its tax code without surrounding blanks, and its
  // mechanographic code, " - " and its type.
  QStringList codici_fiscali;
  QStringList codici_meccanografici;
};
Scuole_Istituto Leggi_Scuole_Istituto(platform::Ambiente& ambiente, const QString& codice);

// The main school's codes of the start-up, Cod_Fis_Scuola and Cod_Mec_Scuola, for a window opened
// before the start-up set them: while the tax code is still empty each school of the list sets
// both, so they come from the first school that has a tax code. Codes already set stay as they are.
void Imposta_Codici_Scuola(shell::Globali& globali, const Scuole_Istituto& scuole);

}  // namespace attendance
