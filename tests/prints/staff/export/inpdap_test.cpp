/*
 * Checks the two lookups behind the codes: one turns a service's level, profile, school order and
 * appointment type into a qualification code and weekly hours, the other turns an absence type
 * into its code. Each test opens the staff print window, puts rows in the demo database and calls
 * the lookup directly, without running an export. Results come back through the caller's
 * variables, so these start with marker values that show whether a lookup wrote, cleared or left
 * them.
 */
#include "prints/staff/inpdap.h"
#include "prova_export.h"

namespace prova_export {

namespace {
namespace mb = platform::mb;
}  // namespace

class CodiciInpdap : public ProvaExport {};

// Every row of the qualification table, and the levels and columns that match none of its rows.
TEST_F(CodiciInpdap, QualificaDelServizio) {
  QVDISTDI& f = apri();
  struct Caso {
    const char* livello;
    const char* profilo;  // fs_scol_mans; nullptr for Null
    const char* ordine;   // fs_scol_ord_sc
    const char* nomina;   // fs_scol_cat
    const char* codice;   // "?" when the lookup leaves the caller's code
    // Set even when no code matches: K8 leaves the code alone but gives 36, and K4 with order MM
    // gives 24.
    const char* ore;
  };
  // For K4 the order decides the hours and, with the appointment type, the code: AA with N04 gives
  // Q07 and 25, EE with R01 gives Q03 and 24. A null appointment type falls to the same code as an
  // ordinary one, here Q02 for AA.
  const Caso casi[] = {
      {"K1", nullptr, nullptr, nullptr, "Q23", "36"},
      {"K2", "IF", "SS", "R01", "Q27", "36"},
      {"K2", "AA", "SS", "R01", "Q21", "36"},
      {"K2", "AT", "SS", "R01", "Q22", "36"},
      {"K2", "CO", "SS", "R01", "Q24", "36"},
      {"K2", "GU", "SS", "R01", "Q25", "36"},
      {"K2", "CS", "SS", "R01", "Q38", "36"},
      {"K2", nullptr, "SS", "R01", "Q38", "36"},
      {"K3", nullptr, nullptr, nullptr, "Q20", "36"},
      {"K4", nullptr, "SS", "N04", "Q29", "24"},
      {"K4", nullptr, "AA", "N04", "Q07", "25"},
      {"K4", nullptr, "AA", "N05", "Q07", "25"},
      {"K4", nullptr, "AA", "N99", "Q07", "25"},
      {"K4", nullptr, "AA", "N01", "Q02", "25"},
      {"K4", nullptr, "AA", nullptr, "Q02", "25"},
      {"K4", nullptr, "EE", "N05", "Q07", "24"},
      {"K4", nullptr, "EE", "R01", "Q03", "24"},
      {"K4", nullptr, "MM", "N04", "?", "24"},
      {"K4", nullptr, nullptr, "N04", "?", "24"},
      {"K5", nullptr, nullptr, nullptr, "Q06", "18"},
      {"K6", nullptr, "MM", "R01", "Q04", "18"},
      {"K7", nullptr, "SS", "N04", "Q08", "18"},
      {"K7", nullptr, "SS", "N99", "Q08", "18"},
      {"K7", nullptr, "SS", "N03", "Q05", "18"},
      {"K7", nullptr, "SS", nullptr, "Q05", "18"},
      {"K9", nullptr, nullptr, nullptr, "Q01", "36"},
      {"KA", "GU", nullptr, nullptr, "Q25", "36"},
      {"KA", "AA", nullptr, nullptr, "Q26", "36"},
      {"KA", nullptr, nullptr, nullptr, "Q26", "36"},
      {"KB", nullptr, nullptr, nullptr, "Q28", "36"},
      {"KC", nullptr, nullptr, nullptr, "Q40", "36"},
      {"KD", nullptr, nullptr, nullptr, "Q28", "36"},
      {"K8", nullptr, nullptr, nullptr, "?", "36"},
      {"KE", nullptr, nullptr, nullptr, "?", "36"},
      // Compared exactly: another case or a trailing blank is another level.
      {"k1", nullptr, nullptr, nullptr, "?", "36"},
      {"K1 ", nullptr, nullptr, nullptr, "?", "36"},
  };
  auto& c = ambiente().connessione();
  const auto nullo = [](const char* v) { return v ? QVariant(QString::fromLatin1(v)) : QVariant(); };
  for (const Caso& k : casi) {
    // Clears the previous case's row, so that the query below finds only the current one.
    c.execute(QStringLiteral("DELETE FROM tb_per_scol WHERE fs_scol_dip_id = '9999'"));
    c.execute(QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fs_scol_liv, fs_scol_mans, "
                             "fs_scol_ord_sc, fs_scol_cat) VALUES ('9999', '000001', ?, ?, ?, ?)"),
              {QString::fromLatin1(k.livello), nullo(k.profilo), nullo(k.ordine), nullo(k.nomina)});
    // The lookup takes only the level as an argument; profile, order and appointment type reach it
    // through this open record.
    f.Serv = c.query(QStringLiteral("SELECT * FROM tb_per_scol WHERE fs_scol_dip_id = '9999'"));
    QString livello = f.Serv.text(QStringLiteral("fs_scol_liv"));
    // An unmatched level must leave this marker, whereas a blank level clears the code.
    QString codice = QStringLiteral("?");
    QString ore;
    f.Leggi_Qualifica_inpdap(livello, codice, ore);
    EXPECT_EQ(codice, QString::fromLatin1(k.codice)) << k.livello << " " << nullo(k.ordine).toString().toStdString();
    EXPECT_EQ(ore, QString::fromLatin1(k.ore)) << k.livello;
  }
  f.Serv.close();
  EXPECT_TRUE(host().messages().empty());
}

// A blank level gives no code and leaves the hours as the caller had them (the export passes none).
TEST_F(CodiciInpdap, LivelloVuoto) {
  QVDISTDI& f = apri();
  for (const char* livello : {"", "  "}) {
    QString l = QString::fromLatin1(livello);
    // Starts filled, so that an empty result proves the lookup cleared it.
    QString codice = QStringLiteral("Q01");
    QString ore;
    f.Leggi_Qualifica_inpdap(l, codice, ore);
    EXPECT_TRUE(codice.isEmpty());
    EXPECT_TRUE(ore.isEmpty());
  }
}

// Unlike the levels, absence types match whatever their case: "as" gives 21 like "AS". A type
// without a row, the empty one included, gives 13.
TEST_F(CodiciInpdap, AssenzaDelProgrammaTfr) {
  QVDISTDI& f = apri();
  struct Caso {
    const char* tipo;
    const char* codice;
  };
  // The demo's table: unpaid leave, parental leave, illness, injury, maternity; strikes have no row.
  const Caso casi[] = {{"AS", "21"}, {"CP", "30"}, {"MA", "12"}, {"IN", "15"},
                       {"MAO", "7"}, {"SC", "13"}, {"", "13"},   {"as", "21"}};
  for (const Caso& k : casi) {
    QString codice = QStringLiteral("??");
    prints::staff::Leggi_Assenza_Inpdap(f, QString::fromLatin1(k.tipo), codice);
    EXPECT_EQ(codice, QString::fromLatin1(k.codice)) << k.tipo;
  }
  // Falling back to 13 raises no message, unlike a row that exists without a code.
  EXPECT_TRUE(host().messages().empty());
}

// A row without a code, and a table that cannot be read, give an empty code after the message.
TEST_F(CodiciInpdap, AssenzaSenzaCodiceOSenzaTabella) {
  QVDISTDI& f = apri();
  auto& c = ambiente().connessione();
  c.execute(QStringLiteral("INSERT INTO tb_sti_tfr_ass (fs_tass_id_wa) VALUES ('FE')"));
  // The answer is queued first because the message appears during the call.
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Leggi_Assenza_Inpdap"));
  QString codice = QStringLiteral("??");
  prints::staff::Leggi_Assenza_Inpdap(f, QStringLiteral("FE"), codice);
  EXPECT_TRUE(codice.isEmpty());
  EXPECT_TRUE(host().messages().back().text.contains(QStringLiteral(" 94-")));

  // Dropped last, as the first half needs the table. AS has a code in the demo's table, so an
  // empty result here comes from the failed read.
  c.execute(QStringLiteral("DROP TABLE tb_sti_tfr_ass"));
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Leggi_Assenza_Inpdap"));
  // The first call left the code empty; without this reset the last check would pass even if
  // nothing were cleared.
  codice = QStringLiteral("??");
  prints::staff::Leggi_Assenza_Inpdap(f, QStringLiteral("AS"), codice);
  EXPECT_TRUE(codice.isEmpty());
}

}  // namespace prova_export
