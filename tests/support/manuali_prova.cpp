/*
 * Locates manuals made by the build, copies one into a test's data folder, and reads PDF text
 * through the external pdftotext program with whitespace removed for comparison.
 */
#include "support/manuali_prova.h"

#include "platform/ambiente/ambiente.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace support {

QString cartellaDatiBuild() {
  return QStringLiteral(BRONDAL_BUILD_DATA_DIR);
}

QString cartellaSorgentiManuali() {
  return QDir::cleanPath(QStringLiteral(BRONDAL_TEST_DATA "/../../data/manuali"));
}

bool installaManuale(const platform::Ambiente& ambiente, const QString& file) {
  const QString destinazione = QDir(ambiente.cartelle().dataDir).filePath(file);
  // QFile::copy refuses to overwrite, so a copy left by an earlier call must go first; when the
  // build lacks the file, the destination ends up absent.
  QFile::remove(destinazione);
  return QFile::copy(QDir(cartellaDatiBuild()).filePath(file), destinazione);
}

QString compatto(const QString& testo) {
  QString risultato;
  for (const QChar c : testo)
    if (!c.isSpace()) risultato += c;
  return risultato;
}

QString testoPdfCompatto(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                        QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  // A failed expectation does not stop the function: whatever text arrived is still returned.
  EXPECT_TRUE(p.waitForFinished(60000)) << pdf.toStdString();
  EXPECT_EQ(p.exitCode(), 0) << pdf.toStdString();
  return compatto(QString::fromUtf8(p.readAllStandardOutput()));
}

}  // namespace support
