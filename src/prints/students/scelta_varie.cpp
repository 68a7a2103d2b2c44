#include "prints/students/scelta_varie.h"

#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"

namespace prints::students {

Varie::Varie(platform::Ambiente& ambiente, output::Array_Stampa& arrays,
             const Etichette_Campi_Liberi& etichette)
    : Form(ambiente.host(), QStringLiteral("Varie"),
           QStringLiteral("Dati in stampa da Varie Alunni e Campi Aggiuntivi")),
      arrays_(arrays),
      etichette_(etichette),
      scelta_(*this, VarieInSt, arrays, Area_Varie) {
  scelta_.Collega();
  // A box that gets the focus moves its code to the end at once, without waiting for a click in
  // the dialog; the panel keeps what it shows.
  for (const int n : VarieInSt.indexes()) VarieInSt(n).onGotFocus = [this, n] { scelta_.Sposta_In_Coda(n); };
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  CmdOk.onClick = [this] {
    scelta_.Conferma();
    unload();
  };
  CmdExit.onClick = [this] { scelta_.Annulla(); };
}

void Varie::onLoad() {
  scelta_.Scelta_Modificata = 0;
  // The captions come first and always: the print reads its column titles from them even when the
  // window loads the dialog without showing it.
  const std::array<QString, 40> didascalie = Didascalie_Varie(etichette_);
  for (int n = 10; n < 40; ++n) VarieInSt(n).setCaption(didascalie[std::size_t(n)]);
  if (arrays_.Caricamento_In_Corso == 1) return;
  scelta_.Carica();
}

void Varie::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  if (mode != platform::UnloadMode::Code) scelta_.Ripristina();
}

void Mostra_Varie(QVALSTAL& finestra) {
  Varie dialogo(finestra.ambiente(), finestra.Arrays, finestra.Etichette);
  finestra.host().showModal(dialogo);
}

}  // namespace prints::students
