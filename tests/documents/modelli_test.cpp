/*
 * Checks the shipped staff templates themselves, as bytes, as RTF that an outside reader accepts
 * and as sets of field codes. The parameterised tests run on both templates, while the last two
 * look at what each one must contain. The codes are counted by codici, which reads a template with
 * the same line and field functions that the merge tests use.
 */
#include "documents/fusione.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <map>
#include <set>

namespace {
namespace modelli_test {

// The staff templates the suite ships, checked as a school's office would meet them.
QString modello(const char* nome) {
  return QStringLiteral(BRONDAL_TEST_DATA "/../../data/modelli/personale/") + QString::fromUtf8(nome);
}

QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
  return f.readAll();
}

// How many fields of each code the template holds.
std::map<int, int> codici(const QString& percorso) {
  std::map<int, int> conta;
  for (const QString& riga : documents::Righe_Modello(percorso)) {
    for (const documents::Campo& c : documents::Campi_Riga(riga)) ++conta[c.codice];
  }
  return conta;
}

// Both ends are included, so intervallo(1, 3) gives 1, 2 and 3.
std::set<int> intervallo(int da, int a) {
  std::set<int> s;
  for (int i = da; i <= a; ++i) s.insert(i);
  return s;
}

class ShippedTemplate : public testing::TestWithParam<const char*> {};

TEST_P(ShippedTemplate, IsShortPlainRtfWithCrLfLines) {
  const QByteArray bytes = leggi(modello(GetParam()));
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
  EXPECT_TRUE(bytes.endsWith("}\r\n"));
  // Equal counts of CR LF, of LF and of CR mean that neither character stands alone.
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r'));
  EXPECT_LT(bytes.count("\r\n"), 150);
  // The cast matters where char is signed: a byte above 127 would be negative there and pass the
  // comparison.
  for (const char c : bytes) EXPECT_LT(static_cast<unsigned char>(c), 128) << "ASCII only: letters as \\'xx";
  EXPECT_EQ(bytes.count('{') - bytes.count("\\{"), bytes.count('}') - bytes.count("\\}"));
  EXPECT_TRUE(bytes.contains("{\\*\\comment "));
}

TEST_P(ShippedTemplate, IsReadableRtf) {
  QProcess unrtf;
  unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), modello(GetParam())});
  ASSERT_TRUE(unrtf.waitForFinished(20000)) << "unrtf is needed by the tests (setup.sh installs it)";
  EXPECT_EQ(unrtf.exitCode(), 0);
}

TEST_P(ShippedTemplate, UsesOnlyStaffCodes) {
  std::set<int> validi = intervallo(1, 3);
  for (const auto& r : {intervallo(10, 21), intervallo(30, 35), intervallo(40, 50), intervallo(79, 145),
                        intervallo(150, 182), intervallo(200, 222)})
    validi.insert(r.begin(), r.end());
  // Code 0 is allowed because Campi_Riga lists it too, although it only keeps signs as layout.
  validi.insert(0);
  for (const auto& [codice, volte] : codici(modello(GetParam()))) EXPECT_TRUE(validi.count(codice)) << codice;
}

INSTANTIATE_TEST_SUITE_P(Staff, ShippedTemplate, testing::Values("ParStDip.rtf", "Invio_Decreto_Assenza.rtf"));

TEST(ShippedTemplates, TheParameterListShowsEveryStaffCode) {
  const std::map<int, int> conta = codici(modello("ParStDip.rtf"));
  std::set<int> attesi = intervallo(1, 3);
  // Narrower than the ranges allowed above: 178 and 179 may appear in a template but are not
  // required in this list.
  for (const auto& r : {intervallo(10, 21), intervallo(30, 35), intervallo(40, 50), intervallo(100, 145),
                        intervallo(150, 177), intervallo(180, 182), intervallo(200, 222)})
    attesi.insert(r.begin(), r.end());
  attesi.insert(79);
  for (const int c : attesi) EXPECT_TRUE(conta.count(c)) << c;
  // Codes 80 to 99 must appear exactly once, as must code 0, while the codes in attesi may repeat.
  // The count check comes first because at throws for an absent code.
  for (int c = 80; c <= 99; ++c) EXPECT_EQ(conta.count(c) ? conta.at(c) : 0, 1) << c;
  EXPECT_EQ(conta.count(0) ? conta.at(0) : 0, 1);
}

TEST(ShippedTemplates, TheParentalLeaveLetterAsksTheTwoStepAbsenceChoice) {
  const QString lettera = modello("Invio_Decreto_Assenza.rtf");
  // The tilde is what sets the two templates apart: the letter must contain it and the parameter
  // list must not.
  EXPECT_TRUE(documents::Ricerca_Car_Spec_Su_File(lettera, {QStringLiteral("~")}));
  EXPECT_FALSE(documents::Ricerca_Car_Spec_Su_File(modello("ParStDip.rtf"), {QStringLiteral("~")}));
  const std::map<int, int> conta = codici(lettera);
  for (const int c : {11, 31, 103, 200, 219, 222, 80}) EXPECT_TRUE(conta.count(c)) << c;
}

}  // namespace modelli_test
}  // namespace
