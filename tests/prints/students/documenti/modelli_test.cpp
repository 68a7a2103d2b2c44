// The templates the suite ships for the 27 built-in school documents: one per definition, each a
// short document the word processor opens, with only student field codes.

#include "documents/fusione.h"
#include "prints/students/definizioni_alunni.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const QString Cartella = QStringLiteral(BRONDAL_TEST_DATA "/../../data/modelli/alunni/");

QByteArray leggiModello(const QString& nome) {
  QFile f(Cartella + nome);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A code the school documents give a value (or blanks) for.
bool codiceAlunni(int c) {
  return (c >= 1 && c <= 3) || (c >= 10 && c <= 35) || (c >= 40 && c <= 50) || (c >= 80 && c <= 255) ||
         (c >= 258 && c <= 274) || (c >= 300 && c <= 389);
}

}  // namespace

TEST(ModelliAlunni, UnModelloPerOgniDocumentoPredefinito) {
  QStringList attesi;
  for (const QString& d : prints::students::Stampe_Documenti_Predefinite()) attesi << d.split(QLatin1Char('|')).value(2);
  QStringList presenti = QDir(Cartella).entryList(QDir::Files);
  attesi.sort();
  presenti.sort();
  EXPECT_EQ(presenti, attesi);
}

TEST(ModelliAlunni, OgniModelloEBreveLeggibileEConICodiciDegliAlunni) {
  QSet<QString> comandi;
  for (const QString& nome : QDir(Cartella).entryList(QDir::Files)) {
    SCOPED_TRACE(nome.toStdString());
    const QByteArray byte = leggiModello(nome);
    ASSERT_TRUE(byte.endsWith("\r\n"));
    QByteArray senza = byte;
    senza.replace("\r\n", "");
    EXPECT_FALSE(senza.contains('\r'));
    EXPECT_FALSE(senza.contains('\n'));
    for (const char c : byte) EXPECT_LT(static_cast<unsigned char>(c), 128) << "non ASCII";
    const QStringList righe = documents::Righe_Modello(Cartella + nome);
    EXPECT_LT(righe.size(), 60);
    // Every template says it is a demo one.
    EXPECT_TRUE(QString::fromLatin1(byte).contains(QStringLiteral("Modello dimostrativo")));
    for (const QString& riga : righe) {
      if (riga.startsWith(QLatin1Char('\\')) && !nome.endsWith(QLatin1String(".rtf"))) comandi << riga.left(4);
      for (const documents::Campo& c : documents::Campi_Riga(riga)) EXPECT_TRUE(codiceAlunni(c.codice)) << c.codice;
    }
    if (!nome.endsWith(QLatin1String(".rtf"))) {
      EXPECT_TRUE(righe.value(0).startsWith(QLatin1Char('*')));
      continue;
    }
    int graffe = 0;
    for (qsizetype k = 0; k < byte.size(); ++k) {
      if (byte.at(k) == '\\') {
        ++k;
        continue;
      }
      graffe += byte.at(k) == '{' ? 1 : byte.at(k) == '}' ? -1 : 0;
    }
    EXPECT_EQ(graffe, 0);
    // The report cards list the subjects and read the curricula.
    if (byte.contains("200####")) {
      EXPECT_TRUE(byte.contains("~") || byte.contains("&02"));
    }
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty()) continue;
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), Cartella + nome});
    ASSERT_TRUE(unrtf.waitForFinished(20000));
    EXPECT_EQ(unrtf.exitCode(), 0);
  }
  // The text templates together show the printer commands a school uses.
  for (const char* c : {"\\I2", "\\FB1", "\\FB0", "\\P1", "\\T10"}) EXPECT_TRUE(comandi.contains(QString::fromLatin1(c))) << c;
  EXPECT_TRUE(leggiModello(QStringLiteral("DIPLOMAM.TXT")).contains("\r\n&01\r\n"));
  EXPECT_TRUE(leggiModello(QStringLiteral("MOD_C_A4.rtf")).contains("252###"));
}
