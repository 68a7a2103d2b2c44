// The import of SIDI workbooks: cell texts, heading and first-row checks, the questions, the filter,
// the writers, the refusals of bad cells and the rollback of a failed write.

#include "exchange/sidi_students/importa_sidi.h"
#include "exchange/sidi_students/leggi_cf_alunno.h"
#include "platform/workbook/xls_reader.h"
#include "prova_sidi.h"
#include "support/scrittura_xls.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>

namespace {

using namespace prova_sidi;
using platform::workbook::Cell;

// The two characters, line feed first, that the refusal messages carry between their sentences.
// Expected texts are built with it and compared in full, so a change of order here makes those
// comparisons fail.
const QString kLF = QStringLiteral("\n\r");

// The width pads a whole number with zeros on the left, and 0 asks for no padding. A text is
// trimmed of its outer blanks, a decimal takes a comma and a date is written day first. With width
// 4, 123 becomes "0123", while the text "12" stays "12", because padding applies to numbers and
// not to texts.
TEST(TestoCellaSidi, AsTheSpreadsheetShowedItWithCodesPadded) {
  struct Caso {
    Cell cella;
    int larghezza;
    const char* atteso;
  };
  const Caso casi[] = {
      {Cell::text(QStringLiteral("  ROSSI ")), 0, "ROSSI"},
      {Cell::number(2012), 0, "2012"},
      {Cell::number(1234.5), 0, "1234,5"},
      {Cell::date(QDate(2001, 3, 5)), 0, "05/03/2001"},
      {Cell(), 4, ""},
      {Cell::number(123), 4, "0123"},               // a municipality id that lost its zero
      {Cell::number(6081), 5, "06081"},             // a postal code
      {Cell::number(1), 4, "0001"},                 // a state code
      {Cell::number(12345), 4, "12345"},            // longer than the width: as it is
      {Cell::number(1.5), 4, "1,5"},                // not a whole number: no code
      {Cell::text(QStringLiteral("12")), 4, "12"},  // a text keeps what it holds
  };
  // The expected text is also printed on failure, since the loop would otherwise not tell which of
  // the cases went wrong.
  for (const Caso& c : casi)
    EXPECT_EQ(ss::Testo_Cella_Sidi(c.cella, c.larghezza), QString::fromUtf8(c.atteso)) << c.atteso;
}

// Every cell of every fixture reads as python3-xlrd shows it (celle.txt, made by make_fixtures.py).
TEST(TestoCellaSidi, EqualsTheOracleOfTheFixtures) {
  QFile oracolo(fixture(QStringLiteral("celle.txt")));
  ASSERT_TRUE(oracolo.open(QIODevice::ReadOnly));
  // Workbooks already read, by file name. The oracle has one line per cell, so without this map a
  // workbook would be opened again for each of its cells.
  std::map<QString, platform::workbook::NamedSheet> fogli;
  int confrontate = 0;
  for (const QByteArray& riga : oracolo.readAll().split('\n')) {
    // Splitting on the line feed leaves an empty piece after a closing one, which would fail the
    // check on the five fields.
    if (riga.isEmpty()) continue;
    // The fields are file name, sheet name, row, column and expected text, separated by tabs. An
    // empty last field still counts as a field, so an empty cell passes the size check.
    const QStringList campi = QString::fromUtf8(riga).split(QLatin1Char('\t'));
    // An ASSERT and not an EXPECT: the lines below index up to campi[4], so a shorter line must
    // stop the test here.
    ASSERT_EQ(campi.size(), 5) << riga.constData();
    auto it = fogli.find(campi[0]);
    if (it == fogli.end())
      it = fogli.emplace(campi[0], platform::workbook::readXlsFirstSheetNamed(fixture(campi[0]))).first;
    EXPECT_EQ(it->second.name, campi[1]);
    // The oracle counts rows and columns from 1 and the sheet from 0: the fields "3" and "7" lead
    // to row 2, column 6.
    const int r = campi[2].toInt() - 1, c = campi[3].toInt() - 1;
    // These two checks stop the test before the at() calls below could go past the end of the
    // sheet or of a row that is shorter than the others.
    ASSERT_LT(r, it->second.rows.size()) << riga.constData();
    ASSERT_LT(c, it->second.rows.at(r).size()) << riga.constData();
    // No width is passed, so the number is compared unpadded, as the spreadsheet shows it.
    EXPECT_EQ(ss::Testo_Cella_Sidi(it->second.rows.at(r).at(c)), campi[4]) << riga.constData();
    ++confrontate;
  }
  // A loop that compared nothing would pass. The threshold makes an emptied or truncated oracle
  // fail.
  EXPECT_GT(confrontate, 500);
}

using ImportaSidi = ProvaSidi;

// The titles of the questions of the enrolled workbook, in row order, and their first words.
struct Domanda {
  // The whole message, since one test compares it for equality. The texts hold accented letters in
  // UTF-8, so they must be turned into QString with fromUtf8.
  const char* testo;
  const char* titolo;
};
// The order matters: the answers are queued in this order and the next test picks a question by
// its index. Yes to one of the first six gives up that student and goes on with the next, while
// Yes to the last moves the student to the chosen school. A question added or moved here changes
// the indexes and the fixed count of 6 in the test on the tax code registered meanwhile.
const Domanda kDomandeIscritti[] = {
    {"L'alunno GIALLI PAOLO ha l'anno di corso <2> diverso da quello della classe impostata e pertanto verrà "
     "scartato.\n\rProsegui con l'importazione dello studente successivo ?",
     "Controllo su Anno di Corso"},
    {"Il Comune di nascita <0999> dello Studente NERI ANNA non è presente in Voved e pertanto lo Studente "
     "verrà "
     "scartato.\n\rProsegui con l'importazione dello Studente Successivo ?",
     "Controllo su Comune di Nascita"},
    {"Non esiste su Voved un comune con Codice Catastale <Z999> da associare allo Studente BLU MARCO e "
     "pertanto lo "
     "Studente verrà scartato.\n\rProsegui con l'importazione dello Studente Successivo ?",
     "Controllo su Codice Fiscale dello Studente"},
    {"Non esiste sulla tabella Stati di Sidi lo stato con Codice <999> da associare allo Studente ROSA LINA "
     "e "
     "pertanto l'alunno verrà scartato.\n\rProsegui con l'importazione dello Studente Successivo ?",
     "Controllo su Codice Fiscale dello Studente"},
    {"Il Comune di residenza <0998> dello Studente VIOLA SARA non è presente in Voved e pertanto lo Studente "
     "verrà "
     "scartato.\n\rProsegui con l'importazione dello Studente Successivo ?",
     "Controllo su Comune di Residenza"},
    {"Lo Studente <ROSSI MARIO> è già presente nella tabella degli Alunni sulla stessa Scuola e pertanto "
     "verrà "
     "scartato.\n\rProsegui con l'importazione dello Studente Successivo ?",
     "Controllo su Codice Fiscale dello Studente"},
    {"Lo Studente <FERRI LUCA> è già presente nella tabella degli Alunni associato alla scuola <0005 - "
     "SCUOLA "
     "SECONDARIA I GRADO - SECONDARIA I GRADO \"A. FOGAZZARO\">.\n\rVuoi Trasferirlo sulla Scuola <0003> ?",
     "Controllo su Codice Fiscale dello Studente"},
};

TEST_F(ImportaSidi, EnrolledWorkbookYesToEveryQuestion) {
  // The answers are queued before the run, because the import asks its questions while it is
  // working and does not return until it has ended.
  for (const Domanda& d : kDomandeIscritti) host().answerMessage(mb::Yes, QString::fromUtf8(d.testo));
  ss::Scelte_Sidi s = scelte();
  QStringList pannello;
  // The list is captured by reference, so it must outlive the run that calls the function.
  s.pannello = [&pannello](const QString& t) { pannello << t; };
  const ss::Esito_Sidi e = importa(s, QStringLiteral("iscritti.xls"));
  // An ASSERT, because the loop below reads one message for each entry of the table and would go
  // past the end if fewer had been shown.
  ASSERT_EQ(host().messages().size(), std::size(kDomandeIscritti));
  for (std::size_t i = 0; i < std::size(kDomandeIscritti); ++i) {
    EXPECT_EQ(host().messages()[i].text, QString::fromUtf8(kDomandeIscritti[i].testo));
    EXPECT_EQ(host().messages()[i].title, QString::fromUtf8(kDomandeIscritti[i].titolo));
    EXPECT_EQ(host().messages()[i].style, mb::YesNo);
  }
  EXPECT_TRUE(e.eseguita);
  // The moved student is counted apart: four new students and one transfer, not five imports.
  EXPECT_EQ(e.importati, 4);
  EXPECT_EQ(e.trasferiti, 1);
  EXPECT_EQ(pannello.first(), QStringLiteral("Esame Studente <ROSSI MARIO>"));

  // Consecutive eight-digit ids above the old greatest, the counter on the last.
  const long long primo = massimo.toLongLong() + 1;
  // The ids are compared as text. This gives the numeric order because they have a fixed width of
  // eight digits with leading zeros. The order by id also shows that ids are handed out in the
  // order ROSSI, BIANCHI, POPESCU, D'AMICO.
  EXPECT_EQ(righe(QStringLiteral("SELECT fs_alu_id, fs_alu_cogn FROM tb_alu_alunni WHERE fs_alu_id > ? "
                                 "ORDER BY fs_alu_id"),
                  {massimo}),
            (QStringList{ss::Id_Alunno(primo) + QStringLiteral("|ROSSI"),
                         ss::Id_Alunno(primo + 1) + QStringLiteral("|BIANCHI"),
                         ss::Id_Alunno(primo + 2) + QStringLiteral("|POPESCU"),
                         ss::Id_Alunno(primo + 3) + QStringLiteral("|D'AMICO")}));
  // The counter holds plain digits without leading zeros, unlike the ids, and names the last id
  // used, not the next free one.
  EXPECT_EQ(stato().contatore, QString::number(primo + 3));

  // The personal rows as the workbook gave them.
  EXPECT_EQ(righe(QStringLiteral(
                      "SELECT fs_alu_nome, fs_alu_cn_id, fd_alu_dtn, fs_alu_stato_id, fs_alu_citt_id, "
                      "fs_alu_sex, fs_alu_indi, fs_alu_cap, fs_alu_com_id, fs_alu_cf, fs_alu_sc_id, "
                      "fi_alu_flg_dp, fs_alu_no_comp, fs_alu_st_civ FROM tb_alu_alunni WHERE fs_alu_id > ? "
                      "ORDER BY fs_alu_id"),
                  {massimo}),
            (QStringList{
                QStringLiteral(
                    "MARIO|0001|05/03/2017|0001|0001|M|VIA ROMA 1|06121|0001|RSSMRA17C05G478A|0003|1|0|0"),
                QStringLiteral(
                    "LAURA|0002|05/04/2017|0001|0001|F|VIA ASSISI 2|06081|0002|BNCLRA17D45A475B|0003|1|0|0"),
                QStringLiteral(
                    "ANA|0101|12/06/2017|0203|0203|F|VIA FOLIGNO 3|06034|0003|PPSNAA17E45Z129C|0003|1|0|0"),
                QStringLiteral("LUCA|0001|05/03/2017|0001|0001|M||||DMCLCU17A01G478D|0003|1|0|0")}));
  // The joined rows above show a NULL and an empty text alike. This query tells them apart: a
  // missing municipality must be stored as NULL.
  EXPECT_TRUE(valore(QStringLiteral("SELECT fs_alu_com_id FROM tb_alu_alunni WHERE fs_alu_cogn = 'D''AMICO'"))
                  .isNull());
  // Dates go to the database as dates: year, month, day.
  EXPECT_EQ(valore(QStringLiteral(
                       "SELECT substr(fd_alu_dtn, 1, 10) FROM tb_alu_alunni WHERE fs_alu_cogn = 'BIANCHI' "
                       "AND fs_alu_id > ?"),
                   {massimo})
                .toString(),
            QStringLiteral("2017-04-05"));
  // The enrolment date sits in the curriculum row, which is reached from the surname through the
  // student's id. The condition on the id keeps out older students of the same surname.
  EXPECT_EQ(valore(QStringLiteral(
                       "SELECT substr(s.fd_sit_dt_iscr, 1, 10) FROM tb_alu_sit s JOIN tb_alu_alunni a ON "
                       "a.fs_alu_id = s.fs_sit_alu_id WHERE a.fs_alu_cogn = 'ROSSI' AND a.fs_alu_id > ?"),
                   {massimo})
                .toString(),
            QStringLiteral("2024-09-12"));

  // The moved student: his school changed, his own id, a curriculum row after his two.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_sc_id FROM tb_alu_alunni WHERE fs_alu_id = '00009990'"))
                .toString(),
            QStringLiteral("0003"));
  // The class id is looked up by school, year, course year and section, the same four things that
  // the choice of class 1A stands for, so the test does not depend on how the fixture numbers its
  // classes.
  const QString classe =
      valore(QStringLiteral("SELECT fs_classi_id FROM tb_alu_classi WHERE fs_classi_sc_id = "
                            "'0003' AND fs_classi_as = '2024' AND fi_classi_a_cso = 1 AND "
                            "fs_classi_Sez = 'A'"))
          .toString();
  // The moved student keeps his old id, which is not above the old greatest, so he needs a clause
  // of his own. The filter keeps the rows that contain the common part, from the school to the
  // last flag. Student id and progressive number differ from row to row and are left out of it.
  // Four new students and the moved one make 5.
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, fd_sit_dt_iscr, "
                           "fi_sit_vltiscr, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fs_sit_cla_id, "
                           "fi_sit_cr_sco, fi_sit_pos_reg, fs_sit_flg_Priv, fs_sit_flg_ass, fs_sit_flg_gs, "
                           "fs_sit_flg_me, fs_sit_flg_act FROM tb_alu_sit WHERE fs_sit_as = '2024' AND "
                           "fs_sit_cla_id = ? AND fs_sit_sc_id = '0003' AND (fs_sit_alu_id > ? OR "
                           "fs_sit_alu_id = '00009990') ORDER BY fs_sit_alu_id, fs_sit_progr"),
            {classe, massimo})
          .filter(QStringLiteral("|0003|2024|12/09/2024|1|EE01|1|A|") + classe +
                  QStringLiteral("|0|0|0|0|0|0|1"))
          .size(),
      5);
  // Here "0003" is the progressive number of the curriculum row, not the school: the student had
  // two rows, so the new one is the third.
  EXPECT_EQ(
      valore(QStringLiteral("SELECT MAX(fs_sit_progr) FROM tb_alu_sit WHERE fs_sit_alu_id = '00009990'"))
          .toString(),
      QStringLiteral("0003"));
  // The class's new curriculum rows: the count of the message plus the moved student.
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_alu_sit WHERE fs_sit_as = '2024' AND fs_sit_cla_id = ? "
                            "AND fs_sit_sc_id = '0003' AND fd_sit_dt_iscr IS NOT NULL AND (fs_sit_alu_id > ? "
                            "OR fs_sit_alu_id = '00009990')"),
             {classe, massimo})
          .toInt(),
      e.importati + e.trasferiti);
}

// No to one question ends the import there: what was accepted before it is written, nothing after.
TEST_F(ImportaSidi, NoToAQuestionEndsTheImportKeepingTheStudentsBefore) {
  struct Caso {
    int domanda;  // index in kDomandeIscritti
    int importati;
    bool trasferito;
  };
  // The count is 4 even for a No to the first question, because the four good students stand
  // before the first doubtful one in the workbook.
  const Caso casi[] = {{0, 4, false}, {1, 4, false}, {2, 4, false}, {3, 4, false},
                       {4, 4, false}, {5, 4, false}, {6, 4, false}};
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.domanda);
    // Taken anew for each case and compared again after the cleaning up, so that a case which
    // leaves something behind fails at its own end and not in a later one.
    const Stato_Tabelle prima = stato();
    // Queues Yes up to the question under test and No to that one. For index 2 the answers are
    // Yes, Yes, No, and the questions after it must not come up.
    for (int i = 0; i <= caso.domanda; ++i)
      host().answerMessage(i == caso.domanda ? mb::No : mb::Yes,
                           QString::fromUtf8(kDomandeIscritti[i].testo));
    ss::Scelte_Sidi s = scelte();
    const ss::Esito_Sidi e = importa(s, QStringLiteral("iscritti.xls"));
    EXPECT_TRUE(e.eseguita);
    EXPECT_EQ(e.importati, caso.importati);
    EXPECT_EQ(e.trasferiti, 0);
    EXPECT_EQ(nuovi(), (QStringList{QStringLiteral("ROSSI"), QStringLiteral("BIANCHI"),
                                    QStringLiteral("POPESCU"), QStringLiteral("D'AMICO")}));
    // In no case is the move accepted: the question about it is either never reached or, for index
    // 6, answered No. The student therefore stays in his old school.
    EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_sc_id FROM tb_alu_alunni WHERE fs_alu_id = '00009990'"))
                  .toString(),
              QStringLiteral("0005"));
    // The counter moves on by the students written before the No, even though the import was cut
    // short.
    EXPECT_EQ(stato().contatore, QString::number(massimo.toLongLong() + 4));
    // Put the tables back for the next case.
    esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id > ? AND fs_sit_alu_id <> '00009990'"),
           {massimo});
    esegui(QStringLiteral("DELETE FROM tb_alu_alunni WHERE fs_alu_id > ? AND fs_alu_id <> '00009990'"),
           {massimo});
    // Deleting students does not bring the counter back, so it is reset by hand. Otherwise the ids
    // of the next case would start four higher.
    esegui(QStringLiteral("UPDATE tb_alu_seq SET fs_seq_next = ?"), {prima.contatore});
    EXPECT_EQ(stato(), prima);
  }
}

TEST_F(ImportaSidi, SurnameRangeAndThePilotQuestion) {
  {
    ss::Scelte_Sidi s = scelte();
    // Only the lower end is given. The run copies it into the upper end of the same choices, which
    // is why codFi can be read after the call. ROSSINI is taken although it sorts after ROSSI, so
    // the upper end also admits surnames that begin with it.
    s.codIn = QStringLiteral("ROSSI");
    const ss::Esito_Sidi e = importa(s, QStringLiteral("intervallo.xls"));
    EXPECT_EQ(s.codFi, QStringLiteral("ROSSI"));
    EXPECT_EQ(e.importati, 2);
    // RUSSO PIA's bad sex is never looked at: he is outside the range.
    EXPECT_EQ(nuovi(), (QStringList{QStringLiteral("ROSSI"), QStringLiteral("ROSSINI")}));
  }
  {
    // The pilot question for the students in the range; Cancel stops the run.
    host().answerMessage(mb::Yes, QStringLiteral("Vuoi Importare lo studente <ROSA LUCA> ?"));
    // In this question No leaves out one student and Cancel stops the run. The student accepted
    // before the Cancel is still written, hence the count of 1.
    host().answerMessage(mb::No, QStringLiteral("Vuoi Importare lo studente <ROSSI MARIO> ?"));
    host().answerMessage(mb::Cancel, QStringLiteral("Vuoi Importare lo studente <ROSSINI ANNA> ?"));
    ss::Scelte_Sidi s = scelte();
    s.codIn = QStringLiteral("B");
    s.codFi = QStringLiteral("ROSSINI");
    // The upper end ROSSINI also keeps RUSSO out, so the bad sex in that row does not refuse the
    // workbook here.
    s.pilotata = true;
    // ROSSI MARIO and ROSSINI ANNA are there already from the run above: ROSA LUCA alone is new.
    const ss::Esito_Sidi e = importa(s, QStringLiteral("intervallo.xls"));
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Import Pilotato"));
    EXPECT_EQ(host().messages().back().style, mb::YesNoCancel);
    EXPECT_EQ(e.importati, 1);
  }
  {
    // Without a range RUSSO PIA is taken, and his sex refuses the workbook.
    const Stato_Tabelle prima = stato();
    // Queued without a text, because the whole message is compared below.
    host().answerMessage(mb::Ok, QString());
    ss::Scelte_Sidi s = scelte();
    const ss::Esito_Sidi e = importa(s, QStringLiteral("intervallo.xls"));
    EXPECT_FALSE(e.eseguita);
    // Rows are counted from 1 with the heading included, so row 5 is the fourth student. The
    // column is given both by its letter and by its heading.
    EXPECT_EQ(host().messages().back().text,
              QStringLiteral("Errore nel file <") +
                  QDir::toNativeSeparators(fixture(QStringLiteral("intervallo.xls"))) +
                  QStringLiteral(">, foglio <Alunni> alla riga 5, colonna J (Sesso): sesso non valido <X>.") +
                  kLF + QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato."));
    // A bad cell is shown with the exclamation style, while a wrong file or heading elsewhere in
    // these tests has the information style.
    EXPECT_EQ(host().messages().back().style, mb::Exclamation);
    EXPECT_EQ(host().messages().back().title, QStringLiteral("IMPORT ALUNNI DA SIDI"));
    EXPECT_EQ(stato(), prima);
  }
}

// The person stops the long work while the workbook is read, while the rows are checked (the 3,000
// students of the large workbook), or while the students are written: nothing is kept. (The
// reading of a workbook of less than a megabyte shows its progress once.)
TEST_F(ImportaSidi, AStoppedRunKeepsNothing) {
  host().answerAnyMessage([](const auto& m) {
    // The low four bits of the style say which buttons are shown. Masking them off keeps an icon
    // added to the style from upsetting the comparison.
    const int pulsanti = m.style & 0x0F;
    return pulsanti == mb::YesNo || pulsanti == mb::YesNoCancel ? mb::Yes : mb::Ok;
  });
  const struct {
    const char* file;
    const char* scuola;
    // Which progress report the stop comes at. The first one falls in the reading. The second
    // falls in the checks for the large workbook, and in the writing for the small one, whose few
    // rows are checked without a report.
    int progresso;
  } casi[] = {{"tremila.xls", "0005", 1}, {"tremila.xls", "0005", 2}, {"iscritti.xls", "0003", 2}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.file);
    SCOPED_TRACE(c.progresso);
    const Stato_Tabelle prima = stato();
    ss::Scelte_Sidi s = scelte(QString::fromLatin1(c.scuola));
    // Set again before each run, since every case stops at a point of its own.
    host().stopWorkAtProgress(c.progresso);
    EXPECT_FALSE(importa(s, QString::fromLatin1(c.file)).eseguita);
    EXPECT_EQ(host().messages().back().text,
              QStringLiteral("Importazione interrotta: nessuno studente è stato importato."));
    EXPECT_EQ(stato(), prima);
  }
}

TEST_F(ImportaSidi, EveryBadCellRefusesTheWholeWorkbook) {
  struct Caso {
    const char* file;
    const char* cella;
    const char* motivo;
  };
  // The name in brackets is the heading as the workbook has it, so it is empty when the heading
  // ends before that column. A tax code typed as a number is read as its digits and then refused
  // as not valid, not as missing.
  const Caso casi[] = {
      {"cf_mancante.xls", "G (Codice Fiscale)", "codice fiscale mancante"},
      {"cf_non_valido.xls", "G (Codice Fiscale)", "codice fiscale non valido <VRDGNI17A01>"},
      {"cf_numero.xls", "G (Codice Fiscale)", "codice fiscale non valido <12345678901>"},
      {"data_vuota.xls", "L (Data Nascita)", "data non valida <>"},
      {"data_impossibile.xls", "L (Data Nascita)", "data non valida <31/02/2017>"},
      {"sesso.xls", "J (Sesso)", "sesso non valido <X>"},
      {"cognome_mancante.xls", "H (Cognome)", "cognome mancante"},
      {"testo_lungo.xls", "P (Indirizzo Residenza)", "testo più lungo di 60 caratteri"},
      // Columns past the first empty heading are never read: the student columns read empty.
      {"cinque_intestazioni.xls", "H ()", "cognome mancante"},
      {"intestazione_vuota_4.xls", "H (Cognome)", "cognome mancante"},
  };
  // One snapshot serves all the cases, because no refusal may change the tables. A case that wrote
  // something would also fail the ones after it.
  const Stato_Tabelle prima = stato();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    const QString file = QString::fromUtf8(c.file);
    // In the workbooks with a short or broken heading the first student already reads empty, so
    // the refusal names row 2. In the others the first student is good and the bad cell is in the
    // second, row 3. The refusal must drop that first student too.
    const QString riga =
        file.startsWith(QLatin1String("cinque")) || file.startsWith(QLatin1String("intestazione"))
            ? QStringLiteral("2")
            : QStringLiteral("3");
    const QString atteso =
        QStringLiteral("Errore nel file <") + QDir::toNativeSeparators(fixture(file)) +
        QStringLiteral(">, foglio <Alunni> alla riga ") + riga + QStringLiteral(", colonna ") +
        QString::fromUtf8(c.cella) + QStringLiteral(": ") + QString::fromUtf8(c.motivo) +
        QStringLiteral(".") + kLF +
        QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato.");
    host().answerMessage(mb::Ok, atteso);
    ss::Scelte_Sidi s = scelte();
    EXPECT_FALSE(importa(s, file).eseguita);
    EXPECT_EQ(host().messages().back().text, atteso);
    EXPECT_EQ(host().messages().back().style, mb::Exclamation);
    EXPECT_EQ(stato(), prima);
  }
}

// A row is empty by all the heading's columns, those the run never reads as well: one that holds only
// a column of those is a student's row without a surname, refused as such.
TEST_F(ImportaSidi, ARowWithOnlyAnUnreadColumnIsNotEmpty) {
  const QStringList intestazione = support::Intestazione_Sidi_Iscritti();
  // One value for each of the 17 columns of the heading. This student is valid and new, so a run
  // that treats the third row as empty imports exactly one.
  const QStringList studente = {QStringLiteral("1"),
                                QStringLiteral("PGEE812012"),
                                QStringLiteral("2024"),
                                QStringLiteral("1"),
                                QStringLiteral("PRIMARIA"),
                                QStringLiteral("27 ORE"),
                                QStringLiteral("VRDGNN17A01G478Z"),
                                QStringLiteral("VERDI"),
                                QStringLiteral("GIANNI"),
                                QStringLiteral("M"),
                                QStringLiteral("0001"),
                                QStringLiteral("05/03/2017"),
                                QString(),
                                QStringLiteral("0001"),
                                QStringLiteral("PG"),
                                QStringLiteral("VIA ROMA 1"),
                                QStringLiteral("06121")};
  struct Caso {
    int colonna;  // from 1
    const char* testo;
    bool rifiutata;
  };
  // Blanks alone count as empty, so the first case imports the student above. The other cases put
  // a real text in a column that is not the surname, and the row is then refused for the missing
  // surname.
  const Caso casi[] = {
      {5, "   ", false}, {5, "PRIMARIA", true}, {1, "2", true}, {6, "27 ORE", true}, {17, "06121", true}};
  host().answerAnyMessage([](const auto& m) { return m.style == mb::YesNo ? mb::Yes : mb::Ok; });
  QTemporaryDir dir;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.colonna);
    SCOPED_TRACE(c.testo);
    // Seventeen empty texts, as wide as the heading. The case fills one of them: column 5 is index
    // 4.
    QStringList sola(17);
    sola[c.colonna - 1] = QString::fromUtf8(c.testo);
    const QString percorso = dir.filePath(QStringLiteral("sola_colonna.xls"));
    ASSERT_TRUE(support::Scrivi_Xls(percorso, QStringLiteral("Alunni"), {intestazione, studente, sola}));
    // Taken inside the loop, because the accepted case leaves the counter moved on even after its
    // rows have been deleted.
    const Stato_Tabelle prima = stato();
    ss::Scelte_Sidi s = scelte();
    // Called directly and with a full path, since this workbook is written to a temporary folder
    // and is not one of the fixtures.
    const ss::Esito_Sidi e = ss::Importa_Sidi(ambiente(), s, percorso, QStringLiteral("sola_colonna.xls"));
    if (!c.rifiutata) {
      EXPECT_TRUE(e.eseguita);
      EXPECT_EQ(e.importati, 1);
      // Without this the same student would be found already present in the following cases.
      esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id > ?"), {massimo});
      esegui(QStringLiteral("DELETE FROM tb_alu_alunni WHERE fs_alu_id > ?"), {massimo});
      continue;
    }
    EXPECT_FALSE(e.eseguita);
    EXPECT_EQ(host().messages().back().text,
              QStringLiteral("Errore nel file <") + QDir::toNativeSeparators(percorso) +
                  QStringLiteral(">, foglio <Alunni> alla riga 3, colonna H (Cognome): cognome mancante.") +
                  kLF + QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato."));
    EXPECT_EQ(stato(), prima);
  }
}

// The school's order of an attending workbook is read from the first data row's school code, also
// when the heading ends before that column.
TEST_F(ImportaSidi, TheOrderIsReadPastAShortHeading) {
  // The heading has one column and the row three, with the school code in the second. If the row
  // were cut at the heading, the code would read empty and the message on the infant school could
  // not appear.
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("intestazione_corta.xls"));
  ASSERT_TRUE(
      support::Scrivi_Xls(percorso, QStringLiteral("Alunni"),
                          {{QStringLiteral("Progressivo")},
                           {QStringLiteral("1"), QStringLiteral("PGAA812012"), QStringLiteral("2024")}}));
  const QString messaggio = QStringLiteral(
      "Attenzione, il file selezionato è riferito ad una scuola dell'infanzia. Impossibile Proseguire.");
  host().answerMessage(mb::Ok, messaggio);
  ss::Scelte_Sidi s = scelte(QStringLiteral("0003"), QStringLiteral("1A"), ss::Elenco_Sidi::Frequentanti);
  EXPECT_FALSE(ss::Importa_Sidi(ambiente(), s, percorso, QStringLiteral("intestazione_corta.xls")).eseguita);
  EXPECT_EQ(host().messages().back().text, messaggio);
}

TEST_F(ImportaSidi, AFileThatIsNotAWorkbookIsRefusedBeforeAnything) {
  // The missing file must stay last: the check after the loop looks at the last message shown.
  const char* const file[] = {"finto_xlsx.xls", "pagina.xls", "testo_utf16.xls", "manca.xls"};
  const Stato_Tabelle prima = stato();
  for (const char* f : file) {
    SCOPED_TRACE(f);
    const QString nome = QString::fromUtf8(f);
    // Just the start of the message is queued. The reason in the middle differs from file to file,
    // so the test checks the fixed start and the fixed end.
    host().answerMessage(
        mb::Ok, QStringLiteral("Il file ") + QDir::toNativeSeparators(fixture(nome)) +
                    QStringLiteral(" non è una cartella di lavoro Excel 97-2003 (.xls) leggibile: "));
    ss::Scelte_Sidi s = scelte();
    EXPECT_FALSE(importa(s, nome).eseguita);
    const auto& m = host().messages().back();
    EXPECT_TRUE(
        m.text.endsWith(QStringLiteral(". Se è stato scaricato da Sidi in un altro formato, aprirlo e "
                                       "salvarlo come .xls. Impossibile proseguire.")))
        << m.text.toStdString();
    EXPECT_EQ(m.style, mb::Information);
    EXPECT_EQ(m.title, QStringLiteral("IMPORT ALUNNI DA SIDI"));
    EXPECT_EQ(stato(), prima);
  }
  EXPECT_TRUE(host().messages().back().text.contains(QStringLiteral("leggibile: file non trovato.")));
}

TEST_F(ImportaSidi, HeadingRefusalsOfEnrolledAndAttendingWorkbooks) {
  struct Caso {
    const char* file;
    ss::Elenco_Sidi elenco;
    const char* scuola;
    const char* classe;
    const char* messaggio;
  };
  // "@": the workbook's native path, which the refusal of another structure names.
  const char* const struttura =
      "Attenzione, il file selezionato <@> non ha la struttura prevista per il file generato da "
      "Sidi <Alunni Iscritti>. Impossibile Proseguire.";
  // The last workbook is a good one: the next test imports it into school 0005. Here it is refused
  // because the chosen school 0003 is of another order.
  const Caso casi[] = {
      {"intestazione_maiuscole.xls", ss::Elenco_Sidi::Iscritti, "0003", "1A", struttura},
      {"intestazione_spazio.xls", ss::Elenco_Sidi::Iscritti, "0003", "1A", struttura},
      // An enrolled workbook read as attending: column 9 has no tax-code heading.
      {"iscritti.xls", ss::Elenco_Sidi::Frequentanti, "0003", "1A",
       "Attenzione, il file selezionato <@> non ha la struttura prevista per il file generato da Sidi "
       "<Alunni "
       "Frequentanti>. Impossibile Proseguire."},
      {"frequentanti_aa.xls", ss::Elenco_Sidi::Frequentanti, "0003", "1A",
       "Attenzione, il file selezionato è riferito ad una scuola dell'infanzia. Impossibile Proseguire."},
      {"frequentanti_mm.xls", ss::Elenco_Sidi::Frequentanti, "0003", "2B",
       "Attenzione, l'ordine scuola sul file scaricato da Sidi è diverso da quello della Scuola Selezionata. "
       "Impossibile Proseguire."},
  };
  const Stato_Tabelle prima = stato();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    // The path depends on the machine and on the system's separators, so it is put in at run time.
    const QString messaggio =
        QString::fromUtf8(c.messaggio)
            .replace(QLatin1Char('@'), QDir::toNativeSeparators(fixture(QString::fromUtf8(c.file))));
    host().answerMessage(mb::Ok, messaggio);
    ss::Scelte_Sidi s = scelte(QString::fromUtf8(c.scuola), QString::fromUtf8(c.classe), c.elenco);
    EXPECT_FALSE(importa(s, QString::fromUtf8(c.file)).eseguita);
    EXPECT_EQ(host().messages().back().text, messaggio);
    EXPECT_EQ(host().messages().back().style, mb::Information);
    // These refusals come before the counter is touched. A workbook with a good heading and no
    // students does write it, as a later test shows.
    EXPECT_EQ(stato(), prima);  // the counter too
  }
}

TEST_F(ImportaSidi, AttendingWorkbooksOfEachOrder) {
  // The third case needs a class 3A in school 0001 for the year 2024, so it is added here before
  // the runs.
  esegui(QStringLiteral(
      "INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
      "fs_classi_Sez, fs_classi_cso_id) VALUES ('0001', '2024', '000077', 3, 'A', 'MM01')"));
  struct Caso {
    const char* file;
    const char* scuola;
    const char* classe;
    QStringList studenti;
    const char* sezione;
    int anno;
  };
  const Caso casi[] = {
      // "EE": class from columns 4 and 5; MARINI of section B is skipped by the class.
      {"frequentanti_ee.xls", "0003", "1A", {QStringLiteral("CORSI"), QStringLiteral("SANTI")}, "A", 1},
      {"frequentanti_mm.xls", "0005", "2B", {QStringLiteral("GRECO"), QStringLiteral("LONGO")}, "B", 2},
      {"frequentanti_altro.xls", "0001", "3A", {QStringLiteral("CONTI")}, "A", 3},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    // The greatest id is read again for each workbook. The students of the earlier cases stay in
    // the tables, and this keeps them out of the queries below.
    const QString prima = valore(QStringLiteral("SELECT MAX(fs_alu_id) FROM tb_alu_alunni")).toString();
    ss::Scelte_Sidi s =
        scelte(QString::fromUtf8(c.scuola), QString::fromUtf8(c.classe), ss::Elenco_Sidi::Frequentanti);
    QStringList pannello;
    s.pannello = [&pannello](const QString& t) { pannello << t; };
    const ss::Esito_Sidi e = importa(s, QString::fromUtf8(c.file));
    EXPECT_TRUE(e.eseguita);
    EXPECT_EQ(e.importati, c.studenti.size());
    EXPECT_EQ(
        righe(QStringLiteral("SELECT fs_alu_cogn FROM tb_alu_alunni WHERE fs_alu_id > ? ORDER BY fs_alu_id"),
              {prima}),
        c.studenti);
    // With DISTINCT a single row comes back only if all the new curriculum rows agree on section,
    // year and school, so one comparison covers them all.
    EXPECT_EQ(righe(QStringLiteral(
                        "SELECT DISTINCT fs_sit_sez, fi_sit_cso_anno, fs_sit_sc_id FROM tb_alu_sit WHERE "
                        "fs_sit_alu_id > ?"),
                    {prima}),
              QStringList{QString::fromUtf8(c.sezione) + QLatin1Char('|') + QString::number(c.anno) +
                          QLatin1Char('|') + QString::fromUtf8(c.scuola)});
    // The panel text has a colon after "Studente" for attending workbooks and none for enrolled
    // ones. The first names are chosen by surname, and the last branch is the one for CONTI.
    EXPECT_EQ(pannello.first(),
              QStringLiteral("Esame Studente: <") + c.studenti.first() +
                  (c.studenti.first() == QLatin1String("CORSI")   ? QStringLiteral(" GIULIO>")
                   : c.studenti.first() == QLatin1String("GRECO") ? QStringLiteral(" MATTEO>")
                                                                  : QStringLiteral(" LEONARDO>")));
  }
}

TEST_F(ImportaSidi, FirstRowQuestionsOnSchoolCodeAndYear) {
  // Yes to both: both students imported, no question on the second row.
  host().answerMessage(mb::Yes,
                       QStringLiteral("Il Codice Meccanografico della Scuola sul file <PGEE999999> è diverso "
                                      "da quello della Scuola Selezionata <PGEE812012>.") +
                           kLF + QStringLiteral("Prosegui ugualmente con l'importazione ?"));
  host().answerMessage(mb::Yes,
                       QStringLiteral("l'anno Scolastico sul File <2024/2025> è diverso da quello impostato "
                                      "<2024>.") +
                           kLF + QStringLiteral("Prosegui ugualmente con l'importazione ?"));
  ss::Scelte_Sidi s = scelte();
  EXPECT_EQ(importa(s, QStringLiteral("altra_scuola.xls")).importati, 2);
  EXPECT_EQ(host().messages().at(0).title, QStringLiteral("Codice Meccanografico della Scuola"));
  EXPECT_EQ(host().messages().at(1).title, QStringLiteral("Controllo su Anno Scolastico di Iscrizione"));
  // Two messages for two students: the questions belong to the first data row and are not asked
  // again for the second.
  EXPECT_EQ(host().messages().size(), 2u);

  // A school whose second code is the file's passes; No to the year ends with nothing but the counter.
  esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_mecd = 'PGEE999999' WHERE fs_user_id = '0004'"));
  // Set far below the ids in use, to show that a counter left behind is not trusted when the run
  // works out where to start.
  esegui(QStringLiteral("UPDATE tb_alu_seq SET fs_seq_next = '5'"));
  host().answerMessage(mb::No, QStringLiteral("l'anno Scolastico sul File <2024/2025>"));
  ss::Scelte_Sidi altra = scelte(QStringLiteral("0004"));
  const ss::Esito_Sidi e = importa(altra, QStringLiteral("altra_scuola.xls"));
  // No to a question is a regular end of the run and not a refusal, so it is reported as carried
  // out with no students.
  EXPECT_TRUE(e.eseguita);
  EXPECT_EQ(e.importati, 0);
  // The host keeps the messages of both runs: two from the first and one from the second.
  EXPECT_EQ(host().messages().size(), 3u);
  // The first run added two students, so the greatest id is now two above the old one, and the
  // counter goes from 5 to that value.
  EXPECT_EQ(stato().contatore, QString::number(massimo.toLongLong() + 2));  // the greatest id, never lower
}

TEST_F(ImportaSidi, HeadingAloneWritesTheCounterOnly) {
  const Stato_Tabelle prima = stato();
  ss::Scelte_Sidi s = scelte();
  const ss::Esito_Sidi e = importa(s, QStringLiteral("solo_intestazione.xls"));
  EXPECT_TRUE(e.eseguita);
  EXPECT_EQ(e.importati, 0);
  const Stato_Tabelle dopo = stato();
  EXPECT_EQ(dopo.alunni, prima.alunni);
  // With no new student the counter is brought to the greatest id present, in plain digits: an id
  // of 00009990 would give 9990. With no students at all it is 0.
  EXPECT_EQ(dopo.contatore,
            massimo.toLongLong() > 0 ? QString::number(massimo.toLongLong()) : QStringLiteral("0"));
}

TEST_F(ImportaSidi, PersonalRowsOnlyWithoutCurriculum) {
  host().answerAnyMessage(
      [](const auto& m) { return m.text.contains(QStringLiteral("Vuoi Trasferirlo")) ? mb::Yes : mb::Yes; });
  ss::Scelte_Sidi s = scelte();
  s.soloAnagrafica = true;
  // Counted over the whole table, so a curriculum row for the moved student would be noticed as
  // well as one for a new student.
  const int curricoliPrima = valore(QStringLiteral("SELECT COUNT(*) FROM tb_alu_sit")).toInt();
  const ss::Esito_Sidi e = importa(s, QStringLiteral("iscritti.xls"));
  EXPECT_EQ(e.importati, 4);
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_alu_sit")).toInt(), curricoliPrima);
  // The move still happens in this mode: the school is part of the personal row.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_alu_sc_id FROM tb_alu_alunni WHERE fs_alu_id = '00009990'"))
                .toString(),
            QStringLiteral("0003"));
}

TEST_F(ImportaSidi, AFailedWriteRollsEverythingBack) {
  // The database refuses the third new student.
  QSqlQuery q(ambiente().connessione().database());
  // RAISE(ABORT) undoes the failing INSERT alone and leaves the transaction open. The two students
  // written before it therefore disappear only if the import itself rolls back.
  ASSERT_TRUE(q.exec(
      QStringLiteral("CREATE TRIGGER rifiuta_terzo BEFORE INSERT ON tb_alu_alunni WHEN NEW.fs_alu_cogn = "
                     "'POPESCU' BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END")));
  const Stato_Tabelle prima = stato();
  host().answerAnyMessage([](const auto& m) { return m.style == mb::YesNo ? mb::Yes : mb::Ok; });
  ss::Scelte_Sidi s = scelte();
  const ss::Esito_Sidi e = importa(s, QStringLiteral("iscritti.xls"));
  EXPECT_FALSE(e.eseguita);
  // The count must go back to zero too, although two students had been written when the third
  // failed.
  EXPECT_EQ(e.importati, 0);
  const auto& m = host().messages().back();
  // The text between the brackets comes from the failure itself, so the fixed start and end are
  // checked and not the whole.
  EXPECT_TRUE(m.text.startsWith(
      QStringLiteral("Il Data Base di Voved è stato modificato o ha rifiutato una scrittura "
                     "durante l'importazione (")))
      << m.text.toStdString();
  EXPECT_TRUE(m.text.endsWith(kLF + QStringLiteral("Nessun dato è stato caricato. Ripetere l'operazione.")));
  EXPECT_EQ(m.style, mb::Critical);
  EXPECT_EQ(stato(), prima);  // FERRI's move and the counter included
}

TEST_F(ImportaSidi, ATaxCodeRegisteredBetweenDecidingAndWriting) {
  // Taken before the other person's row is added, so that row has to be removed again before the
  // comparison at the end.
  const Stato_Tabelle primaDiTutto = stato();
  for (int i = 0; i < 6; ++i) host().answerMessage(mb::Yes, QString::fromUtf8(kDomandeIscritti[i].testo));
  // While the person answers the last question, somebody registers BIANCHI LAURA.
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi Trasferirlo"), [this] {
    esegui(QStringLiteral(
        "INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cf) VALUES ('00000001', '0004', "
        "'BNCLRA17D45A475B')"));
  });
  host().answerMessage(
      mb::Ok, QStringLiteral("lo studente con codice fiscale BNCLRA17D45A475B è stato registrato nel "
                             "frattempo"));
  ss::Scelte_Sidi s = scelte();
  EXPECT_FALSE(importa(s, QStringLiteral("iscritti.xls")).eseguita);
  // This row was not written by the import, so the rollback leaves it in place. The condition on
  // the tax code makes sure that no other student with that id is deleted.
  esegui(QStringLiteral(
      "DELETE FROM tb_alu_alunni WHERE fs_alu_id = '00000001' AND fs_alu_cf = 'BNCLRA17D45A475B'"));
  EXPECT_EQ(stato(), primaDiTutto);
}

// The first id is one above the greater of the counter and the greatest id present. With the
// counter 50 ahead, the two students get 51 and 52 above the old greatest, and the 50 numbers
// between are left unused.
TEST_F(ImportaSidi, IdsStartAboveTheCounterWhenItIsAhead) {
  esegui(QStringLiteral("UPDATE tb_alu_seq SET fs_seq_next = ?"),
         {QString::number(massimo.toLongLong() + 50)});
  ss::Scelte_Sidi s = scelte();
  // The range keeps out the student with the bad sex, who would refuse the whole workbook.
  s.codIn = QStringLiteral("ROSSI");
  EXPECT_EQ(importa(s, QStringLiteral("intervallo.xls")).importati, 2);
  EXPECT_EQ(
      righe(
          QStringLiteral("SELECT fs_alu_id FROM tb_alu_alunni WHERE fs_alu_cogn IN ('ROSSI', 'ROSSINI') AND "
                         "fs_alu_id > ? ORDER BY fs_alu_id"),
          {massimo}),
      (QStringList{ss::Id_Alunno(massimo.toLongLong() + 51), ss::Id_Alunno(massimo.toLongLong() + 52)}));
  EXPECT_EQ(stato().contatore, QString::number(massimo.toLongLong() + 52));
}

}  // namespace
