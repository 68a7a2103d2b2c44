/*
 * Checks the figures that Cifre_Bilancio puts into budget documents under codes 500 to 933. A test
 * writes rows and asks the resolver for a code; the branch attached by Collega reads the tables
 * behind it, keeps the sums for later fields and returns formatted text. Rows added after a group
 * was read therefore need a new run, except for code 529, which reads its row each time. Bad rows
 * raise messages whose answers are queued beforehand, and finestra records the progress texts. The
 * closing tests use the demo budget and compare a finished RTF document with a reference.
 */
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "prints/budget_documents/cifre_bilancio.h"
#include "prints/budget_documents/corsa_bilancio.h"
#include "prova_documenti.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace prints::budget_documents;
using prova_documenti::FinestraProva;

const QString Errore_Sub = QStringLiteral("Si è verificato il seguente errore nella Sub ");

// The figures of a budget of school "0001" and year 2024, printed on 30/06/2024, over tables that
// hold only the rows each test writes.
class CifreBilancio : public support::TestConAmbiente {
 protected:
  // The tables listed are emptied because rows brought by the test environment would enter the
  // sums. A helper that writes to a further source needs its table in the list, or its tests
  // depend on what was there before.
  CifreBilancio() {
    valori.Scuola = QStringLiteral("0001");
    valori.Anno_Sel = QStringLiteral("2024");
    valori.Data_Stampa = QStringLiteral("30/06/2024");
    for (const char* t : {"tb_cnt_pcon", "tb_cnt_schfin", "tb_cnt_varp", "tb_cnt_vars", "tb_cnt_acc", "tb_cnt_varac",
                          "tb_cnt_imp", "tb_cnt_ipc", "tb_cnt_varimp", "tb_cnt_ris", "tb_cnt_ord_pag", "tb_cnt_pcp",
                          "tb_cnt_prog", "tb_cnt_spe", "tb_cnt_sitamm", "tb_cnt_cpatri", "tb_cnt_prgatt"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    cifre.Collega(risolutore.rami());
    nuovaCorsa();
  }
  void esegui(const QString& sql, const QVariantList& v = {}) { ambiente().connessione().execute(sql, v); }
  // The resolver and the figures are cleared together, as at the start of a run. A test that
  // changes rows behind a figure already shown calls this before asking for it again.
  void nuovaCorsa() {
    risolutore.Azzera_Vettori_Documenti();
    cifre.Azzera();
  }
  QString campo(int codice, int larghezza = 10) { return risolutore.Prepara_Riga_Documenti(codice, larghezza, {}); }
  // The field, trimmed: the figure as the document shows it.
  QString cifra(int codice) { return campo(codice, 14).trimmed(); }

  // The sub-item is fixed at 0. With voce 0 the row stands for a whole aggregate, the kind the
  // forecast figures add up; with another voce it is an item and stays out of them.
  void pcon(const char* eu, int aggr, int voce, double prev, const char* anno = "2024") {
    esegui(QStringLiteral("INSERT INTO tb_cnt_pcon (fs_pcon_anno, fs_pcon_sc, fs_pcon_eu, fi_pcon_aggr, fi_pcon_voce, "
                          "fi_pcon_svoce, fdc_pcon_prev) VALUES (?, '0001', ?, ?, ?, 0, ?)"),
           {QString::fromLatin1(anno), QString::fromLatin1(eu), aggr, voce, prev});
  }
  // lettera and prgatt name the destination, such as activity A 1 or project P 2, and eu tells
  // income E from expense U. The use of the surplus looks at items 1 and 2 of aggregate 1 on the
  // income side, the expense forecast at rows with voce 0.
  void schfin(const char* eu, const char* lettera, int prgatt, int aggr, int voce, int svoce, double imp,
              const char* anno = "2024") {
    esegui(QStringLiteral("INSERT INTO tb_cnt_schfin (fs_schfin_sc, fs_schfin_anno, fs_schfin_eu, fs_schfin_aggr_id, "
                          "fi_schfin_prgatt, fi_schfin_aggr_id, fi_schfin_voce_id, fi_schfin_svoce_id, fdc_schfin_imp) "
                          "VALUES ('0001', ?, ?, ?, ?, ?, ?, ?, ?)"),
           {QString::fromLatin1(anno), QString::fromLatin1(eu), QString::fromLatin1(lettera), prgatt, aggr, voce, svoce, imp});
  }
  void varp(int num, int aggr, int voce, double imp, const char* eu = "E") {
    esegui(QStringLiteral("INSERT INTO tb_cnt_varp (fs_varp_sc, fs_varp_anno, fi_varp_num, fi_varp_prgcnt, fs_varp_aggr_id, "
                          "fi_varp_prg_id, fi_varp_aggr, fi_varp_voce, fi_varp_svoce, fdc_varp_imp, fs_varp_eu) "
                          "VALUES ('0001', '2024', ?, 1, 'A', 1, ?, ?, 0, ?, ?)"),
           {num, aggr, voce, imp, QString::fromLatin1(eu)});
  }
  void vars(int num, const char* lettera, int prg, int aggr, int voce, double imp) {
    esegui(QStringLiteral("INSERT INTO tb_cnt_vars (fs_vars_sc, fs_vars_anno, fi_vars_num, fi_vars_prgcnt, fs_vars_eu, "
                          "fs_vars_aggr_id, fi_vars_prg_id, fi_vars_aggr, fi_vars_voce, fi_vars_svoce, fdc_vars_imp) "
                          "VALUES ('0001', '2024', ?, 1, 'U', ?, ?, ?, ?, 0, ?)"),
           {num, QString::fromLatin1(lettera), prg, aggr, voce, imp});
  }
  // annoc is the year the assessment comes from: equal to the budget year it is of competence,
  // earlier it is a residue. annull and sc serve to write rows that must be left out, cancelled
  // ones and those of another school.
  void acc(int num, const char* annoc, int aggr, double imp, const char* annull = "0", const char* sc = "0001") {
    esegui(QStringLiteral("INSERT INTO tb_cnt_acc (fs_acc_sc, fs_acc_anno, fi_acc_num, fi_acc_prgcnt, fs_acc_annoc, "
                          "fdc_acc_imp, fi_acc_aggr, fi_acc_voce, fi_acc_svoce, fs_acc_annull) "
                          "VALUES (?, '2024', ?, 1, ?, ?, ?, 1, 0, ?)"),
           {QString::fromLatin1(sc), num, QString::fromLatin1(annoc), imp, aggr, QString::fromLatin1(annull)});
  }
  void varac(int num, double imp) {
    esegui(QStringLiteral("INSERT INTO tb_cnt_varac (fs_varac_sc, fs_varac_anno, fi_varac_num, fi_varac_prgcnt, "
                          "fs_varac_annoc, fdc_varac_imp) VALUES ('0001', '2024', ?, 1, '2022', ?)"),
           {num, imp});
  }
  // A commitment is written in two steps: this header carries the state, and ipc adds its amounts
  // by destination under the same number, year and origin year. Amounts under a header whose state
  // is 1 stay out of the figures.
  void imp(int num, const char* annoc, const char* stato = "0", const char* anno = "2024") {
    esegui(QStringLiteral("INSERT INTO tb_cnt_imp (fs_imp_sc, fs_imp_anno, fi_imp_num, fi_imp_prgcnt, fs_imp_annoc, "
                          "fs_imp_stato) VALUES ('0001', ?, ?, 1, ?, ?)"),
           {QString::fromLatin1(anno), num, QString::fromLatin1(annoc), QString::fromLatin1(stato)});
  }
  void ipc(int num, const char* annoc, const char* lettera, int prgatt, int aggr, int voce, double importo,
           const char* anno = "2024") {
    esegui(QStringLiteral("INSERT INTO tb_cnt_ipc (fs_ipc_sc, fs_ipc_anno, fi_ipc_num, fi_ipc_prgcnt, fs_ipc_annoc, "
                          "fs_ipc_aggr_id, fi_ipc_prgatt_id, fi_ipc_aggr, fi_ipc_voce, fi_ipc_svoce, fdc_ipc_imp) "
                          "VALUES ('0001', ?, ?, 1, ?, ?, ?, ?, ?, 0, ?)"),
           {QString::fromLatin1(anno), num, QString::fromLatin1(annoc), QString::fromLatin1(lettera), prgatt, aggr, voce,
            importo});
  }
  void varimp(int num, double importo, const char* anno = "2024") {
    esegui(QStringLiteral("INSERT INTO tb_cnt_varimp (fs_varimp_sc, fs_varimp_anno, fi_varimp_num, fi_varimp_prgcnt, "
                          "fs_varimp_annoc, fdc_varimp_imp) VALUES ('0001', ?, ?, 1, '2022', ?)"),
           {QString::fromLatin1(anno), num, importo});
  }
  // The description decides which row of the summary by project type receives the amounts: with
  // psd progetto they show under 851, 857 and 858, with pof scuola aperta under 861 and 868.
  void progetto(int id, const char* desc) {
    esegui(QStringLiteral("INSERT INTO tb_cnt_prgatt (fs_prgatt_sc, fs_prgatt_aggr_id, fi_prgatt_id, fs_prgatt_den, "
                          "fs_prgatt_desc) VALUES ('0001', 'P', ?, 'P', ?)"),
           {id, QString::fromLatin1(desc)});
  }
  // nacc is the number of the assessment collected. Through it a collection learns its aggregate,
  // and one on aggregate 99 is counted apart from the cash total.
  void ris(int num, const char* anno, const char* annoc, int nacc, QDate data, double importo, const char* stato = "0",
           const char* sc = "0001") {
    esegui(QStringLiteral("INSERT INTO tb_cnt_ris (fs_ris_sc, fs_ris_anno, fi_ris_num, fi_ris_nacc, fi_ris_prgcnt, "
                          "fs_ris_annoc, fd_ris_data, fdc_ris_imp, fs_ris_stato) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)"),
           {QString::fromLatin1(sc), QString::fromLatin1(anno), num, nacc, QString::fromLatin1(annoc), data, importo,
            QString::fromLatin1(stato)});
  }
  // The order's own amount is written as 0 because the payment figures add the rows written by
  // pcp; a figure taken from the header would show 0,00.
  void mandato(int num, const char* anno, const char* annoc, QDate data, const char* stato = "0") {
    esegui(QStringLiteral("INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, fi_pag_prgcnt, "
                          "fs_pag_annoc, fd_pag_Data, fdc_pag_imp, fs_pag_stato) VALUES ('0001', ?, ?, 1, 1, ?, ?, 0, ?)"),
           {QString::fromLatin1(anno), num, QString::fromLatin1(annoc), data, QString::fromLatin1(stato)});
  }
  // num and anno must match an order from mandato, which holds the date and the state that decide
  // whether these amounts count.
  void pcp(int num, const char* anno, int aggr, double importo, int voce = 1) {
    esegui(QStringLiteral("INSERT INTO tb_cnt_pcp (fs_pcp_sc, fs_pcp_anno, fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, "
                          "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, fdc_pcp_imp) "
                          "VALUES ('0001', ?, ?, 1, 'A', 1, ?, ?, 0, ?)"),
           {QString::fromLatin1(anno), num, aggr, voce, importo});
  }
  void spe(int num, const char* tipo, QDate data, double importo) {
    esegui(QStringLiteral("INSERT INTO tb_cnt_spe (fs_spe_sc, fs_spe_anno, fi_spe_num, fs_spe_tpmov, fd_spe_regis, "
                          "fdc_spe_imp) VALUES ('0001', '2024', ?, ?, ?, ?)"),
           {num, QString::fromLatin1(tipo), data, importo});
  }
  void cpatri(const char* eu, const char* id, double ini, double var) {
    esegui(QStringLiteral("INSERT INTO tb_cnt_cpatri (fs_cpatri_sc, fs_cpatri_anno, fs_cpatri_eu, fs_cpatri_id, "
                          "fdc_cpatri_ini, fdc_cpatri_var) VALUES ('0001', '2024', ?, ?, ?, ?)"),
           {QString::fromLatin1(eu), QString::fromLatin1(id), ini, var});
  }
  QStringList messaggi() { return prova.host().messageTexts(); }

  // A budget with a row in every source.
  void bilancioDiProva() {
    pcon("E", 1, 0, 1500);
    pcon("E", 2, 0, 12000.40);
    pcon("E", 5, 0, 800);
    pcon("E", 99, 0, 250);
    schfin("E", "A", 1, 1, 1, 0, 600);
    schfin("E", "A", 2, 1, 2, 0, 400);
    schfin("E", "P", 1, 1, 1, 0, 300);
    schfin("E", "G", 1, 1, 2, 0, 200);
    schfin("U", "A", 1, 2, 0, 0, 5000);
    schfin("U", "A", 2, 2, 0, 0, 3000);
    schfin("U", "P", 1, 3, 0, 0, 2500);
    schfin("U", "P", 2, 3, 0, 0, 1000);
    schfin("U", "G", 1, 2, 0, 0, 800);
    schfin("U", "R", 1, 2, 0, 0, 500);
    schfin("U", "A", 1, 99, 0, 0, 250);
    varp(1, 2, 0, 1000);
    varp(2, 5, 0, -200);
    vars(1, "A", 1, 2, 0, 700);
    vars(2, "P", 1, 3, 0, -100);
    vars(3, "Z", 1, 2, 0, 50);
    acc(1, "2024", 2, 12500.40);
    acc(2, "2024", 5, 600);
    acc(3, "2023", 2, 900);
    acc(4, "2024", 99, 250);
    varac(1, 150);
    varac(2, -60);
    progetto(1, "PSD Sicurezza");
    progetto(2, "POF Laboratori");
    imp(1, "2024");
    ipc(1, "2024", "A", 1, 2, 0, 4200.25);
    ipc(1, "2024", "A", 1, 3, 0, 300);
    ipc(1, "2024", "A", 2, 2, 0, 2500);
    ipc(1, "2024", "P", 1, 3, 0, 2000);
    ipc(1, "2024", "P", 2, 1, 0, 900);
    ipc(1, "2024", "G", 1, 2, 0, 650);
    ipc(1, "2024", "A", 1, 99, 0, 250);
    imp(2, "2023");
    ipc(2, "2023", "A", 1, 2, 0, 1200);
    varimp(1, 100);
    varimp(2, -40);
    esegui(QStringLiteral("INSERT INTO tb_cnt_prog VALUES ('0001', '2024', 25000)"));
    // Cash under 607: 25000 to start with, plus 9000, 900 and 600 collected, less 3800, 1000 and
    // 1750.50 paid, gives 28.949,50. The collection of 250 hangs on assessment 4 of aggregate 99
    // and the payment of 250 is on 99 too, so both stay out.
    ris(1, "2024", "2024", 1, QDate(2024, 2, 1), 9000);
    ris(2, "2024", "2023", 3, QDate(2024, 3, 5), 900);
    ris(3, "2024", "2024", 4, QDate(2024, 4, 5), 250);
    ris(4, "2024", "2024", 2, QDate(2024, 5, 20), 600);
    // Code 796 goes on from the cash of 28.949,50. Assessments of 13100.40 less 9600 collected add
    // 3500.40; commitments of 10550.25 less 5550.50 paid take off 4999.75, and the 2023 commitment
    // takes off another 200. Net variations of 90 on assessments and 60 on commitments then bring
    // it to 27.280,15.
    mandato(1, "2024", "2024", QDate(2024, 2, 10));
    pcp(1, "2024", 2, 3800);
    pcp(1, "2024", 99, 250, 2);
    mandato(2, "2024", "2023", QDate(2024, 3, 10));
    pcp(2, "2024", 2, 1000);
    mandato(3, "2024", "2024", QDate(2024, 6, 12));
    pcp(3, "2024", 3, 1750.5);
    spe(1, "A", QDate(2024, 1, 15), 500);
    spe(2, "S", QDate(2024, 2, 20), 123.45);
    spe(3, "S", QDate(2024, 5, 3), 80);
    spe(4, "R", QDate(2024, 5, 10), 203.45);
    esegui(QStringLiteral("INSERT INTO tb_cnt_sitamm VALUES ('0001', '2024', 20000, 5000, 1000, 4000, 800, 700, 300, 600, "
                          "200, 1500, 1200, 50, 30)"));
    cpatri("A", "A", 48000, 2500);
    cpatri("A", "B", 1200, -300);
    cpatri("A", "C", 25000, 3200);
    cpatri("P", "A", 900, 100);
    cpatri("P", "B", 0, 0);
  }

  FinestraProva finestra;
  Valori_Finestra_Bilancio valori;
  Risolutore_Bilancio risolutore{ambiente(), finestra};
  Cifre_Bilancio cifre{ambiente(), risolutore, finestra, [this] { return valori; }};
};

// A budget with no rows at all: every figure is the formatted zero, the texts are blanks, the result
// is an even balance, and the codes without a figure are removed from the line.
TEST_F(CifreBilancio, NoBudgetDataGivesZerosBlanksAndAnEvenResult) {
  // Figures are right-aligned in the width of the field and texts left-aligned: 0,00 in 7 places
  // has three blanks before it, pareggio in 12 has four after it.
  EXPECT_EQ(campo(701, 7), QStringLiteral("   0,00"));
  EXPECT_EQ(campo(754, 12), QStringLiteral("pareggio    "));
  // Ratios such as 721, 750, 809 and 909 are in the list: with nothing programmed their divisor is
  // zero, and the result is 0,00 rather than an error.
  for (int codice : {500, 508, 510, 518, 519, 520, 529, 530, 549, 569, 600, 607, 620, 624, 700, 709, 721, 727, 736, 750,
                     755, 756, 760, 787, 790, 796, 800, 809, 899, 900, 909, 917, 928, 929, 933, 748, 749, 729, 739})
    EXPECT_EQ(campo(codice, 6), QStringLiteral("  0,00")) << codice;
  for (int codice : {610, 611, 612, 613, 625}) EXPECT_EQ(campo(codice, 5), QStringLiteral("     ")) << codice;
  // These give an empty string, not blanks, so the field closes up in the line instead of holding
  // its width.
  for (int codice : {537, 548, 557, 568, 608, 609, 626, 753, 768, 769, 778, 779, 799, 918, 919})
    EXPECT_EQ(campo(codice, 6), QString()) << codice;
  EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CifreBilancio, IncomeForecastAndTheUseOfTheSurplus) {
  pcon("E", 1, 0, 100);
  pcon("E", 2, 0, 200.5);
  pcon("E", 2, 1, 70);     // an item: not an aggregate's row
  pcon("E", 3, 0, 0);      // no forecast
  pcon("E", 9, 0, 40);     // kept, shown by no code
  pcon("E", 99, 0, 50);    // apart
  pcon("U", 4, 0, 60);     // expense side
  pcon("E", 5, 0, 80, "2023");
  // pcon takes a double and cannot write a Null, so the UPDATE puts it in afterwards. It also
  // reaches the expense row of aggregate 4, which the income codes do not read.
  pcon("E", 4, 0, 1);
  esegui(QStringLiteral("UPDATE tb_cnt_pcon SET fdc_pcon_prev = NULL WHERE fi_pcon_aggr = 4"));  // no forecast
  schfin("E", "A", 1, 1, 1, 0, 10);
  schfin("E", "A", 1, 1, 2, 0, 20);
  schfin("E", "A", 6, 1, 2, 0, 1);  // activity 6 shares the projects' row
  schfin("E", "P", 3, 1, 2, 0, 30);
  schfin("E", "G", 1, 1, 1, 0, 5);
  schfin("E", "R", 1, 1, 1, 0, 7);  // filled, shown by no code
  schfin("E", "X", 1, 1, 1, 0, 99); // a destination that is none of the four
  schfin("E", "A", 2, 1, 3, 0, 11); // item 3
  schfin("E", "A", 2, 1, 1, 1, 12); // a sub-item
  schfin("E", "A", 2, 2, 1, 0, 13); // aggregate 2
  // Within aggregate 1, codes 530 to 549 follow item 2 and 550 to 569 item 1, split by
  // destination. 535 is 30 of the project plus 1 of activity 6; 549 adds the 20 of activity 1 and
  // makes 51, while 569 is 10 + 5, without the 7 of letter R.
  const struct {
    int codice;
    const char* atteso;
  } casi[] = {{500, "100,00"}, {501, "200,50"}, {502, "0,00"}, {503, "0,00"}, {504, "0,00"}, {507, "0,00"}, {508, "300,50"},
              {530, "20,00"},  {531, "0,00"},   {535, "31,00"}, {536, "0,00"}, {549, "51,00"}, {550, "10,00"},
              {555, "0,00"},   {556, "5,00"},   {569, "15,00"}, {537, ""},     {568, ""}};
  for (const auto& c : casi) EXPECT_EQ(cifra(c.codice), QString::fromLatin1(c.atteso)) << c.codice;
  // Two texts for eighteen fields: a group reports its calculation when it is first read, and
  // later fields use what was kept.
  EXPECT_EQ(finestra.pannello,
            QStringList({QStringLiteral("Calcolo Dati del Programma Annuale in Corso. Attendere Prego"),
                         QStringLiteral("Calcolo Utilizzo Avanzo di Amministrazione in Corso. Attendere Prego")}));
  EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CifreBilancio, ARowOutsideItsArrayShowsTheMessageAndAddsNothing) {
  pcon("E", 0, 0, 10);
  pcon("E", 2, 0, 20);
  schfin("E", "A", 10, 1, 1, 0, 5);
  // One answer for each source that will meet a bad row, queued under the name of the routine that
  // reports it. The bad row is skipped and reading goes on, so the 20 of aggregate 2 still reaches
  // the total.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Select_Da_Previsione_Entrate"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Select_Da_Entrate_Sch_Finanz"));
  EXPECT_EQ(cifra(508), QStringLiteral("20,00"));
  EXPECT_EQ(cifra(569), QStringLiteral("0,00"));
  ASSERT_EQ(messaggi().size(), 2);
  EXPECT_TRUE(messaggi()[0].startsWith(Errore_Sub + QStringLiteral("Select_Da_Previsione_Entrate :\n\r 9-")));
  EXPECT_TRUE(messaggi()[1].startsWith(Errore_Sub + QStringLiteral("Select_Da_Entrate_Sch_Finanz :\n\r 9-")));
  // An activity numbered 11: no element of the forecast, no row of the summary; the programming of
  // the activities still takes it.
  schfin("U", "A", 11, 2, 0, 0, 5);
  host().answerMessage(platform::mb::Ok, QStringLiteral("Select_Da_Previsione_Uscite"));
  // The final programming reads the forecast again: its aggregate 0 is told once more.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Select_Da_Previsione_Entrate"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Programmazione_Definitiva_x_Tipo_Progetto"));
  // The same 5 is refused by the expense forecast and by the summary by row but accepted by the
  // programming total under 730, so the limits differ from one group to another. The row counts
  // without a new run because no expense field had been asked before.
  EXPECT_EQ(cifra(518), QStringLiteral("0,00"));
  EXPECT_EQ(cifra(730), QStringLiteral("5,00"));
  EXPECT_EQ(cifra(907), QStringLiteral("0,00"));
  ASSERT_EQ(messaggi().size(), 5);
  EXPECT_TRUE(messaggi()[2].startsWith(Errore_Sub + QStringLiteral("Select_Da_Previsione_Uscite :\n\r 9-")));
  EXPECT_TRUE(messaggi()[4].startsWith(Errore_Sub + QStringLiteral("Programmazione_Definitiva_x_Tipo_Progetto :\n\r 9-")));
}

TEST_F(CifreBilancio, ExpenseForecastAndTheBalanceWithTheIncome) {
  pcon("E", 1, 0, 300);
  schfin("U", "A", 1, 1, 0, 0, 100);
  schfin("U", "A", 2, 2, 0, 0, 50);
  schfin("U", "A", 7, 2, 0, 0, 1);  // activity 7: the element of "G"
  schfin("U", "P", 4, 1, 0, 0, 70);
  schfin("U", "G", 1, 3, 0, 0, 10);
  schfin("U", "R", 1, 3, 0, 0, 5);
  schfin("U", "Z", 1, 3, 0, 0, 40);   // out of the forecast
  schfin("U", "A", 1, 2, 1, 0, 9);    // an item
  schfin("U", "A", 1, 99, 0, 0, 25);  // apart
  schfin("U", "Q", 1, 2, 0, 0, 33);   // a letter that is none of the five
  schfin("U", "A", 1, 1, 0, 0, 8, "2023");
  // 518 is 100 + 50 + 70 + 11 + 5 = 236, where 11 is the 10 of letter G plus the 1 of activity 7.
  // The balance under 519 is 300 - 236 = 64. The 40 of letter Z is not in the sum.
  const struct {
    int codice;
    const char* atteso;
  } casi[] = {{510, "100,00"}, {511, "50,00"}, {512, "0,00"}, {515, "70,00"},  {516, "11,00"},
              {517, "5,00"},   {518, "236,00"}, {519, "64,00"}, {520, "300,00"}};
  for (const auto& c : casi) EXPECT_EQ(cifra(c.codice), QString::fromLatin1(c.atteso)) << c.codice;
  EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(QLatin1Char('\n')).toStdString();
  // The expense forecast shows no panel text of its own.
  EXPECT_EQ(finestra.pannello,
            QStringList({QStringLiteral("Calcolo Dati del Programma Annuale in Corso. Attendere Prego")}));
}

// The balance and the surplus read the groups of the income forecast and of the cash: wherever their
// fields stand, the figures are the same.
TEST_F(CifreBilancio, TheBalanceAndTheSurplusDoNotDependOnWhereTheirFieldsStand) {
  pcon("E", 1, 0, 300);
  schfin("U", "A", 1, 1, 0, 0, 400);
  acc(1, "2024", 2, 500);
  imp(1, "2024");
  ipc(1, "2024", "G", 1, 1, 0, 120);
  esegui(QStringLiteral("INSERT INTO tb_cnt_prog VALUES ('0001', '2024', 1000)"));
  ris(1, "2024", "2024", 1, QDate(2024, 2, 1), 200);
  mandato(1, "2024", "2024", QDate(2024, 3, 1));
  pcp(1, "2024", 1, 80);

  // A braced list is evaluated from left to right, so the balance and surplus codes are resolved
  // before 500 and 607 have been asked for. The second run asks for those two first, then puts
  // them back at the end of the list for the comparison.
  const QStringList prima = {cifra(519), cifra(520), cifra(796), cifra(790), cifra(791), cifra(500), cifra(607)};
  nuovaCorsa();
  const QString c500 = cifra(500);
  const QString c607 = cifra(607);
  const QStringList dopo = {cifra(519), cifra(520), cifra(796), cifra(790), cifra(791), c500, c607};
  EXPECT_EQ(prima, dopo);
  EXPECT_EQ(prima[0], QStringLiteral("-100,00"));
  EXPECT_EQ(prima[1], QStringLiteral("300,00"));
  // 1000 + 200 - 80 in cash, 300 still to be collected, 40 still to be paid.
  EXPECT_EQ(prima[2], QStringLiteral("1.380,00"));
  EXPECT_EQ(prima[4], QStringLiteral("300,00"));
}

// The forecast of aggregate 99 counts once, whatever groups ran.
TEST_F(CifreBilancio, TheAggregate99ForecastCountsOnce) {
  pcon("E", 1, 0, 100);
  pcon("E", 99, 0, 50);
  varp(1, 99, 0, 5);
  schfin("U", "A", 1, 1, 0, 0, 100);
  schfin("U", "A", 1, 99, 0, 0, 25);
  vars(1, "A", 1, 99, 0, 3);
  for (bool prima : {true, false}) {
    nuovaCorsa();
    // In the first pass the forecast groups are read before the final programming, in the second
    // not until 508 and 518 below. Either way 709 must be 50 + 5 and 736 must be 25 + 3; adding
    // the forecast of 99 twice would show 105 and 53.
    if (prima) {
      cifra(500);
      cifra(510);
    }
    EXPECT_EQ(cifra(709), QStringLiteral("55,00")) << prima;
    EXPECT_EQ(cifra(736), QStringLiteral("28,00")) << prima;
    cifra(508);
    cifra(518);
    EXPECT_EQ(cifra(709), QStringLiteral("55,00")) << prima;
    EXPECT_EQ(cifra(736), QStringLiteral("28,00")) << prima;
  }
}

TEST_F(CifreBilancio, FinalProgrammingAssessmentsCommitmentsAndTheResult) {
  pcon("E", 1, 0, 1000);
  pcon("E", 2, 0, 1000);
  // Programming is forecast plus variations: aggregate 2 goes from 1000 to 900, aggregate 3 from
  // nothing to 200, and with the 1000 of aggregate 1 the total is 2100. The three rows after the
  // zero one change none of it.
  varp(1, 2, 0, -100);
  varp(2, 3, 0, 200);
  varp(3, 3, 0, 0);
  varp(4, 2, 1, 50);      // an item
  varp(5, 9, 0, 60);      // above 8
  varp(6, 3, 0, 40, "U"); // not income
  acc(1, "2024", 2, 855);
  acc(2, "2024", 3, 100);
  acc(3, "2023", 2, 70);  // a residue
  acc(4, "2022", 99, 9);  // aggregate 99, of any year
  acc(5, "2024", 2, 500, "1");
  acc(6, "2024", 2, 500, "0", "0002");
  schfin("U", "A", 1, 1, 0, 0, 600);
  schfin("U", "P", 1, 1, 0, 0, 400);
  // What is left to programme, 734, is 2100 less 600, 400, 100 and 50, that is 950. It takes the
  // place of the 77 written on letter Z and brings the expense total to the same 2100 as the
  // income.
  vars(1, "G", 1, 1, 0, 100);
  vars(2, "Z", 1, 1, 0, 77);  // replaced by what is left to programme
  vars(3, "R", 1, 1, 0, 50);
  imp(1, "2024");
  ipc(1, "2024", "A", 1, 1, 0, 500);
  ipc(1, "2024", "P", 1, 2, 0, 300);
  ipc(1, "2024", "Z", 1, 2, 0, 10);
  progetto(1, "psd progetto");
  // Ratios come in two forms: 721 is a fraction, 855 / 900 = 0,95, whereas 809 is a percentage,
  // 500 / 600 giving 83,33. The 810 committed is 70,43 per cent of the 1150 programmed without
  // letter Z, under 756, and 38,57 per cent of the full 2100, under 928. Halves round up: 500 /
  // 800 = 0,625 shows as 0,63 under 910.
  const struct {
    int codice;
    const char* atteso;
  } casi[] = {
      {700, "1.000,00"}, {701, "900,00"},   {702, "200,00"},   {708, "2.100,00"}, {710, "2.100,00"},
      {711, "855,00"},   {712, "100,00"},   {718, "955,00"},   {719, "0,00"},     {720, "955,00"},
      {721, "0,95"},     {722, "0,50"},     {723, "0,00"},     {728, "9,00"},     {730, "600,00"},
      {731, "400,00"},   {732, "100,00"},   {733, "50,00"},    {734, "950,00"},   {735, "2.100,00"},
      {737, "2.100,00"}, {740, "500,00"},   {741, "300,00"},   {744, "10,00"},    {745, "810,00"},
      {746, "145,00"},   {747, "955,00"},   {750, "0,83"},     {751, "0,75"},     {752, "0,00"},
      {754, "avanzo"},   {755, "145,00"},   {756, "70,43"},    {797, "70,00"},    {806, "0,00"},
      {807, "600,00"},   {808, "500,00"},   {809, "83,33"},    {857, "400,00"},   {851, "300,00"},
      {858, "300,00"},   {859, "75,00"},    {907, "1.000,00"}, {908, "800,00"},   {909, "80,00"},
      {910, "0,63"},     {911, "0,38"},     {920, "62,50"},    {921, "37,50"},    {928, "38,57"},
      {929, "75,00"}};
  for (const auto& c : casi) EXPECT_EQ(cifra(c.codice), QString::fromLatin1(c.atteso)) << c.codice;
  EXPECT_EQ(campo(754, 12), QStringLiteral("avanzo      "));
  EXPECT_EQ(finestra.pannello,
            QStringList({QStringLiteral("Calcolo Programmazione Definitiva Entrate in Corso. Attendere Prego"),
                         QStringLiteral("Calcolo Programmazione Definitiva Uscite in Corso. Attendere Prego")}));
  EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CifreBilancio, CommitmentsAboveAssessmentsGiveADeficit) {
  acc(1, "2024", 2, 100);
  imp(1, "2024");
  ipc(1, "2024", "G", 1, 1, 0, 130);
  // The difference is shown without a sign: 100 - 130 is 30 under 755, and the word carries the
  // direction. The same 30 enters as 719 on the income side and lifts 720 to 130, while its
  // counterpart 746 stays at zero.
  EXPECT_EQ(campo(754, 10), QStringLiteral("disavanzo "));
  EXPECT_EQ(cifra(755), QStringLiteral("30,00"));
  EXPECT_EQ(cifra(719), QStringLiteral("30,00"));
  EXPECT_EQ(cifra(746), QStringLiteral("0,00"));
  EXPECT_EQ(cifra(720), QStringLiteral("130,00"));
}

// Commitments: by letter, by activity or project type and level-1 account; residues and their
// variations; rows of level-1 numbers 8 and 9 count in the row's total alone.
TEST_F(CifreBilancio, CommitmentsByLetterByRowAndTheirResidues) {
  imp(1, "2024");
  ipc(1, "2024", "A", 2, 1, 0, 100);
  ipc(1, "2024", "A", 2, 3, 0, 50);
  ipc(1, "2024", "A", 1, 8, 0, 20);
  ipc(1, "2024", "A", 1, 9, 0, 15);
  ipc(1, "2024", "P", 5, 2, 0, 30);
  ipc(1, "2024", "P", 6, 2, 0, 4);   // a project not in the table: the other types
  ipc(1, "2024", "G", 1, 1, 0, 10);
  ipc(1, "2024", "X", 1, 1, 0, 66);  // a letter that is none of the five
  ipc(1, "2024", "R", 1, 99, 0, 7);
  imp(2, "2023");
  ipc(2, "2023", "A", 1, 1, 0, 40);
  ipc(2, "2023", "A", 1, 99, 0, 3);
  // The two amounts of 1000 from here on lie under a header with state 1 and under one of budget
  // year 2023. Were either let in, 740 would jump from 185 to over a thousand.
  imp(3, "2024", "1");
  ipc(3, "2024", "A", 1, 1, 0, 1000);
  imp(4, "2024", "0", "2023");
  ipc(4, "2024", "A", 1, 1, 0, 1000, "2023");
  varimp(1, 100);
  varimp(2, -40);
  varimp(3, 0);
  varimp(4, 500, "2023");
  progetto(5, "pof scuola aperta");
  schfin("U", "A", 1, 1, 0, 0, 70);
  // Project 6 is not in tb_cnt_prgatt, so its lookup raises one message; the amount is not lost
  // but goes to the row of the other types, 891 and 898.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_Progetto"));
  // 808 is 20 + 15, from level-1 numbers 8 and 9, while the columns 800 and 806 of that row stay
  // at zero; against 70 programmed it makes 50 per cent. 819 is 0,00 although 818 is 150, because
  // nothing is programmed for activity 2. 900 is the 100 of column 1, without the 10 of letter G.
  const struct {
    int codice;
    const char* atteso;
  } casi[] = {{740, "185,00"}, {741, "34,00"}, {742, "10,00"}, {743, "0,00"}, {744, "0,00"},
              {738, "10,00"},  {800, "0,00"},  {806, "0,00"},  {807, "70,00"}, {808, "35,00"},
              {809, "50,00"},  {810, "100,00"}, {812, "50,00"}, {818, "150,00"}, {819, "0,00"},
              {861, "30,00"},  {868, "30,00"},  {891, "4,00"},  {898, "4,00"},  {900, "100,00"},
              {901, "34,00"},  {902, "50,00"},  {908, "219,00"}, {932, "100,00"}, {933, "40,00"},
              {798, "40,00"},  {793, "100,00"}};
  // 738 gathers aggregate 99 whatever the origin year, 7 + 3. 793 is what remains to be paid on
  // residues: 40 plus 100 minus 40, with nothing paid.
  for (const auto& c : casi) EXPECT_EQ(cifra(c.codice), QString::fromLatin1(c.atteso)) << c.codice;
  ASSERT_EQ(messaggi().size(), 1);
  EXPECT_TRUE(messaggi()[0].startsWith(Errore_Sub + QStringLiteral("Leggi_Id_Progetto :\n\r 3021-")));
}

TEST_F(CifreBilancio, ResidueVariationsAlone) {
  varimp(1, 100);
  varimp(2, -40);
  // Increases and decreases are summed apart and both shown positive, 100 and 40, while 793 takes
  // their difference, 60, even with no residue to apply them to.
  EXPECT_EQ(campo(932, 8), QStringLiteral("  100,00"));
  EXPECT_EQ(cifra(933), QStringLiteral("40,00"));
  EXPECT_EQ(cifra(798), QStringLiteral("0,00"));
  EXPECT_EQ(cifra(793), QStringLiteral("60,00"));
  varac(1, 30);
  varac(2, -10);
  nuovaCorsa();
  EXPECT_EQ(cifra(930), QStringLiteral("30,00"));
  EXPECT_EQ(cifra(931), QStringLiteral("10,00"));
  EXPECT_EQ(cifra(790), QStringLiteral("20,00"));
  EXPECT_EQ(cifra(797), QStringLiteral("0,00"));
}

TEST_F(CifreBilancio, CashCollectionsPaymentsAndPettyCash) {
  esegui(QStringLiteral("INSERT INTO tb_cnt_prog VALUES ('0001', '2024', 1000)"));
  // The assessments carry no amount: they give the collections an aggregate through their number.
  // Number 9 sends its 30 to code 729, outside the cash total.
  acc(1, "2024", 2, 0);
  acc(5, "2023", 3, 0);
  acc(9, "2024", 99, 0);
  ris(1, "2024", "2024", 1, QDate(2024, 2, 1), 200);
  ris(2, "2024", "2023", 5, QDate(2024, 2, 2), 50);
  ris(3, "2024", "2024", 9, QDate(2024, 2, 3), 30);   // aggregate 99
  ris(4, "2024", "2024", 77, QDate(2024, 5, 4), 25);  // its assessment is missing: by competence
  ris(5, "2024", "2024", 1, QDate(2024, 7, 1), 999);  // after the print date
  ris(6, "2024", "2024", 1, QDate(2024, 3, 1), 999, "A");
  ris(7, "2024", "2024", 1, QDate(2024, 3, 1), 999, "0", "0002");
  mandato(1, "2024", "2024", QDate(2024, 3, 1));
  pcp(1, "2024", 1, 100, 1);
  pcp(1, "2024", 99, 10, 2);
  mandato(2, "2024", "2023", QDate(2024, 3, 2));
  pcp(2, "2024", 2, 40);
  mandato(3, "2024", "2024", QDate(2024, 8, 1));
  pcp(3, "2024", 1, 999);
  mandato(4, "2024", "2024", QDate(2024, 3, 3), "A");
  pcp(4, "2024", 1, 999);
  spe(1, "A", QDate(2024, 1, 10), 100);
  spe(2, "S", QDate(2024, 2, 1), 30);
  spe(3, "R", QDate(2024, 3, 1), 10);
  spe(4, "C", QDate(2024, 3, 2), 5);
  spe(5, "X", QDate(2024, 4, 1), 7);   // no element; its date counts
  spe(6, "A", QDate(2024, 9, 1), 500); // after the print date
  // The following year: residues collected and paid.
  ris(1, "2025", "2024", 1, QDate(2025, 1, 10), 60);
  ris(2, "2025", "2025", 1, QDate(2025, 1, 10), 11);
  mandato(1, "2025", "2024", QDate(2025, 1, 10));
  pcp(1, "2025", 99, 20);
  valori.Data_Stampa = QStringLiteral("30/06/2024");
  // 601 is 200 + 25 and 602 the residue of 50; with 1000 at the start and 140 paid, 607 is 1135.
  // Petty cash under 624 is 100 - 30 + 10 = 80, the 5 of type C having no part in it. 610 and 611
  // follow the latest accepted collection, number 4 of 4 May.
  const struct {
    int codice;
    const char* atteso;
  } casi[] = {{600, "1.000,00"}, {601, "225,00"}, {602, "50,00"},      {603, "100,00"},    {604, "40,00"},
              {605, "275,00"},   {606, "140,00"}, {607, "1.135,00"},   {608, ""},          {610, "4"},
              {611, "04/05/2024"}, {612, "2"},    {613, "02/03/2024"}, {729, "30,00"},     {739, "10,00"},
              {620, "100,00"},   {621, "30,00"},  {622, "10,00"},      {623, "5,00"},      {624, "80,00"},
              {625, "01/04/2024"}, {626, ""}};
  for (const auto& c : casi) EXPECT_EQ(cifra(c.codice), QString::fromLatin1(c.atteso)) << c.codice;
  // The following year's residues are read only by their own codes, up to the print date.
  EXPECT_EQ(cifra(748), QStringLiteral("0,00"));
  // The print date limits the rows when they are read, so the change needs a new run to show. 748
  // is then the 60 collected in 2025 on an origin year of 2024; the 11 with origin year 2025 is
  // left out.
  valori.Data_Stampa = QStringLiteral("31/01/2025");
  nuovaCorsa();
  EXPECT_EQ(cifra(748), QStringLiteral("60,00"));
  EXPECT_EQ(cifra(749), QStringLiteral("20,00"));
  // Up to the later print date the collection of July is the last one.
  EXPECT_EQ(campo(610, 6), QStringLiteral("5     "));
  EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CifreBilancio, PresumedSurplusIsReadAtEveryFieldAndANullColumnRemovesIt) {
  EXPECT_EQ(cifra(529), QStringLiteral("0,00"));
  esegui(QStringLiteral("INSERT INTO tb_cnt_sitamm VALUES ('0001', '2024', 1000, 200, 100, 300, 50, 10, 20, 30, 40, 5, 6, 7, 8)"));
  // 1000 + 200 + 100 - 300 - 50 + 10 + 20 - 30 - 40 + 5 - 6 + 7 - 8
  EXPECT_EQ(cifra(529), QStringLiteral("908,00"));
  EXPECT_EQ(cifra(529), QStringLiteral("908,00"));
  // Three readings for three fields: this row is not kept, which is why the INSERT above and the
  // UPDATE below take effect without a new run.
  EXPECT_EQ(cifre.Letture().value(QStringLiteral("tb_cnt_sitamm")), 3);
  esegui(QStringLiteral("UPDATE tb_cnt_sitamm SET fdc_sitamm_vra = NULL"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Prepara_Riga_Documenti"));
  EXPECT_EQ(campo(529, 8), QString());
  ASSERT_EQ(messaggi().size(), 1);
  EXPECT_TRUE(messaggi()[0].startsWith(Errore_Sub + QStringLiteral("Prepara_Riga_Documenti :\n\r 94-")));
}

TEST_F(CifreBilancio, AssetAccount) {
  cpatri("A", "A", 100, 10);
  cpatri("A", "B", 50, 0);
  cpatri("P", "A", 30, 0);
  cpatri("A", "D", 999, 999);  // not an item of the account
  cpatri("X", "A", 999, 999);
  // The tens give the column, 76x opening, 77x change, 78x closing: 764 is 100 + 50, and 784 adds
  // the change of 10 to make 160. The rows of 999, one with item D and one with side X, reach none
  // of these.
  const struct {
    int codice;
    const char* atteso;
  } casi[] = {{760, "100,00"}, {762, "150,00"}, {764, "150,00"}, {770, "10,00"}, {780, "110,00"}, {784, "160,00"},
              {767, "30,00"},  {763, "0,00"},   {777, "0,00"},   {787, "30,00"}, {768, ""},       {779, ""}};
  for (const auto& c : casi) EXPECT_EQ(cifra(c.codice), QString::fromLatin1(c.atteso)) << c.codice;
  EXPECT_EQ(finestra.pannello, QStringList({QStringLiteral("Calcolo Conto Patrimoniale in Corso. Attendere Prego")}));
}

// However many fields a document holds, each group reads its tables once; a second run reads them
// again and gives the same figures.
TEST_F(CifreBilancio, EachGroupReadsItsTablesOncePerRun) {
  pcon("E", 1, 0, 100);
  acc(1, "2024", 2, 50);
  // There are two commitments and two payment orders with lines: fetching the lines header by
  // header would raise the counts expected below for tb_cnt_ipc and tb_cnt_pcp.
  imp(1, "2024");
  ipc(1, "2024", "A", 1, 1, 0, 10);
  imp(2, "2024");
  ipc(2, "2024", "A", 1, 1, 0, 20);
  mandato(1, "2024", "2024", QDate(2024, 3, 1));
  pcp(1, "2024", 1, 5);
  mandato(2, "2024", "2024", QDate(2024, 3, 2));
  pcp(2, "2024", 1, 6);
  ris(1, "2024", "2024", 1, QDate(2024, 2, 1), 7);
  ris(2, "2024", "2024", 1, QDate(2024, 2, 2), 8);
  QStringList figure;
  for (int giro = 0; giro < 2; ++giro) {
    nuovaCorsa();
    QStringList f;
    for (int volta = 0; volta < 3; ++volta) {
      for (int codice = 500; codice <= 933; ++codice) {
        // 529 is left out because it reads tb_cnt_sitamm at each field, which would add that table
        // to the counts.
        if (codice != 529) f << campo(codice, 12);
      }
    }
    if (giro == 1) {
      EXPECT_EQ(f, figure);
    }
    figure = f;
    const QMap<QString, int> attese = {
        {QStringLiteral("tb_cnt_pcon"), 2},  {QStringLiteral("tb_cnt_schfin"), 3}, {QStringLiteral("tb_cnt_varp"), 1},
        {QStringLiteral("tb_cnt_vars"), 1},  {QStringLiteral("tb_cnt_acc"), 2},    {QStringLiteral("tb_cnt_varac"), 1},
        {QStringLiteral("tb_cnt_imp"), 1},   {QStringLiteral("tb_cnt_ipc"), 1},    {QStringLiteral("tb_cnt_varimp"), 1},
        {QStringLiteral("tb_cnt_prog"), 1},  {QStringLiteral("tb_cnt_ris"), 2},    {QStringLiteral("tb_cnt_ord_pag"), 2},
        {QStringLiteral("tb_cnt_pcp"), 2},   {QStringLiteral("tb_cnt_spe"), 1},    {QStringLiteral("tb_cnt_cpatri"), 1}};
    // The whole map is compared, so reading a table that is not listed fails as well. The counts
    // are the same in both runs, hence Azzera starts them again from zero.
    EXPECT_EQ(cifre.Letture(), attese);
  }
  EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(QLatin1Char('\n')).toStdString();
}

// A row that cannot be added (a Null amount) shows the source's message; the other rows still count.
TEST_F(CifreBilancio, ABadRowShowsItsMessageAndTheOthersCount) {
  acc(1, "2024", 2, 10);
  acc(2, "2024", 2, 20);
  esegui(QStringLiteral("UPDATE tb_cnt_acc SET fdc_acc_imp = NULL WHERE fi_acc_num = 1"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Select_Da_Accertamenti"));
  EXPECT_EQ(cifra(711), QStringLiteral("20,00"));
  ASSERT_EQ(messaggi().size(), 1);
  EXPECT_TRUE(messaggi()[0].startsWith(Errore_Sub + QStringLiteral("Select_Da_Accertamenti :\n\r 94-")));
  EXPECT_EQ(prova.host().messages()[0].style, platform::mb::Critical);
}

// The demo's budget of the institute, with the rows the program's demo adds for the documents.
class CifreDemo : public support::TestConAmbiente {
 protected:
  // Static because the base class receives the options before the members of this object exist.
  static voved::OpzioniDemo opzioni() {
    voved::OpzioniDemo o;
    o.cifreBilancio = true;
    return o;
  }
  CifreDemo() : support::TestConAmbiente(opzioni()) {
    valori.Scuola = QStringLiteral("0001");
    // The year comes from the same options the demo is built with, so the budget selected is one
    // the demo has, and the print date at its end lets in movements up to 31 December.
    valori.Anno_Sel = QString::number(opzioni().annoScolastico);
    valori.Data_Stampa = QStringLiteral("31/12/") + valori.Anno_Sel;
    cifre.Collega(risolutore.rami());
    risolutore.Azzera_Vettori_Documenti();
    cifre.Azzera();
  }
  QString cifra(int codice) { return risolutore.Prepara_Riga_Documenti(codice, 14, {}).trimmed(); }

  FinestraProva finestra;
  Valori_Finestra_Bilancio valori;
  Risolutore_Bilancio risolutore{ambiente(), finestra};
  Cifre_Bilancio cifre{ambiente(), risolutore, finestra, [this] { return valori; }};
};

TEST_F(CifreDemo, EverySourceOfTheDemoBudgetGivesItsFigures) {
  for (int codice = 500; codice <= 933; ++codice) risolutore.Prepara_Riga_Documenti(codice, 14, {});
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(cifra(529), QStringLiteral("25.050,00"));
  EXPECT_EQ(cifra(760), QStringLiteral("48.000,00"));
  EXPECT_EQ(cifra(600), QStringLiteral("30.000,00"));
  EXPECT_EQ(cifra(709), QStringLiteral("2.800,00"));
  // For these codes a figure other than 0,00 is enough to show that the demo has rows behind them;
  // exact amounts are checked above for a few.
  for (int codice : {500, 501, 508, 510, 515, 531, 550, 601, 602, 603, 604, 729, 739, 620, 621, 622, 623, 711, 728, 740,
                     741, 742, 743, 738, 807, 808, 858, 868, 878, 888, 898, 930, 931, 932, 933, 790, 793})
    EXPECT_NE(cifra(codice), QStringLiteral("0,00")) << codice;
  EXPECT_FALSE(cifra(610).isEmpty());
  EXPECT_FALSE(cifra(625).isEmpty());
  EXPECT_TRUE(QStringList({QStringLiteral("avanzo"), QStringLiteral("pareggio"), QStringLiteral("disavanzo")})
                  .contains(cifra(754)));
}

const QString Oro = QStringLiteral(BRONDAL_TEST_DATA "/documenti_bilancio/");

QByteArray leggiFile(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// The document of a template holding every code of the figures, on a budget with a row in every
// source: byte for byte, every line ending with CR LF, and read by an RTF reader.
TEST_F(CifreBilancio, EveryFigureOfATemplateByteForByte) {
  bilancioDiProva();
  Richiesta_Documento richiesta;
  richiesta.Modo = QStringLiteral("D");
  richiesta.Modello = QStringLiteral("CifreBilancio.rtf");
  richiesta.Data_Stampa = valori.Data_Stampa;
  richiesta.Scuola = QStringLiteral("0001 - ISTITUTO");
  richiesta.Cartella_Testi = Oro + QStringLiteral("modelli/");
  richiesta.Cartella_Documenti = prova.cartella() + QStringLiteral("/documenti/");
  richiesta.Titolo = QStringLiteral("STAMPA DOCUMENTI DA BILANCIO");
  nuovaCorsa();
  const Esito_Documento esito = Esamina_Record(ambiente(), richiesta, risolutore);
  ASSERT_TRUE(esito.fatto);
  const QString oro = Oro + QStringLiteral("30_06_2024_CifreBilancio.rtf");
  // With this variable set the reference is overwritten by the document just made, and the
  // comparison below then agrees by construction, so the changed reference has to be judged by
  // itself. The end of the block closes f before the file is read again.
  if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
    QFile f(oro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(leggiFile(esito.documento));
  }
  const QByteArray dati = leggiFile(esito.documento);
  EXPECT_EQ(dati, leggiFile(oro));
  // Equal counts of CR LF pairs, of LF and of CR mean that neither character stands alone in the
  // document.
  EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
  EXPECT_EQ(dati.count("\r\n"), dati.count('\r'));
  EXPECT_FALSE(dati.contains('#'));
  EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(QLatin1Char('\n')).toStdString();
  const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
  if (unrtf.isEmpty()) return;
  QProcess p;
  p.start(unrtf, {QStringLiteral("--text"), esito.documento});
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_EQ(p.exitCode(), 0);
  const QString testo = QString::fromLatin1(p.readAllStandardOutput());
  // The reader shows a run of blanks as one.
  for (const char* atteso : {"500= 1.500,00", "529= 21.720,00", "607= 28.949,50", "625=10/05/2024", "754=avanzo",
                             "760= 48.000,00", "796= 27.280,15", "808= 4.500,25", "909= 81,82", "933= 40,00"})
    EXPECT_TRUE(testo.contains(QString::fromLatin1(atteso))) << atteso;
}

}  // namespace
