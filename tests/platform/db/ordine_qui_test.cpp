#include "platform/db/ordine_qui.h"
#include "db_fixture.h"
#include "platform/text/value.h"

#include <limits>
#include <string>

namespace {

using dbtest::Backend;
using dbtest::DbTest;
using platform::db::Recordset;

class OrdineQui : public DbTest {
 protected:
  // Every field of every row, by name, as text.
  static QStringList tutte(Recordset rs) {
    QStringList v;
    for (; !rs.eof(); rs.moveNext()) {
      QStringList campi;
      for (int i = 0; i < rs.fieldCount(); ++i)
        campi << rs.fieldName(i) + QLatin1Char('=') + platform::text::valueToText(rs.valueAt(i));
      v << campi.join(QLatin1Char(','));
    }
    return v;
  }
};

// Rows put in order here come as the read with its ORDER BY gives them, field for field: texts of
// a NOCASE column and of a BINARY one in small and capital letters, of one length or another,
// integers negative and large, and a few hundred rows of a fixed seed. A read whose order SQLite
// alone can tell gives nothing: a text stored in an integer column, a real, a Null, a text that is
// not plain ASCII, two rows the same as the table compares them, another collation, a text column
// of another affinity, a table that is not there.
TEST_P(OrdineQui, LeRigheMesseInOrdineQuiComeLeOrdinaIlDatabase) {
  db_.execute(
      QStringLiteral("CREATE TABLE tb_prova_ordine (fs_a varchar(4) NOT NULL COLLATE NOCASE, fs_b varchar(3) "
                     "COLLATE BINARY, "
                     "fi_n integer, fs_anno varchar(4), fs_r varchar(3) COLLATE RTRIM, fn_x numeric(5), "
                     "fs_nota varchar(20))"));
  const QString inserisci = QStringLiteral(
      "INSERT INTO tb_prova_ordine (fs_a, fs_b, fi_n, fs_anno, fs_r, fn_x, fs_nota) VALUES (?, ?, ?, '2024', "
      "'r', "
      "1, ?)");
  const QList<QVariantList> righe{{"ab", "b", 3, "uno"},
                                  {"AB", "B", 3, "due"},
                                  {"a", "b", -7, "tre"},
                                  {"aB", "a", 3, "quattro"},
                                  {"Ab", "_", 3, "cinque"},
                                  {"a_", "b", 1, "sei"},
                                  {"A", "b", -8, "sette"},
                                  {"abc", "", 0, "otto"},
                                  {"ab", "B", 9223372036854775807LL, "nove"},
                                  {"ab", "B", -9223372036854775807LL, "dieci"}};
  for (const QVariantList& r : righe) db_.execute(inserisci, r);
  // Codes of letters, digits and signs in small and capital letters, from a fixed seed.
  quint32 seme = 12345;
  const auto caso = [&seme](quint32 n) {
    seme = seme * 1103515245u + 12345u;
    return (seme >> 16) % n;
  };
  const QString lettere = QStringLiteral("aAbBzZ09_ -");
  for (int k = 0; k < 300; ++k) {
    // An empty text, not a Null one.
    QString a, b = QStringLiteral("");
    for (quint32 l = caso(4) + 1; l > 0; --l) a += lettere.at(qsizetype(caso(quint32(lettere.size()))));
    for (quint32 l = caso(3); l > 0; --l) b += lettere.at(qsizetype(caso(quint32(lettere.size()))));
    db_.execute(inserisci, {a, b, qlonglong(caso(2000)) - 1000, QString::number(k)});
  }
  // Rows of another year, which the read leaves out.
  db_.execute(
      QStringLiteral("INSERT INTO tb_prova_ordine SELECT fs_a, fs_b, fi_n, '2023', fs_r, fn_x, fs_nota "
                     "FROM tb_prova_ordine"));
  const QString dove = QStringLiteral("t.fs_anno = ?");
  const auto ordine = [&](QStringList colonne, QList<bool> testo) {
    return platform::db::Ordine{QStringLiteral("tb_prova_ordine"), QStringLiteral("t"), dove, colonne, testo};
  };
  const QStringList colonne{QStringLiteral("fs_a"), QStringLiteral("fs_b"), QStringLiteral("fi_n"),
                            QStringLiteral("fs_nota")};
  const QList<bool> testi{true, true, false, true};
  const QString perOrdine = QStringLiteral("SELECT t.* FROM tb_prova_ordine t WHERE t.fs_anno = ? ORDER BY ");
  const struct {
    QStringList colonne;
    QList<bool> testo;
  } casi[] = {
      {colonne, testi},
      {{QStringLiteral("fi_n"), QStringLiteral("fs_nota")}, {false, true}},
      {{QStringLiteral("fs_b"), QStringLiteral("fs_a"), QStringLiteral("fs_nota")}, {true, true, true}}};
  for (const auto& k : casi) {
    SCOPED_TRACE(k.colonne.join(QLatin1Char(',')).toStdString());
    std::optional<Recordset> qui = platform::db::Ordinate_Qui(db_, ordine(k.colonne, k.testo), {"2024"});
    // Through ODBC the largest integers are not read as stored: the database orders them.
    if (GetParam() == Backend::Odbc && k.testo.contains(false)) {
      EXPECT_FALSE(qui.has_value());
      continue;
    }
    ASSERT_TRUE(qui.has_value());
    EXPECT_EQ(qui->recordCount(), 310);
    EXPECT_EQ(tutte(std::move(*qui)),
              tutte(db_.query(perOrdine + k.colonne.join(QStringLiteral(", ")), {"2024"})));
  }
  // No row of the year: an empty recordset of the table's fields.
  const std::optional<Recordset> nessuna = platform::db::Ordinate_Qui(
      db_, ordine({QStringLiteral("fs_a"), QStringLiteral("fs_nota")}, {true, true}), {"1999"});
  ASSERT_TRUE(nessuna.has_value());
  EXPECT_TRUE(nessuna->eof());
  EXPECT_EQ(nessuna->fieldCount(), 7);

  // Without the note two rows may be the same; RTRIM; a number column named as a text; a table
  // that is not there; the kinds of the columns not told one by one.
  EXPECT_FALSE(platform::db::Ordinate_Qui(db_, ordine({QStringLiteral("fs_a")}, {true}), {"2024"}));
  EXPECT_FALSE(platform::db::Ordinate_Qui(
      db_, ordine({QStringLiteral("fs_r"), QStringLiteral("fs_nota")}, {true, true}), {"2024"}));
  EXPECT_FALSE(platform::db::Ordinate_Qui(
      db_, ordine({QStringLiteral("fn_x"), QStringLiteral("fs_nota")}, {true, true}), {"2024"}));
  EXPECT_FALSE(platform::db::Ordinate_Qui(
      db_, platform::db::Ordine{QStringLiteral("tb_non_esiste"), QStringLiteral("t"), dove, colonne, testi},
      {"2024"}));
  EXPECT_FALSE(platform::db::Ordinate_Qui(db_, ordine(colonne, {true, true}), {"2024"}));
  // A read that cannot be run gives nothing, for the read with its ORDER BY to give the error.
  EXPECT_FALSE(
      platform::db::Ordinate_Qui(db_,
                                 platform::db::Ordine{QStringLiteral("tb_prova_ordine"), QStringLiteral("t"),
                                                      QStringLiteral("t.fs_manca = ?"), colonne, testi},
                                 {"2024"}));

  // A blob in a text column, which SQLite orders after every text: on either back end the database
  // orders the rows.
  db_.execute(QStringLiteral("UPDATE tb_prova_ordine SET fs_nota = X'6E6F7665' WHERE fs_nota = 'nove'"));
  EXPECT_FALSE(platform::db::Ordinate_Qui(
      db_,
      ordine({QStringLiteral("fs_b"), QStringLiteral("fs_a"), QStringLiteral("fs_nota")}, {true, true, true}),
      {"2024"}));
  db_.execute(QStringLiteral("UPDATE tb_prova_ordine SET fs_nota = 'nove' WHERE typeof(fs_nota) = 'blob'"));

  // The values of the rows, on the engine that reads every integer as stored.
  if (GetParam() != Backend::Sqlite) return;
  const auto dopo = [&](const QString& cambio, const QVariantList& valori) {
    db_.execute(cambio, valori);
    return platform::db::Ordinate_Qui(db_, ordine(colonne, testi), {"2024"}).has_value();
  };
  const struct {
    const char* cambio;
    QVariantList valori;
    bool qui;
  } cambi[] = {
      {"UPDATE tb_prova_ordine SET fs_b = ? WHERE fs_nota = 'uno'", {QStringLiteral("è")}, false},
      {"UPDATE tb_prova_ordine SET fs_b = 'b' WHERE fs_nota = 'uno'", {}, true},
      {"UPDATE tb_prova_ordine SET fi_n = 'x' WHERE fs_nota = 'due'", {}, false},
      {"UPDATE tb_prova_ordine SET fi_n = 2.5 WHERE fs_nota = 'due'", {}, false},
      {"UPDATE tb_prova_ordine SET fi_n = NULL WHERE fs_nota = 'due'", {}, false},
      {"UPDATE tb_prova_ordine SET fi_n = 3 WHERE fs_nota = 'due'", {}, true},
      {"UPDATE tb_prova_ordine SET fs_b = NULL WHERE fs_nota = 'due'", {}, false},
      {"UPDATE tb_prova_ordine SET fs_b = 'B' WHERE fs_nota = 'due'", {}, true},
      // The same note in capitals on another row of the same codes: the same row as NOCASE (which the
      // dialect gives a text column of no collation) compares them.
      {"UPDATE tb_prova_ordine SET fs_nota = 'UNO', fs_a = 'ab', fs_b = 'b', fi_n = 3 WHERE fs_nota = '7'",
       {},
       false},
      {"UPDATE tb_prova_ordine SET fs_nota = 'UNO7' WHERE fs_nota = 'UNO' COLLATE BINARY", {}, true},
  };
  for (const auto& k : cambi) {
    SCOPED_TRACE(k.cambio);
    EXPECT_EQ(dopo(QString::fromLatin1(k.cambio), k.valori), k.qui);
  }
}

// An order that names its fields reads those alone, in the order named, its rows put in order as
// the read of those fields with its ORDER BY gives them; with none named, every field of the table.
TEST_P(OrdineQui, SoloICampiNominati) {
  db_.execute(
      QStringLiteral("CREATE TABLE tb_prova_campi (fs_a varchar(4) NOT NULL, fs_b varchar(4), "
                     "fs_anno varchar(4), fs_nota varchar(20), fs_altro varchar(20))"));
  const QString inserisci = QStringLiteral(
      "INSERT INTO tb_prova_campi (fs_a, fs_b, fs_anno, fs_nota, fs_altro) VALUES (?, ?, ?, ?, ?)");
  const QList<QVariantList> righe{{"b", "x", "2024", "uno", "A"},
                                  {"a", "y", "2024", "due", "B"},
                                  {"A", "Z", "2024", "tre", "C"},
                                  {"c", "w", "2023", "quattro", "D"},
                                  {"a", "x", "2024", "cinque", QVariant()}};
  for (const QVariantList& r : righe) db_.execute(inserisci, r);
  platform::db::Ordine ordine{QStringLiteral("tb_prova_campi"),
                              QStringLiteral("t"),
                              QStringLiteral("t.fs_anno = ?"),
                              {QStringLiteral("fs_a"), QStringLiteral("fs_b")},
                              {true, true},
                              {QStringLiteral("fs_nota"), QStringLiteral("fs_b"), QStringLiteral("fs_a")}};
  std::optional<Recordset> qui = platform::db::Ordinate_Qui(db_, ordine, {"2024"});
  ASSERT_TRUE(qui.has_value());
  const QStringList attese = tutte(db_.query(
      QStringLiteral("SELECT t.fs_nota, t.fs_b, t.fs_a FROM tb_prova_campi t WHERE t.fs_anno = ? ORDER BY "
                     "t.fs_a, t.fs_b"),
      {"2024"}));
  ASSERT_EQ(attese.size(), 4);
  EXPECT_EQ(tutte(std::move(*qui)), attese);
  std::optional<platform::db::Senza_Ordine> letti = platform::db::Leggi_Senza_Ordine(db_, ordine, {"2024"});
  ASSERT_TRUE(letti.has_value());
  EXPECT_EQ(letti->righe.fieldCount() - letti->primoCampo, 3);
  EXPECT_EQ(letti->righe.fieldName(letti->campi.at(0)), QStringLiteral("fs_a"));
  EXPECT_EQ(letti->righe.fieldName(letti->campi.at(1)), QStringLiteral("fs_b"));

  ordine.campi.clear();
  std::optional<Recordset> tutti = platform::db::Ordinate_Qui(db_, ordine, {"2024"});
  ASSERT_TRUE(tutti.has_value());
  EXPECT_EQ(tutti->fieldCount(), 5);
  EXPECT_EQ(tutte(std::move(*tutti)),
            tutte(db_.query(QStringLiteral("SELECT t.* FROM tb_prova_campi t WHERE t.fs_anno = ? ORDER BY "
                                           "t.fs_a, t.fs_b"),
                            {"2024"})));
}

// Two values of an order compare as their bytes do, text by text and integer by integer, in small
// letters for a NOCASE text: a text before a longer one it begins, capitals and small letters, the
// extreme integers, an int against a 64-bit one; a value the bytes do not take is not taken.
TEST(ValoriOrdine, SiConfrontanoComeILoroByte) {
  const QList<QVariant> testi{QStringLiteral(""),
                              QStringLiteral("a"),
                              QStringLiteral("A"),
                              QStringLiteral("ab"),
                              QStringLiteral("aB"),
                              QStringLiteral("b"),
                              QStringLiteral("_"),
                              QStringLiteral("Z"),
                              QStringLiteral("z0"),
                              QStringLiteral("~"),
                              QString()};
  const QList<QVariant> interi{QVariant(0),
                               QVariant(-1),
                               QVariant(qlonglong(-1)),
                               QVariant(7),
                               QVariant(qlonglong(std::numeric_limits<qlonglong>::max())),
                               QVariant(qlonglong(std::numeric_limits<qlonglong>::min())),
                               QVariant(std::numeric_limits<int>::min()),
                               QVariant(qlonglong(300))};
  const auto byte = [](const QVariant& v, bool testo, bool minuscole) {
    std::string b;
    EXPECT_TRUE(platform::db::Aggiungi_Valore_Ordine(b, v, testo, minuscole));
    return b;
  };
  for (const bool minuscole : {false, true})
    for (const QVariant& x : testi)
      for (const QVariant& y : testi) {
        const int atteso = byte(x, true, minuscole).compare(byte(y, true, minuscole));
        const int c = platform::db::Confronta_Valori_Ordine(x, y, true, minuscole);
        EXPECT_EQ(c < 0, atteso < 0) << x.toString().toStdString() << " " << y.toString().toStdString();
        EXPECT_EQ(c == 0, atteso == 0) << x.toString().toStdString() << " " << y.toString().toStdString();
      }
  for (const QVariant& x : interi)
    for (const QVariant& y : interi) {
      const int atteso = byte(x, false, false).compare(byte(y, false, false));
      const int c = platform::db::Confronta_Valori_Ordine(x, y, false, false);
      EXPECT_EQ(c < 0, atteso < 0) << x.toLongLong() << " " << y.toLongLong();
      EXPECT_EQ(c == 0, atteso == 0) << x.toLongLong() << " " << y.toLongLong();
    }
  const struct {
    QVariant valore;
    bool testo;
  } altri[] = {{QStringLiteral("è"), true},  {QString(QChar(0)), true},
               {QVariant(12), true},         {QVariant(2.5), false},
               {QStringLiteral("1"), false}, {QVariant(), false},
               {QVariant(), true},           {QVariant(uint(3)), false},
               {QStringLiteral("ok"), true}, {QVariant(qlonglong(3)), false}};
  for (const auto& k : altri) {
    std::string b;
    EXPECT_EQ(platform::db::Valore_Ordinabile(k.valore, k.testo),
              platform::db::Aggiungi_Valore_Ordine(b, k.valore, k.testo, false))
        << k.valore.toString().toStdString() << " " << k.testo;
  }
}

BRONDAL_DB_BACKENDS(OrdineQui);

}  // namespace
