#pragma once

// The values of an inventory item and the fixed code tables of the inventory print: the lire
// conversion of old amounts, the value with VAT, the value selection, the reason and revaluation
// table texts, and the category row of the summary.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace inventory {

// Lire for one euro: amounts of records dated up to 31/12/2001 were entered in lire.
inline constexpr double Lire_Per_Euro = 1936.27;

// True when an amount of a record dated `data` ("dd/mm/yyyy") is in lire: the date, year first, is
// not after "20011231" (compared as text, as the stored dates are).
bool Importo_In_Lire(const QString& data);

// The value of an item in euro (`Val_N`) and with its VAT (`Val_T`), neither rounded.
struct Valore_Bene {
  double Val_N = 0;
  double Val_T = 0;
};

// `importo` as entered on a record of `dataRiferimento`, with the VAT rate `iva` in percent (Null
// or 0: no VAT).
Valore_Bene Calcola_Valore(double importo, const QString& dataRiferimento, const QVariant& iva);

// Whether `valore` passes the value selection `Segno` against `riferimento`: "=", "<", ">", "<>",
// "=>", "=<"; any other text lets every value pass. Compared exactly, without rounding.
bool Valore_Selezionato(const QString& Segno, double valore, double riferimento);

// The reason code read from a record as a number: 0 for a Null, empty or non-numeric code.
int Codice_Causale(const QVariant& codice);

// The text of reason `id`: `Tp` 1 the load table, any other value the unload table; a code outside
// the tables gives its number.
void Leggi_Id_Causale(int Tp, int id, QString& Descr);

// The text of revaluation table 1 to 3; `Descr` is left as it is for any other id.
void Leggi_Id_Tab_Riv(int Tp, int id, QString& Descr);

// The row (1 to 20) of the category summary for an item of category `idCategoria`: the first of the
// rows 1 to 20 of the category list (`righe`, row 0 the empty choice) whose code, the text before
// its first "-", equals the id. An empty id counts in row 1, an id that no row has in row 20.
int Riga_Categoria(const QStringList& righe, const QString& idCategoria);

// The text of a location as the print shows it: the id with zeros on the left to three digits and
// cut to its last three characters, "-", the description (a Null description: nothing after "-").
QString Testo_Ubicazione(int id, const QString& descrizione);

}  // namespace inventory
