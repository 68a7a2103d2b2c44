// The offline-scrutiny file: its fixed-width values, the whole-file writer against successive
// profile writes, and the reader of a returned file.

#include "exchange/scrutiny/file_scrutinio.h"
#include "platform/ini/ini.h"
#include "platform/text/codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace sc = exchange::scrutiny;

TEST(FileScrutinio, NamesAndFixedWidthValues) {
  EXPECT_EQ(sc::Nome_File_Scr(QStringLiteral("AB12"), QStringLiteral("3A"), QStringLiteral("2"), 1),
            QStringLiteral("Scuola_AB12_Classe_3A_FT_2_1.scr"));
  // The code is cut to 10 characters and the description filled to 30, which gives the
  // 40-character header that Codici_Studenti_Scr skips.
  EXPECT_EQ(sc::Intestazione_Classe_Scr(QStringLiteral("000345678901"), QStringLiteral("3A + SS01 - LICEO & 1")),
            QStringLiteral("0003456789") + QStringLiteral("3A + SS01 - LICEO & 1").leftJustified(30));
  // The plan takes exactly four characters, cut or filled with blanks, so an entry is 12 long and
  // the student code starts at its fifth character.
  EXPECT_EQ(sc::Voce_Studente_Scr(QStringLiteral("PIANO1"), QStringLiteral("00001234")),
            QStringLiteral("PIAN00001234"));
  EXPECT_EQ(sc::Voce_Studente_Scr(QStringLiteral("P1"), QStringLiteral("00001234")),
            QStringLiteral("P1  00001234"));
  EXPECT_EQ(sc::Voce_Materia_Scr(QStringLiteral("ITA"), QStringLiteral("SN"), QStringLiteral("ITALIANO"),
                                 QStringLiteral("0"), QStringLiteral("S")),
            QStringLiteral("ITA       SNITALIANO                      0S"));
  // The votes and the hours follow the 10-character subject without separators; a reader can find
  // them by position alone.
  EXPECT_EQ(sc::Voce_Voti_Scr(QStringLiteral("ITA"), QStringLiteral("07000600"), QStringLiteral("012")),
            QStringLiteral("ITA       07000600012"));
  // A name longer than 30 characters is cut so that the votes still start at position 31.
  const QString v = sc::Valore_Studente_Scr(QStringLiteral("DELLA ROVERE BONCOMPAGNI"),
                                            QStringLiteral("MARIA VITTORIA"), QStringLiteral("X"));
  // The surname has 24 characters, so a blank and five letters of the first name reach 30, and the
  // "X" lands at position 31.
  EXPECT_EQ(v, QStringLiteral("DELLA ROVERE BONCOMPAGNI MARIAX"));
  // Each equals sign, CR and LF becomes one blank. The length stays the same, so positions hold,
  // and the value can't break its line in the file.
  EXPECT_EQ(sc::Valore_Scr(QStringLiteral("A=B\r\nC")), QStringLiteral("A B  C"));
}

TEST(FileScrutinio, TheWholeFileIsWhatSuccessiveProfileWritesLeave) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.scr"));
  // The accented letter makes the byte comparison below cover the Windows-1252 encoding too.
  const sc::Testata_Scr t{QStringLiteral("010000 del 01/01/2020"), QStringLiteral("2024/2025"),
                          QStringLiteral("0005 - SCUOLA SECONDARIA - MEDIA è"), QStringLiteral("MM"),
                          QStringLiteral("Q2 - 1SECONDO QUADRIMESTRE")};
  sc::Scrittore_Scr s;
  s.studente(QStringLiteral("00000001"), QStringLiteral("ROSSI MARIO"));
  s.studente(QStringLiteral("00000002"), QStringLiteral("BIANCHI ANNA"));
  s.classi(t, QStringLiteral("CLASSE"), QStringLiteral("P1"), QStringLiteral("MATERIE"));
  using platform::ini::writeString;
  // Repeats through single profile writes what the writer was given above. The order has to match,
  // because the comparison covers the order of sections and keys.
  writeString(file, QStringLiteral("STUDENTI"), QStringLiteral("Stu_00000001"), QStringLiteral("ROSSI MARIO"));
  writeString(file, QStringLiteral("STUDENTI"), QStringLiteral("Stu_00000002"), QStringLiteral("BIANCHI ANNA"));
  const QString c = QStringLiteral("CLASSI E PIANI STUDIO");
  writeString(file, c, QStringLiteral("Release_Programma"), t.release);
  writeString(file, c, QStringLiteral("Anno_Scolastico"), t.anno);
  writeString(file, c, QStringLiteral("Codice_Scuola"), t.scuola);
  writeString(file, c, QStringLiteral("Ordine_Scuola"), t.ordine);
  writeString(file, c, QStringLiteral("Frazione_Temporale"), t.frazione);
  writeString(file, c, QStringLiteral("Classe"), QStringLiteral("CLASSE"));
  writeString(file, c, QStringLiteral("Materie_P1"), QStringLiteral("MATERIE"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(platform::text::toWindows1252(s.testo()), f.readAll());
  // One section line, two students, a blank line, the second section line and its seven keys make
  // 12.
  EXPECT_EQ(s.righe().size(), 12);
  EXPECT_EQ(s.righe().at(3), QString());  // a blank line before a new section, as the profile writes leave it
  EXPECT_EQ(s.righe().front(), QStringLiteral("[STUDENTI]"));
}

// Blanks are put after the student's name and before the school order to show that values are
// trimmed at both ends.
TEST(FileScrutinio, ReaderTakesTheHeaderAndTheValuesTrimmed) {
  const QString testo = QStringLiteral(
      "[STUDENTI]\r\nStu_00000001=ROSSI MARIO   \r\n[CLASSI E PIANI STUDIO]\r\nAnno_Scolastico=2024/2025\r\n"
      "Ordine_Scuola= MM\r\nClasse=X\r\n[GIUDIZI COMPORTAMENTO]\r\nGiudizio_00000001=BUONO||CORRETTO\r\n");
  const sc::Contenuto_Scr c = sc::Analizza_Scr(testo, QStringLiteral("a.scr"));
  EXPECT_TRUE(c.errore.isEmpty()) << c.errore.toStdString();
  EXPECT_EQ(c.anno, QStringLiteral("2024/2025"));
  EXPECT_EQ(c.ordine, QStringLiteral("MM"));
  // A header key that is absent gives an empty string and is not an error.
  EXPECT_EQ(c.scuola, QString());
  EXPECT_EQ(c.valore(QStringLiteral("STUDENTI"), QStringLiteral("Stu_00000001")), QStringLiteral("ROSSI MARIO"));
  // Line breaks inside a judgement are held as a pair of bars, because a value has to fit on one
  // line.
  EXPECT_EQ(sc::Ripristina_A_Capo(c.valore(sc::Sezione_Giudizi_Scr, QStringLiteral("Giudizio_00000001"))),
            QStringLiteral("BUONO\r\nCORRETTO"));
}

TEST(FileScrutinio, ReaderRefusesWhatIsNotAnOfflineScrutinyFile) {
  // Only the start of the message is compared, up to the part that tells the cases apart.
  struct Caso {
    QString testo;
    const char* inizio;
  };
  // The first text is refused because its last line has no line end, though "Classe=X" is well
  // formed: that is how a truncated file looks. The third needs its length, 23, spelled out, since
  // the zero character would otherwise end the string early. The fourth begins with the three
  // characters that a UTF-8 byte order mark becomes when read as Windows-1252.
  const Caso casi[] = {
      {QStringLiteral("[STUDENTI]\r\nStu_1=A\r\nClasse=X"), "Errore nel file <a.scr> alla riga 3, campo 1: la riga è incompleta"},
      {QStringLiteral("[STUDENTI]\r\nStu_1 A\r\n"), "Errore nel file <a.scr> alla riga 2, campo 1: la riga <Stu_1 A>"},
      {QString::fromUtf8("[STUDENTI]\r\nStu_1=A\0B\r\n", 23), "Errore nel file <a.scr> alla riga 2, campo 1: carattere non ammesso"},
      {QStringLiteral("\u00EF\u00BB\u00BF[STUDENTI]\r\n"), "Errore nel file <a.scr> alla riga 1, campo 1: la riga"},
  };
  for (const Caso& c : casi) {
    const sc::Contenuto_Scr r = sc::Analizza_Scr(c.testo, QStringLiteral("a.scr"));
    EXPECT_TRUE(r.errore.startsWith(QString::fromUtf8(c.inizio))) << r.errore.toStdString();
    // A refused file yields no entries at all, not even those read before the bad line, so a
    // caller can't import half of it.
    EXPECT_TRUE(r.voci.isEmpty());
  }
}

TEST(FileScrutinio, StudentEntriesAreCountedHalfToEven) {
  // Forty blanks stand in for the class header; its content doesn't matter, as the entries are
  // found by position.
  const QString testata(40, QLatin1Char(' '));
  EXPECT_TRUE(sc::Codici_Studenti_Scr(testata).isEmpty());
  // Text shorter than the header gives an empty list.
  EXPECT_TRUE(sc::Codici_Studenti_Scr(QStringLiteral("CORTA")).isEmpty());
  EXPECT_EQ(sc::Codici_Studenti_Scr(testata + QStringLiteral("P1  00000001P2  00000002")),
            (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002")}));
  // The count is the remaining length divided by 12, rounded to the nearest whole and to the even
  // number at a half. Here 18 characters give a second entry of only six, while the 30 below lose
  // their last six.
  EXPECT_EQ(sc::Codici_Studenti_Scr(testata + QString(18, QLatin1Char('x'))).size(), 2);  // 1.5 gives 2
  EXPECT_EQ(sc::Codici_Studenti_Scr(testata + QString(30, QLatin1Char('x'))).size(), 2);  // 2.5 gives 2
  // Pairs are replaced from the left, so the third bar has no partner and stays.
  EXPECT_EQ(sc::Ripristina_A_Capo(QStringLiteral("A|||B")), QStringLiteral("A\r\n|B"));
}

}  // namespace
