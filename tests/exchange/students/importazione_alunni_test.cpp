// The import of the own file set: new students, tutors and curricula with their ids and counters,
// the overwrite question, the log, the refusals before any write and the rollback of the write.

#include "exchange/importazione.h"
#include "exchange/registro_segnalazioni.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "exchange/students/importazione_alunni.h"
#include "exchange/students/tracciati.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "support/ambiente_prova.h"
#include "support/oro_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace exchange::students;
using exchange::Registro_Segnalazioni;
namespace mb = platform::mb;

// The stored set is only read. SetUp copies its files into a temporary folder, and the tests alter
// those copies. The macro has to expand to a string literal, because it is joined to the path at
// compile time.
const QString Cartella_Set_Buono = QStringLiteral(BRONDAL_TEST_DATA "/scambio_alunni/buono");
const QString Titolo_Import = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");

// Googletest builds a new object of this class for each test, so the folder, the choices, the log
// and the two place maps start afresh there. Within one test they are shared: a test that imports
// several times goes on with the same folder and maps unless it makes its own.
class ImportAlunni : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // The loop needs the file numbers from File_Alunni to File_Testata to be consecutive. If a
    // file of the set cannot be opened, the fatal assertion leaves SetUp and googletest does not
    // run the test body.
    for (int i = File_Alunni; i <= File_Testata; ++i) {
      QFile f(QDir(Cartella_Set_Buono).filePath(Nome_File_Scambio(i)));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      metti(Nome_File_Scambio(i), f.readAll());
    }
    // The counters start at '0', below the ids already in the student and tutor tables. The first
    // test can thus show that new ids follow the highest id present and that the counter is then
    // raised to the last one given.
    for (const char* contatore : {"tb_alu_alunni", "tb_alu_tut", "tb_alu_classi"})
      esegui(QStringLiteral("INSERT INTO tb_alu_seq (fs_seq_id, fs_seq_next) VALUES (?, '0')"),
             {QString::fromLatin1(contatore)});
    scelte.cartella = dir.path();
    scelte.idScuola = QStringLiteral("0001");
    scelte.anno = QStringLiteral("2024");
    // Quiet stops the boxes for warnings, not the questions: the overwrite question still comes up
    // with this set and has to be given an answer. The last test turns it off to see a warning
    // box.
    scelte.silente = true;
    scelte.titolo = Titolo_Import;
    // The heading has to go in before the import adds its warnings, since the first test expects
    // it as the first line of the log. Tests that make their own Registro_Segnalazioni do without
    // it.
    registro.intestazione(QStringLiteral("* Da 0001 - IC - As.2024/2025 Cl."));
  }

  // Replaces the whole file. ASSERT_TRUE needs a function that returns void, and on failure it
  // leaves this helper, not the test that called it. The QFile closes on return, so the bytes are
  // written out before an import reads them.
  void metti(const QString& nome, const QByteArray& dati) {
    QFile f(dir.filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dati);
  }
  // A file that is not there and an empty one both give an empty array. Where the difference
  // matters, log() has a text of its own for the missing file.
  QByteArray dati(const QString& nome) const {
    QFile f(dir.filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Line `riga` (from 0) of a file of the set, field `campo` set to `valore`.
  void cambiaCampo(const QString& nome, int riga, int campo, const QString& valore) {
    // The split keeps the empty piece after the last CR LF, so the join below gives the file back
    // its ending. Both indexes count from 0 and must exist in the file, as neither is checked
    // here.
    QStringList righe = platform::text::fromWindows1252(dati(nome)).split(QStringLiteral("\r\n"));
    QStringList campi = righe[riga].split(QLatin1Char('|'));
    campi[campo] = valore;
    righe[riga] = campi.join(QLatin1Char('|'));
    metti(nome, platform::text::toWindows1252(righe.join(QStringLiteral("\r\n"))));
  }
  // The file must already end with CR LF, or the new text would run on from its last line. The
  // added line gets its own ending, so calls can follow one another.
  void aggiungiRiga(const QString& nome, const QString& riga) {
    metti(nome, dati(nome) + platform::text::toWindows1252(riga) + "\r\n");
  }

  // Works on the connection of the environment that is handed to the import, so what a test
  // prepares inside an open transaction is there for the import too.
  void esegui(const QString& sql, const QVariantList& valori = {}) { ambiente().connessione().execute(sql, valori); }
  // Gives the first column of the first row. The marker for no row keeps a row that is not found
  // apart from one whose value is empty, and shows up plainly in a failed check.
  QString valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    return rs.eof() ? QStringLiteral("<nessuna>") : platform::text::valueToText(rs.value(0));
  }
  // A table name cannot be bound as a parameter, so it is joined into the SQL. Callers pass fixed
  // names.
  int conta(const QString& tabella) { return valore(QStringLiteral("SELECT count(*) FROM ") + tabella).toInt(); }
  QString contatore(const QString& nome) {
    return valore(QStringLiteral("SELECT fs_seq_next FROM tb_alu_seq WHERE fs_seq_id = ?"), {nome});
  }
  // What an import must leave as it was when it writes nothing.
  QStringList stato() {
    QStringList s;
    // The order matters: the test of the change made meanwhile raises element 0, the count of
    // tb_alu_alunni. A table added here has to go after it. Counts show rows added or removed, not
    // a field changed in a row that stays.
    for (const char* t : {"tb_alu_alunni", "tb_alu_tut", "tb_alu_fam", "tb_alu_sit", "tb_alu_classi", "tb_alu_cso",
                          "tb_usr_scuole", "tb_alu_fdi", "tb_usr_comuni", "tb_usr_fraz"})
      s << QString::number(conta(QString::fromLatin1(t)));
    // The counters are compared by value, each table folded into one text such as
    // 'tb_alu_alunni=0,tb_alu_tut=0'. A counter raised without any new row is therefore noticed as
    // well.
    for (const char* t : {"tb_alu_seq", "tb_usr_seq"})
      s << valore(QStringLiteral("SELECT group_concat(fs_seq_id || '=' || fs_seq_next, ',') FROM ") +
                  QString::fromLatin1(t));
    return s;
  }

  // Uses the log and the place maps of the fixture, so a test can look at them after the call. The
  // tests of a rollback and of an interruption check in this way that comuni is still empty.
  Esito_Import importa() { return Importa_Files(ambiente(), scelte, registro, comuni, frazioni); }
  // The marker for a missing file lets a test tell that no log was written from a log that is
  // there but empty.
  QString log() const {
    QFile f(Registro_Segnalazioni::Percorso(dir.path()));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<nessun log>");
    // A log the person reads: UTF-8 after its mark (the test's own older log has none).
    const QByteArray byte = f.readAll();
    // The three bytes of the mark are cut off, so the first line compares equal to the heading. A
    // log put there by metti() has no mark and takes the other branch.
    return byte.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(byte.mid(3))
                                           : platform::text::fromWindows1252(byte);
  }
  // back() on an empty list is undefined, hence the check. A test that expects a box then fails on
  // an empty text instead of crashing.
  QString ultimoMessaggio() { return host().messages().empty() ? QString() : host().messages().back().text; }

  // Removed with its content when the fixture is destroyed, so altered files and logs do not reach
  // the next test.
  QTemporaryDir dir;
  Scelte_Import scelte;
  Registro_Segnalazioni registro;
  exchange::Mappa_Luoghi comuni;
  exchange::Mappa_Luoghi frazioni;
};

// The exact question, with surname and name in one text. The overwrite test uses it twice: to
// match the box being answered, and to build the log line, which is this text between "- " and "
// Si".
QString domandaSovrascrivi(const QString& nome) {
  return QStringLiteral("Lo Studente <") + nome + QStringLiteral("> è già presente nella anagrafica.") + shell::ACapo +
         QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?");
}

// The highest student id in the base is 10000300, so the three students of the set get 10000301 to
// 10000303 in the order of the file. The later tests that name these ids rest on the same starting
// point.
TEST_F(ImportAlunni, IlSetBuonoInUnaBaseConStudenti) {
  // The base already holds tutors, so the check further down is on the growth and not on a fixed
  // total.
  const int tutoriPrima = conta(QStringLiteral("tb_alu_tut"));
  const Esito_Import e = importa();
  ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita) << ultimoMessaggio().toStdString();
  EXPECT_EQ(e.nuovi, 3);
  EXPECT_TRUE(host().messages().empty()) << "quiet: no box";
  // The ids follow the highest there; the counters take the last number given.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_id FROM tb_alu_alunni WHERE fs_alu_cf = 'BNCLRA12C45G478K'")),
            QStringLiteral("10000301"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_id FROM tb_alu_alunni WHERE fs_alu_cf = 'VRDSFO12E50G478M'")),
            QStringLiteral("10000303"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_sc_id FROM tb_alu_alunni WHERE fs_alu_id = '10000302'")),
            QStringLiteral("0001"));
  EXPECT_EQ(contatore(QStringLiteral("tb_alu_alunni")), QStringLiteral("10000303"));
  // Five tutors come in and the last has 20000641, so the first has 20000637. The link checked
  // below, to 20000638, is the one to the second tutor.
  EXPECT_EQ(conta(QStringLiteral("tb_alu_tut")), tutoriPrima + 5);
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_tut_cod_id FROM tb_alu_tut WHERE fs_tut_cf = 'DNGLCU50E10G478V'")),
            QStringLiteral("20000641"));
  EXPECT_EQ(contatore(QStringLiteral("tb_alu_tut")), QStringLiteral("20000641"));
  // The link data of position 22: kinship, then the three flags.
  EXPECT_EQ(valore(QStringLiteral("SELECT fi_fam_gr_par || fs_fam_flg_pp || fs_fam_flg_dom || fs_fam_com FROM tb_alu_fam "
                                  "WHERE fs_fam_alu_id = '10000301' AND fs_fam_tut_id = '20000638'")),
            QStringLiteral("1110"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fi_fam_gr_par FROM tb_alu_fam WHERE fs_fam_tut_id = '20000641'")),
            QStringLiteral("9"));
  // Curricula: one row per line at the import school, progressives per student.
  EXPECT_EQ(valore(QStringLiteral("SELECT group_concat(fs_sit_as || ':' || fs_sit_progr || ':' || fs_sit_cla_id, ',') "
                                  "FROM (SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = '10000303' AND fs_sit_sc_id = "
                                  "'0001' ORDER BY fs_sit_progr)")),
            QStringLiteral("2022:0001:CA1,2023:0002:CA2,2024:0003:CA3"));
  // The missing classes and their course, each with its warning.
  EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_classi WHERE fs_classi_sc_id = '0001'")),
            QStringLiteral("6"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_cso_desc FROM tb_alu_cso WHERE fs_cso_id = 'C'")),
            QStringLiteral("CORSO ORDINARIO"));
  // The row holds the number padded to eight digits, while the counter keeps it plain: 00000006
  // here and 6 there, for the six classes made.
  EXPECT_EQ(valore(QStringLiteral("SELECT max(fs_classi_prog) FROM tb_alu_classi")), QStringLiteral("00000006"));
  EXPECT_EQ(contatore(QStringLiteral("tb_alu_classi")), QStringLiteral("6"));
  // One text checks six columns: IC, 1, 1, B, 0, 0. A null in any of them would make the whole
  // text null, so this also shows that all six were filled. The id CB1 is the course C, the
  // section B and the course year 1.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_classi_ord_id || fi_classi_a_cso || fi_classi_anno_cro || fs_classi_Sez || "
                                  "fs_classi_dt || fs_classi_flg_plc FROM tb_alu_classi WHERE fs_classi_sc_id = '0001' "
                                  "AND fs_classi_as = '2024' AND fs_classi_id = 'CB1'")),
            QStringLiteral("IC11B00"));
  // The log: the heading, then the warnings in the order they arose, each line ended by CR LF.
  ASSERT_TRUE(e.logScritto);
  // With n warnings the split gives n + 2 pieces: the heading, the warnings and the empty piece
  // after the last CR LF. That is why okErrori is compared with the size less 2.
  const QStringList righe = log().split(QStringLiteral("\r\n"));
  EXPECT_EQ(righe.first(), QStringLiteral("* Da 0001 - IC - As.2024/2025 Cl."));
  EXPECT_EQ(righe.last(), QString()) << "the last line ends too";
  EXPECT_EQ(e.okErrori, righe.size() - 2);
  // The year stored as 2023 is written out as 2023/2024 in the message.
  EXPECT_TRUE(log().contains(QStringLiteral(
      "- Attenzione!!, il codice della Classe <CA1> sul curricolo di <BIANCHI LAURA> per l'a.s. <2023/2024> Non Esiste "
      "ed è stato caricato parzialmente . Verificare in <File, Tabelle, Didattica, Classi>\r\n")));
  EXPECT_TRUE(log().contains(QStringLiteral("associato come <Comune> alla Anagrafica di <FERRANTE GIUSEPPE>")));
  // The comparison takes the raw bytes from dati(), not the decoded text of log(), so the mark and
  // the encoding are part of what is compared. A change to the wording or order of the warnings
  // needs the reference file changed too.
  support::confrontaOroRighe(QStringLiteral(BRONDAL_TEST_DATA "/scambio_alunni/oro"), Registro_Segnalazioni::Nome_File(),
                             dati(Registro_Segnalazioni::Nome_File()));
  // The number brings a space of its own, which makes two of them after "n.". Zero has a separate
  // sentence.
  EXPECT_EQ(Testo_Fine_Import(e.nuovi), QStringLiteral("Sono stati importati n.  3 Nuove Anagrafiche."));
  EXPECT_EQ(Testo_Fine_Import(0), QStringLiteral("Non Sono stati importati Studenti."));
}

TEST_F(ImportAlunni, IdsDaUnaTabellaVuotaODaUnIdPiuAlto) {
  struct Caso {
    QStringList esistenti;  // ids of students already there (the demo's are removed)
    QString contatoreIniziale;
    QString primo, ultimo, contatoreFinale;
  };
  // The empty table starts at 1. In the second case 999 comes after 00001234 when compared as
  // text, so the expected 1235 shows that the highest id is found by number. In the third the ids
  // follow 41 and not the counter: 42 to 44 are given, and 5000 stays because it is above 44.
  const Caso casi[] = {
      {{}, QStringLiteral("0"), QStringLiteral("00000001"), QStringLiteral("00000003"), QStringLiteral("3")},
      {{QStringLiteral("00001234"), QStringLiteral("999")}, QStringLiteral("0"), QStringLiteral("00001235"),
       QStringLiteral("00001237"), QStringLiteral("1237")},
      // A counter that VOVED raised meanwhile is never lowered.
      {{QStringLiteral("00000041")}, QStringLiteral("5000"), QStringLiteral("00000042"), QStringLiteral("00000044"),
       QStringLiteral("5000")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.primo.toStdString());
    // The students of the case before have the same fs_alu_cf values as the set. Left there, they
    // would bring up the overwrite question, for which no answer is prepared, and no new ids would
    // be given.
    esegui(QStringLiteral("DELETE FROM tb_alu_alunni"));
    esegui(QStringLiteral("DELETE FROM tb_alu_sit"));
    for (const QString& id : c.esistenti)
      esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cf, fs_alu_sc_id) VALUES (?, ?, '0001')"),
             {id, QStringLiteral("CF") + id});
    // An update is enough, as SetUp has already inserted the row of this counter.
    esegui(QStringLiteral("UPDATE tb_alu_seq SET fs_seq_next = ? WHERE fs_seq_id = 'tb_alu_alunni'"),
           {c.contatoreIniziale});
    // A log of its own for each case, so that no warnings are carried over from the one before.
    Registro_Segnalazioni r;
    const Esito_Import e = Importa_Files(ambiente(), scelte, r, comuni, frazioni);
    ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita);
    EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_id FROM tb_alu_alunni WHERE fs_alu_cf = 'BNCLRA12C45G478K'")), c.primo);
    EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_id FROM tb_alu_alunni WHERE fs_alu_cf = 'VRDSFO12E50G478M'")), c.ultimo);
    EXPECT_EQ(contatore(QStringLiteral("tb_alu_alunni")), c.contatoreFinale);
  }
}

// The highest id is 99999998, so the first student could still have 99999999 but the second would
// need 100000000, which has nine digits. The whole import is refused: not even the student whose
// id fits is written.
TEST_F(ImportAlunni, UnIdOltreLaSuaLarghezzaRifiutaPrimaDiScrivere) {
  esegui(QStringLiteral("DELETE FROM tb_alu_alunni"));
  esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cf, fs_alu_sc_id) VALUES ('99999998', 'X', '0001')"));
  // An older log is put in place to show that a refusal neither replaces it nor adds to it.
  metti(Registro_Segnalazioni::Nome_File(), "VECCHIO\r\n");
  const QStringList prima = stato();
  // The answer has to be ready before the import starts, because the box opens inside that call.
  host().answerMessage(mb::Ok, QStringLiteral("non entra"));
  const Esito_Import e = importa();
  EXPECT_EQ(e.stato, Esito_Import::Stato::Rifiutata);
  EXPECT_EQ(ultimoMessaggio(),
            QStringLiteral("Il numero < 100000000> non entra nel codice di  8 cifre della tabella "
                           "<tb_alu_alunni>. Impossibile proseguire"));
  EXPECT_EQ(host().messages().back().style, mb::Exclamation);
  EXPECT_EQ(stato(), prima);
  EXPECT_EQ(log(), QStringLiteral("VECCHIO\r\n"));
}

// The third student of the set is already here: the question, and what each answer does.
TEST_F(ImportAlunni, LaDomandaDiSovrascrittura) {
  struct Caso {
    int risposta;
    int nuovi;
    QString cognome;   // of the student there afterwards
    QString scuola;
    bool curricoli;    // the third student's curricula and tutors came over
    bool rigaLog;
  };
  // Yes replaces the student's data and logs the answer. No keeps the stored data but still brings
  // in the curricula and the tutors. Cancel brings in nothing for this student. In all three cases
  // the two students decided before the question are imported, so the count of new ones is 2.
  const Caso casi[] = {
      {mb::Yes, 2, QStringLiteral("VERDI"), QStringLiteral("0001"), true, true},
      {mb::No, 2, QStringLiteral("VECCHIO"), QStringLiteral("0003"), true, false},
      {mb::Cancel, 2, QStringLiteral("VECCHIO"), QStringLiteral("0003"), false, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.risposta);
    // The scope ends without a commit, so what the case inserted and imported is undone. The next
    // case can then insert '00000007' again and find the other two students new. It must be opened
    // before the insert.
    platform::db::TransactionScope prova(ambiente().connessione());
    // The same fs_alu_cf as the third student of the set, but another school, surname and
    // telephone: each of these shows whether the row was overwritten. The student is found
    // although the school is not the one of the import.
    esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cf, fs_alu_sc_id, fs_alu_cogn, fs_alu_nome, "
                          "fs_alu_tel) VALUES ('00000007', 'VRDSFO12E50G478M', '0003', 'VECCHIO', 'SOFIA', '111')"));
    Registro_Segnalazioni r;
    // The question names the student as stored, VECCHIO SOFIA, and not as in the file, VERDI
    // SOFIA.
    host().answerMessage(c.risposta, domandaSovrascrivi(QStringLiteral("VECCHIO SOFIA")));
    const Esito_Import e = Importa_Files(ambiente(), scelte, r, comuni, frazioni);
    ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita);
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Controllo su Codice Fiscale dello Studente"));
    EXPECT_EQ(host().messages().back().style, mb::YesNoCancel);
    EXPECT_EQ(e.nuovi, c.nuovi) << "an overwritten student is not counted";
    EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_cogn FROM tb_alu_alunni WHERE fs_alu_id = '00000007'")), c.cognome);
    EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_sc_id FROM tb_alu_alunni WHERE fs_alu_id = '00000007'")), c.scuola);
    EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_tel FROM tb_alu_alunni WHERE fs_alu_id = '00000007'")),
              c.risposta == mb::Yes ? QStringLiteral("075 5000000") : QStringLiteral("111"));
    EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_sit WHERE fs_sit_alu_id = '00000007'")),
              c.curricoli ? QStringLiteral("3") : QStringLiteral("0"));
    EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_fam WHERE fs_fam_alu_id = '00000007'")),
              c.curricoli ? QStringLiteral("2") : QStringLiteral("0"));
    EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_alunni WHERE fs_alu_cf IN ('BNCLRA12C45G478K', "
                                    "'FRNGPP13D10G478T')")),
              QStringLiteral("2")) << "the students before the question are kept";
    // The list is searched for an entry equal to the whole text. The question has a line break
    // inside, yet it stays a single entry of the log.
    EXPECT_EQ(r.righe().contains(QStringLiteral("- ") + domandaSovrascrivi(QStringLiteral("VECCHIO SOFIA")) +
                                 QStringLiteral(" Si")),
              c.rigaLog);
  }
}

TEST_F(ImportAlunni, TutoriGiaPresenti) {
  // The first tutor of the file is here and linked to nobody; the second is here and linked.
  esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cf, fs_alu_sc_id, fs_alu_cogn, fs_alu_nome) "
                        "VALUES ('00000007', 'BNCLRA12C45G478K', '0001', 'BIANCHI', 'LAURA')"));
  esegui(QStringLiteral("INSERT INTO tb_alu_tut (fs_tut_cod_id, fs_tut_cf, fs_tut_cogn, fs_tut_nome) VALUES "
                        "('00000100', 'BNCMRC80A01G478X', 'BIANCHI', 'MARCO VECCHIO'), "
                        "('00000101', 'RSSNNA82B41G478Y', 'ROSSI', 'ANNA')"));
  esegui(QStringLiteral("INSERT INTO tb_alu_fam (fs_fam_alu_id, fs_fam_tut_id, fi_fam_gr_par) VALUES ('00000007', "
                        "'00000101', 1)"));
  // Counted after the two tutors above are inserted. The file has five, two of them are found
  // here, so three new rows are expected at the end.
  const int tutori = conta(QStringLiteral("tb_alu_tut"));
  // No keeps the student's row and lets the import go on to the tutors, which is the part tested
  // here.
  host().answerMessage(mb::No, QStringLiteral("BIANCHI LAURA"));
  ASSERT_EQ(importa().stato, Esito_Import::Stato::Eseguita);
  // A tutor found without a link to the student gets one with zeros in all four columns, not with
  // the values of the file.
  EXPECT_EQ(valore(QStringLiteral("SELECT fi_fam_gr_par || fs_fam_flg_pp || fs_fam_flg_dom || fs_fam_com FROM tb_alu_fam "
                                  "WHERE fs_fam_alu_id = '00000007' AND fs_fam_tut_id = '00000100'")),
            QStringLiteral("0000"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_tut_nome FROM tb_alu_tut WHERE fs_tut_cod_id = '00000100'")),
            QStringLiteral("MARCO VECCHIO")) << "a tutor found keeps his data";
  // The new link to 00000100 and the one already there to 00000101, which is not written twice.
  EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_fam WHERE fs_fam_alu_id = '00000007'")),
            QStringLiteral("2"));
  EXPECT_EQ(conta(QStringLiteral("tb_alu_tut")), tutori + 3);
}

TEST_F(ImportAlunni, UnaRigaCattivaRifiutaIlSetSenzaToccareNulla) {
  aggiungiRiga(Nome_File_Scambio(File_Curricoli),
               QStringLiteral("00000103|2025|3|A|1|31/02/2025|||C|||0||||||||||CA3|1|0|0|1|||||||||0|0|0|||||||||||||X|"));
  metti(Registro_Segnalazioni::Nome_File(), "VECCHIO\r\n");
  const QStringList prima = stato();
  host().answerMessage(mb::Ok);
  const Esito_Import e = importa();
  EXPECT_EQ(e.stato, Esito_Import::Stato::Rifiutata);
  EXPECT_EQ(ultimoMessaggio(),
            exchange::Errore_Riga(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Cur_Alu.txt"))), 7, 5,
                                  exchange::Motivo_Data(QStringLiteral("31/02/2025"))));
  EXPECT_EQ(host().messages().back().style, mb::Exclamation);
  EXPECT_EQ(host().messages().back().title, Titolo_Import);
  EXPECT_EQ(stato(), prima);
  EXPECT_EQ(log(), QStringLiteral("VECCHIO\r\n")) << "the old log stays";
}

// A students' file missing, empty or of blank lines only: the set is not imported, and the person
// is told as of the header's file.
TEST_F(ImportAlunni, SenzaAnaAluNonSiImporta) {
  const QString alunni = Nome_File_Scambio(File_Alunni);
  // The optional keeps "no file" apart from "a file with nothing in it". Both, like the file of
  // blank lines, must lead to the same message.
  const struct {
    const char* caso;
    std::optional<QByteArray> contenuto;  // none: no file
  } casi[] = {
      {"mancante", std::nullopt}, {"vuoto", QByteArray()}, {"righe bianche", QByteArray("  \r\n\r\n")}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    // The file of SetUp or of the case before has to go first, otherwise the case without content
    // would still find one.
    QFile::remove(dir.filePath(alunni));
    if (c.contenuto) metti(alunni, *c.contenuto);
    host().answerMessage(mb::Ok);
    EXPECT_EQ(importa().stato, Esito_Import::Stato::Rifiutata);
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Non è presente il file <Ana_Alu.txt> necessario per gestire "
                                                "l'importazione. Impossibile proseguire"));
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(host().messages().back().title, Titolo_Import);
    EXPECT_EQ(log(), QStringLiteral("<nessun log>"));
  }
}

TEST_F(ImportAlunni, UnaScritturaRifiutataAlTerzoStudenteAnnullaTutto) {
  // The database refuses the third student's row: another student has the same surname and
  // telephone, which a unique index forbids.
  esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cf, fs_alu_sc_id, fs_alu_cogn, fs_alu_tel) "
                        "VALUES ('00000007', 'ALTRO', '0003', 'VERDI', '075 5000000')"));
  // The condition limits the index to rows with this surname and telephone, so other rows cannot
  // prevent its creation. The row inserted above is the one it allows, and the third student's
  // would be the second. The different fs_alu_cf above keeps the overwrite question from coming up
  // first.
  esegui(QStringLiteral("CREATE UNIQUE INDEX rifiuta_terzo ON tb_alu_alunni (fs_alu_tel) WHERE fs_alu_cogn = 'VERDI' "
                        "AND fs_alu_tel = '075 5000000'"));
  const QStringList prima = stato();
  host().answerMessage(mb::Ok, QStringLiteral("Nessun dato è stato caricato. Ripetere l'operazione."));
  const Esito_Import e = importa();
  EXPECT_EQ(e.stato, Esito_Import::Stato::Annullata);
  EXPECT_EQ(e.nuovi, 0);
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  // Only the fixed beginning is compared, up to the bracket, because what follows it comes from
  // the failure itself.
  EXPECT_TRUE(ultimoMessaggio().startsWith(QStringLiteral(
      "Il Data Base di Voved è stato modificato o ha rifiutato una scrittura durante l'importazione (")));
  EXPECT_EQ(stato(), prima) << "the first two students are rolled back too";
  // A write that fails leaves its message in the log, unlike the refusals before any write, which
  // do not touch the log.
  EXPECT_TRUE(log().contains(QStringLiteral("- ") + ultimoMessaggio() + QStringLiteral("\r\n"))) << "also logged";
  // The places planned are not kept: the next run plans them again.
  EXPECT_TRUE(comuni.isEmpty());
}

TEST_F(ImportAlunni, UnaInterruzioneNonLasciaNulla) {
  // The person stops the long work during the check of a long Ana_Alu.txt (its first progress at
  // line 1000), after the first of the three students is decided, or at the write's first progress.
  const QString alunni = Nome_File_Scambio(File_Alunni);
  // Kept because the first case replaces the file with a long one and the others need the original
  // content back.
  const QByteArray sano = dati(alunni);
  struct Caso {
    const char* dove;
    int progresso;
    bool lungo;
  };
  for (const Caso& caso :
       {Caso{"controllo", 1, true}, Caso{"decisione", 1, false}, Caso{"scrittura", 4, false}}) {
    SCOPED_TRACE(caso.dove);
    metti(alunni, caso.lungo ? sano.repeated(400) : sano);
    const QStringList prima = stato();
    host().answerMessage(mb::Ok, exchange::Testo_Import_Interrotto());
    host().stopWorkAtProgress(caso.progresso);
    const Esito_Import e = importa();
    EXPECT_EQ(e.stato, Esito_Import::Stato::Interrotta);
    EXPECT_EQ(e.nuovi, 0);
    EXPECT_EQ(ultimoMessaggio(), exchange::Testo_Import_Interrotto());
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(log(), QStringLiteral("<nessun log>"));
    EXPECT_TRUE(comuni.isEmpty());
  }
  // Not stopped, the same set is imported.
  host().stopWorkAtProgress(0);
  // This run has no answers prepared and counts three new students, so the interrupted ones cannot
  // have left any of them behind. The file is the normal one again after the last case.
  const Esito_Import e = importa();
  EXPECT_EQ(e.stato, Esito_Import::Stato::Eseguita);
  EXPECT_EQ(e.nuovi, 3);
}

TEST_F(ImportAlunni, UnCambioNelFrattempoRifiutaLaScrittura) {
  scelte.pilotata = true;
  const QString pilotata = QStringLiteral(" soddisfa le selezioni impostate. Vuoi Trattarlo ? ");
  // With pilotata each student is confirmed by a box, so one answer is prepared for each, in the
  // order of the file.
  host().answerMessage(mb::Yes, QStringLiteral("BIANCHI LAURA") + pilotata);
  host().answerMessage(mb::Yes, QStringLiteral("FERRANTE GIUSEPPE") + pilotata);
  // While the person answers, another office loads the first student.
  host().answerMessage(mb::Yes, QStringLiteral("VERDI SOFIA") + pilotata, [&] {
    // Takes the id already planned for the first student, while the last question is still open.
    // The different fs_alu_cf leaves the id as the only clash, which can come to light only when
    // the write begins.
    esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cf, fs_alu_sc_id) VALUES ('10000301', 'ALTRO', "
                          "'0001')"));
  });
  host().answerMessage(mb::Ok, QStringLiteral("Ripetere l'operazione."));
  // Worked out before the import: the present state with one more student at index 0, the row the
  // other office will insert. The counters stay as they are, since that insert does not touch
  // them.
  const QStringList prima = [&] {
    QStringList s = stato();
    s[0] = QString::number(s[0].toInt() + 1);
    return s;
  }();
  const Esito_Import e = importa();
  EXPECT_EQ(e.stato, Esito_Import::Stato::Annullata);
  EXPECT_TRUE(ultimoMessaggio().contains(QStringLiteral("10000301"))) << ultimoMessaggio().toStdString();
  EXPECT_EQ(stato(), prima) << "only the other office's student";
}

// Yes, No and Cancel in turn. No leaves out one student and goes on. Cancel ends the questions,
// but what was accepted before is still written, so the import counts as done with one new
// student.
TEST_F(ImportAlunni, CancelAllaConfermaTieneGliStudentiGiaDecisi) {
  scelte.pilotata = true;
  host().answerMessage(mb::Yes, QStringLiteral("BIANCHI LAURA"));
  host().answerMessage(mb::No, QStringLiteral("FERRANTE GIUSEPPE"));
  host().answerMessage(mb::Cancel, QStringLiteral("VERDI SOFIA"));
  const Esito_Import e = importa();
  ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita);
  EXPECT_EQ(e.nuovi, 1);
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Operazione Pilotata"));
  EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_alunni WHERE fs_alu_cf IN ('FRNGPP13D10G478T', "
                                  "'VRDSFO12E50G478M')")),
            QStringLiteral("0"));
  EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_sit WHERE fs_sit_alu_id = '10000301'")),
            QStringLiteral("2"));
}

TEST_F(ImportAlunni, SoloAnagraficaEAnniGiaPresenti) {
  scelte.soloAnagrafica = true;
  ASSERT_EQ(importa().stato, Esito_Import::Stato::Eseguita);
  // The ids have the same width, so comparing them as text picks out the students of this import,
  // from 10000301 on.
  EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_sit WHERE fs_sit_sc_id = '0001' AND fs_sit_alu_id > "
                                  "'10000300'")),
            QStringLiteral("0"));
  EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_fam WHERE fs_fam_alu_id > '10000300'")),
            QStringLiteral("5")) << "tutors still come";

  // Again with the curricula: the student is there now (answered No); a year the student has at
  // the school is kept, the others added after the highest progressive.
  esegui(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, fs_sit_cla_id) "
                        "VALUES ('10000303', '0003', '0001', '2023', 'VECCHIA')"));
  // The second import runs over the students written by the first. It needs an answer for each of
  // them, and none counts as new.
  scelte.soloAnagrafica = false;
  for (const char* nome : {"BIANCHI LAURA", "FERRANTE GIUSEPPE", "VERDI SOFIA"})
    host().answerMessage(mb::No, QString::fromUtf8(nome));
  Registro_Segnalazioni r;
  const Esito_Import e = Importa_Files(ambiente(), scelte, r, comuni, frazioni);
  ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita);
  EXPECT_EQ(e.nuovi, 0);
  // The year 2023 keeps its class VECCHIA and its number 0003. The file's 2022 and 2024 take 0004
  // and 0005, so the numbers no longer follow the order of the years.
  EXPECT_EQ(valore(QStringLiteral("SELECT group_concat(fs_sit_as || ':' || fs_sit_progr || ':' || fs_sit_cla_id, ',') "
                                  "FROM (SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = '10000303' ORDER BY fs_sit_progr)")),
            QStringLiteral("2023:0003:VECCHIA,2022:0004:CA1,2024:0005:CA3"));
  EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_fam WHERE fs_fam_alu_id > '10000300'")),
            QStringLiteral("5")) << "links already there are not written again";
}

TEST_F(ImportAlunni, UnSecondoGruppoDelloStessoStudenteNonSiLegge) {
  aggiungiRiga(Nome_File_Scambio(File_Tutori),
               QStringLiteral("00000101|ZZZZZZ80A01G478X|ALTRO|TUTORE|M|||||||||||||||||0|2000|"));
  const Esito_Import e = importa();
  ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita);
  EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_tut WHERE fs_tut_cf = 'ZZZZZZ80A01G478X'")),
            QStringLiteral("0"));
  EXPECT_TRUE(log().contains(QStringLiteral("- Il file <Ana_Gen.txt> contiene altre righe dello Studente <BIANCHI "
                                            "LAURA> alla riga 6: non sono state importate.\r\n")));
}

// The destination class and origin section: the line of the year in the origin section goes into
// the destination section, into the class found there for its course, or one made as course +
// section + course year.
TEST_F(ImportAlunni, SpostamentoNellaClasseDiDestinazione) {
  struct Caso {
    bool classeEsistente;
    QString classe;
  };
  // With no class for the course in section B, one is made as C + B + 1 = CB1. When X77 is there
  // with the same course, section and course year, it is used although its id has another form.
  for (const Caso& c : {Caso{false, QStringLiteral("CB1")}, Caso{true, QStringLiteral("X77")}}) {
    SCOPED_TRACE(c.classe.toStdString());
    platform::db::TransactionScope prova(ambiente().connessione());
    if (c.classeEsistente)
      esegui(QStringLiteral("INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
                            "fs_classi_Sez, fs_classi_cso_id) VALUES ('0001', '2023', 'X77', 1, 'B', 'C')"));
    scelte.anno = QStringLiteral("2023");
    // The students are taken from section A, and the entry below names section B as the
    // destination. Its course has trailing spaces, which must not end up in the id CB1.
    scelte.sezOr = QStringLiteral("A");
    // The chosen class's id does not end in its course year: the entry's first character counts.
    scelte.voceClasse = exchange::sidi_students::Voce_Classe(QStringLiteral("1"), QStringLiteral("B"),
                                                             QStringLiteral("C   "), QStringLiteral("CORSO"),
                                                             QStringLiteral("000017"));
    Registro_Segnalazioni r;
    const Esito_Import e = Importa_Files(ambiente(), scelte, r, comuni, frazioni);
    ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita);
    EXPECT_EQ(e.nuovi, 1) << "only the student with a 2023 line of course year 1 in section A";
    // The 2023 line has moved to section B and to the class of the case, while the 2024 line of
    // the same student keeps its section A and its class CA2: the move concerns the chosen year
    // alone.
    EXPECT_EQ(valore(QStringLiteral("SELECT group_concat(fs_sit_as || fs_sit_sez || fs_sit_cla_id, ',') FROM (SELECT * "
                                    "FROM tb_alu_sit WHERE fs_sit_alu_id = '10000301' ORDER BY fs_sit_progr)")),
              QStringLiteral("2023B") + c.classe + QStringLiteral(",2024ACA2"));
    // Exactly one: the class made by the import, or the one already there and not made again.
    EXPECT_EQ(valore(QStringLiteral("SELECT count(*) FROM tb_alu_classi WHERE fs_classi_sc_id = '0001' AND fs_classi_as "
                                    "= '2023' AND fs_classi_id = ?"),
                     {c.classe}),
              QStringLiteral("1"));
    // The warning belongs to a class that had to be made, so it must be missing when X77 was
    // found. The lines are joined because the text is looked for inside a line.
    EXPECT_EQ(r.righe().join(QLatin1Char('\n')).contains(QStringLiteral("Classe <CB1>")), !c.classeEsistente);
  }
}

TEST_F(ImportAlunni, UnAvvisoSiMostraSenzaLOpzioneSilenziosa) {
  scelte.silente = false;
  // Without the curricula there are no warnings about missing classes, each of which would open a
  // box. The one about the place remains, so a single answer is enough and okErrori is 1.
  scelte.soloAnagrafica = true;
  host().answerMessage(mb::Ok, QStringLiteral("associato come <Comune> alla Anagrafica di <FERRANTE GIUSEPPE>"));
  const Esito_Import e = importa();
  ASSERT_EQ(e.stato, Esito_Import::Stato::Eseguita);
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, Titolo_Import);
  EXPECT_EQ(e.okErrori, 1);
}

}  // namespace
