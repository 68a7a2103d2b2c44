/*
 * Tests how a print definition is applied, edited and saved by the payroll print window. A
 * definition is one bar-separated line in a shared ini file: a title, six lists of two-digit field
 * codes and two flags. Choosing an entry turns its line into ticks, section lists and options, and
 * saving turns them back into a line. The order of writing and opening matters: a line stored
 * after the window has opened is unknown to its list until the window reads the file again.
 */
#include "../prova_stipendi.h"

namespace prova_stipendi {

// Reaches the stored lines without the window. Positions count from 0: the predefined prints take
// 0 to 16, so 17 is the first free one.
class DefinizioniStipendi : public ProvaStipendi {
 protected:
  QString chiave(int posto) {
    return platform::ini::readString(fileIniCondiviso(), sezioneSelezioni(), output::Chiave_Selezione(posto));
  }
  void scrivi(int posto, const QString& valore) {
    platform::ini::writeString(fileIniCondiviso(), sezioneSelezioni(), output::Chiave_Selezione(posto),
                               valore);
  }
};

TEST_F(DefinizioniStipendi, UnaDefinizioneApplicataSpuntaEIndica) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(1));
  EXPECT_EQ(f.Intesta_Stampa.text(),
            QStringLiteral("TABELLA DI LIQUIDAZIONE - RITENUTE CARICO DIPENDENTE (OP FG Add.Re Add.Co)"));
  EXPECT_EQ(spuntati(f), QList<int>({0, 1}));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("0412131621"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[2], QStringLiteral("000102"));
  // Vis_Sel(i) reports on the section list at index i + 2: "000102" at index 2 gives "Si" at 0,
  // and the codes at index 5 below give "Si" at 3.
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("No"));
  ASSERT_TRUE(f.Stampa_Sel.choose(14));
  EXPECT_TRUE(f.Tipo_Reg(1).value());
  EXPECT_FALSE(f.Riga_Sep.isTicked());
  EXPECT_EQ(f.Vis_Sel(3).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[5], QStringLiteral("0203040506181922"));
  // Choosing a register type by a definition leaves the months alone.
  EXPECT_EQ(f.A_Mese_Sel.text(), QStringLiteral("GENNAIO"));
  EXPECT_TRUE(host().messages().empty());
}

// This line stops after its first code list. "0013" ticks columns 0 and 13, the five remaining
// sections come out empty, and the absent flags leave the separator line off and Tipo_Reg(1) on.
TEST_F(DefinizioniStipendi, UnaDefinizioneCortaSiApplicaConLeSezioniVuote) {
  for (int i = 0; i < 17; ++i) scrivi(i, payroll::Stampe_Predefinite_Stipendi().at(i));
  scrivi(17, QStringLiteral("|CORTA|0013|"));
  QVSTSTST& f = apri();
  ASSERT_EQ(f.Stampa_Sel.listCount(), 18);
  ASSERT_TRUE(f.Stampa_Sel.choose(17));
  EXPECT_EQ(spuntati(f), QList<int>({0, 13}));
  EXPECT_FALSE(f.Riga_Sep.isTicked());
  EXPECT_TRUE(f.Tipo_Reg(1).value());
  for (std::size_t i = 1; i < 6; ++i) EXPECT_TRUE(f.Arrays.Campi_In_Stampa[i].isEmpty());
}

TEST_F(DefinizioniStipendi, ICampiGeneraliNellOrdineDiSpunta) {
  QVSTSTST& f = apri();
  // The ticked columns are listed once, before the first click, so unticking them inside the loop
  // does not disturb the walk.
  for (const int i : spuntati(f)) ASSERT_TRUE(f.Stampa1(i).click());
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[0].isEmpty());
  // Codes are kept in the order of the clicks, not of the columns: 5, 0, 1 gives "050001".
  // Unticking 0 takes out its two digits and leaves the rest in order, "0501".
  for (const int i : {5, 0, 1}) ASSERT_TRUE(f.Stampa1(i).click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("050001"));
  EXPECT_EQ(f.statusText(), QStringLiteral("01 - Selezioni Correnti:05-00-01-"));
  ASSERT_TRUE(f.Stampa1(0).click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("0501"));
  // A free column takes its heading while ticked.
  ASSERT_TRUE(f.Stampa1(31).click());
  EXPECT_TRUE(f.LR(1).enabled());
  ASSERT_TRUE(f.LR(1).edit(QStringLiteral("FIRMA")));
  ASSERT_TRUE(f.Stampa1(31).click());
  EXPECT_FALSE(f.LR(1).enabled());
  EXPECT_TRUE(f.LR(1).text().isEmpty());
}

TEST_F(DefinizioniStipendi, SalvarneUnaNuovaLaScriveNelPrimoPostoLibero) {
  QVSTSTST& f = apri();
  // Column 02 lands at the end of the code list because it is ticked last. The next two clicks
  // turn the closing flags into 0|1: the first flag is the separator line, the second the register
  // type. The bars between codes and flags enclose five empty sections.
  ASSERT_TRUE(f.Stampa1(2).click());
  ASSERT_TRUE(f.Tipo_Reg(1).click());
  ASSERT_TRUE(f.Riga_Sep.click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("MIA STAMPA")));
  host().answerMessage(mb::Yes, QStringLiteral("E' stata impostata una nuova struttura. Vuoi Salvarla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_EQ(chiave(17), QStringLiteral("|MIA STAMPA|0001060708091112131416171821252302||||||0|1|"));
  ASSERT_EQ(f.Stampa_Sel.listCount(), 18);
  EXPECT_EQ(f.Stampa_Sel.list(17), QStringLiteral("018 - MIA STAMPA"));
  EXPECT_EQ(f.Stampa_Sel.listIndex(), 0);

  // Unchanged: nothing asked, nothing written.
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_EQ(host().messages().size(), 1u);

  // It is there again when the window opens anew.
  ASSERT_TRUE(f.clickCloseBox());
  QVSTSTST& g = apri();
  ASSERT_EQ(g.Stampa_Sel.listCount(), 18);
  ASSERT_TRUE(g.Stampa_Sel.choose(17));
  EXPECT_TRUE(g.Tipo_Reg(1).value());
  EXPECT_FALSE(g.Riga_Sep.isTicked());
}

// Titles are matched without regard to capitals, so the edited one still names entry 001 and the
// question is about overwriting. The line returns to position 0 with the title as typed, trailing
// blank included, and position 17 stays unused.
TEST_F(DefinizioniStipendi, UnaDescrizioneCheDifferiscePerLeMaiuscoleELaStessaStampa) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa1(2).click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("tabella di liquidazione parte generale ")));
  host().answerMessage(mb::Yes,
                       QStringLiteral("La stampa (001 - tabella di liquidazione parte generale ) è stata "
                                      "modificata. Vuoi Sovrascriverla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_EQ(chiave(0),
            QStringLiteral(
                "|tabella di liquidazione parte generale |0001060708091112131416171821252302||||||1|0|"));
  EXPECT_TRUE(chiave(17).isEmpty());
}

// The free position has to come from the file at the moment of saving. The window's own list still
// ends at 16, so trusting it would put the print at 17, over the other one. It goes to 18 instead,
// and the list then counts 17 + 2 = 19.
TEST_F(DefinizioniStipendi, UnPostoPresoNelFrattempoNonVieneSovrascritto) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa1(2).click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("MIA STAMPA")));
  // Another workstation stores its print after this window read the list.
  scrivi(17, QStringLiteral("|ALTRA POSTAZIONE|0001||||||1|0|"));
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Salvarla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_EQ(chiave(17), QStringLiteral("|ALTRA POSTAZIONE|0001||||||1|0|"));
  EXPECT_TRUE(chiave(18).startsWith(QStringLiteral("|MIA STAMPA|")));
  EXPECT_EQ(f.Stampa_Sel.listCount(), 19);
}

// Each of the two saves lacks one half: first a title without columns, then column 3 with a title
// of blanks. Both end without a question.
TEST_F(DefinizioniStipendi, SenzaColonneODescrizioneNonSiSalvaNulla) {
  QVSTSTST& f = apri();
  for (const int i : spuntati(f)) ASSERT_TRUE(f.Stampa1(i).click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("VUOTA")));
  ASSERT_TRUE(f.Salva_Stampa.click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("   ")));
  ASSERT_TRUE(f.Stampa1(3).click());
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(chiave(17).isEmpty());
}

TEST_F(DefinizioniStipendi, FineOffreIlSalvataggioEAnnullaResta) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa1(2).click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("NUOVA")));
  host().answerMessage(mb::Cancel, QStringLiteral("Vuoi Salvarla ?"));
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_NE(host().findOpenForm(QStringLiteral("QVSTSTST")), nullptr);
  EXPECT_TRUE(f.Intesta_Stampa.hasFocus());
  // "Stampa standard" closes without a question.
  ASSERT_TRUE(f.St_Std.click());
  EXPECT_FALSE(f.Stampa_Sel.enabled());
  EXPECT_FALSE(f.Frame4.enabled());
  EXPECT_FALSE(f.Intesta_Stampa.enabled());
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVSTSTST")), nullptr);
}

// Both lines change behind the open window. Rereading restores position 0 but keeps the user's
// line at 17, and choosing that entry ticks 0 and 2 as its "0002" says.
TEST_F(DefinizioniStipendi, StampePredefiniteConLeStampeDellUtenteDopo) {
  QVSTSTST& f = apri();
  scrivi(0, QStringLiteral("|CAMBIATA|0001||||||1|0|"));
  scrivi(17, QStringLiteral("|DELL'UTENTE|0002||||||1|1|"));
  host().answerMessage(mb::Yes, QStringLiteral("Confermi la rilettura delle stampe predefinite ?"));
  ASSERT_TRUE(f.Command1.click());
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(chiave(0), payroll::Stampe_Predefinite_Stipendi().at(0));
  ASSERT_EQ(f.Stampa_Sel.listCount(), 18);
  ASSERT_TRUE(f.Stampa_Sel.choose(17));
  EXPECT_EQ(spuntati(f), QList<int>({0, 2}));
  EXPECT_TRUE(f.Tipo_Reg(1).value());
}

TEST_F(DefinizioniStipendi, LeSezioniSiEscludonoTraLoro) {
  // The first hook leaves a selection at index 3, as a section's own window would. The other two
  // count openings, and the count must stay 0 because a refused section is not opened.
  Estensioni_QVSTSTST e;
  e.VociRetr = [](QVSTSTST& f) {
    f.Arrays.Campi_Selezionati[3] = QStringLiteral("100000000000000");
    f.Arrays.Campi_In_Stampa[3] = QStringLiteral("00");
  };
  int aperti = 0;
  e.Periodi = [&aperti](QVSTSTST&) { ++aperti; };
  e.DetTfr = [&aperti](QVSTSTST&) { ++aperti; };
  QVSTSTST& f = apri(e);
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("Si"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non sono ammesse selezioni da <PERIODI> in presenza di selezioni da "
                                      "<PARZIALI> o da <DETTAGLI TFR> "));
  ASSERT_TRUE(f.Altri_Dati3.click());
  // A code placed here by hand shows that the refusal also empties the section and turns its
  // indicator to "No".
  f.Arrays.Campi_In_Stampa[5] = QStringLiteral("01");
  host().answerMessage(mb::Ok, QStringLiteral("Non sono ammesse selezioni da <Dettagli TFR>"));
  ASSERT_TRUE(f.Altri_Dati4.click());
  EXPECT_EQ(aperti, 0);
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[5].isEmpty());
  EXPECT_EQ(f.Vis_Sel(3).text(), QStringLiteral("No"));
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, f.caption());
}

}  // namespace prova_stipendi
