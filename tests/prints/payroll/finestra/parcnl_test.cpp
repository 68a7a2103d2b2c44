#include "../prova_stipendi.h"

#include "payroll/definizioni_stipendi.h"
#include "prints/payroll/par_cnl_03.h"

namespace prova_stipendi {

using prints::payroll::Dialogo_ParCnl03;

class ParametriCcnl : public ProvaStipendi {
 protected:
  QString chiave(const char* nome) {
    return platform::ini::readString(fileIniCondiviso(), payroll::Sezione_Arretrati,
                                     QString::fromLatin1(nome), QStringLiteral("assente"));
  }
};

TEST_F(ParametriCcnl, CodiciCompletatiERifiutati) {
  QVSTSTST& f = apri();
  EXPECT_TRUE(f.Par_Cnl.enabled());
  host().onModal<Dialogo_ParCnl03>(QStringLiteral("ParCnl03"), [this](Dialogo_ParCnl03& d) {
    EXPECT_EQ(d.Cod_Comp(0).text(), QStringLiteral("0001"));
    EXPECT_EQ(d.Des_Voved(0).caption(), QStringLiteral("STIPENDIO TABELLARE"));
    EXPECT_TRUE(d.Des_Voved(7).caption().isEmpty());
    EXPECT_EQ(d.Cod_Qual(1).text(), QStringLiteral("KC  "));
    EXPECT_EQ(d.Des_Q_Voved(0).caption(), QStringLiteral("Collaboratore scolastico"));
    EXPECT_EQ(d.Apm_2002(0).text(), QStringLiteral("022,92"));
    EXPECT_EQ(d.Apm_2003(8).text(), QStringLiteral("042,96"));
    // Two digits become the item 0003; a single zero a free slot.
    ASSERT_TRUE(d.Cod_Comp(7).focus());
    ASSERT_TRUE(d.Cod_Comp(7).type(QStringLiteral("3")));
    ASSERT_TRUE(d.Cod_Comp(8).focus());
    EXPECT_EQ(d.Cod_Comp(7).text(), QStringLiteral("0003"));
    EXPECT_EQ(d.Des_Voved(7).caption(), QStringLiteral("INDENNITA' INTEGRATIVA SPECIALE"));
    ASSERT_TRUE(d.Cod_Comp(8).type(QStringLiteral("0")));
    // An item that does not exist: message, empty box, the focus stays.
    ASSERT_TRUE(d.Cod_Comp(9).focus());
    EXPECT_EQ(d.Cod_Comp(8).text(), QStringLiteral("0000"));
    ASSERT_TRUE(d.Cod_Comp(9).type(QStringLiteral("99")));
    host().answerMessage(mb::Ok, QStringLiteral("Il codice indicato non Esiste"));
    d.Cod_Qual(8).focus();
    EXPECT_TRUE(d.Cod_Comp(9).text().isEmpty());
    EXPECT_EQ(d.focused(), &d.Cod_Comp(9));
    // A qualification of two characters keeps its case and is padded; a missing one is refused.
    ASSERT_TRUE(d.Cod_Qual(8).focus());
    ASSERT_TRUE(d.Cod_Qual(8).type(QStringLiteral("K9")));
    ASSERT_TRUE(d.Cod_Qual(7).focus());
    EXPECT_EQ(d.Cod_Qual(8).text(), QStringLiteral("K9  "));
    EXPECT_EQ(d.Des_Q_Voved(8).caption(), QStringLiteral("Dirigente scolastico"));
    ASSERT_TRUE(d.Cod_Qual(7).type(QStringLiteral("Q7")));
    host().answerMessage(mb::Ok, QStringLiteral("Il codice indicato non Esiste"));
    d.Apm_2002(0).focus();
    EXPECT_TRUE(d.Cod_Qual(7).text().isEmpty());
    EXPECT_EQ(d.focused(), &d.Cod_Qual(7));
    // An increase: padded to six characters; one that is no number is refused.
    ASSERT_TRUE(d.Apm_2002(0).focus());
    ASSERT_TRUE(d.Apm_2002(0).type(QStringLiteral("25.5")));
    ASSERT_TRUE(d.Apm_2003(0).focus());
    EXPECT_EQ(d.Apm_2002(0).text(), QStringLiteral("0025,5"));
    ASSERT_TRUE(d.Apm_2003(0).type(QStringLiteral("1,2,")));
    host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    d.Apm_2003(1).focus();
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
    EXPECT_EQ(d.focused(), &d.Apm_2003(0));
    ASSERT_TRUE(d.Apm_2003(0).edit(QStringLiteral("31")));
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Par_Cnl.click());
  // Every closing writes the four keys, and the window computes with them.
  const QString voci = QStringLiteral("0001003500150005003700060038000300000000");
  const QString qualifiche = QStringLiteral("K1  KC  K2  KD  KB  K4  K5      K9  ");
  const QString dal2004 = QStringLiteral("0025,5023,51025,68029,36033,95033,64033,64036,51036,51");
  const QString dal2005 = QStringLiteral("000031030,39033,19037,95043,88039,58039,58042,96042,96");
  EXPECT_EQ(chiave("Voci_Retri"), voci);
  // The settings file keeps no trailing blanks: the window pads the key again at its load.
  EXPECT_EQ(chiave("Qualifiche"), QStringLiteral("K1  KC  K2  KD  KB  K4  K5      K9"));
  EXPECT_EQ(chiave("Aum_010104"), dal2004);
  EXPECT_EQ(chiave("Aum_010205"), dal2005);
  EXPECT_EQ(f.Arrays.Parametri_Form[2], voci);
  EXPECT_EQ(f.Arrays.Parametri_Form[3], qualifiche);
  EXPECT_EQ(f.Arrays.Parametri_Form[4], dal2004);
  EXPECT_EQ(f.Arrays.Parametri_Form[5], dal2005);
  // "Stampa standard" turns the button off with "Conguaglio CCNL".
  ASSERT_TRUE(f.St_Std.click());
  if (!f.St_Std.isTicked()) {
    ASSERT_TRUE(f.St_Std.click());
  }
  EXPECT_FALSE(f.Par_Cnl.enabled());
  EXPECT_FALSE(f.Conguaglio.enabled());
}

// A closing without changes writes back what it loaded; short keys keep their layout.
TEST_F(ParametriCcnl, ChiusuraSenzaModificheEChiaviCorte) {
  platform::ini::writeString(fileIniCondiviso(), payroll::Sezione_Arretrati, QStringLiteral("Voci_Retri"),
                             QStringLiteral("00010005"));
  platform::ini::writeString(fileIniCondiviso(), payroll::Sezione_Arretrati, QStringLiteral("Qualifiche"),
                             QStringLiteral("K1  K2"));
  QVSTSTST& f = apri();
  host().onModal<Dialogo_ParCnl03>(QStringLiteral("ParCnl03"), [](Dialogo_ParCnl03& d) {
    EXPECT_EQ(d.Cod_Comp(1).text(), QStringLiteral("0005"));
    EXPECT_TRUE(d.Cod_Comp(2).text().isEmpty());
    EXPECT_TRUE(d.Cod_Qual(2).text().trimmed().isEmpty());
    ASSERT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Par_Cnl.click());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(chiave("Voci_Retri"), QStringLiteral("0001000500000000000000000000000000000000"));
  EXPECT_EQ(chiave("Qualifiche"), QStringLiteral("K1  K2"));
  EXPECT_EQ(chiave("Aum_010104"), QStringLiteral("022,92023,51025,68029,36033,95033,64033,64036,51036,51"));
}

}  // namespace prova_stipendi
