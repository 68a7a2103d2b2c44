/*
 * Fills the dialog from the caller's array on load, checks the typed estimate on confirmation and
 * writes the outcome back on unload. Both buttons settle risposta_ before calling unload(),
 * because onUnload() copies whatever it holds into slot 2.
 */
#include "inventory/revaluation/valstima.h"

#include "inventory/riv_brondal.h"
#include "platform/ambiente/ambiente.h"
#include "shell/tasti.h"

namespace inventory::revaluation {

ValStima::ValStima(platform::Ambiente& ambiente, std::array<QString, 11>& Parametri_Form)
    : Form(ambiente.host(), QStringLiteral("ValStima"), QStringLiteral("Valore di Stima del Bene")),
      ambiente_(ambiente),
      Parametri_Form_(Parametri_Form) {
  // Enter after the estimate confirms it; Escape abandons as the button does.
  CmdOK.setDefault(true);
  Cmd_Annulla.setCancel(true);
  Stima.setHighlightsFocus(true);
  Stima.onGotFocus = [this] { Stima.selectAll(); };
  Stima.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Cmd_Annulla.onClick = [this] {
    risposta_ = QStringLiteral("Esci");
    Stima.setText(risposta_);
    unload();
  };
  CmdOK.onClick = [this] { conferma(); };
}

void ValStima::onLoad() {
  N_Inv.setCaption(Parametri_Form_[0]);
  Des_Bene.setCaption(Parametri_Form_[1]);
  Val_Storico.setCaption(Parametri_Form_[2]);
  Stima.setText(QString());
}

// Empty or rejected text leaves the form open with the focus back on Stima and risposta_
// untouched. Accepted text is kept trimmed but otherwise as typed: " 1500 " would be stored as
// "1500".
void ValStima::conferma() {
  const QString testo = Stima.text().trimmed();
  if (testo.isEmpty()) {
    host().messageBox(QStringLiteral("Il valore di stima del bene non può essere nullo"),
                      platform::mb::Information, caption());
    Stima.setFocus();
    return;
  }
  if (!Numero_Riv_Brondal(testo)) {
    host().messageBox(QStringLiteral("Il valore di stima del bene non è un importo valido"),
                      platform::mb::Information, caption());
    Stima.setFocus();
    return;
  }
  risposta_ = testo;
  unload();
}

// Overwrites the current value that onLoad() displayed, so a caller needing it afterwards must
// copy it first.
void ValStima::onUnload() {
  Parametri_Form_[2] = risposta_;
}

}  // namespace inventory::revaluation
