// The returns of each employee: which outputs are opened, in what order the returns and the
// closings are written, the collaborators' dialog, the whole-year summary, a writer that gives up.

#include "returns/monthly/denunce_dipendente.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace returns::monthly;

// Runs Denunce_Dipendenti against recording actions, so each test compares one ordered list of
// calls instead of real files. The tests complete employees one at a time, then close the outputs,
// passing the same TpSer throughout.
class DenunceDipendenti : public ::testing::Test {
 protected:
  // Each write is logged as "tp/ser/dip": 1 opens the output of a service kind, 2 writes an
  // employee's return, 3 closes it with no employee. The call is logged before the refusal is
  // decided, so a refused call still shows in the list.
  Azioni_Denunce azioni() {
    Azioni_Denunce a;
    a.Scrivi_Files_Emens = [this](int tp, int ser, const QString& dip) {
      chiamate << QStringLiteral("%1/%2/%3").arg(tp).arg(ser).arg(dip);
      return rinuncia.isEmpty() || chiamate.last() != rinuncia;
    };
    a.Mostra_Cococo = [this](const QString& dip) { chiamate << QStringLiteral("Cococo ") + dip; };
    a.Stampa_Riepilogo_Emens = [this](const QString& dip) { chiamate << QStringLiteral("Riepilogo ") + dip; };
    return a;
  }
  // Erase_Vettori comes first so that only the four pays and the days differ between employees.
  Vettori_Emens vettori(double k0, double k1, double k2, double k3) {
    Vettori_Emens v;
    Erase_Vettori(v);
    v.Imponibili_Emens = {k0, k1, k2, k3};
    v.Orario_Emens[0] = 20;  // full-time days: kind 0 wins the merge
    return v;
  }
  // Calls in the order they were made, shared by all three actions.
  QStringList chiamate;
  // The logged call that gets false as its answer; while empty, every write succeeds.
  QString rinuncia;
  // Starts at 9, a kind no test writes, so a value left by the run can be told apart.
  int TpSer = 9;
};

TEST_F(DenunceDipendenti, SecondaPosizioneECollaboratori) {
  Denunce_Dipendenti d(azioni(), QStringLiteral("9876543210"), false);
  Vettori_Emens a = vettori(1000, 0, 200, 0);
  Vettori_Emens b = vettori(0, 0, 0, 300);
  Vettori_Emens c = vettori(500, 0, 0, 0);
  ASSERT_TRUE(d.Completa_Dipendente(QStringLiteral("A"), a, TpSer));
  ASSERT_TRUE(d.Completa_Dipendente(QStringLiteral("B"), b, TpSer));
  ASSERT_TRUE(d.Completa_Dipendente(QStringLiteral("C"), c, TpSer));
  ASSERT_TRUE(d.Chiudi_Uscite(TpSer));
  // C reuses the ordinary output that A opened, so there is no second "1/0". The closings go 3, 0,
  // 2, not in opening order, and the last one leaves TpSer at 2.
  EXPECT_EQ(chiamate, (QStringList{"1/0/A", "2/0/A", "1/2/A", "2/2/A", "1/3/B", "Cococo B", "2/3/B", "2/0/C", "3/3/",
                                   "3/0/", "3/2/"}));
  EXPECT_EQ(TpSer, 2);
  EXPECT_EQ(a.Imponibili_Emens[0], 0);  // cleared
}

TEST_F(DenunceDipendenti, SenzaSecondaPosizioneSoloIlFilePrincipale) {
  Denunce_Dipendenti d(azioni(), QStringLiteral("   "), false);
  Vettori_Emens a = vettori(1000, 0, 200, 0);
  Vettori_Emens vuoto = vettori(0, 0, 0, 0);
  ASSERT_TRUE(d.Completa_Dipendente(QStringLiteral("A"), a, TpSer));
  ASSERT_TRUE(d.Completa_Dipendente(QStringLiteral("Z"), vuoto, TpSer));  // no pay: no return
  ASSERT_TRUE(d.Chiudi_Uscite(TpSer));
  // With a blank second position the 200 of kind 2 gets no output of its own. Z has 20 days but no
  // pay, which is not enough for a return.
  EXPECT_EQ(chiamate, (QStringList{"1/0/A", "2/0/A", "3/0/"}));
}

TEST_F(DenunceDipendenti, SoloCollaboratori) {
  Denunce_Dipendenti d(azioni(), QString(), false);
  Vettori_Emens b = vettori(0, 0, 0, 300);
  ASSERT_TRUE(d.Completa_Dipendente(QStringLiteral("B"), b, TpSer));
  ASSERT_TRUE(d.Chiudi_Uscite(TpSer));
  // The dialog falls between the opening and the return, so what it collects is there when the
  // return is written.
  EXPECT_EQ(chiamate, (QStringList{"1/3/B", "Cococo B", "2/3/B", "3/3/"}));
}

TEST_F(DenunceDipendenti, IlRiepilogoAnnualeNonApreFile) {
  Denunce_Dipendenti d(azioni(), QString(), true);
  Vettori_Emens a = vettori(1000, 0, 0, 300);
  ASSERT_TRUE(d.Completa_Dipendente(QStringLiteral("A"), a, TpSer));
  ASSERT_TRUE(d.Chiudi_Uscite(TpSer));
  // In summary mode even the 300 of kind 3 opens no dialog, and closing the outputs adds no call.
  EXPECT_EQ(chiamate, QStringList{"Riepilogo A"});
  EXPECT_EQ(a.Imponibili_Emens[3], 0);
}

TEST_F(DenunceDipendenti, UnoScrittoreCheRinunciaFermaTutto) {
  Denunce_Dipendenti d(azioni(), QString(), false);
  rinuncia = QStringLiteral("2/0/A");
  Vettori_Emens a = vettori(1000, 0, 0, 300);
  EXPECT_FALSE(d.Completa_Dipendente(QStringLiteral("A"), a, TpSer));
  EXPECT_EQ(chiamate, (QStringList{"1/0/A", "2/0/A"}));  // the collaborator's return is not tried
  // The pays are cleared on the failing path too.
  EXPECT_EQ(a.Imponibili_Emens[0], 0);
}

}  // namespace
