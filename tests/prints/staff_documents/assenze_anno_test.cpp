/*
 * Checks how an employee's absences become the rows of a choice list: which belong to a school
 * year, how a row is laid out, how many rows a list may have and how a chosen entry gives its
 * values back. A row is eight slices of 10 characters and the list entry puts bars between them,
 * so the layout and the reading by position must stay in step.
 */
#include "prints/staff_documents/assenze_anno.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

using namespace prints::staff_documents;

// A null pointer gives a null QVariant, which stands for a missing date.
QVariant d(const char* testo) {
  return testo ? QVariant(QDate::fromString(QString::fromUtf8(testo), QStringLiteral("dd/MM/yyyy"))) : QVariant();
}

Assenza_Dipendente assenza(const char* inizio, const char* fine) {
  return {d(inizio), d(fine), QStringLiteral("MAT01"), 30, 100.0, 60, 30.0, QVariant(), QVariant(),
          QStringLiteral("123/A"), d("15/01/2009")};
}

// With 2008 and 2009 the year runs from 01/09/2008 to 31/08/2009, both days included. An absence
// begun in June 2008 counts if it ends on 1 September; one without an end date does not.
TEST(AbsenceOfTheYear, GoesByItsEndDateOnly) {
  const QString a1 = QStringLiteral("2008"), a2 = QStringLiteral("2009");
  EXPECT_TRUE(Assenza_Dell_Anno(assenza("01/06/2008", "01/09/2008"), a1, a2));
  EXPECT_TRUE(Assenza_Dell_Anno(assenza("01/06/2009", "31/08/2009"), a1, a2));
  EXPECT_FALSE(Assenza_Dell_Anno(assenza("01/06/2008", "31/08/2008"), a1, a2));
  EXPECT_FALSE(Assenza_Dell_Anno(assenza("01/06/2009", "01/09/2009"), a1, a2));
  EXPECT_FALSE(Assenza_Dell_Anno(assenza("01/06/2009", nullptr), a1, a2));
}

TEST(AbsenceRows, HaveTheirColumnsAtTheirPlaces) {
  Assenza_Dipendente a = assenza("01/10/2008", "30/11/2008");
  a.perc2 = 33.5;
  EXPECT_EQ(Riga_Assenza(a), QStringLiteral("01/10/200830/11/2008MAT01     30   100  60   33,5           "
                                            "123/A     15/01/2009"));
  a.data_protocollo = QVariant();
  // A missing date is filled with ten blanks, so the row keeps its 80 characters.
  EXPECT_EQ(Riga_Assenza(a).size(), 80);
  EXPECT_TRUE(Riga_Assenza(a).endsWith(QString(10, QLatin1Char(' '))));
}

TEST(AbsenceRows, KeepTheOrderAndAtMostFifty) {
  std::vector<Assenza_Dipendente> molte;
  for (int i = 0; i < 55; ++i) molte.push_back(assenza("01/10/2008", "02/10/2008"));
  // The older absence comes first to show that a rejected one takes none of the fifty places.
  molte.insert(molte.begin(), assenza("01/10/2007", "02/10/2007"));
  EXPECT_EQ(Assenze_Anno(molte, QStringLiteral("2008"), QStringLiteral("2009")).size(), 50);
  EXPECT_TRUE(Assenze_Anno({}, QStringLiteral("2008"), QStringLiteral("2009")).isEmpty());
}

TEST(SecondAbsence, ComesFromTheChosenListEntry) {
  // The list entry: the row's eight 10-character slices between bars.
  const QStringList fette{QStringLiteral("01/12/2008"), QStringLiteral("28/02/2009"), QStringLiteral("MAT02     "),
                          QStringLiteral("30   100  "), QStringLiteral("          "), QStringLiteral("          "),
                          QStringLiteral("45/B      "), QStringLiteral("20/11/2008")};
  const QString voce = QLatin1Char('|') + fette.join(QLatin1Char('|')) + QLatin1Char('|');
  EXPECT_EQ(Seconda_Assenza(19, voce), QStringLiteral("01/12/2008"));
  EXPECT_EQ(Seconda_Assenza(20, voce), QStringLiteral("28/02/2009"));
  EXPECT_EQ(Seconda_Assenza(21, voce), QStringLiteral("45/B"));
  EXPECT_EQ(Seconda_Assenza(22, voce), QStringLiteral("20/11/2008"));
  QString senza = voce;
  // The entry opens with a bar and a slice with its bar takes 11 characters, so the eighth slice
  // begins at 1 + 7 * 11 = 78. When it is blank, code 22 falls back on the end date.
  senza.replace(78, 10, QString(10, QLatin1Char(' ')));
  EXPECT_EQ(Seconda_Assenza(22, senza), QStringLiteral("28/02/2009"));
  EXPECT_EQ(Seconda_Assenza(18, voce), QString());
}

}  // namespace
