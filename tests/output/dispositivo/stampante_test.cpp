/*
 * Checks how a printer becomes a settings key and a readable description, and how its settings
 * travel between the local ini file and the shared state. Most tests first write ini values
 * through the fixture, then call Imposta_Stampante, which picks the printer, loads its section
 * into the state and applies the result to a recording printer. The remaining ones exercise the
 * section reader and writer directly, with unusable values and with a full round trip. Where no
 * usable printer is stored, the Frmlstamp dialog opens inside the call, so its handler has to be
 * registered beforehand.
 */
#include "output/stampante.h"
#include "fixture.h"
#include "output/frmlstamp.h"

#include <gtest/gtest.h>

namespace {

using namespace output;
using platform::Orientation;
using prova::TestDispositivo;

class StampanteTest : public TestDispositivo {
 protected:
  support::RecordingPrinter& stampante() { return host().recordingPrinter(); }
  // Writes straight to the ini file, bypassing the code under test. Values must be in place before
  // the first Imposta_Stampante of a test, because later calls do not read the section again.
  void scriviSezione(const QString& sezione, const QString& chiave, const QString& valore) {
    platform::ini::writeString(iniLocale(), sezione, chiave, valore);
  }
};

// The key joins device, driver and port with commas. The description prefers the location, then
// falls back to the driver for a queue ("Ufficio su CUPS") and to the port for the PDF printer
// ("PDF su FILE").
TEST(SezioneStampante, NamesAndDescriptions) {
  platform::PrinterInfo coda;
  coda.deviceName = QStringLiteral("Ufficio");
  coda.driverName = QStringLiteral("CUPS");
  coda.port = QStringLiteral("Ufficio");
  EXPECT_EQ(Sezione_Stampante(coda), QStringLiteral("Ufficio,CUPS,Ufficio"));
  EXPECT_EQ(Descrizione_Stampante(coda), QStringLiteral("Ufficio su CUPS"));
  coda.location = QStringLiteral("Primo piano");
  EXPECT_EQ(Descrizione_Stampante(coda), QStringLiteral("Ufficio su Primo piano"));

  platform::PrinterInfo pdf;
  pdf.deviceName = QStringLiteral("PDF");
  pdf.driverName = QStringLiteral("PDF");
  pdf.port = QStringLiteral("FILE");
  pdf.isPdf = true;
  EXPECT_EQ(Sezione_Stampante(pdf), QStringLiteral("PDF,PDF,FILE"));
  EXPECT_EQ(Descrizione_Stampante(pdf), QStringLiteral("PDF su FILE"));
}

TEST_F(StampanteTest, TheSectionOfTheChosenPrinterIsReadOnceAndApplied) {
  impostaStampante(prova::kSegreteria);
  scriviSezione(prova::kSegreteria, QStringLiteral("Lunghezza_Pagina"), QStringLiteral("70"));
  scriviSezione(prova::kSegreteria, QStringLiteral("Lunghezza_Pagina_O"), QStringLiteral("50"));
  scriviSezione(prova::kSegreteria, QStringLiteral("Top"), QStringLiteral("2"));
  scriviSezione(prova::kSegreteria, QStringLiteral("Bottom"), QStringLiteral("3"));
  // Written in lower case on purpose: the state must hold the name as "Liberation Mono", so the
  // match ignores case and yields the known spelling.
  scriviSezione(prova::kSegreteria, QStringLiteral("Font_Normale"), QStringLiteral("liberation mono"));
  scriviSezione(prova::kSegreteria, QStringLiteral("Tipo_Carattere"), QStringLiteral("n"));
  scriviSezione(prova::kSegreteria, QStringLiteral("Orientamento"), QStringLiteral("2"));
  scriviSezione(prova::kSegreteria, QStringLiteral("Grassetto"), QStringLiteral("1"));

  QString descrizione;
  EXPECT_EQ(Imposta_Stampante(ambiente(), descrizione), prova::kSegreteria);
  EXPECT_EQ(descrizione, QStringLiteral("Segreteria su Ufficio di segreteria"));
  EXPECT_EQ(stampante().current().deviceName, QStringLiteral("Segreteria"));
  EXPECT_EQ(stato().Indice_Stampante, 0);
  EXPECT_EQ(stato().Lunghezza_Pagina, 70);
  EXPECT_EQ(stato().Lunghezza_Pagina_O, 50);
  EXPECT_EQ(stato().Margini[0], 2);
  EXPECT_EQ(stato().Margini[1], 3);
  EXPECT_EQ(stato().Font_Normale, QStringLiteral("Liberation Mono"));
  // Font_Compresso was not written to the section, so it takes its default while the fields around
  // it take the stored values.
  EXPECT_EQ(stato().Font_Compresso, QStringLiteral("Courier New"));
  EXPECT_TRUE(stato().Grassetto);
  EXPECT_EQ(stato().Tipo_Carattere, QStringLiteral("n"));
  EXPECT_EQ(stato().Orientamento, QStringLiteral("2"));
  EXPECT_EQ(stampante().orientation(), Orientation::Landscape);
  // The font is the last thing sent to the printer. Kind "n" selects Font_Normale, and Grassetto
  // adds the bold.
  EXPECT_EQ(stampante().calls().last(), QStringLiteral("setFont Liberation Mono 12 bold"));

  // Later calls keep what is in force.
  scriviSezione(prova::kSegreteria, QStringLiteral("Lunghezza_Pagina"), QStringLiteral("30"));
  // The state now disagrees with the section, which still says "2". A second reading would bring
  // back landscape and a length of 30, so the checks below would catch it.
  stato().Orientamento = QStringLiteral("1");
  EXPECT_EQ(Imposta_Stampante(ambiente(), descrizione), prova::kSegreteria);
  EXPECT_EQ(stato().Lunghezza_Pagina, 70);
  EXPECT_EQ(stato().Orientamento, QStringLiteral("1"));
}

// One key with one value that the reader has to refuse.
struct CasoSezione {
  const char* chiave;
  const char* valore;
};

class ValoriNonUsabili : public StampanteTest, public ::testing::WithParamInterface<CasoSezione> {};

TEST_P(ValoriNonUsabili, GiveTheDefaults) {
  scriviSezione(prova::kSegreteria, QString::fromLatin1(GetParam().chiave),
                QString::fromLatin1(GetParam().valore));
  // Compares the whole structure with a default one, so a refused value must neither get through
  // nor disturb the other fields. For example, "sessanta" as Lunghezza_Pagina leaves the same
  // result as no entry at all.
  EXPECT_EQ(Leggi_Parametri_Stampante(ambiente(), prova::kSegreteria), Parametri_Stampante());
}

INSTANTIATE_TEST_SUITE_P(Casi, ValoriNonUsabili,
                         ::testing::Values(CasoSezione{"Lunghezza_Pagina", "0"},
                                           CasoSezione{"Lunghezza_Pagina", "sessanta"},
                                           CasoSezione{"Lunghezza_Pagina_O", "-5"}, CasoSezione{"Top", "-1"},
                                           CasoSezione{"Bottom", "x"}, CasoSezione{"Font_Normale", "Arial"},
                                           CasoSezione{"Font_Compresso", ""},
                                           CasoSezione{"Tipo_Carattere", "g"},
                                           CasoSezione{"Orientamento", "3"}, CasoSezione{"Grassetto", "no"}));

// Font_Compresso is left at its default, so the comparison also covers a field the caller never
// set.
TEST_F(StampanteTest, TheWrittenSectionReadsBack) {
  Parametri_Stampante p;
  p.Lunghezza_Pagina = 60;
  p.Lunghezza_Pagina_O = 40;
  p.Top = 1;
  p.Bottom = 2;
  p.Font_Normale = QStringLiteral("Liberation Mono");
  p.Grassetto = true;
  p.Tipo_Carattere = QStringLiteral("n");
  p.Orientamento = QStringLiteral("2");
  EXPECT_TRUE(Scrive_Parametri_Stampante(ambiente(), QStringLiteral("PDF,PDF,FILE"), p));
  EXPECT_EQ(Leggi_Parametri_Stampante(ambiente(), QStringLiteral("PDF,PDF,FILE")), p);
  // The flag is stored as "1", the same text the reading test uses to switch bold on.
  EXPECT_EQ(
      platform::ini::readString(iniLocale(), QStringLiteral("PDF,PDF,FILE"), QStringLiteral("Grassetto")),
      QStringLiteral("1"));
}

TEST_F(StampanteTest, WithoutAChosenPrinterThePrintOptionsAreShownFirst) {
  host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), [](Frmlstamp& f) {
    // A fatal assertion in a handler leaves only the handler, so a failed choice also skips the
    // click on Ok.
    ASSERT_TRUE(f.Lista_Stampanti.choose(QStringLiteral("PDF su FILE")));
    f.Ok.click();
  });
  QString descrizione;
  EXPECT_EQ(Imposta_Stampante(ambiente(), descrizione), QStringLiteral("PDF,PDF,FILE"));
  EXPECT_EQ(descrizione, QStringLiteral("PDF su FILE"));
  EXPECT_EQ(stampante().current().deviceName, QStringLiteral("PDF"));
  // The PDF printer comes after the one installed queue, hence index 1.
  EXPECT_EQ(stato().Indice_Stampante, 1);
  // Confirming the dialog also stores the key, so the choice outlasts this call.
  EXPECT_EQ(platform::ini::readString(iniLocale(), QStringLiteral("STAMPANTE"), QStringLiteral("Printer")),
            QStringLiteral("PDF,PDF,FILE"));
}

TEST_F(StampanteTest, APrinterNoLongerInstalledAndNoChoiceLeavesTheSystemsPrinter) {
  impostaStampante(QStringLiteral("Vecchia,CUPS,Vecchia"));
  host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), [](Frmlstamp& f) { f.Annulla.click(); });
  QString descrizione;
  EXPECT_EQ(Imposta_Stampante(ambiente(), descrizione), prova::kSegreteria);
  EXPECT_EQ(descrizione, QStringLiteral("Segreteria su Ufficio di segreteria"));
  // Cancelling still counts as having set a printer: the system's one is in force, with the
  // default page length of 66.
  EXPECT_TRUE(stato().Stampante_Impostata);
  EXPECT_EQ(stato().Lunghezza_Pagina, 66);
  // The stored key stays as it was. Falling back to the system's printer does not overwrite the
  // user's earlier choice.
  EXPECT_EQ(platform::ini::readString(iniLocale(), QStringLiteral("STAMPANTE"), QStringLiteral("Printer")),
            QStringLiteral("Vecchia,CUPS,Vecchia"));
}

}  // namespace
