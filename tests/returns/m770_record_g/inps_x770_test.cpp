// The INPS dialog: what it shows, the entry rules of its boxes and its three ways out.

#include "returns/m770/inps_x770.h"

#include "platform/forms/host.h"
#include "record_prova.h"
#include "returns/m770/scansione_770.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::m770;
using prova770::RecordProva;

class DialogoInps : public RecordProva {
 protected:
  void SetUp() override {
    RecordProva::SetUp();
    s.Valore_Lista = QStringLiteral("ROSSI MARIO");
    s.Elenco_Righe[0][1] = QStringLiteral("1234567890");
    s.Elenco_Righe[0][4] = QStringLiteral("1000");
    s.Elenco_Righe[1][1] = QStringLiteral("7000000002");
    s.Elenco_Righe[1][8] = QStringLiteral("110101111111");
    // Copied once the rows are filled: it is what Elenco_Righe must still equal after a way out
    // that copies nothing.
    prima = s.Elenco_Righe;
  }
  // The script is registered first and runs while showModal has the dialog open. The dialog works
  // on s, so a test reads its outcome from s once mostra has returned.
  void mostra(std::function<void(InpsX770&)> copione) {
    host().onModal<InpsX770>(QStringLiteral("InpsX770"), std::move(copione));
    InpsX770 dialogo(host(), s);
    host().showModal(dialogo);
  }
  Elenco_Righe_770 prima;
};

TEST_F(DialogoInps, ShowsTheRowsAndOkGivesBackWhatTheBoxesHold) {
  mostra([](InpsX770& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Sezione 1 INPS Dipendente ROSSI MARIO"));
    EXPECT_EQ(d.Casella(0, 1).text(), QStringLiteral("1234567890"));
    EXPECT_EQ(d.Casella(1, 8).text(), QStringLiteral("110101111111"));
    EXPECT_EQ(d.Inps_0(24).text(), QString());
    // An amount: "." typed becomes ",", letters are not taken; the box is left for another.
    ASSERT_TRUE(d.Casella(1, 4).focus());
    // The "a" is dropped and the "." turned, so "2a00.5" ends as "200,5".
    d.Casella(1, 4).type(QStringLiteral("2a00.5"));
    // Entered and left without typing, which is why row 1, column 5 is expected as "0" below. Row
    // 2, column 4 gets its "0" when CmdOK is clicked.
    ASSERT_TRUE(d.Casella(1, 5).focus());
    // A box left empty reads "0".
    ASSERT_TRUE(d.Casella(2, 4).focus());
    d.CmdOK.click();
  });
  auto atteso = prima;
  atteso[1][4] = QStringLiteral("200,5");
  atteso[1][5] = QStringLiteral("0");
  atteso[2][4] = QStringLiteral("0");
  EXPECT_EQ(s.Elenco_Righe, atteso);  // the boxes never entered keep their texts, empty ones too
  EXPECT_EQ(s.Modo_Chiamata, 0);
}

// Short texts are filled with "1" on the right and long ones cut to twelve: "0101" gives
// "010111111111", and thirteen characters lose the last. "012" is filled as well, but its 2 keeps
// the focus in the box.
TEST_F(DialogoInps, TheMonthFlagsAreFilledToTwelveAndOnlyZerosAndOnesLeaveTheBox) {
  struct Caso {
    const char* digitato;
    const char* atteso;
    bool lascia;
  } casi[] = {
      {"0101", "010111111111", true},
      {"", "111111111111", true},
      {"0101010101010", "010101010101", true},
      {"012", "012111111111", false},
  };
  for (const Caso& c : casi) {
    mostra([&c](InpsX770& d) {
      platform::TextBox& mesi = d.Casella(0, 8);
      ASSERT_TRUE(mesi.focus());
      mesi.edit(QString::fromLatin1(c.digitato));
      EXPECT_EQ(d.Casella(0, 7).focus(), c.lascia) << c.digitato;
      EXPECT_EQ(mesi.text(), QString::fromLatin1(c.atteso)) << c.digitato;
      EXPECT_EQ(d.focused() == &mesi, !c.lascia) << c.digitato;
      // The refused text is replaced by a valid one so that the dialog can be closed.
      if (!c.lascia) mesi.edit(QStringLiteral("0"));
      d.CmdOK.click();
    });
  }
}

TEST_F(DialogoInps, FineAnsweredNoStaysAndYesEndsTheJobWithoutCopying) {
  // Answers are used in order: the No meets the first click on Cmd_Fine, the Yes the second.
  host().answerMessage(mb::No, QStringLiteral("Confermi l'abbandono del Lavoro ?"));
  host().answerMessage(mb::Yes, QStringLiteral("Confermi l'abbandono del Lavoro ?"));
  mostra([](InpsX770& d) {
    d.Casella(2, 1).focus();
    d.Casella(2, 1).type(QStringLiteral("99"));
    d.Cmd_Fine.click();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_EQ(d.focused(), &d.Casella(0, 1));
    d.Cmd_Fine.click();
  });
  // This 99 is the mode that a confirmed Cmd_Fine leaves for the caller, not the "99" typed into
  // the box, which must not reach the rows.
  EXPECT_EQ(s.Modo_Chiamata, 99);
  EXPECT_EQ(s.Elenco_Righe, prima);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Uscita da sezione Dati INPS"));
  EXPECT_EQ(host().messages()[0].style, mb::YesNo);
}

TEST_F(DialogoInps, TheCloseBoxCopiesNothing) {
  mostra([](InpsX770& d) {
    d.Casella(0, 4).focus();
    d.Casella(0, 4).type(QStringLiteral("5"));
    d.clickCloseBox();
  });
  EXPECT_EQ(s.Elenco_Righe, prima);
  // The mode is 0 as after Ok; the difference is that the typed 5 has not reached the rows.
  EXPECT_EQ(s.Modo_Chiamata, 0);
}

}  // namespace
