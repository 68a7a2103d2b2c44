/*
 * Calls the functions that prepare the header fields of a payment list directly, with plain
 * strings and no form or database, and compares the results with exact texts. The functions refuse
 * bad input in two ways, which callers must keep apart: Mese_Lista and Periodo_Del_Mese give a
 * result that tests false, while the name and subject functions give an empty string.
 * Tipo_Tassazione and Percentuale_Stipendio instead fall back on a default value.
 */
#include "payroll/central/campi_testata.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll::cedolino_unico;

TEST(CampiTestataCU, Mesi) {
  EXPECT_EQ(Mese_Lista(QStringLiteral("7")), QStringLiteral("07"));
  EXPECT_EQ(Mese_Lista(QStringLiteral("12")), QStringLiteral("12"));
  // The limit is on the month and not on the length of the text: three characters pass here
  // because they stand for 12.
  EXPECT_EQ(Mese_Lista(QStringLiteral("012")), QStringLiteral("12"));
  // 0 and 13 lie just outside the accepted range, and a sign or comma is refused even beside a
  // digit that would be valid alone.
  for (const char* m : {"0", "13", "", "1,", "+2"}) EXPECT_FALSE(Mese_Lista(QString::fromLatin1(m))) << m;
}

TEST(CampiTestataCU, PeriodoDelMeseConFebbraioBisestile) {
  const struct {
    const char* mese;
    const char* anno;
    const char* inizio;
    const char* fine;
  } casi[] = {{"02", "2024", "01/02/2024", "29/02/2024"}, {"02", "2025", "01/02/2025", "28/02/2025"},
              {"04", "2025", "01/04/2025", "30/04/2025"}, {"11", "2025", "01/11/2025", "30/11/2025"},
              {"12", "2025", "01/12/2025", "31/12/2025"}, {"01", "1900", "01/01/1900", "31/01/1900"}};
  for (const auto& c : casi) {
    const auto p = Periodo_Del_Mese(QString::fromLatin1(c.mese), QString::fromLatin1(c.anno));
    // ASSERT rather than EXPECT: p is dereferenced just below, so the test must stop if it holds
    // no period.
    ASSERT_TRUE(p) << c.mese << c.anno;
    EXPECT_EQ(p->first, QString::fromLatin1(c.inizio));
    EXPECT_EQ(p->second, QString::fromLatin1(c.fine));
  }
  for (const char* anno : {"24", "20245", "", "20a4"}) EXPECT_FALSE(Periodo_Del_Mese(QStringLiteral("03"), QString::fromLatin1(anno))) << anno;
}

TEST(CampiTestataCU, PianoNomeFileOggettoTassazionePercentuale) {
  EXPECT_EQ(Piano_Gestionale(QStringLiteral("5")), QStringLiteral("05"));
  // A longer code keeps its last two characters, a shorter one is padded with a zero, and an empty
  // one stays empty instead of becoming "00".
  EXPECT_EQ(Piano_Gestionale(QStringLiteral("123")), QStringLiteral("23"));
  EXPECT_EQ(Piano_Gestionale(QString()), QString());

  // A typed name wins over the built one and gains ".xml" unless it already ends so in any case,
  // hence "lista.txt.xml". The built name needs both the flag and a month.
  const struct {
    const char* testo;
    bool stipendi;
    const char* mese;
    const char* atteso;
  } file[] = {{"lista", false, "03", "lista.xml"},     {"lista.txt", false, "", "lista.txt.xml"},
              {"Lista.XmL", false, "", "Lista.XmL"},    {"", false, "03", ""},
              {"", true, "03", "Sti_03_2015.xml"},      {"", true, "", ""},
              {"mia", true, "03", "mia.xml"}};
  for (const auto& c : file)
    EXPECT_EQ(Nome_File_Lista(QString::fromLatin1(c.testo), c.stipendi, QString::fromLatin1(c.mese), QStringLiteral("2015")),
              QString::fromLatin1(c.atteso))
        << c.testo;

  EXPECT_EQ(Oggetto_Lista({}, true, QStringLiteral("03"), QStringLiteral("2015")),
            QStringLiteral("Stipendi Supplenti Temporanei mese di 03/2015"));
  EXPECT_EQ(Oggetto_Lista({}, false, QStringLiteral("03"), QStringLiteral("2015")), QString());
  EXPECT_EQ(Oggetto_Lista(QStringLiteral("Ore"), true, QStringLiteral("03"), QStringLiteral("2015")), QStringLiteral("Ore"));
  EXPECT_EQ(Oggetto_Lista({}, true, {}, QStringLiteral("2015")), QString());

  EXPECT_EQ(Tipo_Tassazione(QStringLiteral("ts")), QStringLiteral("TS"));
  EXPECT_EQ(Tipo_Tassazione(QStringLiteral("TC")), QStringLiteral("TC"));
  EXPECT_EQ(Tipo_Tassazione(QStringLiteral("XX")), QStringLiteral("TC"));
  EXPECT_EQ(Tipo_Tassazione(QString()), QStringLiteral("TC"));

  EXPECT_EQ(Percentuale_Stipendio(QString()), QStringLiteral("100"));
  EXPECT_EQ(Percentuale_Stipendio(QStringLiteral("0")), QStringLiteral("100"));
  EXPECT_EQ(Percentuale_Stipendio(QStringLiteral("50")), QStringLiteral("50"));

  EXPECT_FALSE(Colonna_Aperta(QString()));
  EXPECT_FALSE(Colonna_Aperta(QStringLiteral("0")));
  // The test is on the text and not on the amount: "0,00" counts as open although its value is
  // zero.
  EXPECT_TRUE(Colonna_Aperta(QStringLiteral("0,00")));
  EXPECT_TRUE(Colonna_Aperta(QStringLiteral("0,5")));
}

TEST(CampiTestataCU, FiltraDipendentiSulPrefissoConEstremiInclusi) {
  // A name is cut to the length of the bound before comparing: ROSSI becomes ROS and is kept by
  // ROS-ROS, while CARLI becomes C and falls after B. Case is ignored, an empty bound leaves its
  // side open, and salta is 1 for a name to skip.
  const struct {
    const char* cognome;
    const char* da;
    const char* a;
    short salta;
  } casi[] = {{"ROSSI", "ROS", "ROS", 0}, {"ROSA", "ROS", "ROS", 0},   {"ROS", "ROS", "ROS", 0},
              {"ROMA", "ROS", "ROS", 1},  {"RUSSO", "ROS", "ROS", 1},  {"rossi", "RO", "RO", 0},
              {"ABATE", "", "B", 0},      {"CARLI", "", "B", 1},      {"ZETA", "B", "", 0},
              {"ALFA", "B", "", 1},       {"BIANCHI", "", "", 0}};
  for (const auto& c : casi)
    EXPECT_EQ(Filtra_Dipendenti(QString::fromLatin1(c.cognome), QStringLiteral("MARIO"), QString::fromLatin1(c.da),
                                QString::fromLatin1(c.a)),
              c.salta)
        << c.cognome << " " << c.da << "-" << c.a;
}

}  // namespace
