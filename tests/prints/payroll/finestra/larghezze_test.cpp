/*
 * Tests the dialog that sets the column widths, opened from the payroll window. Widths are edited
 * as two-digit texts, and OK stores them in the shared ini file as one string of digit pairs per
 * section. The window's own arrays take the new values as well, even when the dialog is closed
 * without OK.
 */
#include "../prova_stipendi.h"

#include "output/lunghezze.h"
#include "payroll/par_st_st.h"

namespace prova_stipendi {

using payroll::ParStSt;

class LarghezzeStipendi : public ProvaStipendi {
 protected:
  QString chiave(const char* nome) {
    return platform::ini::readString(fileIniCondiviso(), payroll::Sezione_Lunghezze_Retribuzioni(),
                                     QString::fromLatin1(nome));
  }
};

TEST_F(LarghezzeStipendi, OkScriveLeQuattroChiaviConDueCifrePerCampo) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Altre_Sel4.enabled());
  // The handler must be registered before the click, because the dialog runs inside it and the
  // handler has to close it.
  host().onModal<ParStSt>(QStringLiteral("ParStSt"), [](ParStSt& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Parametri definizione Stampe"));
    EXPECT_EQ(d.Lc_A(1).text(), QStringLiteral("30"));
    EXPECT_EQ(d.Lc_B(2).text(), QStringLiteral("07"));
    ASSERT_TRUE(d.Lc_A(1).focus());
    EXPECT_EQ(d.statusText(), QStringLiteral("Cognome e nome del dipendente"));
    // Only the digit is accepted, and the box pads it to "05" when the focus moves on. An emptied
    // box becomes "00" in the same way. These are the second pair of "Principale" and the first of
    // "Parziali__".
    d.Lc_A(1).type(QStringLiteral("5+,"));
    ASSERT_TRUE(d.Lc_C(0).focus());
    EXPECT_EQ(d.Lc_A(1).text(), QStringLiteral("05"));
    ASSERT_TRUE(d.Lc_C(0).edit(QString()));
    ASSERT_TRUE(d.Lc_C(14).focus());
    EXPECT_EQ(d.Lc_C(0).text(), QStringLiteral("00"));
    ASSERT_TRUE(d.CmdOK.click());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(
      chiave("Principale"),
      QStringLiteral("04052004200203030303030302101010101005101010051010100230150810101010101010101600"));
  EXPECT_EQ(chiave("Ritenute__"), QStringLiteral("10060706070710041010"));
  EXPECT_EQ(chiave("Parziali__"), QStringLiteral("001006101010102010051010101004"));
  EXPECT_EQ(chiave("Periodi___"), QStringLiteral("03050220303010101010"));
  EXPECT_TRUE(chiave("Dett___TFR").isEmpty());
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_1[1], 5);
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_3[0], 0);
  EXPECT_EQ(f.Arrays.Lunghezze_Campi_Aree[2], chiave("Parziali__"));
}

TEST_F(LarghezzeStipendi, DefaultDelleRitenuteEChiusuraSenzaOk) {
  QVSTSTST& f = apri();
  host().onModal<ParStSt>(QStringLiteral("ParStSt"), [](ParStSt& d) {
    // The button loads a fixed set of widths: field 2 goes from 07 to 10, which is the value found
    // in the window after the dialog has closed.
    ASSERT_TRUE(d.Lc_B_Ok.click());
    QStringList testi;
    for (const int i : d.Lc_B.indexes()) testi << d.Lc_B(i).text();
    EXPECT_EQ(testi.join(QString()), QStringLiteral("10061006101010041010"));
    ASSERT_TRUE(d.clickCloseBox());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  // The default widths hold in the window; nothing is written.
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_2[2], 10);
  EXPECT_TRUE(chiave("Ritenute__").isEmpty());
}

}  // namespace prova_stipendi
