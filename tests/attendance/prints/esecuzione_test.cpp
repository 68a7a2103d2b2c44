// The run of the attendance print window on the demo database: the monthly sheets to a text file
// and to the preview, the checks before the output opens, nobody selected, the confirmation asked
// for each employee.

#include "attendance/prints/qvorstfp.h"

#include "../finestre/prova_finestre.h"
#include "platform/text/codec.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTime>

#include <utility>

namespace {

using attendance::prints::QVORSTFP;
namespace mb = platform::mb;

// The hours between two times of one day, "hh.mm", worked out here from the times alone.
QString durataAttesa(const QString& da, const QString& a) {
  // Each time is cut to whole minutes before the subtraction. 07:58:00 is minute 478 and 14:03:00
  // is minute 843, so m is 365. The exit must not come before the entry, or m turns negative.
  const int m = QTime::fromString(a, QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay() / 60000 -
                QTime::fromString(da, QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay() / 60000;
  // The part after the point is minutes, not a decimal fraction: 365 gives 6 and 5, padded to
  // "06.05".
  return QStringLiteral("%1.%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

// The two leading blanks belong to the printed line. They matter to the tests that compare with
// startsWith.
const QString Titolo_Foglio = QStringLiteral("  FOGLIO DI PRESENZA DEL MESE DI ");

// Every test opens the window through apriStampa, so all of them run on the same month. The
// expected dates are then read back from the window instead of being fixed to a year.
class EsecuzioneStampaPresenze : public prova_presenze::ProvaFinestre {
 protected:
  QVORSTFP& apriStampa() {
    QVORSTFP& f = apri<QVORSTFP>();
    // The list counts from zero, so 9 is the tenth month. The tests that look for "01/10/" and for
    // 31 day rows depend on this choice.
    f.Mese_Sel.choose(9);  // October of the year in the window: the demo's staff is in service
    return f;
  }
  // The employees the sheets are for: ATA staff with a module assignment.
  int conAssegnazione() {
    // EXISTS counts an employee once, however many assignments he has. The dates of the
    // assignments are not looked at, so the result is an upper limit for the sheets of one month
    // and not their exact number.
    return conta(
        QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip d WHERE d.fs_dip_doc_ata = 'A' AND EXISTS (SELECT 1 "
                       "FROM tb_peo_dipor o WHERE o.fs_dipor_dip = d.fs_dip_id)"));
  }
};

// Titles count the sheets begun and signature lines count the sheets completed. The test compares
// the two, then checks the layout of the day rows.
TEST_F(EsecuzioneStampaPresenze, IFogliDelMeseSuFileDiTesto) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.dstampa(2).click());
  // A workbook's name becomes a text file: the sheets are never a workbook.
  host().answerSaveFile(fileUscita(QStringLiteral("fogli.xls")));
  // An employee whose assignment ended before October has no module in the month: no sheet for
  // him, and the module is told once in the run.
  host().answerMessage(mb::Ok, QStringLiteral("Il codice modulo orario <0> indicato non Esiste"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  // The run shows its dialogs inside this click, so the file name and the message answers have to
  // be ready before it.
  ASSERT_TRUE(f.CmdOk.click());
  // This stops the test before element 0 of an empty list is read.
  ASSERT_EQ(host().saveDialogs().size(), 1u);
  // This is the name the window proposes. The name answered above is a different one, so the two
  // are checked apart.
  EXPECT_TRUE(host().saveDialogs()[0].fileName.endsWith(QLatin1String("Stampa_Fogli_Presenza.txt")))
      << host().saveDialogs()[0].fileName.toStdString();
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Elaborazione terminata"));
  // The name given was fogli.xls, but the output must be in fogli.txt and nothing may be left
  // under the first name.
  EXPECT_FALSE(QFile::exists(fileUscita(QStringLiteral("fogli.xls"))));
  const QByteArray bytes = leggi(fileUscita(QStringLiteral("fogli.txt")));
  ASSERT_FALSE(bytes.isEmpty());

  // Every line ends with CR LF and the text is Windows-1252.
  const QList<QByteArray> linee = bytes.split('\n');
  // Splitting "a\r\nb\r\n" at the line feed gives "a\r", "b\r" and an empty piece. An empty last
  // piece therefore proves that the last line is closed too.
  EXPECT_TRUE(linee.last().isEmpty());
  // The last piece is left out because no line feed follows it.
  for (qsizetype i = 0; i + 1 < linee.size(); ++i) ASSERT_TRUE(linee[i].endsWith('\r')) << i;
  const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
  // The outside check of the encoding runs only where iconv is installed. Elsewhere the test goes
  // on without it.
  if (!iconv.isEmpty()) {
    QProcess p;
    p.start(iconv, {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                    QStringLiteral("UTF-8"), fileUscita(QStringLiteral("fogli.txt"))});
    ASSERT_TRUE(p.waitForFinished());
    // iconv ends with a non-zero code when it meets a byte it cannot convert from Windows-1252.
    EXPECT_EQ(p.exitCode(), 0);
  }
  const QStringList righe = platform::text::fromWindows1252(bytes).split(QStringLiteral("\r\n"));
  // filter keeps the lines that contain the text, so this is the number of sheets begun.
  const int iniziati = int(righe.filter(Titolo_Foglio).size());
  const int fogli = int(righe.filter(QStringLiteral("PER PRESA VISIONE")).size());
  EXPECT_GT(fogli, 0);
  // Not an equality, because conAssegnazione also counts assignments that do not cover October.
  EXPECT_LE(iniziati, conAssegnazione());
  // Exactly one title has no signature line: the employee without a module in the month gets the
  // title, but his sheet is not completed.
  EXPECT_EQ(iniziati, fogli + 1);
  // The column titles and the day rows of every sheet.
  int giorni = 0;
  for (qsizetype i = 0; i < righe.size(); ++i) {
    if (righe[i].startsWith(QLatin1String("  GIORNO  MOTIVO ASSENZA"))) {
      EXPECT_EQ(righe[i].size(), 132);
      // The line under the column titles is narrower. Reading i + 1 stays inside the list, because
      // a line closed by CR LF has at least the empty last piece after it.
      EXPECT_EQ(righe[i + 1].size(), 127);
      EXPECT_TRUE(righe[i].contains(QLatin1String("SERVIZ.")));
    }
    // A day row is 132 wide, has no asterisk at index 2 and has a full stop at index 8, the last
    // of the four characters from index 5. The width is tested first so that at(2) is not called
    // on a shorter line.
    if (righe[i].size() == 132 && righe[i].at(2) != QLatin1Char('*') &&
        righe[i].mid(5, 4).endsWith(QLatin1Char('.')))
      ++giorni;
  }
  // October has 31 days and each completed sheet prints them all: three sheets would give 93 rows.
  // The sheet that was only begun must add none.
  EXPECT_EQ(giorni, fogli * 31);
  // The title is the second line of the output, at index 1. The preview test counts on the same
  // position within a page.
  EXPECT_TRUE(righe[1].startsWith(Titolo_Foglio + QStringLiteral("OTTOBRE ")));
}

TEST_F(EsecuzioneStampaPresenze, IFogliInAnteprimaIniziaOgnunoSuUnaPagina) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, QStringLiteral("Il codice modulo orario <0> indicato non Esiste"));
  ASSERT_TRUE(f.CmdOk.click());
  // Only the missing module is reported. Unlike the run to a file, the preview does not close with
  // "Elaborazione terminata".
  EXPECT_EQ(host().messages().size(), 1u) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  int pagine = 0;
  const QStringList righe = chiudiVideo(&pagine);
  const int fogli = int(righe.filter(Titolo_Foglio).size());
  // With a single sheet the page check below would never meet a page change.
  EXPECT_GT(fogli, 1);
  // Each sheet (about 60 lines) starts a 66-record page of its own.
  for (qsizetype i = 0; i < righe.size(); ++i)
    if (righe[i].startsWith(Titolo_Foglio)) {
      // The title is the second record of its page, so it must fall at index 1, 67, 133 and so on.
      EXPECT_EQ((i - 1) % 66, 0) << i;
    }
  EXPECT_GE(pagine, fogli);
}

// File output is chosen on purpose: the absence of a save dialog then shows that the name is
// checked before the output is opened.
TEST_F(EsecuzioneStampaPresenze, LApostrofoNelCognomeSiRifiutaPrimaDellUscita) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.Cod_In.focus());
  f.Cod_In.type(QStringLiteral("D'ANGELO"));
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerMessage(mb::Ok, QStringLiteral("caratte <'>"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QVORSTFP::Testo_Apostrofo);
  EXPECT_TRUE(host().saveDialogs().empty());
  // The focus has to be back on the refused field, although the print buttons were clicked after
  // it.
  EXPECT_TRUE(f.Cod_In.hasFocus());
}

TEST_F(EsecuzioneStampaPresenze, NessunDipendenteSelezionato) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.Cod_In.focus());
  f.Cod_In.type(QStringLiteral("NESSUNO"));
  // The focus leaves Cod_In before the run is asked for, so the typed name is no longer being
  // edited.
  f.Cod_Fi.focus();
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi"));
  ASSERT_TRUE(f.CmdOk.click());
  // Comparing the whole list also proves that no other message was shown.
  EXPECT_EQ(host().messageTexts(), QStringList{QVORSTFP::Testo_Nessun_Elemento});
  EXPECT_EQ(host().beeps(), 1);
  // An empty preview is not shown.
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
}

// The three answers cover the three ways on: Yes prints the sheet, No passes to the next employee,
// Cancel ends the run.
TEST_F(EsecuzioneStampaPresenze, LaConfermaPerOgniDipendente) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.dstampa(1).click());
  f.Pilota.tick();
  host().answerMessage(mb::Yes, QStringLiteral(" soddisfa le selezioni impostate.  Vuoi Trattarlo ?"));
  host().answerMessage(mb::No, QStringLiteral("Il Dipendente "));
  host().answerMessage(mb::Cancel, QStringLiteral("Il Dipendente "));
  ASSERT_TRUE(f.CmdOk.click());
  // Exactly three questions: after No the run still asks about another employee, after Cancel
  // about nobody else.
  ASSERT_EQ(host().messages().size(), 3u);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Stampa Pilotata"));
  const QStringList righe = chiudiVideo();
  // Only the employee confirmed with Yes has a sheet, and Cancel does not throw away what was
  // already printed.
  EXPECT_EQ(righe.filter(Titolo_Foglio).size(), 1);
}

}  // namespace

namespace {

TEST_F(EsecuzioneStampaPresenze, LeTimbratureDelMesePerDipendenteSuFile) {
  QVORSTFP& f = apriStampa();
  // Two days of punches of one ATA employee with a module (the tests' demo has none of its own):
  // a pair by the clock, and a pair whose exit was entered by hand.
  const QString dip =
      valore(QStringLiteral(
                 "SELECT d.fs_dip_id FROM tb_cnl_dip d WHERE d.fs_dip_doc_ata = 'A' AND EXISTS (SELECT 1 "
                 "FROM tb_peo_dipor o "
                 "WHERE o.fs_dipor_dip = d.fs_dip_id) ORDER BY d.fs_dip_cogn, d.fs_dip_nome, d.fs_dip_id"))
          .toString();
  ASSERT_FALSE(dip.isEmpty());
  const QDate primo = QDate::fromString(f.Dt(0).text(), QStringLiteral("dd/MM/yyyy"));
  // An unreadable date has month 0, so this also catches a text that was not parsed.
  ASSERT_EQ(primo.month(), 10);
  // In the last field 1 is an entry and 0 an exit. The added asterisk marks a punch entered by
  // hand.
  const struct {
    int giorno, ora, minuti;
    const char* eu;
  } punches[] = {{2, 7, 58, "1"}, {2, 14, 3, "0"}, {3, 8, 0, "1"}, {3, 13, 30, "0*"}};
  // Day and time go into separate columns: the day at midnight, the time on the fixed date 1
  // January 1900. Day 2 becomes primo plus one day, 2 October.
  for (const auto& p : punches)
    db().execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, ?, '')"),
                 {dip, QDateTime(primo.addDays(p.giorno - 1), QTime(0, 0)),
                  QDateTime(QDate(1900, 1, 1), QTime(p.ora, p.minuti)), QString::fromLatin1(p.eu)});
  // The test does not tick this box itself, so it must already be on when the window opens.
  ASSERT_TRUE(f.Conta_Timb.isTicked());
  ASSERT_TRUE(f.Sce_St(2).enabled());
  ASSERT_TRUE(f.Sce_St(2).click());
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerSaveFile(fileUscita(QStringLiteral("timbrature.txt")));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Elaborazione terminata"))
      << host().messageTexts().join(QLatin1Char('|')).toStdString();
  const QByteArray bytes = leggi(fileUscita(QStringLiteral("timbrature.txt")));
  ASSERT_FALSE(bytes.isEmpty());
  const QStringList righe = platform::text::fromWindows1252(bytes).split(QStringLiteral("\r\n"));
  const int legende =
      int(righe.filter(QStringLiteral("(*)=Scritture inserite manualmente dall'utente")).size());
  const int titoli = int(righe.filter(QStringLiteral("TIMBRATURE dal 01/10/")).size());
  // Only one employee has punches, so the heading and the legend must appear once each. filter
  // takes plain text here, so the brackets and the asterisk of the legend are literal.
  EXPECT_EQ(legende, 1);
  EXPECT_EQ(titoli, 1);
  const QString anno = QString::number(primo.year());
  // From 07:58 to 14:03 is 6 hours and 5 minutes. The columns for a second pair stay blank.
  EXPECT_TRUE(righe.contains(
      QStringLiteral("|02/10/") + anno +
      QStringLiteral("|07:58:00| |14:03:00| |06.05|     |               |    |            |")));
  // The asterisk of the punch moves to the narrow column after the exit time, and the hours are
  // still counted: 08:00 to 13:30 gives 05.30.
  EXPECT_TRUE(righe.contains(
      QStringLiteral("|03/10/") + anno +
      QStringLiteral("|08:00:00| |13:30:00|*|05.30|     |               |    |            |")));
  int coppie = 0;
  for (const QString& r : righe)
    if (r.startsWith(QLatin1Char('|'))) {
      EXPECT_EQ(r.size(), 80) << r.toStdString();
      // A complete pair: entry, exit and the hours between them.
      if (r.mid(12, 8).contains(QLatin1Char(':')) && r.mid(23, 8).contains(QLatin1Char(':'))) {
        // In an 80-character row the entry is at 12 to 19, the exit at 23 to 30 and the hours at
        // 34 to 38. Asking for a colon in both times leaves out headings and incomplete pairs.
        ++coppie;
        EXPECT_EQ(r.mid(34, 5), durataAttesa(r.mid(12, 8), r.mid(23, 8))) << r.toStdString();
      }
    }
  // Without this the loop would pass on a file that has no complete pair.
  EXPECT_GT(coppie, 0);
}

}  // namespace

namespace {

TEST_F(EsecuzioneStampaPresenze, LeTimbratureGiornoPerGiornoSuFile) {
  QVORSTFP& f = apriStampa();
  const QDate primo = QDate::fromString(f.Dt(0).text(), QStringLiteral("dd/MM/yyyy"));
  // The first two ATA employees with a module punch on the 2nd; a teacher too, whom the proposed
  // category leaves out.
  QStringList ata;
  for (platform::db::Recordset rs = db().query(QStringLiteral(
           "SELECT d.fs_dip_id FROM tb_cnl_dip d WHERE d.fs_dip_doc_ata = 'A' AND EXISTS (SELECT 1 FROM "
           "tb_peo_dipor o WHERE o.fs_dipor_dip = d.fs_dip_id) ORDER BY d.fs_dip_id LIMIT 2"));
       !rs.eof(); rs.moveNext())
    ata << rs.text(QStringLiteral("fs_dip_id"));
  // The insert loop below reads ata[0] and ata[1], so a shorter list must stop the test here.
  ASSERT_EQ(ata.size(), 2);
  const QString docente =
      valore(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_doc_ata = 'D' ORDER BY fs_dip_id"))
          .toString();
  ASSERT_FALSE(docente.isEmpty());
  // This proposed category is what must keep the teacher out. The test only checks it and does not
  // set it.
  ASSERT_TRUE(f.Tp_st(0).value());
  // Three people with an entry and an exit each make six rows, all on the same day.
  for (const QString& id : {ata[0], ata[1], docente})
    for (const auto& [ora, eu] : {std::pair{QTime(8, 0), "1"}, std::pair{QTime(14, 0), "0"}})
      db().execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, ?, '')"),
                   {id, QDateTime(primo.addDays(1), QTime(0, 0)), QDateTime(QDate(1900, 1, 1), ora),
                    QString::fromLatin1(eu)});
  ASSERT_TRUE(f.Sce_St(3).enabled());
  ASSERT_TRUE(f.Sce_St(3).click());
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerSaveFile(fileUscita(QStringLiteral("giorni.txt")));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const QStringList righe = platform::text::fromWindows1252(leggi(fileUscita(QStringLiteral("giorni.txt"))))
                                .split(QStringLiteral("\r\n"));
  // One day with punches: one page, two employees under their names, the teacher left out.
  EXPECT_EQ(righe.filter(QStringLiteral("TIMBRATURE del  giorno ")).size(), 1);
  // The date closes the heading, so the last ten characters are enough. If no heading is found,
  // value(0) gives an empty text and the comparison simply fails.
  EXPECT_EQ(righe.filter(QStringLiteral("TIMBRATURE del  giorno ")).value(0).right(10),
            primo.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
  const QStringList coppie = righe.filter(QStringLiteral("|08:00:00| |14:00:00| |06.00|"));
  // Two rows and not three: the teacher has the same times and would match as well if he were
  // printed.
  EXPECT_EQ(coppie.size(), 2) << righe.join(QLatin1Char('\n')).toStdString();
  for (const QString& r : coppie) {
    EXPECT_EQ(r.size(), 80);
    EXPECT_NE(r.mid(1, 23).trimmed(), QString());
  }
}

TEST_F(EsecuzioneStampaPresenze, LeTimbratureGiornoPerGiornoSoloDentroUnMese) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.Sce_St(3).click());
  ASSERT_TRUE(f.Dt(1).focus());
  f.Dt(1).selectAll();
  // One month after the first day, 01/10 becomes 01/11, so the period passes the end of the month
  // by a single day. The selectAll before it makes the typed date replace the old one.
  f.Dt(1).type(QDate::fromString(f.Dt(0).text(), QStringLiteral("dd/MM/yyyy"))
                   .addMonths(1)
                   .toString(QStringLiteral("dd/MM/yyyy")));
  ASSERT_TRUE(f.Dt(0).focus());
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, QStringLiteral("stesso mese"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList{QVORSTFP::Testo_Stesso_Mese});
  EXPECT_TRUE(f.Dt(0).hasFocus());
  // Nothing was printed: no preview.
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
}

}  // namespace

namespace {

TEST_F(EsecuzioneStampaPresenze, LeNoteDelMeseSuFile) {
  QVORSTFP& f = apriStampa();
  const QDate primo = QDate::fromString(f.Dt(0).text(), QStringLiteral("dd/MM/yyyy"));
  // Two ATA employees with a note each on an exit, one of them long enough for two rows; a third
  // note whose punch is missing.
  QStringList ata;
  for (platform::db::Recordset rs = db().query(QStringLiteral(
           "SELECT d.fs_dip_id FROM tb_cnl_dip d WHERE d.fs_dip_doc_ata = 'A' AND EXISTS (SELECT 1 FROM "
           "tb_peo_dipor o WHERE o.fs_dipor_dip = d.fs_dip_id) ORDER BY d.fs_dip_cogn, d.fs_dip_nome, d.fs_dip_id "
           "LIMIT 2"));
       !rs.eof(); rs.moveNext())
    ata << rs.text(QStringLiteral("fs_dip_id"));
  ASSERT_EQ(ata.size(), 2);
  // The text has 98 characters and the note column holds 80, so it needs a second row of 18.
  const QString lunga = QStringLiteral("Uscita anticipata autorizzata dal DSGA per accompagnare un alunno al pronto "
                                       "soccorso dell'ospedale");
  const struct {
    QString dip;
    int giorno;
    bool timbratura;
    QString testo;
  } note[] = {{ata[0], 2, true, lunga}, {ata[1], 3, true, QStringLiteral("Dimenticato il badge a casa")},
              {ata[1], 4, false, QStringLiteral("Timbratura cancellata")}};
  for (const auto& n : note) {
    const QDate giorno = primo.addDays(n.giorno - 1);
    // A note without its punch is the case under test, so the exit is inserted only where the flag
    // asks for it. Its 12:00 must agree with the time in the note's row.
    if (n.timbratura)
      db().execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, '0', '0000')"),
                   {n.dip, QDateTime(giorno, QTime(0, 0)), QDateTime(QDate(1900, 1, 1), QTime(12, 0))});
    db().execute(QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora, fs_ora_nota, "
                                "fs_ora_vist) VALUES (?, ?, '12:00:00.000', ?, '1')"),
                 {n.dip, giorno.toString(QStringLiteral("yyyy-MM-dd")), n.testo});
  }
  ASSERT_TRUE(f.Sce_St(4).enabled());
  ASSERT_TRUE(f.Sce_St(4).click());
  ASSERT_TRUE(f.Filtro_su_Nota.enabled());
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerSaveFile(fileUscita(QStringLiteral("note.txt")));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList{QStringLiteral("Elaborazione terminata")});
  const QStringList righe = platform::text::fromWindows1252(leggi(fileUscita(QStringLiteral("note.txt"))))
                                .split(QStringLiteral("\r\n"));
  // One page: the employees follow each other under one heading.
  EXPECT_EQ(righe.filter(QStringLiteral("NOTE/RETTIFICHE/SEGNALAZIONI dal 01/10/")).size(), 1);
  // Ten blanks are accepted in place of the date, so that the second row of a long note is found
  // too.
  const QStringList corpo = righe.filter(QRegularExpression(QStringLiteral("^\\|[URNT ]\\|[V ]\\|.{20}\\|(\\d\\d/\\d\\d/\\d{4}| {10})\\|")));
  // Two rows for the long note and one for the short note. The note whose punch is missing is not
  // printed.
  ASSERT_EQ(corpo.size(), 3) << righe.join(QLatin1Char('\n')).toStdString();
  for (const QString& r : corpo) EXPECT_EQ(r.size(), 127) << r.toStdString();
  // Nineteen characters from index 26: ten of date, the bar and eight of time.
  EXPECT_EQ(corpo[0].mid(26, 19), primo.addDays(1).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("|12:00:00"));
  // The note is cut at exactly 80 characters, even inside a word: "socc" ends the first row and
  // "orso dell'ospedale" begins the second. Wrapping at a blank would leave padding in the middle
  // and fail here.
  EXPECT_EQ(corpo[0].mid(46, 80) + corpo[1].mid(46, 80).trimmed(), lunga);
  EXPECT_EQ(corpo[2].mid(46, 80).trimmed(), QStringLiteral("Dimenticato il badge a casa"));
  EXPECT_FALSE(corpo[0].mid(5, 20).trimmed().isEmpty());
  // The second employee follows under the same heading, so his first row must carry his own name.
  EXPECT_FALSE(corpo[2].mid(5, 20).trimmed().isEmpty());
}

}  // namespace
