#pragma once

#include "payroll/unemployment/calendario.h"
#include "payroll/unemployment/parametri_disoccupazione.h"
#include "payroll/unemployment/retribuzioni.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Errore;
}

// The DL 86/88 bis declaration of one employee as lines and type changes, free of any device.

namespace payroll::unemployment {

// One step of a model: a line, or a change of the printer's type ("n" normal, "c" compressed).
struct Passo_Modello {
  enum class Tipo { Riga, Carattere };
  Tipo tipo = Tipo::Riga;
  QString testo;
  bool operator==(const Passo_Modello&) const = default;
};
using Passi_Modello = QList<Passo_Modello>;

// The month names of the window's list, 1..12 at 0..11.
extern const std::array<QString, 12> Nomi_Mesi;

// An amount as the models print it: two decimals, "," and "." between thousands, right-aligned,
// "*" all over when it does not fit.
QString Importo_Modello(double importo, int larghezza);

struct Quadro_E {
  QStringList righe;  // 16 lines of 130 characters
  int giorniLavorati = 0;
  int giorniNonLavorati = 0;
};

// Section E: the day grid of the year with its counts and pay. Rewrites the counted "PA" days of the
// grid as "**" and the "PT" days as empty. A daily pay that cannot be worked out is told through
// `errore` and counts nothing.
Quadro_E Prepara_Quadro_E(Calendario& c, const Retribuzioni_Percepite& r, const std::array<QString, 11>& Codici_Voci,
                          Tariffe& t, const QString& anno, const QString& Br, bool Incl_Ria,
                          const std::function<void(const platform::Errore&)>& errore);
// The same with the days' pay of `paga`, which a run keeps for all its employees of one year.
Quadro_E Prepara_Quadro_E(Calendario& c, const Retribuzioni_Percepite& r,
                          const std::array<QString, 11>& Codici_Voci, Paga_Giornaliera_Anno& paga,
                          const QString& Br, const std::function<void(const platform::Errore&)>& errore);

// What the declaration prints of the employee.
struct Anagrafica_Dichiarazione {
  QString cognome, nome, codiceFiscale, sesso, dataNascita, comuneNascita, indirizzo, comuneResidenza;
};

// Sections A (the employer) and B (the employee), the same in both models, each followed by its
// empty line.
void Righe_Datore_E_Dipendente(Passi_Modello& p, const QString& Cod_Mec_Scuola, const QString& Cod_Fis_Scuola,
                               const Parametri_Disoccupazione& par, const Anagrafica_Dichiarazione& a);

struct Dati_DL86 {
  QString anno;
  QString Cod_Mec_Scuola, Cod_Fis_Scuola;
  QString Data_Stampa;
  bool St_Note = false;
  int Fl_Ata = 0;
  QStringList NrFile;
  Anagrafica_Dichiarazione dipendente;
  const Parametri_Disoccupazione* parametri = nullptr;
};

// The whole declaration, sections A to H and the signature block.
Passi_Modello Righe_DL86_88bis(const Dati_DL86& d, const Quadro_E& e);

}  // namespace payroll::unemployment
