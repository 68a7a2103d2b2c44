/*
 * Checks how many minutes the rest days of a period are worth, and how the module code of an entry
 * punch is read. Most tests assign a module to employee 900001, set Min_Rip_Com and count a
 * period, whose total the engine leaves in slot 1 of Progressivi_Mese. For a fixed module a
 * Min_Rip_Com above zero wins over the day rows. For a flexible one the weekly average comes
 * first, and a coded entry punch can replace the assigned module.
 */
#include "attendance/engine/riposi.h"

#include "prova_motore.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::engine;
using prova_motore::Motore;

class Riposi : public Motore {
 protected:
  Riposi() {
    // Module 1: Monday to Friday 08.00-14.00, no Saturday row, Sunday empty.
    testata(1, QStringLiteral("Fisso").leftJustified(36) + QStringLiteral("000nsssssn1800"));
    for (int g = 2; g <= 6; ++g) giorno(1, g, "08.00", "14.00");
    giorno(1, 1, "00.00", "00.00");
    // After 36 columns of description come three digits, seven letters n or s, and the weekly
    // minutes. 2160 over five s is 432 a day, over the six of module 5 it is 360. Module 6 has no
    // average and module 7 no s to divide by.
    testata(4, QStringLiteral("Flessibile").leftJustified(36) + QStringLiteral("001nsssssn2160"));
    testata(5, QStringLiteral("Flessibile sei").leftJustified(36) + QStringLiteral("001nssssss2160"));
    testata(6, QStringLiteral("Senza media").leftJustified(36) + QStringLiteral("001nssssss0000"));
    testata(7, QStringLiteral("Senza giorni").leftJustified(36) + QStringLiteral("001nnnnnnn2160"));
    s.fs_dip_id = QStringLiteral("900001");
  }
  int conta(const char* dti, const char* dtf) {
    // Slot 1 starts from zero at each call, so no total leans on an earlier one; the 11 in slot 0
    // must come through untouched.
    s.Progressivi_Mese.fill(0);
    s.Progressivi_Mese[0] = 11;
    Conta_Riposo_Prima(ambiente(), s, QString::fromLatin1(dti), QString::fromLatin1(dtf));
    EXPECT_EQ(s.Progressivi_Mese[0], 11);
    return s.Progressivi_Mese[1];
  }
  void entrata(const char* giorno, const char* codice) {
    db().execute(
        QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES ('900001', ?, '1900-01-01 08:00:00', '1', ?)"),
        {QDate::fromString(QString::fromLatin1(giorno), QStringLiteral("yyyy-MM-dd")),
         QString::fromLatin1(codice)});
  }
};

TEST_F(Riposi, ModuloFisso) {
  assegna("900001", 1, 1, QDate(2024, 9, 1));
  s.Min_Rip_Com = 400;
  EXPECT_EQ(conta("20241004", "20241006"), 1200);  // Sunday included
  // Without a minimum the day rows decide: 08.00-14.00 is 360 minutes, and the missing Saturday
  // row counts 0 like the empty Sunday.
  s.Min_Rip_Com = 0;
  EXPECT_EQ(conta("20241004", "20241007"), 720);  // Fri 360, Sat and Sun 0, Mon 360
  EXPECT_EQ(conta("20241007", "20241004"), 0);    // ends before it starts
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Riposi, IlPeriodoSiTagliaPerMesiDiCalendario) {
  assegna("900001", 1, 1, QDate(2023, 9, 1));
  s.Min_Rip_Com = 100;
  // At 100 minutes a day each total is the number of days times 100; the last period is 2 + 29 +
  // 31 + 2 = 64 days. The 2023 period lies before the assignment begins and still counts.
  const struct {
    const char* dti;
    const char* dtf;
    int atteso;
  } casi[] = {
      {"20240130", "20240202", 400},                                  // four days
      {"20240228", "20240301", 300},                                  // 28, 29 February, 1 March
      {"20230228", "20230301", 200},  {"20241230", "20250102", 400},  // across the year end
      {"20240130", "20240402", 6400},                                 // four months
  };
  for (const auto& c : casi) EXPECT_EQ(conta(c.dti, c.dtf), c.atteso) << c.dti << "-" << c.dtf;
}

TEST_F(Riposi, ModuloFlessibile) {
  assegna("900001", 4, 1, QDate(2024, 9, 1));
  s.Min_Rip_Com = 100;
  EXPECT_EQ(conta("20241005", "20241007"), 3 * 432);  // the average, whatever the weekday

  // The module typed with the last coded entry punch earlier in the month decides.
  entrata("2024-10-01", "6");
  // The 2nd wins over the 1st, and the 0000 of the 3rd is passed over. Module 6 would have given
  // 200 here instead of 720.
  entrata("2024-10-02", "5");
  entrata("2024-10-03", "0000");
  EXPECT_EQ(conta("20241005", "20241006"), 2 * 360);
  // Not for a period over two months.
  EXPECT_EQ(conta("20241030", "20241101"), 3 * 432);
  // A period on the 1st has no day to look back on.
  EXPECT_EQ(conta("20241001", "20241001"), 432);

  // No average: Min_Rip_Com, then 360.
  db().execute(QStringLiteral("DELETE FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = '900001'"));
  entrata("2024-10-02", "6");
  EXPECT_EQ(conta("20241005", "20241006"), 200);
  s.Min_Rip_Com = 0;
  EXPECT_EQ(conta("20241005", "20241006"), 720);
  EXPECT_TRUE(host().messages().empty());

  // A module without working days: reported once in the run, each day worth 360.
  entrata("2024-10-03", "7");
  // One answer serves both counts, since the second must stay silent. The text given is only a
  // part of the message.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Conta_Riposo_Prima"));
  EXPECT_EQ(conta("20241005", "20241006"), 720);
  EXPECT_EQ(conta("20241005", "20241006"), 720);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages()[0].text.startsWith(QStringLiteral(
      "Si è verificato un errore nella Sub Conta_Riposo_Prima.L'elaboraz.ne riprende dal campo "
      "successivo:")));
}

TEST_F(Riposi, IlCodiceDellEntrata) {
  entrata("2024-10-02", " 5 ");
  entrata("2024-10-03", "0000");
  const struct {
    const char* giorno;
    const char* tipo;
    int non_trovato;
    const char* codice;
  } casi[] = {{"2024-10-02", "1", 0, "5"},
              {"2024-10-03", "1", 0, ""},
              {"2024-10-04", "1", 1, ""},
              {"2024-10-02", "0", 1, ""}};
  for (const auto& c : casi) {
    // Both outputs start with values that no case expects, so a call that left either one alone
    // would fail. A punch not found must also clear the code.
    int nt = -1;
    QString codice = QStringLiteral("prima");
    Leggi_Id_Tim_E_su_tb_peo_bdgdef(ambiente(), nt, QStringLiteral("900001"), QString::fromLatin1(c.giorno),
                                    QString::fromLatin1(c.tipo), codice);
    EXPECT_EQ(nt, c.non_trovato) << c.giorno << c.tipo;
    EXPECT_EQ(codice, QString::fromLatin1(c.codice)) << c.giorno << c.tipo;
  }
}

}  // namespace
