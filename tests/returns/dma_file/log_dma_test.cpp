// The month's DMA log: keys, record layout, the class of a record, and the store that keeps one
// record per key across the runs of a month.

#include "returns/dma/log_dma.h"

#include "returns/m770/archivi_log.h"

#include "platform/forms/host.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"
#include "support/scripted_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {
namespace log_dma_test {

namespace mb = platform::mb;
using namespace returns::dma;

// A file that cannot be opened gives the same empty array as an empty file, so the tests that
// compare two readings first save a record with an assertion. Otherwise two failed readings would
// pass as "unchanged".
QByteArray leggi(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// `n` E0 fields of 24 characters, each telling its number and `segno`.
QString campi(int n, const QString& segno = QStringLiteral("X")) {
  QString r;
  // Eight characters of code and sixteen of value: number 1 gives "E0001001" and then "X1" with
  // fourteen blanks before it. rightJustified does not cut, so a long `segno` would push the field
  // past 24 characters and shift the fields after it.
  for (int i = 1; i <= n; ++i)
    r += QStringLiteral("E0001%1").arg(i, 3, 10, QLatin1Char('0')) +
         (segno + QString::number(i)).rightJustified(16);
  return r;
}

// The key is fourteen characters: five for the employee, filled on the right with "_", two for the
// month or "__", four for the structure, "_" and two for the quadro. Employee 7 of structure 0045
// with past month 5 gives "7____", "05", "0045", "_V1".
TEST(LogDma, Chiave) {
  struct Caso {
    bool riepilogo;
    int mesePre;
    const char* id;
    const char* struttura;
    const char* tq;
    const char* meseRiga;
    // Empty when the employee's code must be refused: the caller gets an empty string and no
    // shortened key, which could be another employee's.
    const char* chiave;
  };
  const Caso casi[] = {
      {false, 0, "12345", "0045", "E0", "", "12345__0045_E0"},
      {false, 5, "7", "0045", "V1", "", "7____050045_V1"},
      {false, 5, "7", "0045", "E0", "", "7______0045_E0"},       // the past month only for V1
      {false, 11, "12345", "0045", "V1", "", "12345110045_V1"},  // no underscore after the id
      {true, 5, "123", "0012", "V1", "03", "123__030012_V1"},    // a summary: the row's month
      {true, 0, "123", "0012", "E0", "3", "123__030012_E0"},
      {false, 0, "012345", "0045", "E0", "", "12345__0045_E0"},   // dropped zeros
      {false, 0, "0000007", "0045", "E0", "", "00007__0045_E0"},  // only five dropped
      {false, 0, "100123", "0045", "E0", "", ""},                 // six significant digits
      {false, 0, "A12345", "0045", "E0", "", ""},
  };
  for (const Caso& c : casi) {
    const Corsa_Log_DMA corsa{c.riepilogo, c.mesePre};
    const QString k = Chiave_Log_DMA(corsa, QString::fromLatin1(c.id), QString::fromLatin1(c.struttura),
                                     QString::fromLatin1(c.tq), QString::fromLatin1(c.meseRiga));
    EXPECT_EQ(k, QString::fromLatin1(c.chiave)) << c.id << " " << c.tq;
    if (!k.isEmpty()) {
      EXPECT_EQ(k.size(), Lunghezza_Chiave_Log_DMA);
      // The structure is read back out of the finished key, so a change to the widths of the parts
      // must be made in both functions.
      EXPECT_EQ(Struttura_Log_DMA(k), QString::fromLatin1(c.struttura));
    }
  }
}

TEST(LogDma, Record) {
  // The "*" that closes the text can also turn up inside a value, so a reader that stopped at the
  // first one would lose the end of this text.
  const QString testo = campi(3) + QStringLiteral("E1001007       12*34,00");  // a "*" inside
  const QString r = Record_Log_DMA(QStringLiteral("12345__0045_E0"), testo);
  ASSERT_EQ(r.size(), 10000);
  EXPECT_EQ(r.left(15), QStringLiteral("12345__0045_E0="));
  EXPECT_EQ(r.mid(15, testo.size()), testo);
  EXPECT_EQ(r.mid(15 + testo.size(), 1), QStringLiteral("*"));
  // The 16 taken away are the fourteen characters of the key, the "=" and the closing "*"; blanks
  // fill the rest as far as the CR LF at 9998.
  EXPECT_EQ(r.mid(16 + testo.size(), 9998 - 16 - testo.size()),
            QString(9998 - 16 - testo.size(), QLatin1Char(' ')));
  EXPECT_EQ(r.mid(9998), QStringLiteral("\r\n"));
  EXPECT_EQ(Dati_Record_Log_DMA(r), testo);             // read back whole
  EXPECT_EQ(Dati_Record_Log_DMA(r.left(9998)), testo);  // as a line of the file
  EXPECT_EQ(Dati_Record_Log_DMA(QStringLiteral("12345__0045_E0=")), QString());
  const QString lungo(Massimo_Testo_Log_DMA, QLatin1Char('x'));
  const QString pieno = Record_Log_DMA(QStringLiteral("12345__0045_E0"), lungo);
  // The longest text leaves no filler: it starts at 15 and its "*" takes 9997, the last place
  // before CR LF, which makes the limit 9997 - 15 = 9982 characters.
  EXPECT_EQ(pieno.mid(9997, 1), QStringLiteral("*"));
  EXPECT_EQ(Dati_Record_Log_DMA(pieno), lungo);
}

// A log record is whole only as the run writes it: each damage names its line (the records as the
// log's reader gives them, without their CR LF).
TEST(LogDma, RecordDanneggiato) {
  // This record counts as whole although field 007 of E1 holds "12*34,00" and the E0 fields hold
  // values such as "X1": being a number is not asked of those fields, unlike field 032 in the
  // cases below.
  const QString sano =
      Record_Log_DMA(QStringLiteral("12345__0045_E0"), campi(3) + QStringLiteral("E1001007        12*34,00"))
          .left(9998);
  // Adds to the whole records one with a month in its key (12345030045_V1) and a field code with a
  // letter in it, A37, so that a check stricter than the real codes would show.
  const QString v1 = Record_Log_DMA(Chiave_Log_DMA({false, 3}, QStringLiteral("12345"),
                                                   QStringLiteral("0045"), QStringLiteral("V1"), {}),
                                    QStringLiteral("V1001A37") + QStringLiteral("100,00").rightJustified(16))
                         .left(9998);
  // A record with the pension taxable amount of its quadro E0 (field 032, which the totals read)
  // given as `valore`.
  const auto importo = [&](const QString& valore) {
    return Record_Log_DMA(QStringLiteral("12345__0045_E0"),
                          campi(3) + QStringLiteral("E0001032") + valore.rightJustified(16))
        .left(9998);
  };
  // Changes one character and keeps the length, so a case fails for that character alone. Position
  // 14 is the "="; 15 + 24 + 3 is the fourth character of the second field's code, which turns
  // E0001002 into E00x1002; 9000 falls in the blanks after the "*".
  const auto cambia = [&](qsizetype dove, QChar con) {
    QString r = sano;
    r[dove] = con;
    return r;
  };
  const struct {
    const char* caso;
    QStringList righe;
    // Counted from 1, the first damaged record of the list; 0 means that the records are whole,
    // and an empty list gives 0 too.
    int riga;
  } casi[] = {
      {"interi", {sano, v1, sano}, 0},
      {"nessuno", {}, 0},
      {"tagliato", {sano, sano.left(5000)}, 2},
      {"senza CR LF, il record dopo spostato", {sano + QStringLiteral("\r\n"), sano}, 1},
      {"senza \"=\"", {cambia(14, QLatin1Char('-'))}, 1},
      {"senza \"*\"", {QString(sano).replace(QLatin1Char('*'), QLatin1Char(' '))}, 1},
      {"testo dopo \"*\"", {sano, cambia(9000, QLatin1Char('x'))}, 2},
      {"codice di un campo", {cambia(15 + 24 + 3, QLatin1Char('x'))}, 1},
      {"campo a metà", {Record_Log_DMA(QStringLiteral("12345__0045_E0"), campi(2).left(40)).left(9998)}, 1},
      // The amounts the month's totals are made of: a "," made ";" or TAB, a digit changed.
      {"importo con \";\"", {sano, importo(QStringLiteral("12;34,00"))}, 2},
      {"importo con TAB", {importo(QStringLiteral("12\t34,00"))}, 1},
      {"importo con una lettera", {sano, sano, importo(QStringLiteral("12O34,00"))}, 3},
      {"importo vuoto", {importo(QString())}, 1},
      {"importo negativo", {sano, importo(QStringLiteral("-1234,00"))}, 0},
  };
  for (const auto& c : casi) EXPECT_EQ(Record_Log_DMA_Danneggiato(c.righe), c.riga) << c.caso;
  // With the log's length: a last record without its CR LF is cut, not whole.
  EXPECT_EQ(Record_Log_DMA_Danneggiato({sano, sano}, 20000), 0);
  // Two whole records take 20000 bytes. The lines alone cannot show a missing final CR LF, because
  // the reader has already taken it off; only the length, two bytes short, gives it away, and the
  // last record is the one blamed.
  EXPECT_EQ(Record_Log_DMA_Danneggiato({sano, sano}, 19998), 2);
  // One byte beyond a whole record is damage as well, so the length has to match exactly and not
  // just be large enough.
  EXPECT_EQ(Record_Log_DMA_Danneggiato({sano}, 10001), 1);
  EXPECT_EQ(Record_Log_DMA_Danneggiato({}, 0), 0);
  EXPECT_EQ(Testo_Log_DMA_Danneggiato(QStringLiteral("C:\\EXPORT\\DMA\\TMP\\DMA_03_2012.LOG"), 7),
            QStringLiteral(
                "Il file <C:\\EXPORT\\DMA\\TMP\\DMA_03_2012.LOG> è danneggiato: la riga < 7> non è un record "
                "dell'archivio temporaneo della DMA. Impossibile proseguire"));
}

TEST(LogDma, TrovaPuntatore) {
  // Structures of the arrears lists: "0003" in slot 3 of both, "0010" in slot 10 of the year
  // before's only, "0011" past the ten slots.
  const QString annoPrima = QStringLiteral("00010002000300040005000600070008000900100011");
  // Four characters to a slot, so "0003" starts at character 8 and sits in slot 3, behind two
  // fillers that match no structure used here.
  const QString dueAnni = QStringLiteral("AAAABBBB0003");
  // Puts the year where the function looks for it: 24 characters of the first field, 8 of the
  // second code, then a value right-justified so that its last four characters land at index 44 to
  // 47. The argument " / /" stands for a date left blank.
  const auto v1 = [](const char* anno) {
    // field 001 then field 002, whose last four characters (45-48) hold the year
    return QStringLiteral("V1001001") + QStringLiteral("01/01/2008").rightJustified(16) +
           QStringLiteral("V1001002") + QString::fromLatin1(anno).rightJustified(16);
  };
  struct Caso {
    QString riga;
    const char* struttura;
    bool riepilogo;
    int nc;
    const char* anno;
  };
  // With a blank date the lists decide, and 0003, found in both, goes to class 3 and 2008: the
  // older year wins. With a year in the record the lists do not count, as "2010" with the same
  // 0003 stays in class 1. Class 0 is a text without quadro V1, and a monthly run gives class 1
  // even for 2009.
  const Caso casi[] = {
      {v1(" / /"), "0003", true, 3, "2008"}, {v1(" / /"), "0010", true, 2, "2009"},
      {v1(" / /"), "0011", true, 1, ""},     {v1(" / /"), "0099", true, 1, ""},
      {v1("2009"), "0099", true, 2, "2009"}, {v1("2008"), "0099", true, 3, "2008"},
      {v1("2010"), "0003", true, 1, ""},      // the selected year
      {v1("2005"), "0099", true, 1, "2005"},  // another year
      {v1("2009"), "0003", false, 1, ""},     // a monthly run
      {v1(" / /"), "", false, 1, ""},        {campi(2), "0003", true, 0, ""},
  };
  for (const Caso& c : casi) {
    // 2010 is the selected year, so 2009 is the year before (class 2) and 2008 the one two years
    // before (class 3).
    const Classe_Record_DMA k = Trova_Puntatore(c.riga, QString::fromLatin1(c.struttura), c.riepilogo,
                                                QStringLiteral("2010"), annoPrima, dueAnni);
    EXPECT_EQ(k.Nc, c.nc) << c.riga.mid(44, 4).toStdString() << " " << c.struttura;
    EXPECT_EQ(k.A_Rif, QString::fromLatin1(c.anno)) << c.riga.mid(44, 4).toStdString() << " " << c.struttura;
  }
}

class LogDmaFile : public support::TestConAmbiente {
 protected:
  // Only the folder is made, not the log, so a test starts with no file and its first save has to
  // create it.
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(prova.cartella() + QStringLiteral("/DMA/TMP")));
    file = prova.cartella() + QStringLiteral("/DMA/TMP/DMA_05_2012.LOG");
  }
  // The store changes the employee's code and the text it is given, hence the local copies: the
  // caller's strings stay as they were and can be used again.
  bool salva(Log_DMA& log, const char* id, const char* struttura, const QString& testo,
             const char* tq = "E0") {
    QString dip = QString::fromLatin1(id);
    QString t = testo;
    return log.Scrive_Record_Temporaneo_DMA(QString::fromLatin1(struttura), dip, t, QString::fromLatin1(tq));
  }
  // Reads the keys from the disk and not from the store, in the order of the records in the file,
  // so the tests see what a later run would find.
  QStringList chiavi() const {
    QStringList k;
    for (const QString& r : returns::m770::Record_File_Log(file)) k << r.left(14);
    return k;
  }
  QString file;
};

TEST_F(LogDmaFile, UnRecordPerChiaveAncheTraElaborazioni) {
  {
    Log_DMA log(host(), QStringLiteral("Titolo"), file, {false, 4});
    QString dip = QStringLiteral("012345");
    QString t = campi(2, QStringLiteral("A"));
    ASSERT_TRUE(log.Scrive_Record_Temporaneo_DMA(QStringLiteral("0045"), dip, t, QStringLiteral("E0")));
    // Both arguments come back changed: the code without its leading zero, and the text turned
    // into the complete record of 10000 characters that was written.
    EXPECT_EQ(dip, QStringLiteral("12345"));
    EXPECT_EQ(t, Record_Log_DMA(QStringLiteral("12345__0045_E0"), campi(2, QStringLiteral("A"))));
    EXPECT_TRUE(salva(log, "7", "0045", campi(1, QStringLiteral("B")), "V1"));
    EXPECT_TRUE(salva(log, "12345", "0045", campi(3, QStringLiteral("C"))));  // twice in one run
  }
  // A later run of the month: a new store over the same file.
  Log_DMA log(host(), QStringLiteral("Titolo"), file, {false, 4});
  EXPECT_TRUE(salva(log, "9", "0010", campi(1, QStringLiteral("D"))));
  // This key was written by the earlier store, so the new one must have found it in the file. The
  // record is replaced where it stands, which is why 7 still comes before 9 in the list below.
  EXPECT_TRUE(salva(log, "7", "0045", campi(2, QStringLiteral("E")), "V1"));
  EXPECT_EQ(chiavi(), (QStringList{QStringLiteral("12345__0045_E0"), QStringLiteral("7____040045_V1"),
                                   QStringLiteral("9______0010_E0")}));
  const QStringList r = returns::m770::Record_File_Log(file);
  EXPECT_EQ(Dati_Record_Log_DMA(r[0]), campi(3, QStringLiteral("C")));
  EXPECT_EQ(Dati_Record_Log_DMA(r[1]), campi(2, QStringLiteral("E")));
  // Five saves but three keys: 12345 and 7 were written twice, and their second texts, C and E,
  // are the ones kept.
  EXPECT_EQ(QFileInfo(file).size(), 3 * 10000);
  EXPECT_TRUE(host().messages().empty());
  // Every record: 10000 bytes, "=" at 15, CR LF at the end, a key met once.
  const QByteArray tutto = leggi(file);
  QSet<QByteArray> viste;
  // Works on the raw bytes, because the log's reader would hide a wrong line end. Were the size no
  // multiple of 10000, the last piece would come out short and fail the size check.
  for (qsizetype da = 0; da < tutto.size(); da += 10000) {
    const QByteArray rec = tutto.mid(da, 10000);
    EXPECT_EQ(rec.size(), 10000);
    EXPECT_EQ(rec.at(14), '=');
    EXPECT_TRUE(rec.endsWith("\r\n"));
    EXPECT_FALSE(viste.contains(rec.left(14)));
    viste.insert(rec.left(14));
  }
}

TEST_F(LogDmaFile, PrimoRecordDiUnLogMancanteOVuoto) {
  for (bool vuoto : {false, true}) {
    // The second round would otherwise begin with the log the first one wrote. Opening for writing
    // then leaves a file of zero bytes, closed at the end of the `if`, before the store opens it.
    QFile::remove(file);
    if (vuoto) {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Log_DMA log(host(), QStringLiteral("Titolo"), file, {});
    ASSERT_TRUE(salva(log, "1", "0001", campi(1)));
    EXPECT_EQ(chiavi(), QStringList{QStringLiteral("1______0001_E0")}) << vuoto;
  }
}

TEST_F(LogDmaFile, DipendenteOQuadriNonRegistrabiliFermanoLElaborazione) {
  Log_DMA primo(host(), QStringLiteral("Titolo"), file, {});
  ASSERT_TRUE(salva(primo, "1", "0001", campi(1)));
  const QByteArray prima = leggi(file);
  struct Caso {
    const char* id;
    QString testo;
    QString messaggio;
  };
  // Each refusal has its own cause: 100123 has a text that fits, while 000123 has only three
  // significant digits and fails for a text one character over the limit. The messages show the
  // code as it was passed, zeros included.
  const Caso casi[] = {
      {"100123", campi(1),
       QStringLiteral(
           "Attenzione, il codice del dipendente <100123> ha più di 5 cifre significative e non può "
           "essere registrato nell'archivio temporaneo della DMA. Impossibile continuare.")},
      {"000123", QString(Massimo_Testo_Log_DMA + 1, QLatin1Char('x')),
       QStringLiteral("Attenzione, i quadri DMA del dipendente <000123> superano la lunghezza del record "
                      "dell'archivio temporaneo. Impossibile continuare.")},
  };
  for (const Caso& c : casi) {
    // A host for each case hides the fixture's, so the count of one message starts from zero.
    support::ScriptedHost host;
    Log_DMA log(host, QStringLiteral("Titolo"), file, {});
    host.answerMessage(mb::Ok, QStringLiteral("Attenzione"));
    QString dip = QString::fromLatin1(c.id);
    QString t = c.testo;
    EXPECT_FALSE(log.Scrive_Record_Temporaneo_DMA(QStringLiteral("0001"), dip, t, QStringLiteral("E0")))
        << c.id;
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, c.messaggio);
    EXPECT_TRUE(host.messages()[0].style & mb::Critical);
    EXPECT_EQ(host.messages()[0].title, QStringLiteral("Titolo"));
    // A refused save must leave the record already there untouched, byte for byte.
    EXPECT_EQ(leggi(file), prima);
  }
}

TEST_F(LogDmaFile, DiscoPienoAnnullatoFermaLElaborazione) {
  Log_DMA log(host(), QStringLiteral("Titolo"), file, {});
  ASSERT_TRUE(salva(log, "1", "0001", campi(1)));
  const QByteArray prima = leggi(file);
  {
    // 15000 lies between the 10000 bytes of the first record and the 20000 that two would need, so
    // the second save is the one that fails. The block ends the shortage before the last save of
    // the test.
    support::DiscoPieno disco(15000);
    host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
    EXPECT_FALSE(salva(log, "2", "0001", campi(1)));
  }
  EXPECT_EQ(leggi(file), prima);
  // Freed, the next employee goes after the first.
  EXPECT_TRUE(salva(log, "3", "0001", campi(1)));
  // The same store goes on after the failure, and employee 2 has left no trace: neither a key nor
  // a gap between the records.
  EXPECT_EQ(chiavi(), (QStringList{QStringLiteral("1______0001_E0"), QStringLiteral("3______0001_E0")}));
}

}  // namespace log_dma_test
}  // namespace
