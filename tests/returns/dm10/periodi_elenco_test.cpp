// The period part of the listing's lines: one line per period of the payroll row, the hours and
// part-time figures, the recomputed INPS hours with their marks and the rows offered for correction.

#include "returns/monthly/periodi_elenco.h"

#include "returns/elenco/prova_elenco.h"
#include "returns/monthly/record_dm10.h"

#include <QStringList>

namespace {

using namespace returns::monthly;
namespace col = Colonna_DM10;

// Fixture for one payroll row and the periods stored for it. The setup gives the row, `periodo`
// adds its period records, and `stampa` prints the row to a file and returns the lines for
// comparison with exact columns. The totals, the Emens values and the corrections stay in the
// fixture, so they carry over from one `stampa` call to the next within a test.
class PeriodiElenco : public prova_elenco::TestElenco {
 protected:
  void SetUp() override {
    TestElenco::SetUp();
    esegui(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex) VALUES "
                          "('990001', 'ROSSI', 'MARIO', 'M')"));
    // Every period inserted below names this school, whose order SS selects the reference hours in
    // the next table: 18 for K5. The K4 row with 24 must not be picked.
    esegui(QStringLiteral("INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_ordine) VALUES ('PGMM81200X', 'SS')"));
    esegui(QStringLiteral("INSERT INTO tb_sti_oreserv VALUES ('K5', 'SS', 18), ('K4', 'SS', 24)"));
    riga = {.Dipendente = QStringLiteral("990001"),
            .Anno = QStringLiteral("2024"),
            .Mese = QStringLiteral("03"),
            .Istituto = QStringLiteral("PGIC81200X"),
            .Struttura = QStringLiteral("9901"),
            .Qualifica = QStringLiteral("K5")};
    inps = {QVariant(26), QVariant(4), QVariant(78.0), QVariant(0)};
    Erase_Vettori(emens);
    stato.Anno_Sel = QStringLiteral("2024");
    stato.Mese_Sel = QStringLiteral("03");
    stato.Istituto_Principale = QStringLiteral("9901");
    // The state holds pointers to fixture members, so what the printing adds up or offers for
    // correction is read back from `totali`, `emens` and `correzioni`.
    stato.Totali = &totali;
    stato.Emens = &emens;
    stato.Correzioni = &correzioni;
  }
  // `valori` gives four SQL values in column order: days, hours, hours of the full post and the
  // Si/No category. `chiave` gives year, month, paying institute and structure; its default
  // matches the payroll row of the setup, and another key makes a period of a different payroll.
  void periodo(int id, const char* valori, const char* chiave = "'2024', '03', 'PGIC81200X', '9901'") {
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_per (fs_rtpe_per_id, fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, "
                          "fs_rtpe_ist_liq, fs_rtpe_strl_id, fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_cat, "
                          "fs_rtpe_ass_id, fs_rtpe_liv_id, fs_rtpe_sc_id) VALUES (%1, '990001', %2, %3, '9999', 'K5', "
                          "'PGMM81200X')")
               .arg(id)
               .arg(QString::fromLatin1(chiave), QString::fromLatin1(valori)));
  }
  // The general part and a withholding part as the line builders give them.
  QString inizio(bool conRitenute = true) {
    // 1 + 76 characters, then 40 + 1 for the withholdings, make 118, so the period part starts at
    // offset 118. Its 22 characters bring the line to 140.
    return QStringLiteral("|") + QString(76, QLatin1Char('g')) +
           (conRitenute ? QString(40, QLatin1Char('r')) + QStringLiteral("|") : QString());
  }
  // Prints one payroll row on a fresh file device and returns the lines without the titles. The
  // device is closed before the file is read. `stato0` is renewed at each call and keeps the
  // header of the last listing, which the tests use as the pattern for separators.
  QStringList stampa(const QString& riga0) {
    const QString percorso =
        cartella(QStringLiteral("out%1").arg(++stampe)) + QStringLiteral("Stampa_DM10_INPS.txt");
    apri(output::Dispositivo_File, percorso);
    stato0 = {};
    returns::PreparaIntestazione(ambiente(), scelte, stato0);
    QString r = riga0;
    RigaDiStampa_da_Periodi(ambiente(), scelte, stato0, riga, inps, stato, r);
    returns::Chiudi_dispositivo(ambiente(), scelte, stato0);
    QStringList righe = QString::fromLatin1(leggiFile(percorso)).split(QStringLiteral("\r\n"));
    righe.removeFirst();  // the column titles
    // The text after a final line end splits into an empty item, which is not a printed line.
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    return righe;
  }

  returns::Stato_Elenco stato0;
  int stampe = 0;
  Riga_Cedolino riga;
  Colonne_Inps inps;
  Vettori_Emens emens;
  Totali_Elenco totali;
  QList<Correzione_Ore_Inps> correzioni;
  Stato_Periodi stato;
};

// With no period at all in the month, the qualification of the payroll row, K5, replaces the K7
// left in the Emens values.
TEST_F(PeriodiElenco, SenzaPeriodiNelMeseLaParteVuota) {
  emens.Qualifica_Dip = QStringLiteral("K7");
  const QStringList righe = stampa(inizio());
  EXPECT_EQ(righe, QStringList{inizio() + QStringLiteral("     |     |  |      |")});
  EXPECT_EQ(righe[0].size(), 140);
  EXPECT_EQ(emens.Qualifica_Dip, QStringLiteral("K5"));
}

// One period differs in the institute and the other in the structure, so neither is printed or
// counted in the days. The part is blank as with no periods, but here the qualification is left
// alone.
TEST_F(PeriodiElenco, PeriodiDiAltriCedoliniNonContano) {
  periodo(1, "30, 18, 36, 'N'", "'2024', '03', 'PGIC81299X', '9901'");
  periodo(2, "30, 18, 36, 'N'", "'2024', '03', 'PGIC81200X', '9902'");
  emens.Qualifica_Dip = QStringLiteral("K7");
  EXPECT_EQ(stampa(inizio()), QStringList{inizio() + QStringLiteral("     |     |  |      |")});
  EXPECT_EQ(emens.Qualifica_Dip, QStringLiteral("K7"));  // kept: not empty
  EXPECT_EQ(totali.Totali_DM10[0][col::Giorni], 0);
}

TEST_F(PeriodiElenco, DuePeriodiDueRighe) {
  periodo(1, "12, 9, 18, 'N'");
  periodo(2, "10, 18.5, 36, NULL", "'2024', '03', NULL, '9901'");  // Null matches
  // D 22, H 108 + 185: P = 22 x (293 / 22 x 52 / 12) / 30 = 42,3 -> 43, within 2 of 42.
  inps.Ore = 42.0;
  const QStringList righe = stampa(inizio());
  ASSERT_EQ(righe.size(), 2);
  EXPECT_EQ(righe[0].mid(118), QStringLiteral("   12|09/18|No|      |"));
  // The second line: only separators under the general and withholding columns.
  EXPECT_EQ(righe[1].left(118), stato0.Righe_Intestazione[8].left(118));
  // 18,5/36 does not fit the five characters of the column: the hours keep their last two
  // characters, giving ",5". The Null category prints as blanks.
  EXPECT_EQ(righe[1].mid(118), QStringLiteral("   10|,5/36|  |      |"));
  EXPECT_EQ(totali.Totali_DM10[0][col::Giorni], 22);
}

struct CasoParziale {
  const char* nome;
  int lavoro;
  double oreRiga;
  // Six characters wide, padded with blanks when the mark is shorter.
  const char* oreRi;  // the "Ore Ri" column of the first line
  int correzioni;
};

class PeriodiParziali : public PeriodiElenco, public ::testing::WithParamInterface<CasoParziale> {};

// 30 days at 18 hours recompute to 18 x 52 / 12 = 78. The part-time share, 18/36, is 50 in the
// totals and 5000 in the Emens values, that is, in hundredths of a percent.
TEST_P(PeriodiParziali, TrentaGiorniA18Su36) {
  const CasoParziale& c = GetParam();
  scelte.Tipo_Rilevazione = c.lavoro;
  stato.TpSer = 1;
  periodo(1, "30, 18, 36, 'N'");
  inps.Ore = c.oreRiga;
  const QStringList righe = stampa(inizio());
  ASSERT_EQ(righe.size(), 1);
  EXPECT_EQ(righe[0].size(), 140);
  EXPECT_EQ(righe[0].mid(118, 15), QStringLiteral("   30|18/36|No|"));
  EXPECT_EQ(righe[0].mid(133, 7), QString::fromLatin1(c.oreRi) + QLatin1Char('|'));
  EXPECT_EQ(totali.Totali_DM10[1][col::Percentuali_Part_Time], 50);
  EXPECT_EQ(emens.Orario_Emens[4], 5000);
  EXPECT_EQ(emens.Orario_Emens[3], 36);
  ASSERT_EQ(correzioni.size(), c.correzioni);
  if (c.correzioni) {
    EXPECT_EQ(correzioni[0].Ore, 78);
    EXPECT_EQ(correzioni[0].Istituto, QStringLiteral("PGIC81200X"));
    EXPECT_EQ(correzioni[0].Struttura, QStringLiteral("9901"));
    EXPECT_EQ(totali.Note_Ore_Inps[1], QStringLiteral("(**)"));
  }
}

// Stored hours of 76 and 80 are both 2 away from 78 and stay unmarked; 75 is 3 away and gets (*).
// Zero hours get (**), and only they offer a correction. The repeated 75 and 0 show the same
// result under different jobs.
INSTANTIATE_TEST_SUITE_P(
    Casi, PeriodiParziali,
    ::testing::Values(CasoParziale{"ore76", returns::Rilevazione_Emens, 76, "      ", 0},
                      CasoParziale{"ore80", returns::Rilevazione_DM10, 80, "      ", 0},
                      CasoParziale{"ore75", returns::Rilevazione_UniEmens, 75, "78(*) ", 0},
                      CasoParziale{"ore75dm10", returns::Rilevazione_DM10, 75, "78(*) ", 0},
                      CasoParziale{"ore0", returns::Rilevazione_Emens, 0, "78(**)", 1},
                      CasoParziale{"ore0dm10", returns::Rilevazione_DM10, 0, "78(**)", 1}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// The line arrives with 77 characters instead of 118. The missing 41 are filled from the header's
// separator row, so the periods keep their offset.
TEST_F(PeriodiElenco, SenzaRitenuteIPeriodiStannoAlloroPosto) {
  stato.TpSer = 1;
  periodo(1, "30, 18, 36, 'N'");
  inps.Ore = 0.0;
  const QStringList righe = stampa(inizio(false));
  ASSERT_EQ(righe.size(), 1);
  EXPECT_EQ(righe[0].size(), 140);
  EXPECT_EQ(righe[0].mid(77, 41), stato0.Righe_Intestazione[8].mid(77, 41));
  EXPECT_EQ(righe[0].mid(118), QStringLiteral("   30|18/36|No|78(**)|"));
  EXPECT_EQ(correzioni.size(), 1);
}

// Neither a full post nor service type 2 gets a mark, although the stored hours are 0, which gives
// 78(**) to the same 18/36 period under type 1.
TEST_F(PeriodiElenco, TempoPienoEAccessoriSenzaControllo) {
  periodo(1, "30, 18, 0, 'S'");  // full post: reference hours of the qualification, 18
  inps.Ore = 0.0;
  EXPECT_EQ(stampa(inizio()).value(0).mid(118), QStringLiteral("   30|18/18|Si|      |"));
  EXPECT_EQ(totali.Totali_DM10[0][col::Percentuali_Part_Time], 0);
  stato.TpSer = 2;
  // Without this the first period would still be there and print a line of its own.
  esegui(QStringLiteral("DELETE FROM tb_sti_rst_per"));
  periodo(1, "30, 18, 36, 'N'");
  EXPECT_EQ(stampa(inizio()).value(0).mid(118), QStringLiteral("   30|18/36|No|      |"));
  EXPECT_TRUE(correzioni.isEmpty());
}

// The same row is printed twelve times and each printing offers its correction again, until the
// list reaches its limit; further ones are dropped.
TEST_F(PeriodiElenco, UnaCorrezionePerOgniRigaFinoADieci) {
  stato.TpSer = 1;
  periodo(1, "30, 18, 36, 'N'");
  inps.Ore = 0.0;
  for (int i = 0; i < 12; ++i) stampa(inizio());
  EXPECT_EQ(correzioni.size(), Massimo_Correzioni_Ore_Inps);
}

TEST(OreInpsRicalcolate, FrazioneOltre0111) {
  // 30 days: P = media x 52 / 12.
  EXPECT_EQ(Ore_Inps_Ricalcolate(30, 18), 78);
  // The input is worked backwards so that P comes to 77,111 and 77,112: the first is cut to 77,
  // the second goes up to 78. Rounding at one half would give 77 for both.
  EXPECT_EQ(Ore_Inps_Ricalcolate(30, 77.111 * 12 / 52), 77);
  EXPECT_EQ(Ore_Inps_Ricalcolate(30, 77.112 * 12 / 52), 78);
  // Half the days give half the hours: 78 x 15 / 30 = 39.
  EXPECT_EQ(Ore_Inps_Ricalcolate(15, 18), 39);
}

// The blank period columns, whatever separator a listing has, one listing after another.
TEST(PeriodoVuoto, LeColonneColSeparatoreDellElenco) {
  // Separators and widths return after others have been used, so a blank part remembered from an
  // earlier call would show up as a wrong result.
  const std::array<int, 40> predefinite = returns::Scelte_Elenco{}.Lunghezze_Area_4;
  for (const char* br : {"|", "", ";;", "|", ""}) {
    const QString b = QString::fromLatin1(br);
    EXPECT_EQ(Periodo_Vuoto(b, predefinite), QStringLiteral("     ") + b + QStringLiteral("     ") + b +
                                                 QStringLiteral("  ") + b + QStringLiteral("      ") + b)
        << br;
  }
  // Other widths, one run after another.
  std::array<int, 40> altre = predefinite;
  altre[0] = 3;
  EXPECT_EQ(Periodo_Vuoto(QStringLiteral("|"), altre), QStringLiteral("   |     |  |      |"));
  EXPECT_EQ(Periodo_Vuoto(QStringLiteral("|"), predefinite), QStringLiteral("     |     |  |      |"));
}

}  // namespace
