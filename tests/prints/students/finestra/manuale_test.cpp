/*
 * Puts a PDF in place as the manual, clicks the window's Help button and checks that exactly that
 * file in the data folder is opened, silently, and that its text contains the window's caption.
 */
#include "../prova_alunni.h"

#include "support/manuali_prova.h"

#include <QDir>

namespace prova_alunni {
namespace {

class ManualeAlunni : public ProvaAlunni {};

TEST_F(ManualeAlunni, IlPulsanteApreIlManualeDellaFinestra) {
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVALSTAL.PDF")));
  QVALSTAL& f = apri();
  ASSERT_TRUE(f.Help.click());

  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVALSTAL.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(support::compatto(f.caption())));
}

}  // namespace
}  // namespace prova_alunni
