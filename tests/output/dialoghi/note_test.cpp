/*
 * Checks that the Note dialog loads nine lines of notes from the shared settings file and writes
 * them back on confirmation. The text in Modo_Esecuzione chooses section and keys: a four-digit
 * year such as 2024 leads to the unemployment section of that year, the other modes tried here to
 * the student section. A test fills the file, edits the lines in the modal handler and reads the
 * file again after closing, so it sees what was stored and not just what was on screen.
 */
#include "output/note.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "stampa_testo.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using output::Note;

class NoteTest : public support::TestConAmbiente {
 protected:
  shell::Globali& g() { return shell::globali(ambiente()); }
  QString condiviso() { return shell::File_Ini_Condiviso(ambiente()); }
  QString leggi(const QString& sezione, const QString& chiave) {
    // The default tells a key never written from one written empty, a difference several tests
    // rest on. Leggi_Ini takes the key first and the section third, unlike Scrive_Ini; the two
    // wrappers hide that.
    return shell::Leggi_Ini(chiave, QStringLiteral("<assente>"), sezione, condiviso());
  }
  void scrivi(const QString& sezione, const QString& chiave, const QString& valore) {
    shell::Scrive_Ini(ambiente(), sezione, chiave, valore, condiviso());
  }

  void mostra(const QString& modo, const std::function<void(Note&)>& gesto) {
    // The mode must be in place before the dialog is built, because the lines it loads depend on
    // it.
    g().Modo_Esecuzione = modo;
    Note dialogo(ambiente());
    host().onModal<Note>(QStringLiteral("Note"), gesto);
    host().showModal(dialogo);
  }
};

const QString SezioneAlunni = QStringLiteral("SELEZIONI SU STAMPE ALUNNI");

TEST_F(NoteTest, NoteDelleStampeAlunni) {
  scrivi(SezioneAlunni, QStringLiteral("Nota_Alunni_0"), QStringLiteral("Il Dirigente Scolastico"));
  scrivi(SezioneAlunni, QStringLiteral("Nota_Alunni_8"), QStringLiteral("Ultima riga"));
  mostra(QStringLiteral("E"), [](Note& f) {
    EXPECT_EQ(f.caption(), QStringLiteral("Note in calce alla Stampa"));
    EXPECT_EQ(f.Nota.size(), 9);
    EXPECT_EQ(f.Nota(0).text(), QStringLiteral("Il Dirigente Scolastico"));
    EXPECT_EQ(f.Nota(4).text(), QString());
    EXPECT_EQ(f.Nota(8).text(), QStringLiteral("Ultima riga"));
    // The trailing blanks are there to be trimmed when the line is saved.
    f.Nota(1).edit(QStringLiteral("Prof.ssa Anna Neri  "));
    f.Nota(8).edit(QString());
    f.CmdOk.click();
  });
  EXPECT_EQ(leggi(SezioneAlunni, QStringLiteral("Nota_Alunni_0")), QStringLiteral("Il Dirigente Scolastico"));
  EXPECT_EQ(leggi(SezioneAlunni, QStringLiteral("Nota_Alunni_1")), QStringLiteral("Prof.ssa Anna Neri"));
  for (int i = 2; i <= 8; ++i)
    EXPECT_EQ(leggi(SezioneAlunni, QStringLiteral("Nota_Alunni_%1").arg(i)), QString()) << i;
}

TEST_F(NoteTest, NoteDellaDisoccupazioneDellAnno) {
  const QString sezione = QStringLiteral("PARAMETRI STAMPA DISOCCUPAZIONE 2024");
  scrivi(sezione, QStringLiteral("Nota_Disocc_3"), QStringLiteral("Timbro della scuola"));
  scrivi(SezioneAlunni, QStringLiteral("Nota_Alunni_3"), QStringLiteral("Nota degli alunni"));
  mostra(QStringLiteral("2024"), [](Note& f) {
    EXPECT_EQ(f.Nota(3).text(), QStringLiteral("Timbro della scuola"));
    f.Nota(0).edit(QStringLiteral("Perugia, lì"));
    f.pressEnter();
  });
  EXPECT_EQ(leggi(sezione, QStringLiteral("Nota_Disocc_0")), QStringLiteral("Perugia, lì"));
  EXPECT_EQ(leggi(sezione, QStringLiteral("Nota_Disocc_3")), QStringLiteral("Timbro della scuola"));
  EXPECT_EQ(leggi(SezioneAlunni, QStringLiteral("Nota_Alunni_0")), QStringLiteral("<assente>"));
  EXPECT_EQ(leggi(SezioneAlunni, QStringLiteral("Nota_Alunni_3")), QStringLiteral("Nota degli alunni"));
}

TEST_F(NoteTest, SezioneSecondoIlModo) {
  // Three or five digits are not taken for a year and fall back to the student section, as an
  // empty mode does.
  const struct {
    const char* modo;
    QString sezione;
    QString chiave;
  } casi[] = {
      {"2024", QStringLiteral("PARAMETRI STAMPA DISOCCUPAZIONE 2024"), QStringLiteral("Nota_Disocc_5")},
      {"202", SezioneAlunni, QStringLiteral("Nota_Alunni_5")},
      {"20245", SezioneAlunni, QStringLiteral("Nota_Alunni_5")},
      {"", SezioneAlunni, QStringLiteral("Nota_Alunni_5")},
  };
  for (const auto& caso : casi) {
    EXPECT_EQ(Note::sezione(QString::fromLatin1(caso.modo)), caso.sezione) << caso.modo;
    EXPECT_EQ(Note::chiave(QString::fromLatin1(caso.modo), 5), caso.chiave) << caso.modo;
  }
}

TEST_F(NoteTest, AnnullaSvuotaLeRigheERestaAperto) {
  scrivi(SezioneAlunni, QStringLiteral("Nota_Alunni_2"), QStringLiteral("Da conservare"));
  mostra(QString(), [](Note& f) {
    f.Nota(0).edit(QStringLiteral("nuova"));
    // Cancel only blanks the boxes here and leaves the dialog open; the file keeps its text until
    // OK is pressed.
    f.CmdAnnulla.click();
    EXPECT_TRUE(f.isLoaded());
    for (int i : f.Nota.indexes()) EXPECT_EQ(f.Nota(i).text(), QString()) << i;
    // Leaving by the close box writes nothing.
    f.clickCloseBox();
  });
  EXPECT_EQ(leggi(SezioneAlunni, QStringLiteral("Nota_Alunni_2")), QStringLiteral("Da conservare"));
  EXPECT_EQ(leggi(SezioneAlunni, QStringLiteral("Nota_Alunni_0")), QStringLiteral("<assente>"));
}

TEST_F(NoteTest, AnnullaPoiOkScriveRigheVuote) {
  scrivi(SezioneAlunni, QStringLiteral("Nota_Alunni_2"), QStringLiteral("Da togliere"));
  mostra(QString(), [](Note& f) {
    f.CmdAnnulla.click();
    // OK saves the blanked boxes, so this pair of clicks erases the stored notes.
    f.CmdOk.click();
  });
  EXPECT_EQ(leggi(SezioneAlunni, QStringLiteral("Nota_Alunni_2")), QString());
}

}  // namespace
