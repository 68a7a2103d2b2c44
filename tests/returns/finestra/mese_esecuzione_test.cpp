// The month of a run: the whole-year summary's empty thirteenth entry, the month given back, and a
// monthly run on the empty entry refused.

#include "prova_finestra.h"

#include "returns/monthly/mese_esecuzione.h"

namespace prova_finestra {
namespace {

using returns::monthly::Prepara_Mese_Esecuzione;
using returns::monthly::Ripristina_Mese_Cud;

class MeseEsecuzione : public ProvaFinestra {};

TEST_F(MeseEsecuzione, MeseDelleCorseMensili) {
  QVSTDM10& f = apriConParametri();
  f.Mese_Sel.setListIndex(2);
  QString cud = QStringLiteral("x"), ril;
  EXPECT_FALSE(Prepara_Mese_Esecuzione(f.Mese_Sel, false, cud, ril, QStringLiteral("T")));
  EXPECT_EQ(ril, QStringLiteral("03"));
  EXPECT_EQ(cud, QStringLiteral("x"));
  f.Mese_Sel.setListIndex(11);
  EXPECT_FALSE(Prepara_Mese_Esecuzione(f.Mese_Sel, false, cud, ril, QStringLiteral("T")));
  EXPECT_EQ(ril, QStringLiteral("12"));
}

TEST_F(MeseEsecuzione, RiepilogoAnnualeEPoiCorsaMensile) {
  QVSTDM10& f = apriConParametri();
  const int mesi = f.Mese_Sel.listCount();
  f.Mese_Sel.setListIndex(4);
  QString cud, ril;
  EXPECT_FALSE(Prepara_Mese_Esecuzione(f.Mese_Sel, true, cud, ril, QStringLiteral("T")));
  EXPECT_EQ(ril, QStringLiteral("13"));
  EXPECT_EQ(cud, QStringLiteral("5"));
  EXPECT_EQ(f.Mese_Sel.listIndex(), 12);
  EXPECT_EQ(f.Mese_Sel.list(12), QString());
  Ripristina_Mese_Cud(f.Mese_Sel, true, cud);
  EXPECT_EQ(f.Mese_Sel.listIndex(), 4);
  EXPECT_EQ(f.Mese_Sel.listCount(), std::max(mesi, 13));  // the empty entry stays

  // A second summary does not add another entry.
  EXPECT_FALSE(Prepara_Mese_Esecuzione(f.Mese_Sel, true, cud, ril, QStringLiteral("T")));
  EXPECT_EQ(f.Mese_Sel.listCount(), std::max(mesi, 13));
  Ripristina_Mese_Cud(f.Mese_Sel, true, cud);

  // A monthly run left on the empty entry is refused.
  f.Mese_Sel.setListIndex(12);
  const auto rifiuto = Prepara_Mese_Esecuzione(f.Mese_Sel, false, cud, ril, QStringLiteral("T"));
  ASSERT_TRUE(rifiuto);
  EXPECT_EQ(rifiuto->testo, QStringLiteral("Occorre indicare il mese di liquidazione"));
  EXPECT_EQ(rifiuto->icona, mb::Information);
  EXPECT_EQ(rifiuto->titolo, QStringLiteral("T"));
  EXPECT_EQ(rifiuto->focus, QStringLiteral("Mese_Sel"));

  // A monthly run does not move the month.
  f.Mese_Sel.setListIndex(7);
  Ripristina_Mese_Cud(f.Mese_Sel, false, cud);
  EXPECT_EQ(f.Mese_Sel.listIndex(), 7);
}

}  // namespace
}  // namespace prova_finestra
