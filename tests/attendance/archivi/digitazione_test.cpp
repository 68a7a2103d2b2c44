/*
 * Checks the functions that turn typed digits into times and durations, and the check a week of
 * times has to pass before it is saved. It works on values in memory and needs no database. The
 * week keeps its times in Ora: cell 0 holds the weekly minutes of a flexible module, and weekday d
 * (1 is Sunday) has its four times in cells d, d+7, d+14 and d+21. Controlla_Modulo reads those
 * cells and the totals in T_Ore, which Calcola_Ore has to bring up to date first.
 */
#include "attendance/digitazione.h"

#include <gtest/gtest.h>

namespace {

TEST(Digitazione, OrarioDelleCelle) {
  // Minutes above 59 give the next full hour, without carrying the excess: 0875 is 09:00, not
  // 09:15, and 2375 passes midnight to 00:00. Of five digits the last four count, so 12345 is
  // 23:45.
  const std::pair<const char*, const char*> casi[] = {
      {"8", "08:00"},    {"12", "12:00"},   {"830", "08:30"},  {"0830", "08:30"}, {"0875", "09:00"},
      {"2359", "23:59"}, {"2375", "00:00"}, {"2460", "00:00"}, {"", "00:00"},     {"00:00", "00:00"},
      {"12345", "23:45"}, {" 9 ", "09:00"},
  };
  for (const auto& [digitato, atteso] : casi)
    EXPECT_EQ(attendance::Orario_Digitato(QString::fromLatin1(digitato)), QString::fromLatin1(atteso)) << digitato;
}

TEST(Digitazione, UscitaControEntrataSoloLeOre) {
  // An exit in an earlier hour than the entry is emptied to 00:00.
  EXPECT_EQ(attendance::Uscita_Contro_Entrata(QStringLiteral("08:00"), QStringLiteral("07:00")), QStringLiteral("00:00"));
  // 08:10 against 08:30: same hour, accepted on leaving the cell.
  EXPECT_EQ(attendance::Uscita_Contro_Entrata(QStringLiteral("08:30"), QStringLiteral("08:10")), QStringLiteral("08:10"));
  EXPECT_EQ(attendance::Uscita_Contro_Entrata(QStringLiteral("08:00"), QStringLiteral("14:00")), QStringLiteral("14:00"));
}

TEST(Digitazione, DurataMassima) {
  // Unlike a time of day, a duration may be a full 24:00.
  const std::pair<const char*, const char*> casi[] = {
      {"7", "07:00"},    {"130", "01:30"},  {"0130", "01:30"}, {"0975", "10:00"}, {"2430", "01:30"},
      {"2400", "24:00"}, {"9999", "00:00"}, {"", "00:00"},     {"12345", "23:45"}, {"0230", "02:30"},
  };
  for (const auto& [digitato, atteso] : casi)
    EXPECT_EQ(attendance::Durata_Digitata(QString::fromLatin1(digitato)), QString::fromLatin1(atteso)) << digitato;
}

attendance::Settimana_Modulo vuota() {
  attendance::Settimana_Modulo s;
  s.azzera();
  return s;
}

TEST(Digitazione, IRifiutiDelSalvataggioNellOrdine) {
  attendance::Settimana_Modulo s = vuota();
  // Outcome 1 refuses code 0, outcome 2 a description of blanks only, and 0 accepts, even for a
  // week without times.
  EXPECT_EQ(attendance::Controlla_Modulo(s, QStringLiteral("0"), QStringLiteral("x")).esito, 1);
  EXPECT_EQ(attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("  ")).esito, 2);
  EXPECT_EQ(attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova")).esito, 0);

  // An exit before its entry is found after the incomplete pairs, in cell order.
  s.Ora[2] = QStringLiteral("08:30");
  // Monday's exit, in the same hour as its entry: the cell accepts it, so the check on saving has
  // to catch it.
  s.Ora[9] = QStringLiteral("08:10");
  // Tuesday's second entry, whose exit (cell 24) stays empty.
  s.Ora[17] = QStringLiteral("15:00");
  attendance::Rifiuto_Modulo r = attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova"));
  EXPECT_EQ(r.esito, 3);
  // An incomplete pair puts the focus on Sunday's entry, whichever cell it is.
  EXPECT_EQ(r.cella, 1);
  EXPECT_EQ(r.messaggio, QStringLiteral("A fronte di un'ora di entrata occorre sempre l'ora di uscita"));
  s.Ora[17] = QStringLiteral("00:00");
  // Wednesday's second exit, whose entry (cell 18) is empty.
  s.Ora[25] = QStringLiteral("18:00");
  r = attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova"));
  EXPECT_EQ(r.cella, 1);
  EXPECT_EQ(r.messaggio, QStringLiteral("A fronte di un'ora di uscita occorre sempre l'ora di ingresso"));
  s.Ora[25] = QStringLiteral("00:00");
  r = attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova"));
  EXPECT_EQ(r.esito, 3);
  EXPECT_EQ(r.cella, 9);
  EXPECT_EQ(r.messaggio, QStringLiteral("L'ora di uscita deve essere successiva all'ora di entrata"));
  // Equal times are refused too: the exit has to be strictly later.
  s.Ora[9] = QStringLiteral("08:30");
  EXPECT_EQ(attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova")).cella, 9);
  s.Ora[9] = QStringLiteral("14:00");
  EXPECT_EQ(attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova")).esito, 0);
}

TEST(Digitazione, IMinutiSettimanaliNonSuperano9999) {
  attendance::Settimana_Modulo s = vuota();
  s.Flessibile = true;
  // 9999 is the last accepted value, because the coded description keeps the minutes in four
  // digits.
  s.Ora[0] = QStringLiteral("10000");
  attendance::Rifiuto_Modulo r = attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova"));
  EXPECT_EQ(r.esito, 3);
  EXPECT_EQ(r.cella, 0);
  EXPECT_EQ(r.messaggio, QStringLiteral("I minuti settimanali del modulo non possono superare 9999"));
  s.Ora[0] = QStringLiteral("9999");
  EXPECT_EQ(attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova")).esito, 0);

  // Seven days of 00:01-23:59: 7 x 1438 minutes are worked out above 9999.
  s = vuota();
  for (int d = 1; d <= 7; ++d) {
    s.Ora[static_cast<size_t>(d)] = QStringLiteral("00:01");
    s.Ora[static_cast<size_t>(d + 7)] = QStringLiteral("23:59");
    // The weekly minutes come from the totals, so without this call the 10066 minutes would not be
    // seen.
    attendance::Calcola_Ore(s, d);
  }
  r = attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova"));
  EXPECT_EQ(r.esito, 3);
  EXPECT_EQ(r.cella, 1);
}

TEST(Digitazione, IMinutiSettimanaliNonScendonoSottoZero) {
  // Totals that no times give (a week of -360 minutes): refused as a week above 9999 is.
  attendance::Settimana_Modulo s = vuota();
  // Written straight into the totals, Tuesday's and the week's, while the times stay empty.
  s.T_Ore[10] = QStringLiteral("-6:00");
  s.T_Ore[15] = QStringLiteral("-6:00");
  attendance::Rifiuto_Modulo r = attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova"));
  EXPECT_EQ(r.esito, 3);
  EXPECT_EQ(r.cella, 1);
  EXPECT_EQ(r.messaggio, QStringLiteral("I minuti settimanali del modulo non possono superare 9999"));
  // A flexible module without times whose weekly minutes are below 0.
  s = vuota();
  s.Flessibile = true;
  s.Ora[0] = QStringLiteral("-10");
  r = attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova"));
  EXPECT_EQ(r.esito, 3);
  EXPECT_EQ(r.cella, 0);
  EXPECT_EQ(r.messaggio, QStringLiteral("I minuti settimanali del modulo non possono superare 9999"));
  // Zero minutes are still accepted for a flexible module.
  s.Ora[0] = QStringLiteral("0");
  EXPECT_EQ(attendance::Controlla_Modulo(s, QStringLiteral("7"), QStringLiteral("Prova")).esito, 0);
}

}  // namespace
