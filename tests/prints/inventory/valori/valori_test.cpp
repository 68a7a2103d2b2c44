/*
 * Tests the rules behind the inventory prints that need no database: turning an amount into euro
 * with VAT, comparing a worth with a reference, giving codes their texts and choosing a category's
 * summary row. The last test covers Lavoro_Disponibile, which offers a job only once the hooks it
 * relies on are set in Estensioni_QVMASTIN. Tables of cases fix the boundaries, such as the last
 * day of the lire.
 */
#include "inventory/valori.h"
#include "inventory/estensioni.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace prints::inventory;
using namespace ::inventory;

// Amounts dated up to 31/12/2001 are lire and are divided by 1936.27; from 01/01/2002 they are
// taken as euro. Val_N is the worth without VAT and Val_T is Val_N * (1 + iva / 100), so 100 with
// VAT 20 gives 120. Null and 0 add nothing.
TEST(ValoriInventario, CalcolaValoreInLireEInEuroConEsenzaIva) {
  struct Caso {
    double importo;
    const char* data;
    QVariant iva;
    double Val_N;
    double Val_T;
  };
  const Caso casi[] = {
      {1936.27, "31/12/2001", QVariant(), 1, 1},
      {1936.27, "01/01/2002", QVariant(), 1936.27, 1936.27},
      {100, "15/03/2020", QVariant(20), 100, 120},
      {100, "15/03/2020", QVariant(0), 100, 100},
      {100, "15/03/2020", QVariant(22.0), 100, 122},
      {154901.6, "31/12/2001", QVariant(20), 154901.6 / 1936.27, 154901.6 / 1936.27 * 1.2},
      // A record without a date compares below every date: its amount counts as lire.
      {1936.27, "", QVariant(), 1, 1},
  };
  for (const Caso& c : casi) {
    const Valore_Bene v = Calcola_Valore(c.importo, QString::fromLatin1(c.data), c.iva);
    EXPECT_DOUBLE_EQ(v.Val_N, c.Val_N) << c.importo << " " << c.data;
    EXPECT_DOUBLE_EQ(v.Val_T, c.Val_T) << c.importo << " " << c.data;
  }
}

// "=>" means at least and "=<" at most. An empty or unknown sign selects the item whatever its
// worth, so 5 passes against 100.
TEST(ValoriInventario, SelezionePerValore) {
  struct Caso {
    const char* segno;
    double valore;
    bool passa;
  };
  // Against a reference of 100.
  const Caso casi[] = {
      {"=", 100, true},   {"=", 100.001, false}, {"<", 99.99, true},  {"<", 100, false},
      {">", 100.01, true}, {">", 100, false},    {"<>", 100, false},  {"<>", 96, true},
      {"=>", 100, true},  {"=>", 99, false},     {"=<", 100, true},   {"=<", 101, false},
      {"", 5, true},      {"!", 5, true},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Valore_Selezionato(QString::fromLatin1(c.segno), c.valore, 100), c.passa) << c.segno << " " << c.valore;
  // The boundary of the lire: 80 euro with VAT 20 loaded on 31/12/2001 is worth 96 and passes "<"
  // 100; the same amount loaded on 02/01/2002 is far above.
  EXPECT_TRUE(Valore_Selezionato(QStringLiteral("<"),
                                 Calcola_Valore(154901.6, QStringLiteral("31/12/2001"), 20).Val_T, 100));
  // Taken as euro, the amount with VAT is 185881.92.
  EXPECT_FALSE(Valore_Selezionato(QStringLiteral("<"),
                                  Calcola_Valore(154901.6, QStringLiteral("02/01/2002"), 20).Val_T, 100));
}

// tp chooses the list of reasons: code 10 is a purchase for 1 and a sale for 2, while 54 reads the
// same in both.
TEST(ValoriInventario, CausaliETabelleDiRivalutazione) {
  struct Caso {
    int tp;
    QVariant codice;
    const char* testo;
  };
  const Caso casi[] = {
      {1, QVariant(QStringLiteral("10")), "10-Acquisto Competenza"},
      {2, QVariant(QStringLiteral("10")), "10-Vendita Competenza"},
      {1, QVariant(20), "20-Acqusto Residui"},
      {0, QVariant(53), "53-Cessione Gratuita autorizzata"},
      {1, QVariant(54), "54-Altre Cause"},
      {2, QVariant(54), "54-Altre Cause"},
      {1, QVariant(77), "77"},
      {1, QVariant(), "0"},
      {2, QVariant(QStringLiteral("E")), "0"},
      {2, QVariant(QString()), "0"},
  };
  for (const Caso& c : casi) {
    QString testo;
    // Codice_Causale reduces Null, empty and non-numeric codes to one that prints "0". A number
    // without a text, such as 77, prints alone with no hyphen.
    Leggi_Id_Causale(c.tp, Codice_Causale(c.codice), testo);
    EXPECT_EQ(testo, QString::fromUtf8(c.testo)) << c.tp << " " << c.codice.toString().toStdString();
  }
  for (const auto& [id, testo] : std::vector<std::pair<int, const char*>>{
           {1, "a)-Mobilio Materiali Tecnici"}, {2, "b)-Macchne da scrivere, calcolo"},
           {3, "c)-Materiale Informatico"}, {0, "prima"}, {4, "prima"}}) {
    // An id outside 1 to 3 leaves the text as it was, so the preset word shows whether the call
    // wrote anything. A caller has to give the string its starting value.
    QString descr = QStringLiteral("prima");
    Leggi_Id_Tab_Riv(0, id, descr);
    EXPECT_EQ(descr, QString::fromUtf8(testo)) << id;
  }
}

TEST(ValoriInventario, RigaDelRiepilogoPerCategoria) {
  // Entry 0 is empty so that the index equals the row: "1-Categoria 1" sits at index 1.
  QStringList righe{QString()};
  // Runs to 22 so that 21 is in the list and still goes to row 20, while 99 goes there because it
  // is absent.
  for (int i = 1; i <= 22; ++i) righe << QStringLiteral("%1-Categoria %1").arg(i);
  struct Caso {
    const char* id;
    int riga;
  };
  // Category 1 is not summed under 10, 11...; an id the list lacks, or one beyond row 20, goes to 20.
  for (const Caso& c : {Caso{"", 1}, Caso{"1", 1}, Caso{"10", 10}, Caso{"2", 2}, Caso{"20", 20}, Caso{"21", 20},
                        Caso{"99", 20}, Caso{"1-", 20}}) {
    // The id must equal the whole part before the hyphen, so "1" does not match "10-Categoria 10"
    // and "1-" matches nothing. An empty id goes to row 1.
    EXPECT_EQ(Riga_Categoria(righe, QString::fromLatin1(c.id)), c.riga) << c.id;
  }
  // An entry without a hyphen is matched by its whole text.
  EXPECT_EQ(Riga_Categoria({QString(), QStringLiteral("A-uno"), QStringLiteral("B")}, QStringLiteral("B")), 2);
  EXPECT_EQ(Riga_Categoria({QString()}, QStringLiteral("B")), 20);
}

// The id is padded to three digits, 7 to 007, and a longer one keeps its last three, so different
// locations can show the same prefix. A null text still leaves the hyphen.
TEST(ValoriInventario, TestoDellUbicazione) {
  EXPECT_EQ(Testo_Ubicazione(7, QStringLiteral("Aula 1")), QStringLiteral("007-Aula 1"));
  EXPECT_EQ(Testo_Ubicazione(123, QString()), QStringLiteral("123-"));
  // Only the text is cut: the list keeps the whole id beside it.
  EXPECT_EQ(Testo_Ubicazione(1234, QStringLiteral("Magazzino")), QStringLiteral("234-Magazzino"));
}

TEST(EstensioniInventario, UnLavoroEOffertoSoloConTuttiISuoiAgganci) {
  Estensioni_QVMASTIN e;
  EXPECT_TRUE(Lavoro_Disponibile(e, Lavoro_Inventario::Stampa));
  for (const auto l : {Lavoro_Inventario::Duplica, Lavoro_Inventario::Rimuovi, Lavoro_Inventario::Genera,
                       Lavoro_Inventario::Importa, Lavoro_Inventario::Esporta})
    EXPECT_FALSE(Lavoro_Disponibile(e, l)) << static_cast<int>(l);
  // These hooks have empty bodies: setting them is enough to change the answers below.
  e.Verifica_Tb_mag_riv_brondal = [](QVMASTIN&) { return Stato_Rivalutazioni::Con_Righe; };
  e.R_W_Contatore = [](QVMASTIN&, int, const QString&, const QString&, long&) {};
  // Genera is still refused with two hooks set; Duplica_Genera_Inventario completes the set and
  // makes Duplica available too.
  EXPECT_FALSE(Lavoro_Disponibile(e, Lavoro_Inventario::Genera));
  e.Duplica_Genera_Inventario = [](QVMASTIN&, long&) {};
  EXPECT_TRUE(Lavoro_Disponibile(e, Lavoro_Inventario::Genera));
  EXPECT_TRUE(Lavoro_Disponibile(e, Lavoro_Inventario::Duplica));
  EXPECT_FALSE(Lavoro_Disponibile(e, Lavoro_Inventario::Rimuovi));
  e.Rimuovi_Inventario = [](QVMASTIN&) {};
  EXPECT_TRUE(Lavoro_Disponibile(e, Lavoro_Inventario::Rimuovi));
  e.Esporta_Inventario = [](QVMASTIN&, const QString&) {};
  // Export also needs the check on the file's existence, set next. The same hooks do not make
  // import available.
  EXPECT_FALSE(Lavoro_Disponibile(e, Lavoro_Inventario::Esporta));
  e.Verifica_Esistenza_file = [](QVMASTIN&, const QString&, int&) {};
  EXPECT_TRUE(Lavoro_Disponibile(e, Lavoro_Inventario::Esporta));
  EXPECT_FALSE(Lavoro_Disponibile(e, Lavoro_Inventario::Importa));
}

}  // namespace
