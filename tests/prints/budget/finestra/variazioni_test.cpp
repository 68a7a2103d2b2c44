/*
 * Fills the variation tables with a small fixed set of rows and checks what the budget window
 * prints from them. Some tests run the whole print, on the preview or on a recording printer, and
 * compare finished lines. Others place one query result in the window's Gen (variations) or Det
 * (their rows) and call a single filter or row builder on the current record. Columns are chosen
 * by writing code lists directly into Campi_In_Stampa: index 2 for headers, 3 for income or
 * programme rows, 4 for expense rows. The expected totals depend on the amounts inserted by the
 * fixture, so a changed row affects several tests.
 */
#include "../prova_bilancio.h"

#include "prints/budget/estensioni_bilancio.h"
#include "prints/budget/varbil.h"

#include <functional>

namespace prova_bilancio {

namespace {

// A line of cells, each followed by "|": text left-aligned, or right-aligned when it begins with ">".
QString celle(std::initializer_list<std::pair<const char*, int>> valori) {
  // Builds expected text cell by cell: {">1", 6} gives five blanks, "1" and the separator, {"A1",
  // 4} gives "A1", two blanks and the separator. Text longer than its width is not cut, so the
  // width given must be at least the length of the text.
  QString r;
  for (const auto& [testo, larghezza] : valori) {
    QString t = QString::fromUtf8(testo);
    if (t.startsWith(QLatin1Char('>')))
      r += t.mid(1).rightJustified(larghezza, QLatin1Char(' '));
    else
      r += t.leftJustified(larghezza, QLatin1Char(' '));
    r += QLatin1Char('|');
  }
  return r;
}

// A body line of the preview: blank-filled to 131 characters and closed by the separator.
QString piena(const QString& r) {
  // The result has 132 characters when the cells take 131 or fewer. A longer line would not be
  // shortened, just closed with one more separator.
  return r.leftJustified(131, QLatin1Char(' ')) + QLatin1Char('|');
}

// Holds the data set and the way the window is opened. A test calls preparaVariazioni first when
// it needs the rows, then apriVariazioni for the columns.
class StampaVariazioni : public ProvaBilancio {
 protected:
  // Variations of the work area's year: 1 of school 0001 (type "C", three rows with an amount and one
  // of 0), 1 of school 0005 (same number, type "F"), 2 of 0001 (type "E", no date of its own kind),
  // 3 of 0001 without rows, 1 of the year before. The project rows of variation 1: two income, two
  // expense.
  void preparaVariazioni() {
    // The four tables are emptied first, so that totals and line counts come from the rows below
    // and nothing else.
    for (const char* t : {"tb_cnt_var", "tb_cnt_varp", "tb_cnt_vars", "tb_cnt_pcon"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    const QString a = anno();
    // The previous year is derived from the work area's year, so the data follow that year instead
    // of fixing one.
    const QString prima = QString::number(a.toInt() - 1);
    const QString var = QStringLiteral(
        "INSERT INTO tb_cnt_var (fs_var_sc, fs_var_anno, fi_var_num, fi_var_prgcnt, fs_var_desc, fs_var_tp, "
        "fi_var_pro, fd_var_pro, fi_var_appr_num, fd_var_del, fd_var_prv) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, "
        "?, ?)");
    const QVariant nulla;
    // Type "C" with a proposal date of 01/02 and a later date of 10/02; the date filter is tested
    // against the first. The last value, the date used by type "F", is left null.
    esegui(var, {"0001", a, 1, "Viaggio di istruzione", "C", 10, QDate(2024, 2, 1), 11, QDate(2024, 2, 10),
                 nulla});
    // Same number as the variation above but another school: code that tells variations apart by
    // number alone would merge the two.
    esegui(var, {"0005", a, 1, "ALTRA SCUOLA", "F", nulla, nulla, nulla, nulla, QDate(2024, 3, 1)});
    // The date 31/12/2023 sits in the proposal column, which is not the one that counts for type
    // "E". The filter test relies on this: the variation must pass a period starting in 2024.
    esegui(var, {"0001", a, 2, "ENTRATE FINALIZZATE", "E", 12, QDate(2023, 12, 31), nulla, nulla, nulla});
    esegui(var, {"0001", a, 3, "SENZA RIGHE", "C", 13, QDate(2024, 4, 1), nulla, nulla, nulla});
    // Same school and number as the first variation, so the year alone separates them. Its row of
    // 999 would show up at once in a total.
    esegui(var, {"0001", prima, 1, "ANNO PRIMA", "C", 1, QDate(2023, 4, 1), nulla, nulla, nulla});
    const QString varp = QStringLiteral(
        "INSERT INTO tb_cnt_varp (fs_varp_sc, fs_varp_anno, fi_varp_num, fi_varp_prgcnt, fs_varp_aggr_id, "
        "fi_varp_prg_id, fi_varp_aggr, fi_varp_voce, fi_varp_svoce, fdc_varp_imp, fs_varp_note) VALUES "
        "(?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)");
    // The numbers after the project are account, item, sub-item and amount. The rows that print in
    // mode "E" add up to 100 + 50 + 25 + 70 + 40 = 285, or 215 for school 0001 alone.
    esegui(varp, {"0001", a, 1, "A", 1, 1, 0, 0, 100.0, "nota uno"});
    esegui(varp, {"0001", a, 1, "A", 1, 1, 2, 0, 50.0, "nota due"});
    esegui(varp, {"0001", a, 1, "P", 3, 1, 2, 3, 25.0, "nota tre"});
    // Amount 0 with an otherwise complete account, so the amount is the sole reason for this row
    // to be left out.
    esegui(varp, {"0001", a, 1, "A", 1, 2, 1, 0, 0.0, "zero"});
    esegui(varp, {"0005", a, 1, "A", 1, 1, 2, 0, 70.0, ""});
    esegui(varp, {"0001", a, 2, "A", 2, 3, 0, 0, 40.0, ""});
    esegui(varp, {"0001", prima, 1, "A", 1, 1, 0, 0, 999.0, ""});
    const QString vars = QStringLiteral(
        "INSERT INTO tb_cnt_vars (fs_vars_sc, fs_vars_anno, fi_vars_num, fi_vars_prgcnt, fs_vars_eu, "
        "fs_vars_aggr_id, fi_vars_prg_id, fi_vars_aggr, fi_vars_voce, fi_vars_svoce, fdc_vars_imp, "
        "fs_vars_note) "
        "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The fifth column sorts these rows into the two passes of mode "U": income 300 + 20 = 320,
    // expense 60 + 15.50 = 75.50.
    esegui(vars, {"0001", a, 1, "E", "A", 1, 1, 0, 0, 300.0, "entrata"});
    esegui(vars, {"0001", a, 1, "E", "P", 3, 5, 1, 0, 20.0, "entrata due"});
    esegui(vars, {"0001", a, 1, "U", "A", 1, 2, 1, 0, 60.0, "spesa"});
    esegui(vars, {"0001", a, 1, "U", "P", 3, 2, 1, 4, 15.5, "spesa due"});
    // The school is fixed to 0001 in the statement, so account descriptions are found just for
    // that school. Account 2 has no entry of its own for expenses, only its item and sub-item.
    const QString pcon = QStringLiteral(
        "INSERT INTO tb_cnt_pcon (fs_pcon_anno, fs_pcon_sc, fs_pcon_eu, fi_pcon_aggr, fi_pcon_voce, "
        "fi_pcon_svoce, "
        "fs_pcon_desc) VALUES (?, '0001', ?, ?, ?, ?, ?)");
    esegui(pcon, {a, "E", 1, 0, 0, "Avanzo"});
    esegui(pcon, {a, "E", 1, 2, 0, "Vincolato"});
    esegui(pcon, {a, "E", 1, 2, 3, "Sotto tre"});
    esegui(pcon, {a, "E", 3, 0, 0, "Altri finanziamenti"});
    esegui(pcon, {a, "U", 2, 1, 0, "Beni di consumo"});
    esegui(pcon, {a, "U", 2, 1, 4, "Carta"});
  }

  // The window of a mode with the variation columns chosen and nothing else, every school, every
  // level, plain output.
  QVBISTMA& apriVariazioni(const QString& modo, const QString& testate, const QString& entrate,
                           const QString& uscite = {}) {
    QVBISTMA& f = apri(modo, prints::budget::Estensioni_Predefinite());
    f.Anno_Sel.setText(anno());
    scegliColonne(f, {});
    // The lists are set without going through the dialog, after scegliColonne has chosen no other
    // column. Codes are pairs of digits, so "000103" means columns 00, 01 and 03 in that order.
    f.Arrays.Campi_In_Stampa[2] = testate;
    f.Arrays.Campi_In_Stampa[3] = entrate;
    f.Arrays.Campi_In_Stampa[4] = uscite;
    // The last entry of the school list is the empty one, which stands for every school; the check
    // on the next line guards that assumption.
    f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
    EXPECT_TRUE(f.Scuola_Sel.text().isEmpty());
    // Empty level boxes switch the level filter off for both passes, since box 2 serves the income
    // side and box 3 the expenses.
    f.Vis_Sel(2).setText(QString());
    f.Vis_Sel(3).setText(QString());
    // Off by default here; tests that need the order by account set it to 1 after opening.
    f.Ordina.setValue(0);
    f.Riga_Sep.setValue(0);
    return f;
  }

  // The header row of the preview: the rule, the titles, the rule.
  static QStringList righeCon(const QStringList& righe, const QString& testo) { return righe.filter(testo); }
};

}  // namespace

// Mode "E", plain: the header columns stand on the first row of a variation only, also between two
// variations with the same number of two schools; a row of amount 0, a variation without rows and the
// year before print nothing; the general total adds the rows printed.
TEST_F(StampaVariazioni, InEntrateLeVariazioniDelProgrammaConLeRighe) {
  preparaVariazioni();
  QVBISTMA& f = apriVariazioni(QStringLiteral("E"), QStringLiteral("0001"), QStringLiteral("000103"));
  const QStringList righe = stampaVideo(f);
  // The number "1" appears twice because a new variation starts with school 0005. Rows two and
  // three leave number and description blank, and accounts are as deep as the row goes: "01",
  // "0102", "0102003".
  const QStringList attese = {
      piena(celle({{">1", 6}, {"Viaggio di istruzione", 60}, {"01", 7}, {">100,00", 10}, {"A1", 2}})),
      piena(celle({{"", 6}, {"", 60}, {"0102", 7}, {">50,00", 10}, {"A1", 2}})),
      piena(celle({{"", 6}, {"", 60}, {"0102003", 7}, {">25,00", 10}, {"P3", 2}})),
      piena(celle({{">1", 6}, {"ALTRA SCUOLA", 60}, {"0102", 7}, {">70,00", 10}, {"A1", 2}})),
      piena(celle({{">2", 6}, {"ENTRATE FINALIZZATE", 60}, {"03", 7}, {">40,00", 10}, {"A2", 2}})),
  };
  // Finding the first line and then comparing a slice proves that the five lines are adjacent and
  // in order, which separate searches would not.
  qsizetype da = righe.indexOf(attese.front());
  ASSERT_GE(da, 0) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe.mid(da, attese.size()), attese) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(
      righe.contains(piena(celle({{"", 6}, {"TOTALE GENERALE", 60}, {"", 7}, {">285,00", 10}, {"", 2}}))))
      << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(righe.filter(QStringLiteral("SENZA RIGHE")).isEmpty());
  EXPECT_TRUE(righe.filter(QStringLiteral("ANNO PRIMA")).isEmpty());
  EXPECT_EQ(
      righe
          .filter(QStringLiteral("Variazioni Programma Annuale Anno: ") + anno() + QStringLiteral(" Entrate"))
          .size(),
      1);
  EXPECT_EQ(righe.filter(QStringLiteral("Rubrica: <Pr/A>=Prog./Attività")).size(), 1);
  // The account title fills its seven characters completely, so the blank that the padding adds
  // after "AgVoSo" is replaced by the final "t".
  EXPECT_TRUE(righe.contains(
      piena(
          celle(
              {{"N.ro", 6}, {"Descrizione della Variazione", 60}, {"AgVoSo", 7}, {"Importo", 10}, {"Li", 2}}))
          .replace(QStringLiteral("AgVoSo "), QStringLiteral("AgVoSot"))));
}

// Sorted by account: the lines of an account together with a "TOTALE CONTO " line after each, with
// the account's description; nothing blanked.
TEST_F(StampaVariazioni, OrdinataPerContoConITotaliDiOgniConto) {
  preparaVariazioni();
  // The account and amount columns are enough here: the totals lines put their text under the
  // description and their sum under the amount.
  QVBISTMA& f = apriVariazioni(QStringLiteral("E"), QStringLiteral("0001"), QStringLiteral("0001"));
  // The accounts are described from the chart of the school chosen.
  for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
    if (f.Scuola_Sel.list(i).startsWith(QStringLiteral("0001"))) f.Scuola_Sel.setListIndex(i);
  // Set after the school, and before the print, which reads both. The school choice also removes
  // the 70 of school 0005 from the sums.
  f.Ordina.setValue(1);
  const QStringList righe = stampaVideo(f);
  const QString testo = righe.join(QLatin1Char('\n'));
  // The trailing blank in the filter text matches both "TOTALE CONTO" and "TOTALE GENERALE", so
  // five means four accounts and one general total.
  const QStringList totali = righe.filter(QStringLiteral("TOTALE "));
  ASSERT_EQ(totali.size(), 5) << testo.toStdString();
  // A total shows at least account and item, "0100", where the row's own column shows just "01".
  // The sub-item is added when there is one, as in "0102003".
  EXPECT_EQ(totali.at(0),
            piena(celle({{"", 6}, {"TOTALE CONTO 0100-Avanzo", 60}, {"", 7}, {">100,00", 10}})));
  EXPECT_EQ(totali.at(1),
            piena(celle({{"", 6}, {"TOTALE CONTO 0102-Vincolato", 60}, {"", 7}, {">50,00", 10}})));
  EXPECT_EQ(
      totali.at(2),
      piena(celle({{"", 6}, {"TOTALE CONTO 0102003-Vincolato-Sotto tre", 60}, {"", 7}, {">25,00", 10}})));
  EXPECT_EQ(totali.at(3),
            piena(celle({{"", 6}, {"TOTALE CONTO 0300-Altri finanziamenti", 60}, {"", 7}, {">40,00", 10}})));
  // 100 + 50 + 25 + 40 = 215. The counts that follow search by substring: "01" is found in all
  // three rows of the first variation, "0102" in two and "0102003" in one.
  EXPECT_EQ(totali.at(4), piena(celle({{"", 6}, {"TOTALE GENERALE", 60}, {"", 7}, {">215,00", 10}})));
  // Every row carries its full header.
  for (const char* conto : {"01", "0102", "0102003"})
    EXPECT_EQ(
        righe.filter(QStringLiteral("|Viaggio di istruzione")).filter(QString::fromLatin1(conto)).size(),
        conto == QLatin1String("01")     ? 3
        : conto == QLatin1String("0102") ? 2
                                         : 1)
        << conto;
  EXPECT_TRUE(righe.filter(QStringLiteral("ALTRA SCUOLA")).isEmpty());
}

// Mode "U": the income pass and the expense pass, each with its heading, totals and footer; the page
// numbers run on; each total follows its pass's rows.
TEST_F(StampaVariazioni, InUsciteDuePassateConLePagineCheProseguono) {
  preparaVariazioni();
  // The two passes get different layouts: income prints project, account and amount, expense just
  // account and amount. Lines of one pass therefore cannot be mistaken for lines of the other.
  QVBISTMA& f = apriVariazioni(QStringLiteral("U"), QStringLiteral("0001"), QStringLiteral("030001"),
                               QStringLiteral("0001"));
  const QStringList righe = stampaVideo(f);
  const QString testo = righe.join(QLatin1Char('\n'));
  // value(0) gives an empty string when no line matches, instead of reading past the end of the
  // list.
  const qsizetype entrate = righe.indexOf(
      righe
          .filter(QStringLiteral("Variazioni Progetti/Attività Anno: ") + anno() + QStringLiteral(" Entrate"))
          .value(0));
  const qsizetype uscite = righe.indexOf(
      righe.filter(QStringLiteral("Variazioni Progetti/Attività Anno: ") + anno() + QStringLiteral(" Uscite"))
          .value(0));
  ASSERT_GE(entrate, 0) << testo.toStdString();
  ASSERT_GT(uscite, entrate) << testo.toStdString();
  // The sheet number stands two lines above the heading. The second pass must show 0002, so the
  // numbering is not restarted between passes.
  EXPECT_TRUE(righe.at(entrate - 2).contains(QStringLiteral("Foglio n. 0001"))) << testo.toStdString();
  EXPECT_TRUE(righe.at(uscite - 2).contains(QStringLiteral("Foglio n. 0002"))) << testo.toStdString();
  // The cut is made at the expense heading, so rows, total and footer of each pass can be searched
  // separately.
  const QStringList prima = righe.mid(entrate, uscite - entrate);
  const QStringList seconda = righe.mid(uscite);
  EXPECT_TRUE(prima.contains(
      piena(celle({{">1", 6}, {"Viaggio di istruzione", 60}, {"A1", 4}, {"01", 7}, {">300,00", 10}}))));
  // Project 3 of type "P" prints as "P3" in a cell of four characters; the header cells stay blank
  // because the variation is the same as on the row before.
  EXPECT_TRUE(prima.contains(piena(celle({{"", 6}, {"", 60}, {"P3", 4}, {"0501", 7}, {">20,00", 10}}))));
  EXPECT_TRUE(
      prima.contains(piena(celle({{"", 6}, {"TOTALE GENERALE", 60}, {"", 4}, {"", 7}, {">320,00", 10}}))));
  // The expense pass starts with the full header again, and its total under its own layout.
  EXPECT_TRUE(seconda.contains(
      piena(celle({{">1", 6}, {"Viaggio di istruzione", 60}, {"0201", 7}, {">60,00", 10}}))));
  EXPECT_TRUE(seconda.contains(piena(celle({{"", 6}, {"", 60}, {"0201004", 7}, {">15,50", 10}}))));
  EXPECT_TRUE(seconda.contains(piena(celle({{"", 6}, {"TOTALE GENERALE", 60}, {"", 7}, {">75,50", 10}}))));
  // One footer on each side of the cut: the first pass closes its own page before the second
  // begins.
  EXPECT_EQ(prima.filter(QStringLiteral("Data di Stampa:")).size(), 1);
  EXPECT_EQ(seconda.filter(QStringLiteral("Data di Stampa:")).size(), 1);
}

// The header filter: year, school, the date of the variation's type (Null passes), the word.
TEST_F(StampaVariazioni, IlFiltroDelleTestate) {
  preparaVariazioni();
  // The function changes one setting in a freshly opened window, so each case tests its filter
  // alone.
  struct Caso {
    const char* nome;
    std::function<void(QVBISTMA&)> imposta;
    QStringList passano;  // "school/number" in read order
  };
  const QString a = anno();
  // The limits are eight-digit dates, year first. The final limit is inclusive: with 20240301,
  // variation 0005/1 dated 01/03 still passes while 3 of 01/04 does not. The word "viaggio" finds
  // "Viaggio", so case is ignored.
  const std::vector<Caso> casi = {
      {"tutte", [](QVBISTMA&) {}, {"0001/1", "0005/1", "0001/2", "0001/3"}},
      {"scuola 0005",
       [](QVBISTMA& f) {
         for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
           if (f.Scuola_Sel.list(i).startsWith(QStringLiteral("0005"))) f.Scuola_Sel.setListIndex(i);
       },
       {"0005/1"}},
      // From 01/01/2024: 2 is of type "E" with no date of its kind and passes; 1 (proposed 01/02),
      // 0005/1 (type "F", 01/03) and 3 (01/04) pass.
      {"dal 2024",
       [](QVBISTMA& f) { f.Periodo->Data_Iniziale = QStringLiteral("20240101"); },
       {"0001/1", "0005/1", "0001/2", "0001/3"}},
      {"dal 15/02/2024",
       [](QVBISTMA& f) { f.Periodo->Data_Iniziale = QStringLiteral("20240215"); },
       {"0005/1", "0001/2", "0001/3"}},
      {"fino al 01/03/2024",
       [](QVBISTMA& f) { f.Periodo->Data_Finale = QStringLiteral("20240301"); },
       {"0001/1", "0005/1", "0001/2"}},
      {"parola", [](QVBISTMA& f) { f.Filtro_Su_Descr.setText(QStringLiteral("viaggio")); }, {"0001/1"}},
  };
  for (const Caso& c : casi) {
    QVBISTMA& f = apriVariazioni(QStringLiteral("E"), QStringLiteral("00"), QStringLiteral("01"));
    c.imposta(f);
    // The whole table is read, the previous year included, because the method under test has to do
    // the selecting. The sort gives the order of the expected lists: number first, then school.
    f.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_cnt_var ORDER BY fi_var_num, fs_var_sc, fs_var_anno"));
    QStringList passano;
    for (; !f.Gen.eof(); f.Gen.moveNext()) {
      // Starting from -1, which is neither outcome, makes sure that a 0 was really written by the
      // filter and not left over.
      int salta = -1;
      f.Filtra_Testate_Variazioni(salta);
      if (salta == 0)
        passano << f.Gen.text(QStringLiteral("fs_var_sc")) + QLatin1Char('/') +
                       f.Gen.text(QStringLiteral("fi_var_num"));
    }
    EXPECT_EQ(passano, c.passano) << c.nome;
    host().closeForm(f);
  }
}

// The row filters of both tables: project, account, Tp boxes, amount 0, levels 1 to 3 and none, and
// the sub-item of the account list lifting the level.
TEST_F(StampaVariazioni, IFiltriDelleRighe) {
  // One made-up record: project type and number, the three parts of the account, the amount.
  struct Riga {
    const char* id;
    int prg;
    int aggr, voce, svoce;
    double importo;
  };
  // The expected results refer to these rows by position, 0 to 5. Row 4 repeats the account of row
  // 2 with amount 0 and must never pass; row 3 is the one with another project and sub-item 5.
  const Riga righe[] = {{"P", 12, 3, 0, 0, 10}, {"P", 12, 3, 2, 0, 10}, {"P", 12, 3, 2, 1, 10},
                        {"A", 1, 3, 2, 5, 10},  {"P", 12, 3, 2, 1, 0},  {"P", 12, 4, 0, 0, 10}};
  // Texts are what the lists and boxes contain; passano holds the positions in righe that must
  // survive the filter.
  struct Caso {
    const char* nome;
    const char* progetto;
    const char* conto;
    const char* tp[3];
    const char* livello;
    std::vector<int> passano;
  };
  // Level 1 keeps rows without item and sub-item (0 and 5), level 2 those with an item but no
  // sub-item (1), level 3 those with a sub-item. A sub-item chosen in the account list overrides
  // level 1 and finds row 2; a sub-item typed in Tp does not override level 2 and finds nothing.
  const std::vector<Caso> casi = {
      {"nessun filtro", "", "", {"", "", ""}, "", {0, 1, 2, 3, 5}},
      {"progetto", "P/12 - Gita", "", {"", "", ""}, "", {0, 1, 2, 5}},
      {"conto della voce", "", "03 02 000 - Voce", {"", "", ""}, "", {1, 2, 3}},
      {"voce e livello 2", "", "03 02 000 - Voce", {"", "", ""}, "2", {1}},
      {"voce e livello 3", "", "03 02 000 - Voce", {"", "", ""}, "3", {2, 3}},
      {"voce e livello 1", "", "03 02 000 - Voce", {"", "", ""}, "1", {}},
      {"sottovoce dalla lista", "", "03 02 001 - Sotto", {"", "", ""}, "1", {2}},
      {"sottovoce nel Tp e livello 2", "", "", {"", "", "5"}, "2", {}},
      {"sottovoce nel Tp e livello 3", "", "", {"", "", "5"}, "3", {3}},
      {"Tp voce diversa dalla lista", "", "03 03 000 - Altra", {"", "5", ""}, "", {}},
      {"livello 1", "", "", {"", "", ""}, "1", {0, 5}},
      {"livello 2", "", "", {"", "", ""}, "2", {1}},
      {"progetto e conto", "P/12 - Gita", "03 02 000 - Voce", {"", "", ""}, "", {1, 2}},
  };
  // Describes one pass: mode, table, column prefix, level box and side. The same cases must hold
  // for all three passes.
  struct Tavola {
    const char* modo;
    const char* tabella;
    const char* prefisso;
    int casella;  // the level box the pass reads
    const char* lato;
  };
  // The income side of mode "U" reads level box 2 although its table is the one of the expenses;
  // the third entry covers that combination.
  for (const Tavola t :
       {Tavola{"E", "tb_cnt_varp", "varp", 2, "E"}, Tavola{"U", "tb_cnt_vars", "vars", 3, "U"},
        Tavola{"U", "tb_cnt_vars", "vars", 2, "E"}}) {
    QVBISTMA& f = apriVariazioni(QString::fromLatin1(t.modo), QStringLiteral("00"), QStringLiteral("01"));
    QStringList selezioni;
    // Each row becomes a SELECT of constants, so no table has to be filled. %7 is the column
    // prefix, put into six names by a single arg call.
    for (const Riga& r : righe)
      selezioni
          << QStringLiteral(
                 "SELECT '%1' AS fs_%7_aggr_id, %2 AS fi_%7_prg_id, %3 AS fi_%7_aggr, %4 AS fi_%7_voce, "
                 "%5 AS fi_%7_svoce, %6 AS fdc_%7_imp")
                 .arg(QString::fromLatin1(r.id))
                 .arg(r.prg)
                 .arg(r.aggr)
                 .arg(r.voce)
                 .arg(r.svoce)
                 .arg(r.importo)
                 .arg(QString::fromLatin1(t.prefisso));
    for (const Caso& c : casi) {
      // The list is rebuilt with a single entry, so the selected text is exactly that of the case,
      // including the empty one that means no filter.
      f.Progetto_Sel.clear();
      f.Progetto_Sel.addItem(QString::fromUtf8(c.progetto));
      f.Progetto_Sel.setListIndex(0);
      f.Aggregato_Sel.clear();
      f.Aggregato_Sel.addItem(QString::fromUtf8(c.conto));
      f.Aggregato_Sel.setListIndex(0);
      for (int i = 0; i < 3; ++i) f.Tp(i).setText(QString::fromLatin1(c.tp[i]));
      // Both boxes are emptied before one is set. A pass that read the wrong box would find no
      // level and let too many rows through.
      f.Vis_Sel(2).setText(QString());
      f.Vis_Sel(3).setText(QString());
      f.Vis_Sel(t.casella).setText(QString::fromLatin1(c.livello));
      // Nothing sorts this query, so the counter n matches the positions in righe as long as the
      // rows come back in the order they were joined. Each case runs the query again, since the
      // loop below consumes it.
      f.Det = ambiente().connessione().query(selezioni.join(QStringLiteral(" UNION ALL ")));
      std::vector<int> passano;
      for (int n = 0; !f.Det.eof(); f.Det.moveNext(), ++n) {
        int salta = -1;
        if (QString::fromLatin1(t.modo) == QLatin1String("U"))
          f.Filtra_Dett_Var_Spese(salta, QString::fromLatin1(t.lato));
        else
          f.Filtra_Dett_Var_Entrate(salta);
        if (salta == 0) passano.push_back(n);
      }
      EXPECT_EQ(passano, c.passano) << t.tabella << " " << t.lato << ": " << c.nome;
    }
    // Past the last row: skipped, no message.
    const auto messaggi = host().messages().size();
    // Starts at 0 this time, the opposite of the expected answer, so the filter must set 1 by
    // itself when there is no current row.
    int salta = 0;
    if (QString::fromLatin1(t.modo) == QLatin1String("U"))
      f.Filtra_Dett_Var_Spese(salta, QString::fromLatin1(t.lato));
    else
      f.Filtra_Dett_Var_Entrate(salta);
    EXPECT_EQ(salta, 1);
    EXPECT_EQ(host().messages().size(), messaggi);
    host().closeForm(f);
  }
}

// The account code and the project key of a row, and the header columns with Null numbers and dates.
TEST_F(StampaVariazioni, LeColonneDelleRighe) {
  preparaVariazioni();
  QVBISTMA& f =
      apriVariazioni(QStringLiteral("E"), QStringLiteral("0002030405060708"), QStringLiteral("0003"));
  // In the order by account header cells are not blanked, so each header built below must come out
  // complete.
  f.Ordina.setValue(1);
  // The row builders are called directly, without a print, so the layout for the chosen columns is
  // prepared by hand first.
  f.PreparaIntestazione_Variazioni(QStringLiteral("E"));
  // No condition on the year is needed here, because school 0005 has just one variation; the query
  // for school 0001 further down needs one.
  f.Gen = ambiente().connessione().query(
      QStringLiteral("SELECT * FROM tb_cnt_var WHERE fs_var_sc = '0005' AND fi_var_num = 1"));
  QString riga;
  f.RigaDiStampa_Da_Testata(riga);
  // A null number prints as 0 while a null date stays blank; the width of each cell does not
  // change in either case.
  EXPECT_EQ(riga, celle({{">1", 6}, {">0", 6}, {"", 10}, {">0", 6}, {"", 10}, {"F", 2}, {"", 2}, {"", 2}}));
  f.Gen = ambiente().connessione().query(
      QStringLiteral(
          "SELECT * FROM tb_cnt_var WHERE fs_var_sc = '0001' AND fi_var_num = 1 AND fs_var_anno = ?"),
      {anno()});
  riga.clear();
  f.RigaDiStampa_Da_Testata(riga);
  EXPECT_EQ(riga, celle({{">1", 6},
                         {">10", 6},
                         {"01/02/2024", 10},
                         {">11", 6},
                         {"10/02/2024", 10},
                         {"C", 2},
                         {"", 2},
                         {"", 2}}));

  // conto is what the column prints, chiave what groups the rows by account.
  struct Caso {
    int aggr, voce, svoce;
    const char* conto;
    const char* chiave;
  };
  // The last case shows the difference: with item 0 and sub-item 7 the column drops the item,
  // "12007", while the key always has two, two and three digits, "1200007". The fixed length keeps
  // keys comparable.
  for (const Caso c : {Caso{1, 0, 0, "01", "0100000"}, Caso{1, 2, 0, "0102", "0102000"},
                       Caso{1, 2, 3, "0102003", "0102003"}, Caso{12, 0, 7, "12007", "1200007"}}) {
    f.Det = ambiente().connessione().query(
        QStringLiteral(
            "SELECT 'P' AS fs_varp_aggr_id, 3 AS fi_varp_prg_id, ? AS fi_varp_aggr, ? AS fi_varp_voce, "
            "? AS fi_varp_svoce, 5 AS fdc_varp_imp"),
        {c.aggr, c.voce, c.svoce});
    riga.clear();
    // The record has an amount of 5, yet 0.0 is expected: the chosen columns are 00 and 03,
    // without the amount column 01.
    EXPECT_EQ(f.Riga_Di_Stampa_Da_Var_Programma(riga), 0.0);
    EXPECT_EQ(riga, celle({{c.conto, 7}, {"P3", 2}})) << c.conto;
    EXPECT_EQ(f.Chiave_Conto_Variazione(), QString::fromLatin1(c.chiave));
  }
  host().closeForm(f);
}

// The piloted print: Yes prints the row, No drops the rest of the variation, Cancel ends the pass.
TEST_F(StampaVariazioni, LaStampaPilotata) {
  preparaVariazioni();
  QVBISTMA& f = apriVariazioni(QStringLiteral("E"), QStringLiteral("0001"), QStringLiteral("0001"));
  f.Pilota.setValue(1);
  const QString domanda1 =
      QStringLiteral("Vuoi stampare la variazionione n. 1 con oggetto:Viaggio di istruzione ?");
  // The question comes for each row, not for each variation, so the first variation needs two
  // answers: Yes for its 100, No for its 50. Its third row must then pass without a question.
  host().answerMessage(mb::Yes, domanda1);
  host().answerMessage(mb::No, domanda1);
  host().answerMessage(mb::Yes,
                       QStringLiteral("Vuoi stampare la variazionione n. 1 con oggetto:ALTRA SCUOLA ?"));
  host().answerMessage(
      mb::Cancel, QStringLiteral("Vuoi stampare la variazionione n. 2 con oggetto:ENTRATE FINALIZZATE ?"));
  const QStringList righe = stampaVideo(f);
  const QString testo = righe.join(QLatin1Char('\n'));
  // Four questions for five printable rows: the missing one is the row of 25, dropped together
  // with the one refused.
  EXPECT_EQ(host().messages().size(), 4u) << testo.toStdString();
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Stampa Pilotata"));
  EXPECT_TRUE(
      righe.contains(piena(celle({{">1", 6}, {"Viaggio di istruzione", 60}, {"01", 7}, {">100,00", 10}}))));
  EXPECT_TRUE(righe.filter(QStringLiteral("0102003")).isEmpty());
  // The general total is still printed after Cancel and counts just the accepted rows: 100 + 70 =
  // 170.
  EXPECT_TRUE(righe.contains(piena(celle({{"", 6}, {"TOTALE GENERALE", 60}, {"", 7}, {">170,00", 10}}))))
      << testo.toStdString();
}

// The level boxes take digits only; an empty box is accepted, a level outside 1 to 3 keeps the focus.
TEST_F(StampaVariazioni, LeCaselleDelLivello) {
  QVBISTMA& f = apriVariazioni(QStringLiteral("U"), QStringLiteral("00"), QStringLiteral("01"));
  for (const int i : {2, 3}) {
    // Made visible first, so that the box can take the focus whatever the chosen columns have done
    // to its visibility.
    f.Vis_Sel(i).setVisible(true);
    ASSERT_TRUE(f.Vis_Sel(i).focus());
    EXPECT_FALSE(f.Vis_Sel(i).typeKey(QLatin1Char('a')));
    // "4" is a valid key, so it gets into the box; the range is checked later, when the focus
    // tries to leave.
    ASSERT_TRUE(f.Vis_Sel(i).type(QStringLiteral("4")));
    f.Anno_Sel.focus();
    EXPECT_EQ(f.focused(), &f.Vis_Sel(i));
    // The other side of the range: 0 is refused like 4, so the focus must still be in the box.
    ASSERT_TRUE(f.Vis_Sel(i).edit(QStringLiteral("0")));
    f.Anno_Sel.focus();
    EXPECT_EQ(f.focused(), &f.Vis_Sel(i));
    // Empty means no level filter, so leaving the box has to work; otherwise the user could not
    // remove a level.
    ASSERT_TRUE(f.Vis_Sel(i).edit(QString()));
    ASSERT_TRUE(f.Anno_Sel.focus());
    EXPECT_EQ(f.focused(), &f.Anno_Sel);
    ASSERT_TRUE(f.Vis_Sel(i).focus());
    ASSERT_TRUE(f.Vis_Sel(i).edit(QStringLiteral("3")));
    ASSERT_TRUE(f.Anno_Sel.focus());
    EXPECT_EQ(f.focused(), &f.Anno_Sel);
  }
}

// The totals line: the title under header column 01, the amount under row column 01, each at its
// width; the account of the key with its description; the layout of the pass's own side.
TEST_F(StampaVariazioni, LeRigheDeiTotali) {
  preparaVariazioni();
  // inc is the position in Totali from which the amount is taken, conto the seven-digit key, empty
  // for the general total.
  struct Caso {
    const char* nome;
    const char* modo;
    const char* testate;
    const char* entrate;
    const char* uscite;
    int inc;
    const char* conto;
    const char* lato;
    QString attesa;
  };
  // The second and third cases show that title and amount depend on different columns: without
  // header column 01 the title vanishes but 60,00 remains, without row column 01 the reverse. For
  // accounts, item and sub-item names are joined by "-", and an account with no entry in the chart
  // leaves the text after the dash empty.
  const std::vector<Caso> casi = {
      {"generale", "E", "0001", "0001", "", 0, "", "E",
       celle({{"", 6}, {"TOTALE GENERALE", 60}, {"", 7}, {">60,00", 10}})},
      {"senza colonna 01 delle testate", "E", "0006", "0100", "", 0, "", "E",
       celle({{"", 6}, {"", 2}, {">60,00", 10}, {"", 7}})},
      {"senza colonna 01 delle righe", "E", "0001", "0002", "", 0, "", "E",
       celle({{"", 6}, {"TOTALE GENERALE", 60}, {"", 7}, {"", 30}})},
      {"conto della voce", "E", "01", "01", "", 4, "0102000", "E",
       celle({{"TOTALE CONTO 0102-Vincolato", 60}, {">7,00", 10}})},
      {"conto della sottovoce", "E", "01", "01", "", 4, "0102003", "E",
       celle({{"TOTALE CONTO 0102003-Vincolato-Sotto tre", 60}, {">7,00", 10}})},
      {"conto dell'aggregato", "E", "01", "01", "", 4, "0300000", "E",
       celle({{"TOTALE CONTO 0300-Altri finanziamenti", 60}, {">7,00", 10}})},
      {"conto sconosciuto", "E", "01", "01", "", 4, "0900000", "E",
       celle({{"TOTALE CONTO 0900-", 60}, {">7,00", 10}})},
      // Mode "U": the expense pass lays out the expense rows, the income pass the income rows.
      {"spese dei progetti", "U", "01", "03", "0100", 0, "", "U",
       celle({{"TOTALE GENERALE", 60}, {">60,00", 10}, {"", 7}})},
      {"entrate dei progetti", "U", "01", "03", "0100", 0, "", "E",
       celle({{"TOTALE GENERALE", 60}, {"", 4}})},
      {"conto di spesa", "U", "01", "", "01", 4, "0201004", "U",
       celle({{"TOTALE CONTO 0201004-Beni di consumo-Carta", 60}, {">7,00", 10}})},
  };
  for (const Caso& c : casi) {
    QVBISTMA& f = apriVariazioni(QString::fromLatin1(c.modo), QString::fromLatin1(c.testate),
                                 QString::fromLatin1(c.entrate), QString::fromLatin1(c.uscite));
    // The descriptions come from the chart of accounts of the chosen school, and only 0001 has
    // entries in the test data.
    for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
      if (f.Scuola_Sel.list(i).startsWith(QStringLiteral("0001"))) f.Scuola_Sel.setListIndex(i);
    // The side given here must be the one passed to the totals below, because it decides which row
    // layout is in force: in mode "U" the income side has column 03, four wide, the expense side
    // 01 and 00.
    f.PreparaIntestazione_Variazioni(QString::fromLatin1(c.lato));
    f.Totali.fill(0);
    // Two different values at positions 0 and 4 reveal which one was read: 60,00 belongs to the
    // general total, 7,00 to the account total. The others are zero.
    f.Totali[0] = 60;
    f.Totali[4] = 7;
    QString riga;
    f.Totali_Da_Variazioni(riga, c.inc, QString::fromLatin1(c.conto), QString::fromLatin1(c.lato));
    EXPECT_EQ(riga, c.attesa) << c.nome;
    EXPECT_TRUE(host().messages().empty()) << c.nome;
    host().closeForm(f);
  }
}

// Cancel at the first question: nothing printed, and the window says that nothing was found.
TEST_F(StampaVariazioni, AnnullataAllaPrimaDomandaNonStampaNulla) {
  preparaVariazioni();
  QVBISTMA& f = apriVariazioni(QStringLiteral("E"), QStringLiteral("0001"), QStringLiteral("0001"));
  f.Pilota.setValue(1);
  // Two answers are queued in the order they are asked: Cancel for the first row, then Ok for the
  // message that closes the empty print.
  host().answerMessage(
      mb::Cancel, QStringLiteral("Vuoi stampare la variazionione n. 1 con oggetto:Viaggio di istruzione ?"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  EXPECT_TRUE(f.dstampa(1).click());
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().size(), 2u);
  // The line counter must still be 0, which shows that not even a heading or a total was started.
  EXPECT_EQ(f.PrRiga, 0);
}

// On the printer a short line asks for the 80 columns before each pass; Yes gives lines of 80
// characters between separators, and the expense pass starts on the next sheet.
TEST_F(StampaVariazioni, SullaStampanteOgniPassataChiedeLe80Colonne) {
  preparaVariazioni();
  QVBISTMA& f =
      apriVariazioni(QStringLiteral("U"), QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("01"));
  // dstampa(0) sends the print to the printer, where the tests of the preview use the other
  // choice.
  EXPECT_TRUE(f.dstampa(0).click());
  const qsizetype documenti = host().recordingPrinter().documents().size();
  // 19 characters are the opening separator, 6 for the number, 10 for the amount and a separator
  // after each: 1 + 6 + 1 + 10 + 1.
  const QString domanda = QStringLiteral(
      "La Riga di Stampa è di  19 caratteri . Vuoi stampare con carattere normale su 80 colonne ?");
  // The same question is answered twice because each pass measures its own line, and here both
  // lines have the same width.
  host().answerMessage(mb::Yes, domanda);
  host().answerMessage(mb::Yes, domanda);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts().filter(domanda).size(), 2);
  // One more document than before, not two: the passes share a print job and are separated by
  // pages.
  ASSERT_EQ(host().recordingPrinter().documents().size(), documenti + 1);
  const auto& documento = host().recordingPrinter().documents().last();
  ASSERT_EQ(documento.pages.size(), 2);
  const QStringList prima = documento.texts(1);
  const QStringList seconda = documento.texts(2);
  EXPECT_FALSE(prima.filter(QStringLiteral("Foglio n. 0001 ===")).isEmpty());
  EXPECT_FALSE(seconda.filter(QStringLiteral("Foglio n. 0002 ===")).isEmpty());
  // Opening separator and cells are filled to 79 characters and the closing separator makes 80.
  // Unlike the preview lines, these begin with a separator.
  const auto riga = [](const char* numero, const char* importo) {
    return (QStringLiteral("|") + celle({{numero, 6}, {importo, 10}})).leftJustified(79, QLatin1Char(' ')) +
           QLatin1Char('|');
  };
  EXPECT_TRUE(prima.contains(riga(">1", ">300,00"))) << prima.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(prima.contains(riga("", ">20,00"))) << prima.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(seconda.contains(riga(">1", ">60,00"))) << seconda.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(seconda.contains(riga("", ">15,50"))) << seconda.join(QLatin1Char('\n')).toStdString();
}

// Without the number column the later rows of a variation are still told by the variation itself.
TEST_F(StampaVariazioni, SenzaIlNumeroLeRigheSeguentiRestanoSenzaTestata) {
  preparaVariazioni();
  // Just description and amount are printed. The first variations of the two schools share the
  // number 1, so the header must return for "ALTRA SCUOLA" even though no number column is there
  // to tell them apart.
  QVBISTMA& f = apriVariazioni(QStringLiteral("E"), QStringLiteral("01"), QStringLiteral("01"));
  const QStringList righe = stampaVideo(f);
  const QStringList attese = {
      piena(celle({{"Viaggio di istruzione", 60}, {">100,00", 10}})),
      piena(celle({{"", 60}, {">50,00", 10}})),
      piena(celle({{"", 60}, {">25,00", 10}})),
      piena(celle({{"ALTRA SCUOLA", 60}, {">70,00", 10}})),
      piena(celle({{"ENTRATE FINALIZZATE", 60}, {">40,00", 10}})),
  };
  const qsizetype da = righe.indexOf(attese.front());
  ASSERT_GE(da, 0) << righe.join(QLatin1Char('\n')).toStdString();
  // The slice must match line by line: a description repeated on the second row, or missing on the
  // fourth, would break the comparison.
  EXPECT_EQ(righe.mid(da, attese.size()), attese) << righe.join(QLatin1Char('\n')).toStdString();
}

}  // namespace prova_bilancio
