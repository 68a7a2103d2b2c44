// The telematic field formatter, checked against results rebuilt in the test from the layout rules
// (widths, zero or blank fill), the appender of code-and-value fields and the field reader.

#include "returns/monthly/formatta_770.h"

#include "platform/forms/host.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using returns::monthly::Aggiungi_Campo;
using returns::monthly::Esito_Campo;
using returns::monthly::Formatta_770;
using returns::monthly::Ricerca_Valore_Campo;
using returns::monthly::Variante_Formato;

// The layout rules, written apart from the formatter: right-aligned (`c` in front, the last `w`
// characters kept) and left-aligned (`c` after, the first `w` kept).
std::string destra(const std::string& v, size_t w, char c) {
  const std::string s = std::string(w, c) + v;
  return s.substr(s.size() - w);
}
std::string sinistra(const std::string& v, size_t w, char c) {
  return (v + std::string(w, c)).substr(0, w);
}

struct Caso {
  const char* tipo;
  const char* valore;
  int larghezza;
  std::string atteso;
  int larghezzaDopo;
  const char* continua = "";
};

TEST(Formatta770, OgniTipo) {
  const Caso casi[] = {
      // Texts: cut to a width; in a field, the 17th character on goes to the continuation.
      {"AN", "  rossi mario  ", 10, sinistra("ROSSI MARIO", 10, ' '), 10},
      {"AN", "abcdefghijklmnopqrst", 0, "ABCDEFGHIJKLMNOP", 16, "+QRST"},
      {"PR", "via roma 1", 0, sinistra("VIA ROMA 1", 16, ' '), 16},
      {"AN", "", 0, std::string(16, ' '), 16},
      // Check boxes: "0" and anything but "1" leave the field out; "1" (also quoted) is written.
      {"CB", "0", 0, "", 16},
      {"CB", "S", 0, "", 16},
      {"CB", "1", 0, destra("1", 16, ' '), 16},
      {"CB", "\"1\"", 0, destra("1", 16, ' '), 16},
      {"CB", "0", 1, "0", 1},
      {"CB", "x", 3, destra("0", 3, ' '), 3},
      {"CB12", "1A01", 0, destra("1001", 16, ' '), 16},
      {"CB12", "110", 5, destra("110", 5, ' '), 5},
      {"CF", "rssmra80a01h501u", 0, "RSSMRA80A01H501U", 16},
      {"CF", "80012345678", 16, sinistra("80012345678", 16, ' '), 16},
      // Fiscal numbers: 11 with zeros after in a position, blanks in a field.
      {"CN", "123", 5, "123" + std::string(8, '0'), 11},
      {"PI", "123", 0, sinistra("123", 16, ' '), 16},
      // Dates: day, month and year in eight digits.
      {"DT", "5/3/2005", 0, destra("05032005", 16, ' '), 16},
      {"DT", "5/3/2005", 3, "05032005", 8},
      {"DN", "05/03/2005", 8, "05032005", 8},
      {"DT", "2005-03-05", 0, destra("05032005", 16, ' '), 16},  // a date value of the database
      {"DT", "2005-03-05T00:00:00", 8, "05032005", 8},
      {"DT", "", 10, "00000000", 8},
      {"DT", "31/02/2005", 8, "/02/2005", 8},  // no date: aligned as it stands
      {"DA", "0305", 6, destra("0305", 6, ' '), 6},
      {"D6", "032005", 0, destra("032005", 16, ' '), 16},
      // Rates: three decimals when there is a ",".
      {"PC", "6,91", 0, destra("6,910", 16, ' '), 16},
      {"PC", "5", 0, destra("5", 16, ' '), 16},
      {"QU", ".5", 6, destra("0,500", 6, ' '), 6},
      {"PC", "8.8.8", 8, destra("8,8.8", 8, ' '), 8},  // only the first "." turns
      // Whole numbers.
      {"NU", "12,7", 4, "0012", 4},
      {"NU", "-1,5", 0, destra("-2", 16, ' '), 16},  // toward minus infinity
      {"NU", "-3", 0, destra("-3", 16, ' '), 16},
      {"NU", "", 3, "000", 3},
      {"NU", "123456789012345", 0, destra("123456789012345", 16, ' '), 16},
      {"NU", "999999999999999999,99", 0, destra("999999999999999999", 16, ' '), 16},
      {"NU", "-0,25", 2, "-1", 2},
      {"NP", "12.7", 6, destra("12,7", 6, '0'), 6},
      {"NP", "", 0, destra("0", 16, ' '), 16},
      // Amounts: two decimals; the "-" stays where it stands, zeros before it.
      {"VP", "12.5", 0, destra("12,50", 16, ' '), 16},
      {"VP", "7", 0, destra("7,00", 16, ' '), 16},
      {"VN", ",5", 0, destra("0,50", 16, ' '), 16},
      {"VP", "", 0, destra("0,00", 16, ' '), 16},
      {"VP", "1,239", 0, destra("1,23", 16, ' '), 16},
      {"VN", "-12,5", 10, "0000-12,50", 10},
      {"VP", "1234567,891", 9, destra("1234567,89", 9, '0'), 9},  // too long: the front is lost
      // Digits of a given count.
      {"N5", "123", 0, destra("00123", 16, ' '), 16},
      {"N5", "1234567", 0, destra("34567", 16, ' '), 16},
      {"N2", "7", 4, "0007", 4},
      {"N16", "1.5", 0, destra("1,5", 16, '0'), 16},
      // Unknown types, also by case: the value trimmed and in upper case, the width untouched.
      {"XX", "  abc ", 7, "ABC", 7},
      {"an", "abc", 0, "ABC", 0},
      {"N17", "1", 0, "1", 0},
      {"N0", "1", 3, "1", 3},
  };
  support::ScriptedHost host;
  for (const Caso& c : casi) {
    QString valore = QString::fromUtf8(c.valore);
    int larghezza = c.larghezza;
    int decimali = -7;
    QString continua = QStringLiteral("vecchia");
    const QString r = Formatta_770(host, valore, QString::fromLatin1(c.tipo), larghezza, decimali, continua);
    const QString atteso = QString::fromStdString(c.atteso);
    EXPECT_EQ(r, atteso) << c.tipo << " <" << c.valore << "> " << c.larghezza;
    EXPECT_EQ(valore, atteso) << c.tipo << " " << c.valore;  // the value holds the result too
    EXPECT_EQ(larghezza, c.larghezzaDopo) << c.tipo << " " << c.valore;
    EXPECT_EQ(continua, QString::fromLatin1(c.continua)) << c.tipo << " " << c.valore;
  }
  EXPECT_TRUE(host.messages().empty());
}

// A text that is no date goes into every date kind as it stands, aligned and cut to the field as
// any value, in both variants: only a date becomes day, month and year.
TEST(Formatta770, UnTestoCheNonEUnaDataRestaComE) {
  const char* const testi[] = {"2005-13-45", "ABC",      "13/2005", "2012",     "31/02/2005",
                               "5/3/05",     "05032005", "2005-3-5", "1/1/2005x", " 12.03.2005 "};
  struct Tipo_Data {
    const char* tipo;
    int larghezza;
    int larghezzaDopo;  // in the monthly variant
    char riempi;
    size_t campo;
  };
  const Tipo_Data tipi[] = {{"DT", 8, 8, '0', 8},   {"DT", 3, 8, '0', 8},   {"DT", 0, 16, ' ', 16},
                            {"DN", 8, 8, '0', 8},   {"DN", 0, 16, ' ', 16}, {"DA", 6, 6, ' ', 6},
                            {"D4", 0, 16, ' ', 16}, {"D6", 10, 10, ' ', 10}};
  for (const Variante_Formato variante : {Variante_Formato::Mensile, Variante_Formato::Modello_770}) {
    const bool annuale = variante == Variante_Formato::Modello_770;
    for (const Tipo_Data& t : tipi) {
      for (const char* testo : testi) {
        support::ScriptedHost host;
        QString valore = QString::fromLatin1(testo);
        int larghezza = t.larghezza;
        int decimali = 0;
        QString continua;
        const QString r = Formatta_770(host, valore, QString::fromLatin1(t.tipo), larghezza, decimali, continua,
                                       variante);
        const std::string nome = std::string(annuale ? "annuale " : "mensile ") + t.tipo + " <" + testo + "> " +
                                 std::to_string(t.larghezza);
        EXPECT_EQ(r.toStdString(),
                  destra(QString::fromLatin1(testo).trimmed().toUpper().toStdString(), t.campo, t.riempi))
            << nome;
        EXPECT_EQ(larghezza, annuale ? t.larghezza : t.larghezzaDopo) << nome;
        EXPECT_TRUE(host.messages().empty()) << nome;
      }
    }
  }
  // The same kinds read a date in each of its forms.
  for (const char* data : {"5/3/2005", "05/03/2005", "2005-03-05", "2005-03-05 00:00:00"}) {
    for (const char* tipo : {"DT", "DN"}) {
      support::ScriptedHost host;
      QString valore = QString::fromLatin1(data), continua;
      int larghezza = 8, decimali = 0;
      EXPECT_EQ(Formatta_770(host, valore, QString::fromLatin1(tipo), larghezza, decimali, continua),
                QStringLiteral("05032005"))
          << tipo << " " << data;
    }
  }
}

TEST(Formatta770, DecimaliSoloPerImportiEPercentuali) {
  support::ScriptedHost host;
  struct D {
    const char* tipo;
    const char* valore;
    int decimali;
  };
  const D casi[] = {
      {"VP", "1.239", 2}, {"VN", ",5", 1}, {"PC", "12,5", 3}, {"QU", "7", 0}, {"NU", "1,5", -7}};
  for (const D& c : casi) {
    QString v = QString::fromLatin1(c.valore), cont;
    int w = 0, d = -7;
    Formatta_770(host, v, QString::fromLatin1(c.tipo), w, d, cont);
    EXPECT_EQ(d, c.decimali) << c.tipo << " " << c.valore;
  }
}

TEST(Formatta770, UnNumeroCheNonELoDice) {
  for (const char* testo : {"12a", "abc", "1,2,3", "-", "1234567890123456789"}) {
    support::ScriptedHost host;
    host.answerMessage(mb::Ok, QStringLiteral("Formatta_770"));
    QString v = QString::fromLatin1(testo), cont = QStringLiteral("x");
    int w = 0, d = 0;
    EXPECT_EQ(Formatta_770(host, v, QStringLiteral("NU"), w, d, cont), QString()) << testo;
    EXPECT_EQ(v, QString()) << testo;
    EXPECT_EQ(cont, QString());
    ASSERT_EQ(host.messages().size(), 1u) << testo;
    const auto& m = host.messages().front();
    EXPECT_TRUE(m.style & mb::Critical);
    EXPECT_TRUE(
        m.text.startsWith(QStringLiteral("Si è verificato un errore nella Sub Formatta_770 Sul valore<") +
                          QString::fromLatin1(testo).toUpper() + QStringLiteral(">\n\r")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral(" - "))) << m.text.toStdString();
  }
}

// The two variants side by side: the same value, type, width and rounding, and what each gives.
// "!" marks an error (the message and an empty result).
struct Caso_Varianti {
  const char* tipo;
  const char* valore;
  int larghezza;
  int arrotondamento;
  std::string mensile;
  std::string annuale;
};

TEST(Formatta770, LeDueVarianti) {
  const std::string errore = "!";
  const Caso_Varianti casi[] = {
      // The same in both.
      {"AN", " ab", 3, 0, "AB ", "AB "},
      {"AN", "rossi", 0, 0, sinistra("ROSSI", 16, ' '), sinistra("ROSSI", 16, ' ')},
      {"CB", "0", 0, 0, "", ""},
      {"CB", "SI", 0, 0, "", ""},
      {"CB", "\"1\"", 0, 0, destra("1", 16, ' '), destra("1", 16, ' ')},
      {"CB", "1", 1, 0, "1", "1"},
      {"CB12", "1A01", 0, 0, destra("1001", 16, ' '), destra("1001", 16, ' ')},
      {"CN", "123", 5, 0, "12300000000", "12300000000"},
      {"DT", "15/03/1960", 0, 0, std::string(8, ' ') + "15031960", std::string(8, ' ') + "15031960"},
      {"DT", "15/03/1960", 8, 0, "15031960", "15031960"},
      {"DA", "0305", 6, 0, destra("0305", 6, ' '), destra("0305", 6, ' ')},
      {"VP", "0,5", 0, 0, destra("0,50", 16, ' '), destra("0,50", 16, ' ')},
      {"VP", "12", 0, 0, destra("12,00", 16, ' '), destra("12,00", 16, ' ')},
      {"VP", "", 0, 0, destra("0,00", 16, ' '), destra("0,00", 16, ' ')},
      {"VN", "-12,5", 10, 0, "0000-12,50", "0000-12,50"},
      {"NU", "7", 8, 0, "00000007", "00000007"},
      {"N3", "5", 0, 0, std::string(13, ' ') + "005", std::string(13, ' ') + "005"},
      {"XX", " abc ", 4, 0, "ABC", "ABC"},
      // The fiscal code is 16 characters in the yearly return whatever the width.
      {"CF", "80012345678", 11, 0, "80012345678", sinistra("80012345678", 16, ' ')},
      // Rates keep their decimals as they come.
      {"PC", "6,91", 0, 0, destra("6,910", 16, ' '), destra("6,91", 16, ' ')},
      {"QU", ".5", 6, 0, destra("0,500", 6, ' '), destra(".5", 6, ' ')},
      // Amounts are read as Italian numbers and rounded as asked.
      {"VP", "1.234,5", 0, 0, destra("1,23", 16, ' '), destra("1234,50", 16, ' ')},
      {"VP", "12,5", 0, 2, destra("12,50", 16, ' '), destra("13,00", 16, ' ')},
      {"VP", "12,5", 0, 1, destra("12,50", 16, ' '), destra("12,00", 16, ' ')},
      {"VP", "12,4989", 0, 2, destra("12,49", 16, ' '), destra("12,00", 16, ' ')},
      {"VP", "12,4991", 0, 2, destra("12,49", 16, ' '), destra("13,00", 16, ' ')},
      {"VP", "1,239", 0, 0, destra("1,23", 16, ' '), destra("1,239", 16, ' ')},  // not shortened
      {"VP", "-0,5", 0, 0, destra("-0,50", 16, ' '), destra("-0,50", 16, ' ')},
      {"VP", "1234", 9, 0, "001234,00", "001234,00"},
      {"VP", "dieci", 0, 0, destra("DIECI,00", 16, ' '), errore},
      // Numbers keep their fraction unless the rounding drops it; an empty one is an error.
      {"NU", "12,7", 4, 0, "0012", "12.7"},
      {"NU", "12,7", 4, 1, "0012", "0012"},
      {"NU", "12,7", 4, 2, "0012", "0013"},
      {"NU", "", 0, 0, destra("0", 16, ' '), errore},
      {"NU", "", 3, 0, "000", errore},
      {"NP", "", 0, 0, destra("0", 16, ' '), errore},
      {"NP", "12.7", 6, 0, destra("12,7", 6, '0'), destra("12.7", 6, '0')},
      {"N5", "1234567", 0, 0, destra("34567", 16, ' '), destra("34567", 16, ' ')},
      {"N3", "1,5", 0, 2, destra("1,5", 16, ' '), destra("002", 16, ' ')},
      {"N3", "abc", 0, 0, destra("ABC", 16, ' '), errore},
  };
  for (const Caso_Varianti& c : casi) {
    for (const Variante_Formato variante : {Variante_Formato::Mensile, Variante_Formato::Modello_770}) {
      const bool annuale = variante == Variante_Formato::Modello_770;
      const std::string& atteso = annuale ? c.annuale : c.mensile;
      support::ScriptedHost host;
      if (atteso == errore) host.answerMessage(mb::Ok, QStringLiteral("Formatta_770"));
      QString valore = QString::fromUtf8(c.valore);
      int larghezza = c.larghezza;
      int arrotondamento = c.arrotondamento;
      QString continua;
      const QString r = Formatta_770(host, valore, QString::fromLatin1(c.tipo), larghezza, arrotondamento,
                                     continua, variante);
      const std::string nome = std::string(annuale ? "annuale " : "mensile ") + c.tipo + " <" + c.valore + "> " +
                               std::to_string(c.larghezza) + "/" + std::to_string(c.arrotondamento);
      EXPECT_EQ(r.toStdString(), atteso == errore ? std::string() : atteso) << nome;
      EXPECT_EQ(valore, r) << nome;
      EXPECT_EQ(host.messages().size(), atteso == errore ? 1u : 0u) << nome;
      if (annuale) {
        // The caller's width and rounding are only read.
        EXPECT_EQ(larghezza, c.larghezza) << nome;
        EXPECT_EQ(arrotondamento, c.arrotondamento) << nome;
      }
    }
  }
}

TEST(Formatta770, AnnualeTestoLungoInPiuGiri) {
  support::ScriptedHost host;
  const QString testo = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");  // 40 characters
  QString valore = testo, continua;
  EXPECT_EQ(Formatta_770(host, valore, QStringLiteral("AN"), Variante_Formato::Modello_770, 0, 0, continua),
            testo.toUpper().left(16));
  EXPECT_EQ(continua, QLatin1Char('+') + testo.toUpper().mid(16));
  // The remainder formatted once more: its first 16 characters, and "+" with its last 9.
  QString resto = continua, ancora;
  EXPECT_EQ(Formatta_770(host, resto, QStringLiteral("AN"), Variante_Formato::Modello_770, 0, 0, ancora),
            (QLatin1Char('+') + testo.toUpper().mid(16)).left(16));
  EXPECT_EQ(ancora, QLatin1Char('+') + testo.toUpper().right(9));
  EXPECT_TRUE(host.messages().empty());
}

TEST(Formatta770, AnnualeNumeroVuotoEUnErrore) {
  support::ScriptedHost host;
  host.answerMessage(mb::Ok, QStringLiteral("Formatta_770"));
  QString valore, continua = QStringLiteral("x");
  EXPECT_EQ(Formatta_770(host, valore, QStringLiteral("NU"), Variante_Formato::Modello_770, 8, 0, continua),
            QString());
  EXPECT_EQ(continua, QString());
  ASSERT_EQ(host.messages().size(), 1u);
  const auto& m = host.messages().front();
  EXPECT_TRUE(m.style & mb::Critical);
  EXPECT_TRUE(m.text.startsWith(
      QStringLiteral("Si è verificato un errore nella Sub Formatta_770 Sul valore<>\n\r 13 - ")))
      << m.text.toStdString();
}

TEST(CampiNonPosizionali, TestoLungoInDueCampiEPoiTagliato) {
  support::ScriptedHost host;
  QString record = QStringLiteral("INIZIO");
  const QString testo = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");  // 40 characters
  EXPECT_EQ(Aggiungi_Campo(host, record, QStringLiteral("D0"), 1, 5, testo, QStringLiteral("AN")),
            Esito_Campo::Troncato);
  const QString su = testo.toUpper();
  EXPECT_EQ(record, QStringLiteral("INIZIO") + QStringLiteral("D0001005") + su.mid(0, 16) +
                        QStringLiteral("D0001005") + QLatin1Char('+') + su.mid(16, 15));
  // 31 characters fit in the two fields exactly; 20 in a field and a short continuation.
  for (int n : {31, 20, 16}) {
    QString r;
    EXPECT_EQ(Aggiungi_Campo(host, r, QStringLiteral("E0"), 12, 3, testo.left(n), QStringLiteral("PR")),
              Esito_Campo::Scritto)
        << n;
    EXPECT_EQ(r.size(), n > 16 ? 48 : 24) << n;
    QString letto;
    Ricerca_Valore_Campo(QStringLiteral("E0012003"), r, letto);
    EXPECT_EQ(letto.trimmed(), su.left(n)) << n;
  }
}

TEST(CampiNonPosizionali, CampiSaltati) {
  support::ScriptedHost host;
  QString record;
  EXPECT_EQ(Aggiungi_Campo(host, record, QStringLiteral("E1"), 1, 1, QString(), QStringLiteral("VP")),
            Esito_Campo::Saltato);
  EXPECT_EQ(
      Aggiungi_Campo(host, record, QStringLiteral("E1"), 1, 2, QStringLiteral("0"), QStringLiteral("CB")),
      Esito_Campo::Saltato);
  // Blanks: a field of blanks for the others, nothing for the pension-fund quadro.
  EXPECT_EQ(Aggiungi_Campo(host, record, QStringLiteral("E1"), 1, 3, QStringLiteral("  "),
                           QStringLiteral("VP"), true),
            Esito_Campo::Saltato);
  EXPECT_TRUE(record.isEmpty());
  EXPECT_EQ(
      Aggiungi_Campo(host, record, QStringLiteral("E0"), 1, 3, QStringLiteral("  "), QStringLiteral("VP")),
      Esito_Campo::Scritto);
  EXPECT_EQ(record, QStringLiteral("E0001003") + QString(12, QLatin1Char(' ')) + QStringLiteral("0,00"));
  // A value the type refuses is told and left out.
  host.answerMessage(mb::Ok, QStringLiteral("Formatta_770"));
  QString r2;
  EXPECT_EQ(
      Aggiungi_Campo(host, r2, QStringLiteral("E0"), 1, 4, QStringLiteral("dieci"), QStringLiteral("NU")),
      Esito_Campo::Saltato);
  EXPECT_TRUE(r2.isEmpty());
}

TEST(CampiNonPosizionali, LetturaDelValore) {
  const QString campo1 = QStringLiteral("Z2001003") + QStringLiteral("PRIMA PARTE 1234");
  const QString campo2 = QStringLiteral("Z2001003") + QStringLiteral("+SECONDA PARTE12");
  const QString campo3 = QStringLiteral("Z2001003") + QStringLiteral("+TERZA    PARTE ");
  const QString altro = QStringLiteral("Z2001004") + QStringLiteral("             100");
  QString v = QStringLiteral("vecchio");
  Ricerca_Valore_Campo(QStringLiteral("Z2001009"), campo1 + altro, v);
  EXPECT_EQ(v, QString());
  // Two continuations: 16 + 15 + 15 characters, blanks as stored.
  Ricerca_Valore_Campo(QStringLiteral("Z2001003"), QStringLiteral("XX") + campo1 + altro + campo2 + campo3,
                       v);
  EXPECT_EQ(v, QStringLiteral("PRIMA PARTE 1234SECONDA PARTE12TERZA    PARTE "));
  Ricerca_Valore_Campo(QStringLiteral("Z2001004"), campo1 + altro, v);
  EXPECT_EQ(v, QStringLiteral("             100"));
  // A field cut short at the end of the text gives what is there.
  Ricerca_Valore_Campo(QStringLiteral("Z2001004"), altro.left(12), v);
  EXPECT_EQ(v, QStringLiteral("    "));
}

}  // namespace
