#include "../prova_stipendi.h"

#include "output/memo_letture.h"
#include "prints/payroll/sezioni_qvststst.h"

#include <vector>

namespace prova_stipendi {

// The contract arrears of one salary-item row against values worked out by hand. Qualification
// K1 has the increments 20,00 (from 01-01-04) and 10,00 (from 01-02-05), K4 32,50 and 0,00; the
// item slots are the built-in ones (0001 salary, 0035 13th month, 0015 holidays, 0005 extra
// hours, 0037 13th month on extra hours, 0006 substitute hours, 0038 maternity).
class ConguaglioStipendi : public ProvaStipendi {
 protected:
  QVSTSTST& finestra() {
    if (f_ == nullptr) {
      f_ = &apri();
      auto& p = f_->Arrays.Parametri_Form;
      p[2] = QStringLiteral("0001003500150005003700060038000000000000");
      p[3] = QStringLiteral("K1  KC  K2  KD  KB  K4  K5  K6  K7");  // padded by the reader
      p[4] = QStringLiteral("020,00023,51025,68029,36033,95032,50033,64036,51036,51");
      p[5] = QStringLiteral("010,00030,39033,19037,95043,88000,00039,58042,96042,96");
      esegui(QStringLiteral("DELETE FROM tb_sti_ass"));
      esegui(QStringLiteral("INSERT INTO tb_sti_ass VALUES ('A050', 'MALATTIA RIDOTTA', 50), "
                            "('A000', 'ASPETTATIVA', 0), ('9999', 'MATERNITA', 80)"));
    }
    return *f_;
  }
  void riepilogo(const char* dip, const char* anno, const char* mese, const char* qualifica = "K1",
                 const char* struttura = "0001") {
    finestra();
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                          "fs_rst_strl_id, fs_rst_qual_id) VALUES (?, ?, ?, 'PGIC81200X', ?, ?)"),
           {dip, anno, mese, struttura, qualifica});
  }
  void periodo(const char* dip, const char* anno, const char* mese, int giorni, double ore, double su,
               const char* cattedra, QVariant assenza = {}, const char* struttura = "0001") {
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_per (fs_rtpe_per_id, fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, "
                          "fs_rtpe_ist_liq, fs_rtpe_strl_id, fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_cat, "
                          "fs_rtpe_ass_id) VALUES (?, ?, ?, ?, 'PGIC81200X', ?, ?, ?, ?, ?, ?)"),
           {++periodi_, dip, anno, mese, struttura, giorni, ore, su, cattedra, assenza});
  }
  struct Risultato {
    float gg;
    double arr;
    double rid;
  };
  // The arrears of a row of item `voce` under the summary; the caller's values are 7, 8 and 9.
  Risultato calcola(const char* dip, const char* anno, const char* mese, const char* voce, double ggOre = 0.0,
                    const char* struttura = "0001") {
    QVSTSTST& f = finestra();
    f.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? AND fs_rst_mese = ? "
                       "AND fs_rst_istl_id = 'PGIC81200X' AND fs_rst_strl_id = ?"),
        {dip, anno, mese, struttura});
    EXPECT_FALSE(f.Gen.eof());
    esegui(QStringLiteral("INSERT INTO tb_sti_rsp_voci (fi_rpvo_id, fs_rpvo_dip_id, fs_rpvo_anno, fs_rpvo_mese, "
                          "fs_rpvo_ist_liq, fs_rpvo_strl_id, fs_rpvo_voce_id, fdc_rpvo_imp, fdc_rpvo_gg_ore) VALUES (?, "
                          "?, ?, ?, 'PGIC81200X', ?, ?, 100, ?)"),
           {++voci_ + 800000, dip, anno, mese, struttura, voce, ggOre});
    f.voci = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_sti_rsp_voci WHERE fi_rpvo_id = ?"),
                                            {voci_ + 800000});
    Risultato r{7.0f, 8.0, 9.0};
    prints::payroll::Calcola_Conguaglio(f, r.gg, r.arr, r.rid);
    return r;
  }
  static void attesi(const Risultato& r, double gg, double arr, double rid) {
    EXPECT_NEAR(r.gg, gg, 1e-5);
    EXPECT_NEAR(r.arr, arr, 1e-9);
    EXPECT_NEAR(r.rid, rid, 1e-9);
  }

  QVSTSTST* f_ = nullptr;
  int periodi_ = 0;
  int voci_ = 0;
};

// March 2005: 20 days on 12 hours out of 18, not on a full post, and 10 days of an absence paid at
// 50%: I = 30, (a) 20 x 30 / 30 x 12 / 18, (b) 10 with 5 cut.
TEST_F(ConguaglioStipendi, EsempioStipendioEOreEccedenti) {
  riepilogo("T001", "2005", "03");
  periodo("T001", "2005", "03", 20, 12, 18, "N");
  periodo("T001", "2005", "03", 10, 18, 18, "S", QStringLiteral("A050"));
  attesi(calcola("T001", "2005", "03", "0001"), 30, 20.0 * 12 / 18 + 5, 5);
  // The same with 21 hours out of 18 as extra hours: 30 / 18 x (20 / 30) x 3; the days still count.
  riepilogo("T002", "2005", "03");
  periodo("T002", "2005", "03", 20, 21, 18, "N");
  periodo("T002", "2005", "03", 10, 18, 18, "S", QStringLiteral("A050"));
  attesi(calcola("T002", "2005", "03", "0005"), 30, 30.0 / 18 * (20.0 / 30) * 3, 0);
  // Holidays: 2,5 days a month, proportioned by 12 out of 18 for (a), never cut by the absence.
  const double ferieA = double(float(20 * 2.5 / 30)), ferieB = double(float(10 * 2.5 / 30));
  attesi(calcola("T001", "2005", "03", "0015"), ferieA + ferieB, 12.0 * (30.0 / 30 * ferieA) / 18 + ferieB, 0);
  EXPECT_TRUE(host().messages().empty());
}

// The arrears read the summary's periods on each of its salary-item rows: inside a print the year's
// periods are read once and give each summary the same periods as its own read.
TEST_F(ConguaglioStipendi, InUnaStampaIPeriodiDellAnnoSiLeggonoUnaVolta) {
  riepilogo("T020", "2005", "03");
  periodo("T020", "2005", "03", 20, 12, 18, "N");
  periodo("T020", "2005", "03", 10, 18, 18, "S", QStringLiteral("A050"));
  riepilogo("T021", "2005", "03");
  periodo("T021", "2005", "03", 30, 18, 18, "S");
  periodo("T021", "2005", "03", 5, 18, 18, "S", QVariant(), "0002");  // another structure
  riepilogo("T022", "2005", "03");                                    // no periods
  const char* dipendenti[] = {"T020", "T021", "T022"};
  std::vector<Risultato> fuori;
  for (const char* d : dipendenti) fuori.push_back(calcola(d, "2005", "03", "0001"));
  attesi(fuori[0], 30, 20.0 * 12 / 18 + 5, 5);
  attesi(fuori[1], 30, 30, 0);
  attesi(fuori[2], 7, 8, 9);

  output::Memo_Letture& memo = output::memo_letture(ambiente());
  output::Memo_Letture::Corsa corsa(ambiente());
  attesi(calcola("T020", "2005", "03", "0001"), fuori[0].gg, fuori[0].arr, fuori[0].rid);
  const int dopoIlPrimo = memo.queryEseguite();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(dipendenti[i]);
    attesi(calcola(dipendenti[i], "2005", "03", "0001"), fuori[std::size_t(i)].gg, fuori[std::size_t(i)].arr,
           fuori[std::size_t(i)].rid);
  }
  EXPECT_EQ(memo.queryEseguite(), dopoIlPrimo);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ConguaglioStipendi, MeseDelRiepilogoEIncrementi) {
  struct Caso {
    const char* anno;
    const char* mese;
    double arretrati;
  };
  // The 01-02-05 increments only after January 2005; a month of 2003 takes the 01-01-04 ones.
  const Caso casi[] = {{"2005", "01", 20}, {"2005", "02", 30}, {"2003", "06", 20}, {"2005", "12", 30}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.anno) + c.mese);
    riepilogo("T010", c.anno, c.mese);
    periodo("T010", c.anno, c.mese, 30, 18, 18, "S");
    attesi(calcola("T010", c.anno, c.mese, "0001"), 30, c.arretrati, 0);
  }
}

TEST_F(ConguaglioStipendi, OreDiSupplenzaENessunRisultato) {
  riepilogo("T003", "2005", "01", "K4");
  // 4 hours at 32,50: 32,50 / 65 x 4; no periods are read.
  attesi(calcola("T003", "2005", "01", "0006", 4.0), 0, 2, 0);
  // The caller's values stay: no hours, an item in no slot, a free slot, no periods.
  attesi(calcola("T003", "2005", "01", "0006", 0.0), 7, 8, 9);
  attesi(calcola("T003", "2005", "01", "0099"), 7, 8, 9);
  attesi(calcola("T003", "2005", "01", "0000"), 7, 8, 9);
  attesi(calcola("T003", "2005", "01", "0001"), 7, 8, 9);
  // A qualification in no slot.
  riepilogo("T004", "2005", "01", "ZZ");
  periodo("T004", "2005", "01", 30, 18, 18, "S");
  attesi(calcola("T004", "2005", "01", "0001"), 7, 8, 9);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ConguaglioStipendi, Assenze) {
  riepilogo("T005", "2005", "03");
  periodo("T005", "2005", "03", 10, 18, 18, "S");
  periodo("T005", "2005", "03", 30, 18, 18, "S", QStringLiteral("9999"));
  periodo("T005", "2005", "03", 5, 18, 18, "S", QStringLiteral("A000"));
  // Salary: the "9999" period left out, the 0% one wholly cut (its days counted).
  attesi(calcola("T005", "2005", "03", "0001"), 15, 10, 5);
  // Maternity: only the "9999" period, at its 80%.
  attesi(calcola("T005", "2005", "03", "0038"), 30, 24, 6);
  EXPECT_TRUE(host().messages().empty());
  // An absence missing from the catalogue: its message, and no cut.
  riepilogo("T006", "2005", "03");
  periodo("T006", "2005", "03", 30, 18, 18, "S", QStringLiteral("X123"));
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Assenza"));
  attesi(calcola("T006", "2005", "03", "0001"), 30, 30, 0);
  EXPECT_EQ(host().messages().size(), 1u);
}

// Reference hours 0: no hours rule applies and no message comes.
TEST_F(ConguaglioStipendi, OreDiRiferimentoZero) {
  riepilogo("T007", "2005", "03");
  periodo("T007", "2005", "03", 30, 5, 0, "N");
  attesi(calcola("T007", "2005", "03", "0001"), 30, 30, 0);
  attesi(calcola("T007", "2005", "03", "0005"), 30, 0, 0);
  attesi(calcola("T007", "2005", "03", "0037"), 30, 30.0 * 30 / 360, 0);
  attesi(calcola("T007", "2005", "03", "0015"), 2.5, 2.5, 0);
  EXPECT_TRUE(host().messages().empty());
}

// The 13th month counts each month once per employee, school and structure in a pass.
TEST_F(ConguaglioStipendi, TredicesimaContaOgniMeseUnaVolta) {
  for (const char* dip : {"T008", "T009"}) {
    riepilogo(dip, "2005", "06");
    riepilogo(dip, "2005", "12");
    for (int m = 1; m <= 12; ++m)
      periodo(dip, "2005", QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1().constData(), 30, 18, 18,
              "S");
  }
  riepilogo("T009", "2005", "06", "K1", "0002");
  for (int m = 1; m <= 6; ++m)
    periodo("T009", "2005", QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1().constData(), 30, 18,
            18, "S", {}, "0002");
  // June: January to June; December: July to December only.
  attesi(calcola("T008", "2005", "06", "0035"), 180, 15, 0);
  attesi(calcola("T008", "2005", "12", "0035"), 180, 15, 0);
  // Another employee of the same pass, and the same one under another structure, count theirs.
  attesi(calcola("T009", "2005", "06", "0035"), 180, 15, 0);
  attesi(calcola("T009", "2005", "06", "0035", 0.0, "0002"), 180, 15, 0);
  // The holidays keep marks of their own.
  attesi(calcola("T008", "2005", "12", "0015"), 30, 30, 0);
  // A new pass counts again.
  prints::payroll::Azzera_Totali_Dettagli(finestra());
  attesi(calcola("T008", "2005", "12", "0035"), 360, 30, 0);
  EXPECT_TRUE(host().messages().empty());
}

// Inside a run what the arrears read of a summary is read once for all its salary items and kept
// under the summary's number in the record loop: the items of each summary of a pass give what
// they give outside a run, the next summary reads its own, and a summary whose month cannot be
// read tells it on every item.
TEST_F(ConguaglioStipendi, InUnaCorsaIlRiepilogoSiLeggeUnaVoltaPerLeSueVoci) {
  riepilogo("T040", "2005", "06");
  riepilogo("T040", "2005", "12", "K4");
  for (int m = 1; m <= 12; ++m)
    periodo("T040", "2005", QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1().constData(), 30,
            12, 18, "N", m % 2 == 0 ? QVariant(QStringLiteral("A050")) : QVariant());
  riepilogo("T041", "2004", "12");
  periodo("T041", "2004", "12", 30, 18, 18, "S", QStringLiteral("A000"));
  riepilogo("T041", "2005", "XX");
  struct Voce {
    const char* dip;
    const char* anno;
    const char* mese;
    const char* voce;
  };
  // One summary after the other, each with several salary items.
  const std::vector<std::vector<Voce>> riepiloghi = {
      {{"T040", "2005", "06", "0001"},
       {"T040", "2005", "06", "0035"},
       {"T040", "2005", "06", "0015"},
       {"T040", "2005", "06", "0035"},
       {"T040", "2005", "06", "0038"}},
      {{"T040", "2005", "12", "0001"}, {"T040", "2005", "12", "0035"}, {"T040", "2005", "12", "0001"}},
      {{"T041", "2004", "12", "0001"}, {"T041", "2004", "12", "0005"}},
      {{"T041", "2005", "XX", "0001"}, {"T041", "2005", "XX", "0035"}},
  };
  int messaggi = 0;
  host().answerAnyMessage([&messaggi](const support::ScriptedHost::Message&) {
    ++messaggi;
    return mb::Ok;
  });
  const auto passata = [&](std::vector<Risultato>& risultati) {
    messaggi = 0;
    prints::payroll::Azzera_Totali_Dettagli(finestra());
    for (const auto& voci : riepiloghi) {
      ++finestra().Riepiloghi_Esaminati;
      for (const Voce& v : voci) risultati.push_back(calcola(v.dip, v.anno, v.mese, v.voce));
    }
    return messaggi;
  };
  std::vector<Risultato> fuori;
  const int messaggiFuori = passata(fuori);
  std::vector<Risultato> dentro;
  int messaggiDentro = 0;
  {
    output::Memo_Letture::Corsa corsa(ambiente());
    messaggiDentro = passata(dentro);
  }
  ASSERT_EQ(dentro.size(), fuori.size());
  for (std::size_t i = 0; i < fuori.size(); ++i) {
    SCOPED_TRACE(i);
    attesi(dentro[i], fuori[i].gg, fuori[i].arr, fuori[i].rid);
  }
  EXPECT_EQ(messaggiDentro, messaggiFuori);
  // The month "XX": told by both readers of it on each of the two items.
  EXPECT_EQ(messaggiFuori, 4);
  // June and December of the same employee differ (December counts July to December on K4).
  EXPECT_NE(fuori[1].arr, fuori[6].arr);
}

}  // namespace prova_stipendi

namespace prova_stipendi {

// The salary items with "Conguaglio CCNL" on the demo's periods: the arrears columns and their
// per-item totals, as a liquidation table of March and as the register of three employees.
class ConguaglioStampa : public ProvaStipendi {};

TEST_F(ConguaglioStampa, TabellaERegistroConArretrati) {
  {
    QVSTSTST& f = apri();
    ASSERT_TRUE(f.Stampa_Sel.choose(3));
    ASSERT_TRUE(f.dstampa(1).click());
    f.Conguaglio.setValue(1);
    f.Da_Mese_Sel.setListIndex(2);
    f.A_Mese_Sel.setListIndex(2);
    f.Cod_In.setText(QStringLiteral("B"));
    f.Cod_Fi.setText(QStringLiteral("D"));
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(host().messages().empty());
    const QStringList r = righe(pagineVideo());
    ASSERT_FALSE(r.isEmpty());
    EXPECT_TRUE(r.join(QLatin1Char('\n')).contains(QStringLiteral("Arretrati")));
    confrontaOro(QStringLiteral("liquidazione_voci_arretrati"), QStringLiteral("video.txt"), r);
    host().closeForm(f);
  }
  esegui(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id NOT IN ('0004', '0005', '0006')"));
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(9));
  ASSERT_TRUE(f.Tipo_Reg(1).value());
  ASSERT_TRUE(f.dstampa(1).click());
  f.Conguaglio.setValue(1);
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(2);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty());
  const QStringList r = righe(pagineVideo());
  ASSERT_FALSE(r.isEmpty());
  confrontaOro(QStringLiteral("registro_voci_arretrati"), QStringLiteral("video.txt"), r);
}

}  // namespace prova_stipendi
