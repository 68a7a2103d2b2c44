// The IBAN calculator window typed by hand: the boxes as they are left, the missing parts and the
// codes shown.

#include "tools/iban/qvibiban.h"

#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/manuali_prova.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using tools::QVIBIBAN;

class CalcolatoreIban : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  }
  QVIBIBAN& apri() {
    auto form = std::make_unique<QVIBIBAN>(ambiente());
    QVIBIBAN& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  // Types `testo` key by key into `campo` and leaves it for `dopo`.
  static void digita(platform::TextBox& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    campo.type(testo);
    dopo.focus();
  }
  std::vector<support::ScriptedHost::Message> dopo(std::size_t da) {
    const auto& tutti = host().messages();
    return {tutti.begin() + static_cast<std::ptrdiff_t>(da), tutti.end()};
  }
};

TEST_F(CalcolatoreIban, SiApreSulCalcoloManuale) {
  QVIBIBAN& f = apri();
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("504"));
  EXPECT_TRUE(f.Tp_Elab(0).value());
  EXPECT_TRUE(f.Tp_Elab(0).hasFocus());
  for (platform::TextBox* c : {&f.Cod_Iso, &f.Abi, &f.Cab, &f.N_cc}) {
    EXPECT_TRUE(c->enabled());
    EXPECT_EQ(c->text(), QString());
  }
  EXPECT_FALSE(f.El_Sempre.enabled());
  EXPECT_FALSE(f.El_Sempre.isTicked());
  EXPECT_FALSE(f.Iban.enabled());
  EXPECT_FALSE(f.BIBAN.enabled());
  EXPECT_EQ(f.Iban.text(), QString());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CalcolatoreIban, LEsempioItalianoCalcolatoAMano) {
  QVIBIBAN& f = apri();
  digita(f.Cod_Iso, QStringLiteral("it"), f.Abi);
  EXPECT_EQ(f.Cod_Iso.text(), QStringLiteral("IT"));
  digita(f.Abi, QStringLiteral("5428"), f.Cab);
  EXPECT_EQ(f.Abi.text(), QStringLiteral("05428"));
  digita(f.Cab, QStringLiteral("11101"), f.N_cc);
  // "|" and Enter are dropped.
  digita(f.N_cc, QStringLiteral("123|456\r"), f.Cmd_Ok);
  EXPECT_EQ(f.N_cc.text(), QStringLiteral("000000123456"));
  ASSERT_TRUE(f.Cmd_Ok.click());
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(f.Iban.text(), QStringLiteral("IT60"));
  EXPECT_EQ(f.BIBAN.text(), QStringLiteral("X0542811101000000123456"));
  EXPECT_EQ(f.Cod_Iso.text(), QStringLiteral("IT")) << "the boxes are not changed by the computation";
}

TEST_F(CalcolatoreIban, ICampiLasciatiEIPezziMancanti) {
  QVIBIBAN& f = apri();
  digita(f.Cod_Iso, QString(), f.Abi);
  EXPECT_EQ(f.Cod_Iso.text(), QStringLiteral("IT"));
  std::size_t da = host().messages().size();
  digita(f.Abi, QString(), f.Cab);
  EXPECT_EQ(f.Abi.text(), QStringLiteral("00000"));
  // Passed without typing in it, the box lets the person on without a word, and so does the next.
  EXPECT_TRUE(dopo(da).empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(f.Cab.hasFocus());
  ASSERT_TRUE(f.N_cc.focus());
  EXPECT_TRUE(dopo(da).empty());
  EXPECT_TRUE(f.N_cc.hasFocus());
  // Typed in, the same box is refused as it is left, and the focus goes back to the first box.
  digita(f.Abi, QStringLiteral("0"), f.Cab);
  EXPECT_EQ(f.Abi.text(), QStringLiteral("00000"));
  ASSERT_EQ(dopo(da).size(), 1u);
  EXPECT_EQ(dopo(da)[0].text, QStringLiteral("Occorre indicare un numero valido di 5 cifre"));
  EXPECT_EQ(dopo(da)[0].title, QString());
  EXPECT_TRUE(f.Cod_Iso.hasFocus());
  da = host().messages().size();
  digita(f.N_cc, QStringLiteral("123.45"), f.Cmd_Ok);
  EXPECT_EQ(f.N_cc.text(), QStringLiteral("000000123.45"));
  ASSERT_EQ(dopo(da).size(), 1u);
  EXPECT_EQ(dopo(da)[0].text, QStringLiteral("I caratteri <.> e <,> non sono ammessi."));
  da = host().messages().size();
  digita(f.N_cc, QStringLiteral("0"), f.Cmd_Ok);
  ASSERT_EQ(dopo(da).size(), 1u);
  EXPECT_EQ(dopo(da)[0].text, QStringLiteral("Occorre indicare un valore valido di 12 cifre"));
  // "Elabora" is not the window's default button: no check of a box passed stops it; its own check
  // lists what is missing and leaves the results as they were.
  f.Iban.setText(QStringLiteral("IT60"));
  da = host().messages().size();
  ASSERT_TRUE(f.Cmd_Ok.click());
  ASSERT_EQ(dopo(da).size(), 1u);
  EXPECT_EQ(dopo(da)[0].text, QStringLiteral("Per il corretto calcolo sono necessari i seguenti elementi:\n\r"
                                             " Codice ABI,  Codice CAB,  C/C "));
  EXPECT_EQ(dopo(da)[0].title, QString());
  EXPECT_EQ(f.Iban.text(), QStringLiteral("IT60"));
  EXPECT_TRUE(f.Cod_Iso.hasFocus());
  // A country code of one character.
  digita(f.Cod_Iso, QStringLiteral("I"), f.Abi);
  digita(f.Abi, QStringLiteral("5428"), f.Cab);
  digita(f.Cab, QStringLiteral("11101"), f.N_cc);
  digita(f.N_cc, QStringLiteral("1"), f.Cmd_Ok);
  da = host().messages().size();
  ASSERT_TRUE(f.Cmd_Ok.click());
  ASSERT_EQ(dopo(da).size(), 1u);
  EXPECT_EQ(
      dopo(da)[0].text,
      QStringLiteral("Per il corretto calcolo sono necessari i seguenti elementi:\n\rCod. ISO errato "));
}

TEST_F(CalcolatoreIban, IlManualeEFine) {
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVIBIBAN.PDF")));
  QVIBIBAN& f = apri();
  ASSERT_TRUE(f.Help.click());
  ASSERT_FALSE(host().documentsOpened().isEmpty());
  EXPECT_TRUE(host().documentsOpened().last().endsWith(QStringLiteral("QVIBIBAN.PDF")));
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVIBIBAN")), nullptr);
}

}  // namespace
