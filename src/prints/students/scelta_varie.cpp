#include "prints/students/scelta_varie.h"

#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"

namespace prints::students {

Varie::Varie(platform::Ambiente& ambiente, output::Array_Stampa& arrays,
             const Etichette_Campi_Liberi& etichette)
    : Form(ambiente.host(), QStringLiteral("Varie"),
           QStringLiteral("Dati in stampa da Varie Alunni e Campi Aggiuntivi")),
      etichette_(etichette),
      scelta_(*this, VarieInSt, arrays, Area_Varie) {
  scelta_.Collega();
  // A box that gets the focus moves its code to the end at once, without waiting for a click in
  // the dialog; the panel keeps what it shows.
  for (const int n : VarieInSt.indexes()) VarieInSt(n).onGotFocus = [this, n] { scelta_.Sposta_In_Coda(n); };
  CmdOk.setDefault(true);
  CmdExit.setCancel(true);
  scelta_.Collega_Pulsanti(CmdOk, CmdExit);
}

void Varie::onLoad() {
  scelta_.Scelta_Modificata = 0;
  // The captions come first and always: the print reads its column titles from them even when the
  // window loads the dialog without showing it.
  const std::array<QString, 40> didascalie = Didascalie_Varie(etichette_);
  for (int n = 10; n < 40; ++n) VarieInSt(n).setCaption(didascalie[std::size_t(n)]);
  scelta_.Carica_Se_Libero();
}

void Varie::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  scelta_.Alla_Chiusura(mode);
}

void Mostra_Varie(QVALSTAL& finestra) {
  output::Mostra_Modale<Varie>(finestra.host(), finestra.ambiente(), finestra.Arrays, finestra.Etichette);
}

}  // namespace prints::students
