// The electronic register's files of tests/data/registro, on the demo's fiscal codes: a file of
// sound lines, and one with the lines the import warns about, whose run log is a golden file.

#include "prova_finestra_scrutini.h"
#include "support/oro_prova.h"

namespace {

using namespace prova_scrutini;

// Drives the import window over sample files and checks the rows it leaves and its run log. Each
// test makes a test run first, which must leave both vote tables as they were, then a real run on
// the same file. The two runs share one log name, so the log of the first has to be read before
// the second starts.
const QString kCartellaRegistro = QStringLiteral(BRONDAL_TEST_DATA "/registro");

class CampioniRegistro : public ProvaFinestra {
 protected:
  // Both answers are queued before the click, because the import runs inside it and asks as it
  // goes. The window is closed at the end, so each call starts from a newly opened one.
  void importaCampione(const QString& campione, bool prova, const QString& fine) {
    QFile f(kCartellaRegistro + QLatin1Char('/') + campione);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    scrivi(campione, f.readAll());
    QVALIEVO& w = apri(QStringLiteral("S"));
    EXPECT_TRUE(w.Anno_Sc1.focus());
    w.Anno_Sc1.setText(QStringLiteral("2024"));
    scegli(w.Lista_Fraz_Temp, QStringLiteral("1 - "));
    scegli(w.Classe_Sel, campione);
    w.Imp_Prova.setValue(prova ? 1 : 0);
    // Silent in every run: warnings go to the log, and the two queued answers are enough even for
    // a file full of them.
    w.Imp_Silente.setValue(1);
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    host().answerMessage(mb::Ok, fine);
    w.CmdOk.click();
    host().closeForm(w);
  }
  // The register's rows of the demo students of the files.
  QStringList registrati() {
    return righe(QStringLiteral(
        "SELECT fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, fs_vad_ft_id, fs_vad_mat_id, fs_vad_vt_1_id, fs_vad_vt_2_id, "
        "fs_vad_vt_3_id, fs_vad_vt_4_id, fi_vad_ass_h, fi_vad_prog FROM tb_sce_vad WHERE fs_vad_alu_id IN "
        "('10000005', '10000008', '10000016') ORDER BY 3, 5"));
  }
  QStringList tabelle() {
    // Every column of both tables, in a fixed order, so that a change anywhere shows up.
    return righe(QStringLiteral("SELECT * FROM tb_sce_vad ORDER BY 1, 2, 3, 4, 5")) +
           righe(QStringLiteral("SELECT * FROM tb_alu_vad ORDER BY 1, 2, 3, 4, 5"));
  }
};

TEST_F(CampioniRegistro, SoundLinesGoInTheFourthSlotAndATestRunWritesNothing) {
  const QString fine = QStringLiteral("Sono stati importati i voti di n.  3 Studenti.");
  const QStringList prima = tabelle();
  importaCampione(QStringLiteral("voti.txt"), true, fine);
  EXPECT_EQ(tabelle(), prima);
  EXPECT_EQ(leggi(QStringLiteral("Segnalazioni.Log")), QByteArray());
  importaCampione(QStringLiteral("voti.txt"), false, fine);
  // After the subject come the four vote slots, then hours and progressive; "~" is a null. In the
  // first row the vote 6 sits in the fourth slot with 1 hour, and the three slots before it stay
  // null.
  const QStringList attese = {
      QStringLiteral("0005|2024|10000005|Q2|ING|~|~|~|6|1|0"),
      QStringLiteral("0005|2024|10000005|Q2|ITA|~|~|~|7|2|0"),
      QStringLiteral("0005|2024|10000005|Q2|MAT|~|~|~|10|0|0"),
      QStringLiteral("0005|2024|10000008|Q2|ITA|~|~|~|SUFF|3|0"),
      QStringLiteral("0005|2024|10000008|Q2|MAT|~|~|~|NC|0|0"),
      QStringLiteral("0005|2024|10000016|Q2|STO|~|~|~|6|4|0"),
  };
  EXPECT_EQ(registrati(), attese);
  EXPECT_EQ(leggi(QStringLiteral("Segnalazioni.Log")), QByteArray());
  // Twice adds no row.
  const QStringList dopo = tabelle();
  // The rows already there are matched, not doubled, and their values come out the same.
  importaCampione(QStringLiteral("voti.txt"), false, fine);
  EXPECT_EQ(tabelle(), dopo);
}

TEST_F(CampioniRegistro, TheLinesItWarnsAboutAndTheLogByteForByte) {
  const QString fine = QStringLiteral("Sono stati importati i voti di n.  3 Studenti.");
  const QStringList prima = tabelle();
  // The end message still counts 3 students, as for the sound file, although some lines are only
  // warned about.
  importaCampione(QStringLiteral("casi.txt"), true, fine);
  EXPECT_EQ(tabelle(), prima);
  const QByteArray diProva = leggi(QStringLiteral("Segnalazioni.Log"));
  importaCampione(QStringLiteral("casi.txt"), false, fine);
  const QByteArray log = leggi(QStringLiteral("Segnalazioni.Log"));
  support::confrontaOroRighe(kCartellaRegistro + QStringLiteral("/oro"), QStringLiteral("Segnalazioni.Log"), log);
  // The test run tells the same.
  EXPECT_EQ(diProva, log);
  // The sound lines, and the "BU" line's hours without a vote.
  const QStringList attese = {
      QStringLiteral("0005|2024|10000005|Q2|ITA|~|~|~|7|2|0"),
      QStringLiteral("0005|2024|10000005|Q2|MAT|~|~|~|10|0|0"),
      QStringLiteral("0005|2024|10000008|Q2|ING|~|~|~|BUON|0|0"),
      QStringLiteral("0005|2024|10000008|Q2|ITA|~|~|~|~|3|0"),
      QStringLiteral("0005|2024|10000016|Q2|STO|~|~|~|6|4|0"),
  };
  EXPECT_EQ(registrati(), attese);
}

}  // namespace
