// The two vote imports of the scrutiny exchange window: a returned offline-scrutiny file (mode I)
// and an electronic register's file (mode S), with their checks, their log and their one
// transaction.

#include "exchange/registro_segnalazioni.h"
#include "exchange/scrutiny/file_scrutinio.h"
#include "prova_finestra_scrutini.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace {

using namespace prova_scrutini;
namespace sc = exchange::scrutiny;

// The name under which the tests write the file in the exchange folder and then find it in the
// window's list.
const QString kReso = QStringLiteral("reso.scr");

// The tests here build a file with reso(), run the window over it with importa() and compare
// stato() before and after. Equal snapshots mean that the run left the three tables of votes as
// they were.
class Importazioni : public ProvaFinestra {
 protected:
  // A returned file of the class SCR3A with the votes given per student ("Stu_" values from 31).
  QByteArray reso(const QList<std::pair<QString, QString>>& voti,
                  const QString& anno = QStringLiteral("2024/2025"), const QString& giudizi = {},
                  const QString& idClasse = QStringLiteral("SCR3A")) {
    // The students' lines go to the writer while the class text is gathered apart. The class part
    // needs the finished list of students, so it is handed over after the loop.
    sc::Scrittore_Scr s;
    QString classe = sc::Intestazione_Classe_Scr(idClasse, QStringLiteral("3Z + MM01"));
    for (const auto& [codice, v] : voti) {
      // The name is padded to 30 characters so that the votes begin at the 31st. A shorter name
      // without the padding would shift the votes out of their places.
      s.studente(codice, QStringLiteral("STUDENTE").leftJustified(30) + v);
      // The same code goes into the class entry and into the student's own line; the two are tied
      // by it.
      classe += sc::Voce_Studente_Scr(QStringLiteral("ZP1"), codice);
    }
    // The year sits in this heading and is what the import compares with the one chosen in the
    // window. In the term's entry, the 1 in front of the description is the flag of the final
    // outcome.
    s.classi({QStringLiteral("010000 del 01/01/2020"), anno, QStringLiteral("0005 - SCUOLA"),
              QStringLiteral("MM"), QStringLiteral("Q2 - 1SECONDO QUADRIMESTRE")},
             classe, QStringLiteral("ZP1"), QString());
    // Further sections are appended as plain text after the writer's own, and the whole is turned
    // into Windows-1252 bytes in one go.
    return platform::text::toWindows1252(s.testo() + giudizi);
  }
  QByteArray resoNormale() {
    // In a subject's part the vote comes first and the count last: 07000000003 is stored as vote 7
    // and count 3, 10000000001 as 10 and 1. BU is translated to BUON, and 00 means no vote, which
    // reads back as ~.
    return reso({{QStringLiteral("00009001"),
                  QStringLiteral("ZITA      07000000003ZMAT      06000000000ZCOM      BU000000000")},
                 {QStringLiteral("00009003"),
                  QStringLiteral("ZITA      10000000001ZMAT      00000000000ZCOM      00000000000")}},
                QStringLiteral("2024/2025"),
                QStringLiteral("\r\n[GIUDIZI COMPORTAMENTO]\r\nGiudizio_00009001=CORRETTO||RISPETTOSO\r\n"));
  }
  // Runs one whole import in mode I, where Classe_Sel lists files. The texts in durante are the
  // messages expected between the first question and the closing one; an empty fine queues no
  // closing answer, for runs that end with an error.
  void importa(const QString& fine, const QString& nome = kReso, const QStringList& durante = {}) {
    QVALIEVO& f = apri(QStringLiteral("I"));
    prepara(f);
    scegli(f.Classe_Sel, nome);
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    for (const QString& t : durante) host().answerMessage(mb::Ok, t);
    if (!fine.isEmpty()) host().answerMessage(mb::Ok, fine);
    f.CmdOk.click();
    // Closing the form lets a test call this again with a new window, as the repeated import and
    // the stopped runs do.
    host().closeForm(f);
  }
  // The rows of tb_alu_vam are read in a fixed order, so two snapshots differ when the data differ
  // and not because the database returned them otherwise.
  QStringList stato() {
    return valutazioni(QStringLiteral("tb_sce_vad")) + valutazioni(QStringLiteral("tb_alu_vad")) +
           righe(QStringLiteral("SELECT * FROM tb_alu_vam ORDER BY 1, 2, 3, 4"));
  }
};

TEST_F(Importazioni, AReturnedFileGoesIntoBothTablesOfAMiddleSchoolAndTwiceAddsNothing) {
  scrivi(kReso, resoNormale());
  importa(QStringLiteral("Sono stati importati i voti di n.  2 Studenti."));
  // The conduct judgement goes only where VOVED keeps the texts.
  const QStringList attese = {
      QStringLiteral("00009001|ZCOM|BUON|~|~|~|0|3|~"),
      QStringLiteral("00009001|ZITA|7|~|6*|~|3|1|~"),  // the third vote stored before stays
      QStringLiteral("00009001|ZMAT|6|~|~|~|0|2|~"),    QStringLiteral("00009003|ZCOM|~|~|~|~|0|3|~"),
      QStringLiteral("00009003|ZITA|10|~|~|~|1|1|~"),   QStringLiteral("00009003|ZMAT|~|~|~|~|0|2|~"),
  };
  EXPECT_EQ(valutazioni(QStringLiteral("tb_sce_vad")), attese);
  QStringList vad = attese;
  // In the other table the judgement is stored with the ZCOM row, and the || of the file has
  // become a line break.
  vad[0] = QStringLiteral("00009001|ZCOM|BUON|~|~|~|0|3|CORRETTO\r\nRISPETTOSO");
  // The old 6* was stored in tb_sce_vad alone, so this row has an empty third slot.
  vad[1] = QStringLiteral("00009001|ZITA|7|~|~|~|3|1|~");
  EXPECT_EQ(valutazioni(QStringLiteral("tb_alu_vad")), vad);
  // The student with a vote in all three subjects gets C; the one with 00 in two of them gets N.
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fs_vam_alu_id, fs_vam_stato FROM tb_alu_vam WHERE fs_vam_alu_id LIKE "
                           "'000090%' ORDER BY 1")),
      (QStringList{QStringLiteral("00009001|C"), QStringLiteral("00009003|N")}));
  // The log is made empty and never opened.
  EXPECT_EQ(leggi(QStringLiteral("Segnalazioni.Log")), QByteArray());
  EXPECT_TRUE(host().documentsOpened().isEmpty());
  // The snapshot after the first import is the reference for the second. The count of students is
  // the same again, yet rows are updated in place and none is added.
  const QStringList primo = stato();
  importa(QStringLiteral("Sono stati importati i voti di n.  2 Studenti."));
  EXPECT_EQ(stato(), primo);
}

// The person stops the run while the students are read, or while their votes are written: nothing
// is kept.
TEST_F(Importazioni, AStoppedRunKeepsNothing) {
  scrivi(kReso, resoNormale());
  // The first progress falls in the reading and the second in the writing, so the two rounds cover
  // a stop before and after the first vote has gone to the database.
  for (const int progresso : {1, 2}) {
    SCOPED_TRACE(progresso == 1 ? "reading" : "writing");
    const QStringList prima = stato();
    // The stop has to be set before the run starts, since the window does its work inside the
    // click.
    host().stopWorkAtProgress(progresso);
    importa(QStringLiteral("Importazione interrotta: nessun voto è stato importato."));
    // The notice must be the last message: a count of imported students after it would contradict
    // it.
    EXPECT_EQ(host().messages().back().text,
              QStringLiteral("Importazione interrotta: nessun voto è stato importato."));
    EXPECT_EQ(stato(), prima);
  }
}

TEST_F(Importazioni, AFileOfAnotherYearIsRefusedBeforeTheLog) {
  // The file says 2023/2024 while the window is set to 2024/2025; the votes themselves are valid,
  // so the year is the sole reason for the refusal.
  scrivi(kReso, reso({{QStringLiteral("00009001"), QStringLiteral("ZITA      07000000003")}},
                     QStringLiteral("2023/2024")));
  const QStringList prima = stato();
  importa(QStringLiteral("Il file <") + nelloScambio(kReso) +
          QStringLiteral("> si riferisce ad un anno Scolastico diverso da quello selezionato.Impossibile "
                         "proseguire"));
  EXPECT_EQ(stato(), prima);
  // An accepted file leaves at least an empty log, so its absence shows that the refusal came
  // before the log was made.
  EXPECT_FALSE(QFileInfo::exists(nelloScambio(QStringLiteral("Segnalazioni.Log"))));
}

TEST_F(Importazioni, AStudentOfAnotherClassIsLeftOut) {
  esegui(QStringLiteral(
      "INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
      "fs_classi_Sez, fs_classi_cso_id) VALUES ('0005', '2024', 'SCR3B', 3, 'Y', 'MM01')"));
  // The student moves to another class of the same school and year, while the file still lists him
  // under SCR3A. He is skipped with a message and the other student is imported, hence the count
  // of 1.
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_cla_id = 'SCR3B' WHERE fs_sit_alu_id = '00009003'"));
  scrivi(kReso, resoNormale());
  importa(QStringLiteral("Sono stati importati i voti di n.  1 Studenti."), kReso,
          {QStringLiteral(
              "Lo Studente con codice <00009003> sul file non risulta nella classe <SCR3A> per l'a.s. "
              "2024. Verrà Scartato")});
  EXPECT_TRUE(righe(QStringLiteral("SELECT * FROM tb_sce_vad WHERE fs_vad_alu_id = '00009003'")).isEmpty());
}

TEST_F(Importazioni, ARefusedWriteLeavesNoRowOfTheFile) {
  QSqlQuery q(ambiente().connessione().database());
  // The trigger refuses the second student's row alone. The first student's rows are acceptable,
  // so an unchanged state proves that the whole file shares one transaction.
  ASSERT_TRUE(
      q.exec(QStringLiteral("CREATE TRIGGER rifiuta_scrutini BEFORE INSERT ON tb_alu_vam WHEN "
                            "NEW.fs_vam_alu_id = '00009003' BEGIN SELECT RAISE(ABORT, 'rifiutato'); END")));
  scrivi(kReso, resoNormale());
  const QStringList prima = stato();
  // The failure is passed among the messages of the run and the closing text is left empty,
  // because no count may follow; the loop below checks that none did.
  importa(QString(), kReso, {QStringLiteral("Nessun dato è stato caricato. Ripetere l'operazione.")});
  EXPECT_EQ(stato(), prima);
  for (const auto& m : host().messages())
    EXPECT_FALSE(m.text.startsWith(QStringLiteral("Sono stati importati"))) << m.text.toStdString();
}

TEST_F(Importazioni, AnEditedFileThatIsNotAScrutinyFileIsRefusedWithItsLine) {
  QByteArray dati = resoNormale();
  // The = is replaced by a space, so the line has no key and value any more while its length stays
  // the same. The file must be refused as a whole, with the place of the error in the message.
  dati.replace("Stu_00009003=", "Stu_00009003 ");
  scrivi(kReso, dati);
  const QStringList prima = stato();
  // This message shows the path with the platform's separators, unlike the one about the year, so
  // the expected text converts it.
  importa(QStringLiteral("Errore nel file <") + QDir::toNativeSeparators(nelloScambio(kReso)) +
          QStringLiteral("> alla riga 3, campo 1"));
  EXPECT_EQ(stato(), prima);
}

TEST_F(Importazioni, TheEligibilityVoteOfALastYearClassIsStoredOnlyWhenVovedHoldsIt) {
  esegui(QStringLiteral(
      "INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
      "fs_classi_Sez, fs_classi_cso_id) VALUES ('0005', '2024', 'SCR03', 3, 'W', 'MM01')"));
  // There is no WHERE, so the students' places move to the new class together, including the three
  // named in the file.
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_cla_id = 'SCR03'"));
  // A value stored beforehand for 00009003 shows what happens when the file brings one that is not
  // known: the 6 must outlive the XX.
  esegui(QStringLiteral(
      "INSERT INTO tb_alu_vam (fs_vam_sc_id, fs_vam_as, fs_vam_alu_id, fs_vam_ft_id, fs_vam_vt_idon) "
      "VALUES ('0005', '2024', '00009003', 'Q2', '6')"));
  scrivi(kReso,
         reso({{QStringLiteral("00009001"), QStringLiteral("ZITA      07000000003")},
               {QStringLiteral("00009002"), QStringLiteral("ZITA      07000000003")},
               {QStringLiteral("00009003"), QStringLiteral("ZITA      07000000003")}},
              QStringLiteral("2024/2025"),
              QStringLiteral("\r\n[VALUTAZIONE]\r\nValutazione_00009001=7\r\nValutazione_00009002=BU\r\n"
                             "Valutazione_00009003=XX\r\n"),
              QStringLiteral("SCR03")));
  // The unknown value costs the student a warning and not the import: his other votes go in, and
  // the count stays at 3.
  importa(
      QStringLiteral("Sono stati importati i voti di n.  3 Studenti."), kReso,
      {QStringLiteral("Attenzione!! il voto di idoneità <XX> dello studente <00009003> non esiste su Voved. "
                      "Controllare")});
  // An id, a file code that translates to one, and a value VOVED does not hold (the stored one stays).
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fs_vam_alu_id, fs_vam_vt_idon FROM tb_alu_vam WHERE fs_vam_alu_id LIKE "
                           "'000090%' ORDER BY 1")),
      (QStringList{QStringLiteral("00009001|7"), QStringLiteral("00009002|BUON"),
                   QStringLiteral("00009003|6")}));
}

// The register file of the tests: a line per subject of AAAROSSI MARIO, and the lines the import
// warns about.
QByteArray registroDiProva() {
  // The first two lines are good, even with the extra text after the last semicolon of the first.
  // Then come a subject that does not exist, one that exists but is not in the student's plan, a
  // fiscal code that belongs to nobody, and a line too short to be split, which is the sixth.
  return "ZZZRSS10A01G478A;ZITA*7*2;x\r\n"
         "ZZZRSS10A01G478A;ZMAT*B*0;\r\n"
         "ZZZRSS10A01G478A;ZXXX*7*0;\r\n"
         "ZZZRSS10A01G478A;ZING*7*0;\r\n"
         "XXXXXXXXXXXXXXXX;ZITA*7*0;\r\n"
         "CORTA\r\n";
}

// Uses the same tables and snapshots as the returned file's tests, with the window opened in mode
// S.
class Registro : public Importazioni {
 protected:
  void importaRegistro(bool prova, const QString& fine) {
    QVALIEVO& f = apri(QStringLiteral("S"));
    // The year is set directly once its box has the focus; choosing the period next moves the
    // focus on, so the year's box is left before the file is chosen.
    EXPECT_TRUE(f.Anno_Sc1.focus());
    f.Anno_Sc1.setText(QStringLiteral("2024"));
    // A register file can hold students of several schools, so a kind of period is chosen here and
    // the term is then looked up for the student's school.
    scegli(f.Lista_Fraz_Temp, QStringLiteral("1 - "));
    scegli(f.Classe_Sel, QStringLiteral("registro.txt"));
    f.Imp_Prova.setValue(prova ? 1 : 0);
    // With Imp_Silente set, the warnings go to the log without a box, which is why two answers are
    // enough: the opening question and the closing message.
    f.Imp_Silente.setValue(1);
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    host().answerMessage(mb::Ok, fine);
    f.CmdOk.click();
    host().closeForm(f);
  }
};

TEST_F(Registro, TheVotesOfTheRegisterGoInTheFourthSlotWithTheirWarningsLogged) {
  scrivi(QStringLiteral("registro.txt"), registroDiProva());
  importaRegistro(false, QStringLiteral("Sono stati importati i voti di n.  1 Studenti."));
  // ZITA had 7 and 6* before the run. The register's 7 goes into the fourth slot and the count
  // becomes 2, while the older votes stay. ZMAT is a new row, where B has become BUON.
  EXPECT_EQ(valutazioni(QStringLiteral("tb_sce_vad")),
            (QStringList{QStringLiteral("00009001|ZITA|7|~|6*|7|2|1|~"),
                         QStringLiteral("00009001|ZMAT|~|~|~|BUON|0|2|~")}));
  // The log pads the student's name to 30 characters, so the expected text must do the same.
  const QString nome = QStringLiteral("AAAROSSI MARIO").leftJustified(30);
  // The warnings follow the order of the file's lines. Those about a subject begin with the
  // student's name; those about an unknown code or a malformed line have no student to name.
  EXPECT_EQ(leggiTesto(QStringLiteral("Segnalazioni.Log")),
            QStringLiteral("- ") + nome +
                QStringLiteral("-Attenzione!! La materia <ZXXX> indicata su file non esiste su Voved; verrà "
                               "scartata.\r\n- ") +
                nome +
                QStringLiteral(
                    "-Attenzione!! La materia <ZING>-INGLESE su file non è sul Piano Studi <ZP1> di Voved; "
                    "verrà scartata.\r\n- Lo Studente con codice fiscale <XXXXXXXXXXXXXXXX> sul file non è "
                    "presente su Voved. Verrà Scartato\r\n- Il file <registro.txt> alla riga 6 non ha il "
                    "formato atteso: la riga viene scartata.\r\n"));
  // A log with something in it is opened once at the end, unlike the empty log of a run without
  // warnings.
  ASSERT_EQ(host().documentsOpened().size(), 1);
  EXPECT_EQ(QFileInfo(host().documentsOpened().front()).fileName(), QStringLiteral("Segnalazioni.Log"));
}

// The person stops the run while its lines are decided, or while they are written: nothing is kept.
TEST_F(Registro, AStoppedRunKeepsNothing) {
  QByteArray lungo;
  for (int i = 0; i < 1200; ++i) lungo += "ZZZRSS10A01G478A;ZITA*7*2;\r\n";
  const struct {
    const char* caso;
    QByteArray file;
  } casi[] = {{"written", registroDiProva()}, {"decided", lungo}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    scrivi(QStringLiteral("registro.txt"), c.file);
    const QStringList prima = stato();
    // The first progress: the writing's for the short file, the deciding's for the long one.
    host().stopWorkAtProgress(1);
    importaRegistro(false, QStringLiteral("Importazione interrotta: nessun voto è stato importato."));
    EXPECT_EQ(host().messages().back().text,
              QStringLiteral("Importazione interrotta: nessun voto è stato importato."));
    EXPECT_EQ(stato(), prima);
  }
}

TEST_F(Registro, ATestRunWritesNothingYetCountsAndLogs) {
  scrivi(QStringLiteral("registro.txt"), registroDiProva());
  const QStringList prima = stato();
  // A test run follows the same path as a real one up to the writing, so the count and the
  // warnings are the same and the tables alone show the difference.
  importaRegistro(true, QStringLiteral("Sono stati importati i voti di n.  1 Studenti."));
  EXPECT_EQ(stato(), prima);
  EXPECT_TRUE(leggiTesto(QStringLiteral("Segnalazioni.Log")).contains(QStringLiteral("<ZXXX>")));
}

TEST_F(Registro, APrimarySchoolsVotesGoWherePrimaryVotesAreRead) {
  // Moving the student to school 0003 is enough to change the table: his vote must be found in
  // tb_alu_vad, again in the fourth slot.
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_sc_id = '0003' WHERE fs_sit_alu_id = '00009001'"));
  scrivi(QStringLiteral("registro.txt"), "ZZZRSS10A01G478A;ZITA*7*2;\r\n");
  importaRegistro(false, QStringLiteral("Sono stati importati i voti di n.  1 Studenti."));
  EXPECT_EQ(righe(QStringLiteral("SELECT fs_vad_sc_id, fs_vad_mat_id, fs_vad_vt_4_id FROM tb_alu_vad WHERE "
                                 "fs_vad_alu_id = '00009001'")),
            QStringList{QStringLiteral("0003|ZITA|7")});
}

TEST_F(Registro, AFiscalCodeOfSeveralStudentsIsLeftOut) {
  // Two students now share one fiscal code, so the import cannot tell whose votes these are and
  // takes them for neither.
  esegui(
      QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_cf = 'ZZZRSS10A01G478A' WHERE fs_alu_id = '00009003'"));
  // The code appears on two lines, but the log below has a single warning: it is given once per
  // code, not once per line.
  scrivi(QStringLiteral("registro.txt"), "ZZZRSS10A01G478A;ZITA*7*2;\r\nZZZRSS10A01G478A;ZMAT*7*2;\r\n");
  const QStringList prima = stato();
  importaRegistro(false, QStringLiteral("Non Sono stati importati Voti."));
  EXPECT_EQ(stato(), prima);
  EXPECT_EQ(
      leggiTesto(QStringLiteral("Segnalazioni.Log")),
      QStringLiteral(
          "- Il codice fiscale <ZZZRSS10A01G478A> appartiene a più Studenti su Voved. Verrà Scartato\r\n"));
}

TEST_F(Registro, ASchoolWithoutTheChosenPeriodLeavesTheStudentOut) {
  // With the flag at 0 for the terms of school 0005, none matches the period chosen in the window.
  // The student is dropped before any vote is written.
  esegui(QStringLiteral("UPDATE tb_alu_ft SET fi_ft_conesi_flg = 0 WHERE fs_ft_sc_id = '0005'"));
  scrivi(QStringLiteral("registro.txt"), "ZZZRSS10A01G478A;ZITA*7*2;\r\n");
  const QStringList prima = stato();
  importaRegistro(false, QStringLiteral("Non Sono stati importati Voti."));
  EXPECT_EQ(stato(), prima);
  EXPECT_TRUE(leggiTesto(QStringLiteral("Segnalazioni.Log"))
                  .contains(QStringLiteral(
                      "-Attenzione!! La Scuola <0005> non ha una Frazione Temporale per il periodo "
                      "scelto; lo studente verrà scartato.")));
}

TEST_F(Registro, CodesInLowerCaseFindTheirStudentAndPlanAsVovedComparesThem) {
  // Two students of one school; the first one's fiscal code and subjects written in lower case.
  scrivi(QStringLiteral("registro.txt"),
         "zzzrss10a01g478a;zita*7*2;\r\nzzzrss10a01g478a;zmat*10*1;\r\nZZZVRD10A01G478C;ZITA*6*0;\r\n");
  importaRegistro(false, QStringLiteral("Sono stati importati i voti di n.  2 Studenti."));
  // ZITA keeps its capitals because the row was already there and is updated. The new row takes
  // zmat as the file wrote it, yet its place in the plan, 2, was found in spite of the small
  // letters.
  EXPECT_EQ(valutazioni(QStringLiteral("tb_sce_vad")),
            (QStringList{QStringLiteral("00009001|ZITA|7|~|6*|7|2|1|~"),
                         QStringLiteral("00009001|zmat|~|~|~|10|1|2|~"),
                         QStringLiteral("00009003|ZITA|~|~|~|6|0|1|~")}));
  // No log is opened, so the small letters caused no warning.
  EXPECT_TRUE(host().documentsOpened().empty());
}

}  // namespace
