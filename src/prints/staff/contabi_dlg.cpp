/*
 * Builds the picker of accounting fields and hands its behaviour to scelta_. The constructor ties
 * that object to the box array and to the two buttons, and the load and close events only pass
 * control on to it.
 */
#include "prints/staff/contabi_dlg.h"

#include "platform/ambiente/ambiente.h"
#include "prints/staff/qvdistdi.h"

namespace prints::staff {

const QStringList& Didascalie_Contabili() {
  // The position in this list is the field code, so the "Libero" entries keep codes 14 to 19. The
  // dialog asks for entries 0 to 19 with at(), so the list may not get shorter than 20.
  static const QStringList didascalie = {
      QStringLiteral("Sospens.Retribuz."),
      QStringLiteral("Estraneo Amm.ne"),
      QStringLiteral("Gruppo Liquidaz."),
      QStringLiteral("Comune Fiscale"),
      QStringLiteral("Mod.di Pagamento"),
      QStringLiteral("Cod.Banca ABI"),
      QStringLiteral("Cod.Banca CAB"),
      QStringLiteral("Numero C/C"),
      QStringLiteral("Codice IBAN"),
      QStringLiteral("Ufficio Liquidatore"),
      QStringLiteral("Cod. Indiv. INPS"),
      QStringLiteral("Cod. Contratto"),
      QStringLiteral("Tipo Contrib. INPS"),
      QStringLiteral("Qualifica Assicurat."),
      QStringLiteral("Libero"),
      QStringLiteral("Libero"),
      QStringLiteral("Libero"),
      QStringLiteral("Libero"),
      QStringLiteral("Libero"),
      QStringLiteral("Libero"),
  };
  return didascalie;
}

Dialogo_Contabi::Dialogo_Contabi(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("Contabi"), QStringLiteral("Dati in Stampa da Contabili")),
      scelta_(*this, Contabi, arrays, Area_Contabili) {
  scelta_.Collega();
  scelta_.Collega_Pulsanti(CmdOk, CmdExit);
}

void Dialogo_Contabi::onLoad() {
  scelta_.Carica_Se_Libero();
}

void Dialogo_Contabi::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  scelta_.Alla_Chiusura(mode);
}

}  // namespace prints::staff
