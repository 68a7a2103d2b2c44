/*
 * Drives the controls of the open budget print window as a person would and checks what follows:
 * column order, width boxes, separator, period dates, saving a selection and the variations
 * button. Many checks depend on a control losing the focus, so the tests edit a box and then move
 * to Intesta_Stampa to set off its validation. When a message is expected, its answer is queued
 * with answerMessage() before the action that raises it. The results are read from the controls,
 * from the window's arrays and, for a saved selection, from the shared ini file.
 */
#include "../prova_bilancio.h"

#include "output/definizioni.h"
#include "platform/forms/form.h"

namespace prova_bilancio {

namespace {

const QString kSezioneSelezioniSpese = QStringLiteral("SELEZIONI SU STAMPE BILANCIO SPESE");

}  // namespace

class ControlliBilancio : public ProvaBilancio {};

// Campi_In_Stampa[0] follows the order of the clicks and not the position of the boxes. Clearing a
// box takes out its two digits and leaves the rest in order; ticking it again puts it at the end,
// so 05-00-03 becomes 05-03 and then 05-03-00.
TEST_F(ControlliBilancio, LeColonneSiStampanoNellOrdineDiSpunta) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  // The load has already ticked the columns of the first selection, so they are cleared to start
  // from an empty order.
  ASSERT_TRUE(f.Cmd_Ann.click());
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[0].isEmpty());
  for (int n = 0; n < prints::budget::Colonne_Area; ++n) EXPECT_EQ(f.Stampa1(n).value(), 0) << n;

  ASSERT_TRUE(f.Stampa1(5).click());
  ASSERT_TRUE(f.Stampa1(0).click());
  ASSERT_TRUE(f.Stampa1(3).click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("050003"));
  EXPECT_EQ(f.statusText(), QStringLiteral("03 - Selezioni Correnti:05-00-03-"));
  ASSERT_TRUE(f.Stampa1(0).click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("0503"));
  ASSERT_TRUE(f.Stampa1(0).click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("050300"));
}

TEST_F(ControlliBilancio, LeCaselleDiLarghezzaTengonoDueCifre) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  struct Caso {
    int colonna;
    QString scritto;
    QString atteso;
    int cambiata;
  };
  // Leaving a box pads its text to two digits: "05" stays and the flag remains 0, "7" becomes "07"
  // and an empty box becomes "00", both with the flag at 1.
  const std::vector<Caso> casi = {
      {0, QStringLiteral("05"), QStringLiteral("05"), 0},
      {0, QStringLiteral("7"), QStringLiteral("07"), 1},
      {1, QString(), QStringLiteral("00"), 1},
  };
  for (const Caso& c : casi) {
    // Reset for each case, otherwise a 1 left by an earlier case would hide a flag that was not
    // raised.
    f.OkVrCam = 0;
    ASSERT_TRUE(f.Lc_A(c.colonna).focus());
    ASSERT_TRUE(f.Lc_A(c.colonna).edit(c.scritto));
    // Padding happens when the box is left, so the focus has to move before the text is read.
    ASSERT_TRUE(f.Intesta_Stampa.focus());
    EXPECT_EQ(f.Lc_A(c.colonna).text(), c.atteso) << c.scritto.toStdString();
    EXPECT_EQ(f.OkVrCam, c.cambiata) << c.scritto.toStdString();
  }
  // Only digits reach a width box.
  ASSERT_TRUE(f.Lc_A(2).focus());
  ASSERT_TRUE(f.Lc_A(2).edit(QString()));
  // type() sends the characters through the box's key filter, whereas the edit() calls above set
  // the whole text. The plus sign and the comma are dropped, the 4 gets through.
  f.Lc_A(2).type(QStringLiteral("+,4"));
  EXPECT_EQ(f.Lc_A(2).text(), QStringLiteral("4"));

  f.OkVrCam = 0;
  // Puts the default widths back: box 0, left at "07" by the cases above, returns to "05", and
  // column 1, left at "00", is in force at 10. It also raises the flag.
  ASSERT_TRUE(f.Lc_A_Ok.click());
  EXPECT_EQ(f.Lc_A(0).text(), QStringLiteral("05"));
  EXPECT_EQ(f.Lc_A(17).text(), QStringLiteral("30"));
  EXPECT_EQ(f.Arrays.Lunghezze.Lunghezze_Area_1[1], 10);
  EXPECT_EQ(f.OkVrCam, 1);
}

TEST_F(ControlliBilancio, IlDispositivoSceglieIlSeparatore) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  // Device 2 opens the separator box and proposes code 9, the tab character, while scegli is
  // disabled.
  ASSERT_TRUE(f.dstampa(2).click());
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_EQ(f.Br, QStringLiteral("\t"));
  EXPECT_FALSE(f.scegli.enabled());

  ASSERT_TRUE(f.Sep_Campo.focus());
  // Character code 44 is the comma.
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("44")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(f.Br, QStringLiteral(","));

  host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
  ASSERT_TRUE(f.Sep_Campo.focus());
  // One above 255, the largest value that fits in a byte. The refusal keeps the focus in the box
  // and the separator accepted before, the comma.
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("256")));
  f.Intesta_Stampa.focus();
  EXPECT_EQ(f.Br, QStringLiteral(","));
  EXPECT_EQ(f.focused(), &f.Sep_Campo);

  // The refused box still has the focus, so it can be edited at once. Left empty it falls back to
  // code 124, even though device 2 had proposed 9.
  ASSERT_TRUE(f.Sep_Campo.edit(QString()));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Br, QStringLiteral("|"));

  ASSERT_TRUE(f.dstampa(1).click());
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_EQ(f.Br, QStringLiteral("|"));
}

TEST_F(ControlliBilancio, LeDateDelPeriodo) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  ASSERT_TRUE(f.Da_Data.focus());
  ASSERT_TRUE(f.Da_Data.edit(QStringLiteral("01/03/2024")));
  // Moving to the end box is what makes the window take the start date; DtIn() then gives it as
  // year, month and day.
  ASSERT_TRUE(f.A_Data.focus());
  EXPECT_EQ(f.DtIn(), QStringLiteral("20240301"));
  // Equal dates pass; one day before is refused and the focus stays in the end box.
  ASSERT_TRUE(f.A_Data.edit(QStringLiteral("01/03/2024")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(f.DtFi(), QStringLiteral("20240301"));
  EXPECT_TRUE(host().messages().empty());

  host().answerMessage(mb::Ok, QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"));
  ASSERT_TRUE(f.A_Data.focus());
  // 2024 is a leap year, so this is the day just before the start date of 01/03/2024.
  ASSERT_TRUE(f.A_Data.edit(QStringLiteral("29/02/2024")));
  f.Intesta_Stampa.focus();
  EXPECT_EQ(f.focused(), &f.A_Data);
  // The refused date is still what DtFi() returns: the refusal holds the focus in the box but does
  // not restore the previous text.
  EXPECT_EQ(f.DtFi(), QStringLiteral("20240229"));
  EXPECT_EQ(host().messages().back().title, f.caption());
  // With no end date there is nothing to compare, so the box can be left again.
  ASSERT_TRUE(f.A_Data.edit(QStringLiteral("00/00/0000")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_TRUE(f.DtFi().isEmpty());

  // A box emptied through its mask is no bound.
  ASSERT_TRUE(f.Da_Data.focus());
  ASSERT_TRUE(f.Da_Data.edit(QStringLiteral("  /  /    ")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(f.Da_Data.text(), QStringLiteral("00/00/0000"));
  EXPECT_TRUE(f.DtIn().isEmpty());
}

TEST_F(ControlliBilancio, UnaSelezioneConTuttiSiSalvaESiRichiama) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  ASSERT_TRUE(f.Cmd_Ann.click());
  // Column 7 is ticked before column 0, so the saved order must read 0700 and not 0007.
  ASSERT_TRUE(f.Stampa1(7).click());
  ASSERT_TRUE(f.Stampa1(0).click());
  ASSERT_TRUE(f.C_R(2).click());
  ASSERT_TRUE(f.Riga_Sep.click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("IMPORTI")));
  host().answerMessage(mb::Yes, QStringLiteral("E' stata impostata una nuova struttura. Vuoi Salvarla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  // Keys count from 000 while the list counts from 001, so the fifth entry is Selezione004 and
  // shows as "005". The last two fields hold 1 for the ticked Riga_Sep and 2 for the chosen C_R
  // button.
  EXPECT_EQ(
      platform::ini::readString(fileIniCondiviso(), kSezioneSelezioniSpese, QStringLiteral("Selezione004")),
      QStringLiteral("|IMPORTI|0700|||||1|2|"));
  ASSERT_EQ(f.Stampa_Sel.listCount(), 5);
  EXPECT_EQ(f.Stampa_Sel.list(4), QStringLiteral("005 - IMPORTI"));

  // Another selection is loaded first, so that the values checked after the return to entry 4 come
  // from the saved record and are not left over from the clicks.
  ASSERT_TRUE(f.Stampa_Sel.choose(0));
  EXPECT_TRUE(f.C_R(0).value());
  EXPECT_EQ(f.Riga_Sep.value(), 0);
  ASSERT_TRUE(f.Stampa_Sel.choose(4));
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("IMPORTI"));
  EXPECT_TRUE(f.C_R(2).value());
  EXPECT_EQ(f.Riga_Sep.value(), 1);
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("0700"));
  EXPECT_EQ(f.Stampa1(7).value(), 1);
  EXPECT_EQ(f.Stampa1(1).value(), 0);

  // "Fine" with a description that is saved as it stands asks nothing and closes.
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVBISTMA")), nullptr);
}

TEST_F(ControlliBilancio, LeVariazioniSonoRifiutateConColonneScelte) {
  int aperto = 0;
  prints::budget::Estensioni_QVBISTMA e;
  // Stands in for the variations dialog: it counts its calls and leaves a choice in slot 2. The
  // counter is captured by reference and has to outlive the window's use of the callback.
  e.VarBil = [&aperto](QVBISTMA& f) {
    ++aperto;
    f.Arrays.Campi_Selezionati[2] = QStringLiteral("110000000");
  };
  QVBISTMA& f = apri(QStringLiteral("U"), e);
  EXPECT_TRUE(f.Altri_Dati2.enabled());
  host().answerMessage(mb::Ok, QStringLiteral("Non è consentito impostare delle stampe sulle variazioni"));
  // The first selection has columns ticked, so the click ends in a message and a beep, the
  // callback is not run and the focus goes to the first column box.
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_EQ(aperto, 0);
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(f.focused(), &f.Stampa1(0));

  // With no column ticked the same click reaches the callback. The choice it leaves turns
  // Vis_Sel(1) to "Si" and shows Livello.
  ASSERT_TRUE(f.Cmd_Ann.click());
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_EQ(aperto, 1);
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("Si"));
  EXPECT_TRUE(f.Livello.visible());
  EXPECT_FALSE(f.Vis_Sel(2).visible());
  EXPECT_FALSE(f.Vis_Sel(3).visible());
}

// No VarBil callback is passed here and the button starts disabled; in the test above, where one
// is passed, it starts enabled.
TEST_F(ControlliBilancio, SenzaIlDialogoDelleVariazioniIlPulsanteRestaSpento) {
  QVBISTMA& f = apri(QStringLiteral("E"));
  EXPECT_FALSE(f.Altri_Dati2.enabled());
}

}  // namespace prova_bilancio
