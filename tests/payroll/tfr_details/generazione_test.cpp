/*
 * Runs the severance-detail generator for one seeded employee against a real table and checks both
 * results it leaves: the rows stored in tb_sti_tfr_triv and the lines handed to the callback. The
 * shared fixture turns service periods and absences into month segments, starts the generator on
 * them and reads the table back as text. Most scenarios first seed rows or triggers, then queue
 * the answers to the expected questions, and only then generate, because the questions come up
 * during the run. The two results are compared separately, since a simulated month is listed
 * without being stored and a refused write is neither stored nor listed.
 */
#include "payroll/tfr_details/generazione_tfr.h"

#include "prova_tfr.h"
#include "returns/monthly/periodi_tfr.h"

namespace payroll::tfr_details {
namespace {

using prova_tfr::Dip;
using prova_tfr::giorno;
namespace mb = platform::mb;

class GenerazioneTfr : public prova_tfr::ProvaTfr {
 protected:
  // The amounts expected further down derive from these two figures: 18000 gives a monthly 1500
  // (18000 / 12), while 600 is stored as it is. Their twelfths, 125 and 50, fill the fdc_triv_t_
  // columns.
  GenerazioneTfr() {
    dipendente(Dip, QStringLiteral("ZZTFRUNO"));
    paga(QStringLiteral("ZT1"), 18000, 600);
  }
  // Generates the employee's periods and absences as the window walks them.
  bool genera(const QStringList& servizi, const QStringList& assenze = {}, Opzioni_Tfr opzioni = {},
              Giorni_Malattia gg = {}) {
    // Declared before the generator and kept in a named local, so it lives until the return and
    // spans the whole generation.
    const output::Memo_Letture::Corsa corsa(ambiente());
    // The callback appends to righe and nothing here empties it, so a test that generates more
    // than once must clear the vector itself if it counts lines or reads them by index.
    Generazione_Tfr g(ambiente(), opzioni, prova_tfr::Scuola,
                      [this](const Riga_Prospetto& r) { righe.push_back(r); });
    const bool fatto =
        g.Genera_Dipendente({Dip, QStringLiteral("ZZTFRUNO PROVA")}, Segmenti_Mesi(servizi, assenze), gg);
    // The generator is local to this call, so its counter has to be copied out before the return.
    scritte = g.PrRiga;
    return fatto;
  }
  // The stored rows of the employee, in number order, as "column=value" texts of the columns asked.
  QStringList tabella(const QStringList& colonne) {
    // Only the employee is filtered, so rows seeded by the test come back too, whatever their
    // fs_triv_id. The order is year, month, number: a December row numbered 0001 follows a
    // November row numbered 0002.
    QStringList righeLette;
    platform::db::Recordset rs =
        db().query(QStringLiteral("SELECT * FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ? "
                                  "ORDER BY fs_triv_annok, fs_triv_mesek, fs_triv_prog"),
                   {Dip});
    for (; !rs.eof(); rs.moveNext()) {
      QStringList celle;
      // The fd_ prefix decides the format: those columns are read as dates and written day first,
      // the others are taken as the recordset's own text. An empty text column gives an empty
      // cell, seen as two adjacent bars.
      for (const QString& c : colonne)
        celle << (c.startsWith(QLatin1String("fd_"))
                      ? rs.value(c).toDate().toString(QStringLiteral("dd/MM/yyyy"))
                      : rs.text(c));
      righeLette << celle.join(QLatin1Char('|'));
    }
    return righeLette;
  }
  // Lines received from the callback, in the order the generator emitted them, accumulated over
  // the calls made by one test.
  std::vector<Riga_Prospetto> righe;
  // Value of the generator's counter after the latest call; it is replaced each time, unlike the
  // accumulated lines.
  int scritte = 0;
};

// One period across three months gives one row per month, each numbered 0001 because the numbering
// restarts with the month. January has 17 days (15 to 31) and is useful with full amounts; March
// has 10, so it is marked N and its amounts are zero.
TEST_F(GenerazioneTfr, TreMesiDiUnPeriodo) {
  ASSERT_TRUE(genera({periodo(QStringLiteral("15/01/2012"), QStringLiteral("10/03/2012"))}));
  const QStringList colonne{
      QStringLiteral("fs_triv_annok"),   QStringLiteral("fs_triv_mesek"),   QStringLiteral("fs_triv_istl_k"),
      QStringLiteral("fs_triv_id"),      QStringLiteral("fs_triv_row_i"),   QStringLiteral("fs_triv_prog"),
      QStringLiteral("fd_triv_ini"),     QStringLiteral("fd_triv_end"),     QStringLiteral("fi_triv_gg"),
      QStringLiteral("fi_triv_sgg"),     QStringLiteral("fdc_triv_ore"),    QStringLiteral("fdc_triv_sore"),
      QStringLiteral("fs_triv_liv_id"),  QStringLiteral("fs_triv_sc_id"),   QStringLiteral("fdc_triv_sti"),
      QStringLiteral("fdc_triv_iis"),    QStringLiteral("fdc_triv_t_sti"),  QStringLiteral("fdc_triv_t_iis"),
      QStringLiteral("fdc_triv_rdpcia"), QStringLiteral("fs_triv_ser_utl"), QStringLiteral("fs_triv_inter"),
      QStringLiteral("fs_triv_ASS_WA"),  QStringLiteral("fs_triv_ass_tfr"), QStringLiteral("fs_triv_ass"),
      QStringLiteral("fi_triv_liq"),     QStringLiteral("fs_triv_anno_lt"), QStringLiteral("fs_triv_mese_lt"),
      QStringLiteral("fs_triv_tip_rap"), QStringLiteral("fdc_triv_pir_d"),  QStringLiteral("fs_triv_anno"),
      QStringLiteral("fs_triv_strl")};
  // The cells follow the order of the column list above, so a column added or moved there must be
  // matched in each of the three texts.
  const QStringList attese{
      "2012|01|RMIC00100A|0001|U|0001|15/01/2012|31/01/"
      "2012|17|17|36|36|ZT1|RMIC00100A|1500|600|125|50|0|S|N||0|0000|0||12|0000|0||",
      "2012|02|RMIC00100A|0001|U|0001|01/02/2012|29/02/"
      "2012|29|29|36|36|ZT1|RMIC00100A|1500|600|125|50|0|S|N||0|0000|0||12|0000|0||",
      "2012|03|RMIC00100A|0001|U|0001|01/03/2012|10/03/"
      "2012|10|10|36|36|ZT1|RMIC00100A|0|0|0|0|0|N|S||0|0000|0||12|0000|0||"};
  EXPECT_EQ(tabella(colonne), attese);
  EXPECT_EQ(scritte, 3);
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[1].ggp, 30) << "a whole February counts 30 days";
  EXPECT_EQ(righe[2].ggp, 10);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(GenerazioneTfr, AssenzaSenzaAssegniNelMese) {
  // Links absence code ASPNR to the pair 05 and 0008, which the absence row must then carry in
  // fs_triv_ass_tfr and fs_triv_ass.
  db().execute(QStringLiteral("INSERT INTO tb_sti_tfr_ass VALUES ('2011', '01', 'ASPNR', '05', '0008')"));
  // An absence is one fixed-width text: start date and end date of ten characters each with
  // nothing between them, then the code padded with blanks to ten. Dropping the padding changes
  // the layout.
  const QString assenza = QStringLiteral("10/10/201119/10/2011ASPNR     ");
  ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"))}, {assenza}));
  // The absence cuts October into three rows. fi_triv_gg holds the days of each slice (9, 10, 12)
  // and fi_triv_sgg the 31 of the whole month. The first row is paid for 9 days out of 30: 1500 *
  // 9 / 30 = 450 and 600 * 9 / 30 = 180, with twelfths 37.5 and 15.
  const QStringList attese{"0001|01/10/2011|09/10/2011|9|31|450|180|37.5|15|S|N||0|0000",
                           "0002|10/10/2011|19/10/2011|10|31|0|0|0|0|S|N|ASPNR|05|0008",
                           "0003|20/10/2011|31/10/2011|12|31|0|0|0|0|N|S||0|0000"};
  // The decimal separator in the text read back may be a comma, so it is turned into a point
  // before the comparison with 37.5.
  EXPECT_EQ(
      tabella({QStringLiteral("fs_triv_prog"), QStringLiteral("fd_triv_ini"), QStringLiteral("fd_triv_end"),
               QStringLiteral("fi_triv_gg"), QStringLiteral("fi_triv_sgg"), QStringLiteral("fdc_triv_sti"),
               QStringLiteral("fdc_triv_iis"), QStringLiteral("fdc_triv_t_sti"),
               QStringLiteral("fdc_triv_t_iis"), QStringLiteral("fs_triv_ser_utl"),
               QStringLiteral("fs_triv_inter"), QStringLiteral("fs_triv_ASS_WA"),
               QStringLiteral("fs_triv_ass_tfr"), QStringLiteral("fs_triv_ass")})
          .replaceInStrings(QStringLiteral(","), QStringLiteral(".")),
      attese);
  // The month's credit stops at 30 days: 9 + 10 leaves 11, although the slice from the 20th to the
  // 31st has 12 calendar days.
  EXPECT_EQ(righe[2].ggp, 11) << "19 days already credited";
}

TEST_F(GenerazioneTfr, AssenzaSenzaCorrispondenzaTfr) {
  // ZZNONE gets no correspondence row here, so the absence falls back to the pair 13 and 0006
  // instead of being dropped or left blank. Index 1 below is the absence, between the two service
  // slices.
  ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"))},
                     {QStringLiteral("10/10/201119/10/2011ZZNONE    ")}));
  EXPECT_EQ(tabella({QStringLiteral("fs_triv_ASS_WA"), QStringLiteral("fs_triv_ass_tfr"),
                     QStringLiteral("fs_triv_ass")})
                .at(1),
            QStringLiteral("ZZNONE|13|0006"));
}

// The threshold for a useful month is 15 credited days: from the 18th to the 31st there are 14 and
// the salary is 0, from the 17th there are 15 and it is the full 1500, not a share. A full 31-day
// month is credited 30.
TEST_F(GenerazioneTfr, GiorniAccreditatiEMeseUtile) {
  struct Caso {
    const char* da;
    const char* a;
    const char* attesa;  // credited days, useful, salary
  } casi[] = {{"18/10/2011", "31/10/2011", "14|N|0"},
              {"17/10/2011", "31/10/2011", "15|S|1500"},
              {"10/10/2011", "31/10/2011", "22|S|1500"},
              {"01/10/2011", "31/10/2011", "30|S|1500"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.da);
    righe.clear();
    // Without this the next case would be numbered after the previous row, and index 0 of the
    // table would still show the previous case.
    db().execute(QStringLiteral("DELETE FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ?"), {Dip});
    ASSERT_TRUE(genera({periodo(QString::fromLatin1(c.da), QString::fromLatin1(c.a))}));
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(QString::number(righe[0].ggp) + QLatin1Char('|') +
                  tabella({QStringLiteral("fs_triv_ser_utl"), QStringLiteral("fdc_triv_sti")}).at(0),
              QString::fromLatin1(c.attesa));
  }
  // Giorni_Effettivi applies the same threshold to a day count: below 15 the days stay as they
  // are, from 15 on they become a whole month of 30, and a month that is not useful counts 0.
  EXPECT_EQ(Giorni_Effettivi(QStringLiteral("S"), 14), 14);
  EXPECT_EQ(Giorni_Effettivi(QStringLiteral("S"), 15), 30);
  EXPECT_EQ(Giorni_Effettivi(QStringLiteral("N"), 30), 0);
}

// A new row takes the highest number of its month and id plus one, here 0003 + 1. The row under id
// 0002 covers exactly the generated period, yet it neither counts as the existing service nor
// raises a question.
TEST_F(GenerazioneTfr, NumeriDopoIRigheEsistenti) {
  rigaTfr(QStringLiteral("0001"), QStringLiteral("01/10/2011"), QStringLiteral("05/10/2011"));
  rigaTfr(QStringLiteral("0002"), QStringLiteral("06/10/2011"), QStringLiteral("07/10/2011"));
  rigaTfr(QStringLiteral("0003"), QStringLiteral("08/10/2011"), QStringLiteral("09/10/2011"));
  // The same period under another id is not the row found.
  rigaTfr(QStringLiteral("0001"), QStringLiteral("10/10/2011"), QStringLiteral("31/10/2011"),
          QStringLiteral("0002"));
  ASSERT_TRUE(genera({periodo(QStringLiteral("10/10/2011"), QStringLiteral("31/10/2011"))}));
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0].Pro, QStringLiteral("0004"));
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_prog = '0004' AND "
                                 "fs_triv_id = '0001'")),
            1);
}

// New rows take the table's highest fi_triv_id plus one, one after another; a row that another run
// writes meanwhile (while a question is on screen), for this employee or another, is stepped over,
// never clashed with.
TEST_F(GenerazioneTfr, IdDeiNuoviDettagli) {
  for (const QString& altro : {Dip, QStringLiteral("XX9999")}) {
    SCOPED_TRACE(altro.toStdString());
    db().execute(QStringLiteral("DELETE FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk IN (?, ?)"), {Dip, altro});
    righe.clear();
    rigaTfr(QStringLiteral("0001"), QStringLiteral("01/11/2011"), QStringLiteral("30/11/2011"));
    // Read after seeding, so the November row itself holds the maximum; that is why it shows as
    // 11=0 in the differences below.
    const qint64 massimo = valore(QStringLiteral("SELECT MAX(fi_triv_id) FROM tb_sti_tfr_triv")).toLongLong();
    // The insertion runs while the November question is open, after October has taken maximum + 1.
    // It occupies maximum + 2, the id December would have taken, so December must end at maximum +
    // 3.
    host().answerMessage(mb::No, QStringLiteral("Vuoi aggiornarlo ?"), [&] {
      db().execute(QStringLiteral("INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, "
                                  "fs_triv_mesek, fs_triv_row_i) VALUES (?, ?, '2011', '05', 'R')"),
                   {massimo + 2, altro});
    });
    ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/12/2011"))}));
    EXPECT_EQ(righe.size(), 3u);
    QStringList ids;
    // The filter on U leaves out the row inserted during the question, which is marked R;
    // otherwise it would appear among the ids when it belongs to the same employee.
    platform::db::Recordset rs = db().query(
        QStringLiteral("SELECT fs_triv_mesek, fi_triv_id FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ? AND "
                       "fs_triv_row_i = 'U' ORDER BY fs_triv_mesek"),
        {Dip});
    for (; !rs.eof(); rs.moveNext())
      ids << rs.text(QStringLiteral("fs_triv_mesek")) + QLatin1Char('=') +
                 QString::number(rs.value(1).toLongLong() - massimo);
    EXPECT_EQ(ids, (QStringList{"10=1", "11=0", "12=3"}));
  }
}

TEST_F(GenerazioneTfr, OltreIlNumero9999NonSiScrive) {
  // A single row numbered 9999 is enough to fill the month, because the next number comes from the
  // highest one and not from how many rows exist. The period is reported and skipped, yet the run
  // still returns true: only Cancel makes it return false.
  rigaTfr(QStringLiteral("9999"), QStringLiteral("01/10/2011"), QStringLiteral("05/10/2011"));
  const int prima = righeTfr();
  host().answerMessage(
      mb::Ok,
      QStringLiteral("Per il Sig. ZZTFRUNO PROVA il mese 10/2011 ha già 9999 dettagli TFR: il periodo "
                     "dal 10/10/2011 al 31/10/2011 non è stato generato."));
  ASSERT_TRUE(genera({periodo(QStringLiteral("10/10/2011"), QStringLiteral("31/10/2011"))}));
  EXPECT_EQ(righeTfr(), prima);
  EXPECT_TRUE(righe.empty());
}

// Each month of the period already has its row except January, and each question gets a different
// answer. Seeded rows hold a salary of 11, so 1500 shows a row that was updated and 11 one left
// alone. January must stay empty because Cancel on December ends the run.
TEST_F(GenerazioneTfr, ServizioEsistenteSiNoAnnulla) {
  rigaTfr(QStringLiteral("0001"), QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"));
  rigaTfr(QStringLiteral("0002"), QStringLiteral("01/11/2011"), QStringLiteral("30/11/2011"));
  rigaTfr(QStringLiteral("0001"), QStringLiteral("01/12/2011"), QStringLiteral("31/12/2011"));
  const QString testo = QStringLiteral(
      "Per il Sig. ZZTFRUNO PROVA esiste già un servizio, dal 01/10/2011 al "
      "31/10/2011 su RMIC00100A.\n\rVuoi aggiornarlo ?");
  host().answerMessage(mb::Yes, testo);
  host().answerMessage(mb::No, QStringLiteral("dal 01/11/2011"));
  host().answerMessage(mb::Cancel, QStringLiteral("dal 01/12/2011"));
  EXPECT_FALSE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/01/2012"))}));
  EXPECT_EQ(host().messages().at(0).title, QStringLiteral("Servizio Esistente"));
  EXPECT_EQ(tabella({QStringLiteral("fs_triv_prog"), QStringLiteral("fdc_triv_sti")}),
            (QStringList{"0001|1500", "0002|11", "0001|11"}));
  // Yes and No are listed, Cancel is not, and nothing follows it.
  ASSERT_EQ(righe.size(), 2u);
  // After No the line carries the number of the stored row, not a new one.
  EXPECT_EQ(righe[1].Pro, QStringLiteral("0002"));
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_mesek = '01' AND "
                                 "fs_triv_cnl_idk = ?"),
                  {Dip}),
            0);
}

TEST_F(GenerazioneTfr, AnnullaSuOgniSegmentoFinisceLaCorsa) {
  // Before an absence, on an absence, at the end of a slice.
  struct Caso {
    // The absence from the 10th to the 12th splits October into three segments, and each case
    // seeds a row matching exactly one of them, so the question arises at a different point of the
    // month.
    const char* da;
    const char* a;
  } casi[] = {{"01/10/2011", "09/10/2011"}, {"10/10/2011", "12/10/2011"}, {"13/10/2011", "31/10/2011"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.da);
    righe.clear();
    db().execute(QStringLiteral("DELETE FROM tb_sti_tfr_triv"));
    rigaTfr(QStringLiteral("0001"), QString::fromLatin1(c.da), QString::fromLatin1(c.a));
    host().answerMessage(mb::Cancel, QStringLiteral("Vuoi aggiornarlo ?"));
    EXPECT_FALSE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("30/11/2011"))},
                        {QStringLiteral("10/10/201112/10/2011ASPNR     ")}));
    // No November row may exist: Cancel has to leave the whole walk, not just the current month.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_mesek = '11'")), 0);
  }
}

// With Aggiorna set the matching row is overwritten as if Yes had been answered: it keeps number
// 0001, its salary goes from 11 to 1500 and no question is shown.
TEST_F(GenerazioneTfr, AggiornaSenzaDomanda) {
  rigaTfr(QStringLiteral("0001"), QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"));
  Opzioni_Tfr opzioni;
  opzioni.Aggiorna = true;
  ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"))}, {}, opzioni));
  EXPECT_EQ(tabella({QStringLiteral("fs_triv_prog"), QStringLiteral("fdc_triv_sti")}),
            QStringList{"0001|1500"});
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(GenerazioneTfr, ScritturaCheFallisceNonLasciaRigaNeLinea) {
  // The trigger makes SQLite refuse an insert that carries a salary. Both whole months have 1500,
  // so both are refused, and two answers are queued, one for each error message.
  esegui(
      QStringLiteral("CREATE TRIGGER rifiuta_tfr BEFORE INSERT ON tb_sti_tfr_triv WHEN NEW.fdc_triv_sti > 0 "
                     "BEGIN SELECT RAISE(ABORT, 'importi rifiutati'); END"));
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub New_Rec_Tfr"));
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub New_Rec_Tfr"));
  ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("30/11/2011"))}));
  // Both months fail alone: the first is reported, the run goes on with the second.
  EXPECT_EQ(righeTfr(),
            conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk <> ?"), {Dip}));
  EXPECT_TRUE(righe.empty());
}

TEST_F(GenerazioneTfr, AggiornamentoCheFallisceLasciaLaRiga) {
  rigaTfr(QStringLiteral("0001"), QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"));
  esegui(
      QStringLiteral("CREATE TRIGGER rifiuta_agg BEFORE UPDATE ON tb_sti_tfr_triv BEGIN SELECT "
                     "RAISE(ABORT, 'importi rifiutati'); END"));
  Opzioni_Tfr opzioni;
  opzioni.Aggiorna = true;
  // The failure is reported once and the run still returns true. The old salary of 11 must
  // survive, and the line is not sent to the callback, since it would show figures that were never
  // stored.
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Aggiorna_Rec_Tfr"));
  ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"))}, {}, opzioni));
  EXPECT_EQ(tabella({QStringLiteral("fdc_triv_sti")}), QStringList{"11"});
  EXPECT_TRUE(righe.empty());
}

TEST_F(GenerazioneTfr, SimulazioneNonScrive) {
  // This row covers the whole month while the absence splits the run into three slices, so it
  // matches none of them; it only occupies number 0001.
  rigaTfr(QStringLiteral("0001"), QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"));
  const int prima = righeTfr();
  Opzioni_Tfr opzioni;
  opzioni.Simula = true;
  ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"))},
                     {QStringLiteral("10/10/201112/10/2011ASPNR     ")}, opzioni));
  EXPECT_EQ(righeTfr(), prima);
  EXPECT_TRUE(host().messages().empty());
  ASSERT_EQ(righe.size(), 3u);
  for (const Riga_Prospetto& r : righe) {
    // The three slices share number 0002: nothing is stored between one and the next, so the
    // highest number stays 0001. A real run would number them one after another.
    EXPECT_EQ(r.Pro, QStringLiteral("0002"));
    EXPECT_TRUE(r.Simula);
    EXPECT_EQ(r.Riga.value(QStringLiteral("fs_triv_prog")).toString(), QStringLiteral("0002"));
  }
  EXPECT_EQ(righe[1].Riga.value(QStringLiteral("fs_triv_ASS_WA")).toString(), QStringLiteral("ASPNR"));
}

TEST_F(GenerazioneTfr, OgniTestoScrittoEVuotoENonNull) {
  // The columns the run writes, as the simulation shows them, without writing.
  Opzioni_Tfr simula;
  simula.Simula = true;
  const QStringList servizi{periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"))};
  const QStringList assenze{QStringLiteral("10/10/201112/10/2011ASPNR     ")};
  ASSERT_TRUE(genera(servizi, assenze, simula));
  ASSERT_FALSE(righe.empty());
  // The column names come from the simulated row itself, so a text column added to the generator
  // later is checked without touching this test. The two assertions that follow keep the loop from
  // passing on a list that lacks the columns that matter.
  QStringList testi;
  for (auto it = righe[0].Riga.cbegin(); it != righe[0].Riga.cend(); ++it)
    if (it.key().startsWith(QLatin1String("fs_"))) testi << it.key();
  ASSERT_TRUE(testi.contains(QStringLiteral("fs_triv_ASS_WA")));
  ASSERT_TRUE(testi.contains(QStringLiteral("fs_triv_anno_lt")));
  ASSERT_TRUE(genera(servizi, assenze));
  ASSERT_EQ(tabella({QStringLiteral("fs_triv_prog")}).size(), 3);
  // The name is joined into the statement because a column cannot be a bound parameter; it comes
  // from the generator's own row, not from input.
  for (const QString& c : testi)
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ? AND ") +
                        c + QStringLiteral(" IS NULL"),
                    {Dip}),
              0)
        << c.toStdString();
  // Of the three rows only the absence fills fs_triv_ASS_WA, so two are left with an empty text
  // there.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ? AND "
                                 "fs_triv_ASS_WA = '' AND fs_triv_anno_lt = ''"),
                  {Dip}),
            2)
      << "the service periods around the absence";
}

TEST_F(GenerazioneTfr, QualificaVuotaImportiAZero) {
  // One answer is queued although the period gives two months: the warning concerns the period and
  // its start date. The rows are still written, with salary and both hour columns at zero.
  host().answerMessage(mb::Ok,
                       QStringLiteral("Attenzione, per il dipendente <ZZTFRUNO PROVA> il servizio dal "
                                      "01/10/2011 non ha la qualifica retributiva: gli importi del TFR sono "
                                      "posti a zero."));
  ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("30/11/2011"), QString())}));
  EXPECT_EQ(tabella({QStringLiteral("fdc_triv_sti"), QStringLiteral("fdc_triv_ore"),
                     QStringLiteral("fdc_triv_sore")}),
            (QStringList{"0|0|0", "0|0|0"}));
}

TEST_F(GenerazioneTfr, MalattiaRiduceLaCiaUnaVolta) {
  cia(QStringLiteral("ZT1"), QStringLiteral("2011"), 300);
  Opzioni_Tfr opzioni;
  opzioni.Incl_Ria = true;
  opzioni.Riduci_CIA = true;
  Giorni_Malattia gg;
  // The key packs year and month as year * 100 + month, so 201110 is October 2011.
  gg[201110] = 3;
  // Two adjoining periods in the same month, so that two rows compete for the same 3 sick days.
  // The first takes them: 300 * 27 / 30 = 270. The second must find 0 left, or the month would be
  // reduced twice.
  ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("15/10/2011")),
                      periodo(QStringLiteral("16/10/2011"), QStringLiteral("31/10/2011"),
                              QStringLiteral("ZT1"), QStringLiteral("18"))},
                     {}, opzioni, gg));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0].G_m, 3);
  EXPECT_DOUBLE_EQ(righe[0].Ria, 270);
  EXPECT_EQ(righe[1].G_m, 0);
  EXPECT_EQ(tabella({QStringLiteral("fdc_triv_rdpcia")}).at(0), QStringLiteral("270"));
}

TEST_F(GenerazioneTfr, LeDenunceMensiliLeggonoLeRigheGenerateSoloConQuelleUtente) {
  ASSERT_TRUE(genera({periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"))}));
  returns::monthly::Scelte_Periodi_Tfr scelte;
  scelte.Tipo_Lavoro = 4;
  scelte.Anno_Ril = QStringLiteral("2011");
  scelte.Mese_Ril = QStringLiteral("10");
  scelte.Serv_Utente = true;
  // Passed by reference and still 0 when the second call starts, so the 1 checked at the end was
  // set by that call, which finds nothing to read without the flag.
  int salta = 0;
  QStringList serv;
  QList<double> ret;
  returns::monthly::Leggi_Dettagli_TFR(ambiente(), scelte, salta, serv, ret, Dip);
  EXPECT_EQ(salta, 0);
  EXPECT_EQ(serv, QStringList{QStringLiteral("01/10/201131/10/2011")});
  scelte.Serv_Utente = false;
  // Emptied so that the final check does not meet the period collected by the first call.
  serv.clear();
  returns::monthly::Leggi_Dettagli_TFR(ambiente(), scelte, salta, serv, ret, Dip);
  EXPECT_EQ(salta, 1);
  EXPECT_TRUE(serv.isEmpty());
}

}  // namespace
}  // namespace payroll::tfr_details
