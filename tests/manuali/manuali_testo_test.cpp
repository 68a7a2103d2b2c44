/*
 * Checks Converti_Manuale, which turns the marked text of a manual into a title, an HTML body and
 * an error text. Small sources fix the HTML produced, faulty ones fix the whole error message with
 * its line number, and the last test passes the real manual sources through the same function. A
 * refused source has an empty body, so the tests of good sources stop on `errore` before they look
 * at the body.
 */
#include "manuali_testo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using manuali::Converti_Manuale;

std::string s(const QString& t) {
  return t.toStdString();
}

// The second line, indented by two blanks, belongs to the same item. The bold opens on one line
// and closes on the next, and the line break with its indent becomes a single blank.
TEST(ConvertiManuale, BoldRunningOnToTheNextLineOfAnItemIsBold) {
  const auto m =
      Converti_Manuale(QStringLiteral("# Titolo\n\n"
                                      "- **Data Ultima Lettura**, **Codice Orario\n"
                                      "  Turno Notturno** (in bianco).\n"
                                      "- altra\n"));
  ASSERT_TRUE(m.errore.isEmpty()) << s(m.errore);
  EXPECT_NE(
      m.corpo.indexOf(QStringLiteral("<li><b>Data Ultima Lettura</b>, <b>Codice Orario Turno Notturno</b> "
                                     "(in bianco).</li>")),
      -1)
      << s(m.corpo);
  EXPECT_FALSE(m.corpo.contains(QStringLiteral("**")));
  EXPECT_EQ(m.titolo, QStringLiteral("Titolo"));
}

// "dopo l'elenco" is not indented, so it closes the list and starts a paragraph without needing a
// blank line. The "<" and ">" of the title must come out escaped.
TEST(ConvertiManuale, ParagraphsHeadingsAndListsAsBefore) {
  const auto m =
      Converti_Manuale(QStringLiteral("# Il <manuale>\n"
                                      "## Sezione **uno**\n"
                                      "Prima riga\n"
                                      "seconda riga.\n\n"
                                      "- voce\n"
                                      "dopo l'elenco\n"
                                      "### Sotto\n"));
  ASSERT_TRUE(m.errore.isEmpty()) << s(m.errore);
  EXPECT_EQ(m.corpo, QStringLiteral("<p class=\"titolo\">Il &lt;manuale&gt;</p>\n"
                                    "<h2>Sezione <b>uno</b></h2>\n"
                                    "<p>Prima riga seconda riga.</p>\n"
                                    "<ul>\n<li>voce</li>\n</ul>\n"
                                    "<p>dopo l'elenco</p>\n"
                                    "<h3>Sotto</h3>\n"));
}

// In the source text this is \*\*, which gives two plain asterisks and opens no bold. A single "*"
// needs no escape.
TEST(ConvertiManuale, AnEscapedAsteriskStandsAsItIs) {
  const auto m =
      Converti_Manuale(QStringLiteral("# T\n\nUn segno \"(*)\" o \"(\\*\\*)\" nella colonna, e\n"
                                      "\"(\\*\\*)\" quando mancano.\n"));
  ASSERT_TRUE(m.errore.isEmpty()) << s(m.errore);
  EXPECT_NE(m.corpo.indexOf(QStringLiteral("<p>Un segno &quot;(*)&quot; o &quot;(**)&quot; nella colonna, e "
                                           "&quot;(**)&quot; quando mancano.</p>")),
            -1)
      << s(m.corpo);
  EXPECT_FALSE(m.corpo.contains(QStringLiteral("<b>")));
}

struct CasoErrato {
  const char* testo;
  const char* errore;
};

// Google Test finds this by its name and the argument's type, and shows the expected message for a
// failing case instead of the bytes of the structure.
void PrintTo(const CasoErrato& c, std::ostream* os) {
  *os << c.errore;
}

class ManualeErrato : public ::testing::TestWithParam<CasoErrato> {};

// The build stops on the line at fault: no manual is made from it.
TEST_P(ManualeErrato, IsRefusedByItsLine) {
  const auto m = Converti_Manuale(QString::fromUtf8(GetParam().testo));
  EXPECT_EQ(m.errore, QString::fromUtf8(GetParam().errore));
  EXPECT_TRUE(m.corpo.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ManualeErrato,
    ::testing::Values(
        CasoErrato{
            "# T\n\nUna riga\n**aperto e\nmai chiuso.\n\nDopo.\n",
            "riga 4: \"**\" senza chiusura: il grassetto si chiude nello stesso paragrafo o nella stessa "
            "voce di elenco (\"\\*\" per un asterisco)"},
        CasoErrato{
            "# T\n\n- **voce** chiusa **e una\n- aperta**\n",
            "riga 3: \"**\" senza chiusura: il grassetto si chiude nello stesso paragrafo o nella stessa "
            "voce di elenco (\"\\*\" per un asterisco)"},
        CasoErrato{"# T\n\n- **&OK** esegue il lavoro,\n  **&Fine** chiude.\n",
                   "riga 3: \"&OK\": il nome di un pulsante si scrive senza \"&\" (\"OK\")"},
        CasoErrato{"# T\n\nsi cambia con il tasto\n\"&Parametri\" (casella).\n",
                   "riga 4: \"&Parametri\": il nome di un pulsante si scrive senza \"&\" (\"Parametri\")"},
        CasoErrato{"# T\n\n- **&Ins.  Riga**: aggiunge.\n",
                   "riga 3: \"&Ins.\": il nome di un pulsante si scrive senza \"&\" (\"Ins.\")"}));

// "&" not before a letter is text: a template's "&01", a value's "&".
TEST(ConvertiManuale, AnAmpersandNotBeforeALetterIsText) {
  const auto m =
      Converti_Manuale(QStringLiteral("# T\n\n\"&01\" chiede un valore; nei valori \"&\" diventa\n"));
  ASSERT_TRUE(m.errore.isEmpty()) << s(m.errore);
  EXPECT_TRUE(m.corpo.contains(QStringLiteral("&quot;&amp;01&quot;")));
}

TEST(ManualiInstallati, EveryManualSourcePassesTheChecks) {
  const QDir cartella(QStringLiteral(BRONDAL_MANUALI_DIR));
  const QFileInfoList sorgenti = cartella.entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
  // Without a minimum, a wrong or empty folder would leave the loop with nothing to do and the
  // test would pass.
  ASSERT_GT(sorgenti.size(), 30);
  for (const QFileInfo& f : sorgenti) {
    QFile file(f.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << s(f.fileName());
    const QString testo = QString::fromUtf8(file.readAll());
    const auto m = Converti_Manuale(testo);
    // EXPECT lets the loop go on, so one run names each manual that has a fault.
    EXPECT_TRUE(m.errore.isEmpty()) << s(f.fileName()) << ": " << s(m.errore);
    EXPECT_FALSE(m.titolo.isEmpty()) << s(f.fileName());
    // Every "**" left in the text is one the source escaped.
    EXPECT_EQ(m.corpo.count(QStringLiteral("**")), testo.count(QStringLiteral("\\*\\*"))) << s(f.fileName());
  }
}

}  // namespace
