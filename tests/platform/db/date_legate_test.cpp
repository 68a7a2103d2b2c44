#include "platform/db/value_kinds.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

namespace {

using platform::db::boundValue;

// On SQLite a date is bound as "yyyy-MM-dd" and a date-time as "yyyy-MM-dd hh:mm:ss" (midnight as
// the date alone), exactly as Qt writes those formats: every day of years of every length.
TEST(DateLegate, DatesAndDateTimesAreBoundAsQtWritesTheirFormats) {
  for (const int anno : {1, 9, 99, 999, 1900, 2000, 2023, 2024, 9999}) {
    SCOPED_TRACE(anno);
    for (QDate d(anno, 1, 1); d.isValid() && d.year() == anno; d = d.addDays(1)) {
      ASSERT_EQ(boundValue(d, true).toString(), d.toString(QStringLiteral("yyyy-MM-dd")));
      const QDateTime mezzanotte(d, QTime(0, 0));
      ASSERT_EQ(boundValue(mezzanotte, true).toString(), d.toString(QStringLiteral("yyyy-MM-dd")));
      const QDateTime ora(d, QTime(d.day() % 24, d.month() * 4, d.dayOfYear() % 60, 999));
      ASSERT_EQ(boundValue(ora, true).toString(), ora.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
  }
}

TEST(DateLegate, InvalidDatesAndOtherEnginesKeepTheValue) {
  EXPECT_EQ(boundValue(QDate(), true).toString(), QDate().toString(QStringLiteral("yyyy-MM-dd")));
  EXPECT_EQ(boundValue(QDateTime(), true).toString(),
            QDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
  EXPECT_EQ(boundValue(QDate(-5, 3, 1), true).toString(), QDate(-5, 3, 1).toString(QStringLiteral("yyyy-MM-dd")));
  EXPECT_EQ(boundValue(QDate(2024, 3, 1), false), QVariant(QDate(2024, 3, 1)));
  EXPECT_EQ(boundValue(QTime(7, 8, 9), true), QVariant(QStringLiteral("07:08:09")));
}

}  // namespace
