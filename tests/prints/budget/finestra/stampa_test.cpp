/*
 * Drives the print window QVBISTMA in its modes "U" and "E" and compares what comes out on the
 * preview, in a delimited file and on a recording printer with lines written by hand. A test fills
 * the tables it needs, opens the window with apri, sets year, columns and filters, and prints
 * through stampaVideo or CmdOk. Answers to message boxes and the save dialog are queued on host()
 * before the click that raises them, because the print runs inside that click. Expected lines are
 * built cell by cell with riga, and corpo brings them to the full preview width. Messages, beeps
 * and printed documents add up on the host, so some tests take the count beforehand and check only
 * the increase.
 */
#include "../prova_bilancio.h"

#include "platform/forms/form.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace prova_bilancio {

// Adds nothing to the base fixture; it gives these tests a suite name of their own, apart from the
// golden-file tests on the same base.
class StampaBilancio : public ProvaBilancio {};

// Column 0 is the number and column 1 the date, and both are compulsory. Here 0 and 7 are chosen,
// so the date is missing: OK must stop with the message, put the focus on the first column box and
// open no preview.
TEST_F(StampaBilancio, SenzaNumeroEDataLaStampaERifiutata) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  scegliColonne(f, {0, 7});
  // This is only the beginning of the message; IControlliDiOk compares the whole text.
  host().answerMessage(mb::Ok,
                       QStringLiteral("Per la stampa è necessario selezionare obbligatoriamente il numero"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.focused(), &f.Stampa1(0));
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
}

// A line of cells, each followed by "|": text left-aligned, or right-aligned when it begins with ">".
QString riga(std::initializer_list<std::pair<const char*, int>> celle) {
  // The width of a cell leaves out its bar, so {">1", 5} gives "    1|", six characters. Padding
  // never cuts: a text longer than its width pushes the following cells to the right and the
  // comparison fails.
  QString r;
  for (const auto& [testo, larghezza] : celle) {
    QString t = QString::fromUtf8(testo);
    // The marker is dropped before padding, so it takes no room in the cell; amounts and numbers
    // use it because they print right-aligned.
    if (t.startsWith(QLatin1Char('>')))
      r += t.mid(1).rightJustified(larghezza, QLatin1Char(' '));
    else
      r += t.leftJustified(larghezza, QLatin1Char(' '));
    r += QLatin1Char('|');
  }
  return r;
}

// A body line of the preview: blank-filled to 131 characters and closed by the separator.
QString corpo(const QString& r) {
  // 131 plus the closing bar makes the 132 characters of a preview record. The first line expected
  // in the next test has cells of 5, 10, 38, 10, 9 and 10 and six bars, 88 characters, so 43
  // blanks come before the last bar.
  return r.leftJustified(131, QLatin1Char(' ')) + QLatin1Char('|');
}

// Commitment 1 of 1.000,00 is split over two accounts, 600,00 and 400,00. Its second line leaves
// number, date, description and amount blank, and the total counts the amount once: 1.000,00 +
// 250,50 = 1.250,50, the same as the account shares 600,00 + 400,00 + 250,50.
TEST_F(StampaBilancio, LeRigheDiUnImpegnoSuDueContiNonRipetonoIDatiDellImpegno) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 2, 7, 13, 15});
  ASSERT_TRUE(f.Ordina.click());  // unticked: the lines print at once
  ASSERT_EQ(f.Ordina.value(), 0);
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  const QStringList attese = {
      corpo(riga({{">1", 5},
                  {"01/03/2024", 10},
                  {"CANCELLERIA", 38},
                  {">1.000,00", 10},
                  {" 2| 1|  5", 9},
                  {">600,00", 10}})),
      corpo(riga({{"", 5}, {"", 10}, {"", 38}, {"", 10}, {" 1| 2|  0", 9}, {">400,00", 10}})),
      corpo(riga({{">2", 5},
                  {"02/04/2024", 10},
                  {"TONER", 38},
                  {">250,50", 10},
                  {" 1| 2|  0", 9},
                  {">250,50", 10}})),
      corpo(
          riga({{"", 5}, {"", 10}, {"TOTALE GENERALE", 38}, {">1.250,50", 10}, {"", 9}, {">1.250,50", 10}})),
  };
  // Headings come before the data, so the block is found by its first line and the next two are
  // read relative to it. The total is looked up by its label instead of by position.
  const qsizetype primo = righe.indexOf(attese[0]);
  ASSERT_GE(primo, 0) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe.mid(primo, 2), attese.mid(0, 2));
  EXPECT_EQ(righe.value(primo + 2), attese[2]);
  // Comparing the filtered list with a single-element list checks the text of the line and also
  // that it is printed only once.
  EXPECT_EQ(righe.filter(QStringLiteral("TOTALE GENERALE")), QStringList{attese[3]});
  // By default the print takes neither cancelled nor residual commitments; IFiltriDegliImpegni
  // shows that 3 and 4 are there and appear when asked for.
  EXPECT_TRUE(righe.filter(QStringLiteral("ANNULLATO")).isEmpty());
  EXPECT_TRUE(righe.filter(QStringLiteral("RESIDUO")).isEmpty());
  // The day is written out in the expected text, so this holds only while the window sees
  // 15/01/2025 as the current date.
  EXPECT_EQ(
      righe.filter(QStringLiteral("Data di Stampa:")),
      QStringList{corpo(QStringLiteral("Data di Stampa:15/01/2025 -Tipo Stampa: 001 - ELENCO IMPEGNI"))});
  EXPECT_EQ(righe.filter(QStringLiteral("Rubrica:")),
            QStringList{corpo(QStringLiteral(
                "Rubrica: <P>=PrgCnt <S>Stato Impegno:1=Annullato <T>=Tipo Impegno:1=Contemporaneo"))});
}

// C_R(1) switches the selection to the residuals, which leaves commitment 4. Both the amount and
// the account share must show 900,00.
TEST_F(StampaBilancio, IResiduiPortanoLaVariazioneSullImporto) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 7, 15});
  ASSERT_TRUE(f.C_R(1).click());
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  // Searching by date picks the data line alone: the order by account is left on, and the totals
  // it adds may repeat the amount but have a blank date cell.
  EXPECT_EQ(righe.filter(QStringLiteral("10/01/2024")),
            QStringList{corpo(riga({{">4", 5}, {"10/01/2024", 10}, {">900,00", 10}, {">900,00", 10}}))});
}

// Each account is closed by its own totals. The first gives 400,00 + 250,50 = 650,50 in the share
// column and 1.000,00 + 250,50 = 1.250,50 in the amount column. As commitment 1 appears again
// under the second account, the general amount is 2.250,50, while the shares still add up to
// 1.250,50.
TEST_F(StampaBilancio, OrdinataPerContoConITotaliDiOgniConto) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 7, 15});
  ASSERT_EQ(f.Ordina.value(), 1);
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  // Four leading blanks identify both the data lines, whose one-digit number is right-aligned in
  // 5, and the totals, whose number cell is empty. A commitment numbered 10 or more would start
  // with three blanks and be left out.
  QStringList dati;
  for (const QString& r : righe)
    if (r.startsWith(QLatin1String("    ")) || r.startsWith(QLatin1String("     |"))) dati << r;
  // Account 01 02 000 (the second row of 1, then 2, in filing order), then 02 01 005; in the sorted
  // output every line shows and counts its commitment's amount. The totals have no description
  // column to carry their label.
  const QStringList attese = {
      corpo(riga({{">1", 5}, {"01/03/2024", 10}, {">1.000,00", 10}, {">400,00", 10}})),
      corpo(riga({{">2", 5}, {"02/04/2024", 10}, {">250,50", 10}, {">250,50", 10}})),
      corpo(riga({{"", 5}, {"", 10}, {">1.250,50", 10}, {">650,50", 10}})),
      corpo(riga({{">1", 5}, {"01/03/2024", 10}, {">1.000,00", 10}, {">600,00", 10}})),
      corpo(riga({{"", 5}, {"", 10}, {">1.000,00", 10}, {">600,00", 10}})),
      corpo(riga({{"", 5}, {"", 10}, {">2.250,50", 10}, {">1.250,50", 10}})),
  };
  EXPECT_EQ(dati, attese) << righe.join(QLatin1Char('\n')).toStdString();
}

}  // namespace prova_bilancio

namespace prova_bilancio {

// Each case opens a new window, applies one filter on top of the common settings and lists the
// commitments that must remain. Opening and closing inside the loop keeps one filter from carrying
// over into the next case.
TEST_F(StampaBilancio, IFiltriDegliImpegni) {
  struct Caso {
    const char* nome;
    std::function<void(QVBISTMA&)> imposta;
    QList<int> numeri;  // the commitments printed
  };
  // The start (false) or end (true) date box, typed and left.
  const auto data = [](bool fine, const char* testo) {
    // The assertions are in a lambda returning void, as ASSERT_ macros require; a failure leaves
    // the lambda only, and the case goes on to print. The captured pointers refer to string
    // literals, which outlive the table.
    return std::function<void(QVBISTMA&)>([fine, testo](QVBISTMA& f) {
      platform::DateBox& casella = fine ? f.A_Data : f.Da_Data;
      ASSERT_TRUE(casella.focus());
      ASSERT_TRUE(casella.edit(QString::fromLatin1(testo)));
      ASSERT_TRUE(f.Intesta_Stampa.focus());
    });
  };
  // Commitment 1 is dated 01/03/2024 and has rows on accounts 2 1 5 and 1 2 0; commitment 2 is
  // dated 02/04/2024 and is on 1 2 0. Both date limits include their own day, "toner" finds TONER
  // whatever the case, one matching row is enough to print a commitment, and account type 0
  // restricts nothing. "tutti" joins current year and residuals but still leaves out the cancelled
  // 3.
  const std::vector<Caso> casi = {
      {"competenza", [](QVBISTMA&) {}, {1, 2}},
      {"residui", [](QVBISTMA& f) { f.C_R(1).setValue(true); }, {4}},
      {"tutti", [](QVBISTMA& f) { f.C_R(2).setValue(true); }, {1, 2, 4}},
      {"annullati", [](QVBISTMA& f) { f.Annullati.setValue(1); }, {3}},
      {"automatici", [](QVBISTMA& f) { f.T_I(1).setValue(true); }, {2}},
      {"manuali", [](QVBISTMA& f) { f.T_I(2).setValue(true); }, {1}},
      {"dal giorno del secondo", data(false, "02/04/2024"), {2}},
      {"al giorno del primo", data(true, "01/03/2024"), {1}},
      {"parola", [](QVBISTMA& f) { f.Filtro_Su_Descr.setText(QStringLiteral("toner")); }, {2}},
      {"creditore",
       [](QVBISTMA& f) {
         // List index 1 makes the text apply to the creditor instead of the description.
         f.Filtro_su.setListIndex(1);
         f.Filtro_Su_Descr.setText(QStringLiteral("42"));
       },
       {1}},
      {"tipo conto 2", [](QVBISTMA& f) { f.Tp(0).setText(QStringLiteral("2")); }, {1}},
      {"sottoconto 5", [](QVBISTMA& f) { f.Tp(2).setText(QStringLiteral("5")); }, {1}},
      {"tipo conto 0", [](QVBISTMA& f) { f.Tp(0).setText(QStringLiteral("0")); }, {1, 2}},
  };
  preparaImpegni();
  // Matches a one-digit number in the first cell. The second row of a commitment has five blanks
  // there and does not match, so commitment 1 is listed once despite its two rows.
  const QRegularExpression numero(QStringLiteral("^ {4}(\\d)\\|"));
  for (const Caso& c : casi) {
    QVBISTMA& f = apri(QStringLiteral("U"));
    f.Anno_Sel.setText(anno());
    scegliColonne(f, {0, 1});
    // Sorted by account, commitment 1 would show its number under both accounts and be listed
    // twice.
    f.Ordina.setValue(0);
    c.imposta(f);
    const QStringList righe = stampaVideo(f);
    QList<int> stampati;
    for (const QString& r : righe)
      if (const QRegularExpressionMatch m = numero.match(r); m.hasMatch()) stampati << m.captured(1).toInt();
    EXPECT_EQ(stampati, c.numeri) << c.nome;
    EXPECT_TRUE(host().messages().empty()) << c.nome;
    host().closeForm(f);
  }
}

// No commitment belongs to 1999, so the print must end with exactly one message; the lines
// returned are of no interest here.
TEST_F(StampaBilancio, NessunImpegnoSelezionatoLoDice) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(QStringLiteral("1999"));
  scegliColonne(f, {0, 1});
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  stampaVideo(f);
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(StampaBilancio, IlFileHaLeIntestazioniUnaVoltaESoloIDati) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 7});
  f.Ordina.setValue(0);
  // dstampa(2) sends the print to a file; dstampa(1), used for the preview, and dstampa(0), the
  // printer, are the other choices.
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.focus());
  // The separator is typed as a character code: 124 is "|", the bar found in the expected lines.
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("124")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  const QString percorso = prova.cartella() + QStringLiteral("/impegni.txt");
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  // The path is asked for once, and the window proposes a name of its own before the queued answer
  // replaces it.
  ASSERT_EQ(host().saveDialogs().size(), 1u);
  EXPECT_TRUE(host().saveDialogs().front().fileName.startsWith(QLatin1String("Stampa_Bilancio_")))
      << host().saveDialogs().front().fileName.toStdString();
  QFile file(percorso);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Lines end in CR LF; skipping empty parts drops the piece after the last line end. The cells
  // keep their column widths, as in "  1.000,00", but there is no filling to 132 characters and no
  // total.
  const QStringList righe =
      QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  EXPECT_EQ(righe, QStringList({QStringLiteral("N.Im.|DT Impegno|Tot. Imp. |"),
                                QStringLiteral("    1|01/03/2024|  1.000,00|"),
                                // the second account row of commitment 1: its own columns are blank
                                QStringLiteral("     |          |          |"),
                                QStringLiteral("    2|02/04/2024|    250,50|")}));
}

// Three assessments of the school 0001 in February of the year (1, 2 cancelled, 3) and the debtor of
// the first.
void preparaAccertamenti(const std::function<void(const QString&, const QVariantList&)>& esegui,
                         const QString& a) {
  // The tables are emptied first, so that no other row can enter the lists and totals the tests
  // expect.
  for (const char* tabella : {"tb_cnt_acc", "tb_cnt_varac", "tb_mag_fornit"})
    esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella), {});
  // School, fi_acc_prgcnt and fs_acc_riscont are fixed in the statement; the eleven values bound
  // follow the order of the other columns. The year is bound twice, for fs_acc_anno and
  // fs_acc_annoc, and rows with the two equal are printed under "Competenza".
  const QString acc = QStringLiteral(
      "INSERT INTO tb_cnt_acc (fs_acc_sc, fs_acc_anno, fi_acc_num, fi_acc_prgcnt, fs_acc_annoc, fd_acc_data, "
      "fs_acc_desc, fs_acc_debcre, fdc_acc_imp, fi_acc_aggr, fi_acc_voce, fi_acc_svoce, fs_acc_annull, "
      "fs_acc_riscont) VALUES ('0001', ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0')");
  esegui(acc, {a, 1, a, QDate(2024, 2, 1), "CONTRIBUTO STATO", "000012", 5000.0, 2, 1, 0, "0"});
  esegui(acc, {a, 2, a, QDate(2024, 2, 3), "ANNULLATO", "000012", 10.0, 2, 1, 0, "1"});
  // Code 000013 has no row in tb_mag_fornit: the assessment must still print, with the debtor cell
  // blank.
  esegui(acc, {a, 3, a, QDate(2024, 2, 5), "CONTRIBUTO FAMIGLIE", "000013", 1234.5, 5, 2, 3, "0"});
  // The same code as a creditor and as a debtor: the assessments name the debtor.
  const QString fornitore = QStringLiteral(
      "INSERT INTO tb_mag_fornit (fs_fornit_id, fs_fornit_tipo, fs_fornit_ragsoc) VALUES (?, ?, ?)");
  esegui(fornitore, {"000012", "C", "DITTA CREDITRICE"});
  esegui(fornitore, {"000012", "D", "MINISTERO"});
}

// The date range of the assessments, each end on its own and both, the ends themselves inside; a
// range with none says so.
TEST_F(StampaBilancio, GliAccertamentiDelPeriodo) {
  struct Caso {
    const char* da;
    const char* a;
    QList<int> numeri;  // the assessments printed
  };
  // The assessments are dated 1, 3 and 5 February, and the one of the 3rd is cancelled. From the
  // 2nd to the 4th, then, the only one inside the range is not printable and the list is empty;
  // from the 3rd to the 5th only number 3 remains.
  const Caso casi[] = {{"", "", {1, 3}},
                       {"02/02/2024", "", {3}},
                       {"05/02/2024", "", {3}},
                       {"", "04/02/2024", {1}},
                       {"", "01/02/2024", {1}},
                       {"02/02/2024", "04/02/2024", {}},
                       {"03/02/2024", "05/02/2024", {3}},
                       {"01/02/2024", "05/02/2024", {1, 3}}};
  // The seeding function is outside the fixture, so the lambda lends it the fixture's own esegui.
  preparaAccertamenti([this](const QString& sql, const QVariantList& valori) { esegui(sql, valori); },
                      anno());
  const QRegularExpression numero(QStringLiteral("^ {4}(\\d)\\|"));
  for (const Caso& c : casi) {
    const std::string nome = std::string(c.da) + "-" + c.a;
    QVBISTMA& f = apri(QStringLiteral("E"));
    f.Anno_Sel.setText(anno());
    scegliColonne(f, {0, 1});
    f.Ordina.setValue(0);
    for (const auto& [casella, testo] : {std::pair{&f.Da_Data, c.da}, std::pair{&f.A_Data, c.a}}) {
      // An empty text means that end of the range is never touched, not that a blank is typed into
      // it.
      if (*testo == '\0') continue;
      ASSERT_TRUE(casella->focus());
      ASSERT_TRUE(casella->edit(QString::fromLatin1(testo)));
      ASSERT_TRUE(f.Intesta_Stampa.focus());
    }
    // Messages of the earlier cases are still in the list, so the check below looks at the
    // difference: one for an empty range, none otherwise.
    const std::size_t messaggi = host().messages().size();
    if (c.numeri.isEmpty())
      host().answerMessage(mb::Ok,
                           QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
    const QStringList righe = stampaVideo(f);
    QList<int> stampati;
    for (const QString& r : righe)
      if (const QRegularExpressionMatch m = numero.match(r); m.hasMatch()) stampati << m.captured(1).toInt();
    EXPECT_EQ(stampati, c.numeri) << nome;
    EXPECT_EQ(host().messages().size() - messaggi, c.numeri.isEmpty() ? 1u : 0u) << nome;
    host().closeForm(f);
  }
}

// Cells print in the order the columns were chosen, so the account (13) comes before the amount
// (7). The total is 5.000,00 + 1.234,50 = 6.234,50, without the 10,00 of the cancelled assessment.
TEST_F(StampaBilancio, GliAccertamentiUnaRigaCiascunoConIlDebitore) {
  const QString a = anno();
  preparaAccertamenti([this](const QString& sql, const QVariantList& valori) { esegui(sql, valori); }, a);
  QVBISTMA& f = apri(QStringLiteral("E"));
  f.Anno_Sel.setText(a);
  scegliColonne(f, {0, 1, 13, 7, 16});
  f.Ordina.setValue(0);
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  const QStringList attese = {
      corpo(riga({{">1", 5}, {"01/02/2024", 10}, {" 2| 1|  0", 9}, {">5.000,00", 10}, {"MINISTERO", 30}})),
      corpo(riga({{">3", 5}, {"05/02/2024", 10}, {" 5| 2|  3", 9}, {">1.234,50", 10}, {"", 30}})),
      corpo(riga({{"", 5}, {"", 10}, {"", 9}, {">6.234,50", 10}, {"", 30}})),
  };
  const qsizetype primo = righe.indexOf(attese[0]);
  ASSERT_GE(primo, 0) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe.value(primo + 1), attese[1]);
  // The total is three lines after the first data line; the line in between, after the second
  // assessment, is not compared. With no description column the total carries no label.
  EXPECT_EQ(righe.value(primo + 3), attese[2]) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(
      righe.filter(QStringLiteral("Rubrica:")),
      QStringList{corpo(QStringLiteral(
          "Rubrica: <P>=PrgCnt <S>Stato Accertamento:1=Annullato <T>=Tipo Accertamento:1=Contemporaneo"))});
  EXPECT_EQ(righe
                .filter(QStringLiteral("Stampa Accertamenti/Riscossioni. Anno: ") + a +
                        QStringLiteral(" Competenza"))
                .size(),
            1);
}

}  // namespace prova_bilancio

namespace prova_bilancio {

// Each refusal must beep once, show its exact text under the window's caption and open no preview.
TEST_F(StampaBilancio, IControlliDiOk) {
  struct Caso {
    const char* modo;
    std::function<void(QVBISTMA&)> imposta;
    QString messaggio;
  };
  // The first two cases write a column code straight into the third list, the one for budget
  // variations, beside the document columns already chosen. The third clicks a box that
  // scegliColonne has just ticked, which unticks the date. Blanks count in the comparison: the "U"
  // text ends with one, and the "E" text has two after "stampare".
  const std::vector<Caso> casi = {
      {"U", [](QVBISTMA& f) { f.Arrays.Campi_In_Stampa[2] = QStringLiteral("00"); },
       QStringLiteral(
           "Non è consentito stampare contestualmente da impegni/mandati e Variazioni di bilancio ")},
      {"E", [](QVBISTMA& f) { f.Arrays.Campi_In_Stampa[2] = QStringLiteral("00"); },
       QStringLiteral(
           "Non è consentito stampare  contestualmente da Accertamenti/Reversali e Variazioni di bilancio")},
      {"U", [](QVBISTMA& f) { ASSERT_TRUE(f.Stampa1(1).click()); },
       QStringLiteral(
           "Per la stampa è necessario selezionare obbligatoriamente il numero e la data del documento. "
           "Impossibile proseguire")},
  };
  for (const Caso& c : casi) {
    QVBISTMA& f = apri(QString::fromLatin1(c.modo));
    scegliColonne(f, {0, 1});
    // Must follow scegliColonne, since each case alters the selection that call has made.
    c.imposta(f);
    host().answerMessage(mb::Ok, c.messaggio);
    const int bip = host().beeps();
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().beeps(), bip + 1) << c.messaggio.toStdString();
    EXPECT_EQ(host().messages().back().text, c.messaggio);
    EXPECT_EQ(host().messages().back().title, f.caption());
    EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
    host().closeForm(f);
  }
}

TEST_F(StampaBilancio, LaStampaPilotataChiedeRigaPerRiga) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1});
  f.Ordina.setValue(0);
  f.Pilota.setValue(1);
  // Commitment 1 has two rows: No on the first skips the second; Yes for 2.
  host().answerMessage(
      mb::No, QStringLiteral("Vuoi stampare l'impegno n. 1 del 01/03/2024 con oggetto:CANCELLERIA ?"));
  host().answerMessage(mb::Yes,
                       QStringLiteral("Vuoi stampare l'impegno n. 2 del 02/04/2024 con oggetto:TONER ?"));
  const QStringList righe = stampaVideo(f);
  // Two questions for three rows: the answer given on the first row of commitment 1 also covers
  // its second row.
  EXPECT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Stampa Pilotata"));
  EXPECT_TRUE(righe.filter(QStringLiteral("01/03/2024")).isEmpty());
  EXPECT_EQ(righe.filter(QStringLiteral("02/04/2024")).size(), 1);
}

// At 80 columns on the printer every line keeps to the 80 columns: the totals line is filled and
// closed like the others, the legend goes on two lines, and the school name cut in the heading
// leaves a blank before the sheet number.
TEST_F(StampaBilancio, A80ColonneOgniRigaStaNelleColonne) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 7});
  f.Ordina.setValue(0);
  EXPECT_TRUE(f.dstampa(0).click());
  // The printer keeps its earlier documents, so the new one is recognised by the count growing by
  // one and is read as the last.
  const qsizetype documenti = host().recordingPrinter().documents().size();
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi stampare con carattere normale su 80 colonne ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().recordingPrinter().documents().size(), documenti + 1);
  const auto& documento = host().recordingPrinter().documents().last();
  QStringList righe;
  for (int p = 1; p <= int(documento.pages.size()); ++p) righe << documento.texts(p);
  for (const QString& r : righe) {
    EXPECT_LE(r.size(), 80) << r.toStdString();
    // Lines that open with a bar or with "=" belong to the frame and must fill the 80 columns
    // exactly; the others may be shorter.
    if (r.startsWith(QLatin1Char('|')) || r.startsWith(QLatin1Char('='))) {
      EXPECT_EQ(r.size(), 80) << r.toStdString();
    }
  }
  const QStringList foglio = righe.filter(QStringLiteral("Foglio n. 0001 ==="));
  ASSERT_EQ(foglio.size(), 1);
  EXPECT_TRUE(foglio.first().endsWith(QStringLiteral(" Foglio n. 0001 ==="))) << foglio.first().toStdString();
  const QStringList totale = righe.filter(QStringLiteral("1.250,50"));
  ASSERT_EQ(totale.size(), 1) << righe.join(QLatin1Char('\n')).toStdString();
  // On the printer the line also opens with a bar: 1 + 6 + 11 + 11 = 29 characters, filled to 79
  // and closed by the last bar.
  EXPECT_EQ(totale.first(),
            (QStringLiteral("|") + riga({{"", 5}, {"", 10}, {">1.250,50", 10}})).leftJustified(79) +
                QLatin1Char('|'));
  // The legend has 81 characters and only 78 fit between the two bars, so it breaks at a blank:
  // the first line ends with "Tipo" and the rest starts the next one.
  const qsizetype legenda = righe.indexOf(
      QStringLiteral("|Rubrica: <P>=PrgCnt <S>Stato Impegno:1=Annullato <T>=Tipo").leftJustified(79) +
      QLatin1Char('|'));
  ASSERT_GE(legenda, 0) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe.value(legenda + 1),
            QStringLiteral("|Impegno:1=Contemporaneo").leftJustified(79) + QLatin1Char('|'));
}

// Sorted by account, the general total follows the last account's totals under one rule only.
TEST_F(StampaBilancio, OrdinataUnaSolaRegolaPrimaDelTotaleGenerale) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  // Column 2 is needed here because the description cell holds the labels "TOTALE CONTO" and
  // "TOTALE GENERALE" searched for below.
  scegliColonne(f, {0, 1, 2, 7, 15});
  ASSERT_EQ(f.Ordina.value(), 1);
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  // Two equal neighbouring lines that begin with "-" would be a doubled rule, anywhere in the
  // print.
  for (qsizetype i = 0; i + 1 < righe.size(); ++i)
    if (righe[i].startsWith(QLatin1Char('-'))) {
      EXPECT_NE(righe[i], righe[i + 1]) << "riga " << i + 1;
    }
  // In a string list a regular expression has to match the whole entry, hence the ".*" on both
  // sides.
  const qsizetype generale = righe.indexOf(QRegularExpression(QStringLiteral(".*TOTALE GENERALE.*")));
  // Also guards the two lines read before it, since a missing total would give index -1. The
  // expected order is last account's totals, rule, general total, rule.
  ASSERT_GE(generale, 3);
  EXPECT_TRUE(righe[generale - 1].startsWith(QLatin1Char('-')));
  EXPECT_TRUE(righe[generale - 2].contains(QLatin1String("TOTALE CONTO")))
      << righe[generale - 2].toStdString();
  EXPECT_TRUE(righe[generale + 1].startsWith(QLatin1Char('-')));
}

}  // namespace prova_bilancio
