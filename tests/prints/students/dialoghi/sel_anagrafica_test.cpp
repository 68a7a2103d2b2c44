/*
 * Drives the personal-data selection dialog directly and checks the text it leaves in
 * Selezioni_Stampa[0]. The text has 46 fixed positions, one stretch for each control, and OK or
 * Enter rewrites it whole from the controls. The close box leaves it as it was, while the cancel
 * button writes the empty text at once and keeps the dialog open. Every opening starts blank,
 * whatever the text held before.
 */
#include "prova_dialoghi.h"

#include "prints/students/sel_anagrafica.h"

namespace prova_alunni {

using prints::students::Sel_Anag;

class SelAnag : public ProvaDialoghi {
 protected:
  // Opens the dialog on `a` and lets `persona` use it.
  void apriDialogo(output::Array_Stampa& a, const std::function<void(Sel_Anag&)>& persona) {
    // A new dialog at each call, so that a test can open it twice on the same `a` and see what
    // survives between the two.
    Sel_Anag dialogo(ambiente(), a);
    host().onModal<Sel_Anag>(QStringLiteral("Sel_Anag"), persona);
    host().showModal(dialogo);
  }

  // The text with nothing chosen: 40 zeros, a blank for the marital status, four for the district,
  // and the closing "*". Other tests build their expected text by replacing stretches of it.
  const QString vuota = QString(40, QLatin1Char('0')) + QStringLiteral("     *");
};

TEST_F(SelAnag, LeListeEIlTestoSenzaScelte) {
  output::Array_Stampa a = arrays();
  // A leftover that OK must replace entirely, not merely overwrite from the left.
  a.Selezioni_Stampa[0] = QStringLiteral("precedente");
  apriDialogo(a, [](Sel_Anag& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Altre Selezioni da Anagrafico"));
    EXPECT_EQ(voci(d.Sesso_Sel), QStringList({"", "M", "F"}));
    EXPECT_EQ(voci(d.Cittadinanza_Sel), QStringList({"", "ITALIANA - Z100", "FRANCESE - Z110"}));
    // The municipalities wait for "Leggi Comuni"; hamlets without a name are listed.
    EXPECT_EQ(d.Com_Na_Sel.listCount(), 0);
    EXPECT_EQ(voci(d.Frazioni_Sel), QStringList({"", " - F001", "TORRE - F002"}));
    EXPECT_EQ(voci(d.Stato_Civ_Sel), QStringList({"", "0 - Celibe/Nubile", "1 - Coniugato/a",
                                                  "2 - Separato/a", "3 - Divorziato/a", "4 - Vedovo/a"}));
    EXPECT_TRUE(d.Opz_Cee(0).value());
    EXPECT_EQ(d.Opz_Naz, QStringLiteral("0"));
    EXPECT_EQ(d.Da_Data.text(), QStringLiteral("00/00/0000"));
    EXPECT_EQ(d.A_Data.text(), QStringLiteral("00/00/0000"));
    // The boxes show zeros, but the stored bound is still empty; the text gets eight zeros for it
    // all the same.
    EXPECT_TRUE(d.Data_Da.isEmpty());
    EXPECT_TRUE(d.CmdOK.click());
  });
  EXPECT_EQ(a.Selezioni_Stampa[0], vuota);
}

// Fills every part of the text, so that a value written one position off would shift or cover its
// neighbour.
TEST_F(SelAnag, OgniSceltaAlSuoPosto) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Anag& d) {
    ASSERT_TRUE(d.Sesso_Sel.choose(2));
    ASSERT_TRUE(d.Opz_Cee(2).click());
    EXPECT_EQ(d.Opz_Naz, QStringLiteral("2"));
    ASSERT_TRUE(d.Cittadinanza_Sel.choose(QStringLiteral("FRANCESE - Z110")));
    // The municipality lists are empty until this button reads them, so it has to come before the
    // two choices below.
    ASSERT_TRUE(d.Car_Com.click());
    EXPECT_EQ(voci(d.Com_Re_Sel), QStringList({"", "BARI - A662", "ROMA - H501"}));
    ASSERT_TRUE(d.Com_Na_Sel.choose(QStringLiteral("ROMA - H501")));
    ASSERT_TRUE(d.Com_Re_Sel.choose(QStringLiteral("BARI - A662")));
    ASSERT_TRUE(d.Cap_Re_Sel.focus());
    EXPECT_EQ(d.statusText(), QStringLiteral("Cap del comune di residenza"));
    EXPECT_FALSE(d.Cap_Re_Sel.type(QStringLiteral("x")));
    // The postal code is padded on the left to five digits: "123" is written as "00123".
    ASSERT_TRUE(d.Cap_Re_Sel.type(QStringLiteral("123")));
    ASSERT_TRUE(d.Frazioni_Sel.choose(2));
    // A month alone, May to June.
    ASSERT_TRUE(d.Da_Data.focus());
    EXPECT_TRUE(d.statusText().isEmpty());
    ASSERT_TRUE(d.Da_Data.edit(QStringLiteral("  /05/    ")));
    // Leaving the box is what turns the blanks into zeros and stores the bound, so the focus has
    // to move before the checks.
    ASSERT_TRUE(d.A_Data.focus());
    EXPECT_EQ(d.Da_Data.text(), QStringLiteral("00/05/0000"));
    // The bound is stored year, month, day: no year, month 05 and no day give "0000" + "05" +
    // "00".
    EXPECT_EQ(d.Data_Da, QStringLiteral("00000500"));
    ASSERT_TRUE(d.A_Data.type(QStringLiteral("00060000")));
    ASSERT_TRUE(d.Stato_Civ_Sel.focus());
    EXPECT_EQ(d.Data_A, QStringLiteral("00000600"));
    ASSERT_TRUE(d.Stato_Civ_Sel.choose(3));
    ASSERT_TRUE(d.Handicap_Sel.tick());
    ASSERT_TRUE(d.Distretto_Sel.focus());
    EXPECT_EQ(d.statusText(), QStringLiteral("Distretto di Residenza"));
    ASSERT_TRUE(d.Distretto_Sel.type(QStringLiteral("AB")));
    EXPECT_TRUE(d.pressEnter());
  });
  // Positions, from 1: sex 1, area 2, citizenship 3-6, birthplace 7-10, residence 11-14, postal
  // code 15-19, hamlet 20-23, dates 24-31 and 32-39, handicap 40, marital status 41, district
  // 42-45, "*" 46.
  EXPECT_EQ(a.Selezioni_Stampa[0], QStringLiteral("F2") + QStringLiteral("Z110") + QStringLiteral("H501") +
                                       QStringLiteral("A662") + QStringLiteral("00123") +
                                       QStringLiteral("F002") + QStringLiteral("00000500") +
                                       QStringLiteral("00000600") + QStringLiteral("1") +
                                       QStringLiteral("2") + QStringLiteral("AB  *"));
}

TEST_F(SelAnag, DateFinaleAnterioreAvvertitaMaConservata) {
  output::Array_Stampa a = arrays();
  // The answer is queued before the dialog opens, because the message comes up while the person is
  // still moving through it.
  host().answerMessage(mb::Ok, QStringLiteral("La Data Finale deve essere superiore alla data Iniziale"));
  apriDialogo(a, [&](Sel_Anag& d) {
    // "d" gives today's date in the upper bound only; the lower bound's mask refuses it.
    ASSERT_TRUE(d.Da_Data.focus());
    EXPECT_FALSE(d.Da_Data.type(QStringLiteral("d")));
    ASSERT_TRUE(d.Da_Data.type(QStringLiteral("10052020")));
    ASSERT_TRUE(d.A_Data.focus());
    d.A_Data.type(QStringLiteral("d"));
    EXPECT_EQ(d.A_Data.text(), QStringLiteral("15/01/2025"));
    ASSERT_TRUE(d.A_Data.edit(QStringLiteral("01/05/2020")));
    // The result is not asserted, since the warning sends the focus back to the upper bound.
    d.Distretto_Sel.focus();
    EXPECT_TRUE(d.A_Data.hasFocus());
    EXPECT_EQ(host().beeps(), 1);
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, d.caption());
    // The warning does not block confirmation: Enter still writes both dates, the earlier one
    // second.
    EXPECT_TRUE(d.pressEnter());
  });
  EXPECT_EQ(a.Selezioni_Stampa[0].mid(23, 16), QStringLiteral("2020051020200501"));
}

// The two dates are compared on leaving the upper bound, and not when the lower one is empty. That
// is why 2000 can end up before 1990 in the text without a message.
TEST_F(SelAnag, SenzaLimiteInferioreOgniDataFinaleVaBene) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Anag& d) {
    ASSERT_TRUE(d.A_Data.focus());
    ASSERT_TRUE(d.A_Data.type(QStringLiteral("01011990")));
    ASSERT_TRUE(d.Distretto_Sel.focus());
    // A later change of the lower bound is not compared.
    ASSERT_TRUE(d.Da_Data.focus());
    ASSERT_TRUE(d.Da_Data.type(QStringLiteral("01012000")));
    ASSERT_TRUE(d.Distretto_Sel.focus());
    EXPECT_TRUE(d.CmdOK.click());
  });
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(a.Selezioni_Stampa[0].mid(23, 16), QStringLiteral("2000010119900101"));
}

TEST_F(SelAnag, AnnullaAzzeraERestaAperto) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [&](Sel_Anag& d) {
    ASSERT_TRUE(d.Sesso_Sel.choose(1));
    ASSERT_TRUE(d.Opz_Cee(4).click());
    ASSERT_TRUE(d.Car_Com.click());
    ASSERT_TRUE(d.Com_Na_Sel.choose(1));
    ASSERT_TRUE(d.Handicap_Sel.tick());
    ASSERT_TRUE(d.Da_Data.focus());
    ASSERT_TRUE(d.Da_Data.type(QStringLiteral("01012010")));
    ASSERT_TRUE(d.Cap_Re_Sel.focus());
    ASSERT_TRUE(d.Cap_Re_Sel.type(QStringLiteral("70100")));
    ASSERT_TRUE(d.CmdExit.click());
    EXPECT_TRUE(d.isLoaded());
    // The empty text is already there before OK, unlike the other choices, which wait for it.
    EXPECT_EQ(a.Selezioni_Stampa[0], prints::students::Selezione_Anagrafica_Vuota());
    EXPECT_TRUE(d.Opz_Cee(0).value());
    // Back on the empty item, not without a selection: the municipalities already read stay in the
    // list.
    EXPECT_EQ(d.Com_Na_Sel.listIndex(), 0);
    EXPECT_TRUE(d.Cap_Re_Sel.text().isEmpty());
    EXPECT_EQ(d.Da_Data.text(), QStringLiteral("00/00/0000"));
    // Escape leaves the dialog open too, so OK can still be clicked after it.
    EXPECT_TRUE(d.pressEscape());
    EXPECT_TRUE(d.CmdOK.click());
  });
  EXPECT_EQ(a.Selezioni_Stampa[0], vuota);
}

TEST_F(SelAnag, ChiusoSenzaOkNonScriveERiapertoNonRicorda) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Anag& d) {
    ASSERT_TRUE(d.Sesso_Sel.choose(1));
    ASSERT_TRUE(d.Distretto_Sel.focus());
    ASSERT_TRUE(d.Distretto_Sel.type(QStringLiteral("D1")));
    EXPECT_TRUE(d.CmdOK.click());
  });
  const QString scelta = a.Selezioni_Stampa[0];
  // "M", 39 zeros up to position 40, the blank marital status, then the district filled to four
  // characters and the "*".
  EXPECT_EQ(scelta, QStringLiteral("M") + QString(39, QLatin1Char('0')) + QStringLiteral(" D1  *"));
  apriDialogo(a, [](Sel_Anag& d) {
    EXPECT_EQ(d.Sesso_Sel.listIndex(), 0);
    EXPECT_TRUE(d.Distretto_Sel.text().isEmpty());
    ASSERT_TRUE(d.Sesso_Sel.choose(2));
    EXPECT_TRUE(d.clickCloseBox());
  });
  EXPECT_EQ(a.Selezioni_Stampa[0], scelta);
  // Confirming a reopened dialog without touching it wipes the earlier choice, because nothing is
  // read back from the text.
  apriDialogo(a, [](Sel_Anag& d) { EXPECT_TRUE(d.CmdOK.click()); });
  EXPECT_EQ(a.Selezioni_Stampa[0], vuota);
}

TEST_F(SelAnag, UnaListaIlleggibileSiRiportaEIlDialogoSiApre) {
  esegui(QStringLiteral("DROP TABLE tb_usr_fraz"));
  // The missing table is reported once, under the name of the routine that read it; the load then
  // goes on with the other lists.
  host().answerMessage(mb::Ok, erroreSub(QStringLiteral("Leggi_Frazioni")));
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Anag& d) {
    EXPECT_EQ(voci(d.Frazioni_Sel), QStringList({""}));
    EXPECT_EQ(d.Cittadinanza_Sel.listCount(), 3);
    EXPECT_TRUE(d.CmdOK.click());
  });
  EXPECT_EQ(host().messages().front().style, mb::Critical);
  EXPECT_EQ(a.Selezioni_Stampa[0], vuota);
}

// One area of citizenship. `opzione` is both the index of the option button and the digit expected
// in the text.
struct CasoArea {
  int opzione;
  const char* didascalia;
  const char* suggerimento;
};

TEST_F(SelAnag, AreaDellaNazioneEStatoCivileAlLoroPosto) {
  // Each area of citizenship and the marital status of the same number.
  const CasoArea casi[] = {
      {0, "Tutte", ""},
      {1, "Cee", "Nazioni dell'area Cee, Inclusa l'Italia"},
      {2, "Extra Cee", "Nazioni dell'area extra Cee"},
      {3, "Italia", "solo Nazione Italia"},
      {4, "No Italia", "Nazioni dell'area Cee e Extra Cee, escluso l'Italia"},
  };
  for (const CasoArea& caso : casi) {
    SCOPED_TRACE(caso.opzione);
    output::Array_Stampa a = arrays();
    apriDialogo(a, [&caso](Sel_Anag& d) {
      EXPECT_EQ(d.Opz_Cee(caso.opzione).caption(), QString::fromUtf8(caso.didascalia));
      EXPECT_EQ(d.Opz_Cee(caso.opzione).hint(), QString::fromUtf8(caso.suggerimento));
      // Another option is clicked first, so that for 0, already on when the dialog opens, the
      // second click makes a real change. For 2 both clicks fall on the same button.
      ASSERT_TRUE(d.Opz_Cee(4 - caso.opzione).click());
      ASSERT_TRUE(d.Opz_Cee(caso.opzione).click());
      // Item 0 is empty, so the status numbered n is item n + 1: option 3 goes with item 4, "3 -
      // Divorziato/a".
      ASSERT_TRUE(d.Stato_Civ_Sel.choose(caso.opzione + 1));
      EXPECT_TRUE(d.CmdOK.click());
    });
    const QString numero = QString::number(caso.opzione);
    // Replaces positions 2 and 41 of the empty text and keeps the rest: 1 + 1 + 38 + 1 + 5
    // characters, again 46.
    EXPECT_EQ(a.Selezioni_Stampa[0], vuota.left(1) + numero + vuota.mid(2, 38) + numero + vuota.mid(41));
  }
}

TEST_F(SelAnag, TestoDigitatoInUnaListaNonEUnaScelta) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Anag& d) {
    // Without this the two municipality lists would have no last item to copy the text from.
    ASSERT_TRUE(d.Car_Com.click());
    // The very text of an item, typed instead of chosen.
    for (platform::ComboBox* lista : {&d.Sesso_Sel, &d.Cittadinanza_Sel, &d.Com_Na_Sel, &d.Com_Re_Sel,
                                      &d.Frazioni_Sel, &d.Stato_Civ_Sel}) {
      ASSERT_TRUE(lista->focus());
      ASSERT_TRUE(lista->edit(lista->list(lista->listCount() - 1)));
      // An index of -1 means no item is selected, and these lists write their code from the
      // selected item, so the text stays empty.
      EXPECT_EQ(lista->listIndex(), -1);
    }
    EXPECT_TRUE(d.CmdOK.click());
  });
  EXPECT_EQ(a.Selezioni_Stampa[0], vuota);
}

}  // namespace prova_alunni
