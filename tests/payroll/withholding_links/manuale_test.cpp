/*
 * Checks that the help button opens the window's PDF manual from the data folder without any
 * message, and that its text begins with the window's caption.
 */
#include "prova_collegamenti.h"

#include "support/manuali_prova.h"

#include <QDir>

namespace prova_collegamenti {

using CollegamentiManuale = ProvaCollegamenti;

TEST_F(CollegamentiManuale, IlPulsanteApreIlManualeDellaFinestra) {
  // The manual is put in place before the click, which is expected to open it.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVBISTBI.PDF")));
  QVBISTBI& f = apri();
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVBISTBI.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  const QString testo = support::testoPdfCompatto(manuale);
  EXPECT_TRUE(testo.startsWith(support::compatto(f.caption()))) << testo.left(80).toStdString();
  EXPECT_TRUE(testo.contains(support::compatto(QStringLiteral("Ribaltamento dei Conti Docenti su ATA"))));
}

}  // namespace prova_collegamenti
