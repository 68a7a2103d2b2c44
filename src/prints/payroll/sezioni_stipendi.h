#pragma once

// What the section builders of the payroll print share: the withholding section (its cells and
// totals), the salary-item and settlement section (its rows and totals lines) and their field
// error message.

#include <QString>
#include <QVariant>

#include <exception>

namespace platform {
class Ambiente;
}

namespace prints::payroll {

class QVSTSTST;

// "Si è verificato un errore sul campo NN della Sub <nome>.L'elaboraz.ne riprende dal campo
// successivo:" with the error; `spazio` writes ". L'elaboraz.ne" as some builders do.
void Errore_Campo(platform::Ambiente& ambiente, int codice, const QString& nomeSub, const std::exception& e,
                  bool spazio = false);

// ---- Withholdings (sections 1 and 2) ------------------------------------------------------------

// The fields of a withholding that are not printed at all: the employee's rate and amount (1, 2)
// of numbers 1 and 2, the employer's (3, 4) of numbers 4, 12, 16 and 21.
bool Campo_Ritenuta_Omesso(int numero, int campo);
// The title of a withholding's column group: "22-Reg." for number 16, "26-Com." for 21, else the
// description of the list entry.
QString Titolo_Gruppo_Ritenuta(int numero, const QString& voceLista);

// The rate of withholding `numero` in a rate string of 180 characters (six per number 0 to 24):
// 0 when not set, not a number, or for numbers from 25 on.
double Aliquota_Ritenuta(const QString& aliquote, int numero);
// A rate as the print and the dialog show it: no leading or trailing zeros, "," as the decimal
// mark (8.8 gives "8,8", 10 gives "10").
QString Testo_Aliquota(double aliquota);
// A rate typed in the dialog: empty, or digits with at most one "," and a value up to 100.
bool Aliquota_Ammessa(const QString& testo);

// The columns of every chosen withholding for the current pay summary, and the totals cells.
void RigaDiStampa_da_Ritenute(QVSTSTST& f, QString& Riga);
void Totali_da_Ritenute(QVSTSTST& f, QString& Riga);

// ---- Salary items and settlements (section 3) ---------------------------------------------------

// The rows of the current pay summary, printed by the section itself; an empty line back when none
// was printed (the summary then takes its count back).
void RigaDiStampa_da_Parziali(QVSTSTST& f, QString& Riga);
// The totals line of the section and one line per salary item met in the pass.
void Totali_da_Parziali(QVSTSTST& f, QString& Riga);
// Whether a salary-item or settlement row is left out under the current pay summary: no amount
// (amount and reduction, or net and net tax, both 0), another year or month, another paying school,
// another structure.
struct Chiave_Riepilogo {
  QString anno, mese, scuola, struttura;
};
struct Riga_Dettaglio {
  // A Null value is a null QVariant: a comparison with it never leaves the row out.
  QVariant anno, mese, scuola, struttura, importo, riduzione;
};
bool Riga_Esclusa(const Riga_Dettaglio& riga, const Chiave_Riepilogo& riepilogo);
// The descriptions of a salary item and of a settlement, kept for the run; "" with the
// procedure's message when the code is not in its catalogue.
QString Leggi_Id_Voce_Retrib(platform::Ambiente& ambiente, const QString& codice);
QString Leggi_Id_Liquidazione(platform::Ambiente& ambiente, const QString& codice);

}  // namespace prints::payroll
