// The control listing on the demo's links: the "|" and TAB files and the preview over two pages
// against their golden files, with the checks an outside tool makes of them; the heading's school.

#include "prova_collegamenti.h"

#include "support/oro_prova.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace prova_collegamenti {

namespace {

const QString kOro = QStringLiteral(BRONDAL_TEST_DATA "/collegamenti_ritenute");
// Eight columns of 9 characters, two of 11 and 11 bars make 72 + 22 + 11 = 105 characters. The
// tests below take their row widths from this.
const QString kTitoli = QStringLiteral(
    "|Nomina   |Liquidaz.|Tipo Voce|Voce     |Prog.    |Percent. |Da Vers. "
    "|Tp/Co/Sot_D|Tp/Co/Sot_A|Creditore|");

// The count in "Sono Stati creati n.  <n> nuovi collegamenti.".
int numeroCreati(const QString& messaggio) {
  // Built once, at the first call. The full stops are escaped and both ends are anchored, so a
  // message with other wording or more text gives no match.
  static const QRegularExpression numero(
      QStringLiteral("^Sono Stati creati n\\.  ([0-9]+) nuovi collegamenti\\.$"));
  const QRegularExpressionMatch m = numero.match(messaggio);
  // -1 can never equal a number of rows, so a message of another form fails the caller's
  // comparison.
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The output of a shell command over `file` (as "$1"); nullopt when the shell cannot run.
std::optional<QString> comando(const QString& script, const QString& file) {
  QProcess p;
  // After -c the first extra argument becomes $0 and the next one $1. The path therefore reaches
  // the script as an argument and is not pasted into its text, so blanks in it do no harm where
  // the script quotes "$1".
  p.start(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("bash"), file});
  // waitForFinished gives up after Qt's default of 30 seconds, so a script that hangs ends as
  // nullopt too.
  if (!p.waitForStarted() || !p.waitForFinished()) return std::nullopt;
  // The exit code is not looked at. Error text is joined to the output instead, so a tool that
  // complains spoils an expected empty or exact answer.
  return QString::fromLocal8Bit(p.readAllStandardOutput()) + QString::fromLocal8Bit(p.readAllStandardError());
}

}  // namespace

class CollegamentiStampa : public ProvaCollegamenti {
 protected:
  // Every 2023 link copied into 2024 into a file with separator `codice`; gives the file's bytes.
  QByteArray copiaSuFile(const QString& codice, int& creati) {
    QVBISTBI& f = apri();
    // Choice 2 sends the listing to a file, hence the file name queued below. The tests that leave
    // it alone read the preview with recordVideo().
    EXPECT_TRUE(f.dstampa(2).click());
    EXPECT_TRUE(f.Sep_Campo.focus());
    f.Sep_Campo.setText(codice);
    EXPECT_TRUE(f.Crea_Tutti.click());
    imposta(f, QStringLiteral("2023"), {}, {}, QStringLiteral("2024"), {}, {});
    const QString percorso = QDir(prova.cartella()).filePath(QStringLiteral("collegamenti.txt"));
    // The click on CmdOk runs the whole job, dialogs included, before it returns, so every answer
    // must be queued ahead of it.
    host().answerSaveFile(percorso);
    host().answerMessage(mb::Ok, QStringLiteral("Sono Stati creati n. "));
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    EXPECT_TRUE(f.CmdOk.click());
    // The count is in the last message but one, because "Elaborazione terminata" comes after it.
    // With fewer than two messages the index would fall outside the list, hence the -1.
    creati = host().messages().size() >= 2
                 ? numeroCreati(host().messages()[host().messages().size() - 2].text)
                 : -1;
    host().closeForm(f);
    QFile file(percorso);
    // An ASSERT cannot stand in a function that returns a value. If the file does not open, the
    // failure is recorded and the caller gets no bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << percorso.toStdString();
    return file.readAll();
  }
};

TEST_F(CollegamentiStampa, FileConBarraVerticale) {
  const int prima = conta(QStringLiteral("fs_ritcnt_anno = '2024'"));
  int creati = 0;
  // The separator is typed as a decimal character code: 124 is "|".
  const QByteArray byte = copiaSuFile(QStringLiteral("124"), creati);
  // The demo's three links already in 2024 are passed over.
  EXPECT_EQ(creati, conta(QStringLiteral("fs_ritcnt_anno = '2023'")) - 3);
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2024'")), prima + creati);
  support::confrontaOroRighe(kOro, QStringLiteral("copia_barra.txt"), byte);

  // The split leaves the CR on each row and adds an empty piece after the last line feed. Three
  // links would give a title, three rows and that empty piece: five elements.
  const QList<QByteArray> righe = byte.split('\n');
  ASSERT_GT(righe.size(), 2);
  EXPECT_TRUE(righe.back().isEmpty());
  EXPECT_EQ(righe.size() - 1, creati + 1);
  EXPECT_EQ(righe.front(), kTitoli.toLatin1() + "\r");
  // Unlike the preview, which repeats its heading on every page, the file has the titles once.
  EXPECT_EQ(byte.count(kTitoli.toLatin1()), 1);
  // Stops one short of the end, to leave out the empty piece after the last line feed.
  for (qsizetype i = 0; i + 1 < righe.size(); ++i) {
    EXPECT_TRUE(righe[i].endsWith('\r')) << i;
    // 105 characters of row and the CR.
    EXPECT_EQ(righe[i].size(), 106) << i;
    EXPECT_EQ(righe[i].count('|'), 11) << i;
  }

  // The same checks by outside tools, and the count read back by the sqlite3 client.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("barra.txt"));
  {
    // The inner block closes the file, so that its bytes are on disk before the shell tools read
    // it.
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(byte);
  }
  // awk prints the number of each wrong line, so no output means success. Eleven bars cut a row
  // into 12 fields, the first and last empty. LC_ALL=C makes length count bytes, since an accented
  // letter in the file is one byte that is not valid UTF-8.
  const std::optional<QString> awk = comando(
      QStringLiteral("tr -d '\\r' < \"$1\" | LC_ALL=C awk -F'|' 'length($0)!=105||NF!=12{print NR}'"), file);
  ASSERT_TRUE(awk.has_value());
  EXPECT_TRUE(awk->isEmpty()) << awk->toStdString();
  // As many lines must end in CR as there are line feeds. The two fallbacks differ ("" and "?"),
  // so the check fails if neither command can run.
  EXPECT_EQ(comando(QStringLiteral("grep -c $'\\r$' \"$1\" || true"), file).value_or(QString()).trimmed(),
            comando(QStringLiteral("wc -l < \"$1\""), file).value_or(QStringLiteral("?")).trimmed());
  EXPECT_EQ(comando(QStringLiteral("iconv -f WINDOWS-1252 -t UTF-8 \"$1\" > /dev/null && echo ok"), file)
                .value_or(QString())
                .trimmed(),
            QStringLiteral("ok"));
  // The client is a separate process with its own connection, so it counts only rows that were
  // really committed. Where it is not installed the script answers "assente" and the comparison is
  // left out.
  const std::optional<QString> sqlite =
      comando(QStringLiteral("command -v sqlite3 > /dev/null || { echo assente; exit; }; sqlite3 \"$1\" "
                             "\"SELECT COUNT(*) FROM tb_cnt_ritcnt WHERE fs_ritcnt_anno = '2024'\""),
              prova.fileDatabase());
  if (sqlite && sqlite->trimmed() != QLatin1String("assente")) {
    EXPECT_EQ(sqlite->trimmed(), QString::number(prima + creati));
  }

  // Again: nothing to copy, and nothing reaches a file: no title line.
  QVBISTBI& f = apri();
  // The first run has given every 2023 link its 2024 counterpart, so this one finds only links to
  // pass over.
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Crea_Tutti.click());
  imposta(f, QStringLiteral("2023"), {}, {}, QStringLiteral("2024"), {}, {});
  const QString vuoto = QDir(prova.cartella()).filePath(QStringLiteral("vuoto.txt"));
  host().answerSaveFile(vuoto);
  host().answerMessage(
      mb::Ok, QStringLiteral("Le Selezioni impostate non hanno consentito la creazione di collegamenti."));
  ASSERT_TRUE(f.CmdOk.click());
  // QFileInfo gives size 0 for a missing file as well as for an empty one, so either outcome is
  // accepted.
  EXPECT_EQ(QFileInfo(vuoto).size(), 0);
}

TEST_F(CollegamentiStampa, FileConTabulazioneRestaTesto) {
  int creati = 0;
  // 9 is the character code of TAB.
  const QByteArray byte = copiaSuFile(QStringLiteral("9"), creati);
  EXPECT_GT(creati, 0);
  support::confrontaOroRighe(kOro, QStringLiteral("copia_tab.txt"), byte);
  EXPECT_TRUE(
      byte.startsWith(QString(kTitoli).replace(QLatin1Char('|'), QLatin1Char('\t')).toLatin1() + "\r\n"));
  // A text file under the name chosen: no workbook beside it.
  EXPECT_FALSE(QFile::exists(QDir(prova.cartella()).filePath(QStringLiteral("collegamenti.xlsx"))));
}

TEST_F(CollegamentiStampa, VideoSuDuePagine) {
  QVBISTBI& f = apri();
  // The second and third values of each group are the liquidation and the nomina, as the title
  // checked below shows.
  imposta(f, QStringLiteral("2023"), QStringLiteral("0001"), QStringLiteral("R01"), QStringLiteral("2024"),
          QStringLiteral("0001"), QStringLiteral("R01"));
  host().answerMessage(mb::Ok, QStringLiteral("Sono Stati creati n.  64 nuovi collegamenti."));
  ASSERT_TRUE(f.CmdOk.click());
  const QStringList record = recordVideo();
  support::chiudiVideo(host());
  // Page 1 takes 66 records. Page 2 has seven of heading (six and the closing rule) and the 8
  // links left over from 64 - 56.
  ASSERT_EQ(record.size(), 66 + 6 + 1 + 8);
  for (const QString& r : record) EXPECT_EQ(r.size(), 132) << r.toStdString();
  QByteArray testo;
  for (const QString& r : record) testo += r.toLatin1() + '\n';
  support::confrontaOroRighe(kOro, QStringLiteral("video_due_pagine.txt"), testo);
  // Each page: the heading at its top, the first rule at the same record, the sheet number.
  for (const int pagina : {0, 1}) {
    // Page 2 starts at record 66, straight after the blank ones that fill page 1.
    const int inizio = pagina * 66;
    EXPECT_EQ(record[inizio], QString(132, QLatin1Char('=')));
    EXPECT_EQ(record[inizio + 1].mid(124, 4), pagina == 0 ? QStringLiteral("0001") : QStringLiteral("0002"));
    EXPECT_TRUE(record[inizio + 3].startsWith(
        QStringLiteral("Tabella collegamenti Ritenute/conti Anno: 2024 "
                       "Liquidazione = 0001 - RATA ORDINARIA Nomina = R01 - ")));
    EXPECT_TRUE(record[inizio + 4].startsWith(QStringLiteral("|---------|")));
    EXPECT_TRUE(record[inizio + 5].startsWith(kTitoli));
    EXPECT_EQ(record[inizio + 6], record[inizio + 4]);
  }
  // 56 links on page 1, then blank records to its end; the 57th opens page 2.
  EXPECT_TRUE(record[7 + 55].startsWith(QStringLiteral("|R01      |0001     |")));
  // Links take records 7 to 62, which leaves 63, 64 and 65 blank.
  for (int i = 7 + 56; i < 66; ++i) EXPECT_TRUE(record[i].trimmed().isEmpty()) << i;
  EXPECT_TRUE(record[66 + 7].startsWith(QStringLiteral("|R01      |0001     |")));
  // The school chosen: type and name, " - " twice, its mechanographic code.
  EXPECT_TRUE(record[1].contains(QStringLiteral(" -  - Cod.Mec.:"))) << record[1].toStdString();
}

TEST_F(CollegamentiStampa, ScuolaPrincipaleSullaRigaVuota) {
  QVBISTBI& f = apri();
  // The last entry of the list is the one without a school. The heading then takes its codes from
  // the global settings.
  ASSERT_TRUE(f.Scuola_Sel.choose(f.Scuola_Sel.listCount() - 1));
  ASSERT_TRUE(f.Crea_Tutti.click());
  imposta(f, QStringLiteral("2023"), {}, {}, QStringLiteral("2024"), {}, {});
  // Only the beginning of the text is given, because the count that follows it is not fixed here.
  host().answerMessage(mb::Ok, QStringLiteral("Sono Stati creati n. "));
  ASSERT_TRUE(f.CmdOk.click());
  const QStringList record = recordVideo();
  support::chiudiVideo(host());
  ASSERT_GT(record.size(), 4);
  const shell::Globali& g = shell::globali(ambiente());
  EXPECT_TRUE(record[1].startsWith(QStringLiteral("=== ") + g.Cod_Mec_Scuola +
                                   QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola + QLatin1Char(' ')))
      << record[1].toStdString();
  // No destination lists chosen: the title ends after the year.
  EXPECT_EQ(record[3].trimmed(), QStringLiteral("Tabella collegamenti Ritenute/conti Anno: 2024"));
}

TEST_F(CollegamentiStampa, ColonneDellaRiga) {
  // Each row names only the fields it is about, and the others keep the defaults of the fixture.
  // Here a Null progressive number must print as blanks and "0" must print as "Si".
  inserisci({.ritenuta = QStringLiteral("0101"), .prog = QVariant(), .danliq = QStringLiteral("0")});
  // Zeros must print as digits, "000", and not as blanks as a Null does. "1" must print as "No".
  inserisci(
      {.ritenuta = QStringLiteral("0102"), .aggr = 0, .conto = 0, .sotto = 0, .danliq = QStringLiteral("1")});
  inserisci({.ritenuta = QStringLiteral("0103"),
             .creditore = QStringLiteral("  ABCDEFGHIJKL  "),
             .danliq = QVariant()});
  QVBISTBI& f = apri();
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.focus());
  f.Sep_Campo.setText(QStringLiteral("124"));
  ASSERT_TRUE(f.Crea_Tutti.click());
  imposta(f, QStringLiteral("2030"), {}, {}, QStringLiteral("2031"), {}, {});
  const QString percorso = QDir(prova.cartella()).filePath(QStringLiteral("righe.txt"));
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Sono Stati creati n.  3 nuovi collegamenti."));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  // Dropping empty parts removes the piece after the last CR LF, which leaves the title and three
  // rows.
  const QStringList righe = contenuto(percorso).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(righe.size(), 4);
  const QStringList attese = {
      kTitoli,
      QStringLiteral("|R01      |0001     |ER       |0101     |         |         |Si       |123        |000 "
                     "       |000123   |"),
      QStringLiteral("|R01      |0001     |ER       |0102     |1        |         |No       |000        |000 "
                     "       |000123   |"),
      // A Null "Da Vers." is copied as "0"; a long value loses its end, the blanks ahead stay.
      QStringLiteral("|R01      |0001     |ER       |0103     |1        |         |Si       |123        |000 "
                     "       |  ABCDEFG|")};
  EXPECT_EQ(righe, attese);
  // The two are 0101, stored as "0", and 0103, whose Null became "0". 0102 keeps its "1".
  EXPECT_EQ(conta(QStringLiteral("fs_ritcnt_anno = '2031' AND fs_ritcnt_danliq = '0'")), 2);
}

// A column that cannot be read prints blank with its message, never a value it does not hold; the
// columns after it follow.
TEST_F(CollegamentiStampa, ColonnaIlleggibileStampataVuota) {
  inserisci({.danliq = QStringLiteral("1")});
  QVBISTBI& f = apri();
  // No run is started here: the heading is prepared and one row is asked for directly, so that the
  // recordset can be one the form would not make itself.
  f.PreparaIntestazione();
  // Two columns are left out on purpose: fs_ritcnt_danliq, and the third part of the destination,
  // which has only its _a aggregate and voice where the source has three parts.
  platform::db::Recordset rs =
      db().query(QStringLiteral("SELECT fs_ritcnt_tpnom, fs_ritcnt_codliq, fs_ritcnt_tvoc, fs_ritcnt_codrit, "
                                "fi_ritcnt_prog, fi_ritcnt_aggr, "
                                "fi_ritcnt_voce, fi_ritcnt_svoce, fi_ritcnt_aggr_a, fi_ritcnt_voce_a, "
                                "fs_ritcnt_debcre FROM tb_cnt_ritcnt "
                                "WHERE fs_ritcnt_anno = '2030'"));
  // Fields are numbered from 0 in the order of the titles, so 06 is "Da Vers." and 08 is
  // "Tp/Co/Sot_A".
  host().answerMessage(
      mb::Ok, QStringLiteral("Si è verificato un errore sul campo 06 della Sub Prepara_Riga.L'elaboraz.ne "
                             "riprende dal campo successivo:\n\r"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato un errore sul campo 08 della Sub Prepara_Riga."));
  QString riga;
  f.Prepara_Riga(rs, riga);
  // Field 08 is blank over its whole width although two of its three parts can be read: half a
  // value is not printed. Fields 07 and 09 show that the row goes on after each error.
  EXPECT_EQ(riga, QStringLiteral(
                      "|R01      |0001     |ER       |0101     |1        |         |         |123        "
                      "|           |000123   |"));
  EXPECT_EQ(host().messages().front().style, mb::Critical);
}

}  // namespace prova_collegamenti
