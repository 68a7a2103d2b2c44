// The records of the DM10/M files and the text of a DM10 total, checked field by field against the
// layout written out again here.

#include "returns/monthly/record_dm10.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "returns/monthly/scelte_elenco.h"
#include "support/ambiente_prova.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace returns::monthly;
namespace col = Colonna_DM10;
namespace riga = Riga_DM10;

// Cuts before it pads, so the result is exactly n characters for a short, long or empty text. An
// expected field written with it can't shift the ones after it.
QString L(const QString& t, int n) {
  return t.left(n).leftJustified(n, QLatin1Char(' '));
}
// Puts n zeros before the digits and keeps the last n characters: N(1235, 12) gives
// "000000001235". A number longer than n loses its leading digits, and a minus sign stays next to
// its digits, after the zeros.
QString N(long long v, int n) {
  const QString t = QString::number(v);
  return (QString(n, QLatin1Char('0')) + t).right(n);
}
QString B(int n) {
  return QString(n, QLatin1Char(' '));
}

// Holds the inputs of a DM10 file as plain members, with `v` for the year's parameters, `T` for
// the totals and `data` for the print date. A test changes them first and then calls file() or a
// single Prepara_Record function through contesto().
class RecordDm10 : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // The name has 31 characters, one more than the 30 of its field in record 1, so the header
    // test also checks the cut. It is stored in mixed case, while the records are expected in
    // capitals.
    esegui(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_mec, fs_user_tipo, fs_user_nome, fs_user_cod_fis) "
        "VALUES ('9901', 'PGIC81200X', 'Istituto Comprensivo Statale di', 'Perugia', '94012340549')");
    esegui("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES "
           "('990001', 'ROSSI', 'MARIO', 'RSSMRA70A01G478X')");
    // The first code picks the institute inserted above, and the second the employee whose tax
    // code goes into records 1 and 6 as head of institute.
    v.Codici_Generali = {QStringLiteral("9901"), QStringLiteral("990001"), QStringLiteral("0002"),
                         QStringLiteral("990001"), QStringLiteral("/tmp/")};
    // Index 0 here is position 1 in the calls. The last two codes are the ones that the full-time
    // and part-time rows of the file carry.
    v.Posizioni_Inps[0] = {QStringLiteral("1234567890"), QStringLiteral("5501"), QStringLiteral("70101"),
                           QStringLiteral("CA12345678901234"), QStringLiteral("A001"), QStringLiteral("P001")};
    // A five-character matricola shows the padding to ten, and the blank last code leaves this
    // position's file without a part-time row.
    v.Posizioni_Inps[1] = {QStringLiteral("98765"), QStringLiteral("5502"), QStringLiteral("70102"),
                           QStringLiteral("                "), QStringLiteral("A002"), QStringLiteral("    ")};
  }
  void esegui(const char* sql) { ambiente().connessione().execute(QString::fromUtf8(sql)); }
  // Called again after each change of `T`, `v` or `data`, so that the records are built from the
  // values of that moment.
  Contesto_DM10 contesto() {
    return {.Variabili = v,
            .Totali = T,
            .Mese_Ril = QStringLiteral("03"),
            .Anno_Sel = QStringLiteral("2024"),
            .Data_Stampa = data,
            .Titolo = QStringLiteral("TITOLO")};
  }
  // The column totals start from zero and are local to the call, so two files made in one test
  // don't add up into each other's "**24" row.
  QStringList file(int posizione) {
    Totali_Colonne tot{};
    return Prepara_File(ambiente(), contesto(), posizione, tot);
  }
  // The row code (positions 35-38) and the progressive (30-33) of every record 3.
  static QStringList righi(const QStringList& righe) {
    // mid() counts from 0, so the offsets are one less than the positions named above. The five
    // characters from 33 are the section letter and the four-character code, as in "0005 BA001".
    QStringList r;
    for (const QString& x : righe)
      if (x.startsWith(QLatin1Char('3'))) r << x.mid(29, 4) + QLatin1Char(' ') + x.mid(33, 5);
    return r;
  }
  // Columns A to D of the record 3 of `codice`.
  static QString colonne(const QStringList& righe, const QString& codice) {
    // The code is compared without its section letter, and the first matching row wins, so a test
    // with two rows of the same code has to walk the file itself. A missing row gives a text that
    // equals no set of columns, which makes the comparison fail.
    for (const QString& x : righe)
      if (x.startsWith(QLatin1Char('3')) && x.mid(34, 4) == codice) return x.mid(38, 48);
    return QStringLiteral("<assente>");
  }
  static QString abcd(long long a, long long b, long long c, long long d) {
    return N(a, 12) + N(b, 12) + N(c, 12) + N(d, 12);
  }

  Variabili_Anno v;
  // Starts at zero, so a test fills just the cells it needs. The first index is the kind of staff
  // (riga::), the second the quantity (col::).
  Tabella_Totali_DM10 T{};
  QString data = QStringLiteral("05/03/2024");
};

TEST_F(RecordDm10, IRecordDiTesta) {
  // The two rows are added before rounding: 1000,25 + 234,25 = 1234,50 becomes 1235. Rounded one
  // by one they would give 1000 + 234 = 1234.
  T[riga::Tempo_Pieno][col::Contributi] = 1000.25;
  T[riga::Part_Time][col::Contributi] = 234.25;  // 1234,50
  const Contesto_DM10 c = contesto();
  const QString cf = QStringLiteral("RSSMRA70A01G478X");
  // The widths add up to 120: 1+4+12+6+30+16+8+4+1+15+20+1+2. The contributions therefore start at
  // offset 5 here, but at 17 in records 2 and 6.
  EXPECT_EQ(Prepara_Record_1(ambiente(), c, 1),
            QStringLiteral("1") + QStringLiteral("0001") + N(1235, 12) + QStringLiteral("000001") +
                L(QStringLiteral("ISTITUTO COMPRENSIVO STATALE DI"), 30) + cf + B(8) + QStringLiteral("5501") +
                QStringLiteral("1") + B(15) + B(20) + QStringLiteral("2") + B(2));
  EXPECT_EQ(Prepara_Record_2(ambiente(), c, 1),
            QStringLiteral("2") + QStringLiteral("1234567890") + QStringLiteral("032024") + N(1235, 12) +
                QStringLiteral("0002") + L(QStringLiteral("94012340549"), 16) +
                L(QStringLiteral("PGIC81200X-ISTITUTO COMPRENSIVO"), 20) + QStringLiteral("70101") +
                QStringLiteral("CA12345678901234") + QStringLiteral("00") + QStringLiteral("05032024") +
                QStringLiteral("10011") + B(12) + B(1) + B(2));
  // Record 6 takes progressive 0003, right after record 2, and carries the contributions twice, at
  // offsets 17 and 87.
  EXPECT_EQ(Prepara_Record_6(ambiente(), c, 1),
            QStringLiteral("6") + QStringLiteral("1234567890") + QStringLiteral("032024") + N(1235, 12) +
                QStringLiteral("0003") + cf + QStringLiteral("5501") + B(10) + QStringLiteral("0") + B(23) +
                N(1235, 12) + B(19) + B(2));
  // The accessory position: its own matricola (padded), office and codes, its own contributions.
  T[riga::Accessori][col::Contributi] = 77;
  // A fresh context is needed because `T` has changed since `c` was built. The 1235 of the
  // ordinary rows must not enter this position's 77.
  const QString r2 = Prepara_Record_2(ambiente(), contesto(), 2);
  EXPECT_EQ(r2.mid(1, 10), L(QStringLiteral("98765"), 10));
  EXPECT_EQ(r2.mid(17, 12), N(77, 12));
  EXPECT_EQ(r2.mid(69, 5), QStringLiteral("70102"));
  EXPECT_EQ(r2.mid(74, 16), B(16));
  EXPECT_TRUE(host().messageTexts().isEmpty());
}

TEST_F(RecordDm10, IContributiArrotondatiOltre499Millesimi) {
  struct Caso {
    double importo;
    const char* atteso;
  };
  // The fraction must exceed 0,499 to round up, so 1234,499 stays 1234 and 1234,4991 gives 1235.
  // The last case has 13 digits for a field of 12 and loses its first one, leaving the record
  // length unchanged.
  for (const Caso& k : {Caso{1234.50, "000000001235"}, Caso{1234.499, "000000001234"}, Caso{1234.4991, "000000001235"},
                        Caso{-5.3, "0000000000-5"}, Caso{0, "000000000000"}, Caso{999.9995, "000000001000"},
                        Caso{1234567890123.0, "234567890123"}}) {
    T[riga::Tempo_Pieno][col::Contributi] = k.importo;
    const QString r = Prepara_Record_1(ambiente(), contesto(), 1);
    EXPECT_EQ(r.mid(5, 12), QString::fromLatin1(k.atteso)) << k.importo;
    EXPECT_EQ(r.size(), 120);
  }
}

TEST_F(RecordDm10, LaDataDiEsecutivita) {
  // A real date just loses its slashes. A zero date, an empty mask and an empty text all become
  // eight zeros, so the field is never blank in these cases.
  for (const auto& [box, atteso] : {std::pair{"05/03/2024", "05032024"}, std::pair{"00/00/0000", "00000000"},
                                    std::pair{"  /  /    ", "00000000"}, std::pair{"", "00000000"}}) {
    data = QString::fromLatin1(box);
    EXPECT_EQ(Prepara_Record_2(ambiente(), contesto(), 1).mid(92, 8), QString::fromLatin1(atteso)) << box;
  }
}

TEST_F(RecordDm10, OgniRecordE120CaratteriConParametriCortiOLunghi) {
  esegui("UPDATE tb_usr_user SET fs_user_tipo = 'UN NOME DI ISTITUTO LUNGO QUARANTA CARATTERI' WHERE fs_user_id = '9901'");
  // Two characters in a field of ten: without padding, every later field of the record would move
  // left by eight.
  v.Posizioni_Inps[0][0] = QStringLiteral("12");
  v.Codici_Generali[1] = QStringLiteral("990099");  // no head of institute: told, field blank
  // The head's tax code is looked up once for record 1 and once for record 6, so the same message
  // comes twice and needs two answers ready before the file is made.
  host().answerMessage(platform::mb::Ok, QStringLiteral("<00990099> Non esiste"));  // record 1
  host().answerMessage(platform::mb::Ok, QStringLiteral("<00990099> Non esiste"));  // record 6
  T[riga::Tempo_Pieno][col::Contributi] = 10;
  T[riga::Tempo_Pieno][col::Maschi] = 1;
  const QStringList righe = file(1);
  // Stops the test here on an empty list, since the checks below index the first two records.
  ASSERT_FALSE(righe.isEmpty());
  for (const QString& r : righe) EXPECT_EQ(r.size(), Lunghezza_Record_DM10) << r.toStdString();
  EXPECT_EQ(righe[0].mid(23, 30), QStringLiteral("UN NOME DI ISTITUTO LUNGO QUAR"));
  EXPECT_EQ(righe[0].mid(53, 16), B(16));
  EXPECT_EQ(righe[1].mid(1, 10), L(QStringLiteral("12"), 10));
}

TEST_F(RecordDm10, ITuttiIRighiConLeLoroProgressive) {
  T[riga::Tempo_Pieno][col::Contributi] = 500;
  T[riga::Part_Time][col::Contributi] = 200;
  T[riga::Tempo_Pieno][col::Maschi] = 2;
  T[riga::Part_Time][col::Femmine] = 3;
  const QStringList righe = file(1);
  // Three header records and eight rows. The headers come in the order 1, 2, 6 and use
  // progressives 0001 to 0003, which is why the rows start at 0004.
  ASSERT_EQ(righe.size(), 11);
  EXPECT_EQ(righe[0].left(1) + righe[1].left(1) + righe[2].left(1), QStringLiteral("126"));
  EXPECT_EQ(righi(righe), (QStringList{"0004 A**01", "0005 BA001", "0006 BP001", "0007 BMA00", "0008 BFE00",
                                       "0009 BFZ00", "0010 B**24", "0011 B**33"}));
}

TEST_F(RecordDm10, SoloTempoPienoESoloMaschi) {
  T[riga::Tempo_Pieno][col::Contributi] = 500;
  T[riga::Tempo_Pieno][col::Retribuzione] = 2000;
  T[riga::Tempo_Pieno][col::Maschi] = 2;
  // With no part-time staff and no women, the "P001" and "FE00" rows are left out and the
  // progressives close up without a gap: "MA00" moves from 0007 to 0006.
  const QStringList righe = file(1);
  EXPECT_EQ(righi(righe), (QStringList{"0004 A**01", "0005 BA001", "0006 BMA00", "0007 BFZ00", "0008 B**24",
                                       "0009 B**33"}));
  // INPS days 0: 1 in column B of the code row; 0 in "MA00" and "FZ00".
  EXPECT_EQ(colonne(righe, QStringLiteral("A001")), abcd(2, 1, 2000, 500));
  EXPECT_EQ(colonne(righe, QStringLiteral("MA00")), abcd(2, 0, 0, 0));
  EXPECT_EQ(colonne(righe, QStringLiteral("FZ00")), abcd(2, 0, 0, 0));
  // Column A adds up the rows above it, 2 + 2 + 2 = 6 from "A001", "MA00" and "FZ00", so the same
  // two men count three times.
  EXPECT_EQ(colonne(righe, QStringLiteral("**24")), abcd(6, 1, 2000, 500));
  EXPECT_EQ(colonne(righe, QStringLiteral("**33")), abcd(0, 0, 0, 0));
}

TEST_F(RecordDm10, IRighiDelleDuePosizioni) {
  // By position, index 1 feeds column B of "A001", 4 is the pay, 5 the contributions, 8 the men
  // and 9 the women.
  T[riga::Tempo_Pieno] = {0, 40, 0, 0, 3000.4, 700.6, 0, 0, 1, 1, 0, 0, 0};
  // Column B of the part-time row comes from index 3 (52), not index 1. Index 10 holds the summed
  // percentages, and 150 counts as 2 full-time staff, which with the 2 real ones makes the 4 of
  // "FZ00".
  T[riga::Part_Time] = {0, 0, 0, 52, 1000.3, 250.2, 0, 0, 0, 2, 150, 0, 0};
  T[riga::Accessori] = {0, 5, 0, 0, 400, 90, 0, 0, 2, 0, 0, 0, 0};
  const QStringList ord = file(1);
  // Four people in all, 1 + 1 + 0 + 2. This row stays out of "**24", whose column A would
  // otherwise be 16 and not 12.
  EXPECT_EQ(colonne(ord, QStringLiteral("**01")), abcd(4, 2, 0, 0));
  EXPECT_EQ(colonne(ord, QStringLiteral("A001")), abcd(2, 40, 3000, 701));
  EXPECT_EQ(colonne(ord, QStringLiteral("P001")), abcd(2, 52, 1000, 250));
  EXPECT_EQ(colonne(ord, QStringLiteral("MA00")), abcd(1, 0, 0, 0));
  EXPECT_EQ(colonne(ord, QStringLiteral("FE00")), abcd(3, 0, 0, 0));
  // E = 150 / 100 rounded: 2.
  EXPECT_EQ(colonne(ord, QStringLiteral("FZ00")), abcd(4, 0, 0, 0));
  // The unrounded sums rounded once: 3000,4 + 1000,3 = 4000,7 -> 4001 (the rows show 3000 + 1000).
  EXPECT_EQ(colonne(ord, QStringLiteral("**24")), abcd(2 + 2 + 1 + 3 + 4, 92, 4001, 951));
  // Every record of the file has the same contributions field.
  for (const QString& r : ord) EXPECT_EQ(r.left(1) == QLatin1String("1") ? r.mid(5, 12) : r.mid(17, 12), N(951, 12));

  // Position 2 reads the accessory row alone and uses its own code "A002". With two men, no women
  // and a blank part-time code, six rows remain.
  const QStringList acc = file(2);
  EXPECT_EQ(righi(acc), (QStringList{"0004 A**01", "0005 BA002", "0006 BMA00", "0007 BFZ00", "0008 B**24",
                                     "0009 B**33"}));
  EXPECT_EQ(colonne(acc, QStringLiteral("**01")), abcd(2, 0, 0, 0));
  EXPECT_EQ(colonne(acc, QStringLiteral("A002")), abcd(2, 5, 400, 90));
  EXPECT_EQ(colonne(acc, QStringLiteral("**24")), abcd(6, 5, 400, 90));
  EXPECT_EQ(acc[1].mid(1, 10), L(QStringLiteral("98765"), 10));
}

TEST_F(RecordDm10, IPartTimeComeEquivalentiATempoPieno) {
  // The sum of percentages is divided by 100 and rounded with the half going up: 249,9 gives 2 and
  // 250 gives 3, while 49,9 gives 0 and 50 gives 1.
  for (const auto& [percentuali, equivalenti] : {std::pair{250.0, 3}, std::pair{249.9, 2}, std::pair{240.0, 2},
                                                 std::pair{0.0, 0}, std::pair{49.9, 0}, std::pair{50.0, 1}}) {
    T[riga::Part_Time][col::Percentuali_Part_Time] = percentuali;
    Totali_Colonne tot{};
    // There are no full-time staff in the table, so column A of "FZ00" shows the equivalents
    // alone.
    const QString r = Prepara_Record_3(ambiente(), contesto(), 1, QStringLiteral("B"), QStringLiteral("FZ00"), 9, tot);
    EXPECT_EQ(r.mid(38, 12), N(equivalenti, 12)) << percentuali;
  }
}

TEST_F(RecordDm10, CodiciUgualiOAltriERighiSconosciuti) {
  T[riga::Tempo_Pieno] = {0, 20, 0, 0, 100, 10, 0, 0, 1, 0, 0, 0, 0};
  T[riga::Part_Time] = {0, 0, 0, 30, 50, 5, 0, 0, 0, 1, 0, 0, 0};
  // With one code for both kinds of staff, the file still has two rows, and both show the
  // full-time figures. The part-time 30, 50 and 5 appear in neither.
  v.Posizioni_Inps[0][5] = v.Posizioni_Inps[0][4];
  const QStringList righe = file(1);
  QStringList codici;
  for (const QString& r : righe)
    if (r.mid(34, 4) == QLatin1String("A001")) codici << r.mid(38, 48);
  EXPECT_EQ(codici, (QStringList{abcd(1, 20, 100, 10), abcd(1, 20, 100, 10)}));
  Totali_Colonne tot{};
  // An unknown code in section B still gives a row, with 1 in column B for its zero days, and that
  // 1 is added to the totals.
  EXPECT_EQ(Prepara_Record_3(ambiente(), contesto(), 1, QStringLiteral("B"), QStringLiteral("X999"), 5, tot).mid(38, 48),
            abcd(0, 1, 0, 0));
  EXPECT_EQ(tot, (Totali_Colonne{0, 1, 0, 0}));
  // The values depend on the section letter as well as the code: "A001" under "C" gives zeros.
  // `tot` is kept from the previous call to show that nothing is added to it.
  EXPECT_EQ(Prepara_Record_3(ambiente(), contesto(), 1, QStringLiteral("C"), QStringLiteral("A001"), 6, tot).mid(38, 48),
            abcd(0, 0, 0, 0));
  EXPECT_EQ(tot, (Totali_Colonne{0, 1, 0, 0}));
}

TEST_F(RecordDm10, SommaSuCampo) {
  T[riga::Tempo_Pieno][col::Maschi] = 3;
  T[riga::Part_Time][col::Maschi] = 2;
  T[riga::Part_Time][col::Femmine] = 12;
  T[riga::Tempo_Pieno][col::Retribuzione] = 1234.5;
  T[riga::Estranei][col::Retribuzione] = 100.25;
  QString valore = QStringLiteral("prima");
  // Column 0 has no total, so the text passed in must come back untouched.
  Somma_Su_Campo(0, valore, 5, returns::Rilevazione_DM10, T);
  EXPECT_EQ(valore, QStringLiteral("prima"));
  // The third argument is a row counted from 1, and 5 asks for the total of rows 0 to 3. The men's
  // column writes both sexes at once: 3 + 2 men and 12 women.
  Somma_Su_Campo(col::Maschi, valore, 5, returns::Rilevazione_DM10, T);
  EXPECT_EQ(valore, QStringLiteral("M =  5    F = 12"));
  EXPECT_EQ(valore.size(), 16);
  // 1234,5 + 100,25 replaces the previous text, with a decimal comma. As the repeated call below
  // gives double, a column's total should be asked for once per table.
  Somma_Su_Campo(col::Retribuzione, valore, 5, returns::Rilevazione_DM10, T);
  EXPECT_EQ(valore, QStringLiteral("1334,75"));
  // A second call for the same column adds rows 0 to 3 again.
  Somma_Su_Campo(col::Retribuzione, valore, 5, returns::Rilevazione_DM10, T);
  EXPECT_EQ(valore, QStringLiteral("2669,5"));
  Somma_Su_Campo(col::Retribuzione, valore, 1, returns::Rilevazione_DM10, T);
  EXPECT_EQ(valore, QStringLiteral("1234,5"));
  // Column 8 on the other jobs leaves the text as it is.
  valore = QString();
  // Emens writes nothing for this column, while UniEmens writes it as DM10 does. Row 2 is the
  // part-time one, hence 2 men and 12 women.
  Somma_Su_Campo(col::Maschi, valore, 2, returns::Rilevazione_Emens, T);
  EXPECT_TRUE(valore.isEmpty());
  Somma_Su_Campo(col::Maschi, valore, 2, returns::Rilevazione_UniEmens, T);
  EXPECT_EQ(valore, QStringLiteral("M =  2    F = 12"));
  // Each count has three characters, so 1000 keeps its last three digits and shows as "000", and
  // the text stays 16 characters long.
  T[riga::Tempo_Pieno][col::Maschi] = 1000;
  Somma_Su_Campo(col::Maschi, valore, 1, returns::Rilevazione_DM10, T);
  EXPECT_EQ(valore, QStringLiteral("M =000    F =  0"));
}

}  // namespace
