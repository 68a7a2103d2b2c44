// The DMA periods inside the UniEmens file: the field reader's kinds, and the period and
// pension-fund elements one employee's record text gives.

#include "returns/dma/periodi_uniemens.h"

#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/monthly/elementi_xml.h"
#include "returns/monthly/scrittore_emens.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace returns::dma;
using namespace returns::monthly;

using Campi = std::vector<std::pair<const char*, const char*>>;

// Builds a record's text out of fields of 24 characters, eight of code and sixteen of value. The
// `true` cuts a longer value, which keeps the next code in its place; an empty value becomes
// sixteen blanks, which is not the same as a field left out.
QString testo(const Campi& campi) {
  QString s;
  for (const auto& [c, v] : campi)
    s += QString::fromLatin1(c) + QString::fromLatin1(v).leftJustified(16, QLatin1Char(' '), true);
  return s;
}

TEST(LeggiCampoQuadro, ITipiDiValore) {
  // Field 033 is there but blank and 099 is missing, the two ways of having no value. The second
  // module of E0 gives its own date, so reading the wrong module would show.
  const QString r = testo({{"E0001001", "31122011"},
                           {"E0001014", "1,2"},
                           {"E0001032", "  1234,56   "},
                           {"E0001033", ""},
                           {"E0002001", "01012012"},
                           {"E1001006", "50,00"}});
  struct Caso {
    const char* quadro;
    int modulo;
    const char* campo;
    int tipo;
    const char* atteso;
  };
  // Thousandths turn "1,2" into 1200 and "50,00" into 50000. A missing field gives an empty text,
  // except for the kind that puts "0" in its place, which does so for a blank field too.
  const Caso casi[] = {
      {"E0", 1, "032", Valore_Come_Letto, "1234,56"},
      {"E0", 1, "099", Valore_Come_Letto, ""},
      {"E0", 1, "014", Valore_Millesimi, "1200"},
      {"E1", 1, "006", Valore_Millesimi, "50000"},
      {"E0", 1, "099", Valore_Millesimi, ""},
      {"E0", 1, "032", Valore_O_Zero, "1234,56"},
      {"E0", 1, "033", Valore_O_Zero, "0"},
      {"E0", 1, "099", Valore_O_Zero, "0"},
      {"E0", 1, "001", Valore_Data_Iso, "2011-12-31"},
      {"E0", 2, "001", Valore_Data_Iso, "2012-01-01"},
      {"E0", 3, "001", Valore_Data_Iso, ""},
      {"V1", 1, "001", Valore_Data_Iso, ""},
  };
  for (const Caso& c : casi) {
    // Starts with a text no case expects, so a reader that left the variable alone when the field
    // is missing would fail instead of seeming to return an empty value.
    QString v = QStringLiteral("prima");
    Leggi_Campo_Quadro(QString::fromLatin1(c.quadro), c.modulo, QString::fromLatin1(c.campo), c.tipo, r, v);
    EXPECT_EQ(v, QString::fromLatin1(c.atteso)) << c.quadro << c.modulo << c.campo << " tipo " << c.tipo;
  }
  // A kind-1 value that is no number keeps its text and fails.
  QString v;
  EXPECT_THROW(Leggi_Campo_Quadro(QStringLiteral("E0"), 1, QStringLiteral("032"), Valore_Millesimi,
                                  testo({{"E0001032", "abc"}}), v),
               platform::Errore);
  // The text is stored before it is converted, so after the exception the caller still holds the
  // value that could not be read.
  EXPECT_EQ(v, QStringLiteral("abc"));
}

class PeriodiUniEmens : public ::testing::Test {
 protected:
  PeriodiUniEmens() {
    // Each code named after itself, so that the lines read as their codes.
    for (int n = 14; n <= 64; ++n) {
      // Code 14 becomes "014" and its element is named D014. A test that expects an element
      // outside 14 to 64 needs this range widened.
      const QString c = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
      vocabolario.Imposta(Tabella_Dma, c, QStringLiteral("D") + c);
    }
  }
  // `TpV` decides the shape of the output: with 0 the periods of quadro E0 come out as element
  // 015, while the tests for past periods pass 2 or 6 and get element 014 from quadro V1.
  QStringList scrivi(const QString& r, int TpV = 0) {
    Righe_Xml righe(vocabolario, QString());
    Scrivi_Files_DMA_Periodi_Nel_Mese(host, QStringLiteral("Titolo"), TpV, QStringLiteral("010201"), r,
                                      righe);
    return righe.righe();
  }
  // Drops the indentation for the tests that look at elements and their order; the tests that use
  // the lines as written check the tabs as well.
  static QStringList senzaTab(const QStringList& righe) {
    QStringList s;
    for (const QString& r : righe) s << r.trimmed();
    return s;
  }
  Vocabolario_Emens vocabolario;
  support::ScriptedHost host;
};

TEST_F(PeriodiUniEmens, UnPeriodoDelMeseIntero) {
  const QString r = testo({{"E0001001", "01032012"},
                           {"E0001002", "31032012"},
                           {"E0001003", "2"},
                           {"E0001004", "7"},
                           {"E0001005", "9"},
                           {"E0001009", "123456"},
                           {"E0001010", "C"},
                           {"E0001011", "2"},
                           {"E0001014", "50,00"},
                           {"E0001059", "18"},
                           {"E0001032", "1000,00"},
                           {"E0001033", "88,00"},
                           {"E0001A37", "1000,00"},
                           {"E0001A38", "25,00"},
                           {"E0001039", "1000,00"},
                           {"E0001040", "3,50"},
                           {"E0001043", "900,00"}});
  // Fields 003, 004 and 005 open the three funds 029, 035 and 039, and element 030 repeats in each
  // with that fund's own code. Elements 034 and 042 are 0 because the record has no field for
  // them, and the 900,00 of field 043 appears twice, in 033 and 041. The 36 of element 025 is 18
  // hours at 50 per cent.
  const QStringList atteso{
      "\t\t\t<D015>",
      "\t\t\t\t<D016>2012-03-01</D016>",
      "\t\t\t\t<D017>2012-03-31</D017>",
      "\t\t\t\t<D018>",
      "\t\t\t\t<D019>2</D019>",
      "\t\t\t\t<D020>4</D020>",
      "\t\t\t\t<D021>701</D021>",
      "\t\t\t\t<D022>123456</D022>",
      "\t\t\t\t<D023>",
      "\t\t\t\t\t<D024>18</D024>",
      "\t\t\t\t\t<D025>36</D025>",
      "\t\t\t\t</D023>",
      "\t\t\t\t<D027>1</D027>",
      "\t\t\t\t</D018>",
      "\t\t\t\t<D028>",
      "\t\t\t\t\t<D029>",
      "\t\t\t\t\t\t<D030>2</D030>",
      "\t\t\t\t\t\t<D031>1000,00</D031>",
      "\t\t\t\t\t\t<D032>88,00</D032>",
      "\t\t\t\t\t\t<D033>900,00</D033>",
      "\t\t\t\t\t\t<D034>0</D034>",
      "\t\t\t\t\t</D029>",
      "\t\t\t\t\t<D035>",
      "\t\t\t\t\t\t<D030>7</D030>",
      "\t\t\t\t\t\t<D037>1000,00</D037>",
      "\t\t\t\t\t\t<D038>25,00</D038>",
      "\t\t\t\t\t</D035>",
      "\t\t\t\t\t<D039>",
      "\t\t\t\t\t\t<D030>9</D030>",
      "\t\t\t\t\t\t<D031>1000,00</D031>",
      "\t\t\t\t\t\t<D032>3,50</D032>",
      "\t\t\t\t\t</D039>",
      "\t\t\t\t</D028>",
      "\t\t\t\t<D040>C</D040>",
      "\t\t\t\t<D041>900,00</D041>",
      "\t\t\t\t<D042>0</D042>",
      "\t\t\t</D015>",
  };
  EXPECT_EQ(scrivi(r), atteso);
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(PeriodiUniEmens, OreDelTempoParziale) {
  struct Caso {
    const char* ore;
    const char* percentuale;
    QStringList parte;  // element 023 with 024 and 025, or nothing
  };
  // Element 025 is the full-time week worked out from the part-time hours, hours * 100 /
  // percentage, with the decimals dropped: 20 * 100 / 55,56 is 35,99 and gives 35, not 36. With 36
  // hours at 100 per cent the result equals the hours, and the element is left out.
  const Caso casi[] = {
      {"18", "50,00", {"<D023>", "<D024>18</D024>", "<D025>36</D025>", "</D023>"}},
      {"20", "55,56", {"<D023>", "<D024>20</D024>", "<D025>35</D025>", "</D023>"}},
      {"9", "50,00", {"<D023>", "<D024>9</D024>", "<D025>18</D025>", "</D023>"}},
      // Full hours are no part time.
      {"36", "100,00", {}},
      {"", "", {}},
  };
  for (const Caso& c : casi) {
    Campi campi{{"E0001001", "01032012"}, {"E0001002", "31032012"}};
    // An empty string in a case leaves the field out of the record altogether, instead of writing
    // it blank.
    if (*c.ore) campi.push_back({"E0001059", c.ore});
    if (*c.percentuale) campi.push_back({"E0001014", c.percentuale});
    const QStringList righe = senzaTab(scrivi(testo(campi)));
    // The part-time element has a fixed place, between 022 (empty here, as the record has no field
    // for it) and 027. The slice between the two is compared whole, so an empty list proves that
    // nothing was written there.
    const qsizetype da = righe.indexOf(QStringLiteral("<D022></D022>")) + 1;
    const qsizetype a = righe.indexOf(QStringLiteral("<D027>1</D027>"));
    EXPECT_EQ(righe.mid(da, a - da), c.parte) << c.ore;
  }
  // Hours without a percentage cannot be worked out: told, and no element 023.
  host.answerMessage(platform::mb::Ok, QStringLiteral("Scrivi_Files_DMA_Periodi_Nel_Mese"));
  // The message does not stop the writer: element 027, which follows the part-time one, is still
  // written.
  const QStringList righe = senzaTab(scrivi(testo({{"E0001001", "01032012"}, {"E0001059", "18"}})));
  EXPECT_FALSE(righe.contains(QStringLiteral("<D023>")));
  EXPECT_TRUE(righe.contains(QStringLiteral("<D027>1</D027>")));
}

TEST_F(PeriodiUniEmens, PeriodiPregressi) {
  const QString r = testo({{"V1001001", "01052011"}, {"V1001002", "31052011"}, {"V1001003", "2"}});
  // With 6 the period is only identified by its dates: field 003, which opens a fund in the
  // variation below, produces nothing here.
  const QStringList annullamento = senzaTab(scrivi(r, 6));
  EXPECT_EQ(annullamento, (QStringList{"<D014 CausaleVariazione=\"6\">", "<D016>2011-05-01</D016>",
                                       "<D017>2011-05-31</D017>", "</D014>"}));
  // The same record with 2 gives the full period. The value passed also becomes the attribute
  // CausaleVariazione of element 014.
  const QStringList variazione = senzaTab(scrivi(r, 2));
  EXPECT_EQ(variazione.first(), QStringLiteral("<D014 CausaleVariazione=\"2\">"));
  EXPECT_TRUE(variazione.contains(QStringLiteral("<D018>")));
  EXPECT_TRUE(variazione.contains(QStringLiteral("<D029>")));
  EXPECT_EQ(variazione.last(), QStringLiteral("</D014>"));
}

TEST_F(PeriodiUniEmens, ModuliFinoAlPrimoMancante) {
  // Modules 1 and 3 are filled and 2 is missing. The reading ends at the first module it does not
  // find, so the period of 15 March is not written; modules must be numbered without gaps.
  const QString r = testo({{"E0001001", "01032012"}, {"E0003001", "15032012"}});
  const QStringList righe = senzaTab(scrivi(r));
  EXPECT_EQ(righe.count(QStringLiteral("<D015>")), 1);
  // A period without any fund: element 028 empty.
  const qsizetype g = righe.indexOf(QStringLiteral("<D028>"));
  // Stops the test when the element is missing, since the next line uses the index and -1 + 1
  // would look at the first line.
  ASSERT_GE(g, 0);
  EXPECT_EQ(righe[g + 1], QStringLiteral("</D028>"));
  EXPECT_FALSE(righe.contains(QStringLiteral("<D041>0</D041>")));
}

TEST_F(PeriodiUniEmens, FondoPensione) {
  const Campi base{{"E0001001", "01032012"}, {"E1001001", "ESP"},      {"E1001003", "01012010"},
                   {"E1001004", "01032012"}, {"E1001005", "31032012"}, {"E1001006", "1,2"},
                   {"E1001007", "1,2"},      {"E1001008", "2"}};
  // Adds amounts written as a plain "0". They give no elements: the list expected below closes
  // right after 052, while the fractions "1,2" and "2" come out in thousandths as 1200 and 2000.
  Campi zero = base;
  for (const char* c :
       {"E1001012", "E1001014", "E1001015", "E1001016", "E1001017", "E1001018", "E1001019", "E1001021"})
    zero.push_back({c, "0"});
  const QStringList righe = senzaTab(scrivi(testo(zero)));
  const qsizetype da = righe.indexOf(QStringLiteral("<D043>"));
  ASSERT_GE(da, 0);
  EXPECT_EQ(righe.mid(da), (QStringList{"<D043>", "<D044>", "<D045>ESP</D045>", "<D046>ESP1</D046>",
                                        "<D047>2010-01-01</D047>", "<D048>2012-03-01</D048>",
                                        "<D049>2012-03-31</D049>", "<D050>1200</D050>", "<D051>1200</D051>",
                                        "<D052>2000</D052>", "</D044>", "</D043>"}));
  Campi importi = base;
  importi.push_back({"E1001009", "30062012"});
  importi.push_back({"E1001011", "2"});
  importi.push_back({"E1001012", "1500,00"});
  // "0,00" is written as it stands, unlike the plain "0" of the first record: what suppresses an
  // amount is its text, not its being zero.
  importi.push_back({"E1001017", "0,00"});
  // A second module of quadro E1 gives a second element 043, even with nothing but its first
  // field.
  importi.push_back({"E1002001", "ESP"});
  const QStringList altre = senzaTab(scrivi(testo(importi)));
  EXPECT_EQ(altre.count(QStringLiteral("<D043>")), 2);
  for (const char* atteso :
       {"<D053>", "<D054>2012-06-30</D054>", "<D055>2</D055>", "<D056>1500,00</D056>", "<D061>0,00</D061>"})
    EXPECT_TRUE(altre.contains(QString::fromLatin1(atteso))) << atteso;
  // An amount missing from the record is left out too, without a zero in its place.
  EXPECT_FALSE(altre.contains(QStringLiteral("<D058>0</D058>")));
}

// A code the vocabulary does not name gives an empty line in its place.
TEST_F(PeriodiUniEmens, CodiceSenzaNome) {
  // Takes the name away from one code after the constructor has set it, so the other elements keep
  // theirs.
  vocabolario.Imposta(Tabella_Dma, QStringLiteral("020"), QString());
  const QStringList righe = scrivi(testo({{"E0001001", "01032012"}}));
  // Looks for the line with its tabs, because these lines are not trimmed. Element 019 is empty as
  // the record holds only a date, and the line right after it is where 020 would stand.
  const qsizetype i = righe.indexOf(QStringLiteral("\t\t\t\t<D019></D019>"));
  ASSERT_GE(i, 0);
  EXPECT_EQ(righe[i + 1], QString());
}

}  // namespace
