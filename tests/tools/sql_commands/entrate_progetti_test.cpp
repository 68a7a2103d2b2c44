// The work on collections: the list line, the search and its residuals, the take-over, the grid's
// checks and proposals, the project picker and the registration, new and raised rows and a
// rollback on an error.

#include "tools/sql_commands/qvcmdsql.h"

#include "output/list_rec.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "support/ambiente_prova.h"
#include "tools/sql_commands/riga_reversale.h"
#include "voved/ambiente_demo.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using tools::sql_commands::QVCMDSQL;

// Works on the line functions alone, without form or database. The line is cut by position: number
// at offset 2 (4 wide), date at 7 (10), account codes from 18, amount at 28 (10). The description
// starts at 39 and is not padded, so the assessment number can only be read from the right end.
TEST(RigaReversale, FixedColumnsAndTheirReading) {
  using namespace tools::sql_commands;
  struct Caso {
    Campi_Riga_Reversale campi;
    const char* attesa;
  };
  // An amount below one loses its leading zero (.5) while zero itself stays "0"; 1234567.89 fills
  // all ten places. A short date is padded on the right, and the long description is cut to 25
  // characters, the accented letter counting as one.
  const Caso casi[] = {
      {{12, "05/03/2030", 2, 1, 0, 1500.5, "Contributo", 3}, "_|  12|05/03/2030| 2- 1-  0|    1500.5|Contributo|    3"},
      {{7, "01/01/2030", 5, 12, 103, 0.5, "", 99999}, "_|   7|01/01/2030| 5-12-103|        .5||99999"},
      {{9999, "x", 99, 99, 999, 1234567.89, "Una descrizione lunga più di venticinque", 1},
       "_|9999|x         |99|99|999|1234567.89|Una descrizione lunga più|    1"},
      {{1, "02/02/2030", 1, 1, 1, 0, "Zero", 1}, "_|   1|02/02/2030| 1- 1-  1|         0|Zero|    1"},
  };
  for (const Caso& c : casi) {
    const auto riga = Riga_Reversale(c.campi);
    ASSERT_TRUE(riga.has_value()) << c.attesa;
    QString attesa = QString::fromUtf8(c.attesa);
    // The third case is typed with bars between the account codes; this turns 99|99|999 into
    // 99-99-999 and leaves the other cases untouched, as none contains that run.
    attesa.replace(QStringLiteral("|99|99|999|"), QStringLiteral("|99-99-999|"));
    EXPECT_EQ(*riga, attesa);
    // Reading back at fixed offsets ties writer and reader together: a column moved or widened on
    // one side alone fails here.
    EXPECT_EQ(Numero_Da_Testo(riga->mid(2, 4)), c.campi.numero);
    EXPECT_DOUBLE_EQ(Numero_Da_Testo(riga->mid(28, 10)), c.campi.residuo);
    EXPECT_EQ(Numero_Da_Testo(riga->right(5)), c.campi.accertamento);
  }
  // A value that does not fit its column gives no line.
  for (const Campi_Riga_Reversale& troppo :
       {Campi_Riga_Reversale{10000, "", 1, 1, 1, 1, "", 1}, Campi_Riga_Reversale{1, "", 100, 1, 1, 1, "", 1},
        Campi_Riga_Reversale{1, "", 1, 1, 1000, 1, "", 1}, Campi_Riga_Reversale{1, "", 1, 1, 1, 12345678.91, "", 1},
        Campi_Riga_Reversale{1, "", 1, 1, 1, 1, "", 100000}})
    EXPECT_FALSE(Riga_Reversale(troppo).has_value());
  // A positive number keeps a leading blank in the place of the sign, a negative one has the minus
  // there; both use a point, whatever separator the grid cells show.
  EXPECT_EQ(Testo_Numero_Riga(1234.56), QStringLiteral(" 1234.56"));
  EXPECT_EQ(Testo_Numero_Riga(-0.25), QStringLiteral("-.25"));
  // Only the ten amount places change, with the new value aligned right; marker, date, codes,
  // description and assessment stay as they were.
  EXPECT_EQ(*Riga_Con_Residuo(QStringLiteral("_|  12|05/03/2030| 2- 1-  0|    1500.5|Contributo|    3"), 299.75),
            QStringLiteral("_|  12|05/03/2030| 2- 1-  0|    299.75|Contributo|    3"));
  // Reading skips leading blanks and stops at the first character that cannot continue the number,
  // here the second point. Empty text reads as 0 and is not an error.
  EXPECT_EQ(Numero_Da_Testo(QStringLiteral("  12.5.3x")), 12.5);
  EXPECT_EQ(Numero_Da_Testo(QString()), 0);
}

// Seeds one school and year with assessments, orders, amounts already spread and projects, then
// drives the real form through its controls. The expected lists and residuals in the tests all
// come from the rows in SetUp, so changing one amount there moves several expectations.
class EntrateProgetti : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    shell::globali(ambiente()).Diritti_Utente = shell::Diritti_Completi();
    auto& db = ambiente().connessione();
    const QString sc = voved::Scuola_Demo_Selezionata;
    // `num` also becomes the day of the February date, so it must stay a valid day of that month.
    // `auto_` fills fs_acc_riscont.
    const auto acc = [&](int num, const char* annoc, int aggr, int voce, int svoce, double imp, const char* auto_) {
      db.execute(QStringLiteral("INSERT INTO tb_cnt_acc (fs_acc_sc, fs_acc_anno, fi_acc_num, fi_acc_prgcnt, "
                                "fs_acc_annoc, fd_acc_data, fs_acc_desc, fdc_acc_imp, fi_acc_aggr, fi_acc_voce, "
                                "fi_acc_svoce, fs_acc_riscont) VALUES (?, '2030', ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {sc, num, QString::fromLatin1(annoc), QDate(2030, 2, num), QStringLiteral("Accertamento %1").arg(num),
                  imp, aggr, voce, svoce, QString::fromLatin1(auto_)});
    };
    // Only 1 and 4 appear when assessments are searched: 2 has "1" in fs_acc_riscont and 3 belongs
    // to 2029. Assessment 2 still serves order 12, which is listed among the orders.
    acc(1, "2030", 2, 1, 0, 1000, "0");
    acc(2, "2030", 5, 2, 3, 500, "1");
    acc(3, "2029", 2, 1, 0, 80, "0");
    acc(4, "2030", 2, 1, 0, 0.5, "0");
    // `nacc` ties the order to its assessment, from which the listed line gets its account codes:
    // order 12 shows 5-2-3 because of assessment 2.
    const auto ris = [&](int num, int nacc, double imp) {
      db.execute(QStringLiteral("INSERT INTO tb_cnt_ris (fs_ris_sc, fs_ris_anno, fi_ris_num, fi_ris_nacc, "
                                "fi_ris_prgcnt, fs_ris_annoc, fd_ris_data, fs_ris_desc, fdc_ris_imp) VALUES (?, '2030', "
                                "?, ?, 1, '2030', ?, ?, ?)"),
                 {sc, num, nacc, QDate(2030, 3, num), QStringLiteral("Reversale %1").arg(num), imp});
    };
    // One order for each outcome of the search: 10 is untouched, 11 is spread in full, 12 in part,
    // 13 points to assessment 99, which has no row, and 14 has a zero amount.
    ris(10, 1, 1000);
    ris(11, 1, 300);
    ris(12, 2, 500);
    ris(13, 99, 40);
    ris(14, 1, 0);
    const auto rpc = [&](int num, const char* prg, double imp) {
      db.execute(QStringLiteral("INSERT INTO tb_cnt_rpc (fs_rpc_sc, fs_rpc_anno, fi_rpc_prgcnt, fi_rpc_num, "
                                "fs_rpc_aggr_id, fi_rpc_prgatt_id, fi_rpc_aggr, fi_rpc_voce, fi_rpc_svoce, fdc_rpc_imp, "
                                "fs_rpc_note) VALUES (?, '2030', 1, ?, 'P', ?, 2, 1, 0, ?, '')"),
                 {sc, num, QString::fromLatin1(prg).toInt(), imp});
    };
    // 100 + 200 uses up the 300 of order 11, while 200.25 leaves 299.75 of the 500 of order 12.
    rpc(11, "1", 100);
    rpc(11, "2", 200);
    rpc(12, "1", 200.25);
    const auto pcon = [&](int aggr, int voce, int svoce, const char* desc) {
      db.execute(QStringLiteral("INSERT INTO tb_cnt_pcon (fs_pcon_anno, fs_pcon_sc, fs_pcon_eu, fi_pcon_aggr, "
                                "fi_pcon_voce, fi_pcon_svoce, fs_pcon_desc) VALUES ('2030', ?, 'E', ?, ?, ?, ?)"),
                 {sc, aggr, voce, svoce, QString::fromUtf8(desc)});
    };
    // The trailing blanks are deliberate data: the caption drops the one after "Stato" and keeps
    // the one after "Vincolati".
    pcon(2, 1, 0, "Finanziamenti dello Stato ");
    pcon(5, 2, 0, "Famiglie");
    pcon(5, 2, 3, "Vincolati ");
    // Projects 90 to 92 are the ones the grid can accept; number 5 is left out, and a test relies
    // on that.
    for (int id : {90, 91, 92})
      db.execute(QStringLiteral("INSERT INTO tb_cnt_prgatt (fs_prgatt_sc, fs_prgatt_aggr_id, fi_prgatt_id, "
                                "fs_prgatt_den) VALUES (?, 'P', ?, ?)"),
                 {sc, id, QStringLiteral("Progetto %1").arg(id)});
    // Every message is recorded before it is answered, so tests can check text and order.
    // `rispostaMinore` is read when the message arrives, so a test may change it after SetUp.
    host().answerAnyMessage([this](const support::ScriptedHost::Message& m) {
      messaggi << m.text;
      if (m.text.contains(QStringLiteral("Confermi la Registrazione"))) return rispostaMinore;
      return mb::Ok;
    });
  }
  // The reference is taken before the pointer is moved into the host, which owns the form from
  // then on.
  QVCMDSQL& apri() {
    auto form = std::make_unique<QVCMDSQL>(ambiente(), QStringLiteral("1"));
    QVCMDSQL& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  // Searches the year 2030 (orders, or assessments) and takes line `riga` over.
  void cerca(QVCMDSQL& f, bool accertamenti = false) {
    f.Anno_Rev.setText(QStringLiteral("2030"));
    f.Accertamenti.setValue(accertamenti ? 1 : 0);
    // Cleared just before the click, so what the list holds afterwards comes from this search
    // alone.
    messaggi.clear();
    ASSERT_TRUE(f.Ric_Rev.click());
  }
  // `riga` counts from 0. The focus enters the list, the line is chosen, and the focus then leaves
  // for the year box, as a person would do it.
  void prendi(QVCMDSQL& f, int riga) {
    ASSERT_TRUE(f.Lista_Rev_Sel.focus());
    ASSERT_TRUE(f.Lista_Rev_Sel.choose(riga));
    ASSERT_TRUE(f.Anno_Rev.focus());
  }
  // The cell keeps the focus after the edit, so the checks made on leaving it run only at the next
  // focus move or click. Tests that expect a message clear the record between the two.
  static void scrivi(platform::TextBox& cella, const QString& testo) {
    ASSERT_TRUE(cella.focus());
    cella.edit(testo);
  }
  QStringList lista(QVCMDSQL& f) {
    QStringList righe;
    for (int i = 0; i < f.Lista_Rev_Sel.listCount(); ++i) righe << f.Lista_Rev_Sel.list(i);
    return righe;
  }
  // The last three letters of the table name are also the prefix of its columns, so this works
  // only for tables named like tb_cnt_apc. Fields are joined by blanks: an empty note leaves a
  // trailing blank, and decimals come out with a comma.
  QStringList righe(const QString& tabella) {
    const QString s = tabella.right(3);
    QStringList out;
    for (auto rs = ambiente().connessione().query(
             QStringLiteral("SELECT fi_%1_num, fs_%1_aggr_id, fi_%1_prgatt_id, fi_%1_aggr, fi_%1_voce, fi_%1_svoce, "
                            "fdc_%1_imp, fs_%1_note FROM %2 WHERE fs_%1_anno = '2030' ORDER BY 1, 2, 3")
                 .arg(s, tabella));
         !rs.eof(); rs.moveNext()) {
      QStringList campi;
      for (int i = 0; i < 8; ++i) campi << rs.text(rs.fieldName(i));
      out << campi.join(QLatin1Char(' '));
    }
    return out;
  }
  QStringList messaggi;
  // The answer to the question asked when less than the whole amount is spread; any other message
  // gets Ok.
  int rispostaMinore = mb::Yes;
};

TEST_F(EntrateProgetti, TheSearchListsWhatIsLeftToSpread) {
  QVCMDSQL& f = apri();
  EXPECT_TRUE(f.Scelta(2).value());
  EXPECT_TRUE(f.Frm_Rev.visible());
  EXPECT_TRUE(f.Cmd_2.visible());
  EXPECT_FALSE(f.Cmd_Ok.visible());
  EXPECT_FALSE(f.Edit_Testo.enabled());
  EXPECT_EQ(f.Lb_Scuola.caption(), voved::Scuola_Demo_Selezionata);
  cerca(f);
  EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QStringLiteral(" | ")).toStdString();
  // The amount column is the order less its tb_cnt_rpc rows: 500 - 200.25 = 299.75 for order 12.
  // Order 11 comes to zero and is dropped, yet order 14, zero from the start, is listed.
  EXPECT_EQ(lista(f), (QStringList{"_|  10|10/03/2030| 2- 1-  0|      1000|Reversale 10|    1",
                                   "_|  12|12/03/2030| 5- 2-  3|    299.75|Reversale 12|    2",
                                   "_|  14|14/03/2030| 2- 1-  0|         0|Reversale 14|    1"}));
  EXPECT_EQ(f.Lista_Rev_Sel.listIndex(), 0);
  cerca(f, true);
  // tb_cnt_apc is still empty, so both assessments show their full amount; the rows in tb_cnt_rpc
  // do not reduce them. The last column repeats the assessment's own number.
  EXPECT_EQ(lista(f), (QStringList{"_|   1|01/02/2030| 2- 1-  0|      1000|Accertamento 1|    1",
                                   "_|   4|04/02/2030| 2- 1-  0|        .5|Accertamento 4|    4"}));
  f.Anno_Rev.setText(QStringLiteral("2031"));
  ASSERT_TRUE(f.Ric_Rev.click());
  EXPECT_EQ(messaggi, QStringList{QStringLiteral("Non ci sono reversali da trattare sulla Scuola <") +
                                  voved::Scuola_Demo_Selezionata + QStringLiteral("> per l'anno <2031>")});
  EXPECT_TRUE(f.Anno_Rev.hasFocus());
  // A search that finds nothing also empties the list of the previous one.
  EXPECT_EQ(f.Lista_Rev_Sel.listCount(), 0);
}

TEST_F(EntrateProgetti, TheTakeOverFillsTheAccountAndTheGridProposesTheRest) {
  QVCMDSQL& f = apri();
  cerca(f);
  prendi(f, 1);
  EXPECT_EQ(f.Des_Conto.caption(), QStringLiteral("Famiglie--Vincolati "));
  EXPECT_DOUBLE_EQ(f.Importo_Da_Ripartire, 299.75);
  EXPECT_EQ(f.Num_Reversale, 12);
  EXPECT_EQ(f.Num_Accertamento, 2);
  // The grid is six rows of seven cells, addressed as 7 * row + column: kind, number, three
  // account codes, amount, note. Cell 42 holds the total. The take-over fills the codes in all six
  // rows and locks them.
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(f.R_1(7 * r + 2).text(), QStringLiteral("5"));
    EXPECT_EQ(f.R_1(7 * r + 4).text(), QStringLiteral("3"));
    EXPECT_FALSE(f.R_1(7 * r + 2).enabled());
  }
  prendi(f, 0);
  EXPECT_EQ(f.Des_Conto.caption(), QStringLiteral("Finanziamenti dello Stato-"));
  scrivi(f.R_1(0), QStringLiteral("p"));
  scrivi(f.R_1(1), QStringLiteral("90"));
  // Entering the amount cell proposes what is still to be spread, here the whole 1000, since no
  // row has an amount yet.
  ASSERT_TRUE(f.R_1(5).focus());
  EXPECT_EQ(f.R_1(0).text(), QStringLiteral("P"));
  EXPECT_EQ(f.Des_Conto.caption(), QStringLiteral("Progetto 90"));
  EXPECT_EQ(f.R_1(5).text(), QStringLiteral("1000"));
  f.R_1(5).edit(QString());
  f.R_1(5).type(QStringLiteral("600.5x"));
  // Typing drops the letter and turns the point into a comma.
  EXPECT_EQ(f.R_1(5).text(), QStringLiteral("600,5"));
  ASSERT_TRUE(f.R_1(6).focus());
  // The total is refreshed when the amount cell is left, and is written with a point. The next row
  // is then offered 1000 - 600.5 = 399.5.
  EXPECT_EQ(f.R_1(42).text(), QStringLiteral("600.5"));
  EXPECT_EQ(f.R_1(12).text(), QStringLiteral("399,5"));
  // More than what is left: refused, the total stays.
  scrivi(f.R_1(12), QStringLiteral("500"));
  messaggi.clear();
  // 600.5 + 500 = 1100.5 exceeds 1000: the cell is emptied, the focus goes back to the first row's
  // amount and the total is not touched.
  f.R_1(13).focus();
  EXPECT_EQ(messaggi, QStringList{QStringLiteral(
                          "Il Totale Importo distribuito è Maggiore dell'importo della reversale rimasto da trattare")});
  EXPECT_EQ(f.R_1(12).text(), QString());
  EXPECT_TRUE(f.R_1(5).hasFocus());
  EXPECT_EQ(f.R_1(42).text(), QStringLiteral("600.5"));
  // A project that is not there.
  messaggi.clear();
  scrivi(f.R_1(8), QStringLiteral("5"));
  scrivi(f.R_1(7), QStringLiteral("P"));
  // The number was written before its kind, and leaving it then raised nothing. Passing through
  // cell 8 again with "P" in place triggers the lookup of project 5.
  f.R_1(8).focus();
  f.R_1(12).focus();
  EXPECT_EQ(messaggi, QStringList{QStringLiteral("Il Progetto Selezionato non esiste")});
  EXPECT_TRUE(f.R_1(8).hasFocus());
}

TEST_F(EntrateProgetti, ThePickerGivesTheProjectAndMovesOn) {
  QVCMDSQL& f = apri();
  cerca(f);
  prendi(f, 0);
  QString filtro;
  // The handler must be set before the key press, because the list opens and closes inside that
  // call. Cancelling leaves cell and focus as they were.
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    l.CmdAnnulla.click();
  });
  ASSERT_TRUE(f.R_1(7).focus());
  f.R_1(7).pressKeyDown(117);
  EXPECT_EQ(f.R_1(7).text(), QString());
  EXPECT_TRUE(f.R_1(7).hasFocus());
  EXPECT_EQ(shell::globali(ambiente()).Modo_Chiamata, QStringLiteral("5"));
  host().onModal<output::List_Rec>(QStringLiteral("List_Rec"), [&](output::List_Rec& l) {
    // The line is found by its prefix and not by position; "P/91" is then split over the kind and
    // number cells.
    for (int i = 0; i < l.Lista.listCount(); ++i)
      if (l.Lista.list(i).startsWith(QStringLiteral("P/91 - "))) l.Lista.choose(i);
    l.CmdOk.click();
  });
  f.R_1(7).pressKeyDown(117);
  EXPECT_EQ(f.R_1(7).text(), QStringLiteral("P"));
  EXPECT_EQ(f.R_1(8).text(), QStringLiteral("91"));
  EXPECT_TRUE(f.R_1(8).hasFocus());
}

// 600 + 400 spreads the whole 1000, so no confirmation is asked and the outcome is the only
// message.
TEST_F(EntrateProgetti, ARegistrationWritesBothTablesAndMarksTheLine) {
  QVCMDSQL& f = apri();
  cerca(f);
  prendi(f, 0);
  scrivi(f.R_1(0), QStringLiteral("P"));
  scrivi(f.R_1(1), QStringLiteral("90"));
  scrivi(f.R_1(5), QStringLiteral("600"));
  // The apostrophe must reach both tables unchanged and must not break the insert.
  scrivi(f.R_1(6), QStringLiteral("Quota dell'uscita"));
  scrivi(f.R_1(7), QStringLiteral("P"));
  scrivi(f.R_1(8), QStringLiteral("91"));
  scrivi(f.R_1(12), QStringLiteral("400"));
  messaggi.clear();
  ASSERT_TRUE(f.Cmd_2.click());
  EXPECT_EQ(messaggi, QStringList{QStringLiteral("La Reversale è stata Associata ai Progetti/Attività Selezionati.")});
  // The same two shares are written twice, under assessment number 1 here and under order number
  // 10 in tb_cnt_rpc.
  EXPECT_EQ(righe(QStringLiteral("tb_cnt_apc")),
            (QStringList{"1 P 90 2 1 0 600 Quota dell'uscita", "1 P 91 2 1 0 400 "}));
  EXPECT_EQ(righe(QStringLiteral("tb_cnt_rpc")),
            (QStringList{"10 P 90 2 1 0 600 Quota dell'uscita", "10 P 91 2 1 0 400 ", "11 P 1 2 1 0 100 ",
                         "11 P 2 2 1 0 200 ", "12 P 1 2 1 0 200,25 "}));
  EXPECT_TRUE(f.Lista_Rev_Sel.list(0).startsWith(QStringLiteral("*|  10|")));
  for (const int i : f.R_1.indexes()) EXPECT_EQ(f.R_1(i).text(), QString()) << i;
  messaggi.clear();
  prendi(f, 0);
  EXPECT_EQ(messaggi, QStringList{QStringLiteral("La reversale selezionata è già stata trattata")});
  // Twice the same key on what is left of order 12: new rows, then raised ones.
  for (const char* importo : {"10,5", "5,25"}) {
    cerca(f);
    prendi(f, 0);
    EXPECT_EQ(f.Num_Reversale, 12);
    scrivi(f.R_1(0), QStringLiteral("P"));
    scrivi(f.R_1(1), QStringLiteral("92"));
    scrivi(f.R_1(5), QString::fromUtf8(importo));
    f.R_1(6).focus();
    f.R_1(12).setText(QString());
    messaggi.clear();
    ASSERT_TRUE(f.Cmd_2.click());
    // The question comes first, answered Yes by default, then the outcome.
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_EQ(messaggi[0], QStringLiteral("L'importo Distribuito è Minore dell'importo della Reversale. Confermi la "
                                          "Registrazione? "));
  }
  // The second pass raises the existing row: 10.5 + 5.25 = 15.75, with no second row for project
  // 92.
  EXPECT_EQ(righe(QStringLiteral("tb_cnt_apc")),
            (QStringList{"1 P 90 2 1 0 600 Quota dell'uscita", "1 P 91 2 1 0 400 ", "2 P 92 5 2 3 15,75 "}));
  EXPECT_EQ(righe(QStringLiteral("tb_cnt_rpc")).last(), QStringLiteral("12 P 92 5 2 3 15,75 "));
  EXPECT_EQ(righe(QStringLiteral("tb_cnt_rpc")).size(), 6);
  // 299.75 - 15.75 = 284 is left, so the line keeps its "_" marker and can be taken over again.
  EXPECT_EQ(f.Lista_Rev_Sel.list(0), QStringLiteral("_|  12|12/03/2030| 5- 2-  3|       284|Reversale 12|    2"));
}

TEST_F(EntrateProgetti, TheRegistrationRefusesWhatItCannotWrite) {
  QVCMDSQL& f = apri();
  cerca(f);
  // Nothing taken over after the search.
  ASSERT_TRUE(f.Cmd_2.click());
  EXPECT_EQ(messaggi.last(), QStringLiteral("Occorre selezionare la Reversale da trattare. Impossibile proseguire"));
  prendi(f, 0);
  struct Caso {
    const char* aggr;
    const char* numero;
    const char* importo;
    const char* aggr2;
    const char* numero2;
    const char* messaggio;
  };
  // Where the amounts are valid they add up to the full 1000, so the question about a smaller
  // total cannot get in the way of the refusal under test.
  const Caso casi[] = {
      {"P", "90", "1+2", "", "", "Importo non valido sulla riga 1 della griglia. Impossibile proseguire"},
      {"", "", "1000", "", "", "E' obbligatorio indicare il Progetto/Attività da Movimentare. Impossibile proseguire"},
      {"P", "90", "500", "P", "90",
       "Non è consentito movimentare lo stesso Progetto/Attività sulla stessa reversale. Impossibile proseguire"},
  };
  for (const Caso& c : casi) {
    for (const int i : f.R_1.indexes())
      if (i % 7 <= 1 || i % 7 == 5) f.R_1(i).setText(QString());
    // setText fills the cells without moving the focus through them, so the refusal has to come
    // from the registration's own checks.
    f.R_1(0).setText(QString::fromUtf8(c.aggr));
    f.R_1(1).setText(QString::fromUtf8(c.numero));
    f.R_1(5).setText(QString::fromUtf8(c.importo));
    f.R_1(7).setText(QString::fromUtf8(c.aggr2));
    f.R_1(8).setText(QString::fromUtf8(c.numero2));
    if (*c.aggr2) f.R_1(12).setText(QStringLiteral("500"));
    messaggi.clear();
    ASSERT_TRUE(f.Cmd_2.click());
    EXPECT_EQ(messaggi.last(), QString::fromUtf8(c.messaggio));
  }
  // Answered No, the total below the amount writes nothing.
  for (const int i : f.R_1.indexes())
    if (i % 7 <= 1 || i % 7 == 5) f.R_1(i).setText(QString());
  f.R_1(0).setText(QStringLiteral("P"));
  f.R_1(1).setText(QStringLiteral("90"));
  f.R_1(5).setText(QStringLiteral("10"));
  // Changed only now, so the earlier cases ran with Yes. Spreading 10 out of 1000 raises the
  // question, and No returns to the amount cell.
  rispostaMinore = mb::No;
  ASSERT_TRUE(f.Cmd_2.click());
  EXPECT_TRUE(f.R_1(5).hasFocus());
  EXPECT_TRUE(righe(QStringLiteral("tb_cnt_apc")).isEmpty());
}

TEST_F(EntrateProgetti, AnErrorUndoesTheWholeRegistration) {
  QSqlQuery trigger(ambiente().connessione().database());
  // The trigger refuses project 91 only, so the failure comes on the second row, after the first
  // has been written. ABORT undoes just the failing statement; the earlier writes disappear only
  // if the whole transaction is rolled back.
  ASSERT_TRUE(trigger.exec(QStringLiteral(
      "CREATE TRIGGER guasto_rpc BEFORE INSERT ON tb_cnt_rpc WHEN NEW.fi_rpc_prgatt_id = 91 BEGIN SELECT "
      "RAISE(ABORT, 'scrittura rifiutata'); END")));
  QVCMDSQL& f = apri();
  cerca(f);
  prendi(f, 0);
  // Taken before the registration, so the comparison also covers the rows seeded in tb_cnt_rpc.
  const QStringList apc = righe(QStringLiteral("tb_cnt_apc"));
  const QStringList rpc = righe(QStringLiteral("tb_cnt_rpc"));
  const QString linea = f.Lista_Rev_Sel.list(0);
  scrivi(f.R_1(0), QStringLiteral("P"));
  scrivi(f.R_1(1), QStringLiteral("90"));
  scrivi(f.R_1(5), QStringLiteral("600"));
  scrivi(f.R_1(7), QStringLiteral("P"));
  scrivi(f.R_1(8), QStringLiteral("91"));
  scrivi(f.R_1(12), QStringLiteral("400"));
  messaggi.clear();
  ASSERT_TRUE(f.Cmd_2.click());
  ASSERT_EQ(messaggi.size(), 2);
  EXPECT_TRUE(messaggi[0].startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Insert_Tb_cnt_apc_rpc :")));
  EXPECT_EQ(messaggi[1], QStringLiteral("si sono verificati degli errori nella associazione della reversale ai "
                                        "Progetti/Attività."));
  EXPECT_EQ(righe(QStringLiteral("tb_cnt_apc")), apc);
  EXPECT_EQ(righe(QStringLiteral("tb_cnt_rpc")), rpc);
  // The list line must follow the database: no "*" marker and no reduced amount after a rollback.
  EXPECT_EQ(f.Lista_Rev_Sel.list(0), linea);
  // A transaction left open would swallow the next registration on this connection.
  EXPECT_FALSE(ambiente().connessione().inTransaction());
}

}  // namespace
