// The listing line of a kept payroll row: its service kind, the collaborator's record, the
// collaborators' withholdings merged into one line, and one number per employee in the EMENS jobs.

#include "returns/monthly/riga_elenco.h"

#include "returns/elenco/prova_elenco.h"
#include "returns/monthly/record_dm10.h"

#include <QStringList>

namespace {

using namespace returns::monthly;
namespace col = Colonna_DM10;

Riga_Scansione rigaProva(QVariant giorni, QVariant settimane, QVariant ore, double pro19, const char* liq = "") {
  Riga_Scansione r;
  r.inps = {giorni, settimane, ore, QVariant(0)};
  r.Pro[19] = pro19;
  r.Cod_Liq = QString::fromLatin1(liq);
  return r;
}

TEST(TipoServizio, Casi) {
  Variabili_Anno v;
  v.Codici_Liquidazione_Ordinari[0] = QStringLiteral("0001");
  v.Codici_Liquidazione_Ordinari[12] = QStringLiteral("0013");
  v.Codici_Liquidazione_Ordinari[13] = QStringLiteral("0014");  // past the ordinary ones
  struct Caso {
    Riga_Scansione r;
    int atteso;
  };
  // The cases fix which value wins when several are set. Pro[19] at 12.5 beats 26 days and 4
  // weeks; 78 hours with no weeks beat 26 days; with all three columns zero or empty, Cod_Liq
  // decides. A code in slot 0 or 12 then makes the row ordinary, one in slot 13 or in none leaves
  // it accessory.
  const Caso casi[] = {
      {rigaProva(26, 4, 0.0, 12.5), Servizio_Collaboratore},  // collaborator before INPS days
      {rigaProva(26, 4, 0.0, 0), Servizio_Ordinario},
      {rigaProva(0, 0, 78.0, 0), Servizio_Ore_Inps},
      {rigaProva(26, 0, 78.0, 0), Servizio_Ore_Inps},
      {rigaProva(0, 0, 0.0, 0), Servizio_Accessorio},
      {rigaProva(QVariant(), QVariant(), QVariant(), 0), Servizio_Accessorio},
      {rigaProva(0, 0, 0.0, 0, "0001"), Servizio_Ordinario},  // accessory pay with an ordinary code
      {rigaProva(0, 0, 0.0, 0, "0013"), Servizio_Ordinario},
      {rigaProva(0, 0, 0.0, 0, "0014"), Servizio_Accessorio},
      {rigaProva(0, 0, 0.0, 0, "0009"), Servizio_Accessorio},
  };
  int n = 0;
  for (const Caso& c : casi) EXPECT_EQ(Tipo_Servizio(c.r, v), c.atteso) << n++;
}

class RigaElenco : public prova_elenco::TestElenco {
 protected:
  void SetUp() override {
    TestElenco::SetUp();
    esegui(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fs_dip_cod_inps) "
                          "VALUES ('990001', 'ROSSI', 'MARIO', 'M', NULL), ('990002', 'BIANCHI', 'ANNA', 'F', "
                          "'1234567890')"));
    esegui(QStringLiteral("INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('9901', 'STIPENDIO')"));
    v.Codici_Generali[2] = QStringLiteral("0002");
    Erase_Vettori(emens);
  }
  // `valori` goes into the SQL as it stands: seven values, in the order of the columns from
  // fdc_rtir_impo to fdc_rtir_con_dat. The key columns repeat what riga() sets, so that the line
  // finds its withholding.
  void ritenuta(const char* dip, const char* rit, const char* valori) {
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
                          "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, "
                          "fdc_rtir_rit_dip, fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) "
                          "VALUES ('%1', '2024', '03', 'PGIC81200X', '9901', '%2', %3, '2024')")
               .arg(QString::fromLatin1(dip), QString::fromLatin1(rit), QString::fromLatin1(valori)));
  }
  // With 26 days, 4 weeks and no hours the row is ordinary while `pro19` is 0 and a collaborator's
  // once it is not, so this argument picks the branch a test goes through.
  Riga_Scansione riga(const char* dip, double pro19 = 0) {
    Riga_Scansione r = rigaProva(26, 4, 0.0, pro19);
    r.riga = {.Dipendente = QString::fromLatin1(dip),
              .Anno = QStringLiteral("2024"),
              .Mese = QStringLiteral("03"),
              .Istituto = QStringLiteral("PGIC81200X"),
              .Struttura = QStringLiteral("9901"),
              .Qualifica = QStringLiteral("K5")};
    return r;
  }
  // The lines printed for `righe` in turn, as the scan would hand them.
  QStringList stampa(QList<Riga_Scansione> righe) {
    const QString percorso = cartella(QStringLiteral("out%1").arg(++stampe)) + QStringLiteral("Stampa.txt");
    apri(output::Dispositivo_File, percorso);
    returns::PreparaIntestazione(ambiente(), scelte, stato);
    Contesto_Riga_Elenco c{v, totali, emens, correzioni, record};
    QString precedente;
    for (Riga_Scansione& r : righe) {
      // The row is counted before it is prepared, as its printed number comes from PrRiga;
      // Prepara_Riga_Elenco may take the count back.
      ++stato.PrRiga;
      Prepara_Riga_Elenco(ambiente(), scelte, stato, r, precedente, TpSer, c);
      precedente = r.riga.Dipendente;
    }
    // The device is closed with the count at 0, then the count is put back for the tests that
    // check it.
    const int listati = stato.PrRiga;
    stato.PrRiga = 0;
    returns::Chiudi_dispositivo(ambiente(), scelte, stato);
    stato.PrRiga = listati;
    QStringList l = QString::fromLatin1(leggiFile(percorso)).split(QStringLiteral("\r\n"));
    l.removeFirst();
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }

  Variabili_Anno v;
  Totali_Elenco totali;
  Vettori_Emens emens;
  QList<Correzione_Ore_Inps> correzioni;
  QString record;
  int TpSer = 0;
  int stampe = 0;
};

// The record opens with seven characters of code, 1105 and three blanks for the Null one, 1234567
// for the one of ten digits. The first and last day of the month follow: February ends on 29 in
// 2024 and on 28 in 2023.
TEST_F(RigaElenco, IlRecordDelCollaboratore) {
  EXPECT_EQ(Record_Collaboratore(ambiente(), QStringLiteral("990001"), QStringLiteral("02"), QStringLiteral("2024")),
            QStringLiteral("1105   01/02/202429/02/2024"));
  EXPECT_EQ(Record_Collaboratore(ambiente(), QStringLiteral("990002"), QStringLiteral("02"), QStringLiteral("2023")),
            QStringLiteral("123456701/02/202328/02/2023"));
}

// Rates and contributions add up across both withholdings: 3 + 6 + 4 + 8.72 = 21.72 and 30 + 60 +
// 40 + 87.2 = 217.20. The 1000 they share is not doubled. The record ends in the rate without its
// comma, 2172.
TEST_F(RigaElenco, IlCollaboratoreSenza0016UnisceLe0017E0019) {
  ritenuta("990001", "0017", "1000, 3, 6, 30, 60, 0, 0");
  ritenuta("990001", "0019", "1000, 4, 8.72, 40, 87.2, 1, 2");
  const QStringList righe = stampa({riga("990001", 100)});
  ASSERT_EQ(righe.size(), 1);
  const QString rit = righe[0].mid(77, 41);
  EXPECT_EQ(rit, QStringLiteral("  1.000,00|21,72 | 217,20|     3,00|2024|"));
  EXPECT_EQ(TpSer, Servizio_Collaboratore);
  EXPECT_EQ(record, QStringLiteral("1105   01/03/202431/03/20242172"));
  EXPECT_DOUBLE_EQ(totali.Totali_DM10[3][col::Contributi], 217.2);
  EXPECT_EQ(totali.Totali_DM10[3][col::Conguagli], 3);
}

// The second row of the same employee leaves number, name and sex blank, and its count is taken
// back: PrRiga goes 1, 2 and ends at 1.
TEST_F(RigaElenco, NelleDenunceEmensUnNumeroPerDipendente) {
  ritenuta("990001", "0002", "1000, 8.8, 24.2, 88, 242, 0, 0");
  scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
  Riga_Scansione seconda = riga("990001");
  const QStringList righe = stampa({riga("990001"), seconda});
  ASSERT_EQ(righe.size(), 2);
  EXPECT_TRUE(righe[0].startsWith(QStringLiteral("|   1|ROSSI MARIO")));
  EXPECT_EQ(righe[1].left(39), QStringLiteral("|    |                              | |"));
  EXPECT_EQ(stato.PrRiga, 1);
}

// Here a second row of the same employee is numbered and named again. Riga_Sep puts a separation
// line under each row, so two rows make four lines, and the total is 2 x (88 + 242) = 660.
TEST_F(RigaElenco, NelDm10OgniRigaHaIlSuoNumeroELaRigaDiSeparazione) {
  ritenuta("990001", "0002", "1000, 8.8, 24.2, 88, 242, 0, 0");
  scelte.Riga_Sep = true;
  const QStringList righe = stampa({riga("990001"), riga("990001")});
  ASSERT_EQ(righe.size(), 4);
  EXPECT_TRUE(righe[0].startsWith(QStringLiteral("|   1|ROSSI MARIO")));
  EXPECT_EQ(righe[1], stato.Righe_Intestazione[5]);
  EXPECT_TRUE(righe[2].startsWith(QStringLiteral("|   2|ROSSI MARIO")));
  EXPECT_EQ(righe[0].size(), 140);
  EXPECT_EQ(totali.Totali_DM10[0][col::Contributi], 660);
}

// The name column runs from character 6 to 35, counted from 0, so the month takes its last two
// places.
TEST_F(RigaElenco, RiepilogoAnnualeScriveIlMeseNelNome) {
  ritenuta("990001", "0002", "1000, 8.8, 24.2, 88, 242, 0, 0");
  scelte.Tipo_Rilevazione = returns::Rilevazione_UniEmens;
  scelte.Riepilogo = true;
  EXPECT_EQ(stampa({riga("990001")}).value(0).mid(34, 2), QStringLiteral("03"));
}

// The periods of a line are those of the month chosen by name in the window, its case and blanks
// aside; a name that is not a month's leaves the month of the return.
TEST_F(RigaElenco, IPeriodiSonoQuelliDelMeseScelto) {
  ritenuta("990001", "0002", "1000, 8.8, 24.2, 88, 242, 0, 0");
  // The only period is of March, so a line that looks for another month finds none; the cases
  // below compare that difference.
  esegui(QStringLiteral("INSERT INTO tb_sti_rst_per (fs_rtpe_per_id, fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, "
                        "fs_rtpe_ist_liq, fs_rtpe_strl_id, fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_cat, "
                        "fs_rtpe_ass_id, fs_rtpe_liv_id, fs_rtpe_sc_id) VALUES (1, '990001', '2024', '03', "
                        "'PGIC81200X', '9901', 30, 18, 36, 'N', '9999', 'K5', 'PGMM81200X')"));
  esegui(QStringLiteral("INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_ordine) VALUES ('PGMM81200X', 'SS')"));
  esegui(QStringLiteral("INSERT INTO tb_sti_oreserv VALUES ('K5', 'SS', 18)"));
  const auto righe = [this](const char* mese, const char* meseRil) {
    scelte.Mese_Sel = QString::fromLatin1(mese);
    scelte.Mese_Ril = QString::fromLatin1(meseRil);
    stato = {};
    totali = {};
    Erase_Vettori(emens);
    return stampa({riga("990001")});
  };
  // In both references the chosen name goes against Mese_Ril. They must differ, or the cases below
  // would pass whatever month was read.
  const QStringList marzo = righe("MARZO", "05");
  const QStringList aprile = righe("APRILE", "03");
  ASSERT_FALSE(marzo.isEmpty());
  ASSERT_NE(marzo, aprile);
  struct Caso {
    const char* mese;
    const char* meseRil;
    bool marzo;
  };
  // MARZ and MARZO X are no month names, so Mese_Ril decides: 03 gives the line of March, 04 that
  // of April. DICEMBRE is one and beats 03; having no periods, it prints like April.
  const Caso casi[] = {
      {"marzo", "05", true},   {"  Marzo ", "05", true}, {"MARZ", "03", true},   {"", "03", true},
      {"MARZO X", "04", false}, {"", "04", false},       {"DICEMBRE", "03", false},
  };
  for (const Caso& c : casi) {
    const QStringList l = righe(c.mese, c.meseRil);
    EXPECT_EQ(l, c.marzo ? marzo : aprile) << c.mese << " " << c.meseRil;
  }
}

}  // namespace
