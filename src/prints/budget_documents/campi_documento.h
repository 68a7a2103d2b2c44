#pragma once

#include "prints/budget_documents/risolutore_bilancio.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace output {
struct Array_Stampa;
}

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

namespace prints::budget_documents {

// The values of the budget window that the codes 1 to 99 read, as they stand when a field is met.
struct Valori_Finestra_Bilancio {
  QString Modo;              // "D" or "M"
  QString Scuola;            // the school's code (first four characters of the chosen entry)
  QString Anno_Sel;          // budget year
  QString Anno_Sc1;          // school year of reference
  QString Anno_Sc2;
  QString Data_Stampa;       // "dd/mm/yyyy"
  QString Data_Riferimento;  // "dd/mm/yyyy"
  QString Somma_boll;        // total of the picked orders, Italian form ("1234,5")
  std::array<QString, 4> Vet_Ambito;  // territorial area, representatives 1 to 3
  bool Sostituisci = false;  // ask the free values
};

// What the order codes need of the window beyond its values: the current payment order and the
// lookups of its commitment, creditor and columns.
class Ordini_Documento {
 public:
  virtual ~Ordini_Documento() = default;
  // The current payment order (a row of tb_cnt_ord_pag); null or without a current row when none is.
  virtual const platform::db::Recordset* Mandato() const = 0;
  // The creditor of the commitment the current order pays: 0 name, 1 address, 2 postal code,
  // 3 town; "" when there is no such commitment or creditor.
  virtual QString Creditore(int campo) = 0;
  // Column `colonna` (0 to 23) of the current order as its control print writes it, unformatted,
  // with its kind; "" and kind 0 when the order has no account rows.
  virtual QString Colonna(int colonna, int& tipo) = 0;
};

// The free value of a field: `richiesta` is the prompt (the line so far and the field),
// `larghezza` the most characters, `inizio` where the field begins in the prompt. "" when the
// person closed the dialog without confirming.
using Chiedi_Valore = std::function<QString(const QString& richiesta, int larghezza, int inizio)>;

// The free-value dialog of the suite (output::Input_Va) over the calling window's `array`: the prompt
// in Parametri_Form 0, the width in 1, 3 emptied, where the field begins in 4; its box "don't ask
// again" (2) is left as the person set it. "" when it is closed without "&Ok".
Chiedi_Valore Chiedi_Con_Input_Va(platform::Ambiente& ambiente, output::Array_Stampa& array);

// The Italian month of `mese` in capitals; any other number leaves `testo` as it was.
void Leggi_Mese(int mese, QString& testo);

// An amount in the fixed Italian form: "," before the decimals, no grouping, no trailing zeros
// of the decimals ("1234,5", "12").
QString Importo_Italiano(double importo);

// The codes 1 to 99 of the budget documents: the payment order and its creditor, the school and
// its signatories, the settings, the window's dates and years, the free values.
class Campi_Documento {
 public:
  Campi_Documento(platform::Ambiente& ambiente, std::function<Valori_Finestra_Bilancio()> valori,
                  Ordini_Documento& ordini, Chiedi_Valore chiedi, const int& mandatiPerDocumento);

  // The branches of the rows of codes 1 to 99 in the resolver's table.
  void Collega(Rami_Codici& rami);
  // The start of a run: no free value typed yet.
  void Azzera() { Vet_Variabili_Libere.fill(QString()); }

  std::optional<Valore_Campo> Ordine(int codice);
  std::optional<Valore_Campo> Scuola(int codice);
  std::optional<Valore_Campo> Finestra(int codice);
  std::optional<Valore_Campo> Colonna(int codice);
  std::optional<Valore_Campo> Libero(int codice, int larghezza, const QString& contesto);

  std::array<QString, 20> Vet_Variabili_Libere;

 private:
  QString Leggi_Id_Firme(const QString& firmatario, int codice);

  platform::Ambiente& ambiente_;
  std::function<Valori_Finestra_Bilancio()> valori_;
  Ordini_Documento& ordini_;
  Chiedi_Valore chiedi_;
  const int& mandatiPerDocumento_;
};

}  // namespace prints::budget_documents
