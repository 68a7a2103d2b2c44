/*
 * Drives the printing device from opening to close against a printer that records what it is sent,
 * and checks the recorded pages, fonts, dialogs and run state. A run goes through
 * Imposta_Stampante, Init_Dispositivo, Scrive_Riga_Dispositivo and Chiudi_Disp_Stampa, which share
 * the state reached through ambiente() and stato(). The printer's document starts at the first
 * line, but its text size is settled only when the job ends, because the widest line decides it.
 * Questions can therefore come at the opening and again at the close, and a test queues its answer
 * before the call that asks.
 */
#include "fixture.h"
#include "output/report_prova.h"
#include "output/stampante.h"
#include "platform/forms/corsa_finita.h"

#include <gtest/gtest.h>

namespace {

using namespace output;
using platform::Orientation;
using prova::TestDispositivo;
using support::RecordingPrinter;
namespace mb = platform::mb;

// Asked when the sheet is portrait and the line is longer than 132 characters: 133 brings the
// question, 132 does not. Yes turns the sheet to landscape.
const QString kOrizzontale = QStringLiteral(
    "La Riga di Stampa è superiore a 132 caratteri. Vuoi Stampare su foglio con orientamento orizzontale ?");
// The reverse case: the sheet is landscape and the line has 132 characters or fewer, a length of 0
// included. Yes turns the sheet upright.
const QString kVerticale = QStringLiteral(
    "La Riga di Stampa entra su un foglio formato A4. Vuoi Stampare su foglio con orientamento verticale ?");

class StampaTest : public TestDispositivo {
 protected:
  RecordingPrinter& stampante() { return host().recordingPrinter(); }
  // The printer of the settings, set up as a form does at its load.
  void preparaStampante(const QString& chiave = QStringLiteral("Segreteria,CUPS,Segreteria")) {
    // The key has to be in the settings before Imposta_Stampante runs, because that call sets up
    // the printer from them. The device type is set here too, so a test can go straight on to
    // apri().
    impostaStampante(chiave);
    QString descrizione;
    Imposta_Stampante(ambiente(), descrizione);
    stato().Tipo_Dispositivo = Dispositivo_Stampante;
  }
  // Two results come back and they mean different things. Cancel at the orientation question
  // returns 0 and leaves mb::Cancel in risposta, while a cancelled PDF dialog returns -1 and
  // leaves risposta at 0. A caller that looks at one of them alone misses a stop.
  int apri(int lunghezza, int& risposta, const QString& nome = {}) {
    return Init_Dispositivo(ambiente(), lunghezza, risposta, {nome, QStringLiteral("Stampa di prova")});
  }
};

// The 60 columns asked for do not narrow the run: the compressed font keeps a width of 132. The 66
// lines of a page at six to the inch make 11 inches.
TEST_F(StampaTest, TheReportGoesOnTwoSheetsSixLinesToTheInchInTheCompressedFont) {
  preparaStampante();
  int risposta = -1;
  ASSERT_EQ(apri(60, risposta), 0);
  EXPECT_EQ(risposta, 0);
  EXPECT_EQ(stato().Righe_Pagina, 66);
  EXPECT_EQ(stato().Larghezza_Stampa, 132);
  prova::scriviReport(ambiente(), QStringLiteral("|"), true);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));

  ASSERT_EQ(stampante().documents().size(), 1);
  const RecordingPrinter::Document& doc = stampante().documents().first();
  EXPECT_TRUE(doc.ended);
  EXPECT_EQ(doc.printer.deviceName, QStringLiteral("Segreteria"));
  // The page started before the first line makes no empty sheet.
  ASSERT_EQ(doc.pages.size(), 2);
  // texts() counts pages from 1 and the pages list from 0, hence the pagina - 1 below.
  for (int pagina = 1; pagina <= 2; ++pagina) {
    EXPECT_EQ(doc.texts(pagina), prova::righePagina(pagina, QStringLiteral("|"), true));
    const auto& testi = doc.pages.at(pagina - 1);
    for (int i = 0; i < testi.size(); ++i) {
      // The height is in inches from the top of the page and starts again on each sheet: line
      // index 0 is at 0, index 6 at 1 inch.
      EXPECT_DOUBLE_EQ(testi.at(i).y, i / 6.0);
      EXPECT_DOUBLE_EQ(testi.at(i).x, 0);
      EXPECT_EQ(testi.at(i).family, QStringLiteral("Courier New"));
      EXPECT_EQ(testi.at(i).size, 7);
    }
  }
  // The Segreteria printer puts out paper, so the close has no file to show. Opening a document
  // belongs to the PDF printer.
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

TEST_F(StampaTest, TheTabColumnIsACharacterColumnOfTheFont) {
  preparaStampante();
  int risposta = 0;
  ASSERT_EQ(apri(60, risposta), 0);
  int colonna = 11;
  Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), QStringLiteral("x"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  const auto& testo = stampante().documents().last().pages.last().last();
  // Columns count from 1, so column 11 has ten characters before it. A character is 0.6 of the
  // font size wide and a point is 1/72 inch, which at 7 points gives 10 * 0.6 * 7 / 72, about
  // 0.583 inches.
  EXPECT_DOUBLE_EQ(testo.x, 10 * 0.6 * 7 / 72);
}

TEST_F(StampaTest, TheEightyColumnRequestPrintsInNormalCharactersUntilRestored) {
  preparaStampante();
  // The request is used up by the opening: it becomes the kind in force, the kind it replaces is
  // kept in Tipo_Carattere_Salvato, and the request itself is emptied so that it does not reach
  // the next run.
  stato().Tipo_Carattere_Richiesto = QStringLiteral("n");
  int risposta = 0;
  ASSERT_EQ(apri(80, risposta), 0);
  EXPECT_EQ(stato().Tipo_Carattere, QStringLiteral("n"));
  EXPECT_EQ(stato().Tipo_Carattere_Salvato, QStringLiteral("c"));
  EXPECT_TRUE(stato().Tipo_Carattere_Richiesto.isEmpty());
  // The width stays 80 for the lines the form fits after the request has been applied.
  EXPECT_EQ(stato().Larghezza_Stampa, 80);
  EXPECT_EQ(stampante().fontSize(), 12);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  // The close does not put the old kind back. That is a separate call, which also sends the
  // 7-point font to the printer again.
  Ripristina_Carattere(ambiente());
  EXPECT_EQ(stato().Tipo_Carattere, QStringLiteral("c"));
  EXPECT_TRUE(stato().Tipo_Carattere_Salvato.isEmpty());
  EXPECT_EQ(stampante().fontSize(), 7);
  // Nothing saved: nothing to restore.
  const qsizetype chiamate = stampante().calls().size();
  // A second restore finds the saved kind empty and must send nothing to the printer. Counting the
  // recorded calls shows it, since the state alone would look the same either way.
  Ripristina_Carattere(ambiente());
  EXPECT_EQ(stampante().calls().size(), chiamate);
}

// The kind chooses family and size: "n" takes the family set in Font_Normale at 12 points, "c"
// takes Courier New at 7. A kind that is neither, here "x", falls back to the compressed font.
// Bold comes from the settings and is added whatever the kind.
TEST_F(StampaTest, FontsOfTheKinds) {
  preparaStampante();
  stato().Font_Normale = QStringLiteral("Liberation Mono");
  stato().Grassetto = true;
  Imposta_Font_Stampante(ambiente(), QStringLiteral("n"));
  EXPECT_EQ(stampante().calls().last(), QStringLiteral("setFont Liberation Mono 12 bold"));
  Imposta_Font_Stampante(ambiente(), QStringLiteral("c"));
  EXPECT_EQ(stampante().calls().last(), QStringLiteral("setFont Courier New 7 bold"));
  Imposta_Font_Stampante(ambiente(), QStringLiteral("x"));
  EXPECT_EQ(stampante().calls().last(), QStringLiteral("setFont Courier New 7 bold"));
}

// One opening of the printer. The field esito is what Init_Dispositivo returns, and it is 0 even
// for Cancel, because the answer itself travels in risposta. In the two Cancel cases righePagina
// is a filler: the test returns before comparing it.
struct CasoOrientamento {
  const char* nome;
  const char* orientamento;
  int lunghezza;
  QString domanda;  // empty: no question
  int risposta;
  int esito;
  const char* orientamentoDopo;
  int righePagina;
};

class Orientamento : public StampaTest, public ::testing::WithParamInterface<CasoOrientamento> {};

TEST_P(Orientamento, TheQuestionAndItsAnswers) {
  const CasoOrientamento& c = GetParam();
  preparaStampante();
  stato().Orientamento = QString::fromLatin1(c.orientamento);
  // 64 and 46 differ from the defaults of 66 and 48, so a page length that ignored the settings
  // would show.
  stato().Lunghezza_Pagina = 64;
  stato().Lunghezza_Pagina_O = 46;
  // Asking for the normal kind gives Cancel something to undo: the opening has to take "n" back to
  // "c" and empty the saved kind.
  stato().Tipo_Carattere_Richiesto = QStringLiteral("n");
  if (!c.domanda.isEmpty()) host().answerMessage(c.risposta, c.domanda);
  // Counted after the printer was prepared, so the comparison in the Cancel cases covers the calls
  // of the opening alone.
  const qsizetype chiamate = stampante().calls().size();

  int risposta = -1;
  EXPECT_EQ(apri(c.lunghezza, risposta), c.esito);
  EXPECT_EQ(risposta, c.domanda.isEmpty() ? 0 : c.risposta);
  EXPECT_EQ(stato().Orientamento, QString::fromLatin1(c.orientamentoDopo));
  EXPECT_EQ(host().beeps(), c.domanda.isEmpty() ? 0 : 1);
  if (!c.domanda.isEmpty()) {
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Attenzione!"));
    EXPECT_EQ(host().messages().back().style, mb::YesNoCancel);
  }
  // A cancelled opening leaves no document to close and no kind to restore, so the test stops here
  // and skips the closing calls below.
  if (c.risposta == mb::Cancel && !c.domanda.isEmpty()) {
    // Nothing opened, the printer untouched, the character kind back as it was.
    EXPECT_EQ(stampante().calls().size(), chiamate);
    EXPECT_EQ(stato().Tipo_Carattere, QStringLiteral("c"));
    EXPECT_TRUE(stato().Tipo_Carattere_Salvato.isEmpty());
    return;
  }
  EXPECT_EQ(stato().Righe_Pagina, c.righePagina);
  EXPECT_EQ(stampante().orientation(), QString::fromLatin1(c.orientamentoDopo) == QLatin1String("2")
                                           ? Orientation::Landscape
                                           : Orientation::Portrait);
  EXPECT_EQ(stato().Tipo_Carattere, QStringLiteral("n"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  Ripristina_Carattere(ambiente());
}

// The cases sit on both sides of the limit. From "1" with 133 columns, Yes gives "2" and 46 lines,
// while No keeps "1" and 64 lines. From "2" with 132 columns, Yes gives "1" and 64 lines. The two
// cases without a question keep their orientation and take the page length that belongs to it.
INSTANTIATE_TEST_SUITE_P(
    Casi, Orientamento,
    ::testing::Values(
        CasoOrientamento{"VerticaleLungaSi", "1", 133, kOrizzontale, mb::Yes, 0, "2", 46},
        CasoOrientamento{"VerticaleLungaNo", "1", 133, kOrizzontale, mb::No, 0, "1", 64},
        CasoOrientamento{"VerticaleLungaAnnulla", "1", 133, kOrizzontale, mb::Cancel, 0, "1", 0},
        CasoOrientamento{"VerticaleCorta", "1", 132, QString(), 0, 0, "1", 64},
        CasoOrientamento{"OrizzontaleCortaSi", "2", 132, kVerticale, mb::Yes, 0, "1", 64},
        CasoOrientamento{"OrizzontaleZeroNo", "2", 0, kVerticale, mb::No, 0, "2", 46},
        CasoOrientamento{"OrizzontaleCortaAnnulla", "2", 100, kVerticale, mb::Cancel, 0, "2", 0},
        CasoOrientamento{"OrizzontaleLunga", "2", 133, QString(), 0, 0, "2", 46}),
    [](const ::testing::TestParamInfo<CasoOrientamento>& caso) { return std::string(caso.param.nome); });

// Zero and a negative length both count as missing. The second opening asks for 140 columns
// because on a landscape sheet 132 or fewer would bring the orientation question, for which no
// answer is queued.
TEST_F(StampaTest, MissingPageLengthsGiveTheDefaults) {
  preparaStampante();
  stato().Lunghezza_Pagina = 0;
  stato().Lunghezza_Pagina_O = -1;
  int risposta = 0;
  ASSERT_EQ(apri(10, risposta), 0);
  EXPECT_EQ(stato().Righe_Pagina, 66);
  stato().Orientamento = QStringLiteral("2");
  ASSERT_EQ(apri(140, risposta), 0);
  EXPECT_EQ(stato().Righe_Pagina, 48);
}

TEST_F(StampaTest, OnThePdfPrinterThePdfIsSavedWhereThePersonSaysAndOpened) {
  preparaStampante(QStringLiteral("PDF,PDF,FILE"));
  const QString pdf = creaCartella(QStringLiteral("pdf")) + QStringLiteral("Dipendenti.pdf");
  // The save dialog belongs to the opening, so its answer must be queued before apri(). The path
  // then stays on the printer until the close, which opens the finished file.
  host().answerSaveFile(pdf);
  int risposta = 0;
  ASSERT_EQ(apri(60, risposta, QStringLiteral("Stampa_Dipendenti_20240131.xls")), 0);
  ASSERT_EQ(host().saveDialogs().size(), 1u);
  // The dialog proposes the report's own name with its extension replaced: the .xls becomes .pdf.
  EXPECT_EQ(host().saveDialogs().front().fileName, QStringLiteral("Stampa_Dipendenti_20240131.pdf"));
  EXPECT_EQ(stampante().outputFile(), pdf);
  prova::scriviReport(ambiente(), QStringLiteral("|"), true);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_EQ(stampante().documents().last().outputFile, pdf);
  EXPECT_EQ(host().documentsOpened(), QStringList{pdf});
}

// Opening the PDF is a convenience: without a viewer the person learns where it was saved, and the
// print is complete all the same.
TEST_F(StampaTest, WithoutAViewerThePersonIsToldWhereThePdfWasSaved) {
  preparaStampante(QStringLiteral("PDF,PDF,FILE"));
  const QString pdf = creaCartella(QStringLiteral("pdf")) + QStringLiteral("a.pdf");
  host().answerSaveFile(pdf);
  host().setOpenDocumentResult(false, QStringLiteral("Nessun programma disponibile per aprire il file"));
  int risposta = 0;
  ASSERT_EQ(apri(60, risposta), 0);
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("riga"));
  // This message comes from the close, when the attempt to open the file fails. The failure must
  // not change the result: the close still returns true and the document is ended, not killed.
  host().answerMessage(mb::Ok, QStringLiteral("Il file è stato salvato in:"));
  EXPECT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  ASSERT_EQ(host().messages().size(), 1u);
  const auto& messaggio = host().messages().back();
  EXPECT_EQ(messaggio.style, mb::Information);
  EXPECT_EQ(messaggio.title, QStringLiteral("Stampa di prova"));
  EXPECT_TRUE(messaggio.text.contains(pdf));
  EXPECT_FALSE(messaggio.text.contains(QStringLiteral("Sub")));
  EXPECT_TRUE(stampante().documents().last().ended);
}

// Choosing a path is not enough to make a PDF. The document starts with the first line, so a run
// without lines has no file to show at its close.
TEST_F(StampaTest, WithoutAnyLineThePdfPrinterOpensNothing) {
  preparaStampante(QStringLiteral("PDF,PDF,FILE"));
  host().answerSaveFile(creaCartella(QStringLiteral("pdf")) + QStringLiteral("a.pdf"));
  int risposta = 0;
  ASSERT_EQ(apri(60, risposta), 0);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

// Cancelling the dialog is the person's own choice, so no message follows. The kind requested has
// already been applied by then and must be put back before the opening returns -1, or the next run
// would print in normal characters.
TEST_F(StampaTest, CancellingThePdfDialogStopsSilentlyAndPutsTheKindBack) {
  preparaStampante(QStringLiteral("PDF,PDF,FILE"));
  stato().Tipo_Carattere_Richiesto = QStringLiteral("n");
  host().answerSaveFile(std::nullopt);
  int risposta = 0;
  EXPECT_EQ(apri(60, risposta), -1);
  EXPECT_EQ(risposta, 0);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(stato().Tipo_Carattere, QStringLiteral("c"));
  EXPECT_TRUE(stato().Tipo_Carattere_Salvato.isEmpty());
}

// The caller's own trap never hears of it: the device has said it, and the run ends.
TEST_F(StampaTest, APrinterErrorAtTheFirstLineEndsTheRunPastTheCallersTrap) {
  preparaStampante();
  int risposta = 0;
  ASSERT_EQ(apri(60, risposta), 0);
  // Set after the opening because the document is started by the first line, and that is where the
  // failure appears.
  stampante().failNextDocument(platform::codici::StampanteNonDisponibile);
  host().answerMessage(mb::Ok, QStringLiteral("non è disponibile"));
  bool intrappolato = false;
  // The inner catch stands for a caller that traps std::exception. Corsa_Finita has to pass it,
  // which works only while that type does not derive from std::exception; if it did, the trap
  // would swallow the end of the run and the caller would go on writing.
  EXPECT_THROW(
      {
        try {
          Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("riga"));
        } catch (const std::exception&) {
          intrappolato = true;
        }
      },
      platform::Corsa_Finita);
  EXPECT_FALSE(intrappolato);
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(StampaTest, AHalfDocumentLeftByAStoppedRunIsDroppedByTheNextRun) {
  preparaStampante();
  int risposta = 0;
  ASSERT_EQ(apri(60, risposta), 0);
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("interrotta"));
  // Opened again without a close, as after a run that stopped halfway. The document already
  // started is killed, so the line "interrotta" does not end up in the new one, which holds
  // "nuova" alone.
  ASSERT_EQ(apri(60, risposta), 0);
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("nuova"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  ASSERT_EQ(stampante().documents().size(), 2);
  EXPECT_TRUE(stampante().documents().at(0).killed);
  EXPECT_EQ(stampante().documents().at(1).texts(1), QStringList{QStringLiteral("nuova")});
  EXPECT_TRUE(stampante().documents().at(1).ended);
}

// The width the forms fit their lines to, whatever the device.
TEST_F(StampaTest, TheRunsWidthIsSetByTheDeviceForEveryDevice) {
  struct Caso {
    int dispositivo;
    const char* richiesta;
    int lunghezza;
    int larghezza;
  };
  // The width is the larger of 132 and the length asked for: 60 gives 132, 150 gives 150. The
  // exception is the normal kind on the printer, where 80 columns stay 80.
  const Caso casi[] = {
      {Dispositivo_Stampante, "n", 80, 80},  {Dispositivo_Stampante, "", 80, 132},
      {Dispositivo_Stampante, "", 200, 200}, {Dispositivo_Video, "", 60, 132},
      {Dispositivo_Video, "", 150, 150},     {Dispositivo_File, "", 140, 140},
  };
  preparaStampante();
  stato().Orientamento = QStringLiteral("2");
  impostaTemp(creaCartella(QStringLiteral("temp")));
  const QString file = creaCartella(QStringLiteral("uscita")) + QStringLiteral("a.txt");
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.dispositivo << " " << c.richiesta << " " << c.lunghezza);
    stato().Tipo_Dispositivo = c.dispositivo;
    stato().Tipo_Carattere_Richiesto = QString::fromLatin1(c.richiesta);
    if (c.dispositivo == Dispositivo_File) host().answerSaveFile(file);
    // The orientation is "2" throughout, so a printer run of 132 columns or fewer brings the
    // question about turning the sheet upright. No keeps it landscape, which the 200-column case
    // relies on to open without a question.
    if (c.dispositivo == Dispositivo_Stampante && c.lunghezza <= 132) host().answerMessage(mb::No);
    int risposta = 0;
    ASSERT_EQ(apri(c.lunghezza, risposta), 0);
    EXPECT_EQ(stato().Larghezza_Stampa, c.larghezza);
    Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("riga"));
    // Checked again after a line, because the forms go on fitting their lines to this width while
    // the run is being written.
    EXPECT_EQ(stato().Larghezza_Stampa, c.larghezza);
    Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
    // Undoes the "n" of the first case; otherwise the cases after it would start from the normal
    // kind.
    Ripristina_Carattere(ambiente());
  }
}

// One call of Chiede_80_Colonne: larghezza is the width it returns, and richiesta is the character
// request it leaves in the state.
struct Caso80 {
  const char* nome;
  int dispositivo;
  int lunghezza;
  int risposta;  // 0: no question
  int larghezza;
  const char* richiesta;
};

class Ottanta : public StampaTest, public ::testing::WithParamInterface<Caso80> {};

TEST_P(Ottanta, TheQuestionAndTheWidth) {
  const Caso80& c = GetParam();
  stato().Tipo_Dispositivo = c.dispositivo;
  // The "x" is a marker that shows whether the request was touched: Yes writes "n", No empties it,
  // and where no question is asked "x" is still there afterwards.
  stato().Tipo_Carattere_Richiesto = QStringLiteral("x");
  if (c.risposta != 0)
    host().answerMessage(c.risposta,
                         QStringLiteral("La Riga di Stampa è di  %1 caratteri . Vuoi stampare con "
                                        "carattere normale su 80 colonne ?")
                             .arg(c.lunghezza));
  EXPECT_EQ(Chiede_80_Colonne(ambiente(), c.lunghezza), c.larghezza);
  EXPECT_EQ(stato().Tipo_Carattere_Richiesto, QString::fromLatin1(c.richiesta));
  if (c.risposta != 0) {
    EXPECT_EQ(host().messages().back().style, mb::YesNo);
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Attenzione!"));
  }
}

// The question comes only for the printer and only up to 80 columns: 81 goes straight to 132.
// Without normal characters the width is again the larger of 132 and the length, so 45 gives 132
// and 150 gives 150.
INSTANTIATE_TEST_SUITE_P(
    Casi, Ottanta,
    ::testing::Values(Caso80{"StampanteSi", Dispositivo_Stampante, 80, mb::Yes, 80, "n"},
                      Caso80{"StampanteNo", Dispositivo_Stampante, 45, mb::No, 132, ""},
                      Caso80{"StampanteOltre80", Dispositivo_Stampante, 81, 0, 132, "x"},
                      Caso80{"StampanteOltre132", Dispositivo_Stampante, 150, 0, 150, "x"},
                      Caso80{"Video", Dispositivo_Video, 60, 0, 132, "x"},
                      Caso80{"File", Dispositivo_File, 140, 0, 140, "x"}),
    [](const ::testing::TestParamInfo<Caso80>& caso) { return std::string(caso.param.nome); });

}  // namespace

namespace {

using output::Dispositivo_Stampante;
using prova::TestDispositivo;

// The widest line of the run sets the font: whole on the sheet of the orientation chosen down to 5
// points, and past that cut only once the person was told how much and chose to go on.
struct CasoLarghezza {
  const char* nome;
  const char* orientamento;
  int larghezza;
  double punti;  // the size of every line of the run
  int esclusi;   // characters left out at 5 points; 0: the line fits
};

class LarghezzaStampa : public TestDispositivo, public ::testing::WithParamInterface<CasoLarghezza> {
 protected:
  support::RecordingPrinter& stampante() { return host().recordingPrinter(); }
};

TEST_P(LarghezzaStampa, TheFontFitsTheWidestLineOrThePersonIsTold) {
  const CasoLarghezza& c = GetParam();
  impostaStampante(QStringLiteral("Segreteria,CUPS,Segreteria"));
  QString descrizione;
  output::Imposta_Stampante(ambiente(), descrizione);
  stato().Tipo_Dispositivo = Dispositivo_Stampante;
  stato().Orientamento = QString::fromLatin1(c.orientamento);
  // The orientation chosen stays: the question about turning the sheet, when it comes, is answered No.
  const bool domanda = (c.orientamento[0] == '1') == (c.larghezza > 132);
  if (domanda)
    host().answerMessage(platform::mb::No, QStringLiteral("Vuoi Stampare su foglio con orientamento"));
  int risposta = 0;
  ASSERT_EQ(output::Init_Dispositivo(
                ambiente(), c.larghezza, risposta,
                {QStringLiteral("Stampa_Prova_20240131.txt"), QStringLiteral("Stampa di prova")}),
            0);
  const QString lunga = prova::lineaNumerata(c.larghezza);
  // A short line before the long one and another on the next page show that the size is chosen for
  // the whole run, not line by line.
  output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("prima riga"));
  int colonna = 1;
  output::Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), lunga);
  output::Nuova_Pagina_Dispositivo(ambiente());
  output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("seconda pagina"));
  // The warning about lost characters is raised by the close, once the lines are known, and comes
  // on top of any orientation question already answered at the opening.
  if (c.esclusi > 0)
    host().answerMessage(platform::mb::Yes, QStringLiteral("Vuoi proseguire con la stampa ?"));
  EXPECT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));

  ASSERT_EQ(stampante().documents().size(), 1);
  const support::RecordingPrinter::Document& doc = stampante().documents().first();
  EXPECT_TRUE(doc.ended);
  ASSERT_EQ(doc.pages.size(), 2);
  // The text handed to the printer is whole even when its end does not fit: the line is not
  // shortened beforehand.
  EXPECT_EQ(doc.texts(1), QStringList({QStringLiteral("prima riga"), lunga}));
  EXPECT_EQ(doc.texts(2), QStringList{QStringLiteral("seconda pagina")});
  for (const auto& pagina : doc.pages)
    for (int i = 0; i < pagina.size(); ++i) {
      EXPECT_DOUBLE_EQ(pagina.at(i).size, c.punti);
      // The page layout is the report's: six lines to the inch.
      EXPECT_DOUBLE_EQ(pagina.at(i).y, i / 6.0);
    }
  // Printed width in inches: 132 columns at 7 points take 132 * 0.6 * 7 / 72 = 7.7.
  const double larghezzaStampata = c.larghezza * 0.6 * c.punti / 72;
  if (c.esclusi == 0) {
    EXPECT_LE(larghezzaStampata, stampante().pageWidth());
    EXPECT_EQ(host().messages().size(), domanda ? 1u : 0u);
  } else {
    const auto& avviso = host().messages().back();
    EXPECT_EQ(avviso.title, QStringLiteral("Stampa di prova"));
    EXPECT_EQ(avviso.style, platform::mb::YesNo | platform::mb::Information);
    EXPECT_TRUE(avviso.text.contains(QStringLiteral("%1 caratteri").arg(c.larghezza)))
        << avviso.text.toStdString();
    EXPECT_TRUE(avviso.text.contains(QStringLiteral("ne entrano %1.").arg(c.larghezza - c.esclusi)))
        << avviso.text.toStdString();
    EXPECT_TRUE(avviso.text.contains(QStringLiteral("Gli ultimi %1 caratteri").arg(c.esclusi)))
        << avviso.text.toStdString();
    // Together these two limits pin the count given to the person. For 198 portrait columns with
    // 13 left out, 185 characters take about 7.71 inches and fit, while 186 would take 7.75 and be
    // too wide.
    EXPECT_LE((c.larghezza - c.esclusi) * 0.6 * 5 / 72, stampante().pageWidth());
    EXPECT_GT((c.larghezza - c.esclusi + 1) * 0.6 * 5 / 72, stampante().pageWidth());
  }
  // What is printed next starts again from the kind's own size.
  EXPECT_DOUBLE_EQ(stampante().fontSize(), 7);
}

// The size goes down only as far as needed. In portrait, 150 columns at 6.125 points take about
// 7.66 inches, but 198 would still take 8.25 at 5 points, so the warning comes. In landscape the
// same 198 columns fit at 6.75 points, and 300 are too many even at 5.
INSTANTIATE_TEST_SUITE_P(Casi, LarghezzaStampa,
                         ::testing::Values(CasoLarghezza{"Verticale132", "1", 132, 7, 0},
                                           CasoLarghezza{"Verticale150", "1", 150, 6.125, 0},
                                           CasoLarghezza{"Verticale198", "1", 198, 5, 13},
                                           CasoLarghezza{"Verticale260", "1", 260, 5, 75},
                                           CasoLarghezza{"Orizzontale132", "2", 132, 7, 0},
                                           CasoLarghezza{"Orizzontale198", "2", 198, 6.75, 0},
                                           CasoLarghezza{"Orizzontale260", "2", 260, 5.125, 0},
                                           CasoLarghezza{"Orizzontale300", "2", 300, 5, 33}),
                         [](const ::testing::TestParamInfo<CasoLarghezza>& caso) {
                           return std::string(caso.param.nome);
                         });

// Stopping at the warning prints nothing, and the window gives no end message.
TEST_F(TestDispositivo, StoppingAtTheWarningPrintsNothing) {
  impostaStampante(QStringLiteral("Segreteria,CUPS,Segreteria"));
  QString descrizione;
  output::Imposta_Stampante(ambiente(), descrizione);
  stato().Tipo_Dispositivo = Dispositivo_Stampante;
  // Two different questions get No in this test. This one, at the opening, keeps the sheet upright
  // and lets the run go on; the one at the close stops the print.
  host().answerMessage(platform::mb::No, QStringLiteral("superiore a 132 caratteri"));
  int risposta = 0;
  ASSERT_EQ(output::Init_Dispositivo(ambiente(), 260, risposta), 0);
  output::Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), prova::lineaNumerata(260));
  // At 5 points 185 characters fit on the upright sheet, so 260 - 185 = 75 are lost.
  host().answerMessage(platform::mb::No, QStringLiteral("Gli ultimi 75 caratteri"));
  EXPECT_FALSE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 1);
  // The document had been started by the first line, so stopping has to kill it. It stays in the
  // record as killed and not ended, and the printer is free for another run.
  EXPECT_TRUE(documenti.first().killed);
  EXPECT_FALSE(documenti.first().ended);
  EXPECT_FALSE(host().recordingPrinter().documentStarted());
  EXPECT_DOUBLE_EQ(host().recordingPrinter().fontSize(), 7);
  // Without a window's caption the warning takes the device's own title.
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Attenzione!"));
}

}  // namespace

namespace {

using namespace output;
using support::RecordingPrinter;

class CaratteriRighe : public prova::TestDispositivo {
 protected:
  RecordingPrinter& stampante() { return host().recordingPrinter(); }
  void apri() {
    impostaStampante(QStringLiteral("Segreteria,CUPS,Segreteria"));
    QString descrizione;
    Imposta_Stampante(ambiente(), descrizione);
    stato().Tipo_Dispositivo = Dispositivo_Stampante;
    int risposta = 0;
    ASSERT_EQ(Init_Dispositivo(ambiente(), 60, risposta, {QString(), QStringLiteral("Stampa di prova")}), 0);
  }
  void scrivi(const QString& riga, int colonna = 1) {
    Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), riga);
  }
};

// Each line is printed in the font in force when it was written: the run's own where nothing is
// asked, the size and styles asked over it otherwise; the columns stay those of the run's font.
TEST_F(CaratteriRighe, EachLineKeepsTheFontItWasWrittenIn) {
  apri();
  scrivi(QStringLiteral("normale"));
  // Carattere_Righe holds what the lines ask over the run's font. It applies to the lines written
  // from here on and stays in force until changed, so a line already written keeps its own look
  // although it is printed later.
  stato().Carattere_Righe.Grassetto = true;
  scrivi(QStringLiteral("grassetto"));
  stato().Carattere_Righe.Punti = 12;
  stato().Carattere_Righe.Corsivo = true;
  stato().Carattere_Righe.Sottolineato = true;
  stato().Carattere_Righe.Barrato = true;
  scrivi(QStringLiteral("tutto"), 11);
  // Only bold and italic are withdrawn: the next line is still 12 points, underlined and struck
  // out.
  stato().Carattere_Righe.Grassetto = false;
  stato().Carattere_Righe.Corsivo = false;
  scrivi(QStringLiteral("sottolineato"));
  // An empty value withdraws the requests together and gives the lines back to the run's own font.
  stato().Carattere_Righe = {};
  scrivi(QStringLiteral("di nuovo normale"));
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));

  ASSERT_EQ(stampante().documents().size(), 1);
  const auto& testi = stampante().documents().front().pages.front();
  ASSERT_EQ(testi.size(), 5);
  const struct {
    const char* testo;
    double punti;
    bool grassetto, corsivo, sottolineato, barrato;
  } attesi[] = {{"normale", 7, false, false, false, false},
                {"grassetto", 7, true, false, false, false},
                {"tutto", 12, true, true, true, true},
                {"sottolineato", 12, false, false, true, true},
                {"di nuovo normale", 7, false, false, false, false}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(attesi[i].testo);
    const RecordingPrinter::Text& t = testi.at(i);
    EXPECT_EQ(t.text, QString::fromLatin1(attesi[i].testo));
    EXPECT_EQ(t.family, QStringLiteral("Courier New"));
    EXPECT_EQ(t.size, attesi[i].punti);
    EXPECT_EQ(t.bold, attesi[i].grassetto);
    EXPECT_EQ(t.italic, attesi[i].corsivo);
    EXPECT_EQ(t.underline, attesi[i].sottolineato);
    EXPECT_EQ(t.strikeOut, attesi[i].barrato);
    // The line step stays a sixth of an inch for 7-point and 12-point lines alike.
    EXPECT_DOUBLE_EQ(t.y, i / 6.0);
  }
  // Column 11 in the run's 7-point characters, whatever the line's size.
  EXPECT_DOUBLE_EQ(testi.at(2).x, 10 * 0.6 * 7 / 72);
  // The kind's own font for what is printed next.
  EXPECT_EQ(stampante().calls().last(), QStringLiteral("setFont Courier New 7"));

  // The next run begins in its own font.
  apri();
  scrivi(QStringLiteral("nuova corsa"));
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  const RecordingPrinter::Text& t = stampante().documents().last().pages.front().front();
  EXPECT_EQ(t.size, 7);
  EXPECT_FALSE(t.bold || t.italic || t.underline || t.strikeOut);
}

// Bold turned off by a line prints plain even where the printer's settings ask for bold.
TEST_F(CaratteriRighe, BoldOffOverridesTheSettings) {
  apri();
  stato().Grassetto = true;
  // Bold was switched on after the opening, so the font is set again to bring it into the run's
  // font before the first line.
  Imposta_Font_Stampante(ambiente(), stato().Tipo_Carattere);
  scrivi(QStringLiteral("dalle impostazioni"));
  stato().Carattere_Righe.Grassetto = false;
  scrivi(QStringLiteral("senza grassetto"));
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  const auto& testi = stampante().documents().front().pages.front();
  ASSERT_EQ(testi.size(), 2);
  EXPECT_TRUE(testi.at(0).bold);
  EXPECT_FALSE(testi.at(1).bold);
}

// A report that asks for no font prints as it always did: one font for the whole run.
TEST_F(CaratteriRighe, AReportWithoutFontsSetsItsFontOnce) {
  apri();
  // Taken after the opening, whose own font calls must not be counted. From here to the end of the
  // close a single setFont is expected for the three lines.
  const qsizetype prima = stampante().calls().size();
  for (int i = 0; i < 3; ++i) scrivi(QStringLiteral("riga %1").arg(i));
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  QStringList caratteri;
  for (const QString& c : stampante().calls().mid(prima))
    if (c.startsWith(QLatin1String("setFont"))) caratteri << c;
  EXPECT_EQ(caratteri, QStringList{QStringLiteral("setFont Courier New 7")});
}

// The end of a print job: the lines so far go as one job, fitted to their own widest line, and the
// next line begins another job, in the font the lines had asked for.
TEST_F(CaratteriRighe, AJobEndsWhereAskedAndTheNextLineBeginsAnother) {
  apri();
  EXPECT_TRUE(Fine_Lavoro_Dispositivo(ambiente()));  // nothing written: no job
  EXPECT_TRUE(stampante().documents().isEmpty());
  // The run was opened for 60 columns, so no question was asked about this 150-character line. It
  // shows that the size follows the lines really written, not the length declared.
  const QString lunga(150, QLatin1Char('x'));
  scrivi(QStringLiteral("primo lavoro"));
  scrivi(lunga);
  // Set after the lines of the first job and before its end: it must not touch them, and it has to
  // survive the end of the job to reach the line that follows.
  stato().Carattere_Righe.Grassetto = true;
  EXPECT_TRUE(Fine_Lavoro_Dispositivo(ambiente()));
  EXPECT_TRUE(Fine_Lavoro_Dispositivo(ambiente()));  // no empty job in between
  ASSERT_EQ(stampante().documents().size(), 1);
  EXPECT_TRUE(stampante().documents().front().ended);
  EXPECT_EQ(stampante().documents().front().texts(1), (QStringList{QStringLiteral("primo lavoro"), lunga}));
  // The short line shrinks too, because it shares its job with the 150-character one. The second
  // job has no wide line and is back at 7 points.
  EXPECT_LT(stampante().documents().front().pages.front().front().size, 7);

  scrivi(QStringLiteral("secondo lavoro"));
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  ASSERT_EQ(stampante().documents().size(), 2);
  const RecordingPrinter::Document& secondo = stampante().documents().last();
  EXPECT_TRUE(secondo.ended);
  ASSERT_EQ(secondo.pages.size(), 1);
  EXPECT_EQ(secondo.texts(1), QStringList{QStringLiteral("secondo lavoro")});
  // At the top of its sheet, in its own run's size, bold as asked before the job ended.
  EXPECT_DOUBLE_EQ(secondo.pages.front().front().y, 0);
  EXPECT_EQ(secondo.pages.front().front().size, 7);
  EXPECT_TRUE(secondo.pages.front().front().bold);
}

// A PDF file is one job: on the PDF printer the end of a job starts a new page of the same file.
TEST_F(CaratteriRighe, OnThePdfPrinterTheEndOfAJobStartsANewPage) {
  impostaStampante(QStringLiteral("PDF,PDF,FILE"));
  QString descrizione;
  Imposta_Stampante(ambiente(), descrizione);
  stato().Tipo_Dispositivo = Dispositivo_Stampante;
  const QString pdf = creaCartella(QStringLiteral("pdf")) + QStringLiteral("diplomi.pdf");
  // One answer is queued for the whole run. A second job would need a second file, so the end of
  // the job breaks the page instead, and the two texts share one document.
  host().answerSaveFile(pdf);
  int risposta = 0;
  ASSERT_EQ(Init_Dispositivo(ambiente(), 60, risposta, {QString(), QStringLiteral("Stampa di prova")}), 0);
  scrivi(QStringLiteral("primo"));
  EXPECT_TRUE(Fine_Lavoro_Dispositivo(ambiente()));
  scrivi(QStringLiteral("secondo"));
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  ASSERT_EQ(stampante().documents().size(), 1);
  const RecordingPrinter::Document& doc = stampante().documents().front();
  EXPECT_EQ(doc.outputFile, pdf);
  ASSERT_EQ(doc.pages.size(), 2);
  EXPECT_EQ(doc.texts(1), QStringList{QStringLiteral("primo")});
  EXPECT_EQ(doc.texts(2), QStringList{QStringLiteral("secondo")});
  EXPECT_EQ(host().documentsOpened(), QStringList{pdf});
}

// On the preview and on a file there is no job to end.
TEST_F(CaratteriRighe, ThePreviewHasNoJobToEnd) {
  impostaTemp(creaCartella(QStringLiteral("temp")));
  stato().Tipo_Dispositivo = Dispositivo_Video;
  int risposta = 0;
  ASSERT_EQ(Init_Dispositivo(ambiente(), 60, risposta), 0);
  scrivi(QStringLiteral("prima"));
  EXPECT_TRUE(Fine_Lavoro_Dispositivo(ambiente()));
  scrivi(QStringLiteral("dopo"));
  // Two lines written, two records: ending the job added nothing to the preview.
  EXPECT_EQ(stato().Record_Video, 2);
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  EXPECT_TRUE(stampante().documents().isEmpty());
}

}  // namespace
