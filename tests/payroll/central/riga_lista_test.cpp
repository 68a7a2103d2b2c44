/*
 * Pins down the fixed-width text row in which the window keeps each beneficiary, and the
 * arithmetic done on such rows. Componi writes a row, Leggi takes it apart by position and
 * Cancella blanks it in place, so most tests compose a row and then check exact columns or read it
 * back. The rest covers the amounts: scaling by a percentage, quantity times unit value, the total
 * of a list, and a running sum that must agree with the full one. The final test feeds damaged
 * rows through the same functions.
 */
#include "payroll/central/riga_lista_cu.h"
#include "support/mutazioni.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll::cedolino_unico;
namespace R = payroll::cedolino_unico::Riga_Lista_CU;

// Builds the values for a row with fixed quantities, "2", "3,5" and six zeros, so each test states
// just the fields it is about. The note is empty unless given.
R::Valori riga(const QString& numero, const QString& nome, const QString& importo, const QString& codice,
               const QString& nota = {}) {
  R::Valori v;
  v.numero = numero;
  v.nome = nome;
  v.quantita = {QStringLiteral("2"), QStringLiteral("3,5"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
  v.importo = importo;
  v.codice = codice;
  v.nota = nota;
  return v;
}

TEST(RigaListaCU, RigaConNotaVuota) {
  const QString r = R::Componi(riga(QStringLiteral("1"), QStringLiteral("ROSSI MARIO"), QStringLiteral("370,00"),
                                    QStringLiteral("0007")));
  EXPECT_EQ(r, QStringLiteral("1  |ROSSI MARIO               |      2|    3,5|      0|      0|      0|      0|"
                              "      0|      0|  370,00|0007            |"));
  // The widths are 3 for the number, 26 for the name, eight times 7 for the quantities, 8 for the
  // amount and 16 for the code, each followed by '|': 4 + 27 + 64 + 9 + 17 = 121. A note starts at
  // index 121.
  EXPECT_EQ(r.size(), 121);
}

TEST(RigaListaCU, NomeLungoTagliatoECodiceDiSediciCaratteri) {
  const QString nome = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  ASSERT_EQ(nome.size(), 30);
  const QString codice = QStringLiteral("1234567890ABCDEF");
  const QString r = R::Componi(riga(QStringLiteral("12"), nome, QStringLiteral("1.234,50"), codice, QStringLiteral("nota")));
  // The 30-letter name loses its last four letters, so the separator stays at index 30 and the
  // columns after it do not shift. The amount and the code fill their columns exactly.
  EXPECT_EQ(r.mid(4, 26), nome.left(26));
  EXPECT_EQ(r.at(30), QLatin1Char('|'));
  EXPECT_EQ(r.mid(95, 8), QStringLiteral("1.234,50"));
  EXPECT_EQ(r.mid(104, 16), codice);
  EXPECT_EQ(r.mid(120), QStringLiteral("|nota"));
}

TEST(RigaListaCU, ImportoOltreOttoCaratteriPerdeIPuntiEOltreCentomilaNonEntra) {
  // "12.345,67" has nine characters and the column eight, so the thousands point goes; "1.234,50"
  // fits and keeps it. Without points "99.999,99" takes eight characters and is allowed, while
  // "100.000,00" still takes nine.
  EXPECT_EQ(R::Importo_In_Riga(QStringLiteral("12.345,67")), QStringLiteral("12345,67"));
  EXPECT_EQ(R::Importo_In_Riga(QStringLiteral("1.234,50")), QStringLiteral("1.234,50"));
  EXPECT_TRUE(R::Importo_Ammesso(QStringLiteral("99.999,99")));
  EXPECT_FALSE(R::Importo_Ammesso(QStringLiteral("100.000,00")));
  const QString r = R::Componi(riga(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("12.345,67"),
                                    QStringLiteral("1")));
  EXPECT_EQ(r.mid(95, 8), QStringLiteral("12345,67"));
  EXPECT_EQ(R::Leggi(r).importo, QStringLiteral("12345,67"));
}

TEST(RigaListaCU, CancellaTieneNumeroLunghezzaESeparatori) {
  const QString r = R::Componi(riga(QStringLiteral("7"), QStringLiteral("ROSSI"), QStringLiteral("10,00"),
                                    QStringLiteral("0007"), QStringLiteral("una nota")));
  const QString c = R::Cancella(r);
  EXPECT_EQ(c.size(), r.size());
  EXPECT_EQ(c.left(3), QStringLiteral("7  "));
  // Past the number each character must be a '|' at a separator position or a blank, note
  // included. The index is printed on failure to show which column broke.
  for (int i = 3; i < c.size(); ++i) {
    const bool separatore = std::find(std::begin(R::Separatori), std::end(R::Separatori), i) != std::end(R::Separatori);
    EXPECT_EQ(c.at(i), separatore ? QLatin1Char('|') : QLatin1Char(' ')) << i;
  }
  // These positions count from 1, hence the subtraction: 4 is index 3, after the number, and 104
  // is index 103, after the amount.
  for (const int pos1 : {4, 31, 39, 47, 55, 63, 71, 79, 87, 95, 104}) EXPECT_EQ(c.at(pos1 - 1), QLatin1Char('|'));
  EXPECT_TRUE(R::Vuota(c));
  EXPECT_FALSE(R::Vuota(r));
  const R::Valori letta = R::Leggi(c);
  EXPECT_TRUE(letta.codice.isEmpty());
  EXPECT_TRUE(letta.importo.isEmpty());
}

TEST(RigaListaCU, RigaStipendiDiDuecentocinquantaCaratteriERiletta) {
  QString nota = QStringLiteral("|PROT1 |01/09/2024|01|02/09/2024|30/09/2024|29| 0|   18|1|");
  ASSERT_EQ(nota.size(), 58);
  // Six amounts of ten characters, each with its '|', add 66 to the 58 before them, and the last
  // five characters bring the note to 129. With the 121 in front of the note the row is 250 long.
  for (const char* v : {"1000", "200", "0", "0", "0", "0"}) nota += QString::fromLatin1(v).rightJustified(10) + QLatin1Char('|');
  nota += QStringLiteral("  2,5");
  ASSERT_EQ(nota.size(), 129);
  R::Valori v = riga(QStringLiteral("3"), QStringLiteral("BIANCHI ANNA"), QStringLiteral("600"), QStringLiteral("0012"), nota);
  const QString r = R::Componi(v);
  EXPECT_EQ(r.size(), 250);
  const R::Valori letta = R::Leggi(r);
  EXPECT_EQ(letta.nota, nota);
  // The five closing characters come back with their leading blanks, while the code, the name and
  // the quantities are read trimmed.
  EXPECT_EQ(letta.giorni_ferie, QStringLiteral("  2,5"));
  EXPECT_EQ(letta.codice, QStringLiteral("0012"));
  EXPECT_EQ(letta.nome, QStringLiteral("BIANCHI ANNA"));
  EXPECT_EQ(letta.quantita[1], QStringLiteral("3,5"));
  EXPECT_EQ(letta.importo, QStringLiteral("600"));

  std::array<QString, 8> q = v.quantita;
  q[0] = QStringLiteral("900");
  // Just the amounts from index 58 on are rewritten, right-aligned in ten characters, so the text
  // before them and the last five characters must be identical.
  const QString cambiata = Aggiorna_Nota_Stipendio(nota, q);
  EXPECT_EQ(cambiata.size(), nota.size());
  EXPECT_EQ(cambiata.mid(58, 10), QStringLiteral("       900"));
  EXPECT_EQ(cambiata.mid(68, 1), QStringLiteral("|"));
  EXPECT_EQ(cambiata.left(58), nota.left(58));
  EXPECT_EQ(cambiata.right(5), nota.right(5));
  // A note too short to hold the amounts comes back as it was, and one cut at 63, inside the first
  // amount, must not grow.
  EXPECT_EQ(Aggiorna_Nota_Stipendio(QStringLiteral("corta"), q), QStringLiteral("corta"));
  EXPECT_EQ(Aggiorna_Nota_Stipendio(nota.left(63), q).size(), 63);
}

TEST(RigaListaCU, PercentualeCinquantaDimezzaLeColonne) {
  std::array<QString, 8> q{QStringLiteral("1.000,00"), QStringLiteral("200"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("0"),        QStringLiteral("0"),   QStringLiteral("0"), QStringLiteral("0")};
  QString importo = QStringLiteral("1.200,00");
  // Works in place on both arguments. The results lose points and empty decimals: "1.000,00"
  // becomes "500" and "1.200,00" becomes "600", which is still the sum of the columns, 500 + 100.
  Scala_Per_Percentuale(q, importo, 50);
  EXPECT_EQ(q[0], QStringLiteral("500"));
  EXPECT_EQ(q[1], QStringLiteral("100"));
  EXPECT_EQ(q[2], QStringLiteral("0"));
  EXPECT_EQ(importo, QStringLiteral("600"));
}

TEST(RigaListaCU, ImportoCalcolatoDaiValoriUnitari) {
  const std::array<QString, 8> q{QStringLiteral("2"), QStringLiteral("3,5"), QStringLiteral("4"), {}, {}, {}, {}, {}};
  const std::array<QString, 8> v{QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("0"), {}, {}, {}, {}, {}};
  // 2 x 10 + 3,5 x 100 + 4 x 0 = 370. When the products give nothing, as in the next call, the
  // amount passed as third argument is returned unchanged.
  EXPECT_EQ(Calcola_Importo(q, v, QStringLiteral("0")), QStringLiteral("370,00"));
  const std::array<QString, 8> zero{};
  EXPECT_EQ(Calcola_Importo(zero, v, QStringLiteral("250")), QStringLiteral("250"));
  const QString r = R::Componi(riga(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("250"), QStringLiteral("1")));
  EXPECT_EQ(r.mid(95, 8), QStringLiteral("     250"));
  const std::array<QString, 8> grandi{QStringLiteral("1000"), {}, {}, {}, {}, {}, {}, {}};
  const std::array<QString, 8> unitari{QStringLiteral("12,34567"), {}, {}, {}, {}, {}, {}, {}};
  // 1000 x 12,34567 is 12345,67 and is written with its thousands point; the row drops the point
  // later if the column needs it.
  EXPECT_EQ(Calcola_Importo(grandi, unitari, {}), QStringLiteral("12.345,67"));
  // Under half a cent a product adds nothing; a text that does not read counts as 0.
  const std::array<QString, 8> minimi{QStringLiteral("0,001"), QStringLiteral("+"), {}, {}, {}, {}, {}, {}};
  const std::array<QString, 8> uno{QStringLiteral("1"), QStringLiteral("5"), {}, {}, {}, {}, {}, {}};
  EXPECT_EQ(Calcola_Importo(minimi, uno, QStringLiteral("7")), QStringLiteral("7"));
}

TEST(RigaListaCU, TotaleSaltaLeRigheCancellateEContaINonCodificati) {
  const QString a = R::Componi(riga(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("1.234,50"), QStringLiteral("0007")));
  const QString b = R::Componi(riga(QStringLiteral("2"), R::Nome_Non_Codificato, QStringLiteral("12345,67"),
                                    R::Codice_Non_Codificato));
  const QString c = R::Cancella(R::Componi(riga(QStringLiteral("3"), QStringLiteral("C"), QStringLiteral("50"), QStringLiteral("9"))));
  // 1234,50 + 12345,67 = 13580,17: the uncoded row counts, the cancelled 50 does not.
  EXPECT_DOUBLE_EQ(Totale_Righe({a, b, c}), 13580.17);
  EXPECT_DOUBLE_EQ(Totale_Righe({c}), 0);
  // Totals are right-aligned in twelve characters. One too long for that loses its points and is
  // shown whole, wider than the field, rather than cut or starred.
  EXPECT_EQ(Testo_Totale(0), QStringLiteral("        0,00"));
  EXPECT_EQ(Testo_Totale(13580.17), QStringLiteral("   13.580,17"));
  EXPECT_EQ(Testo_Totale(-200), QStringLiteral("     -200,00"));
  const QString grande = Testo_Totale(123456789012.5);
  EXPECT_FALSE(grande.contains(QLatin1Char('*')));
  EXPECT_EQ(grande.trimmed(), QStringLiteral("123456789012,5"));
}

TEST(RigaListaCU, LaSommaCheProsegueDaLoStessoTotaleDiTutteLeRighe) {
  QStringList lista;
  for (int i = 1; i <= 40; ++i)
    lista << R::Componi(riga(QString::number(i), QStringLiteral("N%1").arg(i),
                             QStringLiteral("%1,1%2").arg(i * 7).arg(i % 10), QString::number(1000 + i)));
  // One object is kept across all the changes, since it carries state from one call to the next.
  // The comparisons with Totale_Righe are exact: taking an old amount out and adding the new one
  // could differ in the last binary digit, so the sum has to follow the same order of additions.
  Somma_Righe_CU somma;
  QStringList mostrate;
  // The list grows row by row, as the loading adds them; then a row in the middle is changed, one is
  // cancelled, one removed, and the list emptied: each total is the one of the whole list.
  for (const QString& r : lista) {
    mostrate << r;
    EXPECT_EQ(somma.totale(mostrate), Totale_Righe(mostrate));
  }
  mostrate[12] = R::Componi(
      riga(QStringLiteral("13"), QStringLiteral("X"), QStringLiteral("0,33"), QStringLiteral("1")));
  EXPECT_EQ(somma.totale(mostrate), Totale_Righe(mostrate));
  mostrate[5] = R::Cancella(mostrate[5]);
  EXPECT_EQ(somma.totale(mostrate), Totale_Righe(mostrate));
  // Removing a row shifts those after it, so whatever was summed beyond index 20 no longer matches
  // its position. The row added next repeats the first one and must count again.
  mostrate.removeAt(20);
  EXPECT_EQ(somma.totale(mostrate), Totale_Righe(mostrate));
  mostrate << lista.first();
  EXPECT_EQ(somma.totale(mostrate), Totale_Righe(mostrate));
  EXPECT_EQ(somma.totale({}), 0);
}

TEST(RigaListaCU, NumeroDiRigaTagliatoATreCaratteri) {
  // The argument is the number of rows already present. From 999 on the new number has four digits
  // and keeps the first three, so 1000 becomes "100", a number already used: it does not identify
  // a row in a long list.
  EXPECT_EQ(R::Numero_Nuova_Riga(0), QStringLiteral("1"));
  EXPECT_EQ(R::Numero_Nuova_Riga(998), QStringLiteral("999"));
  EXPECT_EQ(R::Numero_Nuova_Riga(999), QStringLiteral("100"));
}

TEST(RigaListaCU, RigheGuasteSiLegonoSenzaDanni) {
  const QString sana = R::Componi(riga(QStringLiteral("1"), QStringLiteral("ROSSI"), QStringLiteral("1.234,50"),
                                       QStringLiteral("0007"), QStringLiteral("nota")));
  // Latin-1 maps each byte to one character and back, so any damaged byte still gives text. A
  // mutation may also break or add the newline, changing how many rows result.
  const support::Mutatore mutatore((sana + QLatin1Char('\n') + sana).toLatin1());
  support::Per_Ogni_Mutazione(mutatore, 300, [](const support::Mutazione& m) {
    const QStringList righe = QString::fromLatin1(m.dati).split(QLatin1Char('\n'));
    for (const QString& r : righe) {
      const R::Valori v = R::Leggi(r);
      EXPECT_LE(v.codice.size(), R::Lun_Codice);
      const QString c = R::Cancella(r);
      EXPECT_EQ(c.size(), r.size());
      // A row that ends before the code's column is exempt from the blank check; its length must
      // be kept all the same.
      EXPECT_TRUE(r.size() < R::Pos_Codice || R::Vuota(c));
    }
    (void)Totale_Righe(righe);
  });
}

}  // namespace
