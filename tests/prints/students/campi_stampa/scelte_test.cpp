/*
 * Plays the three field pickers opened by the report window and checks the codes they leave
 * behind. Every area has two lists of two-digit codes: Campi_In_Stampa follows the ticks while the
 * dialog is open, and Campi_Selezionati is compared after it closes to see what was confirmed. A
 * script is queued with quando before the button is clicked, because it runs inside the click and
 * must close the dialog. After the click the tests compare both lists and the "Si"/"No" indicator
 * of the area.
 */
#include "prova_campi.h"

namespace prova_alunni {

using prints::students::Curricul;
using prints::students::Familiar;
using prints::students::Iscrizio;

namespace {

// Expected only when all the tutors are asked for and a field of the second one is ticked as well.
const QString kTuttiITutori = QStringLiteral(
    "Avendo scelto di stampare tutti i tutori che fanno capo a ciascun Alunno, verranno ignorate le "
    "selezioni "
    "sulla colonna del 2° Tutore");

}  // namespace

class SceltaCampi : public ProvaCampi {
 protected:
  // A definition already chosen: both lists of the area hold `campi`.
  static void scelti(QVALSTAL& f, int area, const QString& campi) {
    // Both lists are set because they agree once a choice is confirmed; a test that starts with
    // them different would not begin from a chosen definition.
    f.Arrays.Campi_Selezionati[std::size_t(area)] = campi;
    f.Arrays.Campi_In_Stampa[std::size_t(area)] = campi;
  }
};

// Ticks in turn give the print order; OK confirms it and the window shows "Si".
TEST_F(SceltaCampi, OrdineDelleSpunteEConferma) {
  QVALSTAL& f = apriConMiei();
  // The window is captured by reference, so the script can watch the list change while the dialog
  // is still open.
  quando<Curricul>(QStringLiteral("Curricul"), [&f](Curricul& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Dati In Stampa da Curricolo"));
    EXPECT_EQ(d.Curricolo.size(), 48);
    EXPECT_EQ(d.Curricolo(9).caption(), QStringLiteral("Voto"));
    EXPECT_EQ(d.Curricolo(47).caption(), QStringLiteral("8^ Attività O/F"));
    // The order is not that of the numbers: 12, 3, 40 gives "120340", each code padded to two
    // digits.
    for (const int n : {12, 3, 40}) ASSERT_TRUE(d.Curricolo(n).tick());
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[2], QStringLiteral("120340"));
    EXPECT_EQ(d.statusText(), QStringLiteral("40 - Selezioni Correnti:12-03-40-"));
    ASSERT_TRUE(d.Curricolo(3).tick(false));
    EXPECT_EQ(d.statusText(), QStringLiteral("03 - Selezioni Correnti:12-40-"));
    // Ticking the box again does not bring back its old place: 03 was second and now goes after
    // 40, which gives "124003".
    ASSERT_TRUE(d.Curricolo(3).tick());
    ASSERT_TRUE(d.Curricolo(7).focus());
    EXPECT_EQ(d.statusText(), QStringLiteral("07 - "));
    EXPECT_TRUE(d.pressEnter());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_EQ(f.Arrays.Campi_Selezionati[2], QStringLiteral("124003"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[2], QStringLiteral("124003"));
  // The indicators count from 0 and leave out area 0, so area 2 is shown by Vis_Sel(1).
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("Si"));
  EXPECT_TRUE(host().messages().empty());
}

// After the first change, a ticked box that loses the focus moves its field to the end.
TEST_F(SceltaCampi, IlFuocoSpostaInCodaDopoIlPrimoCambio) {
  QVALSTAL& f = apriConMiei();
  scelti(f, 3, QStringLiteral("0305"));
  quando<Iscrizio>(QStringLiteral("Iscrizio"), [&f](Iscrizio& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Dati in Stampa da Iscrizioni"));
    EXPECT_EQ(d.Iscrizioni.size(), 30);
    EXPECT_TRUE(d.Iscrizioni(3).isTicked());
    EXPECT_TRUE(d.Iscrizioni(5).isTicked());
    // Before any change the focus moves nothing.
    ASSERT_TRUE(d.Iscrizioni(3).focus());
    ASSERT_TRUE(d.Iscrizioni(4).focus());
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("0305"));
    // This is the first change. From here on, leaving a ticked box moves its code.
    ASSERT_TRUE(d.Iscrizioni(9).tick());
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("030509"));
    ASSERT_TRUE(d.Iscrizioni(3).focus());
    // The move happens when box 3 loses the focus, not when it gets it: "030509" becomes "050903".
    ASSERT_TRUE(d.Iscrizioni(4).focus());
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("050903"));
    // However the boxes are passed, a code stands once.
    for (const int n : {5, 9, 3, 5}) ASSERT_TRUE(d.Iscrizioni(n).focus());
    // Box 0 is not ticked, so leaving it for the OK button does not change the order any more.
    ASSERT_TRUE(d.Iscrizioni(0).focus());
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("090305"));
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati3.click());
  EXPECT_EQ(f.Arrays.Campi_Selezionati[3], QStringLiteral("090305"));
  EXPECT_EQ(f.Vis_Sel(2).text(), QStringLiteral("Si"));
}

// "&Annulla" empties both lists and unticks every box; OK then confirms the empty list.
TEST_F(SceltaCampi, AnnullaPoiOkSvuotaLArea) {
  QVALSTAL& f = apriConMiei();
  // Box 1 and box 47, the last one of this dialog.
  scelti(f, 2, QStringLiteral("0147"));
  quando<Curricul>(QStringLiteral("Curricul"), [&f](Curricul& d) {
    EXPECT_TRUE(d.Curricolo(47).isTicked());
    // Escape stands for the "&Annulla" button, which clears the choice but leaves the dialog open.
    // Closing it is left to Enter below.
    EXPECT_TRUE(d.pressEscape());
    EXPECT_TRUE(d.isLoaded());
    EXPECT_TRUE(f.Arrays.Campi_Selezionati[2].isEmpty());
    EXPECT_TRUE(f.Arrays.Campi_In_Stampa[2].isEmpty());
    for (const int n : d.Curricolo.indexes()) EXPECT_FALSE(d.Curricolo(n).isTicked()) << n;
    EXPECT_EQ(d.statusText(), QStringLiteral("47 - Selezioni Correnti:"));
    EXPECT_TRUE(d.pressEnter());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_TRUE(f.Arrays.Campi_Selezionati[2].isEmpty());
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[2].isEmpty());
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("No"));
}

// The close box confirms nothing, and the print keeps the fields the indicator tells.
TEST_F(SceltaCampi, LaCroceNonConfermaNulla) {
  QVALSTAL& f = apriConMiei();
  scelti(f, 3, QStringLiteral("07"));
  quando<Iscrizio>(QStringLiteral("Iscrizio"), [](Iscrizio& d) {
    ASSERT_TRUE(d.Iscrizioni(8).tick());
    // By now the working list has gained 08 and lost 07. The close box has to undo both, or the
    // print would use fields that were never confirmed.
    ASSERT_TRUE(d.Iscrizioni(7).tick(false));
    EXPECT_TRUE(d.clickCloseBox());
  });
  ASSERT_TRUE(f.Altri_Dati3.click());
  EXPECT_EQ(f.Arrays.Campi_Selezionati[3], QStringLiteral("07"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("07"));
  EXPECT_EQ(f.Vis_Sel(2).text(), QStringLiteral("Si"));
}

// With no codes at all, no box may be ticked by the load, box 0 included.
TEST_F(SceltaCampi, UnaListaVuotaNonSpuntaNulla) {
  QVALSTAL& f = apriConMiei();
  quando<Familiar>(QStringLiteral("Familiar"), [](Familiar& d) {
    for (const int n : d.Familiari.indexes()) EXPECT_FALSE(d.Familiari(n).isTicked()) << n;
    EXPECT_TRUE(d.clickCloseBox());
  });
  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_TRUE(f.Arrays.Campi_Selezionati[1].isEmpty());
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("No"));
}

// A code without a box (only a definition edited by hand holds one) is left out; while the window
// fills its controls the dialog's load ticks nothing.
TEST_F(SceltaCampi, CodiciSenzaCasellaECaricamentoInCorso) {
  QVALSTAL& f = apriConMiei();
  // Boxes go from 0 to 29, so 45 has none. OK confirms the boxes that are ticked, which leaves
  // "03" alone.
  scelti(f, 3, QStringLiteral("0345"));
  quando<Iscrizio>(QStringLiteral("Iscrizio"), [](Iscrizio& d) {
    EXPECT_TRUE(d.Iscrizioni(3).isTicked());
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati3.click());
  EXPECT_EQ(f.Arrays.Campi_Selezionati[3], QStringLiteral("03"));

  // The list still holds "03", so the unticked box below can only come from this flag.
  f.Arrays.Caricamento_In_Corso = 1;
  quando<Iscrizio>(QStringLiteral("Iscrizio"), [](Iscrizio& d) {
    EXPECT_FALSE(d.Iscrizioni(3).isTicked());
    EXPECT_TRUE(d.clickCloseBox());
  });
  ASSERT_TRUE(f.Altri_Dati3.click());
  f.Arrays.Caricamento_In_Corso = 0;
}

// The boxes to tick, the state before the dialog, and what the OK button must leave.
struct CasoFamiliari {
  const char* nome;
  std::vector<int> spunte;
  bool tutti;
  // The flag's value when the dialog opens. The case "SenzaSpunta" starts from 1 to show that OK
  // also brings it back to 0.
  int primaDelDialogo;
  bool avviso;
  const char* lista;
};

// The parameter comes from WithParamInterface because SceltaCampi is already a fixture;
// TestWithParam would bring in a second test base class.
class FamiliariTutti : public SceltaCampi, public ::testing::WithParamInterface<CasoFamiliari> {};

TEST_P(FamiliariTutti, LOkImpostaStampaTuttiIFamiliari) {
  const CasoFamiliari& c = GetParam();
  QVALSTAL& f = apriConMiei();
  f.Stampa_Tutti_Familiari = c.primaDelDialogo;
  // An answer is queued just for the case that shows the warning; the others check that no message
  // appeared.
  if (c.avviso) host().answerMessage(mb::Ok, kTuttiITutori);
  quando<Familiar>(QStringLiteral("Familiar"), [&c](Familiar& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Dati in stampa da Familiari"));
    EXPECT_EQ(d.Familiari(25).caption(), QStringLiteral("Cognome"));
    EXPECT_EQ(d.Familiari(1).caption(), QString());
    // Holds even when the window's flag is 1: the dialog does not take its starting state from it.
    EXPECT_FALSE(d.All_Tutor.isTicked());
    for (const int n : c.spunte) ASSERT_TRUE(d.Familiari(n).tick());
    if (c.tutti) {
      ASSERT_TRUE(d.All_Tutor.tick());
    }
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_EQ(f.Stampa_Tutti_Familiari, c.tutti ? 1 : 0);
  EXPECT_EQ(f.Arrays.Campi_Selezionati[1], QString::fromLatin1(c.lista));
  if (!c.avviso) {
    EXPECT_TRUE(host().messages().empty());
    return;
  }
  // Checked with ASSERT because back() below needs at least one message.
  ASSERT_EQ(host().messages().size(), 1U);
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Dati in stampa da Familiari"));
}

// Boxes 1 and 2 raise no warning, while 25 does when all the tutors are asked for. The warning
// does not remove the code: the confirmed list is still "0125".
INSTANTIATE_TEST_SUITE_P(
    Casi, FamiliariTutti,
    ::testing::Values(CasoFamiliari{"SoloPrimoFamiliare", {1, 2}, true, 0, false, "0102"},
                      CasoFamiliari{"ConSecondoFamiliare", {1, 25}, true, 0, true, "0125"},
                      CasoFamiliari{"SenzaSpunta", {25}, false, 1, false, "25"}),
    [](const ::testing::TestParamInfo<CasoFamiliari>& caso) { return std::string(caso.param.nome); });

}  // namespace prova_alunni
