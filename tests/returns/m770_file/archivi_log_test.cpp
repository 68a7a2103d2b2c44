// The yearly return's LOG files: the key of a person's record, the record's layout, the folders
// made ready, and the store that replaces a person's record of the same month in place.

#include "returns/m770/archivi_log.h"

#include "platform/forms/host.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"
#include "support/scripted_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace archivi_log_test {

namespace mb = platform::mb;
using namespace returns::m770;

// Gives the raw bytes, so CR LF stays as stored. A file that cannot be opened gives the same empty
// array as an empty file, so a comparison of two reads proves something only where the file is
// known to exist.
QByteArray leggi(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// `n` fields of 24 characters, each telling its number and `segno`.
QString campi(int n, const QString& segno = QStringLiteral("X")) {
  QString r;
  // Eight characters of code and a value set right in sixteen make the 24: for i = 1 and X that is
  // "DB001001", fourteen blanks and "X1". rightJustified does not shorten, so a long `segno` would
  // break the width that the record tests count on.
  for (int i = 1; i <= n; ++i)
    r += QStringLiteral("DB001%1").arg(i, 3, 10, QLatin1Char('0')) + (segno + QString::number(i)).rightJustified(16);
  return r;
}

// The key has a fixed width of 13: letter, underscore, two digits of month, underscore, and the
// code set right in 8 with underscores in front. "1234" therefore shows five underscores after the
// month, one separator and four of filling. A code of 9 is not cut, since a cut code could match
// another person's key; the answer is an empty key.
TEST(ArchiviLog, Chiave) {
  struct Caso {
    const char* tipo;
    const char* mese;
    const char* id;
    const char* chiave;
  };
  const Caso casi[] = {
      {"G", "01", "1234", "G_01_____1234"},
      {"H", "12", "7", "H_12________7"},
      {"G", "06", "12345678", "G_06_12345678"},
      {"G", "06", "123456789", ""},  // longer than 8: no key
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Chiave_Record_Log(QString::fromLatin1(c.tipo), QString::fromLatin1(c.mese), QString::fromLatin1(c.id)),
              QString::fromLatin1(c.chiave))
        << c.id;
}

// Checks the record position by position; the numbers at the line ends count from 1, while `mid`
// counts from 0. The parts add up to 10000: 13 of key, the equals sign, the text, the star, blanks
// as filling, and CR LF.
TEST(ArchiviLog, RecordDiVentiquattroCampi) {
  // 24 fields of 24 characters are 576, hence the text from 15 to 590 and the star at 591.
  const QString testo = campi(24);
  const QString r = Record_Log(QStringLiteral("G_01_____1234"), testo);
  ASSERT_EQ(r.size(), 10000);
  EXPECT_EQ(r.left(13), QStringLiteral("G_01_____1234"));
  EXPECT_EQ(r.mid(13, 1), QStringLiteral("="));           // 14
  EXPECT_EQ(r.mid(14, 576), testo);                      // 15 to 590
  EXPECT_EQ(r.mid(590, 1), QStringLiteral("*"));          // 591
  EXPECT_EQ(r.mid(591, 9998 - 591), QString(9998 - 591, QLatin1Char(' ')));
  EXPECT_EQ(r.mid(9998), QStringLiteral("\r\n"));         // 9999 and 10000
  EXPECT_EQ(Dati_Record_Log(r), testo);
  EXPECT_EQ(Dati_Record_Log(r.left(9998)), testo);        // a line of the file
  // Without the closing star there is no text to give back, so a record cut short reads as empty.
  EXPECT_EQ(Dati_Record_Log(QStringLiteral("G_01_____1234=")), QString());
  // The longest text fits exactly.
  const QString lungo(Massimo_Testo_Log, QLatin1Char('x'));
  // With the text at its limit no filling is left: it runs from index 14 to 9996, which makes 9983
  // characters, and the star falls on 9997, just before CR LF.
  const QString pieno = Record_Log(QStringLiteral("G_01_____1234"), lungo);
  EXPECT_EQ(pieno.mid(9997, 1), QStringLiteral("*"));
  EXPECT_EQ(Dati_Record_Log(pieno), lungo);
}

TEST(ArchiviLog, Nomi) {
  // Both names are built as text from a root that ends in a backslash; nothing on disk is needed,
  // and the fixture below turns the result into a path of this machine.
  EXPECT_EQ(Nome_File_Log(QStringLiteral("C:\\EXPORT\\"), QStringLiteral("G"), QStringLiteral("2013")),
            QStringLiteral("C:\\EXPORT\\770\\TMP\\G_770_2013.LOG"));
  EXPECT_EQ(Cartella_770(QStringLiteral("D:\\X\\")), QStringLiteral("D:\\X\\770\\"));
}

// Gives the tests an output root of their own and the two steps of a job: `prepara` makes folders
// and LOG file ready, then an Archivio_Log built on that file stores people through `salva`. Type
// letter and month go into the key, so the archive must be built with the same letter as the file.
class ArchivioLogTest : public support::TestConAmbiente {
 protected:
  QString nativo(const QString& w) { return ambiente().percorsi().toNative(w); }
  QString log(const char* tipo) {
    return nativo(Nome_File_Log(QStringLiteral("C:\\EXPORT\\"), QString::fromLatin1(tipo), QStringLiteral("2013")));
  }
  int prepara(const char* tipo, bool azzera) {
    // Starts at -1, which is neither of the expected outcomes (0 ready, 1 do not start), so a call
    // that left it alone would fail the test.
    int fine = -1;
    Verifica_Esistenza_Path_Archivi(ambiente(), QStringLiteral("Titolo"), QStringLiteral("C:\\EXPORT\\"),
                                    QString::fromLatin1(tipo), QStringLiteral("2013"), azzera, fine);
    return fine;
  }
  // The keys of the file's records, in order.
  QStringList chiavi(const QString& file) {
    // Every record begins with its 13 characters of key, so the file's order can be compared
    // without looking at the texts.
    QStringList k;
    for (const QString& r : Record_File_Log(file)) k << r.left(13);
    return k;
  }
  bool salva(Archivio_Log& a, const char* id, const QString& testo) {
    // Scrive_Record_Temporanei puts the whole record of 10000 characters in place of the text it
    // is given; the copy keeps the caller's text as it was.
    QString t = testo;
    return a.Scrive_Record_Temporanei(QString::fromLatin1(id), t);
  }
};

TEST_F(ArchivioLogTest, PrimaElaborazioneCreaCartelleEFileVuoto) {
  EXPECT_EQ(prepara("G", false), 0);
  EXPECT_TRUE(QFileInfo(nativo(QStringLiteral("C:\\EXPORT\\770\\"))).isDir());
  EXPECT_TRUE(QFileInfo(log("G")).isFile());
  // The file must exist with no bytes: the first record then starts at byte 0 and needs no header
  // to be skipped.
  EXPECT_EQ(QFileInfo(log("G")).size(), 0);
  EXPECT_FALSE(QFileInfo::exists(log("H")));
  Archivio_Log a(host(), QStringLiteral("Titolo"), log("G"), QStringLiteral("G"), QStringLiteral("01"));
  QString testo = campi(2);
  EXPECT_TRUE(a.Scrive_Record_Temporanei(QStringLiteral("1234"), testo));
  // On success the argument comes back as the record written, and the file holds just that, one
  // byte for each character in Latin-1.
  EXPECT_EQ(testo, Record_Log(QStringLiteral("G_01_____1234"), campi(2)));
  EXPECT_EQ(leggi(log("G")), testo.toLatin1());
  EXPECT_TRUE(host().messages().empty());
}

// The key decides between replacing and adding. 11 and 22 are stored first, 33 is added third, 11
// is written twice more at place 1, and 22 in February has another key and becomes the fourth
// record.
TEST_F(ArchivioLogTest, StessaPersonaStessoMeseRiscrittaAlSuoPosto) {
  ASSERT_EQ(prepara("G", false), 0);
  {
    Archivio_Log primo(host(), QStringLiteral("Titolo"), log("G"), QStringLiteral("G"), QStringLiteral("01"));
    EXPECT_TRUE(salva(primo, "11", campi(1, QStringLiteral("A"))));
    EXPECT_TRUE(salva(primo, "22", campi(1, QStringLiteral("B"))));
  }
  // A later run: a new reader of the same file.
  Archivio_Log secondo(host(), QStringLiteral("Titolo"), log("G"), QStringLiteral("G"), QStringLiteral("01"));
  // This archive has not written 11 itself, so the next call must find the record that `primo`
  // left in the file instead of adding a second one.
  EXPECT_TRUE(salva(secondo, "33", campi(1, QStringLiteral("C"))));
  EXPECT_TRUE(salva(secondo, "11", campi(3, QStringLiteral("D"))));
  EXPECT_TRUE(salva(secondo, "11", campi(2, QStringLiteral("E"))));  // twice in one run
  Archivio_Log febbraio(host(), QStringLiteral("Titolo"), log("G"), QStringLiteral("G"), QStringLiteral("02"));
  EXPECT_TRUE(salva(febbraio, "22", campi(1, QStringLiteral("F"))));
  EXPECT_EQ(chiavi(log("G")), (QStringList{QStringLiteral("G_01_______11"), QStringLiteral("G_01_______22"),
                                           QStringLiteral("G_01_______33"), QStringLiteral("G_02_______22")}));
  const QStringList r = Record_File_Log(log("G"));
  EXPECT_EQ(Dati_Record_Log(r[0]), campi(2, QStringLiteral("E")));
  EXPECT_EQ(Dati_Record_Log(r[1]), campi(1, QStringLiteral("B")));
  EXPECT_EQ(Dati_Record_Log(r[3]), campi(1, QStringLiteral("F")));
  // Six stores leave four records of 10000 bytes. The fixed length is what lets a text of one
  // field give way to one of three without moving the records behind it.
  EXPECT_EQ(QFileInfo(log("G")).size(), 4 * 10000);
  // The search gives the place counted from 1 and how many records it read. Key 33 is found at 3
  // after reading 3; a key that is not there gives place 0 after all 4 have been read.
  int numero = -1, letti = -1;
  Ricerca_Record_Su_File(log("G"), QStringLiteral("G_01_______33"), numero, letti);
  EXPECT_EQ(numero, 3);
  EXPECT_EQ(letti, 3);
  Ricerca_Record_Su_File(log("G"), QStringLiteral("G_03_______33"), numero, letti);
  EXPECT_EQ(numero, 0);
  EXPECT_EQ(letti, 4);
}

// Employees (G) and self-employed (H) have separate LOG files, and a fresh start of one job must
// not lose what the other has gathered. Both files get a record first, or the comparison at the
// end would be of empty files.
TEST_F(ArchivioLogTest, AzzeraSoloIlFileDelLavoro) {
  ASSERT_EQ(prepara("G", false), 0);
  ASSERT_EQ(prepara("H", false), 0);
  Archivio_Log g(host(), QStringLiteral("Titolo"), log("G"), QStringLiteral("G"), QStringLiteral("01"));
  Archivio_Log h(host(), QStringLiteral("Titolo"), log("H"), QStringLiteral("H"), QStringLiteral("01"));
  ASSERT_TRUE(salva(g, "1", campi(1)));
  ASSERT_TRUE(salva(h, "2", campi(1)));
  const QByteArray autonomi = leggi(log("H"));
  EXPECT_EQ(prepara("G", true), 0);
  EXPECT_EQ(QFileInfo(log("G")).size(), 0);
  EXPECT_EQ(leggi(log("H")), autonomi);
}

TEST_F(ArchivioLogTest, RadiceInutilizzabile) {
  // Where the output root should be stands a file (in place of the folder the demo made).
  QDir().mkpath(nativo(QStringLiteral("C:\\")));
  // The folder has to go first, because a file cannot be created under the name of an existing
  // folder.
  ASSERT_TRUE(QDir(nativo(QStringLiteral("C:\\EXPORT"))).removeRecursively());
  QFile f(nativo(QStringLiteral("C:\\EXPORT")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  host().answerMessage(mb::Ok, QStringLiteral("<PATH FILE GENERATI>"));
  EXPECT_EQ(prepara("G", false), 1);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto o non esiste. "
                           "Impossibile continuare."));
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Titolo"));
}

TEST_F(ArchivioLogTest, CartellaNonCreabileAnnullata) {
  // Where the folder "770" should be stands a file: the person is asked to mend it, gives up, and
  // the job does not start.
  QDir().mkpath(nativo(QStringLiteral("C:\\EXPORT")));
  QFile f(nativo(QStringLiteral("C:\\EXPORT\\770")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  host().answerMessage(mb::Cancel, QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione"));
  EXPECT_EQ(prepara("G", false), 1);
  ASSERT_EQ(host().messages().size(), 1u);
  // The low four bits hold the choice of buttons; the mask leaves the icon out of the comparison.
  EXPECT_EQ(host().messages()[0].style & 0xF, mb::RetryCancel);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Titolo"));
  EXPECT_FALSE(QFileInfo::exists(log("G")));
}

// A person who cannot be stored is told with a critical message and the file keeps its bytes, so
// the records already gathered are not lost. The two cases are a code of 9 characters, whose zero
// in front is counted and not dropped, and a text one character over the limit.
TEST_F(ArchivioLogTest, PersonaNonRegistrabile) {
  ASSERT_EQ(prepara("G", false), 0);
  Archivio_Log a(host(), QStringLiteral("Titolo"), log("G"), QStringLiteral("G"), QStringLiteral("01"));
  ASSERT_TRUE(salva(a, "12345678", campi(1)));
  const QByteArray prima = leggi(log("G"));
  struct Caso {
    const char* id;
    QString testo;
    QString messaggio;
  };
  const Caso casi[] = {
      {"012345678", campi(1),
       QStringLiteral("Attenzione, il codice del dipendente <012345678> supera gli 8 caratteri previsti "
                      "dall'archivio temporaneo del 770. Impossibile continuare.")},
      {"5", QString(Massimo_Testo_Log + 1, QLatin1Char('x')),
       QStringLiteral("Attenzione, i dati 770 del dipendente <5> non possono essere registrati nell'archivio "
                      "temporaneo. Impossibile continuare.")},
  };
  for (const Caso& c : casi) {
    // A host for each case, hiding the fixture's `host()` inside the loop, lets the count of
    // messages start from zero.
    support::ScriptedHost host;
    Archivio_Log b(host, QStringLiteral("Titolo"), log("G"), QStringLiteral("G"), QStringLiteral("01"));
    host.answerMessage(mb::Ok, QStringLiteral("Attenzione"));
    QString t = c.testo;
    EXPECT_FALSE(b.Scrive_Record_Temporanei(QString::fromLatin1(c.id), t)) << c.id;
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, c.messaggio);
    EXPECT_TRUE(host.messages()[0].style & mb::Critical);
    EXPECT_EQ(host.messages()[0].title, QStringLiteral("Titolo"));
    EXPECT_EQ(leggi(log("G")), prima);
  }
}

TEST_F(ArchivioLogTest, DiscoPienoAnnullato) {
  ASSERT_EQ(prepara("G", false), 0);
  Archivio_Log a(host(), QStringLiteral("Titolo"), log("G"), QStringLiteral("G"), QStringLiteral("01"));
  ASSERT_TRUE(salva(a, "1", campi(1)));
  const QByteArray prima = leggi(log("G"));
  {
    // The first record takes 10000 of the 15000 bytes, and a second would bring the file to 20000.
    // Two messages follow, in this order: the full disk, answered with Cancel, then the person who
    // was not stored.
    support::DiscoPieno disco(15000);
    host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
    host().answerMessage(mb::Ok, QStringLiteral("Attenzione, i dati 770 del dipendente <2>"));
    EXPECT_FALSE(salva(a, "2", campi(1)));
  }
  // No part of the second record may remain: a stray piece would shift whatever is added next away
  // from the multiples of 10000.
  EXPECT_EQ(leggi(log("G")), prima);
  // Freed, the next person goes after the first, as if nothing had happened.
  EXPECT_TRUE(salva(a, "3", campi(1)));
  EXPECT_EQ(chiavi(log("G")), (QStringList{QStringLiteral("G_01________1"), QStringLiteral("G_01________3")}));
}

TEST(ArchiviLogRw, LetturaOltreLaFine) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("G_770_2013.LOG"));
  // `modo` goes in as the operation, 1 to write and 0 to read, and comes out as the result, so it
  // must be set again before each call.
  int modo = 1;
  QString r = Record_Log(QStringLiteral("G_01________1"), campi(1));
  Rw_Record_Tmp(file, modo, 1, r);
  modo = 0;
  QString letto = QStringLiteral("vecchio");
  Rw_Record_Tmp(file, modo, 2, letto);
  // The file holds one record and the second is asked for: the result is 99 and the caller's text
  // stays as it was.
  EXPECT_EQ(modo, 99);
  EXPECT_EQ(letto, QStringLiteral("vecchio"));
  modo = 0;
  Rw_Record_Tmp(file, modo, 1, letto);
  EXPECT_EQ(modo, 0);
  // The record read back is equal to the one written, so it still carries its CR LF.
  EXPECT_EQ(letto, r);
}

}  // namespace archivi_log_test
}  // namespace
