#include "attendance/engine/giornata.h"
#include "attendance/engine/calendario.h"
#include "attendance/engine/conteggio.h"
#include "attendance/engine/testi.h"

#include "prova_motore.h"

#include "output/memo_letture.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace attendance::engine;
using prova_motore::Motore;

class Giornata : public Motore {
 protected:
  Giornata() {
    // Module 1: Monday to Saturday 08.00-14.00. Module 2: Monday to Saturday 08.00-13.00.
    // Module 3: Monday to Saturday 08.00-14.00 with the entry and exit blocks. Module 4 flexible.
    testata(1, QStringLiteral("Fisso sei ore").leftJustified(36) + QStringLiteral("000nssssss2160"));
    testata(2, QStringLiteral("Fisso cinque ore").leftJustified(36) + QStringLiteral("000nssssss1800"));
    testata(3, QStringLiteral("Bloccato").leftJustified(36) + QStringLiteral("111nssssss2160"));
    testata(4, QStringLiteral("Flessibile").leftJustified(36) + QStringLiteral("001nssssss2160"));
    for (int g = 2; g <= 7; ++g) {
      giorno(1, g, "08.00", "14.00");
      giorno(2, g, "08.00", "13.00");
      giorno(3, g, "08.00", "14.00");
    }
    codice("TPE", "P", "1", "00.00");  // permit to be made up
    codice("TPN", "P", "0", "00.00");  // permit not to be made up, no maximum
    codice("TST", "T", "0", "00.00");  // overtime
    codice("TRE", "U", "0", "00.00");  // recovery
    s.fs_dip_id = QStringLiteral("900001");
    s.fs_dip_cogn = QStringLiteral("ROSSI");
    s.fs_dip_nome = QStringLiteral("ANNA");
    s.Anno_Sel = QStringLiteral("2024");
    s.Mese_Sel = 9;  // October 2024: the 1st is a Tuesday
    Crea_Tot_Giorni_Mesi(s);
    Leggi_Giorni_Festivi(ambiente(), s);
    Crea_Giorni_Mese(ambiente(), s);
    s.Data_In_Lett = QStringLiteral("20240901");
    Azzera_Tabelle_Dipendente(s);
  }
  // The day's punch list from "hh.mm code" pairs.
  static std::vector<QString> lista(std::initializer_list<std::pair<const char*, const char*>> righe) {
    std::vector<QString> lt;
    for (const auto& [ora, codice] : righe)
      lt.push_back(Riga_Timbratura(QString::fromLatin1(ora) + QStringLiteral(".00"), QStringLiteral("1"),
                                   QString::fromLatin1(codice)));
    return lt;
  }
  void elabora(int giorno, int modulo, const std::vector<QString>& lt) {
    s.Modulo_Giorno[giorno] = modulo;
    int ok = -1;
    Elabora_giorno(ambiente(), s, ok, lt, QStringLiteral("%1/10/2024").arg(giorno, 2, 10, QLatin1Char('0')),
                   QStringLiteral("ROSSI ANNA"));
  }
  const std::array<int, 12>& giorno(int g) { return s.Minuti_Giorno[g]; }
  using Motore::giorno;
};

TEST_F(Giornata, LaTolleranza) {
  s.Min_Comporto = 10;
  const struct {
    int modulo;
    int comporto;
    bool flessibile;
    const char* e;
    const char* u;
    const char* tipo;
    const char* atteso_e;
    const char* atteso_u;
  } casi[] = {
      {2, 10, false, "07.50.00", "13.00.00", "", "08.00.00", "13.00.00"},
      {2, 10, false, "07.40.00", "13.00.00", "", "07.40.00", "13.00.00"},
      {2, 10, false, "08.08.00", "13.00.00", "", "08.00.00", "13.00.00"},
      {2, 10, false, "08.12.00", "13.00.00", "", "08.12.00", "13.00.00"},
      {2, 10, false, "08.00.00", "12.55.00", "", "08.00.00", "13.00.00"},
      {2, 10, false, "08.00.00", "13.12.00", "", "08.00.00", "13.00.00"},
      {2, 10, false, "08.00.00", "13.20.00", "", "08.00.00", "13.20.00"},
      {2, 10, false, "08.00.00", "12.55.00", "U", "08.00.00", "12.55.00"},
      {2, 10, false, "08.00.00", "13.12.00", "X", "08.00.00", "13.12.00"},
      {3, 0, false, "07.30.00", "14.00.00", "", "08.00.00", "14.00.00"},
      {3, 0, false, "08.30.00", "15.00.00", "", "08.30.00", "14.00.00"},
      {4, 10, true, "07.50.00", "14.50.00", "", "08.00.00", "15.00.00"},
      {4, 10, true, "08.10.00", "15.10.00", "", "08.00.00", "15.00.00"},
      {4, 10, true, "08.30.00", "15.30.00", "", "08.30.00", "15.30.00"},
  };
  for (const auto& c : casi) {
    s.Min_Comporto = c.comporto;
    s.Desc_Modulo_Orario = c.flessibile ? QStringLiteral("1nssssss2160") : QStringLiteral("0nssssss2160");
    int modulo = c.modulo;
    QString e = QString::fromLatin1(c.e), u = QString::fromLatin1(c.u);
    const int blocco = c.modulo == 3 ? 1 : 0;
    Calcola_Comporto(ambiente(), s, modulo, 3, 1, 2, e, u, QString::fromLatin1(c.tipo), blocco, blocco);
    EXPECT_EQ(e, QString::fromLatin1(c.atteso_e)) << c.modulo << " " << c.e << "-" << c.u;
    EXPECT_EQ(u, QString::fromLatin1(c.atteso_u)) << c.modulo << " " << c.e << "-" << c.u;
  }
  // No scheduled time for the side (no row for Sunday): the times stay.
  s.Desc_Modulo_Orario = QStringLiteral("0nssssss2160");
  s.Min_Comporto = 10;
  int modulo = 2;
  QString e = QStringLiteral("07.55.00"), u = QStringLiteral("12.58.00");
  Calcola_Comporto(ambiente(), s, modulo, 1, 1, 2, e, u, QString(), 0, 0);
  EXPECT_EQ(e, QStringLiteral("07.55.00"));
  EXPECT_EQ(u, QStringLiteral("12.58.00"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Giornata, LoScostamento) {
  const struct {
    bool flessibile;
    int prima;  // 1: a day before the month
    int servizio;
    const char* assenza;
    int festivo;
    int col11, col2, col3, prog2, prog3;
  } casi[] = {
      {false, 0, 480, "", 0, 120, 0, 120, 0, 0},    {false, 0, 300, "", 0, -60, 60, 0, 0, 0},
      {true, 0, 300, "", 0, -60, 0, -60, 0, 0},     {false, 0, 200, "", 1, 200, 0, 200, 0, 0},
      {false, 0, 200, "MAL", 0, 200, 0, 200, 0, 0}, {false, 1, 330, "", 0, 0, 0, 0, 30, 0},
      {true, 1, 330, "", 0, 0, 0, 0, 0, -30},       {false, 0, 0, "", 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : casi) {
    Azzera_Tabelle_Dipendente(s);
    s.Desc_Modulo_Orario = c.flessibile ? QStringLiteral("1nssssss2160") : QStringLiteral("0nssssss2160");
    int modulo = 1;
    Calcola_Scostamento(ambiente(), s, 8, modulo, c.prima, c.servizio, 3, QString::fromLatin1(c.assenza),
                        c.festivo, QStringLiteral("08.00.00"));
    EXPECT_EQ(giorno(8)[11], c.col11) << c.servizio << c.flessibile;
    EXPECT_EQ(giorno(8)[2], c.col2) << c.servizio << c.flessibile;
    EXPECT_EQ(giorno(8)[3], c.col3) << c.servizio << c.flessibile;
    EXPECT_EQ(s.Progressivi_Mese[2], c.prog2) << c.servizio << c.flessibile;
    EXPECT_EQ(s.Progressivi_Mese[3], c.prog3) << c.servizio << c.flessibile;
  }
}

TEST_F(Giornata, PermessiSulleInterruzioniESullUltimaUscita) {
  // 08-12 and 13-17 worked, the gap 12-13 a permit to be made up: 480 + 60 of service.
  elabora(8, 1, lista({{"08.00", "0000"}, {"12.00", "TPE"}, {"13.00", "0000"}, {"17.00", "0000"}}));
  EXPECT_EQ(giorno(8)[0], 480);
  EXPECT_EQ(giorno(8)[2], 60);
  EXPECT_EQ(giorno(8)[11], 180);  // 540 of service against 360
  // The same code listed among the permits to ignore: the gap counts nothing.
  s.Permessi_Da_Ignorare = QStringLiteral("XXXXTPE");  // 7 characters: two slots, the second "TPE"
  elabora(9, 1, lista({{"08.00", "0000"}, {"12.00", "TPE"}, {"13.00", "0000"}, {"17.00", "0000"}}));
  EXPECT_EQ(giorno(9)[0], 480);
  EXPECT_EQ(giorno(9)[2], 0);
  s.Permessi_Da_Ignorare.clear();
  // Overtime on a gap counts nothing.
  elabora(10, 1, lista({{"08.00", "0000"}, {"12.00", "TST"}, {"13.00", "0000"}, {"17.00", "0000"}}));
  EXPECT_EQ(giorno(10)[4], 0);
  EXPECT_EQ(giorno(10)[0], 480);
  // A final exit with a permit not to be made up at 11.00, the shift ending at 14.00.
  elabora(11, 1, lista({{"08.00", "0000"}, {"11.00", "TPN"}}));
  EXPECT_EQ(giorno(11)[0], 180);
  EXPECT_EQ(giorno(11)[8], 180);
  EXPECT_EQ(giorno(11)[11], 0);
  // One pair ending with overtime: fixed module, all of it overtime, no service.
  elabora(14, 1, lista({{"15.00", "0000"}, {"18.00", "TST"}}));
  EXPECT_EQ(giorno(14)[4], 180);
  EXPECT_EQ(giorno(14)[0], 0);
  EXPECT_EQ(giorno(14)[11], 0);
  // Flexible working day: plain work, the excess from the deviation.
  elabora(15, 4, lista({{"08.00", "0000"}, {"15.00", "TST"}}));
  EXPECT_EQ(giorno(15)[4], 0);
  EXPECT_EQ(giorno(15)[0], 420);
  EXPECT_EQ(giorno(15)[3], 60);
  // The first punch's code names the day's module; a pair within one minute counts nothing.
  elabora(16, 1, lista({{"08.00", "0002"}, {"08.00", "0000"}, {"09.00", "0000"}, {"13.00", "0000"}}));
  EXPECT_EQ(s.Modulo_Giorno[16], 2);
  EXPECT_EQ(giorno(16)[0], 240);
  EXPECT_EQ(giorno(16)[11], -60);  // against module 2's 300
  // A code on the last exit that does not exist: reported, the pair counted as plain work.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Non Esiste"));
  elabora(17, 1, lista({{"08.00", "0000"}, {"14.00", "ZZZ9"}}));
  EXPECT_EQ(giorno(17)[0], 360);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Il codice <ZZZ9> sulla uscita del giorno <17/10/2024> di <ROSSI "
                           "ANNA> Non Esiste.\n\rControllare da Gestione Timbrature"));
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("STAMPA FOGLI PRESENZA"));
}

TEST_F(Giornata, GiorniDispariEGiorniDiAssenza) {
  host().answerMessage(platform::mb::Ok, QStringLiteral("incoerente"));
  elabora(8, 1, lista({{"08.00", "0000"}, {"12.00", "0000"}, {"13.00", "0000"}}));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Il numero di timbrature del giorno <08/10/2024> di <ROSSI ANNA> "
                           "è incoerente.\n\rIl giorno non verrà elaborato; Controllare da "
                           "Gestione Timbrature"));
  s.Incoerenze = true;
  elabora(9, 1, lista({{"08.00", "0000"}, {"12.00", "0000"}, {"13.00", "0000"}}));
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(giorno(8), (std::array<int, 12>{}));
  EXPECT_EQ(giorno(9), (std::array<int, 12>{}));

  db().execute(
      QStringLiteral("INSERT INTO tb_per_assen (fs_assen_cod, fs_assen_desc, fs_assen_c_tot) VALUES "
                     "('TFER', 'Ferie', 'CO'), ('TMAL', 'Malattia', 'MAL')"));
  s.Totali_Assenze_da_Conteggiare = QStringLiteral("CO   COAP RCO  RFS  CHI  ");
  s.Assenza_Giorno[10] = QStringLiteral("TMAL");
  elabora(10, 1, lista({{"08.00", "0000"}, {"10.00", "TST"}}));
  EXPECT_EQ(giorno(10), (std::array<int, 12>{}));
  // A listed totals group: the punches count, the final exit's code is dropped, all of it credit.
  s.Assenza_Giorno[11] = QStringLiteral("TFER");
  elabora(11, 1, lista({{"08.00", "0000"}, {"10.00", "TST"}}));
  EXPECT_EQ(giorno(11)[0], 120);
  EXPECT_EQ(giorno(11)[4], 0);
  EXPECT_EQ(giorno(11)[11], 120);
  EXPECT_EQ(giorno(11)[3], 120);
}

class MeseConTimbrature : public Giornata {
 protected:
  void timbra(const QDate& d, const char* ora, const char* tipo, const char* codice = "0000",
              const QDate& data_ora = QDate(1900, 1, 1)) {
    db().execute(
        QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES ('900001', ?, ?, ?, ?)"),
        {d, QDateTime(data_ora, QTime::fromString(QString::fromLatin1(ora), QStringLiteral("hh.mm"))),
         QString::fromLatin1(tipo), QString::fromLatin1(codice)});
  }
  void coppia(const QDate& d, const char* e, const char* u) {
    timbra(d, e, "1");
    timbra(d, u, "0");
  }
};

TEST_F(MeseConTimbrature, IlMeseDaiPunti) {
  assegna("900001", 1, 1, QDate(2024, 9, 1));
  s.Conta_Timb = true;
  s.Cod_Crediti_Detr.clear();  // an empty deduction code captures nothing
  // September, before the month: a shortfall of 60 into the totals.
  coppia(QDate(2024, 9, 30), "08.00", "13.00");
  // October: plain days, typed punches, a correction and a note that never count, a stored time of
  // another date part.
  coppia(QDate(2024, 10, 1), "08.00", "14.00");
  timbra(QDate(2024, 10, 2), "07.58", "1*");
  timbra(QDate(2024, 10, 2), "14.30", "0*");
  timbra(QDate(2024, 10, 2), "10.00", "2");
  timbra(QDate(2024, 10, 2), "11.00", "3");
  timbra(QDate(2024, 10, 3), "08.00", "1", "0000", QDate(1899, 12, 30));
  timbra(QDate(2024, 10, 3), "11.00", "0", "0000", QDate(1899, 12, 30));
  timbra(QDate(2024, 10, 3), "11.30", "1");
  timbra(QDate(2024, 10, 3), "15.00", "0");
  Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Riepilogo_Mensile);
  EXPECT_TRUE(host().messages().empty());

  // Worked out here from the punches: minutes of each entry to its exit, summed per day.
  const struct {
    int giorno;
    int servizio;
  } attesi[] = {{1, 6 * 60}, {2, 6 * 60 + 32}, {3, 3 * 60 + 210}};
  for (const auto& a : attesi) EXPECT_EQ(giorno(a.giorno)[0], a.servizio) << a.giorno;
  EXPECT_EQ(giorno(2)[11], 32);
  EXPECT_EQ(giorno(3)[11], 30);
  EXPECT_EQ(s.Progressivi_Mese[2], 60);
  EXPECT_EQ(s.Minuti_Detratti, 0);
  EXPECT_EQ(s.Modulo_Giorno[15], 1);
  for (int d = 4; d <= 31; ++d) EXPECT_EQ(giorno(d), (std::array<int, 12>{})) << d;
}

TEST_F(MeseConTimbrature, IGiorniSenzaTimbratureDelModuloFlessibile) {
  assegna("900001", 4, 1, QDate(2024, 9, 1));
  s.Conta_Timb = true;
  coppia(QDate(2024, 10, 10), "08.00", "14.00");
  coppia(QDate(2024, 10, 6), "08.00", "14.00");  // a Sunday
  Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Riepilogo_Mensile);
  // 9, 8 and 7 October are working days without punches: 360 each.
  for (int d : {7, 8, 9}) EXPECT_EQ(giorno(d)[3], -360) << d;
  // 13 October is a Sunday; 11, 12, 14..31 after the latest punch day: charged, Sundays excepted.
  EXPECT_EQ(giorno(13)[3], 0);
  EXPECT_EQ(giorno(11)[3], -360);
  EXPECT_EQ(giorno(31)[3], -360);
  // Before the month's earliest punch day nothing is charged.
  EXPECT_EQ(giorno(5)[3], 0);
  EXPECT_EQ(giorno(1)[3], 0);
  // A Sunday's six hours against no working day: all credit.
  EXPECT_EQ(giorno(6)[3], 360);
  EXPECT_EQ(giorno(10)[3], 0);
  EXPECT_TRUE(host().messages().empty());
}

// Inside a run the period's punches of every employee are read together: each employee's month comes
// out as his own read gives it, whatever order or index the host database reads them by.
TEST_F(MeseConTimbrature, LaCorsaDaOgniDipendenteIlMeseDellaSuaLettura) {
  const QStringList dipendenti = {QStringLiteral("900001"), QStringLiteral("900002"), QStringLiteral("900003")};
  assegna("900001", 1, 1, QDate(2024, 9, 1));
  assegna("900002", 2, 1, QDate(2024, 9, 1));
  assegna("900003", 3, 1, QDate(2024, 9, 1));
  s.Conta_Timb = true;
  s.Incoerenze = true;
  codice("TP2", "P", "0", "00.00");
  // Written out of order: later days and later times first, employees mixed.
  const struct {
    const char* dip;
    QDate giorno;
    const char* ora;
    const char* tipo;
    const char* codice;
  } righe[] = {
      {"900002", QDate(2024, 10, 15), "13.10", "0", "0000"}, {"900001", QDate(2024, 10, 15), "14.05", "0", "0000"},
      {"900001", QDate(2024, 10, 15), "07.55", "1", "0000"}, {"900002", QDate(2024, 10, 15), "08.10", "1", "0000"},
      {"900001", QDate(2024, 10, 2), "12.00", "0", "TPN"},   {"900001", QDate(2024, 10, 2), "08.00", "1", "0000"},
      {"900001", QDate(2024, 10, 2), "14.00", "0", "0000"},  {"900001", QDate(2024, 10, 2), "12.30", "1", "0000"},
      {"900003", QDate(2024, 10, 7), "14.20", "0*", "TST"},  {"900003", QDate(2024, 10, 7), "07.40", "1*", "0000"},
      {"900002", QDate(2024, 9, 30), "12.00", "0", "0000"},  {"900002", QDate(2024, 9, 30), "08.00", "1", "0000"},
      {"900001", QDate(2024, 9, 16), "08.00", "1", "0000"},  {"900001", QDate(2024, 9, 16), "10.00", "2", "0000"},
      {"900002", QDate(2024, 10, 31), "09.00", "1", "0000"},  // one punch alone: an odd day
      {"900003", QDate(2024, 10, 8), "08.00", "1", "0002"},  {"900003", QDate(2024, 10, 8), "13.00", "0", "TP2"},
  };
  for (const auto& r : righe)
    db().execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, ?, ?)"),
                 {QString::fromLatin1(r.dip), r.giorno, ora(r.ora), QString::fromLatin1(r.tipo),
                  QString::fromLatin1(r.codice)});
  struct Mese {
    std::array<std::array<int, 12>, 32> giorni;
    std::array<int, 12> progressivi;
    std::array<int, 32> moduli;
  };
  const auto mesi = [&] {
    std::vector<Mese> fatti;
    for (const QString& d : dipendenti) {
      s.fs_dip_id = d;
      Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Riepilogo_Mensile);
      Mese m;
      for (int g = 0; g < 32; ++g) m.giorni[g] = s.Minuti_Giorno[g];
      std::copy(s.Progressivi_Mese.begin(), s.Progressivi_Mese.end(), m.progressivi.begin());
      for (int g = 0; g < 32; ++g) m.moduli[g] = s.Modulo_Giorno[g];
      fatti.push_back(m);
    }
    return fatti;
  };
  const auto uguali = [&](const std::vector<Mese>& a, const std::vector<Mese>& b, const char* come) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      for (int g = 0; g < 32; ++g) EXPECT_EQ(a[i].giorni[g], b[i].giorni[g]) << come << ' ' << i << ' ' << g;
      EXPECT_EQ(a[i].progressivi, b[i].progressivi) << come << ' ' << i;
      EXPECT_EQ(a[i].moduli, b[i].moduli) << come << ' ' << i;
    }
  };
  const std::vector<Mese> proprie = mesi();
  EXPECT_EQ(proprie[0].giorni[15][0], 6 * 60 + 10);
  {
    output::Memo_Letture::Corsa corsa(ambiente());
    uguali(proprie, mesi(), "nella corsa");
  }
  // A host database with other indexes on its punches, or none that follows the engine's order.
  for (const char* indice : {"CREATE INDEX ix_prova_giorno ON tb_peo_bdgdef (fd_bdgdef_day DESC, ft_bdgdef_hour DESC)",
                             "CREATE INDEX ix_prova_ora ON tb_peo_bdgdef (ft_bdgdef_hour DESC, fs_bdgdef_dip)"}) {
    db().execute(QStringLiteral("DROP INDEX IF EXISTS ix_tb_peo_bdgdef_1"));
    db().execute(QStringLiteral("DROP INDEX IF EXISTS ix_prova_giorno"));
    db().execute(QString::fromLatin1(indice));
    output::Memo_Letture::Corsa corsa(ambiente());
    uguali(proprie, mesi(), indice);
  }
  EXPECT_TRUE(host().messages().empty());
}

// The period's first and last days are read and the days just outside it are not, inside a run as
// outside one; exits alike in all but their code keep each its own code.
TEST_F(MeseConTimbrature, NellaCorsaIBordiDelPeriodoEICodiciSimili) {
  assegna("900001", 1, 1, QDate(2024, 8, 1));
  assegna("900002", 1, 1, QDate(2024, 8, 1));
  s.Conta_Timb = true;
  s.Incoerenze = true;
  codice("XTPN", "T", "0", "00.00");
  coppia(QDate(2024, 8, 31), "08.00", "16.00");  // the day before the period
  coppia(QDate(2024, 9, 1), "08.00", "15.00");   // its first day
  coppia(QDate(2024, 11, 1), "08.00", "16.00");  // the day after its last
  const auto conCodice = [&](const QDate& d, const char* codice) {
    timbra(d, "08.00", "1");
    timbra(d, "12.00", "0", codice);
    timbra(d, "12.30", "1");
    timbra(d, "15.00", "0", codice);
  };
  conCodice(QDate(2024, 10, 30), "TPN");
  conCodice(QDate(2024, 10, 31), "XTPN");  // its last day
  db().execute(
      QStringLiteral("INSERT INTO tb_peo_bdgdef SELECT '900002', fd_bdgdef_day, ft_bdgdef_hour, "
                     "fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = '900001'"));
  const auto mese = [&](const char* dip) {
    s.fs_dip_id = QString::fromLatin1(dip);
    Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Riepilogo_Mensile);
    std::vector<int> m(s.Progressivi_Mese.begin(), s.Progressivi_Mese.end());
    for (int g = 0; g < 32; ++g) m.insert(m.end(), s.Minuti_Giorno[g].begin(), s.Minuti_Giorno[g].end());
    return m;
  };
  const std::vector<int> proprio = mese("900001");
  EXPECT_NE(giorno(30), giorno(31));
  std::vector<int> nellaCorsa;
  {
    // The second employee of a run reads the period for all.
    output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(mese("900002"), proprio);
    nellaCorsa = mese("900001");
  }
  EXPECT_EQ(nellaCorsa, proprio);
  db().execute(QStringLiteral("DELETE FROM tb_peo_bdgdef WHERE fd_bdgdef_day IN (?, ?)"),
               {QDate(2024, 8, 31), QDate(2024, 11, 1)});
  EXPECT_EQ(mese("900001"), proprio);
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
