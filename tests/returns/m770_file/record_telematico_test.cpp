// The frame of a telematic record and the writer that puts a file of such records in place only
// when it is whole: checked on the bytes on disk.

#include "returns/record_telematico.h"

#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "support/disco_pieno.h"
#include "support/scripted_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace record_telematico_test {

namespace mb = platform::mb;
using returns::Byte_Record_Telematico;
using returns::Chiudi_Record_Telematico;
using returns::File_Record_Telematici;
using returns::Record_Telematico_Vuoto;
using returns::Scrivi_In_Posizione;

// A file that cannot be opened gives an empty array, the same result as an empty file. A test that
// needs to know whether the file is there asks QFile::exists instead.
QByteArray leggi(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The function is void because a gtest ASSERT needs a void return. If it fails, it leaves this
// helper and marks the test failed, but the calling test goes on.
void scriviFile(const QString& path, const QByteArray& byte) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(byte);
}

// A record as the layout describes it, built apart from the writer: the data, blanks to 1897,
// "A", CR LF.
QByteArray recordAtteso(const QByteArray& dati) {
  // Cutting first keeps the count of blanks on the next line from going negative. The 6 bytes of
  // "Z  abc" get 1891 blanks, and with "A" and CR LF the record comes to 1900 bytes.
  QByteArray r = dati.left(1897);
  r += QByteArray(1897 - r.size(), ' ');
  return r + "A\r\n";
}

TEST(RecordTelematico, Cornice) {
  // The empty record has a blank at position 1898, where a closed record has its "A", so it is a
  // starting point and not yet what goes to disk.
  const QString vuoto = Record_Telematico_Vuoto();
  EXPECT_EQ(vuoto, QString(1898, QLatin1Char(' ')) + QStringLiteral("\r\n"));
  struct Caso {
    QString dati;
    QByteArray atteso;
  };
  const Caso casi[] = {
      {QString(), recordAtteso({})},
      {QStringLiteral("Z  abc"), recordAtteso("Z  abc")},
      {QString(1900, QLatin1Char('x')), recordAtteso(QByteArray(1897, 'x'))},  // cut at 1897
      // One byte per character in Windows-1252; what the code page lacks is "?".
      {QStringLiteral("Bè€Ā"), recordAtteso(QByteArray("B\xE8\x80?"))},
  };
  for (const Caso& c : casi) {
    const QString r = Chiudi_Record_Telematico(c.dati);
    // Here the size counts characters, while the comparison below is on bytes. Both come to 1900
    // because each character becomes one byte: in the last case "è" is E8, "€" is 80 and "Ā" falls
    // back to "?".
    EXPECT_EQ(r.size(), 1900);
    EXPECT_EQ(Byte_Record_Telematico(r), c.atteso) << c.dati.left(10).toStdString();
  }
}

TEST(RecordTelematico, NonRecordRifiutati) {
  // The second and third texts have the right length of 1900 and are refused for their ending: one
  // closes with LF alone, the other with blanks. The fourth is one character short.
  for (const QString& t : {QString(), QString(1899, QLatin1Char(' ')) + QLatin1Char('\n'),
                           QString(1900, QLatin1Char(' ')), QString(1899, QLatin1Char(' '))}) {
    try {
      Byte_Record_Telematico(t);
      // Reached when nothing was thrown. The size tells which of the texts was wrongly accepted,
      // though it is 1900 for two of them.
      ADD_FAILURE() << t.size();
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::ArgomentoNonValido);
    }
  }
}

TEST(RecordTelematico, ScritturaInPosizione) {
  struct Caso {
    int posizione;
    int larghezza;
    QString valore;
    QString atteso;
  };
  // Positions count from 1. In the first case the width is 3 but the value has two characters, and
  // "c" stays: a short value is not padded. Position 9 of an 8-character text and position 0 leave
  // the text as it was.
  const Caso casi[] = {
      {1, 3, QStringLiteral("AB"), QStringLiteral("ABcdefgh")},
      {3, 2, QStringLiteral("XYZ"), QStringLiteral("abXYefgh")},  // at most the width
      {7, 5, QStringLiteral("12345"), QStringLiteral("abcdef12")},  // never past the end
      {9, 1, QStringLiteral("Q"), QStringLiteral("abcdefgh")},
      {0, 1, QStringLiteral("Q"), QStringLiteral("abcdefgh")},
  };
  for (const Caso& c : casi) {
    QString r = QStringLiteral("abcdefgh");
    Scrivi_In_Posizione(r, c.posizione, c.larghezza, c.valore);
    EXPECT_EQ(r, c.atteso) << c.posizione;
  }
}

class ScrittoreRecord : public ::testing::Test {
 protected:
  // The directory is new for each test, so nothing stands at this path until a test calls
  // esisteVecchio or the writer puts its file there.
  QString finale() const { return dir.filePath(QStringLiteral("Mod_770_2013.TXT")); }
  QString record(const char* dati) const { return Chiudi_Record_Telematico(QString::fromLatin1(dati)); }
  void esisteVecchio() { scriviFile(finale(), vecchio); }

  QTemporaryDir dir;
  support::ScriptedHost host;
  const QByteArray vecchio = recordAtteso("VECCHIO FILE");
};

TEST_F(ScrittoreRecord, FileInteroAlSuoPosto) {
  esisteVecchio();
  {
    File_Record_Telematici f(host, QStringLiteral("Titolo"), QStringLiteral("Rw_Record_770"), finale());
    EXPECT_TRUE(f.aggiungi(record("A1")));
    EXPECT_TRUE(f.aggiungi(record("B provvisorio")));
    EXPECT_TRUE(f.aggiungi(record("Z")));
    // Record numbers count from 1. Writing over record 2 replaces it in place, so the count
    // checked next is still 3.
    EXPECT_TRUE(f.scrivi(2, record("B definitivo")));  // over the earlier record 2
    EXPECT_EQ(f.records(), 3);
    // Until it is whole, the older file stands.
    EXPECT_EQ(leggi(finale()), vecchio);
    EXPECT_TRUE(QFile::exists(f.temporaneo()));
    EXPECT_TRUE(f.metti_a_posto());
    EXPECT_FALSE(QFile::exists(f.temporaneo()));
  }
  // Read after the block, when the writer has been destroyed: its cleanup must not touch a file
  // already put in place.
  EXPECT_EQ(leggi(finale()), recordAtteso("A1") + recordAtteso("B definitivo") + recordAtteso("Z"));
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(ScrittoreRecord, NumeroOltreLUltimoRifiutato) {
  esisteVecchio();
  host.answerMessage(mb::Ok, QStringLiteral("Rw_Record_770"));
  File_Record_Telematici f(host, QStringLiteral("Titolo"), QStringLiteral("Rw_Record_770"), finale());
  EXPECT_TRUE(f.aggiungi(record("A")));
  // With one record written, the next free number is 2. Number 3 would leave a gap, and the
  // refusal is final: the checks below find the writer failed, its temporary file gone and the
  // older file intact.
  EXPECT_FALSE(f.scrivi(3, record("C")));
  EXPECT_TRUE(f.guasto());
  EXPECT_FALSE(f.aggiungi(record("B")));
  EXPECT_FALSE(f.metti_a_posto());
  EXPECT_FALSE(QFile::exists(f.temporaneo()));
  EXPECT_EQ(leggi(finale()), vecchio);
}

TEST_F(ScrittoreRecord, DiscoPienoAnnullaLasciaIlVecchio) {
  esisteVecchio();
  File_Record_Telematici f(host, QStringLiteral("Titolo"), QStringLiteral("Rw_Record_770"), finale());
  EXPECT_TRUE(f.aggiungi(record("A")));
  {
    // The 2000 bytes hold the first record of 1900 but not the second, which would bring the file
    // to 3800, so the failure comes in the middle of a record.
    support::DiscoPieno disco(1900 + 100);
    host.answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
    EXPECT_FALSE(f.aggiungi(record("B")));
  }
  EXPECT_TRUE(f.guasto());
  EXPECT_FALSE(QFile::exists(f.temporaneo()));
  // The disk limit went out of scope with the block above, yet the writer still refuses. Once
  // given up it stays failed, or a file lacking record "B" could be put in place.
  EXPECT_FALSE(f.aggiungi(record("Z")));
  EXPECT_FALSE(f.metti_a_posto());
  EXPECT_EQ(leggi(finale()), vecchio);
  ASSERT_EQ(host.messages().size(), 1u);
  // The mask keeps the bits of the style that choose the buttons and drops those of the icon.
  EXPECT_EQ(host.messages()[0].style & 0xF, mb::RetryCancel);
  EXPECT_EQ(host.messages()[0].title, QStringLiteral("Titolo"));
}

TEST_F(ScrittoreRecord, DiscoPienoRiprovaDopoAverLiberato) {
  auto disco = std::make_unique<support::DiscoPieno>(1900 + 100);
  File_Record_Telematici f(host, QStringLiteral("Titolo"), QStringLiteral("Rw_Record_770"), finale());
  EXPECT_TRUE(f.aggiungi(record("A")));
  // The callback lifts the limit while the message is being answered, before the writer tries
  // again. Without it the retry would meet the same full disk.
  host.answerMessage(mb::Retry, QStringLiteral("Disco Pieno"), [&] { disco->libera(); });
  EXPECT_TRUE(f.aggiungi(record("B")));
  EXPECT_TRUE(f.aggiungi(record("Z")));
  EXPECT_TRUE(f.metti_a_posto());
  // No part of the failed attempt is left in the file.
  EXPECT_EQ(leggi(finale()), recordAtteso("A") + recordAtteso("B") + recordAtteso("Z"));
}

TEST_F(ScrittoreRecord, FileFinaleNonSostituibile) {
  // Where the file should go stands a folder that cannot be replaced: the person is told with the
  // caller's text, gives up, and nothing is left but the folder.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Mod_770_2013.TXT/dentro")));
  File_Record_Telematici::Testi testi;
  testi.sostituzione.protetto = QStringLiteral("Il file è bloccato da altra procedura.");
  File_Record_Telematici f(host, QStringLiteral("Titolo"), QStringLiteral("Rw_Record_770"), finale(), testi);
  EXPECT_TRUE(f.aggiungi(record("A")));
  host.answerMessage(mb::Cancel, QStringLiteral("Il file è bloccato da altra procedura."));
  EXPECT_FALSE(f.metti_a_posto());
  EXPECT_FALSE(QFile::exists(f.temporaneo()));
  EXPECT_TRUE(QFileInfo(finale()).isDir());
}

TEST_F(ScrittoreRecord, CartellaMancante) {
  // The reply is prepared before the writer is built, so it is ready whichever call is the first
  // to need the missing folder.
  host.answerMessage(mb::Cancel, QStringLiteral("Inserire il disco"));
  File_Record_Telematici f(host, QStringLiteral("Titolo"), QStringLiteral("Rw_Record_770"),
                           dir.filePath(QStringLiteral("manca/Mod_770_2013.TXT")));
  EXPECT_FALSE(f.aggiungi(record("A")));
  EXPECT_FALSE(f.metti_a_posto());
  EXPECT_FALSE(QFile::exists(f.temporaneo()));
}

TEST_F(ScrittoreRecord, AbbandonatoSenzaMettereAPosto) {
  esisteVecchio();
  QString temporaneo;
  {
    File_Record_Telematici f(host, QStringLiteral("Titolo"), QStringLiteral("Rw_Record_770"), finale());
    EXPECT_TRUE(f.aggiungi(record("A")));
    // The name is copied out because the writer no longer exists when the test looks for its
    // temporary file. Leaving the block without metti_a_posto must remove that file.
    temporaneo = f.temporaneo();
    EXPECT_TRUE(QFile::exists(temporaneo));
  }
  EXPECT_FALSE(QFile::exists(temporaneo));
  EXPECT_EQ(leggi(finale()), vecchio);
}

}  // namespace record_telematico_test
}  // namespace
