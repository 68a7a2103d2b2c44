// The two files of the other vendor's export read by the tutors-only import.

#include "exchange/students/argo.h"
#include "platform/errors/errore.h"
#include "support/mutazioni.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace exchange::students;

// The samples are read from the source tree and never written there; the damage test works on
// copies in a temporary folder.
const QString Cartella_Argo = QStringLiteral(BRONDAL_TEST_DATA "/scambio_alunni/argo");

// A file that does not open reads as empty bytes, the same as an empty one, so a wrong name here
// raises no failure of its own.
QByteArray datiArgo(const char* nome) {
  QFile f(Cartella_Argo + QLatin1Char('/') + QString::fromLatin1(nome));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ArgoTutori, RigheDelFile) {
  // The list holds the kept tutors in file order, so an index here is not a line number. The last
  // one, VERDI, has index 4 but riga 7: five kept lines plus the two passed over, counted from 1.
  const QList<Tutore_Argo> t = Leggi_Tutori_Argo(Cartella_Argo + QStringLiteral("/Ana_Gen.txt"));
  // The line of three TABs and the line without surname and name are passed over.
  ASSERT_EQ(t.size(), 5);
  EXPECT_EQ(t.at(0).cognome(), QStringLiteral("D ANGELO"));
  EXPECT_EQ(t.at(0).nascita(), QDate(1975, 3, 12));
  EXPECT_EQ(t.at(0).codiceFiscale(), QStringLiteral("DNGMRA75C52G478A"));
  EXPECT_EQ(t.at(0).cap(), QStringLiteral("06121"));
  EXPECT_EQ(t.at(0).comuneNascita(), QStringLiteral("PERUGIA (PG)"));
  EXPECT_EQ(t.at(1).cognome(), QStringLiteral("D ALL'ORTO"));
  EXPECT_FALSE(t.at(2).nascita().has_value());
  // Text that is not a date gives an empty optional, as a blank does, and the tutor is still kept.
  EXPECT_FALSE(t.at(3).nascita().has_value()) << "not a date";
  EXPECT_EQ(t.at(3).indirizzo(), QStringLiteral("VIA è 2"));
  EXPECT_EQ(t.at(4).cognome(), QStringLiteral("VERDI"));
  EXPECT_EQ(t.at(4).riga, 7);
  EXPECT_THROW(Leggi_Tutori_Argo(Cartella_Argo + QStringLiteral("/manca.txt")), platform::Errore);
}

TEST(ArgoTutori, CampiEApostrofi) {
  // A field counts only when a TAB closes it: "coda" has none after it and is dropped. Blanks
  // around a value are trimmed, and the list is filled with empty texts up to the requested 4.
  EXPECT_EQ(Dividi_Tab(QStringLiteral(" a \tb\tcoda"), 4), (QStringList{"a", "b", "", ""}));
  EXPECT_EQ(Dividi_Tab(QString(), 2), (QStringList{"", ""}));
  EXPECT_EQ(Conta_Tab(QStringLiteral("a\tb\t\t")), 3);
  EXPECT_EQ(Senza_Primo_Apostrofo(QStringLiteral("D'ANGELO")), QStringLiteral("D ANGELO"));
  // Only the first apostrophe becomes a blank; the second one stays.
  EXPECT_EQ(Senza_Primo_Apostrofo(QStringLiteral("D'ALL'ORTO")), QStringLiteral("D ALL'ORTO"));
  EXPECT_EQ(Senza_Primo_Apostrofo(QStringLiteral("ROSSI")), QStringLiteral("ROSSI"));
}

TEST(ArgoComuni, PrimaRigaCheCorrisponde) {
  const Comuni_Argo c = Comuni_Argo::Leggi(Cartella_Argo + QStringLiteral("/COMUNI.TXT"));
  EXPECT_TRUE(c.presente());
  // The first argument picks the column to compare: 1 matches the name with its province, 5 the
  // postal code. The answer is the cadastral code of that row, or an empty text without a match or
  // with a column such as 9.
  EXPECT_EQ(c.codiceCatastale(1, QStringLiteral("PERUGIA (PG)")), QStringLiteral("G478"));
  EXPECT_EQ(c.codiceCatastale(5, QStringLiteral("06073")), QStringLiteral("C990"));
  EXPECT_EQ(c.codiceCatastale(5, QStringLiteral("99999")), QString());
  EXPECT_EQ(c.codiceCatastale(1, QStringLiteral("perugia (pg)")), QString()) << "exact comparison";
  EXPECT_EQ(c.codiceCatastale(9, QStringLiteral("x")), QString());
  // Unlike the tutors' file, whose absence throws, a missing COMUNI.TXT gives an object that
  // answers every lookup here with an empty text.
  const Comuni_Argo manca = Comuni_Argo::Leggi(Cartella_Argo + QStringLiteral("/NESSUNO.TXT"));
  EXPECT_FALSE(manca.presente());
  EXPECT_EQ(manca.codiceCatastale(1, QStringLiteral("PERUGIA (PG)")), QString());
  EXPECT_EQ(Testo_Comuni_Argo_Mancante(), QStringLiteral("Il file <COMUNI.TXT> non è presente: i luoghi di nascita e "
                                                         "residenza dei tutori non vengono impostati."));
}

// Both files damaged a few hundred ways: read without a fault, every tutor with surname or name.
TEST(ArgoFile, FileDanneggiati) {
  QTemporaryDir dir;
  for (const char* nome : {"Ana_Gen.txt", "COMUNI.TXT"}) {
    const QString percorso = dir.filePath(QString::fromLatin1(nome));
    const support::Mutatore mutatore(datiArgo(nome));
    support::Per_Ogni_Danno(mutatore, 300, [&](const support::Mutazione& m) {
      QFile f(percorso);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(m.dati);
      // Closing flushes the bytes before the reader opens the same path through its own handle.
      f.close();
      if (QByteArray(nome) == "COMUNI.TXT") {
        const Comuni_Argo c = Comuni_Argo::Leggi(percorso);
        EXPECT_TRUE(c.presente());
        EXPECT_FALSE(c.codiceCatastale(5, QStringLiteral("06121")).contains(QLatin1Char('\t')));
        // Leaves only this mutation's lambda; the next damage still runs.
        return;
      }
      for (const Tutore_Argo& t : Leggi_Tutori_Argo(percorso)) {
        EXPECT_FALSE(t.cognome().isEmpty() && t.nome().isEmpty());
        // However many TABs the damage removes or adds, the field list keeps its fixed length, so
        // access by position stays within it.
        EXPECT_EQ(t.campi.size(), 17);
        EXPECT_GT(t.riga, 0);
      }
    });
  }
}

}  // namespace
