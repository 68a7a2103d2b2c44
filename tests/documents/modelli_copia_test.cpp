/*
 * Checks that Copia_Modelli_Mancanti fills a school's folder with the shipped templates it lacks
 * and returns the names it copied. Each test starts with two shipped files and no school folder,
 * then compares the returned list with the files on disk.
 */
#include "documents/modelli.h"

#include "platform/errors/errore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
namespace modelli_copia_test {

void scrivi(const QString& percorso, const QByteArray& bytes) {
  QFile f(percorso);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ShippedTemplatesCopy : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("forniti")));
    scrivi(origine() + QStringLiteral("/ParStDip.rtf"), "fornito 1");
    scrivi(origine() + QStringLiteral("/Invio_Decreto_Assenza.rtf"), "fornito 2");
  }
  QString origine() const { return dir_.filePath(QStringLiteral("forniti")); }
  // SetUp leaves both levels of this path unmade, so a first copy has to create them.
  QString scuola() const { return dir_.filePath(QStringLiteral("scuola/IMG")); }
  QTemporaryDir dir_;
};

TEST_F(ShippedTemplatesCopy, CopiesIntoANewFolder) {
  // The names come back in alphabetical order, although SetUp writes ParStDip.rtf first. A second
  // call finds both files present and returns nothing.
  EXPECT_EQ(documents::Copia_Modelli_Mancanti(origine(), scuola()),
            (QStringList{QStringLiteral("Invio_Decreto_Assenza.rtf"), QStringLiteral("ParStDip.rtf")}));
  EXPECT_EQ(leggi(scuola() + QStringLiteral("/ParStDip.rtf")), QByteArray("fornito 1"));
  EXPECT_TRUE(documents::Copia_Modelli_Mancanti(origine(), scuola()).isEmpty());
}

TEST_F(ShippedTemplatesCopy, NeverOverwritesTheSchoolsCopy) {
  ASSERT_TRUE(QDir().mkpath(scuola()));
  // The name differs from the shipped one only in case and must still count as present. On a
  // case-sensitive disk an exact comparison would add a second ParStDip.rtf beside the school's
  // edited copy.
  scrivi(scuola() + QStringLiteral("/parstdip.RTF"), "modificato dalla scuola");
  EXPECT_EQ(documents::Copia_Modelli_Mancanti(origine(), scuola()),
            QStringList{QStringLiteral("Invio_Decreto_Assenza.rtf")});
  EXPECT_EQ(leggi(scuola() + QStringLiteral("/parstdip.RTF")), QByteArray("modificato dalla scuola"));
  EXPECT_FALSE(QFile::exists(scuola() + QStringLiteral("/ParStDip.rtf")));
}

TEST_F(ShippedTemplatesCopy, AFolderThatCannotBeMadeIsReported) {
  // A plain file stands where the parent folder should be, so IMG cannot be created whatever
  // rights the user has.
  scrivi(dir_.filePath(QStringLiteral("file")), "non una cartella");
  EXPECT_THROW(documents::Copia_Modelli_Mancanti(origine(), dir_.filePath(QStringLiteral("file/IMG"))),
               platform::Errore);
}

}  // namespace modelli_copia_test
}  // namespace
