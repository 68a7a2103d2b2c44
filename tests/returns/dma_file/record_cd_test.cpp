// An employee's records C split into continuations, and the length limit of a record D.

#include "returns/dma/record_cd.h"

#include "platform/forms/host.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

namespace {
namespace record_cd_test {

namespace mb = platform::mb;
using namespace returns::dma;

// `n` fields of 24 characters numbered from `da`.
QString campi(int n, int da = 1) {
  // A field is a code of 8 characters and its number right-aligned in 16. The code takes i % 1000
  // to stay at three digits, while the value keeps the whole number.
  QString r;
  for (int i = da; i < da + n; ++i)
    r += QStringLiteral("E0001%1").arg(i % 1000, 3, 10, QLatin1Char('0')) +
         QString::number(i).rightJustified(16);
  return r;
}

// Dots instead of blanks fill the part up to 89 characters, so it cannot be confused with the
// blank padding after the fields.
const QString kParte = QStringLiteral(
                           "C00743110157123450000000"
                           "7")
                           .leftJustified(89, QLatin1Char('.'));

TEST(RecordCd, ContinuazioniConLaStessaParte) {
  struct Caso {
    int campi;
    std::vector<int> perRecord;  // fields in each record
  };
  // After the 89 common characters 1808 remain before the A: 75 fields of 24 take 1800 and leave 8
  // blanks, since a field is not split between records. So 76 fields give 75 and 1, and no fields
  // at all still give one record.
  const Caso casi[] = {
      {0, {0}}, {1, {1}}, {75, {75}}, {76, {75, 1}}, {80, {75, 5}}, {150, {75, 75}}, {151, {75, 75, 1}},
  };
  for (const Caso& c : casi) {
    const QString dati = campi(c.campi);
    const QStringList r = Record_C_Dipendente(kParte, dati);
    ASSERT_EQ(r.size(), c.perRecord.size()) << c.campi;
    QString riletti;
    for (int i = 0; i < r.size(); ++i) {
      ASSERT_EQ(r[i].size(), 1900);
      EXPECT_EQ(r[i].left(89), kParte);
      EXPECT_EQ(r[i].mid(1897), QStringLiteral("A\r\n"));
      const QString parte = r[i].mid(89, c.perRecord[i] * 24);
      EXPECT_EQ(r[i].mid(89 + parte.size(), 1897 - 89 - parte.size()).trimmed(), QString()) << c.campi;
      riletti += parte;
    }
    EXPECT_EQ(riletti, dati) << c.campi;  // nothing lost, nothing moved
  }
}

TEST(RecordCd, RecordDLunghezzaMassima) {
  support::ScriptedHost h;
  QString record;
  const QString giusto(1897, QLatin1Char('D'));
  ASSERT_TRUE(Record_Tipo_D(h, QStringLiteral("Titolo"), giusto, record));
  EXPECT_EQ(record, giusto + QStringLiteral("A\r\n"));
  EXPECT_TRUE(h.messages().empty());
  // A value set beforehand shows that a refused row leaves `record` as it was. The row has 1898
  // characters, one more than fits before the A and CR LF.
  record = QStringLiteral("prima");
  h.answerMessage(mb::Ok, QStringLiteral("La Riga dei totali"));
  EXPECT_FALSE(Record_Tipo_D(h, QStringLiteral("Titolo"), giusto + QLatin1Char('D'), record));
  ASSERT_EQ(h.messages().size(), 1u);
  EXPECT_EQ(h.messages()[0].text,
            QStringLiteral(
                "La Riga dei totali della DMA è troppo lunga. Denuncia non valida. Si consiglia di ridurre "
                "il numero delle distinte di versamento"));
  EXPECT_TRUE(h.messages()[0].style & mb::Information);
  EXPECT_EQ(h.messages()[0].title, QStringLiteral("Titolo"));
  EXPECT_EQ(record, QStringLiteral("prima"));
}

}  // namespace record_cd_test
}  // namespace
