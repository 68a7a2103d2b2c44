#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

// The signer of the attendance sheets: the head of the administrative services, row "0002" of the
// signatures. Only with the staff's punches, so that the prints of the tests' demo stay as they are.
void generaFirmaPresenze(Contesto& c) {
  if (!c.opzioni.timbrature) return;
  Casuale x = c.flusso(418);
  const int anno = c.opzioni.annoScolastico;
  const Persona p = nuovaPersona(x, QDate(anno - 60, 1, 1), QDate(anno - 35, 12, 31));
  c.inserisci(QStringLiteral("tb_per_firme"),
              {{QStringLiteral("fs_firme_id"), QStringLiteral("0002")},
               {QStringLiteral("fs_firme_desc"), QStringLiteral("IL DIRETTORE S.G.A.")},
               {QStringLiteral("fs_firme_nome"), p.nome + QLatin1Char(' ') + p.cognome}});
}

}  // namespace voved::demo
