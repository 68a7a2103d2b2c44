#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace platform {
class Ambiente;
}

// The employee filter of the attendance windows: which rows of the host's staff table a search, a
// check or a removal takes, by surname range, staff category and suspension; and the scan of the
// staff table in surname order through it.
namespace attendance {

// The columns of tb_cnl_dip that the filter and the lists read; Null columns as invalid values.
struct Dipendente_Filtro {
  QString id;
  QVariant cognome;
  QVariant nome;
  QVariant badge;
  QVariant doc_ata;   // "A" non-teaching staff, "D" teachers
  QVariant estr_amm;  // "S" external staff
  QVariant sospeso;   // "1" suspended
};

struct Selezioni_Dipendenti {
  QString cognome_iniziale;  // upper case, no trailing blanks; empty: no lower bound
  QString cognome_finale;    // the same; empty: no upper bound
  int tipo_personale = 0;    // 1 ATA, 2 teachers, 3 both; any other value: no category test
  bool escludi_sospesi = true;
};

enum class Esito_Filtro { Prendi = 0, Salta = 1, Ferma = 2 };

// Judges one employee: the key (surname, blank, name; a Null as empty text) cut to the length of
// each bound and in capitals is compared by character codes with the bound; then the category and
// the suspension. A Null column never satisfies a test.
Esito_Filtro Filtra_Selezioni(const Dipendente_Filtro& dipendente, const Selezioni_Dipendenti& selezioni);

// The order of the two surnames as the search tests it: false when at least one is filled and the
// last one, cut to the length of the first, is lower than the first.
bool Cognomi_In_Ordine(const QString& cognome_iniziale, const QString& cognome_finale);

// Reads tb_cnl_dip in surname order and hands each employee that passes the filter to `lavoro`,
// which answers false to end the scan. A row that cannot be read asks "Prosegui con la elaborazione
// ?" (title "Filtra") after the error: Yes skips it, No ends the scan. True when the scan reached
// the end of the table (false when it was stopped). A failure of the query throws platform::Errore.
bool Scansione_Dipendenti(platform::Ambiente& ambiente, const Selezioni_Dipendenti& selezioni,
                          const std::function<bool(const Dipendente_Filtro&)>& lavoro);

// The 59-character line of an employee list: surname (20) "|" name (20) "|" id (6) "|" badge (10),
// each padded with blanks or cut.
QString Riga_Lista_Dipendente(const Dipendente_Filtro& dipendente);

}  // namespace attendance
