// The export of the terminal files on fixture rows of its own (the demo's staff, suppliers,
// justifications are replaced), against reference files, with checks of the layouts that do not
// depend on them.

#include "attendance/terminals/esportazione.h"
#include "attendance/terminals/tracciati.h"
#include "platform/db/connessione.h"
#include "shell/cripta.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace attendance::terminali;

// Holds one reference file per exported name, inside the test data folder fixed at build time by
// BRONDAL_TEST_DATA. The byte for byte test reads it, and also rewrites it when
// BRONDAL_AGGIORNA_ORO is set. The trailing slash matters because file names are appended
// directly.
const QString Cartella_Riferimento = QStringLiteral(BRONDAL_TEST_DATA "/attendance/terminali/");

// Raw bytes, with no decoding or line end conversion. A file that can't be opened gives the same
// empty array as an empty file, so a check for emptiness alone does not show that the file exists.
QByteArray contenuto(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splits on LF only, so each line keeps its CR and the sizes expected below count it. The empty
// piece after the final LF is dropped: "a\r\nb\r\n" gives two lines, and an empty file gives none.
QList<QByteArray> righe(const QString& percorso) {
  QList<QByteArray> r = contenuto(percorso).split('\n');
  if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
  return r;
}

// Fixture that puts known rows in the database and fills dati, the input of the export, to match
// them. A test changes dati or the rows first, sets the answers to the questions it expects, then
// calls esporta(). GoogleTest builds a new fixture for each test, so such changes do not carry
// over.
class Esportazione : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    auto& db = ambiente().connessione();
    // Only these three tables are emptied. The rows for modules, students, tutors and families are
    // added beside what is already there, and the codes T001 and T005 in dati pick out the ones
    // belonging to this fixture.
    for (const char* tabella : {"tb_cnl_dip", "tb_mag_fornit", "tb_peo_assb"})
      db.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
    // Suspension and phone numbers are QVariant so that a row can hold Null, passed as QVariant(),
    // as well as an empty or blank string. The export has to cope with each of these.
    const auto dip = [&db](const char* id, const char* cognome, const char* nome, const QVariant& sosp,
                           const QVariant& res, const QVariant& rec) {
      db.execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sosp, "
                                "fs_dip_res_tel, fs_dip_rec_tel) VALUES (?, ?, ?, ?, ?, ?)"),
                 {QString::fromLatin1(id), QString::fromUtf8(cognome), QString::fromUtf8(nome), sosp, res, rec});
    };
    const QString zero = QStringLiteral("0");
    // These six rows must give three lines in Rubri_Dip.txt. VERDI is suspended, NERI has a Null
    // suspension and GIALLI has no number at all.
    dip("000001", "Rossi", "Mario", zero, QStringLiteral("06 1234 567"), QVariant());
    dip("000002", "Bianchi", "Anna", zero, QString(), QStringLiteral("333 1234567"));
    dip("000003", "VERDI", "LUCA", QStringLiteral("1"), QStringLiteral("075 1"), QVariant());
    dip("000004", "NERI", "PAOLO", QVariant(), QStringLiteral("075 2"), QVariant());
    dip("000005", "GIALLI", "ELIO", zero, QVariant(), QString());
    // Lower case, an apostrophe, an accent, a name longer than the 25 characters of its column and
    // a second number longer than 15, all in one row. The phone book lines must still be 58
    // characters wide.
    dip("000006", "D'Annunziò Cognomemoltolungo", "Nome", zero, QStringLiteral(" "),
        QStringLiteral("0039 075 1234567890"));

    // The four suppliers cover phone with fax, phone alone, blank phone with fax and Null phone
    // with fax. A fax does not make up for a missing phone, so F3 and F4 stay out of the phone
    // book.
    const auto fornitore = [&db](const char* id, const char* nome, const QVariant& tel, const QVariant& fax) {
      db.execute(QStringLiteral("INSERT INTO tb_mag_fornit (fs_fornit_id, fs_fornit_tipo, fs_fornit_ragsoc, "
                                "fs_fornit_tel, fs_fornit_fax) VALUES (?, 'F', ?, ?, ?)"),
                 {QString::fromLatin1(id), QString::fromUtf8(nome), tel, fax});
    };
    fornitore("F1", "Acme s.r.l.", QStringLiteral("075 123456"), QStringLiteral("075 654321"));
    fornitore("F2", "BETA SNC", QStringLiteral("02 111"), QVariant());
    fornitore("F3", "GAMMA", QStringLiteral(" "), QStringLiteral("0123"));
    fornitore("F4", "DELTA", QVariant(), QStringLiteral("0456"));

    // The INSERT names no columns, so it relies on the table having exactly three, in the order
    // school, number, description. T001 must equal dati.sede_moduli or Lista_Ora.txt comes out
    // empty.
    const auto modulo = [&db](int id, const char* descrizione) {
      db.execute(QStringLiteral("INSERT INTO tb_peo_orariom VALUES ('T001', ?, ?)"),
                 {id, QString::fromUtf8(descrizione)});
    };
    modulo(1, "Mattino 36 h                        10nssssss2160");
    // A number of four digits, one more than the column of Lista_Ora.txt can hold: it is written
    // as 123.
    modulo(1234, "Modulo lungo");

    const auto giustificativo = [&db](const char* os, const char* id, const char* desc, const QVariant& tasto,
                                      const QVariant& nota) {
      db.execute(QStringLiteral("INSERT INTO tb_peo_assb (fs_assb_doc_ata, fs_assb_os, fs_assb_id, fs_assb_desc, "
                                "fi_assb_int, fs_assb_tp_cum) VALUES ('1', ?, ?, ?, ?, ?)"),
                 {QString::fromLatin1(os), QString::fromLatin1(id), QString::fromUtf8(desc), tasto, nota});
    };
    giustificativo("SS", "PB", "Permesso breve", 5, QStringLiteral("1"));
    // Key 0 stands for a justification without a key. It must not reach Lista_Per.txt, and the
    // layout test looks for a line starting with "0  " to prove it.
    giustificativo("SS", "NO", "Senza tasto", 0, QStringLiteral("1"));
    giustificativo("SS", "FE", "Ferie", 12, QStringLiteral("0"));
    giustificativo("SS", "MV", "Malattia con visita specialistica prolungata", 2, QStringLiteral("1"));
    giustificativo("SS", "LG", "Codice a quattro cifre", 1234, QStringLiteral("0"));
    giustificativo("EE", "XX", "Altro ordine", 7, QStringLiteral("0"));

    // An invalid attivo means no tb_alu_sit row is inserted, which is a different case from a row
    // with flag "0". The five students below cover flag "1", flag "0" and no row, and together
    // must give one line in Rubri_Stu.001.
    const auto alunno = [&db](const char* id, const char* cognome, const char* nome, const QVariant& tel,
                              const QVariant& tel2, const QVariant& attivo) {
      db.execute(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cogn, fs_alu_nome, "
                                "fs_alu_tel, fs_alu_tel2) VALUES (?, 'T005', ?, ?, ?, ?)"),
                 {QString::fromLatin1(id), QString::fromUtf8(cognome), QString::fromUtf8(nome), tel, tel2});
      if (attivo.isValid())
        db.execute(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, "
                                  "fs_sit_flg_act) VALUES (?, '0001', 'T005', '2024', ?)"),
                   {QString::fromLatin1(id), attivo});
    };
    alunno("ZA000001", "Rossi", "Giulia", QStringLiteral("075 11 22"), QStringLiteral("333 99"), QStringLiteral("1"));
    // No number of his own: not written, his tutor is.
    alunno("ZA000002", "Bianchi", "Luca", QVariant(), QString(), QStringLiteral("1"));
    alunno("ZA000003", "Verdi", "Ugo", QStringLiteral("075 33"), QVariant(), QStringLiteral("0"));
    alunno("ZA000004", "Blu", "Ada", QStringLiteral("075 44"), QVariant(), QVariant());
    alunno("ZA000005", "Viola", "Eva", QVariant(), QVariant(), QStringLiteral("1"));
    const auto tutore = [&db](const char* id, const char* cognome, const char* nome, const QVariant& tel) {
      db.execute(QStringLiteral("INSERT INTO tb_alu_tut (fs_tut_cod_id, fs_tut_cogn, fs_tut_nome, fs_tut_tel) "
                                "VALUES (?, ?, ?, ?)"),
                 {QString::fromLatin1(id), QString::fromUtf8(cognome), QString::fromUtf8(nome), tel});
    };
    tutore("ZT000001", "Rossi", "Piero", QStringLiteral("333 1 2"));
    tutore("ZT000002", "Rossi", "Lia", QVariant());
    tutore("ZT000003", "Neri", "Ivo", QStringLiteral("444"));
    tutore("ZT000004", "Neri", "Ada", QStringLiteral("555"));
    // Links a student to a tutor with a degree, and the degree decides who counts as a tutor. The
    // links below must give three lines: ZT000001 and ZT000003 for the first student, then
    // ZT000001 again for the second. ZT000002 has no phone and gives no line, yet still uses one
    // of the first student's three places.
    const auto famiglia = [&db](const char* alu, const char* tut, int grado) {
      db.execute(QStringLiteral("INSERT INTO tb_alu_fam (fs_fam_alu_id, fs_fam_tut_id, fi_fam_gr_par) VALUES (?, ?, ?)"),
                 {QString::fromLatin1(alu), QString::fromLatin1(tut), grado});
    };
    famiglia("ZA000001", "ZT000001", 0);
    famiglia("ZA000001", "ZT000002", 1);
    famiglia("ZA000001", "ZT000003", 2);
    famiglia("ZA000001", "ZT000004", 1);  // the fourth below 3: left out
    famiglia("ZA000002", "ZT000001", 0);  // shared with the first student
    famiglia("ZA000002", "ZT000004", 5);  // degree 5: not a tutor
    famiglia("ZA000005", "ZT000009", 0);  // no row of its own

    // Must end with a slash, since file() joins folder and name without adding one.
    dati.cartella = prova.cartella() + QStringLiteral("/PRESENZE/001/");
    dati.terminale = QStringLiteral("001");
    dati.descrizione_sede = QStringLiteral("Sede centrale - ingresso");
    dati.anno_scolastico = QStringLiteral("2024/2025");
    dati.anno_curricoli = QStringLiteral("2024");
    dati.versione = QStringLiteral("010000");
    dati.data_versione = QStringLiteral(" del 01/01/2020");
    dati.sede_moduli = QStringLiteral("T001");
    dati.scuola_rubriche = QStringLiteral("T005");
    // The position in this list is what goes into the employee record. ROSSI, 000001, is second
    // and so gets "2". 000009 is not among dati.dipendenti and the third place is empty, so the
    // run counts one referent.
    dati.referenti = {QStringLiteral("000009"), QStringLiteral("000001"), QString()};
    dati.tutti = true;
    // A fixed day instead of the current one, so that the output can be compared byte for byte
    // whenever the test runs.
    dati.oggi = QDate(2025, 1, 15);
    // The employee list comes from here and not from tb_cnl_dip: VERDI is suspended in the table
    // and is exported all the same. SENZA has no badge and is skipped, leaving three of four. The
    // other badges try a short number, one with leading zeros and one of twelve digits, longer
    // than the ten of the record.
    dati.dipendenti = {{QStringLiteral("BIANCHI"), QStringLiteral("ANNA"), QStringLiteral("000002"), QStringLiteral("00045")},
                       {QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("000001"), QStringLiteral("123")},
                       {QStringLiteral("SENZA"), QStringLiteral("BADGE"), QStringLiteral("000007"), QString()},
                       {QStringLiteral("VERDI"), QStringLiteral("LUCA"), QStringLiteral("000003"),
                        QStringLiteral("123456789012")}};
  }
  Esito_Esportazione esporta() { return Esporta_Dipendenti(ambiente(), QStringLiteral("GESTIONE ORARI"), dati); }
  QString file(const QString& nome) const { return dati.cartella + nome; }

  Dati_Esportazione dati;
};

// Every file a complete run leaves in the folder. Its size also serves to detect leftover
// temporary files, so a new export file must be added here and to the reference folder.
const QStringList Tutti_I_File = {QStringLiteral("Lista_Dip.001"), QStringLiteral("Lista_Dip_001.log"),
                                  QStringLiteral("Lista_Ora.txt"),  QStringLiteral("Lista_Per.txt"),
                                  QStringLiteral("Rubri_Dip.txt"),  QStringLiteral("Rubri_For.txt"),
                                  QStringLiteral("Rubri_Stu.001"),  QStringLiteral("Rubri_Tut.001")};

TEST_F(Esportazione, TheFilesOfATerminalByteForByte) {
  const Esito_Esportazione esito = esporta();
  EXPECT_EQ(esito.fine, Fine_Esportazione::Completa);
  EXPECT_EQ(esito.dipendenti, 3);
  EXPECT_EQ(esito.referenti, 1);
  EXPECT_EQ(esito.studenti, 1);
  EXPECT_EQ(esito.tutori, 3);
  for (const QString& nome : Tutti_I_File) {
    ASSERT_TRUE(QFile::exists(file(nome))) << nome.toStdString();
    // Setting this variable replaces the references with the files just written, so the comparison
    // that follows passes by construction. Look through the changed references before keeping
    // them. QFile::copy does not overwrite an existing file, hence the remove first.
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QFile::remove(Cartella_Riferimento + nome);
      QFile::copy(file(nome), Cartella_Riferimento + nome);
    }
    EXPECT_EQ(contenuto(file(nome)), contenuto(Cartella_Riferimento + nome)) << nome.toStdString();
    // Every file reads as Windows-1252.
    QProcess iconv;
    // Needs the iconv program on the machine: if it can't start, waitForFinished returns false and
    // the test stops here. A byte with no meaning in Windows-1252 makes iconv exit with an error.
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                                          QStringLiteral("UTF-8"), file(nome)});
    ASSERT_TRUE(iconv.waitForFinished());
    EXPECT_EQ(iconv.exitCode(), 0) << nome.toStdString();
    // The listing is the one the person reads, opened for them: UTF-8 with its mark; the terminal's
    // files are Windows-1252 alone.
    EXPECT_EQ(contenuto(file(nome)).startsWith("\xEF\xBB\xBF"), nome == QStringLiteral("Lista_Dip_001.log"))
        << nome.toStdString();
  }
  EXPECT_TRUE(QDir(dati.cartella).entryList(QDir::Files).size() == Tutti_I_File.size()) << "no temporary file left";
  // Compared character for character, including line breaks written as LF then CR. The numbers are
  // the counters checked above, so a change to the fixture rows has to be carried into this text
  // too.
  EXPECT_EQ(
      esito.riepilogo,
      QStringLiteral("Sono Stati Esportati in ") + QDir::toNativeSeparators(dati.cartella) +
          QStringLiteral(":\n\r"
                         "- n. 3 Dipendenti in <Lista_Dip.001>.\n\r"
                         "- La lista dei Giustificativi in <Lista_Per.txt>.\n\r"
                         "- La lista dei Moduli Orario in <Lista_Ora.txt\n\r"
                         "- La Rubrica Telefonica del Personale attivo <Rubri_Dip.txt>.\n\r"
                         "- La Rubrica Telefonica dei Fornitori <Rubri_For.txt>.\n\r"
                         "- La Rubrica Telefonica di n. 1 Studenti dell'a.s.2024/2025 <Rubri_Stu.001>.\n\r"
                         "- La Rubrica Telefonica di n. 3 Tutori <Rubri_Tut.001>.\n\r"));
  EXPECT_EQ(esito.listato, file(QStringLiteral("Lista_Dip_001.log")));
}

// Checks widths and fields directly, so a wrong layout is still caught after the reference files
// have been regenerated.
TEST_F(Esportazione, TheLayoutsHoldWhateverTheReferenceFilesSay) {
  esporta();
  const QList<QByteArray> lista = righe(file(QStringLiteral("Lista_Dip.001")));
  ASSERT_EQ(lista.size(), 1 + 3);
  for (qsizetype i = 0; i < lista.size(); ++i) {
    const QByteArray& r = lista.at(i);
    // On disk a record takes 256 bytes: 254 characters, CR and LF. righe() has removed the LF,
    // which leaves 255.
    ASSERT_EQ(r.size(), 255) << "254 characters and CR";
    EXPECT_TRUE(r.endsWith('\r'));
    if (i > 0) {
      // An employee uses the first 51 characters, 40 for the name, 10 for the badge and 1 for the
      // referent. The other 203 are blanks that bring the record to 254. Record 0 is the header
      // and follows another layout.
      EXPECT_EQ(r.mid(51, 203), QByteArray(203, ' ')) << "an employee record";
    }
  }
  // "ROSSI MARIO", badge 123, second referent.
  const QString rossi = shell::Cripta_Decripta(QStringLiteral("D"), QString::fromLatin1(lista.at(2).left(51)));
  // The 51 characters are stored enciphered and must be deciphered before they can be compared.
  // Record 2 is ROSSI because the header is 0 and BIANCHI is 1. Badge 123 is filled with zeros on
  // the left to ten digits.
  EXPECT_EQ(rossi, QStringLiteral("ROSSI MARIO").leftJustified(40) + QStringLiteral("0000000123") + QLatin1Char('2'));
  const QList<QByteArray> listato = righe(file(QStringLiteral("Lista_Dip_001.log")));
  ASSERT_EQ(listato.size(), 2 + 3);
  EXPECT_EQ(listato.at(1), QByteArray("COGNOME E NOME                          |N.BADGE   |R|\r"));
  // 40 for the name, 10 for the badge, 1 for the referent and three bars make 54, plus the CR.
  for (int i = 2; i < listato.size(); ++i) EXPECT_EQ(listato.at(i).size(), 54 + 1);
  for (const QByteArray& r : righe(file(QStringLiteral("Lista_Ora.txt")))) EXPECT_EQ(r.size(), 43 + 1);
  for (const QByteArray& r : righe(file(QStringLiteral("Lista_Per.txt")))) EXPECT_FALSE(r.startsWith("0  "));
  for (const char* nome : {"Rubri_Dip.txt", "Rubri_For.txt", "Rubri_Stu.001", "Rubri_Tut.001"})
    for (const QByteArray& r : righe(file(QString::fromLatin1(nome)))) {
      // A name of 25, two numbers of 15 and three bars make 58, plus the CR.
      EXPECT_EQ(r.size(), 58 + 1) << nome;
      EXPECT_TRUE(r.endsWith('\r')) << nome;
    }
  for (const QByteArray& r : righe(file(QStringLiteral("Rubri_Dip.txt"))))
    EXPECT_EQ(r, r.toUpper());
  // The leading LF ties the name to the start of a line, and the final CR LF shows that nothing
  // follows the last bar. Only the first blank of the number has become a dash.
  EXPECT_TRUE(contenuto(file(QStringLiteral("Rubri_Dip.txt")))
                  .contains("\nROSSI MARIO              |06-1234 567    |               |\r\n"));
}

TEST_F(Esportazione, AppendingAddsTheEmployeesWithoutAHeader) {
  esporta();
  // Answers are set before the run that asks the questions. No means append, Yes overwrite and
  // Cancel stop. The employee list and the student and tutor phone books are asked about
  // separately.
  host().answerMessage(mb::No, QStringLiteral("La Lista dei Dipendenti <Lista_Dip.001> già esiste. Confermare con:"));
  host().answerMessage(mb::No, QStringLiteral("La rubrica dei Tutori <Rubri_Tut.001> e degli Studenti <Rubri_Stu.001>"));
  const Esito_Esportazione esito = esporta();
  EXPECT_TRUE(esito.accoda);
  // One header, then the three employees of each run: appending must not write a second header in
  // the middle of the file.
  EXPECT_EQ(righe(file(QStringLiteral("Lista_Dip.001"))).size(), 1 + 3 + 3);
  EXPECT_EQ(righe(file(QStringLiteral("Lista_Dip_001.log"))).size(), 2 + 3) << "the listing is new at every run";
  EXPECT_EQ(righe(file(QStringLiteral("Rubri_Tut.001"))).size(), 6);
  EXPECT_EQ(righe(file(QStringLiteral("Rubri_Dip.txt"))).size(), 3) << "the staff phone book is written anew";
  // Yes overwrites.
  host().answerMessage(mb::Yes, QStringLiteral("La Lista dei Dipendenti <Lista_Dip.001> già esiste."));
  host().answerMessage(mb::Yes, QStringLiteral("La rubrica dei Tutori"));
  esporta();
  for (const QString& nome : Tutti_I_File)
    EXPECT_EQ(contenuto(file(nome)), contenuto(Cartella_Riferimento + nome)) << nome.toStdString();
  // Cancel stops before anything is written.
  host().answerMessage(mb::Cancel, QStringLiteral("La Lista dei Dipendenti"));
  EXPECT_EQ(esporta().fine, Fine_Esportazione::Annullata);
}

TEST_F(Esportazione, ANewListWithNobodyWrittenEndsTheRun) {
  // With tutti false each employee has to be confirmed. No answer is set for SENZA BADGE, who has
  // no badge to export.
  dati.tutti = false;
  host().answerMessage(mb::No, QStringLiteral("Confermi la esportazione di BIANCHI ANNA"));
  host().answerMessage(mb::No, QStringLiteral("Confermi la esportazione di ROSSI MARIO"));
  host().answerMessage(mb::Cancel, QStringLiteral("Confermi la esportazione di VERDI LUCA"));
  const Esito_Esportazione esito = esporta();
  EXPECT_EQ(esito.fine, Fine_Esportazione::Nessun_Dipendente);
  EXPECT_EQ(esito.referenti, 1) << "a referent answered No still counts";
  // Only the header record is left, and in the listing only its two heading lines. The run ends
  // before the other six files are started.
  EXPECT_EQ(righe(file(QStringLiteral("Lista_Dip.001"))).size(), 1);
  EXPECT_EQ(righe(file(QStringLiteral("Lista_Dip_001.log"))).size(), 2);
  EXPECT_EQ(QDir(dati.cartella).entryList(QDir::Files).size(), 2);
}

TEST_F(Esportazione, EmptyTablesGiveEmptyFilesAndTheOthersAreWritten) {
  auto& db = ambiente().connessione();
  db.execute(QStringLiteral("DELETE FROM tb_mag_fornit"));
  // No row has the codes T999 and T998, so modules, students and tutors come out empty without
  // deleting anything.
  dati.sede_moduli = QStringLiteral("T999");
  dati.scuola_rubriche = QStringLiteral("T998");
  const Esito_Esportazione esito = esporta();
  EXPECT_TRUE(contenuto(file(QStringLiteral("Lista_Ora.txt"))).isEmpty());
  // Needed beside the check above, because contenuto() returns an empty array for a missing file
  // as well.
  EXPECT_TRUE(QFile::exists(file(QStringLiteral("Lista_Ora.txt"))));
  EXPECT_TRUE(contenuto(file(QStringLiteral("Rubri_For.txt"))).isEmpty());
  EXPECT_EQ(contenuto(file(QStringLiteral("Lista_Per.txt"))), contenuto(Cartella_Riferimento + QStringLiteral("Lista_Per.txt")));
  EXPECT_EQ(contenuto(file(QStringLiteral("Rubri_Dip.txt"))), contenuto(Cartella_Riferimento + QStringLiteral("Rubri_Dip.txt")));
  EXPECT_TRUE(contenuto(file(QStringLiteral("Rubri_Stu.001"))).isEmpty());
  // With nobody to count, the lines for students and tutors drop out of the summary, while the
  // line for the modules stays even though its file is empty.
  EXPECT_FALSE(esito.riepilogo.contains(QStringLiteral("Studenti")));
  EXPECT_FALSE(esito.riepilogo.contains(QStringLiteral("Tutori")));
  EXPECT_TRUE(esito.riepilogo.contains(QStringLiteral("<Lista_Ora.txt")));
}

TEST_F(Esportazione, AFailingWriteLeavesTheEarlierFileAndTheRunGoesOn) {
  esporta();
  const QByteArray prima = contenuto(file(QStringLiteral("Lista_Dip.001")));
  // Makes the new list differ from the earlier one, so that finding the old bytes afterwards
  // proves the file was not replaced. Header and four employees need 5 x 256 = 1280 bytes, against
  // the 700 given to DiscoPieno.
  dati.dipendenti.push_back({QStringLiteral("NUOVO"), QStringLiteral("DIPENDENTE"), QStringLiteral("000010"),
                             QStringLiteral("99")});
  host().answerMessage(mb::Yes, QStringLiteral("La Lista dei Dipendenti"));
  // The list of five records does not fit; the other files do.
  support::DiscoPieno disco(700);
  host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub Esporta_Dipendenti :"));
  host().answerMessage(mb::Yes, QStringLiteral("La rubrica dei Tutori"));
  const Esito_Esportazione esito = esporta();
  disco.libera();
  EXPECT_EQ(contenuto(file(QStringLiteral("Lista_Dip.001"))), prima);
  // Messages are counted from 0: the question about the existing list, the full disk, then this
  // error. The first run must have shown none, and an extra message before this one would shift
  // the index.
  EXPECT_TRUE(host().messages().at(2).text.contains(QStringLiteral("61-Disco pieno <Lista_Dip.001>")));
  // A file that failed is missing from both scritti and the summary, while the files after it are
  // still written and listed.
  EXPECT_FALSE(esito.scritti.contains(QStringLiteral("Lista_Dip.001")));
  EXPECT_TRUE(esito.scritti.contains(QStringLiteral("Rubri_For.txt")));
  EXPECT_FALSE(esito.riepilogo.contains(QStringLiteral("Dipendenti in <")));
  EXPECT_EQ(QDir(dati.cartella).entryList(QDir::Files).size(), Tutti_I_File.size()) << "no temporary file left";
}

TEST(Tracciati, RecordsAndLines) {
  const QString testata = Record_Testata(QStringLiteral("010000"), QStringLiteral(" del 01/01/2020"),
                                         QStringLiteral("Sede"), QStringLiteral("2024/2025"));
  EXPECT_EQ(testata.size(), 254);
  // 7 for "Release", 6 for the version, 15 for its date, 30 for the site and 10 for the blank and
  // school year make 68.
  EXPECT_EQ(testata.left(68), QStringLiteral("Release010000 del 01/01/2020") + QStringLiteral("Sede").leftJustified(30) +
                                  QStringLiteral(" 2024/2025"));
  const QString lungo = Record_Dipendente(QString(50, QLatin1Char('A')), QStringLiteral("B"),
                                          QStringLiteral("123456789012"), QLatin1Char('N'));
  // Name and surname are joined and then cut to 40, so the "B" is lost here. A badge that is too
  // long keeps its last ten digits: 123456789012 becomes 3456789012.
  EXPECT_EQ(lungo.left(51), QString(40, QLatin1Char('A')) + QStringLiteral("3456789012N"));
  // A character outside Windows-1252 becomes "?" before the record is counted.
  EXPECT_EQ(Record_Dipendente(QStringLiteral("Łukasz"), QStringLiteral("Ö"), QStringLiteral("1"), QLatin1Char('1'))
                .left(51),
            QStringLiteral("?ukasz Ö").leftJustified(40) + QStringLiteral("00000000011"));
  EXPECT_EQ(Formatta_Telefono(QStringLiteral("06 1234 567")), QStringLiteral("06-1234 567"));
  EXPECT_EQ(Formatta_Telefono(QStringLiteral(" ")), QStringLiteral("-"));
  EXPECT_EQ(Formatta_Telefono(QStringLiteral("061234")), QStringLiteral("061234"));
  // The line builder formats the numbers itself, so it must be given them as stored. Formatting
  // twice would turn the second blank into a dash too, giving 06-1234-567. It leaves the case of
  // the name alone.
  EXPECT_EQ(Riga_Rubrica(QStringLiteral("Rossi Mario"), QStringLiteral("06 1234 567"), QString()),
            QStringLiteral("Rossi Mario              |06-1234 567    |               |"));
  EXPECT_EQ(Riga_Giustificativo(12, QStringLiteral("Ferie"), QStringLiteral("0")),
            QStringLiteral("12 |Ferie                              |0|"));
  EXPECT_EQ(Riga_Modulo(1234, QStringLiteral("Modulo")).left(4), QStringLiteral("123|"));
  // ß and µ stay as they are. QString::toUpper would turn ß into SS, making the text longer, and µ
  // into a Greek capital that Windows-1252 does not have.
  EXPECT_EQ(Maiuscolo(QStringLiteral("straße µ à")), QStringLiteral("STRAßE µ À"));
}

}  // namespace
