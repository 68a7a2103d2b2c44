// The supplementary-pension dialog driven as a person would: periods accepted, refused, reset and
// the dialog closed by itself or by its close box.

#include "returns/dma/int_qua.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using returns::dma::Int_Qua;
namespace mb = platform::mb;

// 100 of the employee's contributions, no additional one, 50 of the employer's; rates 1,15 and 2,25.
const QString kDaTrattare = QStringLiteral("       100         0        50      1,15      2,25");

// Runs the dialog with a script in the person's place and keeps what it hands back.
class DialogoIntQua : public support::TestConAmbiente {
 protected:
  // Shows the dialog over `ingresso`; `script` plays the person. The text handed back.
  QString apri(const QString& ingresso, const std::function<void(Int_Qua&)>& script) {
    // The exchange text works both ways: it carries the contributions and the rates in, and the
    // accepted periods out.
    returns::dma::Scambio_Int_Qua s{QStringLiteral("00000911-VERDI LUCA"), ingresso};
    // The script must be registered before the dialog is opened, because opening it returns only
    // when the dialog has ended.
    host().onModal<Int_Qua>(QStringLiteral("Int_Qua"), [&](Int_Qua& d) {
      EXPECT_EQ(d.caption(), QStringLiteral("Integrazione Quadro E1 Previdenza Complementare"));
      script(d);
      // Noted as the script's last step: false means that one of its clicks closed the dialog.
      aperto = d.isLoaded();
    });
    returns::dma::Apri_Int_Qua(ambiente(), s);
    return s.Testo;
  }
  // Gives the box the focus before writing, as a person would, so that the box left behind applies
  // its own rules. A failed assertion ends this helper only and the script goes on.
  static void scrivi(platform::TextField& campo, const QString& testo) {
    ASSERT_TRUE(campo.focus());
    ASSERT_TRUE(campo.edit(testo));
  }
  // A period of March 2012: pay, fixed employee, fixed employer, additional, one-off.
  static void periodo(Int_Qua& d, const char* paga, const char* fissi_dip, const char* fissi_dat,
                      const char* aggiuntivo, const char* una_tantum) {
    // The dates are typed as digits alone; the dialog shows them with slashes.
    scrivi(d.Dt(0), QStringLiteral("01032012"));
    scrivi(d.Dt(1), QStringLiteral("31032012"));
    const char* valori[] = {paga, fissi_dip, fissi_dat, aggiuntivo, una_tantum};
    // Boxes 0 and 1 hold the two rates, so the five amounts begin at box 2: pay in 2, fixed
    // employee in 3, fixed employer in 4, additional in 5 and one-off in 6.
    for (int i = 0; i < 5; ++i) scrivi(d.Txt_val(i + 2), QString::fromLatin1(valori[i]));
  }
  // Whether the dialog was still open when the last script ended.
  bool aperto = false;
};

// The dialog closes by itself once nothing is left to report. The employee's 100 is used up by 60
// fixed and 40 one-off, the employer's 50 by 50, and there was no additional contribution.
TEST_F(DialogoIntQua, APeriodThatReportsEverythingClosesTheDialogWithItsRecord) {
  const QString r = apri(kDaTrattare, [](Int_Qua& d) {
    EXPECT_EQ(d.Nome_Dip.caption(), QStringLiteral("00000911-VERDI LUCA"));
    EXPECT_EQ(d.Periodi.caption(), QStringLiteral(" 1"));
    EXPECT_EQ(d.Lb_Contr(2).caption(), QStringLiteral("100"));
    EXPECT_EQ(d.Lb_Contr(3).caption(), QStringLiteral("0"));
    EXPECT_EQ(d.Lb_Contr(4).caption(), QStringLiteral("50"));
    EXPECT_EQ(d.Txt_val(0).text(), QStringLiteral("1,15"));
    EXPECT_EQ(d.Txt_val(1).text(), QStringLiteral("2,25"));
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(d.Txt_val(i).text(), QStringLiteral("0"));
    periodo(d, "1000", "60", "50", "0", "40");
    // Ticked before the period is accepted, since the mark is written into that period's record.
    d.Fine_Servizio.click();
    d.Cmd_New.click();
  });
  EXPECT_FALSE(aperto);
  // A record is 100 characters: two dates of ten, then the two rates and the five amounts,
  // left-aligned in ten each, and the mark of Fine_Servizio right-aligned in the last ten.
  EXPECT_EQ(r,
            QStringLiteral("01/03/201231/03/20121,15      2,25      1000      60        50        0         "
                           "40                 1"));
  EXPECT_EQ(r.size(), returns::dma::Lunghezza_Periodo_E1);
  EXPECT_TRUE(host().messages().empty());
}

// What is left goes down with each accepted period, and the dialog stays open until all of it is
// used.
TEST_F(DialogoIntQua, ASecondPeriodTakesWhatIsLeft) {
  const QString r = apri(kDaTrattare, [this](Int_Qua& d) {
    periodo(d, "500", "30", "0", "0", "0");
    d.Cmd_New.click();
    EXPECT_TRUE(d.isLoaded());
    // 100 less 30 leaves 70. After a subtraction the remainders are shown with two decimals, while
    // the amounts first received were shown as they came.
    EXPECT_EQ(d.Lb_Contr(2).caption(), QStringLiteral("70,00"));
    EXPECT_EQ(d.Lb_Contr(3).caption(), QStringLiteral("0,00"));
    EXPECT_EQ(d.Lb_Contr(4).caption(), QStringLiteral("50,00"));
    EXPECT_EQ(d.Periodi.caption(), QStringLiteral(" 2"));
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(d.Txt_val(i).text(), QStringLiteral("0"));
    EXPECT_EQ(d.Dt(0).text(), QStringLiteral("01/03/2012"));
    EXPECT_EQ(d.Dt(1).text(), QStringLiteral("31/03/2012"));
    // One period accepted so far, one record of 100 characters.
    EXPECT_EQ(d.Periodi_Accettati().size(), 100);
    // The second period: the dates kept, the rest of the contributions.
    scrivi(d.Dt(0), QStringLiteral("15032012"));
    // The second period uses up the rest exactly: 69,99 fixed and 0,01 one-off make the 70,00 of
    // the employee, and 50 makes the employer's share. A cent of difference would either keep the
    // dialog open or have the period refused.
    scrivi(d.Txt_val(2), QStringLiteral("700,5"));
    scrivi(d.Txt_val(3), QStringLiteral("69,99"));
    scrivi(d.Txt_val(4), QStringLiteral("50"));
    scrivi(d.Txt_val(6), QStringLiteral("0,01"));
    d.Cmd_New.click();
    EXPECT_TRUE(host().messages().empty());
  });
  EXPECT_FALSE(aperto);
  EXPECT_EQ(r,
            QStringLiteral("01/03/201231/03/20121,15      2,25      500       30        0         0         "
                           "0                  0"
                           "15/03/201231/03/20121,15      2,25      700,5     69,99     50        0         "
                           "0,01               0"));
}

// Each case breaks one rule and expects one message, the focus on the box to correct, and a dialog
// otherwise as it was.
TEST_F(DialogoIntQua, RefusedPeriodsAppendNothing) {
  // compila fills the period wrongly and fuoco names the control that must receive the focus. A
  // null titolo stands for the dialog's own title.
  struct Caso {
    const char* nome;
    std::function<void(Int_Qua&)> compila;
    const char* messaggio;
    const char* titolo;
    std::function<platform::Control&(Int_Qua&)> fuoco;
  };
  const auto conPeriodo = [](const char* a, const char* b, const char* c, const char* e, const char* f) {
    // The values are captured by copy because the function returned runs long after conPeriodo has
    // ended.
    return [=](Int_Qua& d) { periodo(d, a, b, c, e, f); };
  };
  // The limits are those of kDaTrattare. In the first case 80 fixed and 30 one-off make 110
  // against 100, although each alone would fit; in the second, 50,01 exceeds 50 by one cent; in
  // the third, any additional amount exceeds 0.
  const Caso casi[] = {
      {"fixed and one-off above what is left", conPeriodo("1000", "80", "0", "0", "30"),
       "L'importo dei contributi (fissi + una-tantum), a carico del dipendente, è superiore al valore dei "
       "contributi rimasti da trattare. Impossibile continuare",
       nullptr, [](Int_Qua& d) -> platform::Control& { return d.Txt_val(3); }},
      {"employer above what is left", conPeriodo("1000", "10", "50,01", "0", "0"),
       "L'importo dei contributi indicato, a carico dello stato, è superiore al valore dei contributi "
       "rimasti "
       "da trattare. Impossibile continuare",
       nullptr, [](Int_Qua& d) -> platform::Control& { return d.Txt_val(4); }},
      {"additional above what is left", conPeriodo("1000", "10", "0", "1", "0"),
       "L'importo del contributo aggiuntivo indicato, a carico del dipendente, è superiore al valore dei "
       "contributi rimasti da trattare. Impossibile continuare",
       nullptr, [](Int_Qua& d) -> platform::Control& { return d.Txt_val(5); }},
      {"pay left at 0", conPeriodo("0", "60", "50", "0", "40"),
       "L'imponibile dei contributi è obbligatorio. Impossibile continuare", nullptr,
       [](Int_Qua& d) -> platform::Control& { return d.Txt_val(2); }},
      {"no contribution", conPeriodo("1000", "0", "0", "0", "0"),
       "Occorre inserire almeno una ritenuta. Impossibile continuare", nullptr,
       [](Int_Qua& d) -> platform::Control& { return d.Txt_val(3); }},
      {"only the end date",
       [](Int_Qua& d) {
         periodo(d, "1000", "60", "50", "0", "40");
         scrivi(d.Dt(0), QString());
       },
       "La data di inizio e fine periodo sono obbligatorie. Impossibile continuare", nullptr,
       [](Int_Qua& d) -> platform::Control& { return d.Dt(0); }},
      {"a lone plus",
       [](Int_Qua& d) {
         periodo(d, "1000", "60", "50", "0", "40");
         scrivi(d.Txt_val(5), QStringLiteral("+"));
       },
       "Valore non ammesso.", "Errore", [](Int_Qua& d) -> platform::Control& { return d.Txt_val(5); }},
      {"two commas", [](Int_Qua& d) { periodo(d, "1,000,5", "60", "50", "0", "40"); }, "Valore non ammesso.",
       "Errore", [](Int_Qua& d) -> platform::Control& { return d.Txt_val(2); }},
      {"a date with no such day",
       [](Int_Qua& d) {
         periodo(d, "1000", "60", "50", "0", "40");
         // Set directly and not typed, so the impossible day reaches the check made when the
         // period is accepted.
         d.Dt(1).setText(QStringLiteral("30/02/2012"));
       },
       "Data non valida", nullptr, [](Int_Qua& d) -> platform::Control& { return d.Dt(1); }},
      {"no date written as zeros",
       [](Int_Qua& d) {
         periodo(d, "1000", "60", "50", "0", "40");
         d.Dt(0).setText(QStringLiteral("00/00/0000"));
       },
       "Data non valida", nullptr, [](Int_Qua& d) -> platform::Control& { return d.Dt(0); }},
      {"the end before the start",
       [](Int_Qua& d) {
         periodo(d, "1000", "60", "50", "0", "40");
         // 2012 is a leap year, so 29 February is a real date and the refusal comes from the order
         // of the two dates alone.
         scrivi(d.Dt(1), QStringLiteral("29022012"));
         scrivi(d.Dt(0), QStringLiteral("01032012"));
       },
       "La data di fine periodo non può essere precedente alla data di inizio. Impossibile continuare",
       nullptr, [](Int_Qua& d) -> platform::Control& { return d.Dt(1); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The messages pile up over the cases, so each case counts from what was there before it.
    const std::size_t prima = host().messages().size();
    host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    const QString r = apri(kDaTrattare, [&](Int_Qua& d) {
      c.compila(d);
      d.Cmd_New.click();
      EXPECT_TRUE(d.isLoaded());
      EXPECT_TRUE(c.fuoco(d).hasFocus());
      EXPECT_TRUE(d.Periodi_Accettati().isEmpty());
      EXPECT_EQ(d.Periodi.caption(), QStringLiteral(" 1"));
      EXPECT_EQ(d.Lb_Contr(2).caption(), QStringLiteral("100"));
      // The refusal leaves the dialog open, so the script has to close it.
      d.clickCloseBox();
    });
    // With no period accepted the text comes back empty and not as it went in.
    EXPECT_TRUE(r.isEmpty());
    ASSERT_EQ(host().messages().size(), prima + 1);
    const auto& m = host().messages().back();
    EXPECT_EQ(m.text, QString::fromUtf8(c.messaggio));
    EXPECT_EQ(m.title, c.titolo != nullptr ? QString::fromLatin1(c.titolo) : Int_Qua::Titolo);
    // A value or a date that cannot be is an error; the rest tell what the period lacks.
    const QString testo = QString::fromUtf8(c.messaggio);
    const bool errore =
        testo == QLatin1String("Valore non ammesso.") || testo == QLatin1String("Data non valida");
    // The mask keeps the part of the style that tells the icon and drops the buttons.
    EXPECT_EQ(m.style & 0xF0, errore ? mb::Exclamation : mb::Information);
  }
}

// Reset goes back to the state at opening, while the close box ends the dialog and hands back the
// periods accepted until then.
TEST_F(DialogoIntQua, ResetDropsThePeriodsAndTheCloseBoxKeepsThem) {
  const QString r = apri(kDaTrattare, [](Int_Qua& d) {
    periodo(d, "500", "30", "0", "0", "0");
    d.Cmd_New.click();
    periodo(d, "500", "20", "10", "0", "0");
    d.Cmd_New.click();
    // Two periods take 50 of the employee's 100 and 10 of the employer's 50, so the dialog is
    // still open with two records.
    EXPECT_EQ(d.Periodi_Accettati().size(), 200);
    EXPECT_EQ(d.Periodi.caption(), QStringLiteral(" 3"));
    // Ticked so that the reset has a mark to clear.
    d.Fine_Servizio.click();
    d.Cmd_Azz.click();
    EXPECT_TRUE(d.Periodi_Accettati().isEmpty());
    EXPECT_EQ(d.Periodi.caption(), QStringLiteral(" 1"));
    EXPECT_EQ(d.Lb_Contr(2).caption(), QStringLiteral("100"));
    EXPECT_EQ(d.Lb_Contr(4).caption(), QStringLiteral("50"));
    EXPECT_EQ(d.Fine_Servizio.value(), 0);
    EXPECT_TRUE(d.Dt(0).hasFocus());
    // One period again, then the close box.
    periodo(d, "800", "50", "25", "0", "0");
    // 50 and 25 leave as much again to report, so this period does not close the dialog by itself.
    d.Cmd_New.click();
    d.clickCloseBox();
  });
  // Only the period entered after the reset is there; its mark is 0 because the reset cleared it.
  EXPECT_EQ(r,
            QStringLiteral("01/03/201231/03/20121,15      2,25      800       50        25        0         "
                           "0                  0"));
}

// The text that went in must not come back, or the caller would take the contributions for a
// period.
TEST_F(DialogoIntQua, ClosedBeforeAnyPeriodHandsBackNothing) {
  const QString r = apri(kDaTrattare, [](Int_Qua& d) { d.clickCloseBox(); });
  EXPECT_TRUE(r.isEmpty());
}

// Typing key by key and writing a whole text are both used, because the limit of ten and the
// change of the point are seen on the keys typed.
TEST_F(DialogoIntQua, TheBoxesTakeTenCharactersAndBecomeZeroWhenLeftEmpty) {
  apri(kDaTrattare, [](Int_Qua& d) {
    ASSERT_TRUE(d.Txt_val(2).focus());
    d.Txt_val(2).type(QStringLiteral("12345678901234"));
    EXPECT_EQ(d.Txt_val(2).text(), QStringLiteral("1234567890"));
    ASSERT_TRUE(d.Txt_val(3).focus());
    d.Txt_val(3).type(QStringLiteral("1.5"));  // "." is typed as ","
    EXPECT_EQ(d.Txt_val(3).text(), QStringLiteral("1,5"));
    d.Txt_val(3).edit(QStringLiteral("  "));
    // The blanks become "0" when the box loses the focus, so the focus has to move before the text
    // is read.
    d.Txt_val(4).focus();
    EXPECT_EQ(d.Txt_val(3).text(), QStringLiteral("0"));
    d.clickCloseBox();
  });
}

}  // namespace
