#pragma once

#include "output/dialogo_larghezze.h"
#include "platform/forms/form.h"

#include <QString>

namespace prints::budget {

class QVBISTMA;

// The caption of tick box n of the order columns in a run mode: payment orders ("U") or collection
// orders (any other).
QString Didascalia_Ordine(int n, const QString& modo);

// The order column dialog "Dati in stampa da Mandati di Pagamento" ("... da Reversali di Incasso" in
// run mode "E"): which columns of the orders under each commitment or assessment the control print
// adds, in the order they are ticked, and their widths. Its "&Ok" keeps one "0"/"1" flag per box in
// Campi_Selezionati(1); closing the window without it leaves the window's order columns as they were.
class OrdCon : public output::Dialogo_Larghezze {
 public:
  explicit OrdCon(QVBISTMA& finestra);

  platform::Frame& Frm_Campi = add<platform::Frame>({.name = QStringLiteral("Frm_Campi"),
                                                     .caption = QStringLiteral("Dati in stampa"),
                                                     .grid = {.row = 0, .column = 0, .columnSpan = 3}});
  platform::ControlArray<platform::CheckBox> Stampa1 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa1"), .frame = &Frm_Campi, .statusHint = QString()}, 0, 23,
      [](platform::ControlSpec& spec) {
        spec.caption = Didascalia_Ordine(spec.index, QStringLiteral("U"));
        if (spec.index == 10) spec.hint = QStringLiteral("Attivo o Annullato");
        spec.grid = {.row = spec.index % 8, .column = (spec.index / 8) * 2};
      });
  platform::ControlArray<platform::TextBox> Lc_A = addArray<platform::TextBox>(
      {.name = QStringLiteral("Lc_A"),
       .frame = &Frm_Campi,
       .hint = QStringLiteral("Numero caratteri riservati in stampa al campo"),
       .statusHint = QString()},
      0, 23, [](platform::ControlSpec& spec) {
        spec.grid = {.row = spec.index % 8, .column = (spec.index / 8) * 2 + 1, .width = 2};
      });
  platform::Button& Lc_A_Ok = add<platform::Button>(
      {.name = QStringLiteral("Lc_A_Ok"),
       .caption = QStringLiteral("Default"),
       .hint = QStringLiteral("Riporta la lunghezza dei campi in stampa ai valori predefiniti"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .caption = QStringLiteral("&Ok"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 1, .column = 1}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 1, .column = 2}});
  platform::StatusPanel& pannello =
      add<platform::StatusPanel>({.name = QStringLiteral("pannello"), .grid = {.row = 2, .column = 0}});

  int OkVrCam = 0;

  void Personalizza_Form();
  // Keeps the widths as the boxes show them, in the window and in the shared settings.
  void Salva_Len_Campi();

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  void clic(int n);
  void ok();
  void annulla();

  QVBISTMA& finestra_;
  QString modo_;
  bool confermato_ = false;
  // The window's order columns when the dialog opened, given back when it closes without "&Ok".
  QString campiInStampa_;
  QString campiSelezionati_;
};

// "Mandati" ("Reversali"): shows the dialog; the window's indicator then tells whether any order
// column is chosen.
void Apri_OrdCon(QVBISTMA& finestra);

}  // namespace prints::budget
