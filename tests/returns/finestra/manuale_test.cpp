// The manual and the closing of the window.

#include "prova_finestra.h"

#include "support/manuali_prova.h"

#include <QDir>

namespace prova_finestra {

// Drives the opened window through its help and exit buttons and reads the outcome from the host,
// which records opened documents, messages and open forms.
class ManualeFinestra : public ProvaFinestra {};

TEST_F(ManualeFinestra, IlPulsanteApreIlManualeDellaFinestra) {
  // The manual has to be in the data folder before the click, because its text is read back from
  // there afterwards.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVSTDM10.PDF")));
  QVSTDM10& f = apriConParametri();
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVSTDM10.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(support::compatto(f.caption())));
}

TEST_F(ManualeFinestra, OkSpentoEFineChiudeLaFinestra) {
  QVSTDM10& f = apriConParametri();
  EXPECT_FALSE(f.Valore_Lista.isEmpty());
  EXPECT_FALSE(f.CmdOk.enabled());
  EXPECT_FALSE(f.CmdOk.click());
  ASSERT_TRUE(f.CmdExit.click());
  // The host owns the window, so the closing is checked there by name.
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVSTDM10")), nullptr);
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace prova_finestra
