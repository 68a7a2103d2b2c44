// The review of the DM10 totals: what it shows, what the person may change, the marks and the
// cells it stores, and the boxes it refuses.

#include "returns/monthly/ver_dm10.h"

#include "platform/forms/host.h"
#include "returns/monthly/record_dm10.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;
namespace col = Colonna_DM10;

// Each test opens the dialog through mostra(), acts on its boxes inside the script, and checks
// `totali` once the dialog has closed.
class RevisioneDm10 : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    auto& T = totali.Totali_DM10;
    // The third decimals are deliberate: 700.555 shows as 700,56 in its box while the column total
    // still uses the unrounded value, 700.555 + 250.2 = 950.755.
    T[0] = {0, 40, 0, 0, 3000.456, 700.555, 0, 60, 1, 1, 0, 0, 0};
    T[1] = {0, 0, 0, 52, 1000.3, 250.2, 0, 30, 0, 2, 150, 0, 0};
    T[2] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // no accessory pay
    T[3] = {0, 0, 0, 0, 100, 10, 0, 0, 1, 0, 0, 0, 0};
  }
  void mostra(const std::function<void(VerDm10&)>& script) {
    // The handler is registered before the dialog is opened, because the script runs while
    // Mostra_VerDm10 is still waiting for it to close.
    host().onModal<VerDm10>(QStringLiteral("VerDm10"), [&](VerDm10& d) { script(d); });
    Mostra_VerDm10(ambiente(), totali);
  }
  // Moving the focus to `dopo` makes the dialog check the text and redo the totals. The result of
  // that move is not asserted, since a refused text keeps the focus in its own box.
  static void scrivi(platform::TextBox& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.edit(testo);
    dopo.focus();
  }
  Totali_Elenco totali;
};

TEST_F(RevisioneDm10, MostraITotaliEOkSenzaModificheArrotondaSoltanto) {
  mostra([](VerDm10& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Riepilogo Contributi a Debito DM10"));
    EXPECT_EQ(d.Dm10_R(0).text(), QStringLiteral("3000,46"));
    EXPECT_EQ(d.DM10_C(0).text(), QStringLiteral("700,56"));
    EXPECT_EQ(d.DM10_M(0).text(), QStringLiteral("1"));
    EXPECT_EQ(d.DM10_F(1).text(), QStringLiteral("2"));
    EXPECT_EQ(d.DM10_C(1).text(), QStringLiteral("250,2"));
    // TOTALI: the cells as held, not rounded; the outside staff are not there.
    EXPECT_EQ(d.des_Lb(9).caption(), QStringLiteral("4000,756"));
    EXPECT_EQ(d.des_Lb(10).caption(), QStringLiteral("950,755"));
    EXPECT_EQ(d.des_Lb(11).caption(), QStringLiteral("1"));
    EXPECT_EQ(d.des_Lb(12).caption(), QStringLiteral("3"));
    // The row without pay shows its values with its boxes disabled.
    EXPECT_EQ(d.DM10_C(2).text(), QStringLiteral("0"));
    for (auto* b : {&d.DM10_C(2), &d.DM10_M(2), &d.DM10_F(2)}) EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(d.DM10_C(0).enabled());
    d.CmdOK.click();
  });
  // Rounding alone is no change by the person: the stored amount goes from 700.555 to 700.56, yet
  // no mark is set.
  EXPECT_EQ(totali.Totali_DM10_Variati, QStringLiteral("   "));
  EXPECT_EQ(totali.Totali_DM10[0][col::Contributi], 700.56);
  EXPECT_EQ(totali.Totali_DM10[0][col::Retribuzione], 3000.456);  // the pay is never written
  EXPECT_EQ(totali.Totali_DM10[3][col::Contributi], 10);
}

TEST_F(RevisioneDm10, CambiareSoloIMaschiSegnaSoloLaSecondaPosizione) {
  mostra([this](VerDm10& d) {
    scrivi(d.DM10_M(1), QStringLiteral("4"), d.DM10_F(1));
    // The column now holds 1 + 4 + 0 = 5.
    EXPECT_EQ(d.des_Lb(11).caption(), QStringLiteral("5"));
    EXPECT_EQ(d.des_Lb(9).caption(), QStringLiteral("4000,756"));  // the pay total never changes
    d.CmdOK.click();
  });
  EXPECT_EQ(totali.Totali_DM10_Variati, QStringLiteral(" * "));
  EXPECT_EQ(totali.Totali_DM10[1][col::Maschi], 4);
}

TEST_F(RevisioneDm10, ITotaliDiColonnaSommanoLeCaselleArrotondate) {
  mostra([this](VerDm10& d) {
    scrivi(d.DM10_C(1), QStringLiteral("300,333"), d.DM10_C(0));
    EXPECT_EQ(d.des_Lb(10).caption(), QStringLiteral("1000,89"));  // 700,56 + 300,33 + 0
    scrivi(d.DM10_C(0), QString(), d.DM10_M(0));  // empty counts 0
    EXPECT_EQ(d.des_Lb(10).caption(), QStringLiteral("300,33"));
    d.CmdOK.click();
  });
  // Contributions were changed in two rows but there is a single mark, because the three positions
  // stand for columns and not for rows.
  EXPECT_EQ(totali.Totali_DM10_Variati, QStringLiteral("*  "));
  EXPECT_EQ(totali.Totali_DM10[0][col::Contributi], 0);
  // The rounding to 300,33 serves the column total only; the cell keeps the number as typed.
  EXPECT_EQ(totali.Totali_DM10[1][col::Contributi], 300.333);
}

TEST_F(RevisioneDm10, UnTestoCheNonENumeroERifiutato) {
  // Two commas, a sign and a comma without digits are all refused. Nothing is stored in any pass,
  // so every text starts from the same totals.
  for (const char* testo : {"1,2,3", "+5", ","}) {
    SCOPED_TRACE(testo);
    host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    mostra([&](VerDm10& d) {
      scrivi(d.DM10_C(0), QString::fromLatin1(testo), d.DM10_M(0));
      // The focus has come back to the refused box although scrivi() tried to move it on.
      EXPECT_EQ(d.focused(), &d.DM10_C(0));
      d.clickCloseBox();
    });
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
    // The mask keeps the icon bits of the message style, so the buttons do not affect the
    // comparison.
    EXPECT_EQ(host().messages().back().style & 0xF0, mb::Exclamation);
    EXPECT_EQ(totali.Totali_DM10[0][col::Contributi], 700.555);
    EXPECT_EQ(totali.Totali_DM10_Variati, QStringLiteral("   "));
  }
}

TEST_F(RevisioneDm10, ChiusoDallaCrocettaNonSalvaNulla) {
  mostra([this](VerDm10& d) {
    scrivi(d.DM10_C(0), QStringLiteral("1"), d.DM10_M(0));
    d.clickCloseBox();
  });
  EXPECT_EQ(totali.Totali_DM10[0][col::Contributi], 700.555);
  EXPECT_EQ(totali.Totali_DM10_Variati, QStringLiteral("   "));
}

TEST_F(RevisioneDm10, IlFiltroDeiTasti) {
  mostra([](VerDm10& d) {
    ASSERT_TRUE(d.DM10_C(0).focus());
    // The box is emptied first, otherwise the keys would be added to the amount it already shows.
    d.DM10_C(0).edit(QString());
    // Keys are sent one at a time so that each passes the filter: the point becomes a comma and
    // the "a" is dropped, leaving "12,5", stored as 12.5.
    for (const QChar c : QStringLiteral("12.5a")) d.DM10_C(0).typeKey(c);
    EXPECT_EQ(d.DM10_C(0).text(), QStringLiteral("12,5"));
    d.CmdOK.click();
  });
  EXPECT_EQ(totali.Totali_DM10[0][col::Contributi], 12.5);
}

TEST(ValoreCasellaDm10, Casi) {
  // An empty text is a valid zero, unlike the refused texts at the end, whose result tests as
  // false. Spaces around the number and a comma at either end of it are accepted, but no more than
  // one comma.
  EXPECT_EQ(Valore_Casella_DM10(QString()), 0.0);
  EXPECT_EQ(Valore_Casella_DM10(QStringLiteral(" 12 ")), 12.0);
  EXPECT_EQ(Valore_Casella_DM10(QStringLiteral("12,")), 12.0);
  EXPECT_EQ(Valore_Casella_DM10(QStringLiteral(",5")), 0.5);
  EXPECT_FALSE(Valore_Casella_DM10(QStringLiteral("1+2")));
  EXPECT_FALSE(Valore_Casella_DM10(QStringLiteral("1,2,")));
  EXPECT_FALSE(Valore_Casella_DM10(QStringLiteral("abc")));
}

}  // namespace
