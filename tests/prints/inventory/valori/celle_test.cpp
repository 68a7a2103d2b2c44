/*
 * Checks the text and type of every printed inventory column, 0 to 24, that Cella_Bene gives for
 * an item. The tests build a record and the texts looked up for it, normally get the item's worth
 * from Valore_Del_Bene, and pass both to Cella_Bene under the same Stato_Scelto. One full item
 * covers all the columns; then come Null and missing inputs, unloaded items whose cells mix two
 * records, and the cutting of cells to their default column width.
 */
#include "output/formatta.h"
#include "prints/inventory/celle.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace prints::inventory;
using namespace ::inventory;

// An item loaded in euro with every field set, and its records in other states.
Record_Inventario bene() {
  Record_Inventario r;
  r.fs_inv_quale = QStringLiteral("01");
  r.fn_inv_num = 5;
  r.fn_inv_numa = 8;
  r.fs_inv_carscar = QStringLiteral("E");
  r.fs_inv_sc_sn = QStringLiteral("N");
  r.fd_inv_data = QDate(2015, 3, 10);
  r.fs_inv_car_anno = QStringLiteral("2015");
  r.fi_inv_car_num = 12;
  r.fs_inv_nprec = QStringLiteral("301");
  r.fs_inv_desc = QStringLiteral("Banco");
  r.fi_inv_rep_id = 7;
  r.fs_inv_annota = QStringLiteral("nota");
  r.fn_inv_art_id = 44;
  r.fn_inv_iva = 20;
  r.fs_inv_fornit_id = QStringLiteral("F1");
  r.fs_inv_caus_cod = QStringLiteral("10");
  r.fi_inv_tbriv_id = 2;
  r.fs_inv_cond = QStringLiteral("B");
  r.fn_inv_qua = 3;
  // The amount covers the whole record: with quantity 3 and VAT 20 the total in column 24 is 120,
  // not 360.
  r.fn_inv_imp = 100.0;
  r.fn_inv_valatt = 80.5;
  // Null here lets the first test show that the text of column 22 comes from the separate unload
  // record.
  r.fs_inv_sc_mot = QVariant();
  return r;
}

// Texts looked up beforehand, which the cells print as they are. The load and unload records,
// carico and scarico, stay empty until a test sets them.
Letture_Bene letture() {
  Letture_Bene l;
  l.ubicazione = QStringLiteral("007-Aula 1");
  l.categoria = QStringLiteral("3-Arredi");
  l.descrizioneArticolo = QStringLiteral("Banco biposto");
  l.fornitore = QStringLiteral("Rossi srl");
  return l;
}

TEST(CelleInventario, OgniColonnaDiUnBeneInCarico) {
  const Record_Inventario r = bene();
  Letture_Bene l = letture();
  // The unload record fills only columns 21 to 23. The item's own date, year and reason still come
  // from r, so column 2 reads 10/03/2015 and not 30/06/2023.
  Record_Inventario scarico = bene();
  scarico.fs_inv_carscar = QStringLiteral("U");
  scarico.fd_inv_data = QDate(2023, 6, 30);
  scarico.fs_inv_sc_mot = QStringLiteral("Fuori uso");
  scarico.fs_inv_caus_cod = QStringLiteral("53");
  l.scarico = scarico;
  const Valore_Bene v = Valore_Del_Bene(Stato_Scelto::Tutti, r, l);
  const std::vector<Cella> attese = {
      {QStringLiteral("9"), 1},
      {QStringLiteral("5-8"), 1},
      {QStringLiteral("10/03/2015"), 0},
      {QStringLiteral("301"), 1},
      {QStringLiteral("Banco"), 0},
      {QStringLiteral("007-Aula 1"), 0},
      {QStringLiteral("3-Arredi"), 0},
      {QStringLiteral("nota"), 0},
      {QStringLiteral("44"), 1},
      {QStringLiteral("Banco biposto"), 0},
      {QStringLiteral("2015"), 0},
      {QStringLiteral("12"), 1},
      {QStringLiteral("20"), 1},
      {QStringLiteral("F1-Rossi srl"), 0},
      {QStringLiteral("10-Acquisto Competenza"), 0},
      {QStringLiteral("b)-Macchne da scrivere, calcolo"), 0},
      {QStringLiteral("B"), 0},
      {QStringLiteral("N"), 0},
      {QStringLiteral("3"), 1},
      {QStringLiteral("100"), 2},
      {QStringLiteral("80,5"), 2},
      {QStringLiteral("30/06/2023"), 0},
      {QStringLiteral("Fuori uso"), 0},
      {QStringLiteral("53-Cessione Gratuita autorizzata"), 0},
      {QStringLiteral("120"), 2},
  };
  // The column number is also the index into attese, so the order of the expected cells matters.
  // The 9 passed in comes back as the text of column 0.
  for (int codice = 0; codice < 25; ++codice)
    EXPECT_EQ(Cella_Bene(codice, Stato_Scelto::Tutti, r, l, 9, v), attese[static_cast<std::size_t>(codice)])
        << codice;
}

// An empty cell does not always keep its type: columns 11 and 12 stay type 1, while column 20
// drops from type 2 to type 0. Column 13 keeps its hyphen, "F1-", when the supplier id is set but
// its name was not found.
TEST(CelleInventario, ValoriNulliEMancanti) {
  Record_Inventario r = bene();
  r.fn_inv_numa = QVariant();
  r.fi_inv_rep_id = QVariant();
  r.fs_inv_annota = QVariant();
  r.fi_inv_car_num = QVariant();
  r.fn_inv_iva = QVariant();
  r.fs_inv_caus_cod = QVariant();
  // Id 0 belongs to no revaluation table, so column 15 is empty.
  r.fi_inv_tbriv_id = 0;
  r.fn_inv_valatt = QVariant();
  const Letture_Bene mancanti;  // article, category, location and supplier missing; no unload record
  const Valore_Bene v = Valore_Del_Bene(Stato_Scelto::Tutti, r, mancanti);
  EXPECT_DOUBLE_EQ(v.Val_T, 100);  // VAT Null adds nothing
  struct Caso {
    int codice;
    Cella attesa;
  };
  for (const Caso& c : {Caso{1, {QStringLiteral("5"), 1}}, Caso{5, {QString(), 0}}, Caso{6, {QString(), 0}},
                        Caso{7, {QString(), 0}}, Caso{9, {QString(), 0}}, Caso{11, {QString(), 1}},
                        Caso{12, {QString(), 1}}, Caso{13, {QStringLiteral("F1-"), 0}}, Caso{14, {QString(), 0}},
                        Caso{15, {QString(), 0}}, Caso{20, {QString(), 0}}, Caso{21, {QString(), 0}},
                        Caso{22, {QString(), 0}}, Caso{23, {QString(), 0}}}) {
    EXPECT_EQ(Cella_Bene(c.codice, Stato_Scelto::Tutti, r, mancanti, 1, v), c.attesa) << c.codice;
  }
  // A range not above the number shows the number only; a blank supplier id no supplier at all.
  r.fn_inv_numa = 5;
  // Spaces alone count as no id, which removes the hyphen too.
  r.fs_inv_fornit_id = QStringLiteral(" ");
  EXPECT_EQ(Cella_Bene(1, Stato_Scelto::Tutti, r, mancanti, 1, v).valore, QStringLiteral("5"));
  EXPECT_EQ(Cella_Bene(13, Stato_Scelto::Tutti, r, mancanti, 1, v).valore, QString());
}

// Under Scaricati the record being printed is the unload record, and l.carico holds its load
// record. Columns 2, 10, 14 and 20 read the load record, while 21 to 23 read the unload record
// itself.
TEST(CelleInventario, BeniScaricatiDalRecordDiCarico) {
  Record_Inventario u = bene();
  u.fs_inv_carscar = QStringLiteral("U");
  u.fs_inv_sc_sn = QStringLiteral("S");
  u.fd_inv_data = QDate(2022, 1, 15);
  u.fs_inv_car_anno = QStringLiteral("2022");
  u.fs_inv_caus_cod = QStringLiteral("50");
  u.fs_inv_sc_mot = QStringLiteral("Rotto");
  // The amount is taken from this record but the currency from the load record's date: 1936.27 /
  // 1936.27 = 1. Going by the 2022 date would leave 1936.27.
  u.fn_inv_imp = 1936.27;
  u.fn_inv_iva = QVariant();
  Record_Inventario e = bene();
  e.fd_inv_data = QDate(2001, 12, 31);  // loaded in lire
  e.fs_inv_car_anno = QStringLiteral("2001");
  e.fs_inv_caus_cod = QVariant();
  // Column 20 prints this as 3000 under Scaricati although the load date falls in the lire years;
  // under In_Carico, tested below, the revalued value is divided.
  e.fn_inv_valatt = 3000.0;
  Letture_Bene l;
  l.carico = e;
  const Valore_Bene v = Valore_Del_Bene(Stato_Scelto::Scaricati, u, l);
  EXPECT_DOUBLE_EQ(v.Val_N, 1);  // the load date decides the lire
  struct Caso {
    int codice;
    Cella attesa;
  };
  for (const Caso& c :
       {Caso{2, {QStringLiteral("31/12/2001"), 0}}, Caso{10, {QStringLiteral("2001"), 0}},
        // The load record's reason is Null: the other record's rule gives "0".
        Caso{14, {QStringLiteral("0"), 0}}, Caso{20, {QStringLiteral("3000"), 2}},
        Caso{21, {QStringLiteral("15/01/2022"), 0}}, Caso{22, {QStringLiteral("Rotto"), 0}},
        Caso{23, {QStringLiteral("50-Insussistenza"), 0}}, Caso{19, {QStringLiteral("1"), 2}}}) {
    EXPECT_EQ(Cella_Bene(c.codice, Stato_Scelto::Scaricati, u, l, 1, v), c.attesa) << c.codice;
  }
  // Without its load record an unloaded item has no load date, year, reason or revalued value, and
  // is worth 0.
  const Letture_Bene senzaCarico;
  // With no load record there is no load date to choose the currency by, so both totals are 0
  // instead of a figure based on u's 1936.27.
  const Valore_Bene zero = Valore_Del_Bene(Stato_Scelto::Scaricati, u, senzaCarico);
  EXPECT_EQ(zero.Val_N, 0);
  EXPECT_EQ(zero.Val_T, 0);
  // Column 14 is empty here, unlike the "0" it shows when the load record exists but its reason is
  // Null.
  for (const int codice : {2, 10, 14, 20})
    EXPECT_EQ(Cella_Bene(codice, Stato_Scelto::Scaricati, u, senzaCarico, 1, zero), (Cella{QString(), 0})) << codice;
}

// Column 20 converts by the record's own date, so 1936.27 on 31/12/2001 prints as 1. It takes
// nothing from the Valore_Bene, which is passed empty.
TEST(CelleInventario, IlValoreRivalutatoInLireEUnIntervalloTagliato) {
  Record_Inventario r = bene();
  r.fd_inv_data = QDate(2001, 12, 31);
  r.fn_inv_valatt = 1936.27;
  EXPECT_EQ(Cella_Bene(20, Stato_Scelto::In_Carico, r, {}, 1, {}), (Cella{QStringLiteral("1"), 2}));
  r.fn_inv_num = 120;
  r.fn_inv_numa = 125;
  // The cell holds the whole "120-125" and the cut happens in Formatta_Cella. Type 1 text loses
  // its beginning, leaving the last five characters, while the type 0 text below loses its end and
  // keeps the leading code.
  const Cella intervallo = Cella_Bene(1, Stato_Scelto::In_Carico, r, {}, 1, {});
  int decimali = 0;
  EXPECT_EQ(output::Formatta_Cella(intervallo.valore, intervallo.tipo, Larghezza_Predefinita(1), decimali),
            QStringLiteral("0-125"));
  // decimali is handed over as a variable, so it is set back to 0 to start the second call from
  // the same state.
  decimali = 0;
  EXPECT_EQ(output::Formatta_Cella(QStringLiteral("10-Acquisto Competenza"), 0, Larghezza_Predefinita(14), decimali),
            QStringLiteral("10"));
}

}  // namespace
