/*
 * Checks how the engine loads one employee's month from the database: absences, timetable modules,
 * credit and debit entries, and holidays taken in two school years. The selected month is prepared
 * first, then the employee's tables are emptied, and the loaders fill them in the shared state.
 * What falls inside the month goes to a day's slot, while what lies between the start of the
 * reading and the day before the month goes into running totals. Two tests repeat the loading of
 * entries inside an open run and require the same results as separate reads.
 */
#include "attendance/engine/caricamento.h"
#include "attendance/engine/calendario.h"
#include "attendance/engine/conteggio.h"
#include "output/memo_letture.h"

#include "prova_motore.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::engine;
using prova_motore::Motore;

// Fixture with one employee in the state and RIPC as the compensatory rest code, worth 100 minutes
// a day, so that totals of rest days are easy to read as multiples of 100.
class Caricamento : public Motore {
 protected:
  Caricamento() {
    s.fs_dip_id = QStringLiteral("900001");
    s.fs_dip_cogn = QStringLiteral("ROSSI");
    s.fs_dip_nome = QStringLiteral("ANNA");
    s.Cod_Rip_Com = QStringLiteral("RIPC");
    s.Min_Rip_Com = 100;
    testata(1, QStringLiteral("Fisso").leftJustified(36) + QStringLiteral("000nsssssn1800"));
  }
  // Prepares the state for a month. The holidays are read before Crea_Giorni_Mese because it marks
  // the days from that list. data_in_lett, as yyyyMMdd, is the first day of the earlier period to
  // be read. Emptying the employee's tables at the end lets a test call this again without
  // carrying over days or totals.
  void mese(int anno, int mese, const char* data_in_lett) {
    s.Anno_Sel = QString::number(anno);
    s.Mese_Sel = mese - 1;
    Crea_Tot_Giorni_Mesi(s);
    Leggi_Giorni_Festivi(ambiente(), s);
    Crea_Giorni_Mese(ambiente(), s);
    s.Data_In_Lett = QString::fromLatin1(data_in_lett);
    Azzera_Tabelle_Dipendente(s);
  }
  // Both dates belong to the absence. totale matters to the holiday counts, which are split by it.
  void assenza(const QDate& da, const QDate& a, const char* codice, const char* totale = "") {
    db().execute(
        QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
                       "fs_assdip_assen, fs_assdip_tot_ass) VALUES ('900001', ?, ?, ?, ?)"),
        {da, a, QString::fromLatin1(codice), QString::fromLatin1(totale)});
  }
  // A null tipo is stored as a database Null, which is how a test makes an entry without a kind.
  void scrittura(const char* id, const QDate& data, const char* durata, const char* codice, const char* tipo,
                 const char* dipendente = "900001") {
    db().execute(
        QStringLiteral("INSERT INTO tb_peo_assbdip (fs_assbdip_dip_id, fs_assbdip_id, fd_assbdip_data, "
                       "ft_assbdip_durata, fs_assbdip_codass, fs_assbdip_tp) VALUES (?, ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(dipendente), QString::fromLatin1(id), data, ora(durata),
         QString::fromLatin1(codice), tipo ? QVariant(QString::fromLatin1(tipo)) : QVariant()});
  }
  // Joins days 1 to n; slot 0 is unused. Empty days become a dash so that positions in the
  // expected text still match the days.
  QString giorni(const std::array<QString, 32>& t, int n) {
    QStringList l;
    for (int d = 1; d <= n; ++d) l << (t[d].isEmpty() ? QStringLiteral("-") : t[d]);
    return l.join(QLatin1Char(' '));
  }
};

// The sick leave shows from day 1 to 5, its January days being outside the month. On the 15th the
// rest replaces FER, and Sunday the 16th ends up empty rather than keeping FER. The rest of 8 to
// 10 January adds 3 x 100 = 300 to the total.
TEST_F(Caricamento, LeAssenzeDelMese) {
  assenza(QDate(2025, 1, 28), QDate(2025, 2, 5), "MAL");
  assenza(QDate(2025, 2, 14), QDate(2025, 2, 17), "FER");
  assenza(QDate(2025, 2, 15), QDate(2025, 2, 16), "RIPC");  // Sunday 16 left empty
  assenza(QDate(2025, 1, 8), QDate(2025, 1, 10), "RIPC");   // before the month: three rest days
  mese(2025, 2, "20240901");
  Leggi_Assenze_Dip(ambiente(), s);
  EXPECT_EQ(giorni(s.Assenza_Giorno, 28),
            QStringLiteral("MAL MAL MAL MAL MAL - - - - - - - - FER RIPC - FER - - - - - - - - - - -"));
  EXPECT_EQ(s.Progressivi_Mese[1], 300);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Caricamento, RiposoSuUnFestivoENessunPeriodoPrecedente) {
  // 1 November 2024 is a holiday of the demo; 3 November a Sunday.
  assenza(QDate(2024, 10, 30), QDate(2024, 11, 4), "RIPC");
  mese(2024, 11, "20241101");  // the reading starts with the month: nothing before it
  Leggi_Assenze_Dip(ambiente(), s);
  // Friday the 1st is a holiday and the 3rd a Sunday, so of the rest period only the 2nd and the
  // 4th are marked.
  EXPECT_EQ(giorni(s.Assenza_Giorno, 5), QStringLiteral("- RIPC - RIPC -"));
  EXPECT_EQ(s.Progressivi_Mese[1], 0);

  // The same reaching back into October when the reading starts before.
  mese(2024, 11, "20240901");
  Leggi_Assenze_Dip(ambiente(), s);
  // 30 and 31 October now fall within the reading: 2 x 100.
  EXPECT_EQ(s.Progressivi_Mese[1], 200);

  // An empty rest code marks nothing as compensatory rest.
  s.Cod_Rip_Com.clear();
  mese(2024, 11, "20240901");
  Leggi_Assenze_Dip(ambiente(), s);
  // Without a rest code RIPC is an ordinary absence, so it also covers the holiday and the Sunday
  // and adds nothing to the total.
  EXPECT_EQ(giorni(s.Assenza_Giorno, 5), QStringLiteral("RIPC RIPC RIPC RIPC -"));
  EXPECT_EQ(s.Progressivi_Mese[1], 0);
}

// Having no assignment at all differs from having one that does not touch the month. The first
// gives a message and module 1 on all days; the second leaves the days at 0 without a message,
// which the final count of 1 confirms.
TEST_F(Caricamento, IModuliDelMese) {
  mese(2025, 3, "20240901");
  host().answerMessage(platform::mb::Ok, QStringLiteral("non ha un modulo orario attivo"));
  Leggi_Moduli_Orario_Dip(ambiente(), s);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages()[0].text,
      QStringLiteral("Attenzione, il dipendente 900001 - ROSSI ANNA non ha un modulo orario attivo nel mese "
                     "selezionato. Si assume per default il modulo 1"));
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(s.Modulo_Giorno[d], 1) << d;

  assegna("900001", 2, 1, QDate(2024, 9, 1), QDate(2025, 2, 28));
  Azzera_Tabelle_Dipendente(s);
  Leggi_Moduli_Orario_Dip(ambiente(), s);
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(s.Modulo_Giorno[d], 0) << d;

  // An open assignment from the 10th; overlapping it, a later start wins its days.
  assegna("900001", 3, 1, QDate(2025, 3, 10));
  assegna("900001", 4, 1, QDate(2025, 3, 20), QDate(2025, 3, 22));
  // The tables are emptied before each new read, so a day expected at 0 cannot show the module of
  // an earlier read.
  Azzera_Tabelle_Dipendente(s);
  Leggi_Moduli_Orario_Dip(ambiente(), s);
  EXPECT_EQ(s.Modulo_Giorno[9], 0);
  EXPECT_EQ(s.Modulo_Giorno[10], 3);
  EXPECT_EQ(s.Modulo_Giorno[20], 4);
  EXPECT_EQ(s.Modulo_Giorno[22], 4);
  // Once the shorter assignment ends on the 22nd, the open one applies again.
  EXPECT_EQ(s.Modulo_Giorno[23], 3);
  EXPECT_EQ(s.Modulo_Giorno[31], 3);
  EXPECT_EQ(host().messages().size(), 1u);
}

// The first index of Minuti_Giorno is the day, the second a column that depends on the kind: U
// goes to 3 and T to 4. The running totals use the same column, so the 01.30 of 31 January becomes
// 90 in column 3.
TEST_F(Caricamento, LeScrittureDelMeseEPrecedenti) {
  codice("TREC", "U", "1", "00.00");
  scrittura("000001", QDate(2025, 1, 31), "01.30", "TREC", "U");  // Data_Fi_Lett: totals only
  scrittura("000002", QDate(2025, 2, 1), "02.00", "TREC", "U");   // day 1
  scrittura("000003", QDate(2024, 8, 31), "03.00", "TREC", "U");  // before the reading
  scrittura("000004", QDate(2025, 3, 1), "04.00", "TREC", "U");   // after the month
  scrittura("000005", QDate(2025, 2, 10), "00.45", "STR", "T");
  mese(2025, 2, "20240901");
  Leggi_Permessi_Recuperi_Dip(ambiente(), s);
  EXPECT_EQ(s.Progressivi_Mese[3], 90);
  EXPECT_EQ(s.Minuti_Giorno[1][3], 120);
  EXPECT_EQ(s.Minuti_Giorno[10][4], 45);
  int somma = 0;
  for (const auto& g : s.Minuti_Giorno)
    for (int v : g) somma += v;
  // 120 + 45: summing the whole table shows that the entries of 31 August, 31 January and 1 March
  // reached no day.
  EXPECT_EQ(somma, 165);
  EXPECT_TRUE(host().messages().empty());

  // An entry before the month without a kind is reported and not counted.
  db().execute(
      QStringLiteral("INSERT INTO tb_peo_assbdip (fs_assbdip_dip_id, fs_assbdip_id, fd_assbdip_data, "
                     "ft_assbdip_durata, fs_assbdip_codass) VALUES ('900001', '000006', '2025-01-15', "
                     "'1900-01-01 01:00:00', 'REC')"));
  Azzera_Tabelle_Dipendente(s);
  host().answerMessage(platform::mb::Ok, QStringLiteral("Filtra_X_data"));
  Leggi_Permessi_Recuperi_Dip(ambiente(), s);
  EXPECT_EQ(host().messages().size(), 1u);
  // Had the hour without a kind been counted, this would be 150.
  EXPECT_EQ(s.Progressivi_Mese[3], 90);
}

TEST_F(Caricamento, NellaCorsaLeScrittureDiOgniDipendenteComeLetteDaSole) {
  codice("TREC", "U", "1", "00.00");
  codice("TPER", "P", "0", "00.00");
  // Two employees' entries, stored out of order: before the month, in it, after it, one without a
  // kind before the month (reported); a third employee has none.
  scrittura("000003", QDate(2025, 2, 1), "02.00", "TREC", "U");
  scrittura("000001", QDate(2025, 1, 31), "01.30", "TREC", "U");
  scrittura("000002", QDate(2025, 2, 3), "00.40", "TPER", "P", "900002");
  scrittura("000005", QDate(2025, 3, 1), "04.00", "TREC", "U", "900002");
  scrittura("000002", QDate(2025, 2, 10), "00.45", "TPER", "P");
  scrittura("000001", QDate(2025, 1, 15), "01.00", "TREC", nullptr, "900002");
  scrittura("000003", QDate(2025, 1, 20), "00.20", "TPER", "P", "900002");
  mese(2025, 2, "20240901");

  // What one read leaves behind. The number of messages is part of the comparison, so a read
  // inside the run must also repeat the report about the entry without a kind.
  struct Esito {
    decltype(s.Minuti_Giorno) minuti;
    decltype(s.Progressivi_Mese) progressivi;
    std::size_t messaggi;
    bool operator==(const Esito&) const = default;
  };
  // Messages pile up over the whole test, hence the difference from the count before the read.
  // Just 900002 has an entry to report, so an answer is prepared for that employee alone.
  const auto leggi = [&](const char* dipendente) {
    s.fs_dip_id = QString::fromLatin1(dipendente);
    Azzera_Tabelle_Dipendente(s);
    const std::size_t prima = host().messages().size();
    if (s.fs_dip_id == QStringLiteral("900002"))
      host().answerMessage(platform::mb::Ok, QStringLiteral("Filtra_X_data"));
    Leggi_Permessi_Recuperi_Dip(ambiente(), s);
    return Esito{s.Minuti_Giorno, s.Progressivi_Mese, host().messages().size() - prima};
  };
  // These reference results have to be taken before the run is opened, otherwise the run would be
  // compared with itself.
  std::vector<Esito> da_sole;
  for (const char* d : {"900001", "900002", "900003"}) da_sole.push_back(leggi(d));
  EXPECT_EQ(da_sole[0].minuti[1][3], 120);
  EXPECT_EQ(da_sole[0].progressivi[3], 90);
  EXPECT_EQ(da_sole[1].messaggi, 1u);
  // An employee without entries leaves zeros everywhere and no message.
  EXPECT_EQ(da_sole[2], Esito{});

  // The run lasts as long as this object, so the reads below all take place inside it.
  output::Memo_Letture::Corsa corsa(ambiente());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(leggi(i == 0 ? "900001" : i == 1 ? "900002" : "900003"), da_sole[i]) << i;
}

// A host table whose employee column compares otherwise than the demo's: inside a run every
// employee still gets exactly the entries his own read finds by the database's comparison (without
// case, without trailing blanks, as a number), also beside a code kept as bytes, or Null beside an
// empty code.
TEST_F(Caricamento, NellaCorsaLeScrittureComeLeTrovaIlConfrontoDellaColonna) {
  struct Caso {
    const char* tipo;                                            // the employee column's type
    std::vector<std::pair<const char*, const char*>> scritture;  // employee, entry
    const char* copia;  // the employee column's value in a copy of entry 000001, or nullptr
    std::vector<const char*> dipendenti;
    int minuti;  // the first employee's minutes read alone
  };
  // Each entry is worth 60 minutes, so the last figure tells how many rows the first employee's
  // own read finds. Without case AB0001 finds both spellings, 120; with BINARY just its own, 60.
  // On the integer column 0900001 finds 900001. The copies as bytes or Null must not match, so
  // those cases stay at 60. The last column type omits NOT NULL because its copy stores a Null
  // there.
  const std::vector<Caso> casi{
      {"varchar(10) COLLATE NOCASE NOT NULL",
       {{"ab0001", "000001"}, {"AB0001", "000002"}, {"cd0001", "000003"}},
       nullptr,
       {"AB0001", "ab0001", "CD0001"},
       120},
      {"varchar(10) COLLATE BINARY NOT NULL",
       {{"ab0001", "000001"}, {"AB0001", "000002"}},
       nullptr,
       {"AB0001", "ab0001"},
       60},
      {"char(10) COLLATE RTRIM NOT NULL", {{"900001    ", "000001"}}, nullptr, {"900001"}, 60},
      {"integer NOT NULL", {{"900001", "000001"}}, nullptr, {"0900001", "900001"}, 60},
      {"varchar(10) COLLATE NOCASE NOT NULL", {{"900001", "000001"}}, "x'393030303031'", {"900001"}, 60},
      {"varchar(10) COLLATE NOCASE", {{"", "000001"}, {"900001", "000002"}}, "NULL", {"", "900001"}, 60},
  };
  codice("TREC", "U", "1", "00.00");
  mese(2025, 2, "20240901");
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.tipo);
    // The comparison belongs to the column, so the table is rebuilt for every case, which also
    // drops the rows of the case before.
    db().execute(QStringLiteral("DROP TABLE tb_peo_assbdip"));
    db().execute(QStringLiteral("CREATE TABLE tb_peo_assbdip (fs_assbdip_dip_id %1, fs_assbdip_id "
                                "varchar(6) NOT NULL, fd_assbdip_data datetime, ft_assbdip_h_ini datetime, "
                                "ft_assbdip_durata datetime, fs_assbdip_codass varchar(4), fs_assbdip_desc "
                                "varchar(50), fs_assbdip_tp varchar(1), PRIMARY KEY (fs_assbdip_dip_id, "
                                "fs_assbdip_id))")
                     .arg(QString::fromLatin1(caso.tipo)));
    for (const auto& [dip, id] : caso.scritture) scrittura(id, QDate(2025, 2, 3), "01.00", "TREC", "U", dip);
    // The copy gets its own number to avoid the primary key of the original. Its employee value
    // goes into the SQL text, as it is a literal and not a string to bind.
    if (caso.copia)
      db().execute(QStringLiteral("INSERT INTO tb_peo_assbdip SELECT %1, '000009', fd_assbdip_data, "
                                  "ft_assbdip_h_ini, ft_assbdip_durata, fs_assbdip_codass, fs_assbdip_desc, "
                                  "fs_assbdip_tp FROM tb_peo_assbdip WHERE fs_assbdip_id = '000001'")
                       .arg(QString::fromLatin1(caso.copia)));
    const auto leggi = [&](const char* dipendente) {
      s.fs_dip_id = QString::fromLatin1(dipendente);
      Azzera_Tabelle_Dipendente(s);
      Leggi_Permessi_Recuperi_Dip(ambiente(), s);
      return std::pair{s.Minuti_Giorno, s.Progressivi_Mese};
    };
    std::vector<decltype(leggi(""))> da_sole;
    for (const char* d : caso.dipendenti) da_sole.push_back(leggi(d));
    int minuti = 0;
    for (const auto& giorno : da_sole[0].first)
      for (const int m : giorno) minuti += m;
    EXPECT_EQ(minuti, caso.minuti);
    // Opened inside the loop, the run ends with its case, before the next one drops the table.
    output::Memo_Letture::Corsa corsa(ambiente());
    for (std::size_t i = 0; i < caso.dipendenti.size(); ++i)
      EXPECT_EQ(leggi(caso.dipendenti[i]) == da_sole[i], true) << caso.dipendenti[i];
  }
}

// The counters are split by the absence's total code: CO in 1, COAP in 2 and RFS in 3 for the
// current school year, CO of the previous year in 4; ALTRO is not counted. Days count up to the
// end of the selected month, so in October 28/10-05/11 gives 4. The previous year's 26/02-04/03
// has 8 days less Sunday 3 March, which makes 7.
TEST_F(Caricamento, LeFerieDeiDueAnniScolastici) {
  assenza(QDate(2024, 10, 28), QDate(2024, 11, 5), "FER", "CO");
  assenza(QDate(2024, 10, 2), QDate(2024, 10, 2), "FER", "COAP");
  assenza(QDate(2024, 10, 7), QDate(2024, 10, 8), "FER", "RFS");
  assenza(QDate(2024, 10, 9), QDate(2024, 10, 9), "FER", "ALTRO");
  assenza(QDate(2024, 2, 26), QDate(2024, 3, 4), "FER", "CO");
  assenza(QDate(2024, 8, 30), QDate(2024, 9, 2), "FER", "CO");  // across 31 August: neither year
  mese(2024, 10, "20240901");
  // Added after the month is prepared, this makes 2 October a holiday, so the COAP day drops to 0.
  // The next call of mese reads the list afresh and removes it.
  s.Elenco_Festivi << QStringLiteral("02/10/0000");
  Leggi_Ferie_Anni_Dip(ambiente(), s, s.fs_dip_id);
  EXPECT_EQ(s.Contatori_Totali, (std::array<int, 11>{0, 4, 0, 2, 7, 0, 0, 0, 0, 0, 0}));

  // Emptied by hand so that the figures for March stand alone.
  s.Contatori_Totali.fill(0);
  mese(2025, 3, "20240901");
  Leggi_Ferie_Anni_Dip(ambiente(), s, s.fs_dip_id);
  // Current year: 28/10-05/11 less Sunday 3/11 and the holiday 1/11; 2/10 is no holiday now.
  EXPECT_EQ(s.Contatori_Totali, (std::array<int, 11>{0, 7, 1, 2, 7, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
