#include "output/memo_letture.h"
#include "payroll/liquidations/ritenute_liquidazioni.h"
#include "payroll/liquidations/trascodifica_sidi.h"
#include "prova_liquidazioni.h"

namespace prova_liquidazioni {

using payroll::liquidations::RigaDiStampa_da_Ritenute_Liquidazioni;

class RitenuteLiquidazioni : public ProvaLiquidazioni {
 protected:
  struct Ritenuta {
    int posizione;
    const char* id;
    double impo, rit_dip, con_dip, rit_dat;
  };

  // The window on one pay summary whose withholding rows are exactly `righe`, each at its list
  // position; every column 8 wide, "|" between them.
  QVSTEXLI& finestra(const QString& modo, const std::vector<Ritenuta>& righe,
                     Estensioni_QVSTEXLI e = payroll::liquidations::Estensioni_Predefinite()) {
    QVSTEXLI& f = apri(modo, std::move(e));
    f.Stato.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas ORDER BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese"));
    EXPECT_FALSE(f.Stato.Gen.eof());
    const platform::db::Recordset& g = f.Stato.Gen;
    const QVariantList chiave = {g.value(QStringLiteral("fs_rst_dip_id")), g.value(QStringLiteral("fs_rst_anno")),
                                 g.value(QStringLiteral("fs_rst_mese")), g.value(QStringLiteral("fs_rst_istl_id")),
                                 g.value(QStringLiteral("fs_rst_strl_id"))};
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND "
                          "fs_rtir_mese = ? AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ?"),
           chiave);
    esegui(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_doc_ata = 'D', fs_dip_estr_amm = 'N', fs_dip_com_fis = NULL "
                          "WHERE fs_dip_id = ?"),
           {chiave[0]});
    for (auto& voce : f.Lista_Ritenute) voce.clear();
    for (const Ritenuta& r : righe) {
      f.Lista_Ritenute[std::size_t(r.posizione)] = QString::fromLatin1(r.id) + QStringLiteral("RITENUTA ") +
                                                   QString::number(r.posizione);
      QVariantList v = chiave;
      v << QString::fromLatin1(r.id) << r.impo << r.rit_dip << r.con_dip << r.rit_dat;
      esegui(QStringLiteral("INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, "
                            "fs_rtir_ist_liq, fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_rit_dip, "
                            "fdc_rtir_con_dip, fdc_rtir_rit_dat, fdc_rtir_per_dip, fdc_rtir_per_dat, "
                            "fdc_rtir_con_dat, fs_rtir_anno_rif) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 8.8, 24.2, 0, "
                            "'2024')"),
             v);
    }
    for (auto& l : f.Arrays.Lunghezze.Lunghezze_Area_2) l = 8;
    f.Br = QStringLiteral("|");
    f.Stato.Azzera_Figure();
    return f;
  }
};

// The cells of a position: what it leaves out, absolute shares, position 16's adjustment folded
// in, a withholding without its row.
TEST_F(RitenuteLiquidazioni, CelleDellaRitenuta) {
  QVSTEXLI& f = finestra(QStringLiteral("X"), {{0, "0016", 1000, -12.5, 0, 24.2},
                                               {1, "0001", 1000, 8.8, 0, 30},
                                               {4, "0009", 500, 7, 0, 3},
                                               {16, "0015", 0, 40, 5, 0}},
                         {});
  // The shares have no transcoding here: their warnings are not what this test looks at.
  host().answerAnyMessage([](const auto&) { return mb::Ok; });
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0001041627");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("00020405");
  QString riga;
  RigaDiStampa_da_Ritenute_Liquidazioni(f, riga);
  const QString atteso = QStringLiteral(
      // position 0: taxable, employee (absolute), State, employee adjustment
      "1.000,00|   12,50|   24,20|    0,00|"
      // position 1: no employee columns
      "1.000,00|   30,00|    0,00|"
      // position 4: no employer columns
      "  500,00|    7,00|    0,00|"
      // position 16: employee share + adjustment, adjustment printed as zero
      "    0,00|   45,00|    0,00|"
      // position 27: no entry, blank columns
      "        |        |        |        |");
  EXPECT_EQ(riga, atteso);
  const auto& t = f.Stato.Totali_Ritenute;
  ASSERT_GE(t.size(), 36u);
  EXPECT_DOUBLE_EQ(t[2], 12.5);
  EXPECT_DOUBLE_EQ(t[0], 1000.0);
  EXPECT_DOUBLE_EQ(t[30 + 2], 45.0);
  EXPECT_EQ(f.Stato.Stampato_Qualcosa, 1);
}

// Inside a run the summary's withholdings come from the run's one read of the month, with the cells
// and totals that each withholding's own read gives: a code stored in other capitals (which its own
// read, comparing without case, finds), a code stored as bytes (which it does not find) and a code
// without a row among them. Once the rows are gone from the table, the run's read still answers for
// the code spelled as asked, while the codes left to their own reads find nothing.
TEST_F(RitenuteLiquidazioni, DentroUnaCorsaLeCelleDelleLettureProprie) {
  QVSTEXLI& f = finestra(
      QStringLiteral("X"),
      {{0, "0016", 1000, -12.5, 0, 24.2}, {1, "00AB", 1000, 8.8, 0, 30}, {4, "0009", 500, 7, 0, 3}}, {});
  esegui(QStringLiteral("UPDATE tb_sti_rst_irit SET fs_rtir_rit_id = '00ab' WHERE fs_rtir_rit_id = '00AB'"));
  esegui(QStringLiteral(
      "UPDATE tb_sti_rst_irit SET fs_rtir_rit_id = CAST('0009' AS BLOB) WHERE fs_rtir_rit_id = '0009'"));
  f.Lista_Ritenute[16] = QStringLiteral("0015RITENUTA SENZA RIGA");
  host().answerAnyMessage([](const auto&) { return mb::Ok; });
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0001041627");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("00020405");
  const QString vuote3 = QStringLiteral("        |        |        |");
  QString fuori;
  RigaDiStampa_da_Ritenute_Liquidazioni(f, fuori);
  EXPECT_EQ(fuori, QStringLiteral("1.000,00|   12,50|   24,20|    0,00|1.000,00|   30,00|    0,00|") + vuote3 +
                       vuote3 + vuote3 + QStringLiteral("        |"));
  const std::vector<double> totali = f.Stato.Totali_Ritenute;
  f.Stato.Azzera_Figure();
  QString dentro;
  QString dopo;
  {
    output::Memo_Letture::Corsa corsa(ambiente());
    RigaDiStampa_da_Ritenute_Liquidazioni(f, dentro);
    EXPECT_EQ(f.Stato.Totali_Ritenute, totali);
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_irit"));
    RigaDiStampa_da_Ritenute_Liquidazioni(f, dopo);
  }
  EXPECT_EQ(dentro, fuori);
  EXPECT_EQ(dopo, QStringLiteral("1.000,00|   12,50|   24,20|    0,00|") + vuote3 + vuote3 + vuote3 + vuote3 +
                      QStringLiteral("        |"));
  // Outside the run every code is its own read's.
  f.Stato.Azzera_Figure();
  fuori.clear();
  RigaDiStampa_da_Ritenute_Liquidazioni(f, fuori);
  EXPECT_EQ(fuori, vuote3 + QStringLiteral("        |") + vuote3 + vuote3 + vuote3 + vuote3 +
                        QStringLiteral("        |"));
}

// Mode "X": each non-zero share goes through the transcoding into the SIDI file; one without a
// transcoding is warned about and stays in the print.
TEST_F(RitenuteLiquidazioni, ImportiSidi) {
  QStringList blocchi;
  Estensioni_QVSTEXLI e = payroll::liquidations::Estensioni_Predefinite();
  e.File_Sidi = [&](QVSTEXLI&, int tipo, const QString&, const QString& codice, const QString& importo) {
    blocchi << QStringLiteral("%1 %2 %3").arg(tipo).arg(codice, importo);
    return true;
  };
  QVSTEXLI& f = finestra(QStringLiteral("X"), {{0, "0016", 1000, -12.5, 0, 24.2}, {15, "0004", 0, 80, 0, 0}}, e);
  esegui(QStringLiteral("DELETE FROM tb_sti_trasc_rit"));
  esegui(QStringLiteral("INSERT INTO tb_sti_trasc_rit VALUES ('RD', '0016', 'RD16')"));
  esegui(QStringLiteral("INSERT INTO tb_sti_trasc_rit VALUES ('ER', '0004', 'ER04')"));
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0015");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("0204");
  host().answerMessage(mb::Ok, QStringLiteral("Attenzione La ritenuta <0016RITENUTA 0> sulla Liquidazione di <"));
  QString riga;
  RigaDiStampa_da_Ritenute_Liquidazioni(f, riga);
  // RI "0016" has no transcoding; position 15's State share is 0 and is not sent.
  EXPECT_EQ(blocchi, QStringList({QStringLiteral("2 RD16 12.50"), QStringLiteral("2 ER04 80.00")}));
  EXPECT_EQ(riga, QStringLiteral("   12,50|   24,20|   80,00|    0,00|"));
  EXPECT_EQ(host().messages().size(), 1u);
  // Both shares were summarised, transcoded or not: RD 0016 slot 4, RI 0016 slot 4, ER 0004 slot 1.
  EXPECT_DOUBLE_EQ(f.Stato.Totali_F24[4], 12.5 + 24.2);
  EXPECT_DOUBLE_EQ(f.Stato.Totali_F24[1], 80.0);
}

// Mode "P": the SPT slots of the layout; position 1's taxable amount counts only with a State share.
TEST_F(RitenuteLiquidazioni, ImportiSpt) {
  QVSTEXLI& f = finestra(QStringLiteral("P"), {{0, "0016", 1000, 88, 0, 242}, {1, "0001", 700, 0, 0, 0}}, {});
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0001");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("000204");
  f.Stato.Importi_Spt[21] = 99;
  QString riga;
  RigaDiStampa_da_Ritenute_Liquidazioni(f, riga);
  EXPECT_DOUBLE_EQ(f.Stato.Importi_Spt[11], 1000.0);
  EXPECT_DOUBLE_EQ(f.Stato.Importi_Spt[12], 88.0);
  EXPECT_DOUBLE_EQ(f.Stato.Importi_Spt[13], 242.0);
  EXPECT_DOUBLE_EQ(f.Stato.Importi_Spt[21], 0.0);
  EXPECT_DOUBLE_EQ(f.Stato.Importi_Spt[22], 0.0);
  EXPECT_EQ(riga, QStringLiteral("1.000,00|   88,00|  242,00|    0,00|    0,00|"));
}

TEST(SlotSptRitenuta, Tabella) {
  using payroll::liquidations::Slot_Spt_Ritenuta;
  const int casi[][3] = {{0, 0, 11},  {0, 2, 12},  {0, 4, 13},  {1, 0, 21},  {1, 2, 0},   {1, 4, 22},
                         {2, 0, 16},  {2, 4, 17},  {4, 0, 14},  {4, 2, 15},  {4, 4, 0},   {7, 0, 30},
                         {12, 2, 34}, {13, 0, 18}, {13, 2, 19}, {13, 4, 20}, {3, 0, 0},   {0, 5, 0}};
  for (const auto& c : casi) EXPECT_EQ(Slot_Spt_Ritenuta(c[0], c[1]), c[2]) << c[0] << ' ' << c[1];
  using payroll::liquidations::Gruppo_Sidi_Ritenuta;
  EXPECT_EQ(Gruppo_Sidi_Ritenuta(0, 2), QStringLiteral("RD"));
  EXPECT_EQ(Gruppo_Sidi_Ritenuta(14, 4), QStringLiteral("RI"));
  EXPECT_EQ(Gruppo_Sidi_Ritenuta(15, 2), QStringLiteral("ER"));
  EXPECT_EQ(Gruppo_Sidi_Ritenuta(24, 4), QStringLiteral("ER"));
  EXPECT_EQ(Gruppo_Sidi_Ritenuta(25, 4), QStringLiteral("RI"));
}

}  // namespace prova_liquidazioni
