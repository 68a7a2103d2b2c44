// "Duplica", "Genera" and "Rimuovi" over small inventories of their own.

#include "inventory/riv_brondal.h"
#include "platform/forms/long_work.h"
#include "prova_manutenzione.h"
#include "shell/messaggi.h"

namespace {

using namespace prova_manutenzione;

using DuplicaGenera = ProvaManutenzione;

// Each item starts one past the last number given and takes as many numbers as its quantity. From
// 100, quantities 1, 3 and 1 give 101, 102 to 104, and 105. `ultimo` goes in as the last number
// used and comes back as the last one given, while `prRiga` counts items and not pieces, hence 3
// for five numbers.
TEST_F(DuplicaGenera, NumerazioneDiGenera) {
  articolo(9001, Sc1, QStringLiteral("A1"), QStringLiteral("Sedia"));
  bene({.numero = 1});
  bene({.numero = 2, .quantita = 3});
  bene({.numero = 5});
  bene({.numero = 6, .sn = QStringLiteral("S")});       // unloaded: left out
  bene({.numero = 7, .carScar = QStringLiteral("U")});  // unload row: left out
  long ultimo = 100;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), selezioni(true, Sc1), ultimo, prRiga);
  EXPECT_EQ(prRiga, 3);
  EXPECT_EQ(ultimo, 105);
  EXPECT_EQ(destinazione(Sc1), (QStringList{QStringLiteral("101|101|9001|NULL|10/03/2015|100|100|0"),
                                            QStringLiteral("102|104|9001|NULL|10/03/2015|100|100|0"),
                                            QStringLiteral("105|105|9001|NULL|10/03/2015|100|100|0")}));
  // The number an item had at the source is kept beside the new one, so the renumbering can be
  // traced back: 102 came from 2.
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fs_inv_nprec FROM tb_mag_inv WHERE fs_inv_quale = '02' AND fs_inv_sc = ? "
                           "ORDER BY fn_inv_num"),
            {Sc1}),
      (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}));
  EXPECT_EQ(host().messageTexts(), QStringList());
}

// Only load rows of the destination block a number. From 100, the load row 101 is passed over and
// the first item gets 102; 103 is held by an unload row alone, so the second item takes it and the
// two rows share the number.
TEST_F(DuplicaGenera, NumeriGiaPresiNellaDestinazione) {
  bene({.numero = 1});
  bene({.numero = 2});
  bene({.scuola = Sc1, .inventario = QStringLiteral("02"), .numero = 101});
  bene({.scuola = Sc1, .inventario = QStringLiteral("02"), .numero = 103, .carScar = QStringLiteral("U")});
  long ultimo = 100;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), selezioni(true, Sc1), ultimo, prRiga);
  EXPECT_EQ(prRiga, 2);
  EXPECT_EQ(ultimo, 103);
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fn_inv_num || fs_inv_carscar FROM tb_mag_inv WHERE fs_inv_quale = '02' "
                           "AND fs_inv_sc = ? ORDER BY fn_inv_num, fs_inv_carscar"),
            {Sc1}),
      (QStringList{QStringLiteral("101E"), QStringLiteral("102E"), QStringLiteral("103E"),
                   QStringLiteral("103U")}));
}

// A number kept as text in the destination (a host's own row) hides its highest number: every number
// is then asked, and the ones taken are still passed over.
TEST_F(DuplicaGenera, NumeriGiaPresiConUnNumeroDiTestoNellaDestinazione) {
  bene({.numero = 1});
  bene({.numero = 2});
  bene({.numero = 3});
  bene({.scuola = Sc1, .inventario = QStringLiteral("02"), .numero = 102});
  // SQLite keeps a text that is no number as text even in a numeric column, and orders text after
  // every number, so a plain maximum over the column would give 'N/D' and not 102.
  esegui(QStringLiteral(
             "INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar, fs_inv_sc_sn) "
             "VALUES (?, '02', 'N/D', 'E', 'N')"),
         {Sc1});
  long ultimo = 100;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), selezioni(true, Sc1), ultimo, prRiga);
  EXPECT_EQ(prRiga, 3);
  EXPECT_EQ(ultimo, 104);
  // The filter on the type drops the 'N/D' row. Of the numbers left, 102 was there before, so the
  // three items got 101, 103 and 104.
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_quale = '02' AND fs_inv_sc = ? "
                           "AND typeof(fn_inv_num) = 'integer' ORDER BY fn_inv_num"),
            {Sc1}),
      (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                   QStringLiteral("104")}));
  EXPECT_EQ(host().messageTexts(), QStringList());
}

// 2147483647 is the highest signed 32-bit number, so nothing can follow it: the run says so in a
// message and stores no item. The answer is prepared before the call because the box comes up
// inside it.
TEST_F(DuplicaGenera, NumeriEsauriti) {
  bene({.numero = 1});
  long ultimo = 2147483647;
  int prRiga = 0;
  host().answerMessage(mb::Ok, Testo_Numeri_Esauriti());
  Duplica_Genera_Inventario(ambiente(), selezioni(true, Sc1), ultimo, prRiga);
  EXPECT_EQ(prRiga, 0);
  EXPECT_EQ(host().messages().back().title, QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO"));
}

// Amounts are converted only when the item's own date falls in the lire years and the date given
// to the copy is in 2002 or later. With a new date of 31/12/2001 they stay as they are, and so
// they do for an item without a date, even if the copy is dated 2025: nothing tells its currency.
// "00/00/0000" means no new date, so the copy keeps the item's own, or Null if it has none.
TEST_F(DuplicaGenera, ConversioneDelleLire) {
  struct Caso {
    QString dataStampa;
    QVariant data;
    QString atteso;
  };
  const Caso casi[] = {
      {QStringLiteral("01/01/2002"), QDate(1999, 6, 15),
       QStringLiteral("101|101|9001|NULL|01/01/2002|1000|500|0")},
      {QStringLiteral("31/12/2001"), QDate(1999, 6, 15),
       QStringLiteral("101|101|9001|NULL|31/12/2001|1936270|968135|0")},
      {QStringLiteral("00/00/0000"), QDate(1999, 6, 15),
       QStringLiteral("101|101|9001|NULL|15/06/1999|1936270|968135|0")},
      {QStringLiteral("01/01/2025"), QVariant(),
       QStringLiteral("101|101|9001|NULL|01/01/2025|1936270|968135|0")},
      {QStringLiteral("00/00/0000"), QVariant(), QStringLiteral("101|101|9001|NULL|NULL|1936270|968135|0")},
  };
  for (const Caso& c : casi) {
    // Source and destination are both under Sc1, so this clears the item and the copy of the case
    // before. Otherwise the old item would be copied again and 101 would already be taken.
    esegui(QStringLiteral("DELETE FROM tb_mag_inv WHERE fs_inv_sc = ?"), {Sc1});
    // At 1936.27 lire to the euro these two amounts become exactly 1000 and 500, so the expected
    // rows need no rounding.
    bene({.numero = 1, .data = c.data, .importo = 1936270.0, .valatt = 968135.0});
    Selezioni_Copia s = selezioni(true, Sc1);
    s.dataStampa = c.dataStampa;
    long ultimo = 100;
    int prRiga = 0;
    Duplica_Genera_Inventario(ambiente(), s, ultimo, prRiga);
    EXPECT_EQ(destinazione(Sc1), QStringList{c.atteso}) << c.dataStampa.toStdString();
  }
}

// With `scaricaBeni` the source row is marked as unloaded once its copy is made, and its
// description gains the inventory and the number the item went to. Starting from 10, items 1 and 2
// are sent to 11 and 12.
TEST_F(DuplicaGenera, ScaricoDellOrigine) {
  bene({.numero = 1, .desc = QStringLiteral("Sedia")});
  bene({.numero = 2, .desc = QVariant()});
  bene({.numero = 3, .sn = QString()});
  Selezioni_Copia s = selezioni(true);
  s.scaricaBeni = true;
  long ultimo = 10;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), s, ultimo, prRiga);
  EXPECT_EQ(prRiga, 3);
  // A Null description counts as empty text, so row 2 holds the added words alone. Item 3, whose
  // flag is Null, is copied and counted like the others, but its source row keeps the Null flag
  // and the plain description.
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fn_inv_num, fs_inv_sc_sn, fs_inv_desc FROM tb_mag_inv WHERE fs_inv_sc = ? "
                           "ORDER BY fn_inv_num"),
            {Sc1}),
      (QStringList{QStringLiteral("1|S|Sedia -Passato a Inv.02 con N.ro:11"),
                   QStringLiteral("2|S| -Passato a Inv.02 con N.ro:12"), QStringLiteral("3|NULL|Sedia")}));
}

TEST_F(DuplicaGenera, DuplicaInAltraScuolaConArticoliEUbicazioni) {
  articolo(9001, Sc1, QStringLiteral("A1"), QStringLiteral("Sedia"));
  ubicazione(7, Sc1, QStringLiteral("Aula 3"));
  bene({.numero = 4, .ubicazione = 7});
  bene({.numero = 4, .carScar = QStringLiteral("U"), .ubicazione = 7, .sn = QStringLiteral("S")});
  bene({.numero = 9, .articolo = 9001});
  // Already in the destination: left out and not counted.
  bene({.scuola = Sc2, .inventario = QStringLiteral("02"), .numero = 9});
  // "Duplica" keeps the source numbers, so `ultimo` comes back as the highest number copied and
  // not as the last of a sequence. Item 9 is left out, which makes it 4; the load and the unload
  // row of number 4 count as two.
  long ultimo = 0;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), selezioni(false), ultimo, prRiga);
  EXPECT_EQ(prRiga, 2);
  EXPECT_EQ(ultimo, 4);
  const QVariant nuovoArticolo =
      valore(QStringLiteral("SELECT fn_art_id FROM tb_mag_art WHERE fs_art_sc = ? AND fs_art_desc = 'Sedia'"),
             {Sc2});
  // The expected rows below are built from this id, so the test stops here if the article was not
  // copied.
  ASSERT_FALSE(nuovoArticolo.isNull());
  EXPECT_NE(nuovoArticolo.toInt(), 1);
  // The destination had no such location: one is created under its own first number, 1 instead of
  // the source's 7, with the description in capitals.
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fi_rep_id, fs_rep_desc, fs_rep_luogo FROM tb_mag_rep WHERE fs_rep_sc = ?"),
            {Sc2}),
      QStringList{QStringLiteral("1|AULA 3|INVENTARIO")});
  // Both rows of number 4 point to the same article and location: the second row finds what the
  // first one created and makes no second copy.
  EXPECT_EQ(righe(QStringLiteral(
                      "SELECT fn_inv_num, fs_inv_carscar, fn_inv_art_id, fi_inv_rep_id FROM tb_mag_inv WHERE "
                      "fs_inv_sc = ? AND fn_inv_num = 4 ORDER BY fs_inv_carscar"),
                  {Sc2}),
            (QStringList{QStringLiteral("4|E|") + nuovoArticolo.toString() + QStringLiteral("|1"),
                         QStringLiteral("4|U|") + nuovoArticolo.toString() + QStringLiteral("|1")}));
}

TEST_F(DuplicaGenera, FiltriDiNumeroECategoria) {
  articolo(9001, Sc1, QStringLiteral("A1"), QStringLiteral("Sedia"), QStringLiteral("I"),
           QStringLiteral("12"));
  articolo(9002, Sc1, QStringLiteral("A2"), QStringLiteral("Banco"), QStringLiteral("I"),
           QStringLiteral("1"));
  // Even numbers get the article of category 12 and odd ones that of category 1. The range 5 to 9
  // holds 5, 6, 7, 8 and 9, and the category leaves 6 and 8. The choice arrives as "code-text",
  // and the part before the dash is what is compared with the article; "12" must not be taken for
  // "1".
  for (long n = 1; n <= 10; ++n) bene({.numero = n, .articolo = n % 2 == 0 ? 9001 : 9002});
  bene({.numero = 11, .articolo = 9099});  // article missing with a category chosen: left out
  Selezioni_Copia s = selezioni(false, Sc1);
  s.daN = 5;
  s.adN = 9;
  s.categoria = QStringLiteral("12-Arredi");
  long ultimo = 0;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), s, ultimo, prRiga);
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_quale = '02' AND fs_inv_sc = ? "
                           "ORDER BY fn_inv_num"),
            {Sc1}),
      (QStringList{QStringLiteral("6"), QStringLiteral("8")}));
  // The highest number really copied, not the upper limit asked for, which was 9.
  EXPECT_EQ(ultimo, 8);
}

TEST_F(DuplicaGenera, UnBeneCheFallisceTornaIndietroDaSolo) {
  articolo(9001, Sc1, QStringLiteral("A1"), QStringLiteral("Sedia"));
  articolo(9002, Sc1, QStringLiteral("A2"), QStringLiteral("Banco"));
  ubicazione(7, Sc1, QStringLiteral("Aula 3"));
  bene({.numero = 1, .articolo = 9001, .desc = QStringLiteral("rifiutato"), .ubicazione = 7});
  bene({.numero = 2, .articolo = 9002});
  // The trigger goes in after the source rows: it looks at the description alone, so it would
  // refuse the first `bene` as well.
  vincolo(QStringLiteral(
      "CREATE TRIGGER rifiuta BEFORE INSERT ON tb_mag_inv WHEN NEW.fs_inv_desc = 'rifiutato' BEGIN "
      "SELECT RAISE(ABORT, 'rifiutato'); END"));
  host().answerMessage(mb::Ok, QStringLiteral("Duplica_Genera_Inventario"));
  long ultimo = 0;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), selezioni(true), ultimo, prRiga);
  EXPECT_EQ(prRiga, 1);
  // The number tried for the refused item is not lost: the second item gets 1, and the run goes on
  // after the failure.
  EXPECT_EQ(ultimo, 1);
  // The article, the location and their counters of the first item are gone with it.
  EXPECT_EQ(righe(QStringLiteral("SELECT fs_art_desc FROM tb_mag_art WHERE fs_art_sc = ?"), {Sc2}),
            QStringList{QStringLiteral("Banco")});
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_rep WHERE fs_rep_sc = ?"), {Sc2}).toInt(), 0);
  // The counter's row was created while treating the refused item, so undoing that item removes
  // the row itself and does not just lower its number.
  EXPECT_TRUE(contatoreDi(Sc2, QStringLiteral("tb_mag_rep")).isNull());
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fn_inv_num, fs_inv_desc FROM tb_mag_inv WHERE fs_inv_sc = ?"), {Sc2}),
      QStringList{QStringLiteral("1|Sedia")});
}

TEST_F(DuplicaGenera, DaRivalutazione) {
  // The table of the revaluations must exist before `riv` writes its rows into it.
  inventory::Crea_Tabella_Tb_mag_riv_brondal(ambiente());
  const auto riv = [&](long numero, const QString& tipo, double valoreRiv) {
    int salta = 0;
    inventory::Agg_Rec_Rivalutazione(ambiente(), salta, Sc1, QStringLiteral("01"), QStringLiteral("20150310"),
                                     QString::number(numero), QStringLiteral("20241231"), 100.0, valoreRiv,
                                     QStringLiteral("9"), tipo, 0.8, QStringLiteral("nota"));
  };
  bene({.numero = 1, .iva = 20, .desc = QStringLiteral("Sedia")});  // revalued
  bene({.numero = 2, .cond = QStringLiteral("D")});                 // type "N": own date and condition
  bene({.numero = 3});                                              // no row, amount: left out
  bene({.numero = 4, .importo = 0, .desc = QVariant()});            // no row, no amount: taken
  bene({.numero = 5, .desc = QStringLiteral("Inv.Origine:01. gia'")});
  riv(1, QStringLiteral("C"), 80);
  riv(2, QStringLiteral("N"), 1234.5);
  riv(5, QStringLiteral("C"), 50);
  Selezioni_Copia s = selezioni(true);
  // Amounts now come from the revaluation rows: the revalued value becomes both the amount and the
  // current value of the copy, with no VAT. The copy takes the new date, except for type "N",
  // which keeps the item's own date and condition.
  s.daRiv = true;
  s.dataStampa = QStringLiteral("31/12/2024");
  long ultimo = 0;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), s, ultimo, prRiga);
  EXPECT_EQ(prRiga, 4);
  // The old value in the description includes VAT: 100 plus 20% gives 120 for item 1. Item 4 has
  // no description, so nothing follows the date, not even the dash; with no revaluation row it
  // keeps its current value of 100. Item 5 already starts with "Inv.Origine", so its text is left
  // alone and not prefixed twice. Since item 3 is skipped, items 4 and 5 become 3 and 4.
  EXPECT_EQ(
      righe(
          QStringLiteral(
              "SELECT fn_inv_num, strftime('%d/%m/%Y', fd_inv_data), fn_inv_imp, fn_inv_valatt, "
              "fn_inv_iva, fs_inv_cond, fs_inv_desc FROM tb_mag_inv WHERE fs_inv_sc = ? ORDER BY fn_inv_num"),
          {Sc2}),
      (QStringList{
          QStringLiteral("1|31/12/2024|80|80|0|U|Inv.Origine:01. Valore:120. Data:10/03/2015-Sedia"),
          QStringLiteral("2|10/03/2015|1234.5|1234.5|0|D|Inv.Origine:01. Valore:100. Data:10/03/2015-Sedia"),
          QStringLiteral("3|31/12/2024|0|100|0|U|Inv.Origine:01. Valore:0. Data:10/03/2015"),
          QStringLiteral("4|31/12/2024|50|50|0|U|Inv.Origine:01. gia'")}));
}

using Rimozione = ProvaManutenzione;

TEST_F(Rimozione, TogliSoloLInventarioScelto) {
  bene({.numero = 1});
  bene({.numero = 1, .carScar = QStringLiteral("U")});
  bene({.inventario = QStringLiteral("02"), .numero = 1});
  bene({.scuola = Sc2, .numero = 1});
  // `prRiga` is an outcome here and not a count: it is 1 after two rows are removed, 1 again when
  // nothing is left to remove, and 0 when the deletion fails. The starting 5 shows that the call
  // sets it.
  int prRiga = 5;
  Rimuovi_Inventario(ambiente(), Sc1, QStringLiteral("01"), prRiga);
  EXPECT_EQ(prRiga, 1);
  Rimuovi_Inventario(ambiente(), Sc1, QStringLiteral("01"), prRiga);
  EXPECT_EQ(prRiga, 1);
  EXPECT_EQ(
      righe(QStringLiteral(
                "SELECT fs_inv_sc || fs_inv_quale FROM tb_mag_inv WHERE fs_inv_sc IN (?, ?) ORDER BY 1"),
            {Sc1, Sc2}),
      (QStringList{QStringLiteral("SC0102"), QStringLiteral("SC0201")}));
  // A row trigger fires only if there is a row to delete. The item of inventory 02 that survived
  // the first removals is what makes this last one fail.
  vincolo(QStringLiteral(
      "CREATE TRIGGER nessuna BEFORE DELETE ON tb_mag_inv BEGIN SELECT RAISE(ABORT, 'no'); END"));
  host().answerMessage(mb::Ok, QStringLiteral("Rimuovi_Inventario"));
  Rimuovi_Inventario(ambiente(), Sc1, QStringLiteral("02"), prRiga);
  EXPECT_EQ(prRiga, 0);
}

using GeneraDemo = ProvaDemoManutenzione;

// "Genera" of the demo's second school into the third school's inventory 03, which has no counter
// and holds a load row 1 and an unload row 2: the numbers start at 2, none is given twice, the
// counter covers them, the item of 1999 in lire is converted and the item without date takes the
// new one.
TEST_F(GeneraDemo, NellInventarioCheHaGiaIPrimiNumeri) {
  Selezioni_Copia s = selezioni(true);
  s.scuole = {QStringLiteral("0002"), QStringLiteral("0003")};
  // The texts go by position with the codes above: first the source, then the destination.
  s.testiScuole = {QStringLiteral("0002 - EE - Scuola Due - MEC2"),
                   QStringLiteral("0003 - EE - Scuola Tre - MEC3")};
  s.inventari = {QStringLiteral("02"), QStringLiteral("03")};
  s.dataStampa = QStringLiteral("01/01/2025");
  ASSERT_TRUE(contatoreDi(QStringLiteral("0003"), QStringLiteral("tb_mag_inv_03")).isNull());
  long ultimo = 0;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), s, ultimo, prRiga);
  EXPECT_EQ(host().messageTexts(), QStringList());
  const int beni = inGiacenza(QStringLiteral("0002"), QStringLiteral("02"));
  EXPECT_EQ(prRiga, beni);
  // The common tail of the queries below: the load rows of the destination without the one that
  // was already there, so that only what this run wrote is measured.
  const QString nuovi = QStringLiteral(
      "FROM tb_mag_inv WHERE fs_inv_sc = '0003' AND fs_inv_quale = '03' AND "
      "fs_inv_carscar = 'E' AND fs_inv_desc <> 'Lavagna ricevuta'");
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) ") + nuovi).toInt(), beni);
  // Number 1 belongs to a load row and is skipped, while 2 belongs to an unload row only and can
  // be given.
  EXPECT_EQ(valore(QStringLiteral("SELECT MIN(fn_inv_num) ") + nuovi).toInt(), 2);
  EXPECT_EQ(
      valore(QStringLiteral(
                 "SELECT COUNT(*) FROM (SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = '0003' AND "
                 "fs_inv_quale = '03' AND fs_inv_carscar = 'E' GROUP BY fn_inv_num HAVING COUNT(*) > 1)"))
          .toInt(),
      0);
  // The comparison is with the end of the ranges: an item of several pieces ends beyond its first
  // number.
  EXPECT_EQ(ultimo, valore(QStringLiteral("SELECT MAX(fn_inv_numa) ") + nuovi).toLongLong());
  EXPECT_EQ(
      righe(QStringLiteral("SELECT strftime('%d/%m/%Y', fd_inv_data), fn_inv_imp ") + nuovi +
            QStringLiteral(" AND (fs_inv_desc LIKE 'Armadio metallico%' OR fs_inv_desc LIKE 'Sedia senza%') "
                           "ORDER BY fn_inv_num")),
      (QStringList{QStringLiteral("01/01/2025|35.5"), QStringLiteral("01/01/2025|1000")}));
}

}  // namespace

namespace {

using namespace prova_manutenzione;

// The destination's counter as the window gives it to the run: read and written through the
// counters' own routine, inside the run's chunks.
class ContatoreDellaCorsa : public ProvaManutenzione {
 protected:
  // The callbacks hold `this`, so the selections must not outlive the test. When `leggiContatore`
  // is set, the run starts from the counter and not from the `ultimo` passed in, which is why the
  // tests below can leave it at 0.
  Selezioni_Copia conContatore(bool genera) {
    Selezioni_Copia s = selezioni(genera, Sc1);
    s.leggiContatore = [this] {
      // A counter that is missing is created with the number passed in, so this 0 is also what a
      // first reading stores and returns.
      long numero = 0;
      R_W_Contatore(db(), 0, Sc1, Contatore_Inventario(QStringLiteral("02")), numero);
      return numero;
    };
    s.scriviContatore = [this](long numero) {
      R_W_Contatore(db(), 1, Sc1, Contatore_Inventario(QStringLiteral("02")), numero);
    };
    s.nonTrattato = [this](long numero) { nonTrattati << numero; };
    return s;
  }
  // The source numbers of the items the run left out or could not store, in the order it met them.
  QList<long> nonTrattati;
};

// The counter never goes down: "Duplica" raises it to the highest number copied, "Genera" gives
// numbers above it and leaves it at the last one given.
TEST_F(ContatoreDellaCorsa, IlContatoreNonScendeMai) {
  const struct {
    const char* nome;
    bool genera;
    long memorizzato;
    long atteso;
  } casi[] = {
      {"duplica sopra", false, 20, 40},
      {"duplica sotto", false, 55, 55},
      {"genera", true, 30, 33},
  };
  for (const auto& c : casi) {
    // Items, copies and counter are all under Sc1. If the copies of the first case stayed, the
    // second "Duplica" would find 38 to 40 taken and leave the items out.
    esegui(QStringLiteral("DELETE FROM tb_mag_inv WHERE fs_inv_sc = ?"), {Sc1});
    esegui(QStringLiteral("DELETE FROM tb_mag_seq WHERE fs_seq_sc = ?"), {Sc1});
    bene({.numero = 38});
    bene({.numero = 39});
    bene({.numero = 40});
    contatore(Sc1, Contatore_Inventario(QStringLiteral("02")), QString::number(c.memorizzato));
    long ultimo = 0;
    int prRiga = 0;
    Duplica_Genera_Inventario(ambiente(), conContatore(c.genera), ultimo, prRiga);
    EXPECT_EQ(prRiga, 3) << c.nome;
    EXPECT_EQ(contatoreDi(Sc1, Contatore_Inventario(QStringLiteral("02"))).toString().trimmed().toLong(),
              c.atteso)
        << c.nome;
    // The run writes in chunks, each in a transaction; the last one must be closed too when the
    // run returns.
    EXPECT_FALSE(db().inTransaction()) << c.nome;
  }
}

// An item that fails in the middle of a chunk is undone alone and named; the items before and after
// it are stored with numbers in a row, and the counter holds the last one given.
TEST_F(ContatoreDellaCorsa, UnBeneCheFallisceNelBloccoEAnnullatoDaSolo) {
  for (long n = 1; n <= 5; ++n) bene({.numero = n, .desc = QStringLiteral("Bene %1").arg(n)});
  contatore(Sc1, Contatore_Inventario(QStringLiteral("02")), QStringLiteral("100"));
  // The condition on inventory '02' limits the refusal to the copies, so the source rows can hold
  // the same description.
  vincolo(
      QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON tb_mag_inv WHEN NEW.fs_inv_desc = 'Bene 3' AND "
                     "NEW.fs_inv_quale = '02' BEGIN SELECT RAISE(ABORT, 'bene rifiutato'); END"));
  host().answerMessage(mb::Ok, QStringLiteral("Duplica_Genera_Inventario"));
  long ultimo = 0;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), conContatore(true), ultimo, prRiga);
  EXPECT_EQ(prRiga, 4);
  EXPECT_EQ(nonTrattati, QList<long>{3});
  // Item 3 was tried with 103 and undone, so 103 goes to item 4: the second column shows 3 missing
  // while the first has no gap.
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fn_inv_num || ' ' || fs_inv_nprec FROM tb_mag_inv WHERE fs_inv_sc = ? AND "
                           "fs_inv_quale = '02' ORDER BY fn_inv_num"),
            {Sc1}),
      (QStringList{QStringLiteral("101 1"), QStringLiteral("102 2"), QStringLiteral("103 4"),
                   QStringLiteral("104 5")}));
  EXPECT_EQ(contatoreDi(Sc1, Contatore_Inventario(QStringLiteral("02"))).toString().trimmed().toLong(), 104);
  EXPECT_FALSE(db().inTransaction());
}

// "Duplica" into an inventory that already holds items: an item whose range meets one of theirs (its
// first number, or one of its pieces, inside another's range, or another inside its own) is left
// out and named; the others are copied.
TEST_F(ContatoreDellaCorsa, DuplicaLasciaFuoriIBeniCheSiSovrappongono) {
  const auto inDestinazione = [this](long numero, int pezzi) {
    bene({.inventario = QStringLiteral("02"), .numero = numero, .quantita = pezzi});
  };
  inDestinazione(10, 3);  // 10..12
  inDestinazione(20, 1);
  inDestinazione(30, 1);
  bene({.numero = 11});                                  // inside 10..12
  bene({.numero = 19, .quantita = 2});                   // 19..20 over 20
  bene({.numero = 25, .quantita = 2});                   // 25..26: free
  bene({.numero = 28, .quantita = 4});                   // 28..31 over 30
  bene({.numero = 40, .quantita = 3});                   // free
  bene({.numero = 10, .carScar = QStringLiteral("U")});  // an unload row: its numbers are its own
  long ultimo = 0;
  int prRiga = 0;
  Duplica_Genera_Inventario(ambiente(), conContatore(false), ultimo, prRiga);
  // The three copied are 25, 40 and the unload row 10, which is stored beside the load range 10 to
  // 12 because unload rows are not compared with load rows.
  EXPECT_EQ(prRiga, 3);
  EXPECT_EQ(nonTrattati, (QList<long>{11, 19, 28}));
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fn_inv_num || '-' || fn_inv_numa || fs_inv_carscar FROM tb_mag_inv WHERE "
                           "fs_inv_sc = ? AND fs_inv_quale = '02' ORDER BY fn_inv_num, fs_inv_carscar"),
            {Sc1}),
      (QStringList{QStringLiteral("10-12E"), QStringLiteral("10-10U"), QStringLiteral("20-20E"),
                   QStringLiteral("25-26E"), QStringLiteral("30-30E"), QStringLiteral("40-42E")}));
  // The last piece of item 40 (40 to 42), so that a later numbering starts after the whole range.
  EXPECT_EQ(ultimo, 42);
}

// "Genera" gives each item a range none of the destination's items meets: past a range it would
// overlap, it goes on after it.
TEST_F(ContatoreDellaCorsa, GeneraSaltaIRangeGiaDati) {
  bene({.inventario = QStringLiteral("02"), .numero = 103, .quantita = 2});  // 103..104
  bene({.inventario = QStringLiteral("02"), .numero = 108});
  bene({.numero = 1, .quantita = 3});
  bene({.numero = 4, .quantita = 3});
  bene({.numero = 7});
  contatore(Sc1, Contatore_Inventario(QStringLiteral("02")), QStringLiteral("100"));
  long ultimo = 0;
  int prRiga = 0;
  // From 100, three pieces would need 101 to 103, but 103 is taken: the item moves whole past 104,
  // to 105 to 107, and 101 and 102 stay unused. The next would start at 108, which is taken, so it
  // gets 109 to 111, and the last item 112.
  Duplica_Genera_Inventario(ambiente(), conContatore(true), ultimo, prRiga);
  EXPECT_EQ(prRiga, 3);
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fn_inv_num || '-' || fn_inv_numa FROM tb_mag_inv WHERE fs_inv_sc = ? AND "
                           "fs_inv_quale = '02' ORDER BY fn_inv_num"),
            {Sc1}),
      (QStringList{QStringLiteral("103-104"), QStringLiteral("105-107"), QStringLiteral("108-108"),
                   QStringLiteral("109-111"), QStringLiteral("112-112")}));
  EXPECT_EQ(nonTrattati, QList<long>());
}

// "Interrompi" during the run: it ends at the next item, with what it treated stored and counted.
TEST_F(ContatoreDellaCorsa, InterrompiFermaLaCorsaConQuelloCheHaScritto) {
  for (long n = 1; n <= 5; ++n) bene({.numero = n});
  int visti = 0;
  Selezioni_Copia s = conContatore(true);
  s.pannello = [this, &visti](const QString&) {
    // The stop is asked for while the third item is being treated. That item is still finished and
    // the fourth is not begun, hence 3 below.
    if (++visti == 3) platform::long_work::requestStop(host());
  };
  long ultimo = 0;
  int prRiga = 0;
  {
    // The stop is asked of the work in progress, so the run needs one open around it; the block
    // closes it before the checks.
    const platform::WorkScope lavoro(host(), s.titolo);
    Duplica_Genera_Inventario(ambiente(), s, ultimo, prRiga);
  }
  EXPECT_EQ(prRiga, 3);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '02'"),
             {Sc1})
          .toInt(),
      3);
  EXPECT_FALSE(db().inTransaction());
}

// "Genera" into a destination that already holds items (an earlier run's, perhaps one stopped half
// way) says so before writing anything: the person may leave it there.
TEST_F(ContatoreDellaCorsa, GeneraDiceDeiBeniGiaNellaDestinazione) {
  for (long n = 1; n <= 3; ++n) bene({.numero = n});
  bene({.inventario = QStringLiteral("02"), .numero = 101});
  bene({.inventario = QStringLiteral("02"), .numero = 102});
  // The refusal comes first on purpose: it writes nothing, so the second pass still finds 2 items.
  // In the other order the second pass would be told of 5.
  for (const bool prosegue : {false, true}) {
    QList<int> detti;
    Selezioni_Copia s = conContatore(true);
    // It receives how many items the destination holds and answers whether to go on. The list must
    // end up as exactly {2}, which also shows that the question is put once per run.
    s.destinazioneConBeni = [&detti, prosegue](int beni) {
      detti << beni;
      return prosegue;
    };
    long ultimo = 0;
    int prRiga = 0;
    Duplica_Genera_Inventario(ambiente(), s, ultimo, prRiga);
    EXPECT_EQ(detti, QList<int>{2}) << prosegue;
    EXPECT_EQ(prRiga, prosegue ? 3 : 0);
    EXPECT_EQ(
        valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = '02'"),
               {Sc1})
            .toInt(),
        prosegue ? 5 : 2);
  }
  EXPECT_TRUE(Testo_Destinazione_Con_Beni(2).startsWith(
      QStringLiteral("L'inventario di destinazione contiene già n. 2 beni")));
}

}  // namespace
