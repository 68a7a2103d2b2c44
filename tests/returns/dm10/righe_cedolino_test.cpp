// The general and withholding parts of a listing line: the columns, the totals they add, the INPS
// figures of the EMENS jobs, the Null values and the amounts too wide for their column.

#include "returns/monthly/righe_cedolino.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "returns/monthly/record_dm10.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;
namespace col = Colonna_DM10;

// Stato_Righe points at the fixture's totals, EMENS vectors and record, so what the two print
// functions add can be read by the tests afterwards. TpSer picks the row of the totals that a call
// adds to.
class RigheCedolino : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    esegui("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex) VALUES "
           "('990001', 'ROSSI', 'MARIO', 'M'), ('990002', 'BIANCHI', 'ANNA', 'F'), ('990003', 'VERDI', 'LIA', NULL), "
           "('990004', 'NERI', 'UGO', 'm')");
    esegui("INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('9901', 'STIPENDIO TEMPO INDETERMINATO')");
    riga = {.Dipendente = QStringLiteral("990001"),
            .Anno = QStringLiteral("2024"),
            .Mese = QStringLiteral("03"),
            .Istituto = QStringLiteral("PGIC81200X"),
            .Struttura = QStringLiteral("9901")};
    inps = {QVariant(26), QVariant(4), QVariant(36.0), QVariant(0)};
    stato.TpSer = 0;
    stato.PrRiga = 12;
    stato.Totali = &totali;
    stato.Emens = &emens;
    stato.Record_Collaboratore = &record;
    Erase_Vettori(emens);
  }
  void esegui(const char* sql) { ambiente().connessione().execute(QString::fromUtf8(sql)); }
  // `valori` gives the last eight columns as SQL text, from fdc_rtir_impo to the reference year,
  // so that a case can make any of them NULL. The key columns match `riga`.
  void ritenuta(const char* rit, const char* valori, const char* dip = "990001") {
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
                          "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, "
                          "fdc_rtir_rit_dip, fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) "
                          "VALUES ('%1', '2024', '03', 'PGIC81200X', '9901', '%2', %3)")
               .arg(QString::fromLatin1(dip), QString::fromLatin1(rit), QString::fromLatin1(valori))
               .toUtf8()
               .constData());
  }
  QString generale() {
    QString r = scelte.Br;
    RigaDiStampa_da_Generale(ambiente(), scelte, riga, inps, stato, r);
    return r;
  }
  // Starts from an empty string, not from the general part, so an empty result means that no
  // withholding was printed.
  QString ritenute(const char* codice = "0002") {
    QString r;
    RigaDiStampa_da_Ritenute(ambiente(), scelte, riga, stato, r, QString::fromLatin1(codice));
    return r;
  }

  returns::Scelte_Elenco scelte;
  Riga_Cedolino riga;
  Colonne_Inps inps;
  Stato_Righe stato;
  Tabella_Totali_DM10 totali{};
  Vettori_Emens emens;
  QString record;
};

TEST_F(RigheCedolino, LaParteGenerale) {
  const QString r = generale();
  EXPECT_EQ(r, QStringLiteral("|  12|") + QStringLiteral("ROSSI MARIO").leftJustified(30) + "|M|" +
                   QStringLiteral("STIPENDIO TEMPO ") + "|   26|    4|   36|No|");
  EXPECT_EQ(r.size(), 77);
  EXPECT_EQ(totali[0][col::Giorni_Inps], 26);
  EXPECT_EQ(totali[0][col::Settimane_Inps], 4);
  EXPECT_EQ(totali[0][col::Ore_Inps], 36);
  EXPECT_EQ(totali[0][col::Maschi], 1);
  EXPECT_EQ(totali[0][col::Femmine], 0);
  // DM10/M: the EMENS figures stay as they were.
  EXPECT_EQ(emens.Orario_Emens[0], 0);
}

// M counts as a man, while F and a Null sex both count as a woman. The totals go back to zero for
// each employee because a call adds to them.
TEST_F(RigheCedolino, IlSessoContaMaschiOFemmine) {
  for (const auto& [dip, maschi, femmine] :
       {std::tuple{"990001", 1, 0}, std::tuple{"990002", 0, 1}, std::tuple{"990003", 0, 1}}) {
    totali = {};
    riga.Dipendente = QString::fromLatin1(dip);
    generale();
    EXPECT_EQ(totali[0][col::Maschi], maschi) << dip;
    EXPECT_EQ(totali[0][col::Femmine], femmine) << dip;
  }
}

TEST_F(RigheCedolino, GiorniNulliEOreDecimaliNelleDenunceEmens) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
  stato.TpSer = 1;
  // Null days, weeks and flag leave their columns blank and raise no message. The 120.5 hours keep
  // their decimal on the line and in the totals, while the EMENS figure is rounded to 120.
  inps = {QVariant(), QVariant(), QVariant(120.5), QVariant()};
  const QString r = generale();
  EXPECT_EQ(r.mid(56, 18), QStringLiteral("     |     |120,5|"));
  EXPECT_EQ(r.mid(74, 3), QStringLiteral("  |"));
  EXPECT_EQ(totali[1][col::Giorni_Inps], 0);
  EXPECT_EQ(totali[1][col::Ore_Inps], 120.5);
  EXPECT_EQ(emens.Orario_Emens[1], 0);
  EXPECT_EQ(emens.Orario_Emens[2], 120);  // halves to even
  EXPECT_TRUE(host().messageTexts().isEmpty());
  // Accessory pay and outside staff: no INPS counters.
  stato.TpSer = 2;
  // For kind 2 the days still add to the totals, but Orario_Emens keeps the 120 of the call
  // before. The fourth value, now 1, prints as Si.
  inps = {QVariant(10), QVariant(2), QVariant(7.0), QVariant(1)};
  EXPECT_TRUE(generale().endsWith(QStringLiteral("|   10|    2|    7|Si|")));
  EXPECT_EQ(emens.Orario_Emens[2], 120);
  EXPECT_EQ(totali[2][col::Giorni_Inps], 10);
}

TEST_F(RigheCedolino, LaParteDelleRitenute) {
  EXPECT_EQ(ritenute("0002"), QString());  // none: empty
  // The rates 8.8 + 24.2 print as 33, without decimals. The contributions, 5000 + 5000.5, would
  // need nine characters as 10.000,50 and the column has seven, hence the stars; 1 + 2 gives the
  // 3,00.
  ritenuta("0002", "12345.67, 8.8, 24.2, 5000, 5000.5, 1, 2, '2024'");
  const QString r = ritenute("0002");
  EXPECT_EQ(r, QStringLiteral(" 12.345,67|") + QStringLiteral("33").leftJustified(6) + "|" + QStringLiteral("*******") +
                   "|" + QStringLiteral("3,00").rightJustified(9) + "|2024|");
  EXPECT_EQ(r.size(), 41);
  EXPECT_EQ(totali[0][col::Retribuzione], 12345.67);
  EXPECT_EQ(totali[0][col::Contributi], 10000.5);  // the full value, though shown as "*"
  EXPECT_EQ(totali[0][col::Conguagli], 3);
  EXPECT_EQ(emens.Imponibili_Emens[0], 0);  // DM10/M
}

TEST_F(RigheCedolino, ImportiTroppoLarghi) {
  struct Caso {
    const char* impo;
    const char* atteso;
  };
  // An amount too wide for ten characters first loses its thousands separators: 1.234.567,50 takes
  // twelve, 1234567,50 just ten. 12345678,00 still takes eleven, so the column is filled with
  // stars.
  for (const Caso& c : {Caso{"1234567.5", "1234567,50"}, Caso{"12345678", "**********"}, Caso{"999.5", "    999,50"}}) {
    esegui("DELETE FROM tb_sti_rst_irit");
    ritenuta("0002", QStringLiteral("%1, 8.8, 24.2, 1, 2, 0, 0, '2024'").arg(QString::fromLatin1(c.impo)).toUtf8().constData());
    EXPECT_EQ(ritenute().left(10), QString::fromLatin1(c.atteso)) << c.impo;
  }
}

TEST_F(RigheCedolino, NelleDenunceEmensGliImportiDelDipendente) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_UniEmens;
  stato.TpSer = 1;
  // The two sides are kept apart. Slot 1, that of TpSer, takes 242 + 2.5 = 244.5 from the `dat`
  // columns, and slot 4 takes 88 + 1.5 = 89.5 from the `dip` columns. The third of the twelve
  // characters in Mesi_Emens marks March.
  ritenuta("0002", "1000, 8.8, 24.2, 88, 242, 1.5, 2.5, '2024'");
  ritenute();
  EXPECT_EQ(emens.Imponibili_Emens[1], 1000);
  EXPECT_EQ(emens.Mesi_Emens[1], QStringLiteral("001000000000"));
  EXPECT_EQ(emens.Contributi_Emens[1], 242 + 2.5);
  EXPECT_EQ(emens.Contributi_Emens[4], 88 + 1.5);
}

TEST_F(RigheCedolino, QuattroImportiAZeroNienteRiga) {
  // An amount of 1000 and two rates are not enough for a line: with the last four amounts at zero
  // nothing is printed and the 1000 stays out of the totals.
  ritenuta("0002", "1000, 8.8, 24.2, 0, 0, 0, 0, '2024'");
  EXPECT_EQ(ritenute(), QString());
  EXPECT_EQ(totali[0][col::Retribuzione], 0);
}

TEST_F(RigheCedolino, UnValoreNulloNelleRitenute) {
  // The Null amount and the Null fdc_rtir_con_dip are each told in a message and print as 0,00.
  // The Null rate and year just leave a blank, the rate although its other half is 24.2. The
  // contributions, 10 + 20, are not touched.
  ritenuta("0002", "NULL, NULL, 24.2, 10, 20, NULL, 0, NULL");
  host().answerMessage(mb::Ok, QStringLiteral("sul campo  0 della Sub RigaDiStampa_da_Ritenute"));
  host().answerMessage(mb::Ok, QStringLiteral("sul campo  6 della Sub RigaDiStampa_da_Ritenute"));
  const QString r = ritenute();
  EXPECT_EQ(r, QStringLiteral("      0,00|      |  30,00|     0,00|    |"));
  EXPECT_EQ(totali[0][col::Contributi], 30);
  EXPECT_EQ(totali[0][col::Retribuzione], 0);
}

// An EMENS run adds the employer's and the employee's contributions apart: a Null one among them is
// told on its column and adds nothing, the others still add.
TEST_F(RigheCedolino, NelleDenunceEmensUnContributoNullo) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_UniEmens;
  stato.TpSer = 1;
  // The one Null is told twice, for the line and for the EMENS figures. A value added to Null is
  // lost with it: the line shows 0,00 in spite of the 2.5, and slot 4 stays at 0 in spite of the
  // 88. Slot 1 has no Null in its sum and gets 244.5.
  ritenuta("0002", "1000, 8.8, 24.2, 88, 242, NULL, 2.5, '2024'");
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  EXPECT_EQ(ritenute(), QStringLiteral("  1.000,00|33    | 330,00|     0,00|2024|"));
  ASSERT_EQ(host().messages().size(), 2u);
  for (const auto& m : host().messages())
    EXPECT_TRUE(m.text.contains(QStringLiteral("sul campo  6 della Sub RigaDiStampa_da_Ritenute"))) << m.text.toStdString();
  EXPECT_TRUE(host().messages()[1].text.contains(QStringLiteral(" 94-"))) << host().messages()[1].text.toStdString();
  EXPECT_EQ(emens.Imponibili_Emens[1], 1000);
  EXPECT_EQ(emens.Contributi_Emens[1], 242 + 2.5);
  EXPECT_EQ(emens.Contributi_Emens[4], 0);
  EXPECT_EQ(totali[1][col::Contributi], 330);
  EXPECT_EQ(totali[1][col::Conguagli], 0);
}

TEST_F(RigheCedolino, IlCollaboratoreAccodaLAliquota) {
  // The record already holds its code, because the function appends: 8.24 + 16.48 = 24.72 goes on
  // the end as 2472.
  stato.TpSer = 3;
  record = QStringLiteral("1105   ");
  ritenuta("0016", "1000, 8.24, 16.48, 82.4, 164.8, 0, 0, '2024'");
  ritenute("0016");
  EXPECT_EQ(record, QStringLiteral("1105   2472"));
  EXPECT_DOUBLE_EQ(totali[3][col::Contributi], 247.2);
}

TEST_F(RigheCedolino, LaLiquidazioneSulBilancio) {
  // A stored flag comes back as it is, a Null flag as 1, and 9 means that no row matches. The last
  // call shows that RI is part of the search: 0002 exists, but not with VO.
  esegui("INSERT INTO tb_cnt_liq VALUES ('990001', '2024', '03', 'PGIC81200X', '9901', '0002', 'RI', '0'), "
         "('990001', '2024', '03', 'PGIC81200X', '9901', '0003', 'RI', NULL)");
  QString da;
  Leggi_Riga_Liquidazione_Su_Bilancio(ambiente(), riga, QStringLiteral("0002"), da, QStringLiteral("RI"));
  EXPECT_EQ(da, QStringLiteral("0"));
  Leggi_Riga_Liquidazione_Su_Bilancio(ambiente(), riga, QStringLiteral("0003"), da, QStringLiteral("RI"));
  EXPECT_EQ(da, QStringLiteral("1"));
  Leggi_Riga_Liquidazione_Su_Bilancio(ambiente(), riga, QStringLiteral("0005"), da, QStringLiteral("RI"));
  EXPECT_EQ(da, QStringLiteral("9"));
  Leggi_Riga_Liquidazione_Su_Bilancio(ambiente(), riga, QStringLiteral("0002"), da, QStringLiteral("VO"));
  EXPECT_EQ(da, QStringLiteral("9"));
}

// An employee the staff does not have: his name and his sex are "ERRORE", and each is told as its
// own lookup tells it, outside a run every time, inside a run once.
TEST_F(RigheCedolino, UnDipendenteCheNonEsiste) {
  riga.Dipendente = QStringLiteral("990009");
  const QString atteso = QStringLiteral("Attenzione, il dipendente con codice <00990009> Non esiste");
  // The name and the sex are looked up apart, so one call brings two equal messages. The code is
  // shown filled with zeros to eight digits.
  host().answerMessage(mb::Ok, atteso);
  host().answerMessage(mb::Ok, atteso);
  const QString fuori = generale();
  // The sex column is one character wide and keeps the E of ERRORE, which then counts among the
  // women.
  EXPECT_EQ(fuori, QStringLiteral("|  12|") + QStringLiteral("ERRORE").leftJustified(30) + "|E|" +
                       QStringLiteral("STIPENDIO TEMPO ") + "|   26|    4|   36|No|");
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(totali[0][col::Femmine], 1);
  // The run lasts as long as `corsa`, here to the end of the test. One answer serves name and sex
  // in both calls, so the messages go from two to three.
  output::Memo_Letture::Corsa corsa(ambiente());
  host().answerMessage(mb::Ok, atteso);
  EXPECT_EQ(generale(), fuori);
  EXPECT_EQ(generale(), fuori);
  EXPECT_EQ(host().messages().size(), 3u);
}

}  // namespace
