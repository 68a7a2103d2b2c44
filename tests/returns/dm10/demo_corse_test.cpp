// The demo's cases of a whole run seen by the scan of an EMENS run over the month before the demo's
// day: the service kind of each of their rows, as the listing gives it, covers the four kinds; the
// employee paid under two structures and the one paid by two institutes come as two rows each.

#include "returns/monthly/riga_elenco.h"
#include "returns/monthly/scansione.h"

#include "platform/ambiente/ambiente.h"
#include "support/ambiente_prova.h"
#include "voved/demo.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace returns::monthly;

voved::OpzioniDemo opzioniCorse() {
  voved::OpzioniDemo o;
  o.denunceMensili = true;
  o.corseDm10 = true;
  return o;
}

class DemoCorse : public support::TestConAmbiente {
 protected:
  DemoCorse() : TestConAmbiente(opzioniCorse()) {}
};

TEST_F(DemoCorse, IlMeseHaIQuattroTipiDiServizio) {
  returns::Scelte_Elenco scelte;
  scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
  scelte.Anno_Ril = QStringLiteral("2024");
  scelte.Mese_Ril = QStringLiteral("12");
  scelte.Anno_Sel = QStringLiteral("2024");
  Scelte_Scansione opzioni;
  opzioni.Letture.Anno_Ril = scelte.Anno_Ril;
  opzioni.Letture.Mese_Ril = scelte.Mese_Ril;
  opzioni.Letture.Anno_Sel = scelte.Anno_Sel;
  Variabili_Anno v;
  v.Codici_Liquidazione_Ordinari[0] = QStringLiteral("0001");
  const QStringList strutture{QString::fromLatin1(voved::kDemoStrutturaCorsaOrdinaria),
                              QString::fromLatin1(voved::kDemoStrutturaCorsaOre)};
  QMap<QString, QStringList> righe;  // employee -> structure/institute of his rows
  QList<int> tipi;
  Rami_Scansione rami;
  rami.Riga_Elenco = [&](Riga_Scansione& r, const QString&) {
    if (!strutture.contains(r.riga.Struttura)) return;
    tipi << Tipo_Servizio(r, v);
    righe[r.riga.Dipendente] << r.riga.Struttura + QLatin1Char('/') + r.riga.Istituto;
  };
  returns::Stato_Elenco elenco;
  int TpSer = 0;
  EsaminaRecord(ambiente(), scelte, opzioni, elenco, TpSer, rami);
  EXPECT_TRUE(host().messages().empty());

  std::sort(tipi.begin(), tipi.end());
  EXPECT_EQ(tipi, (QList<int>{Servizio_Ordinario, Servizio_Ordinario, Servizio_Ordinario, Servizio_Ore_Inps,
                              Servizio_Accessorio, Servizio_Collaboratore}));
  int dueStrutture = 0;
  int dueIstituti = 0;
  for (const QStringList& r : righe) {
    if (r.size() != 2) continue;
    const QStringList a = r[0].split(QLatin1Char('/'));
    const QStringList b = r[1].split(QLatin1Char('/'));
    if (a[0] != b[0] && a[1] == b[1]) ++dueStrutture;
    if (a[0] == b[0] && a[1] != b[1]) ++dueIstituti;
  }
  EXPECT_EQ(dueStrutture, 1);
  EXPECT_EQ(dueIstituti, 1);
}

}  // namespace
