// The selections of the attendance print window that need no control: the month's period, the
// hour selection, the typed hour, the carry-over proposal.

#include "attendance/prints/selezioni.h"
#include "attendance/engine/calendario.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::prints;

// The position counts months from zero, so 1 is February: 29 days in 2024 and 28 in 2023.
// Crea_Tot_Giorni_Mesi fills the month lengths from Anno_Sel, so the year is set first.
TEST(SelezioniStampa, IlPeriodoDelMeseSegueLaLunghezzaDelMeseDellAnno) {
  const struct {
    const char* anno;
    int posizione;
    const char* da;
    const char* a;
  } casi[] = {{"2024", 1, "01/02/2024", "29/02/2024"},
              {"2023", 1, "01/02/2023", "28/02/2023"},
              {"2024", 10, "01/11/2024", "30/11/2024"},
              {"2025", 11, "01/12/2025", "31/12/2025"}};
  for (const auto& c : casi) {
    attendance::engine::Stato_QVORSTFP s;
    s.Anno_Sel = QString::fromLatin1(c.anno);
    attendance::engine::Crea_Tot_Giorni_Mesi(s);
    const Periodo p = Periodo_Del_Mese(c.posizione, s.Anno_Sel, s.Giorni_Mesi);
    EXPECT_EQ(p.da, QString::fromLatin1(c.da));
    EXPECT_EQ(p.a, QString::fromLatin1(c.a));
  }
  EXPECT_EQ(Nomi_Mesi().size(), 12);
  EXPECT_EQ(Nomi_Mesi().at(7), QStringLiteral("AGOSTO"));
}

// The punch is the left side of the comparison: "=<" with 08:30 keeps 07:59 and drops 08:31. The
// cases on the exact hour separate "<" from "=<" and ">" from "=>".
TEST(SelezioniStampa, LaSelezioneDellOra) {
  const struct {
    const char* segno;
    const char* ora;
    const char* timbratura;
    // 1 drops the punch and 0 keeps it. An empty or unknown sign, such as "<<", drops nothing.
    int scarta;
  } casi[] = {
      {"=<", "08:30", "08:30", 0}, {"=<", "08:30", "07:59", 0}, {"=<", "08:30", "08:31", 1},
      {"<>", "12:00", "12:00", 1}, {"<>", "12:00", "11:59", 0}, {"<>", "12:00", "12:01", 0},
      {"=", "08:00", "08:00", 0},  {"=", "08:00", "08:01", 1},  {"<", "08:00", "08:00", 1},
      {"<", "08:00", "07:59", 0},  {">", "08:00", "08:00", 1},  {">", "08:00", "08:01", 0},
      {"=>", "08:00", "08:00", 0}, {"=>", "08:00", "07:59", 1}, {"", "08:00", "23:59", 0},
      {"<<", "08:00", "23:59", 0},
  };
  for (const auto& c : casi)
    EXPECT_EQ(Filtra_Per_Ora(QString::fromLatin1(c.segno), QString::fromLatin1(c.ora),
                             QString::fromLatin1(c.timbratura)),
              c.scarta)
        << c.segno << " " << c.ora << " " << c.timbratura;
}

// Accepts hours and minutes with a colon, or three or four bare digits whose last two are the
// minutes: "830" becomes 08:30. Outer blanks are ignored; a dot, a lone hour, five digits or a
// value past 23:59 is refused. The fixed width matters because as plain text "09:00" sorts before
// "8:30".
TEST(SelezioniStampa, LOraDigitataDiventaHhMm) {
  const struct {
    const char* digitata;
    const char* attesa;  // nullptr: refused
  } casi[] = {{"8:30", "08:30"},  {"08:30", "08:30"},  {"830", "08:30"},   {"0830", "08:30"},
              {"23:59", "23:59"}, {" 7:05 ", "07:05"}, {"24:00", nullptr}, {"8:60", nullptr},
              {"8.30", nullptr},  {"8", nullptr},      {"ab:cd", nullptr}, {"12345", nullptr},
              {"", nullptr}};
  for (const auto& c : casi) {
    // An empty result means refused. The "?" fallback below turns an unexpected refusal into a
    // plain mismatch instead of reading an empty optional.
    const std::optional<QString> ora = Ora_Normalizzata(QString::fromLatin1(c.digitata));
    if (c.attesa == nullptr)
      EXPECT_FALSE(ora.has_value()) << c.digitata;
    else
      EXPECT_EQ(ora.value_or(QStringLiteral("?")), QString::fromLatin1(c.attesa)) << c.digitata;
  }
  // Normalised, "8:30" compares as the time it is.
  EXPECT_EQ(Filtra_Per_Ora(QStringLiteral("=<"), *Ora_Normalizzata(QStringLiteral("8:30")),
                           QStringLiteral("09:00")),
            1);
}

TEST(SelezioniStampa, ISegniAmmessi) {
  // The equals sign comes first in the combined signs, so "=<" is valid and "<=" is not. The empty
  // sign is valid and means no selection by hour.
  for (const char* s : {"=", "<", ">", "<>", "=>", "=<", ""})
    EXPECT_TRUE(Segno_Ammesso(QString::fromLatin1(s))) << s;
  for (const char* s : {"==", "><", "<=", ">=", "x", "=<>"})
    EXPECT_FALSE(Segno_Ammesso(QString::fromLatin1(s))) << s;
}

// The date proposed is the start plus one year, and the month is the last one before that date,
// counted from zero. From 15/01/2024 comes 15/01/2025 with December (11), so the year steps back
// to 2024 while the date stays in 2025.
TEST(SelezioniStampa, LaPropostaDellaRipresaSaldi) {
  const struct {
    const char* inizio;
    const char* data;
    const char* anno;
    int mese;
  } casi[] = {{"20230901", "01/09/2024", "2024", 7},
              {"20240901", "01/09/2025", "2025", 7},
              {"20240115", "15/01/2025", "2024", 11},
              {"20240301", "01/03/2025", "2025", 1}};
  for (const auto& c : casi) {
    const Proposta_Ripresa p = Proponi_Ripresa(QString::fromLatin1(c.inizio));
    EXPECT_EQ(p.data, QString::fromLatin1(c.data)) << c.inizio;
    EXPECT_EQ(p.anno, QString::fromLatin1(c.anno)) << c.inizio;
    EXPECT_EQ(p.mese, c.mese) << c.inizio;
  }
}

// Blanks left by the input mask are replaced by leading zeros. An empty mask and an impossible
// date such as 31/02/2024 come back unchanged, so this function does not tell whether a date is
// valid.
TEST(SelezioniStampa, LaDataDellaCasellaRiscritta) {
  EXPECT_EQ(Testo_Data_Normalizzato(QStringLiteral("01/02/2024")), QStringLiteral("01/02/2024"));
  EXPECT_EQ(Testo_Data_Normalizzato(QStringLiteral("1 /2 /2024")), QStringLiteral("01/02/2024"));
  EXPECT_EQ(Testo_Data_Normalizzato(QStringLiteral("  /  /    ")), QStringLiteral("  /  /    "));
  EXPECT_EQ(Testo_Data_Normalizzato(QStringLiteral("31/02/2024")), QStringLiteral("31/02/2024"));
}

}  // namespace
