// Workbooks made record by record: every kind of cell a sheet holds, as the suite reads it; the
// days of the spreadsheet's two calendars; sheets whose cells come out of order or twice; and the
// damaged structures each refused with its reason. Then the reader's own code run in this process
// over damaged copies, so that the sanitized build checks what it does with each.

#include "platform/errors/errore.h"
#include "platform/workbook/xls_child/biff.h"
#include "platform/workbook/xls_reader.h"
#include "support/mutazioni.h"
#include "support/scrittura_xls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace platform::workbook {
namespace {

// The records of a workbook's stream, written in order.
class Flusso {
 public:
  Flusso& record(unsigned tipo, const QByteArray& dati) {
    u16(b_, tipo);
    u16(b_, unsigned(dati.size()));
    b_ += dati;
    return *this;
  }
  const QByteArray& bytes() const { return b_; }
  qsizetype size() const { return b_.size(); }

  static void u8(QByteArray& b, unsigned v) { b.append(char(v & 0xFF)); }
  static void u16(QByteArray& b, unsigned v) {
    u8(b, v);
    u8(b, v >> 8);
  }
  static void u32(QByteArray& b, quint32 v) {
    u16(b, v & 0xFFFF);
    u16(b, v >> 16);
  }
  static void f64(QByteArray& b, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    u32(b, quint32(bits & 0xFFFFFFFF));
    u32(b, quint32(bits >> 32));
  }
  // A text as the newer workbooks keep it: its length (two bytes, or one), its flags, its characters
  // (one byte each when all fit in one).
  static QByteArray testo(const QString& t, bool lunghezzaDiUnByte = false) {
    QByteArray b;
    if (lunghezzaDiUnByte)
      u8(b, unsigned(t.size()));
    else
      u16(b, unsigned(t.size()));
    const bool alti = std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() > 0xFF; });
    u8(b, alti ? 1 : 0);
    for (const QChar c : t) {
      if (alti)
        u16(b, c.unicode());
      else
        u8(b, c.unicode());
    }
    return b;
  }

 private:
  QByteArray b_;
};

QByteArray bof(unsigned versione, unsigned tipo) {
  QByteArray d;
  Flusso::u16(d, versione);
  Flusso::u16(d, tipo);
  d.append(QByteArray(versione == 0x0600 ? 12 : 4, '\0'));
  return d;
}

QByteArray cella(unsigned riga, unsigned colonna, unsigned xf) {
  QByteArray d;
  Flusso::u16(d, riga);
  Flusso::u16(d, colonna);
  Flusso::u16(d, xf);
  return d;
}

QByteArray numero(unsigned riga, unsigned colonna, unsigned xf, double v) {
  QByteArray d = cella(riga, colonna, xf);
  Flusso::f64(d, v);
  return d;
}

QByteArray rk(unsigned riga, unsigned colonna, unsigned xf, quint32 v) {
  QByteArray d = cella(riga, colonna, xf);
  Flusso::u32(d, v);
  return d;
}

QByteArray dimensione(quint32 righe, unsigned colonne) {
  QByteArray d;
  Flusso::u32(d, 0);
  Flusso::u32(d, righe);
  Flusso::u16(d, 0);
  Flusso::u16(d, colonne);
  Flusso::u16(d, 0);
  return d;
}

QByteArray formato(unsigned indice, const QString& testo) {
  QByteArray d;
  Flusso::u16(d, indice);
  return d + Flusso::testo(testo);
}

QByteArray xf(unsigned formato) {
  QByteArray d;
  Flusso::u16(d, 0);
  Flusso::u16(d, formato);
  d.append(QByteArray(16, '\0'));
  return d;
}

// The shared texts, in one SST record.
QByteArray sst(const QStringList& testi) {
  QByteArray d;
  Flusso::u32(d, quint32(testi.size()));
  Flusso::u32(d, quint32(testi.size()));
  for (const QString& t : testi) d += Flusso::testo(t);
  return d;
}

constexpr unsigned kBof = 0x0809, kEof = 0x000A, kBoundSheet = 0x0085, kSst = 0x00FC, kXf = 0x00E0,
                   kFormato = 0x041E, kDimensione = 0x0200, kNumero = 0x0203, kRk = 0x027E, kMulRk = 0x00BD,
                   kLabel = 0x0204, kLabelSst = 0x00FD, kBoolErr = 0x0205, kFormula = 0x0006,
                   kStringa = 0x0207, kDataMode = 0x0022, kFilePass = 0x002F, kCodePage = 0x0042;

// The globals `g`, then the BOUNDSHEET of the one sheet (named by `nome` as the format writes it)
// and the globals' EOF, then the sheet's records `foglio`: the BOUNDSHEET tells where they start.
QByteArray conFoglio(Flusso g, const QByteArray& nome, const Flusso& foglio) {
  QByteArray dati;
  Flusso::u32(dati, 0);
  Flusso::u16(dati, 0);
  dati += nome;
  const qsizetype posto = g.size() + 4;
  g.record(kBoundSheet, dati);
  g.record(kEof, {});
  QByteArray flusso = g.bytes();
  const quint32 inizio = quint32(flusso.size());
  for (int i = 0; i < 4; ++i) flusso[posto + i] = char((inizio >> (8 * i)) & 0xFF);
  return flusso + foglio.bytes();
}

// A workbook of the newer format: `globali` after the formats (xf 0 general; 1 a date; 2 a date
// and time; 3 a time; 4 "dd/mm/yyyy", 5 "#,##0.00" of the workbook's own), the sheet "Alunni" with
// `foglio` between its BOF and its EOF.
QByteArray cartella(const std::function<void(Flusso&)>& globali, const std::function<void(Flusso&)>& foglio,
                    unsigned versione = 0x0600) {
  Flusso g;
  g.record(kBof, bof(versione, 0x0005));
  g.record(kFormato, formato(164, QStringLiteral("dd/mm/yyyy")));
  g.record(kFormato, formato(165, QStringLiteral("#,##0.00")));
  for (const unsigned f : {0u, 14u, 22u, 20u, 164u, 165u}) g.record(kXf, xf(f));
  globali(g);
  Flusso s;
  s.record(kBof, bof(versione, 0x0010));
  foglio(s);
  s.record(kEof, {});
  return conFoglio(g, Flusso::testo(QStringLiteral("Alunni"), true), s);
}

class XlsRecord : public ::testing::Test {
 protected:
  QString scrivi(const QByteArray& flusso, const QString& nomeFlusso = QStringLiteral("Workbook")) {
    const QString percorso = dir_.filePath(QStringLiteral("alunni.xls"));
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(support::Compound_Xls(flusso, nomeFlusso));
    return percorso;
  }
  QList<Row> leggi(const QByteArray& flusso) { return readXlsFirstSheet(scrivi(flusso)); }
  // The one cell of a sheet that holds the number `valore` in cell format `xf`, in the calendar of
  // 1900 or of 1904.
  Cell unaCella(bool dal1904, unsigned xf, double valore) {
    const QList<Row> righe = leggi(cartella(
        [&](Flusso& g) {
          QByteArray modo;
          Flusso::u16(modo, dal1904 ? 1 : 0);
          g.record(kDataMode, modo);
        },
        [&](Flusso& s) { s.record(kNumero, numero(0, 0, xf, valore)); }));
    EXPECT_EQ(righe.size(), 1);
    return righe.size() == 1 && righe.first().size() == 1 ? righe.first().first()
                                                          : Cell::text(QStringLiteral("?"));
  }
  QString rifiuto(const QByteArray& flusso) {
    const QString percorso = scrivi(flusso);
    try {
      readXlsFirstSheet(percorso);
    } catch (const Errore& e) {
      EXPECT_EQ(e.numero(), codici::FormatoFileNonValido);
      const QString inizio = QStringLiteral("Il file <") + QDir::toNativeSeparators(percorso) +
                             QStringLiteral("> non è un foglio Excel leggibile: ");
      EXPECT_TRUE(e.descrizione().startsWith(inizio)) << e.descrizione().toStdString();
      return e.descrizione().mid(inizio.size());
    }
    ADD_FAILURE() << "read without error";
    return QString();
  }
  QTemporaryDir dir_;
};

TEST_F(XlsRecord, EveryKindOfCellIsReadAsItsKind) {
  const QByteArray flusso = cartella(
      [](Flusso& g) {
        g.record(kSst, sst({QStringLiteral("00123"), QStringLiteral("Perché ‘sì’")}));
      },
      [](Flusso& s) {
        s.record(kDimensione, dimensione(3, 8));
        s.record(kNumero, numero(0, 0, 0, 1234.5));
        s.record(kRk, rk(0, 1, 0, (42u << 2) | 2));       // a whole number
        s.record(kRk, rk(0, 2, 0, (12345u << 2) | 3));    // a whole number of hundredths
        s.record(kRk, rk(0, 3, 0, 0x3FF80000u));          // the high half of 1.5
        s.record(kRk, rk(0, 4, 0, quint32(-7 * 4) | 2));  // a negative whole number
        QByteArray multi;
        Flusso::u16(multi, 0);
        Flusso::u16(multi, 5);
        for (const quint32 v : {(1u << 2) | 2, (2u << 2) | 2, (3u << 2) | 2}) {
          Flusso::u16(multi, 0);
          Flusso::u32(multi, v);
        }
        Flusso::u16(multi, 7);
        s.record(kMulRk, multi);
        s.record(kNumero, numero(1, 0, 1, 45292));      // 1 January 2024
        s.record(kNumero, numero(1, 1, 2, 45292.5));    // and noon
        s.record(kNumero, numero(1, 2, 3, 0.75));       // 18:00
        s.record(kNumero, numero(1, 3, 4, 45351));      // the workbook's own date format
        s.record(kNumero, numero(1, 4, 5, 3.25));       // its own number format
        s.record(kRk, rk(1, 5, 1, (45293u << 2) | 2));  // a date as a whole number
        s.record(kLabel, cella(2, 0, 0) + Flusso::testo(QStringLiteral("Società")));
        s.record(kLabel, cella(2, 1, 0) + Flusso::testo(QStringLiteral("Prezzo €")));
        QByteArray condiviso = cella(2, 2, 0);
        Flusso::u32(condiviso, 1);
        s.record(kLabelSst, condiviso);
        QByteArray vero = cella(2, 3, 0), errore = cella(2, 4, 0);
        Flusso::u16(vero, 0x0001);
        Flusso::u16(errore, 0x012A);  // #N/A
        s.record(kBoolErr, vero);
        s.record(kBoolErr, errore);
        // Formulas: what they gave when saved: a number, a text (in the STRING after), true.
        QByteArray f1 = numero(2, 5, 0, 7), f2 = cella(2, 6, 0), f3 = cella(2, 7, 0);
        f1.append(QByteArray(6, '\0'));
        f2.append(QByteArray("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8) + QByteArray(6, '\0'));
        f3.append(QByteArray("\x01\x00\x01\x00\x00\x00\xFF\xFF", 8) + QByteArray(6, '\0'));
        s.record(kFormula, f1);
        s.record(kFormula, f2);
        s.record(kStringa, Flusso::testo(QStringLiteral("ABC")));
        s.record(kFormula, f3);
      });
  const QList<Row> righe = leggi(flusso);
  ASSERT_EQ(righe.size(), 3);
  const Row attesa0 = {Cell::number(1234.5), Cell::number(42), Cell::number(123.45), Cell::number(1.5),
                       Cell::number(-7),     Cell::number(1),  Cell::number(2),      Cell::number(3)};
  const Row attesa1 = {Cell::date(QDate(2024, 1, 1)),
                       Cell::dateTime(QDateTime(QDate(2024, 1, 1), QTime(12, 0))),
                       Cell::dateTime(QDateTime(QDate(1899, 12, 30), QTime(18, 0))),
                       Cell::date(QDate(2024, 2, 29)),
                       Cell::number(3.25),
                       Cell::date(QDate(2024, 1, 2)),
                       Cell(),
                       Cell()};
  const Row attesa2 = {Cell::text(QStringLiteral("Società")),
                       Cell::text(QStringLiteral("Prezzo €")),
                       Cell::text(QStringLiteral("Perché ‘sì’")),
                       Cell::number(1),
                       Cell(),
                       Cell::number(7),
                       Cell::text(QStringLiteral("ABC")),
                       Cell::number(1)};
  for (const auto& [r, attesa] : {std::pair{0, attesa0}, std::pair{1, attesa1}, std::pair{2, attesa2}}) {
    ASSERT_EQ(righe.at(r).size(), attesa.size());
    for (qsizetype c = 0; c < attesa.size(); ++c)
      EXPECT_EQ(righe.at(r).at(c), attesa.at(c))
          << "row " << r << " column " << c << ": " << righe.at(r).at(c).toText().toStdString();
  }
}

// The days as the spreadsheets count them: from 1 January 1900 with a 29 February 1900 that never
// was (a date the calendar has not: kept as its text), or from 1 January 1904.
TEST_F(XlsRecord, SerialDaysAreTheSpreadsheetsDays) {
  const struct {
    bool dal1904;
    double giorno;
    Cell attesa;
  } casi[] = {
      {false, 1, Cell::date(QDate(1900, 1, 1))},
      {false, 59, Cell::date(QDate(1900, 2, 28))},
      {false, 60, Cell::text(QStringLiteral("1900-02-29"))},
      {false, 61, Cell::date(QDate(1900, 3, 1))},
      {false, 45292, Cell::date(QDate(2024, 1, 1))},
      {false, 73110, Cell::date(QDate(2100, 3, 1))},
      {false, 2958465, Cell::date(QDate(9999, 12, 31))},
      {false, 2958466, Cell::number(2958466)},
      {true, 0, Cell::date(QDate(1904, 1, 1))},
      {true, 1, Cell::date(QDate(1904, 1, 2))},
      {true, 43830, Cell::date(QDate(2024, 1, 1))},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.giorno);
    const Cell letta = unaCella(c.dal1904, 1, c.giorno);
    EXPECT_EQ(letta, c.attesa) << letta.toText().toStdString();
  }
}

// A time is rounded to the second as a whole: one that rounds up to midnight is the next day's
// 00:00:00 (a sum of hours that falls a hair short of a day, a time of 23:59:59.5).
TEST_F(XlsRecord, ATimeThatRoundsUpToMidnightIsTheNextDay) {
  const struct {
    unsigned xf;
    double valore;
    Cell attesa;
  } casi[] = {
      {3, 0.99999999, Cell::dateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)))},
      {3, 0.5 + 0.4 / 86400, Cell::dateTime(QDateTime(QDate(1899, 12, 30), QTime(12, 0)))},
      {2, 45000.999999995, Cell::dateTime(QDateTime(QDate(2023, 3, 16), QTime(0, 0)))},
      {2, 45000.75, Cell::dateTime(QDateTime(QDate(2023, 3, 15), QTime(18, 0)))},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.valore);
    const Cell letta = unaCella(false, c.xf, c.valore);
    EXPECT_EQ(letta, c.attesa) << letta.toText().toStdString();
  }
}

// A sheet whose cells repeat one long text would hand back far more than its file holds: refused
// before any of it is handed back.
TEST_F(XlsRecord, ASheetThatWouldHandBackFarMoreThanItsFileIsRefused) {
  // One shared text of 65,535 characters (its characters go on over CONTINUE records, each starting
  // with the byte that says they are one byte each), named by 2,000 cells: a file of about 100 kB.
  const QByteArray flusso = cartella(
      [](Flusso& g) {
        QByteArray dati;
        Flusso::u32(dati, 2'000);
        Flusso::u32(dati, 1);
        Flusso::u16(dati, 65'535);
        Flusso::u8(dati, 0);
        QByteArray resto(65'535, 'x');
        const qsizetype primi = 8'224 - dati.size();
        dati += resto.left(primi);
        resto.remove(0, primi);
        g.record(kSst, dati);
        while (!resto.isEmpty()) {
          g.record(0x003C, QByteArray(1, '\0') + resto.left(8'223));
          resto.remove(0, 8'223);
        }
      },
      [](Flusso& s) {
        for (unsigned r = 0; r < 2'000; ++r) {
          QByteArray c = cella(r, 0, 0);
          Flusso::u32(c, 0);
          s.record(kLabelSst, c);
        }
      });
  EXPECT_EQ(rifiuto(flusso).toStdString(), "la lettura richiede più memoria di quella concessa.");
}

// Without the sheet's size the sheet goes as far as its cells; cells in any order come out in
// their places, and a cell given twice holds what it was given last.
TEST_F(XlsRecord, CellsOutOfOrderOrGivenTwiceTakeTheirPlaces) {
  const QByteArray flusso = cartella([](Flusso&) {},
                                     [](Flusso& s) {
                                       s.record(kNumero, numero(2, 1, 0, 21));
                                       s.record(kNumero, numero(0, 2, 0, 2));
                                       s.record(kNumero, numero(0, 0, 0, 99));
                                       s.record(kNumero, numero(0, 0, 0, 1));
                                     });
  const QList<Row> righe = leggi(flusso);
  ASSERT_EQ(righe.size(), 3);
  EXPECT_EQ(righe.at(0), (Row{Cell::number(1), Cell(), Cell::number(2)}));
  EXPECT_EQ(righe.at(1), (Row{Cell(), Cell(), Cell()}));
  EXPECT_EQ(righe.at(2), (Row{Cell(), Cell::number(21), Cell()}));
}

// A workbook of the earlier format (BIFF5): texts in the workbook's code page, its stream "Book".
TEST_F(XlsRecord, AnOlderWorkbookReadsInItsCodePage) {
  const QByteArray flusso = [] {
    Flusso g;
    g.record(kBof, bof(0x0500, 0x0005));
    QByteArray pagina;
    Flusso::u16(pagina, 1252);
    g.record(kCodePage, pagina);
    Flusso s;
    s.record(kBof, bof(0x0500, 0x0010));
    // With the euro sign and one of the bytes the code page leaves unused.
    s.record(kLabel, cella(0, 0, 0) + QByteArray("\x0A\x00"
                                                 "Societ\xE0 \x80\x81",
                                                 12));
    s.record(kEof, {});
    return conFoglio(g,
                     QByteArray("\x06"
                                "Alunni",
                                7),
                     s);
  }();
  const NamedSheet foglio = readXlsFirstSheetNamed(scrivi(flusso, QStringLiteral("Book")));
  EXPECT_EQ(foglio.name, QStringLiteral("Alunni"));
  ASSERT_EQ(foglio.rows.size(), 1);
  EXPECT_EQ(foglio.rows.first(), (Row{Cell::text(QStringLiteral("Società €") + QChar(0x81))}));
}

TEST_F(XlsRecord, DamagedStructuresAreRefusedWithTheirReason) {
  const auto semplice = [](const std::function<void(Flusso&)>& foglio) {
    return cartella([](Flusso& g) { g.record(kSst, sst({QStringLiteral("ROSSI")})); }, foglio);
  };
  const QByteArray sano = semplice([](Flusso& s) {
    s.record(kDimensione, dimensione(1, 1));
    QByteArray c = cella(0, 0, 0);
    Flusso::u32(c, 0);
    s.record(kLabelSst, c);
  });
  ASSERT_EQ(leggi(sano), (QList<Row>{{Cell::text(QStringLiteral("ROSSI"))}}));
  QByteArray cifrato = sano;
  // FILEPASS right after the globals' BOF: what follows is encrypted.
  cifrato.insert(4 + 16, QByteArray("\x2F\x00\x00\x00", 4));
  QByteArray vecchio = sano;
  vecchio[4 + 0] = char(0x00);
  vecchio[4 + 1] = char(0x04);  // version 0x0400
  QByteArray senzaFogli;
  {
    Flusso g;
    g.record(kBof, bof(0x0600, 0x0005));
    g.record(kEof, {});
    senzaFogli = g.bytes();
  }
  const QByteArray tagliato = sano.left(sano.size() - 4);  // without the sheet's EOF
  const QByteArray fuori = semplice([](Flusso& s) {
    s.record(kDimensione, dimensione(1, 1));
    s.record(kNumero, numero(3, 0, 0, 1));
  });
  const QByteArray indiceFuori = semplice([](Flusso& s) {
    QByteArray c = cella(0, 0, 0);
    Flusso::u32(c, 5);
    s.record(kLabelSst, c);
  });
  const QByteArray surrogato = cartella([](Flusso&) {},
                                        [](Flusso& s) {
                                          QByteArray t = cella(0, 0, 0);
                                          Flusso::u16(t, 1);
                                          Flusso::u8(t, 1);
                                          Flusso::u16(t, 0xD800);
                                          s.record(kLabel, t);
                                        });
  const QByteArray corto = semplice([](Flusso& s) { s.record(kNumero, cella(0, 0, 0)); });
  const QByteArray dimensioneDopo = semplice([](Flusso& s) {
    s.record(kNumero, numero(0, 3, 0, 7));
    s.record(kDimensione, dimensione(2, 2));
  });
  const QByteArray nonNumero = semplice([](Flusso& s) {
    QByteArray c = cella(0, 0, 0);
    c.append(QByteArray("\x00\x00\x00\x00\x00\x00\xF8\x7F", 8));  // NaN
    s.record(kNumero, c);
  });
  const QByteArray zeri = semplice([](Flusso& s) {
    s.record(kNumero, numero(0, 0, 0, 1));
    s.record(0, {});
    s.record(kNumero, numero(1, 0, 0, 1));
  });
  const struct {
    const char* nome;
    QByteArray flusso;
    const char* perche;
  } casi[] = {
      {"FILEPASS", cifrato, "è protetto da password."},
      {"BIFF4", vecchio, "formato non riconosciuto."},
      {"no sheets", senzaFogli, "non contiene fogli."},
      {"cut before the sheet's end", tagliato, "è incompleto (il file finisce prima del foglio)."},
      {"a cell outside the sheet's size", fuori, "è danneggiato (la sua struttura non è valida)."},
      {"a shared text that is not there", indiceFuori, "è danneggiato (la sua struttura non è valida)."},
      {"half a surrogate pair", surrogato, "codifica dei caratteri non supportata."},
      {"a number cell without its number", corto, "è danneggiato (la sua struttura non è valida)."},
      {"zeros in the middle of the sheet", zeri, "è danneggiato (la sua struttura non è valida)."},
      {"a sheet's size given after a cell beyond it", dimensioneDopo,
       "è danneggiato (la sua struttura non è valida)."},
      {"a number that is not one", nonNumero, "è danneggiato (la sua struttura non è valida)."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(rifiuto(c.flusso).toStdString(), c.perche);
  }
  // A compound file without a workbook stream.
  const QString percorso = scrivi(sano, QStringLiteral("Documento"));
  try {
    readXlsFirstSheet(percorso);
    ADD_FAILURE() << "read without error";
  } catch (const Errore& e) {
    EXPECT_TRUE(e.descrizione().endsWith(QStringLiteral(": non contiene una cartella di lavoro.")))
        << e.descrizione().toStdString();
  }
}

// The reader's own code run here, on damaged copies of the fixtures and of a workbook whose shared
// texts go on over many records: every copy ends in a whole sheet or in a refusal.
TEST(XlsLettoreInProcesso, DamagedCopiesEndInASheetOrARefusal) {
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("alunni.xls"));
  QList<QByteArray> sani;
  for (const char* nome : {"/xls/fixture.xls", "/students/sidi/iscritti.xls"}) {
    QFile f(QStringLiteral(BRONDAL_TEST_DATA) + QString::fromLatin1(nome));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    sani << f.readAll();
  }
  QList<QStringList> righe;
  for (int r = 0; r < 300; ++r)
    righe.append({QString::number(r), QString(1 + (r * 7919) % 3000, QChar(r % 2 ? u'é' : u'€'))});
  sani << support::Cartella_Xls(QStringLiteral("Lunghi"), righe);
  for (const QByteArray& sano : sani) {
    support::Per_Ogni_Mutazione(
        support::Mutatore(sano, support::Tipo_File::Binario), 250, [&](const support::Mutazione& m) {
          QFile f(percorso);
          ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
          f.write(m.dati);
          f.close();
          std::FILE* uscita = std::tmpfile();
          ASSERT_NE(uscita, nullptr);
          ASSERT_TRUE(biff::writeFirstSheet(QFile::encodeName(percorso).constData(), uscita));
          const long n = std::ftell(uscita);
          QByteArray testo(n, '\0');
          std::rewind(uscita);
          ASSERT_EQ(std::fread(testo.data(), 1, std::size_t(n), uscita), std::size_t(n));
          std::fclose(uscita);
          ASSERT_TRUE(testo.startsWith("BRXLS 1\n"));
          const bool foglio = testo.endsWith("Z\n");
          const bool rifiuto = testo.mid(8).startsWith('X') && testo.endsWith('\n');
          EXPECT_TRUE(foglio || rifiuto) << testo.right(40).toStdString();
        });
  }
}

}  // namespace
}  // namespace platform::workbook
