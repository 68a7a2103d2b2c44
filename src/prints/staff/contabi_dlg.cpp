#include "prints/staff/contabi_dlg.h"

#include "platform/ambiente/ambiente.h"
#include "prints/staff/qvdistdi.h"

namespace prints::staff {

const QStringList& Didascalie_Contabili() {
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
      arrays_(arrays),
      scelta_(*this, Contabi, arrays, Area_Contabili) {
  scelta_.Collega();
  CmdOk.onClick = [this] {
    scelta_.Conferma();
    unload();
  };
  CmdExit.onClick = [this] { scelta_.Annulla(); };
}

void Dialogo_Contabi::onLoad() {
  if (arrays_.Caricamento_In_Corso == 1) return;
  scelta_.Carica();
}

void Dialogo_Contabi::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  if (mode != platform::UnloadMode::Code) scelta_.Ripristina();
}

}  // namespace prints::staff
