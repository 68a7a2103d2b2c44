// The employee filter and the services of the period on the demo database.

#include "prova_disoccupazione.h"

#include "output/memo_letture.h"
#include "payroll/unemployment/assenze.h"
#include "payroll/unemployment/servizi.h"

namespace prova_disoccupazione {
namespace {

using namespace payroll::unemployment;

class FiltroServizi : public ProvaDisoccupazione {
 protected:
  void SetUp() override {
    ProvaDisoccupazione::SetUp();
    Crea_Tot_Giorni_Mesi(c, QStringLiteral("2024"));
    p = Periodo_Anno(c, QStringLiteral("2024"), 6);
    s.Anno_Sel = QStringLiteral("2024");
    s.Scuole_Istituto << QStringLiteral("0001 - IC - PROVA - ") + scuola;
    dipendente(QStringLiteral("ZZ0001"), QStringLiteral("ZZBIANCHI"), QStringLiteral("LUCA"));
  }
  Servizi_Anno filtra() {
    QString tri;
    return Filtra_Selezioni(ambiente(), QStringLiteral("TITOLO"),
                            {QStringLiteral("ZZ0001"), QStringLiteral("ZZBIANCHI"), QStringLiteral("LUCA")}, s, p,
                            QStringLiteral("0003"), false, tri);
  }
  Calendario c;
  Periodo p;
  Selezioni s;
};

TEST_F(FiltroServizi, ServiziTagliatiAlPeriodo) {
  servizio(QStringLiteral("ZZ0001"), QStringLiteral("1"), QStringLiteral("2023-09-01"), QStringLiteral("2024-01-01"),
           QStringLiteral("0003"), QStringLiteral("0"), 18, QStringLiteral("1"));
  servizio(QStringLiteral("ZZ0001"), QStringLiteral("2"), QStringLiteral("2024-07-01"), QString(), QStringLiteral("0003"));
  servizio(QStringLiteral("ZZ0001"), QStringLiteral("3"), QStringLiteral("2024-03-01"), QString(), QStringLiteral("0007"),
           QStringLiteral("1"), 36, QStringLiteral("0"), QStringLiteral("N05"), QStringLiteral("A1"));
  const Servizi_Anno a = filtra();
  EXPECT_EQ(a.Salta, 0);
  ASSERT_EQ(a.NrFile.size(), 2);
  EXPECT_EQ(a.NrFile[0], scuola.leftJustified(10) + QStringLiteral("K5        N01       0003     C01/01/202401/01/2024"));
  EXPECT_EQ(a.NrFile[1].mid(35), QStringLiteral("   3601/03/202430/06/2024"));
  EXPECT_EQ(a.Fl_Ata, 0);
  // School, qualification and appointment type met by different services.
  s.Qualifica = QStringLiteral("A1 - ASSISTENTE");
  s.Tipo_Nomina = QStringLiteral("N01 - NOMINA");
  s.Scuola = QStringLiteral("0001 - IC - PROVA - ") + scuola;
  EXPECT_EQ(filtra().Salta, 0);
  s.Tipo_Nomina = QStringLiteral("N09 - ALTRA");
  EXPECT_EQ(filtra().Salta, 1);
  // The surname range.
  s.Tipo_Nomina.clear();
  s.Cod_In = QStringLiteral("ZZC");
  EXPECT_EQ(filtra().Salta, 1);
  s.Cod_In = QStringLiteral("ZZB");
  s.Cod_Fi = QStringLiteral("ZZB");
  EXPECT_EQ(filtra().Salta, 0);
  // A school not of the institute is left out unless the check is off.
  s.Scuole_Istituto = {QStringLiteral("0009 - IC - ALTRO - XXXX000000")};
  s.Qualifica.clear();
  s.Scuola.clear();
  EXPECT_EQ(filtra().Salta, 1);
  s.No_Cnt = true;
  EXPECT_EQ(filtra().NrFile.size(), 2);
  // The year 9999 takes everybody of the range with no services.
  s.Anno_Sel = QStringLiteral("9999");
  const Servizi_Anno tutti = filtra();
  EXPECT_EQ(tutti.Salta, 0);
  EXPECT_TRUE(tutti.NrFile.isEmpty());
}

// The warning about a service without paying body comes once per employee and service in a run,
// not for the appointment type N01 nor for a Null paying body; the 101st service is told once.
TEST_F(FiltroServizi, AvvisiUnaVoltaPerCorsa) {
  servizio(QStringLiteral("ZZ0001"), QStringLiteral("1"), QStringLiteral("2024-01-08"), QStringLiteral("2024-01-09"),
           QStringLiteral(""), QStringLiteral("1"), 36, QStringLiteral("0"), QStringLiteral("N05"));
  servizio(QStringLiteral("ZZ0001"), QStringLiteral("2"), QStringLiteral("2024-01-10"), QStringLiteral("2024-01-11"),
           QStringLiteral(""), QStringLiteral("1"), 36, QStringLiteral("0"), QStringLiteral("N01"));
  servizio(QStringLiteral("ZZ0001"), QStringLiteral("3"), QStringLiteral("2024-01-12"), QStringLiteral("2024-01-12"),
           QString(), QStringLiteral("1"), 36, QStringLiteral("0"), QStringLiteral("N05"));
  for (int i = 4; i <= 102; ++i)
    servizio(QStringLiteral("ZZ0001"), QString::number(i), QStringLiteral("2024-02-01"), QStringLiteral("2024-02-02"),
             QStringLiteral("0007"));
  output::Memo_Letture::Corsa corsa(ambiente());
  host().answerMessage(mb::Ok, QStringLiteral("Attenzione!!! Si presume che il dipendente ZZBIANCHI LUCA sia retribuito "
                                              "dalla DPT, mentre nella sezione <ALTRI DATI> del servizio non risulta "
                                              "l'ente pagante (0003)"));
  host().answerMessage(mb::Ok, QStringLiteral("Raggiunto il numero massimo di servizi gestibili "));
  EXPECT_EQ(filtra().NrFile.size(), 100);
  EXPECT_EQ(filtra().NrFile.size(), 100);
  EXPECT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages().front().title, QStringLiteral("TITOLO"));
}

// Absences over the grid: classes, bands across 1 January, a type missing from the catalogue.
TEST_F(FiltroServizi, AssenzeSulCalendario) {
  Parametri_Disoccupazione par;
  par.Valori[0] = Testi_Da_Valori(Valori_Da_Testi({}, {}))[0];
  Passa_Par_A_Variabili(par);
  const auto assenza = [this](const QString& da, const QVariant& a, const QString& totale, int gg1, double p1, int gg2,
                              double p2, const QString& tipo = QStringLiteral("XX")) {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
                       "fs_assdip_tot_ass, fs_assdip_assen, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, "
                       "fn_assdip_perc2, fi_assdip_gg3, fn_assdip_perc3) VALUES ('ZZ0001', ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
        {da, a, totale, tipo, gg1, p1, gg2, p2});
  };
  assenza(QStringLiteral("2023-12-20"), QStringLiteral("2024-01-10"), QStringLiteral("ASM"), 12, 100, 10, 50);
  assenza(QStringLiteral("2024-02-05"), QStringLiteral("2024-02-19"), QStringLiteral("CO"), 5, 100, 10, 50);
  assenza(QStringLiteral("2024-03-04"), QStringLiteral("2024-03-05"), QStringLiteral("ZZZ"), 0, 0, 0, 0, QStringLiteral("NOPE"));
  assenza(QStringLiteral("2024-03-11"), QVariant(), QStringLiteral("ASM"), 0, 0, 0, 0);
  assenza(QStringLiteral("2024-07-01"), QStringLiteral("2024-07-05"), QStringLiteral("ASM"), 0, 0, 0, 0);
  Tratta_Servizi_Utili(c, {scuola.leftJustified(10) + QStringLiteral("K5        N01       0003     C01/01/202430/06/2024")},
                       QStringLiteral("2024"), {true, true, true, true, true, true}, QStringLiteral("0003"));
  QStringList elenco;
  platform::db::Recordset righe = Assenze_Dipendente(ambiente(), QStringLiteral("ZZ0001"));
  Leggi_Assenze_Dip(ambiente(), c, righe, par.Codici_Assenze, p, true, QStringLiteral("|"), elenco);
  EXPECT_EQ(c.Giorni_Mesi[1][2], "ML");
  EXPECT_EQ(c.Giorni_Mesi[1][10], "ML");
  EXPECT_EQ(c.Dettaglio_Giorni_Mesi[1][2].mid(12), "   50");
  EXPECT_EQ(c.Dettaglio_Giorni_Mesi[2][9].mid(12), "  100");
  EXPECT_EQ(c.Dettaglio_Giorni_Mesi[2][12].mid(12), "   50");
  EXPECT_EQ(c.Giorni_Mesi[2][12], "F ");
  EXPECT_EQ(c.Giorni_Mesi[3][4], "V ");
  EXPECT_EQ(c.Giorni_Mesi[3][11], "SS");  // without its last day: passed over
  // The DS22 list: not the holidays; an unknown type with an empty description.
  ASSERT_EQ(elenco.size(), 2);
  EXPECT_TRUE(elenco[0].startsWith(QStringLiteral("01/01/2024|10/01/2024|")));
  EXPECT_EQ(elenco[0].size(), 39);
  EXPECT_EQ(elenco[1], QStringLiteral("04/03/2024|05/03/2024|") + QString(16, QLatin1Char(' ')) + QStringLiteral("|"));
}

// The day code of each totals type of the year's parameters, as the legend prints them.
TEST(AssenzeDisoccupazione, ClassiDellaLegenda) {
  std::array<QString, 27> codici;
  for (int i = 0; i < 27; ++i) codici[i] = QLatin1String(Codici_Assenze_Proposti[i]);
  codici[18] = QStringLiteral("CIG");
  codici[21] = QStringLiteral("DON");
  codici[26] = QStringLiteral("NOC");
  struct Caso {
    const char* totale;
    const char* dl86;
    const char* ds22;
  };
  const Caso casi[] = {{"ASM", "ML", "ML"}, {"GRP", "ML", "ML"}, {"CO", "F ", "F "},   {"RFS", "F ", "F "},
                       {"ASM1", "I ", "I "}, {"ASM2", "I ", "I "}, {"AOG", "MT", "MT"}, {"AOP", "MT", "MT"},
                       {"SC", "S ", "S "},  {"PCO", "P ", "P "},  {"PFA", "P ", "P "},  {"CIG", "C ", "C "},
                       {"DON", "D ", "D "}, {"PMA", "CM", "CM"}, {"NOC", "*", "F "},    {"XYZ", "V ", "V "},
                       {"", "V ", "V "},    {"asm", "V ", "V "}};
  for (const Caso& c : casi) {
    EXPECT_EQ(Codice_Giorno_Assenza(QLatin1String(c.totale), codici, false), QLatin1String(c.dl86)) << c.totale;
    EXPECT_EQ(Codice_Giorno_Assenza(QLatin1String(c.totale), codici, true), QLatin1String(c.ds22)) << c.totale;
  }
}

}  // namespace
}  // namespace prova_disoccupazione
