// The export of a school's students into the file set, on rows made for the test in the demo
// database.

#include "exchange/students/esportazione.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::students;

// A missing file reads as a marker text, so a comparison can tell it from a file that exists and
// is empty.
QByteArray leggiExport(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<assente>");
  return f.readAll();
}

// One row of the table: the student's surname and name, the two bounds, and whether the student is
// inside them.
struct CasoIntervallo {
  const char* chiave;
  const char* da;
  const char* a;
  bool passa;
};

TEST(EsportazioneStudenti, IntervalloDeiCognomi) {
  // Each bound is compared with as many leading letters as it has, so both ends are inclusive:
  // with B-D, "DORIA ELSA" passes because its first letter is D, though the whole text sorts after
  // "D". With ROS-ROS, "rossi mario" passes whatever its case and "ROMA LIA" does not. An empty
  // bound leaves its side open.
  const CasoIntervallo casi[] = {
      {"BIANCHI ANNA", "B", "D", true},   {"CONTI LUCA", "B", "D", true},  {"DORIA ELSA", "B", "D", true},
      {"ESPOSITO PIO", "B", "D", false},  {"ALBA RITA", "B", "D", false},  {"rossi mario", "ROS", "ROS", true},
      {"ROMA LIA", "ROS", "ROS", false}, {"ROSSI MARIO", "", "", true},  {"ZETA ZOE", "", "M", false},
      {"D'ANGELO IDA", "D", "D", true},
  };
  for (const CasoIntervallo& c : casi)
    EXPECT_EQ(Nel_Intervallo(QString::fromUtf8(c.chiave), QString::fromLatin1(c.da), QString::fromLatin1(c.a)), c.passa)
        << c.chiave << " " << c.da << "-" << c.a;
}

// A school with five students, three of whom can be exported in 2024. The selection is a member,
// so a test can change it between runs, and the export can change it too.
class EsportaStudenti : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // The school's fs_user_ordine, MM, comes back as the second field of Testata.txt.
    db().execute(QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_ordine) "
                                "VALUES ('0077', 'SCUOLA MEDIA', 'PROVA', 'MM')"));
    // Fiscal codes in another order than the surnames.
    studente("77000003", "AAMSXD23V68R317W", "ZETA", "ZOE", "2024");
    studente("77000001", "CCKFSE44E12V823Q", "BIANCHI", "ANNA", "2024");
    studente("77000002", "BBRLYA66H42O768N", "ROSSI", "MARIO", "2024");
    studente("77000004", "DDSSAM29N22U191J", "VERDI", "PIO", "2023");  // not in the year
    studente("77000005", "   ", "NERI", "UGO", "2024");                // no fiscal code
    // The folder is not created here: the export makes it when it is missing, which the tests that
    // skip Prepara_Cartella_Export rely on.
    s.cartella = dir.filePath(QStringLiteral("export"));
    // This text only appears in messages, while the files go to s.cartella; the two differ here so
    // that a mix-up would show.
    s.cartellaTesto = QStringLiteral("C:\\EXPORT\\ALUNNI\\");
    s.idScuola = QStringLiteral("0077");
    s.voceScuola = QStringLiteral("0077 - SCUOLA MEDIA - PROVA");
    s.anno = QStringLiteral("2024");
    s.titolo = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  // Adds the student and a single enrolment. The year belongs to the enrolment, so VERDI PIO,
  // enrolled in 2023, is left out of a 2024 export although his student row is like the others.
  void studente(const char* id, const char* cf, const char* cognome, const char* nome, const char* anno) {
    db().execute(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cf, fs_alu_cogn, "
                                "fs_alu_nome, fs_alu_sex, fd_alu_dtn, fs_alu_citt_id) VALUES (?, '0077', ?, ?, ?, 'F', "
                                "'2011-03-04', '100')"),
                 {QString::fromLatin1(id), QString::fromLatin1(cf), QString::fromLatin1(cognome), QString::fromLatin1(nome)});
    db().execute(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, "
                                "fs_sit_cla_id, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fi_sit_vltiscr, fs_sit_flg_act) "
                                "VALUES (?, '0001', '0077', ?, 'MA1', 'M', 1, 'A', 1, '1')"),
                 {QString::fromLatin1(id), QString::fromLatin1(anno)});
  }
  QString file(const char* nome) const { return QDir(s.cartella).filePath(QString::fromLatin1(nome)); }
  QStringList fileDellaCartella() const { return QDir(s.cartella).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir dir;
  Selezione_Export s;
};

TEST_F(EsportaStudenti, IlFileSetInOrdineDiCodiceFiscale) {
  host().answerMessage(mb::Ok, QStringLiteral("Lo Studente NERI UGO viene scartato in quanto non ha il Codice Fiscale."));
  QStringList pannello;
  s.pannello = [&](const QString& t) { pannello << t; };
  ASSERT_TRUE(Prepara_Cartella_Export(ambiente(), s));
  const Esito_Export esito = Esporta_Studenti(ambiente(), s);
  EXPECT_TRUE(esito.completo);
  // Five students, less the one of 2023 and the one whose fiscal code is only blanks.
  EXPECT_EQ(esito.studenti, 3);
  EXPECT_EQ(host().messages().at(0).style, mb::Critical);
  EXPECT_EQ(Testo_Fine_Export(esito), QStringLiteral("Sono state Esportate le scritture di n.  3 Studenti."));
  EXPECT_EQ(fileDellaCartella(), (QStringList{"Ana_Alu.txt", "Cur_Alu.txt", "Testata.txt"}));
  const QList<QByteArray> alunni = leggiExport(file("Ana_Alu.txt")).split('\n');
  // Three records and the empty piece after the last line end; splitting on the line feed alone
  // leaves the carriage return at the end of each record.
  ASSERT_EQ(alunni.size(), 4);
  EXPECT_TRUE(alunni.at(0).startsWith("AAMSXD23V68R317W|77000003|ZETA|ZOE|F|||||04/03/2011|100|0|"));
  EXPECT_TRUE(alunni.at(1).startsWith("BBRLYA66H42O768N|"));
  EXPECT_TRUE(alunni.at(2).startsWith("CCKFSE44E12V823Q|"));
  for (int i = 0; i < 3; ++i) {
    // The separator closes every field, the last one included, so 35 separators mean 35 fields.
    EXPECT_EQ(alunni.at(i).count('|'), 35);
    EXPECT_TRUE(alunni.at(i).endsWith("|\r"));
  }
  EXPECT_EQ(leggiExport(file("Testata.txt")), QByteArray("2024|MM|0077 - SCUOLA MEDIA - PROVA||\r\n"));
  // No student has a tutor: the tutors' file is made by its first line, so it is not made.
  EXPECT_FALSE(QFile::exists(file("Ana_Gen.txt")));
  EXPECT_EQ(leggiExport(file("Cur_Alu.txt")).count('\n'), 3);
  // The panel follows the order of the fiscal codes, not of the surnames, and the refused NERI UGO
  // is not announced.
  EXPECT_EQ(pannello, (QStringList{"STUDENTE IN ESAME: ZETA ZOE", "STUDENTE IN ESAME: ROSSI MARIO",
                                   "STUDENTE IN ESAME: BIANCHI ANNA"}));
}

TEST_F(EsportaStudenti, ConfermaStudentePerStudente) {
  s.pilotata = true;
  s.codIn = QStringLiteral("R");  // the upper bound takes the same text: only ROSSI passes
  // No skips this student and the run goes on to its end, so the header is still written.
  host().answerMessage(mb::No, QStringLiteral("Lo Studente ROSSI MARIO soddisfa le selezioni impostate. Vuoi Trattarlo ? "));
  Esito_Export esito = Esporta_Studenti(ambiente(), s);
  // The export writes the missing upper bound back into the caller's selection.
  EXPECT_EQ(s.codFi, QStringLiteral("R"));
  EXPECT_EQ(esito.studenti, 0);
  EXPECT_EQ(host().messages().at(0).title, QStringLiteral("Operazione Pilotata"));
  EXPECT_EQ(host().messages().at(0).style, mb::YesNoCancel);
  EXPECT_EQ(Testo_Fine_Export(esito), QStringLiteral("Non Sono state Esportate scritture di Studenti."));
  // No student: the header alone, no empty record file beside it.
  EXPECT_EQ(fileDellaCartella(), (QStringList{"Testata.txt"}));

  // Cancel at the third student: the lines of the first two, no header.
  QDir(s.cartella).removeRecursively();
  s.codIn.clear();
  // The earlier run left R here. Clearing only the lower bound would keep ZETA ZOE and her
  // question out of the second run.
  s.codFi.clear();
  // The student without a fiscal code comes first (blanks sort first): asked, then refused.
  host().answerMessage(mb::Yes, QStringLiteral("NERI UGO soddisfa"));
  host().answerMessage(mb::Ok, QStringLiteral("NERI UGO viene scartato"));
  host().answerMessage(mb::Yes, QStringLiteral("ZETA ZOE"));
  host().answerMessage(mb::Yes, QStringLiteral("ROSSI MARIO"));
  host().answerMessage(mb::Cancel, QStringLiteral("BIANCHI ANNA"));
  esito = Esporta_Studenti(ambiente(), s);
  EXPECT_FALSE(esito.completo);
  // Cancel at a student's question ends the run as incomplete but not as interrupted, and the
  // lines already written stay on disk. Cancel at the full disk sets interrotto and leaves no
  // file.
  EXPECT_FALSE(esito.interrotto);
  EXPECT_EQ(esito.studenti, 2);
  EXPECT_EQ(fileDellaCartella(), (QStringList{"Ana_Alu.txt", "Cur_Alu.txt"}));
  EXPECT_EQ(leggiExport(file("Ana_Alu.txt")).count('\n'), 2);
}

TEST_F(EsportaStudenti, CartellaConUnSetPrecedente) {
  ASSERT_TRUE(QDir().mkpath(s.cartella));
  // Two names belong to the set, one of them in another letter case, and altro.txt does not.
  for (const char* nome : {"cur_alu.TXT", "Testata.txt", "altro.txt"}) {
    QFile f(file(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vecchio\r\n");
  }
  const QString domanda = QStringLiteral("Alcuni file nella cartella <C:\\EXPORT\\ALUNNI\\> già esistono.\r\nVuoi Sovrascriverli ?");
  host().answerMessage(mb::No, domanda);
  EXPECT_FALSE(Prepara_Cartella_Export(ambiente(), s));
  EXPECT_EQ(host().messages().at(0).title, QStringLiteral("Esportazione Personale"));
  EXPECT_EQ(host().messages().at(0).style, mb::YesNo);
  // After No the folder is untouched. The sort is case-sensitive, so the capital T comes before
  // the small letters.
  EXPECT_EQ(fileDellaCartella(), (QStringList{"Testata.txt", "altro.txt", "cur_alu.TXT"}));
  host().answerMessage(mb::Yes, domanda);
  EXPECT_TRUE(Prepara_Cartella_Export(ambiente(), s));
  // Yes deletes the old set at once, before any export runs. The name in other letter case goes
  // too, while the unrelated file stays.
  EXPECT_EQ(fileDellaCartella(), QStringList{"altro.txt"});
}

TEST_F(EsportaStudenti, AnnullaAlDiscoPienoNonLasciaIlSet) {
  // The student without a fiscal code sorts first, so this message comes before the one about the
  // disk.
  host().answerMessage(mb::Ok, QStringLiteral("NERI UGO"));
  host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A"));
  support::DiscoPieno disco(200);
  const Esito_Export esito = Esporta_Studenti(ambiente(), s);
  // Ends the simulated full disk before the results are checked.
  disco.libera();
  EXPECT_FALSE(esito.completo);
  EXPECT_TRUE(esito.interrotto);
  EXPECT_EQ(fileDellaCartella(), QStringList());
}

// The closing text depends on the result's counts alone, so no database is needed. The warning is
// added for replaced values; the pair before it is line feed then carriage return, the reverse of
// the files' line ends.
TEST(EsportazioneStudenti, RigaDeiValoriSostituiti) {
  Esito_Export esito;
  esito.studenti = 12;
  esito.sostituiti = 2;
  EXPECT_EQ(Testo_Fine_Export(esito),
            QStringLiteral("Sono state Esportate le scritture di n.  12 Studenti.\n\r"
                           "Attenzione: in n.  2 valori il carattere | o un a capo è stato "
                           "sostituito."));
}

}  // namespace
