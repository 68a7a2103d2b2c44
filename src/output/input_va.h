#pragma once

#include "platform/forms/form.h"

namespace platform {
class Ambiente;
}

namespace output {

struct Array_Stampa;

// The value dialog, shown modally by the document runs. The mode is the caller's
// `Modo_Esecuzione`; the values go through the calling form's `Parametri_Form` and `Elenco_Righe`:
//  - "D" (and any mode not listed below): a free value over a field of the template: place 0 the
//    line so far with the field, 1 the width, 2 the "don't ask again" box, 3 the name, 4 where the
//    field begins. "&Ok" gives the text in place 0 and the box in place 2.
//  - "C": another destination folder: place 0 the message, 1 the folder; "&Ok" gives the folder
//    in place 0.
//  - "DS", "DA": one of the service (column 0) or absence (column 1) rows of `Elenco_Righe`;
//    "&Ok" gives its index in place 0 (0 for row 1).
//  - "DAI": the absence list chosen in two steps: the compulsory leave (its index in place 0),
//    then the later period of maternity allowance (its entry in `Valore_Lista`).
// Closed any other way it still answers: "" in place 0 in the value modes, the index of the
// entry selected in the list modes (an unfinished two-step choice leaves its first index and
// empties `Valore_Lista`).
class Input_Va : public platform::Form {
 public:
  Input_Va(platform::Ambiente& ambiente, Array_Stampa& array);

  // Whether the person closed it with "&Ok" (a value typed, a row or both rows of a choice taken).
  bool confermato() const { return confermato_; }

  platform::Label& Testo_Pre1 = add<platform::Label>(
      {.name = QStringLiteral("Testo_Pre1"), .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::Label& Intestazione = add<platform::Label>(
      {.name = QStringLiteral("Intestazione"), .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  platform::ComboBox& Lista_Righe = add<platform::ComboBox>(
      {.name = QStringLiteral("Lista_Righe"), .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 80}});
  platform::TextBox& Testo_Input = add<platform::TextBox>(
      {.name = QStringLiteral("Testo_Input"), .grid = {.row = 3, .column = 0, .columnSpan = 2, .width = 60}});
  platform::Label& Avviso = add<platform::Label>(
      {.name = QStringLiteral("Avviso"), .grid = {.row = 4, .column = 0, .columnSpan = 2}});
  platform::CheckBox& Modifica = add<platform::CheckBox>(
      {.name = QStringLiteral("Modifica"),
       .caption =
           QStringLiteral("Non richiedere la sostituzione dei campi per i documenti successivi al primo."),
       .grid = {.row = 5, .column = 0, .columnSpan = 2}});
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 6, .column = 1}});

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  enum class Modo { Valore, Cartella, Servizi, Assenze, AssenzeIndennita };

  void caricaValore();
  void caricaCartella();
  void caricaLista(int colonna);
  void ripetiDigitazione();
  void completaValore();
  void conferma();
  void confermaIndennita();

  platform::Ambiente& ambiente_;
  Array_Stampa& array_;
  Modo modo_ = Modo::Valore;
  bool confermato_ = false;
  // What the box held before the last change, for the echo into the label.
  QString digitato_;
};

}  // namespace output
