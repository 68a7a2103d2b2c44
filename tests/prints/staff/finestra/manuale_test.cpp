/*
 * Clicks Help in the staff print window and checks that exactly the installed manual is opened,
 * with no message.
 */
#include "../prova_staff.h"

#include "support/manuali_prova.h"

#include <QDir>

namespace prova_staff {
namespace {

class ManualeStaff : public ProvaStaff {};

TEST_F(ManualeStaff, IlPulsanteApreIlManualeDellaFinestra) {
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVDISTDI.PDF")));
  QVDISTDI& f = apri();
  ASSERT_TRUE(f.Help.click());

  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVDISTDI.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  // Both sides are compacted first, so the caption can match despite the spacing in the PDF text.
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(support::compatto(f.caption())));
}

}  // namespace
}  // namespace prova_staff
