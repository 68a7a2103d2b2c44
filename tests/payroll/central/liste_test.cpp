/*
 * Checks the lists offered for choosing saved payments, chapters and compensations, and their
 * registration as record types of the shared selector. The list functions take one fixed-width key
 * whose positions act as filters, and return rows already formatted for display. The fixture
 * empties two tables and fills them with a few rows that differ in year, plan and area, so an
 * expected list also proves which rows were left out.
 */
#include "payroll/central/liste_cu.h"
#include "payroll/central/tabelle_cu.h"

#include "output/list_rec_tipi.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll::cedolino_unico;

class ListeCU : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    short esito = 0;
    Crea_Tabelle_Cedolino_Unico_Brondal(ambiente(), esito);
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_tes_brondal"));
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_tes_brondal"));
    // Row 2 has no object, so its list line falls back to the file name straord.xml. Row 3 is the
    // one with area flag '1', which keeps it out of the keys ending in 0.
    db().execute(QStringLiteral(
        "INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, fs_tes_capitolo, "
        "fs_tes_sottoconto, fs_tes_Str_Retr, fs_tes_nome_file, fs_tes_oggetto, fs_tes_flg1) VALUES "
        "(1, '0001', '2023', '11', '2155', '05', 'A006', 'fis.xml', 'Fondo novembre', '0'), "
        "(2, '0001', '2024', '03', '2155', '06', 'AA01', 'straord.xml', NULL, '0'), "
        "(3, '0001', '2024', '03', '2154', '07', '0692', 'Sti_03_2024.xml', 'Stipendi', '1')"));
    // Inserted out of order on purpose: the expected lists come back sorted by year, chapter and
    // plan, which insertion order would not give.
    db().execute(QStringLiteral(
        "INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, fs_fi_tes_sottoconto, "
        "fs_fi_tes_des_cap, fs_fi_tes_flg1) VALUES ('2024', '2155', '06', 'B', '0'), ('2023', '2155', '05', 'A', NULL), "
        "('2024', '2155', '05', 'C', '0'), ('2024', '2154', '07', 'D', '1')"));
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
};

TEST_F(ListeCU, ListeSalvatePerChiave) {
  // Year, month, chapter, plan, compensation and area in their places.
  EXPECT_EQ(Righe_Liste_Salvate(ambiente(), QStringLiteral("9999") + QString(12, QLatin1Char(' ')) + QStringLiteral("0")),
            (QStringList{"     2|2024|03|2155/06|straord.xml", "     1|2023|11|2155/05|Fondo novembre"}));
  // Blanks leave a field unfiltered and year 9999 stands for all years. The 12 blanks cover month
  // (2), chapter (4), plan (2) and compensation (4), which puts the area flag at the 17th
  // character.
  EXPECT_EQ(Righe_Liste_Salvate(ambiente(), QStringLiteral("2024") + QString(12, QLatin1Char(' ')) + QStringLiteral("1")),
            (QStringList{"     3|2024|03|2154/07|Stipendi"}));
  // All fields filled: 2023, 11, 2155, 05, A006, area 0.
  EXPECT_EQ(Righe_Liste_Salvate(ambiente(), QStringLiteral("202311215505A0060")),
            (QStringList{"     1|2023|11|2155/05|Fondo novembre"}));
  EXPECT_TRUE(Righe_Liste_Salvate(ambiente(), QStringLiteral("202312") + QString(10, QLatin1Char(' ')) + QStringLiteral("0"))
                  .isEmpty());
}

TEST_F(ListeCU, CapitoliInOrdineDiTabellaPerAnnoEArea) {
  EXPECT_EQ(Righe_Capitoli(ambiente(), QStringLiteral("2024      0")),
            (QStringList{"2024|2155|05|C", "2024|2155|06|B"}));
  // A NULL area counts as accessory pay.
  EXPECT_EQ(Righe_Capitoli(ambiente(), QStringLiteral("9999      0")),
            (QStringList{"2023|2155|05|A", "2024|2155|05|C", "2024|2155|06|B"}));
  // With the key ending after the year there is no area filter, so the fourth row, area '1', is
  // counted too.
  EXPECT_EQ(Righe_Capitoli(ambiente(), QStringLiteral("9999")).size(), 4);
  EXPECT_EQ(Righe_Capitoli(ambiente(), QStringLiteral("20242154061")), QStringList());
  EXPECT_EQ(Righe_Capitoli(ambiente(), QStringLiteral("20242154071")), (QStringList{"2024|2154|07|D"}));
}

TEST_F(ListeCU, CompensiESottoCompensi) {
  const QStringList accessori = Righe_Compensi(QString(), false);
  ASSERT_EQ(accessori.size(), 14);
  EXPECT_TRUE(accessori.first().startsWith(QStringLiteral("A006")));
  EXPECT_TRUE(accessori.last().startsWith(QStringLiteral("HH01")));
  EXPECT_EQ(Righe_Compensi(QString(), true).size(), 3);
  EXPECT_EQ(Righe_Compensi(QStringLiteral("AA02"), false), (QStringList{"AA02 ACCESSORIO BASE A IMPORTI     "}));
  EXPECT_TRUE(Righe_Compensi(QStringLiteral("ZZ"), false).isEmpty());
  // The key is a compensation code of four characters, optionally followed by a sub-compensation
  // of four. A known pair narrows the list to one row, while an unknown one such as XX99 gives the
  // full list of AA01 again.
  EXPECT_EQ(Righe_Sotto_Compensi(QStringLiteral("AA01")).size(), 3);
  EXPECT_EQ(Righe_Sotto_Compensi(QStringLiteral("AA01ST03")), (QStringList{"ST03 STRAORDIN. NOTTURNO O FESTIVO "}));
  EXPECT_EQ(Righe_Sotto_Compensi(QStringLiteral("AA01XX99")).size(), 3);
  EXPECT_EQ(Righe_Sotto_Compensi(QStringLiteral("A006")).size(), 16);
  EXPECT_TRUE(Righe_Sotto_Compensi(QStringLiteral("0692")).isEmpty());
  EXPECT_TRUE(Righe_Sotto_Compensi(QString()).isEmpty());
}

TEST_F(ListeCU, RegistrateNelSelettore) {
  Registra_Liste_Cedolino_Unico(ambiente());
  const output::Lista_Record_Tipi& tipi = output::lista_record_tipi(ambiente());
  for (const int tipo : {6, 9, 12, 13, 14, 15}) EXPECT_NE(tipi.trova(tipo), nullptr) << tipo;
  // An empty key must work through the selector as well; type 12 gives the same 14 rows that
  // Righe_Compensi lists for accessory pay.
  EXPECT_EQ(tipi.trova(14)->sorgente(ambiente(), QString()).righe.size(), 3);
  EXPECT_EQ(tipi.trova(12)->sorgente(ambiente(), QString()).righe.size(), 14);
}

}  // namespace
