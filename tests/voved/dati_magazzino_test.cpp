/*
 * Searches the demo warehouse for a row of every kind listed in a table of labelled queries, then
 * for every movement type from 0 to 10 and for both directions, 'E' and 'U'. Both tests go through
 * righe of the shared fixture and only read. Most checks ask for one row or more, but two fix an
 * exact number, so adding demo articles or counters can break them as easily as removing some.
 */
#include "database_demo.h"

#include <gtest/gtest.h>

// The demo warehouse must give every column, filter, stock test, location case and summary row of
// the warehouse print something real to show.
namespace {
namespace dati_magazzino_test {

class DatiMagazzino : public DatabaseDemo {};

// Locations are text on the article and numbers in tb_mag_rep. Number 7 cast to text is '7', so an
// article with '007' doesn't meet it in the join and needs a case of its own. The '99' case asks
// that no school has a location 99, because its subquery doesn't look at the article's school;
// adding that location anywhere empties the case. An empty and a null location are also kept
// apart, as are a stock limit of 0 and a null one.
const CasoDemo presenti[] = {
    {"articoli non inventariabili",
     "SELECT * FROM tb_mag_art WHERE fs_art_sc = '0001' AND fs_art_tipo = 'N'"},
    {"articoli inventariabili", "SELECT * FROM tb_mag_art WHERE fs_art_sc = '0001' AND fs_art_tipo = 'I'"},
    {"inventariabile senza flag",
     "SELECT * FROM tb_mag_art WHERE fs_art_tipo = 'I' AND fs_art_f_fac IS NULL"},
    {"categorie N", "SELECT * FROM tb_mag_cat WHERE fs_cat_sc = '0001' AND fs_cat_tipo = 'N'"},
    {"categorie I", "SELECT * FROM tb_mag_cat WHERE fs_cat_sc = '0001' AND fs_cat_tipo = 'I'"},
    {"macro articoli", "SELECT * FROM tb_mag_mac WHERE fs_mac_sc = '0001'"},
    {"settori", "SELECT * FROM tb_mag_set WHERE fs_set_sc = '0001'"},
    {"categoria senza tabella",
     "SELECT * FROM tb_mag_art a WHERE NOT EXISTS (SELECT * FROM tb_mag_cat c WHERE c.fs_cat_sc = "
     "a.fs_art_sc AND "
     "c.fs_cat_id = a.fs_art_cat_id)"},
    {"ubicazione numero esistente",
     "SELECT * FROM tb_mag_art a JOIN tb_mag_rep r ON r.fs_rep_sc = a.fs_art_sc AND "
     "CAST(r.fi_rep_id AS TEXT) = a.fs_art_ubicaz"},
    {"ubicazione 007", "SELECT * FROM tb_mag_art WHERE fs_art_ubicaz = '007'"},
    {"ubicazione numero senza riga",
     "SELECT * FROM tb_mag_art WHERE fs_art_ubicaz = '99' AND NOT EXISTS (SELECT * FROM tb_mag_rep WHERE "
     "fi_rep_id = 99)"},
    {"ubicazione 0", "SELECT * FROM tb_mag_art WHERE fs_art_ubicaz = '0'"},
    {"ubicazione descrizione esistente",
     "SELECT * FROM tb_mag_art a JOIN tb_mag_rep r ON r.fs_rep_sc = a.fs_art_sc AND r.fs_rep_desc = "
     "a.fs_art_ubicaz"},
    {"ubicazione vuota",
     "SELECT * FROM tb_mag_art WHERE fs_art_ubicaz IS NOT NULL AND TRIM(fs_art_ubicaz) = ''"},
    {"ubicazione nulla", "SELECT * FROM tb_mag_art WHERE fs_art_ubicaz IS NULL"},
    {"scorta minima 0", "SELECT * FROM tb_mag_art WHERE fn_art_scmin = 0"},
    {"scorta minima nulla", "SELECT * FROM tb_mag_art WHERE fn_art_scmin IS NULL"},
    {"scorta massima 0", "SELECT * FROM tb_mag_art WHERE fn_art_scmax = 0"},
    {"scorta massima impostata", "SELECT * FROM tb_mag_art WHERE fn_art_scmax > 0"},
    {"scarico di tipo R", "SELECT * FROM tb_mag_movdt WHERE fs_movdt_tipo = 'R' AND fs_movdt_carscar = 'U'"},
    {"IVA nulla", "SELECT * FROM tb_mag_movdt WHERE fn_movdt_iva IS NULL"},
    {"IVA 0", "SELECT * FROM tb_mag_movdt WHERE fn_movdt_iva = 0"},
    {"IVA 22", "SELECT * FROM tb_mag_movdt WHERE fn_movdt_iva = 22"},
    {"data nulla", "SELECT * FROM tb_mag_movdt WHERE fd_movdt_data IS NULL"},
    {"anno precedente", "SELECT * FROM tb_mag_movdt WHERE fs_movdt_anno = '2023'"},
    {"ubicazioni in Sede", "SELECT * FROM tb_mag_rep WHERE UPPER(fs_rep_luogo) = 'SEDE'"},
    {"ubicazioni senza luogo", "SELECT * FROM tb_mag_rep WHERE fs_rep_luogo IS NULL"},
    {"contatore della sede",
     "SELECT * FROM tb_mag_seq WHERE fs_seq_sc = '0001' AND fs_seq_id = 'tb_mag_rep'"},
    {"un plesso con articoli", "SELECT * FROM tb_mag_art WHERE fs_art_sc <> '0001'"},
};

TEST_F(DatiMagazzino, OgniCasoDellaStampaHaQualcosaDaMostrare) {
  for (const CasoDemo& caso : presenti) EXPECT_GT(righe(caso.sql), 0) << caso.cosa;
}

TEST_F(DatiMagazzino, OgniTipoDiMovimentoCaricoEScarico) {
  // Types are compared as whole text, so rows of type '10' don't satisfy the check for '1'. The
  // buffer behind constData() belongs to a temporary that lives until the end of the full
  // expression, long enough for righe to run; a pointer kept in a variable for a later statement
  // would dangle.
  for (const char* tipo : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "10"})
    EXPECT_GT(righe(QStringLiteral("SELECT * FROM tb_mag_movdt WHERE fs_movdt_tipo = '%1'")
                        .arg(QLatin1String(tipo))
                        .toUtf8()
                        .constData()),
              0)
        << tipo;
  // Type 9 is left out of the list above and has its own check, so the two together cover 0 to 10.
  EXPECT_GT(righe("SELECT * FROM tb_mag_movdt WHERE fs_movdt_tipo = '9'"), 0);
  EXPECT_GT(righe("SELECT * FROM tb_mag_movdt WHERE fs_movdt_carscar = 'E'"), 0);
  EXPECT_GT(righe("SELECT * FROM tb_mag_movdt WHERE fs_movdt_carscar = 'U'"), 0);
  // Scaffale 3 on two articles, and a seat without a counter.
  EXPECT_EQ(righe("SELECT * FROM tb_mag_art WHERE fs_art_ubicaz = 'Scaffale 3'"), 2);
  // Counters may exist for school '0001' only. Since another case requires articles in a different
  // school, the demo always has a seat with articles and no counter row.
  EXPECT_EQ(righe("SELECT * FROM tb_mag_seq WHERE fs_seq_sc <> '0001'"), 0);
}

}  // namespace dati_magazzino_test
}  // namespace
