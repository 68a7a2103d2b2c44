// The payroll-row readers on rows of the test's own: withholdings with the liquidation code and the
// pension-fund data, pay items by group, the theoretical pay.

#include "returns/monthly/letture_cedolino.h"
#include "returns/monthly/righe_del_mese.h"

#include "output/memo_letture.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace returns::monthly;

const QString kDip = QStringLiteral("990001");

class LettureCedolino : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    stato.Anno_Ril = QStringLiteral("2024");
    stato.Mese_Ril = QStringLiteral("03");
    stato.Anno_Sel = QStringLiteral("2024");
    stato.Codici_Ritenute_Espero = {QStringLiteral("0023"), QStringLiteral("0024"), QStringLiteral("0025")};
  }
  void esegui(const QString& sql, const QVariantList& p = {}) { ambiente().connessione().execute(sql, p); }

  Riga_Cedolino riga(const char* mese = "03") const {
    return {kDip,
            QStringLiteral("2024"),
            QString::fromLatin1(mese),
            QStringLiteral("PGIC00100X"),
            QStringLiteral("0001"),
            QStringLiteral("K1")};
  }
  void ritenuta(const char* mese, const char* codice, double impo, double dip, double dat, double perDip = 0,
                double perDat = 0) {
    esegui(QStringLiteral(
               "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
               "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_rit_dip, fdc_rtir_rit_dat, "
               "fdc_rtir_per_dip, fdc_rtir_per_dat) VALUES (?, '2024', ?, 'PGIC00100X', '0001', ?, ?, ?, "
               "?, ?, ?)"),
           {kDip, QString::fromLatin1(mese), QString::fromLatin1(codice), impo, dip, dat, perDip, perDat});
  }
  void liquidazione(const char* mese, const char* codice, const char* liq) {
    esegui(QStringLiteral("INSERT INTO tb_sti_rsp_irit (fs_rpir_dip_id, fs_rpir_anno, fs_rpir_mese, "
                          "fs_rpir_ist_liq, fs_rpir_strl_id, fs_rpir_rit_id, fs_rpir_liq_id) "
                          "VALUES (?, '2024', ?, 'PGIC00100X', '0001', ?, ?)"),
           {kDip, QString::fromLatin1(mese), QString::fromLatin1(codice), QString::fromLatin1(liq)});
  }
  // The elements that are not 0.
  static std::map<int, double> pieni(const Importi_Riga& p) {
    std::map<int, double> m;
    for (int i = 0; i < 47; ++i)
      if (p[std::size_t(i)] != 0) m[i] = p[std::size_t(i)];
    return m;
  }
  std::map<int, double> ritenute(const char* mese, QString& liq) {
    Importi_Riga pro{};
    Leggi_Ritenute(ambiente(), stato, riga(mese), pro, liq);
    return pieni(pro);
  }

  Stato_Letture stato;
};

TEST_F(LettureCedolino, RitenutePerCodice) {
  ritenuta("03", "0002", 2000, 184, 0);
  ritenuta("03", "0001", 2000, 0, 0);  // both shares 0: not counted, its taxable neither
  ritenuta("03", "0006", 100, 5, 10);
  ritenuta("03", "006", 200, 5, 5);
  ritenuta("03", "0020", 300, 1, 2);
  ritenuta("03", "0010", 50, 1, 1);
  ritenuta("03", "0003", 40, 2, 0);
  ritenuta("03", "0022", 30, 0, 3);
  ritenuta("03", "0019", 20, 1, 0);
  ritenuta("03", "0099", 999, 9, 9);  // no slot
  liquidazione("03", "0002", "L2");
  liquidazione("03", "0002", "L1");
  QString liq = QStringLiteral("vecchio");
  const std::map<int, double> atteso{{7, 50},    {8, 2},    {9, 30},  {10, 3}, {11, 600}, {12, 28},
                                     {14, 2000}, {15, 184}, {16, 40}, {17, 2}, {18, 20},  {19, 1}};
  EXPECT_EQ(ritenute("03", liq), atteso);
  // The lowest of the two liquidation rows, also outside a DMA run.
  EXPECT_EQ(liq, QStringLiteral("L1"));
  stato.Dma1 = true;
  EXPECT_EQ(ritenute("03", liq), atteso);
  EXPECT_EQ(liq, QStringLiteral("L1"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(LettureCedolino, CodiceDiLiquidazioneCercatoAncoraAllaRigaDopo) {
  ritenuta("04", "0002", 1000, 92, 0);
  ritenuta("04", "02", 500, 46, 0);
  liquidazione("04", "02", "X9");
  QString liq;
  const auto r = ritenute("04", liq);
  EXPECT_EQ(liq, QStringLiteral("X9"));
  EXPECT_EQ(r.at(14), 1500);
  // No liquidation row at all: empty.
  ritenuta("05", "0002", 1000, 92, 0);
  ritenute("05", liq);
  EXPECT_EQ(liq, QString());
}

TEST_F(LettureCedolino, Espero) {
  ritenuta("03", "0023", 2000, 20, 20, 1, 1);
  ritenuta("03", "0024", 0, 50, 0, 2.5, 0);
  ritenuta("03", "0025", 0, 7, 8, 0, 0);
  QString liq;
  EXPECT_EQ(ritenute("03", liq),
            (std::map<int, double>{
                {32, 2000}, {33, 20}, {34, 20}, {35, 50}, {37, 7}, {38, 8}, {44, 1}, {45, 2.5}, {46, 1}}));
  // Shares both 0: still counted, the rates overwritten.
  ritenuta("04", "0023", 1000, 0, 0, 1.5, 1.25);
  EXPECT_EQ(ritenute("04", liq), (std::map<int, double>{{32, 1000}, {44, 1.5}, {46, 1.25}}));
  // A fund code equal to a fixed one counts in the fixed slot.
  stato.Codici_Ritenute_Espero = {QStringLiteral("0003"), QString(), QString()};
  ritenuta("05", "0003", 100, 1, 1, 9, 9);
  EXPECT_EQ(ritenute("05", liq), (std::map<int, double>{{16, 100}, {17, 2}}));
}

TEST_F(LettureCedolino, AltriDatiDelMese) {
  esegui(QStringLiteral(
      "INSERT INTO tb_sti_vara_rdip VALUES (1, '990001', '0024', '2024-03-15', 30), (2, '990001', '0024', "
      "'2024-04-01', 100), (3, '990001', '0024', NULL, 100), (4, '990001', '0023', '2024-03-01', 11), "
      "(5, '990001', '0025', '2024-03-01', 100), (6, '990002', '0023', '2024-03-01', 100)"));
  esegui(
      QStringLiteral("INSERT INTO tb_sti_vara_rdat VALUES (1, '990001', '0023', '2024-03-31', 12), "
                     "(2, '990001', '0024', '2024-03-31', 100)"));
  QString liq;
  // Outside a DMA run they are not read.
  EXPECT_TRUE(ritenute("03", liq).empty());
  // In a DMA run also for a payroll row without withholdings.
  stato.Dma1 = true;
  EXPECT_EQ(ritenute("03", liq), (std::map<int, double>{{41, 11}, {42, 30}, {43, 12}}));
  stato.Mese_Ril = QStringLiteral("04");
  EXPECT_EQ(ritenute("03", liq), (std::map<int, double>{{42, 100}}));
  EXPECT_TRUE(host().messages().empty());
}

// Inside a run the withholdings come from one unsorted read of the month, each row's put in the
// order of its own query: the code's number, then the code without case. Rows stored in another
// order give what the row's own query gives: the liquidation code of the first INPS row, the rates
// of the last pension-fund row.
TEST_F(LettureCedolino, InUnaCorsaLeRitenuteNellOrdineDellaRiga) {
  ritenuta("03", "23", 100, 1, 1, 4, 4);
  ritenuta("03", "2", 1000, 92, 0);
  ritenuta("03", "0023", 200, 2, 2, 3, 3);
  ritenuta("03", "02", 500, 46, 0);
  ritenuta("03", "0002", 300, 27, 0);
  liquidazione("03", "2", "L2");
  liquidazione("03", "02", "L02");
  QString liq;
  const std::map<int, double> fuori = ritenute("03", liq);
  EXPECT_EQ(liq, QStringLiteral("L02"));
  EXPECT_EQ(fuori.at(44), 4);
  EXPECT_EQ(fuori.at(14), 1800);
  output::Memo_Letture::Corsa corsa(ambiente());
  QString liqCorsa;
  EXPECT_EQ(ritenute("03", liqCorsa), fuori);
  EXPECT_EQ(liqCorsa, liq);
  EXPECT_TRUE(host().messages().empty());
}

class VociCedolino : public LettureCedolino {
 protected:
  struct Voce {
    const char* codice;
    double imp;
    double rid;
  };
  std::map<int, double> voci(std::initializer_list<Voce> elenco) {
    esegui(QStringLiteral("DELETE FROM tb_sti_rsp_voci WHERE fs_rpvo_dip_id = ?"), {kDip});
    int id = 0;
    for (const Voce& v : elenco)
      esegui(QStringLiteral(
                 "INSERT INTO tb_sti_rsp_voci (fi_rpvo_id, fs_rpvo_dip_id, fs_rpvo_anno, fs_rpvo_mese, "
                 "fs_rpvo_ist_liq, fs_rpvo_strl_id, fs_rpvo_voce_id, fdc_rpvo_imp, fdc_rpvo_imp_rid) "
                 "VALUES (?, ?, '2024', '03', 'PGIC00100X', '0001', ?, ?, ?)"),
             {++id, kDip, QString::fromLatin1(v.codice), v.imp, v.rid});
    Importi_Riga pro{};
    Leggi_Retribuzione_Da_Voci(ambiente(), stato, riga(), pro);
    return pieni(pro);
  }
};

TEST_F(VociCedolino, Gruppi) {
  using M = std::map<int, double>;
  EXPECT_EQ(voci({{"0001", 1500, 0}, {"0002", 600, 0}}), (M{{2, 2100}, {4, 1500}, {5, 600}, {31, 2100}}));
  EXPECT_EQ(voci({{"0005", 100, 0}}), (M{{2, 100}, {4, 100}}));
  EXPECT_EQ(voci({{"0038", 50, 20}}), (M{{29, 50}}));
  EXPECT_EQ(voci({{"0016", 10, 1}, {"0027", 10, 1}, {"0033", 10, 1}}), M{});
  EXPECT_EQ(voci({{"0015", 70, 5}, {"0035", 200, 10}, {"0099", 30, 3}}),
            (M{{3, 33}, {6, 75}, {13, 210}, {31, 210}}));
  // Reduced pay counts beside the amount.
  EXPECT_EQ(voci({{"0001", 1000, 250}}), (M{{2, 1250}, {4, 1250}, {31, 1250}}));
  stato.Voci_Acces = QStringLiteral("0001");
  stato.Voci_Fisse = QStringLiteral("00010040");
  EXPECT_EQ(voci({{"0001", 1500, 0}}), (M{{3, 1500}}));
  EXPECT_EQ(voci({{"0040", 80, 0}}), (M{{2, 80}, {4, 80}, {31, 80}}));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(VociCedolino, ElenchiInPezziDiQuattro) {
  struct Caso {
    const char* acces;
    int voce;
    int gruppo;
  };
  const Caso casi[] = {
      {"", 2, 5},        {"0002", 2, 3}, {"000102", 2, 3},  // 6 characters: two pieces, the second "02"
      {"00012", 2, 5},                                      // 5 characters: one piece
      {"02", 2, 5},                                         // 2 characters: no piece
      {"0001002", 2, 3},                                    // 7 characters: two pieces, the second "002"
  };
  for (const Caso& c : casi) {
    Stato_Letture s;
    s.Voci_Acces = QString::fromLatin1(c.acces);
    EXPECT_EQ(Gruppo_Voce(s, c.voce), c.gruppo) << c.acces << " " << c.voce;
  }
  // The fixed list the same way, and only for an item the accessory list left alone.
  Stato_Letture s;
  s.Voci_Fisse = QStringLiteral("002");  // 3 characters: one piece
  EXPECT_EQ(Gruppo_Voce(s, 2), 4);
  s.Voci_Fisse = QStringLiteral("0040");
  EXPECT_EQ(Gruppo_Voce(s, 40), 4);
  s.Voci_Acces = QStringLiteral("0040");
  EXPECT_EQ(Gruppo_Voce(s, 40), 3);
}

class Teorico : public LettureCedolino {
 protected:
  void iis(int id, const char* anno, double imp) {
    esegui(QStringLiteral("INSERT INTO tb_sti_iis VALUES (?, 'K1', ?, ?)"),
           {id, QString::fromLatin1(anno), imp});
  }
  void stip(const char* data, int pos, double imp) {
    esegui(QStringLiteral("INSERT INTO tb_sti_stip VALUES ('K1', ?, ?, ?)"),
           {QString::fromLatin1(data), pos, imp});
  }
  double stipendio(const char* mese) {
    double v = 0;
    Leggi_Sti_Teorico(ambiente(), stato, QString::fromLatin1(mese), QStringLiteral("K1"), v);
    return v;
  }
};

TEST_F(Teorico, Indennita) {
  iis(1, "2008", 800);
  iis(2, "2003", 300);
  iis(3, "2005", 500);
  iis(4, "2005", 555);  // same year, later key
  iis(5, "", 999);
  stato.Anno_Sel = QStringLiteral("2006");
  double v = 7;
  Leggi_IIS_Teorica(ambiente(), stato, QStringLiteral("K1"), v);
  EXPECT_EQ(v, 500);
  stato.Anno_Sel = QStringLiteral("2002");
  Leggi_IIS_Teorica(ambiente(), stato, QStringLiteral("K1"), v);
  EXPECT_EQ(v, 0);
  Leggi_IIS_Teorica(ambiente(), stato, QStringLiteral("ZZ"), v);
  EXPECT_EQ(v, 0);
}

TEST_F(Teorico, StipendioInEntrambiGliOrdini) {
  for (int ordine = 0; ordine < 2; ++ordine) {
    esegui(QStringLiteral("DELETE FROM tb_sti_stip"));
    // A position-2 row of the latest date comes first in one order, last in the other.
    if (ordine == 0) stip("2006-01-01", 2, 99999);
    stip("2004-01-01", 1, 12000);
    stip("2006-01-01", 1, 18000);
    if (ordine == 1) stip("2006-01-01", 2, 99999);
    stato.Anno_Sel = QStringLiteral("2005");
    stato.Dt_Rif_Esterna.clear();
    EXPECT_EQ(stipendio("06"), 1000) << ordine;
    stato.Dt_Rif_Esterna = QStringLiteral("20060101");
    EXPECT_EQ(stipendio("06"), 1500) << ordine;
    stato.Anno_Sel = QStringLiteral("2001");
    EXPECT_EQ(stipendio("12"), 1500) << ordine;
    stato.Dt_Rif_Esterna.clear();
    EXPECT_EQ(stipendio("12"), 0) << ordine;
  }
  // As the record loop calls them on one value: allowance and one twelfth of the salary.
  iis(1, "2004", 500);
  stato.Anno_Sel = QStringLiteral("2005");
  double v = 0;
  Leggi_IIS_Teorica(ambiente(), stato, QStringLiteral("K1"), v);
  Leggi_Sti_Teorico(ambiente(), stato, QStringLiteral("06"), QStringLiteral("K1"), v);
  EXPECT_EQ(v, 1500);
  EXPECT_TRUE(host().messages().empty());
}

// Inside a run each qualification's allowance and salary are read once for their year and date:
// a row added meanwhile is seen by the next run, another year or month has its own answer.
TEST_F(Teorico, DentroUnaCorsaLetteUnaVoltaPerAnnoEData) {
  iis(1, "2004", 500);
  stip("2004-01-01", 1, 12000);
  stato.Anno_Sel = QStringLiteral("2005");
  const auto indennita = [this] {
    double v = 0;
    Leggi_IIS_Teorica(ambiente(), stato, QStringLiteral("K1"), v);
    return v;
  };
  {
    output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(indennita(), 500);
    EXPECT_EQ(stipendio("06"), 1000);
    iis(2, "2005", 700);
    stip("2005-05-01", 1, 24000);
    EXPECT_EQ(indennita(), 500);
    EXPECT_EQ(stipendio("06"), 1000);
    EXPECT_EQ(stipendio("04"), 1000);
    stato.Anno_Sel = QStringLiteral("2006");
    EXPECT_EQ(indennita(), 700);
    EXPECT_EQ(stipendio("06"), 2000);
    stato.Anno_Sel = QStringLiteral("2005");
  }
  output::Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(indennita(), 700);
  EXPECT_EQ(stipendio("06"), 2000);
  EXPECT_EQ(stipendio("04"), 1000);
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
