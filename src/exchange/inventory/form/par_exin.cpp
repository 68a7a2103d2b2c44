/*
 * Fills six boxes from the saved header parameters, tidies each value as its box loses focus, and
 * on Ok hands all six to Salva_Parametri_Fornitura in one array. The box index ties the steps
 * together: it picks the length limit, the clean-up rule and the place in the array. A refusal
 * keeps the dialog open, while success sets scritto_ before unloading, which tells the caller that
 * there are new values to read.
 */
#include "exchange/inventory/form/par_exin.h"

#include "exchange/inventory/parametri_sidi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "shell/tasti.h"

namespace exchange::inventory {

Par_ExIn::Par_ExIn(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("Par_ExIn"), QStringLiteral("Parametri di Testata della Fornitura")),
      ambiente_(ambiente) {
  static const int massimi[] = {100, 4, 4, 1, 4, 10};
  for (int i = 0; i <= 5; ++i) {
    platform::TextBox& box = Par_Ex(i);
    box.setMaxLength(massimi[i]);
    box.setHighlightsFocus(true);
    box.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    box.onLostFocus = [this, i] {
      platform::TextBox& b = Par_Ex(i);
      // The folder keeps its letters: on Linux another case is another folder. The separator keeps
      // its blanks, so that a TAB is taken and a blank told apart from an empty box.
      b.setText(i == Cartella       ? b.text().trimmed()
                : i == Sep_di_Campo ? b.text().toUpper()
                                    : b.text().trimmed().toUpper());
      // A school code and a directly typed mechanographic code exclude each other: leaving
      // Cod_Scu_Ut filled empties and locks the other box, leaving it empty unlocks it.
      if (i == Cod_Scu_Ut) {
        if (!b.text().isEmpty()) Par_Ex(Cod_Mec_Sc).setText(QString());
        Par_Ex(Cod_Mec_Sc).setEnabled(b.text().isEmpty());
      }
    };
  }
  CmdOK.setDefault(true);
  CmdAnnulla.setCancel(true);
  CmdOK.onClick = [this] { ok(); };
  CmdAnnulla.onClick = [this] { unload(); };
}

void Par_ExIn::onLoad() {
  const Parametri_Fornitura p = Leggi_Parametri_Fornitura(ambiente_, false);
  for (int i = 0; i <= 5; ++i) Par_Ex(i).setText(p[i]);
}

void Par_ExIn::ok() {
  std::array<QString, 6> valori;
  for (int i = 0; i <= 5; ++i) valori[static_cast<size_t>(i)] = Par_Ex(i).text();
  // Cleaned again so that the saved values do not depend on the lost-focus handlers; the folder is
  // not in the list and goes on as its box holds it.
  for (int i : {Cod_Scu_Ut, Cod_Fornit, Anno_di_Gest, Cod_Mec_Sc})
    valori[static_cast<size_t>(i)] = valori[static_cast<size_t>(i)].trimmed().toUpper();
  valori[Sep_di_Campo] = valori[Sep_di_Campo].toUpper();
  const auto rifiuto = Salva_Parametri_Fornitura(ambiente_, valori);
  if (!rifiuto) {
    scritto_ = true;
    unload();
    return;
  }
  if (!rifiuto->testo.isEmpty())
    host().messageBox(rifiuto->testo, rifiuto->icona,
                      rifiuto->icona == platform::mb::OkOnly ? QString() : caption());
  // A negative index means that the refusal belongs to no single box.
  if (rifiuto->box >= 0)
    Par_Ex(rifiuto->box).setFocus();
  else
    CmdOK.setFocus();
}

}  // namespace exchange::inventory
