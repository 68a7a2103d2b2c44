/*
 * Checks how the student print window saves, lists and reapplies its print definitions, which the
 * fixture writes to and reads from the shared ini file. A test seeds the section before calling
 * apri(), because the window reads its list on opening; it then edits controls, queues the answers
 * to expected questions and clicks Salva_Stampa or CmdExit. The proof is taken from three places:
 * the raw ini line, the list in Stampa_Sel, and definizioniApplicate, which records the indexes of
 * the definitions applied.
 */
#include "../prova_alunni.h"

namespace prova_alunni {

namespace {

using prints::students::Sezione_Selezioni_Alunni;
using prints::students::Sezione_Selezioni_Documenti;

}  // namespace

class DefinizioniAlunni : public ProvaAlunni {
 protected:
  // The default is an empty string, so a free place reads as empty; tests use isEmpty() on it to
  // prove that nothing was saved there.
  QString selezione(const QString& sezione, int n) {
    return shell::Leggi_Ini(output::Chiave_Selezione(n), QString(), sezione, fileIniCondiviso());
  }
  void scriviSelezione(const QString& sezione, int n, const QString& valore) {
    platform::ini::writeString(fileIniCondiviso(), sezione, output::Chiave_Selezione(n), valore);
  }
  void treDefinizioni() {
    // A line holds the description, five area slots of two-digit codes and a closing flag. Here
    // "0304" fills the first area, the other four stay empty, and 0 leaves Riga_Sep unticked.
    scriviSelezione(Sezione_Selezioni_Alunni, 0, QStringLiteral("|Nominativi|0304|||||0|"));
    scriviSelezione(Sezione_Selezioni_Alunni, 1, QStringLiteral("|Codici|01|||||1|"));
    scriviSelezione(Sezione_Selezioni_Alunni, 2, QStringLiteral("|Familiari|03|00||||0|"));
  }
};

TEST_F(DefinizioniAlunni, UnaNuovaStampaVaNelPrimoPostoLiberoEComparNellaLista) {
  treDefinizioni();
  QVALSTAL& f = apri();
  EXPECT_EQ(voci(f.Stampa_Sel),
            QStringList({QStringLiteral("001 - Nominativi"), QStringLiteral("002 - Codici"),
                         QStringLiteral("003 - Familiari")}));
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Nominativi"));

  // The new description makes this a new print; with the old one kept, the window would ask about
  // overwriting instead.
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("Elenco con nascita")));
  ASSERT_TRUE(f.Da_Anagrafico(10).tick());
  ASSERT_TRUE(f.Riga_Sep.tick());
  // Area 3 is filled directly in the array, so the saved line also proves that a later area lands
  // in its own slot.
  f.Arrays.Campi_In_Stampa[3] = QStringLiteral("0007");
  // The answer is queued before the click, because the question is asked while Salva_Stampa is
  // being handled.
  host().answerMessage(mb::Yes, QStringLiteral("E' stata impostata una nuova struttura. Vuoi Salvarla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Attenzione!"));
  // Places 0 to 2 are taken, so the print goes to 3. Ticking code 10 appends it to the loaded
  // "0304", giving "030410"; "0007" sits in the fourth slot and the ticked Riga_Sep gives the
  // final 1.
  EXPECT_EQ(selezione(Sezione_Selezioni_Alunni, 3), QStringLiteral("|Elenco con nascita|030410|||0007||1|"));
  EXPECT_EQ(f.Stampa_Sel.listCount(), 4);
  EXPECT_EQ(f.Stampa_Sel.list(3), QStringLiteral("004 - Elenco con nascita"));
  // Saving does not reload the window.
  EXPECT_EQ(f.Stampa_Sel.listIndex(), 0);
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("030410"));

  // Reopened, the window lists it and applies the first; choosing it hands its place over.
  host().closeForm(f);
  // Cleared so that the next check sees only what the reopened window applies.
  definizioniApplicate.clear();
  QVALSTAL& g = apri();
  EXPECT_EQ(definizioniApplicate, QList<int>({0}));
  ASSERT_EQ(g.Stampa_Sel.listCount(), 4);
  ASSERT_TRUE(g.Stampa_Sel.choose(3));
  EXPECT_EQ(definizioniApplicate, QList<int>({0, 3}));
  EXPECT_EQ(g.Intesta_Stampa.text(), QStringLiteral("Elenco con nascita"));
  EXPECT_EQ(g.Arrays.Campi_In_Stampa[3], QStringLiteral("0007"));
  EXPECT_TRUE(g.Riga_Sep.isTicked());
}

TEST_F(DefinizioniAlunni, LoStatoAppenaCaricatoNonChiedeNulla) {
  treDefinizioni();
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_TRUE(host().messages().empty());
  // Leaving the list loads the chosen definition again.
  ASSERT_TRUE(f.Stampa_Sel.focus());
  definizioniApplicate.clear();
  // Moving the focus away from Stampa_Sel triggers the reload, even though no other entry was
  // chosen.
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  EXPECT_EQ(definizioniApplicate, QList<int>({0}));
}

TEST_F(DefinizioniAlunni, UnaStampaCambiataConLaStessaDescrizioneSiSovrascrive) {
  treDefinizioni();
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(1));
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  host().answerMessage(mb::Yes,
                       QStringLiteral("La stampa (002 - Codici) è stata modificata. Vuoi Sovrascriverla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  // Code 03 is added to the stored "01", giving "0103", and the flag 1 of the definition survives
  // the overwrite. Place 3 stays empty, so no copy was made.
  EXPECT_EQ(selezione(Sezione_Selezioni_Alunni, 1), QStringLiteral("|Codici|0103|||||1|"));
  EXPECT_TRUE(selezione(Sezione_Selezioni_Alunni, 3).isEmpty());
  EXPECT_EQ(f.Stampa_Sel.listCount(), 3);
}

TEST_F(DefinizioniAlunni, SenzaDescrizioneOSenzaCampiNonSiSalvaNulla) {
  QVALSTAL& f = apri();
  // First half: a field is ticked but there is no description. The second half reverses it, with a
  // description and no field; neither asks a question nor writes.
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  ASSERT_TRUE(f.Salva_Stampa.click());
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("Vuota")));
  ASSERT_TRUE(f.Da_Anagrafico(3).tick(false));
  ASSERT_TRUE(f.Salva_Stampa.click());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(selezione(Sezione_Selezioni_Alunni, 0).isEmpty());
  // Nor at the exit, which closes.
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVALSTAL")), nullptr);
}

TEST_F(DefinizioniAlunni, AllUscitaAnnullareLasciaLaFinestraAperta) {
  treDefinizioni();
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("Altra")));
  host().answerMessage(mb::Cancel, QStringLiteral("Vuoi Salvarla ?"));
  // The click itself succeeds; it is the Cancel answer that keeps the form open and puts the focus
  // back on the description.
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVALSTAL")), &f);
  ASSERT_NE(f.focused(), nullptr);
  EXPECT_EQ(f.focused()->name(), QStringLiteral("Intesta_Stampa"));
  EXPECT_TRUE(selezione(Sezione_Selezioni_Alunni, 3).isEmpty());

  // No closes without saving.
  host().answerMessage(mb::No, QStringLiteral("Vuoi Salvarla ?"));
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVALSTAL")), nullptr);
  EXPECT_TRUE(selezione(Sezione_Selezioni_Alunni, 3).isEmpty());
}

TEST_F(DefinizioniAlunni, UnaStampaDiDocumentiTieneIlModelloNellaPrimaArea) {
  preparaDocumenti({QStringLiteral("DIPLOMAM.TXT")});
  QVALSTAL& f = apri(QStringLiteral("D"));
  // With a single template prepared, it is found at index 1, not 0.
  ASSERT_TRUE(f.Lista_Img.choose(1));
  EXPECT_EQ(f.Nome_Testo.text(), QStringLiteral("DIPLOMAM.TXT"));
  ASSERT_TRUE(f.Intesta_Stampa.edit(QStringLiteral("DIPLOMA DI LICENZA MEDIA")));
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Salvarla ?"));
  ASSERT_TRUE(f.Salva_Stampa.click());
  // For documents the first area carries the template's file name instead of field codes, and the
  // line goes to the documents section, leaving the students' section empty.
  EXPECT_EQ(selezione(Sezione_Selezioni_Documenti, 0),
            QStringLiteral("|DIPLOMA DI LICENZA MEDIA|DIPLOMAM.TXT|||||0|"));
  EXPECT_TRUE(selezione(Sezione_Selezioni_Alunni, 0).isEmpty());
  EXPECT_EQ(voci(f.Stampa_Sel), QStringList({QStringLiteral("001 - DIPLOMA DI LICENZA MEDIA")}));
}

}  // namespace prova_alunni
