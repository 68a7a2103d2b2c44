/*
 * Drives whole print runs against a recording printer whose queue can be missing, rejecting or
 * paused, or can fail with a given error. A run goes through Init_Dispositivo, the line writes and
 * Chiudi_Disp_Stampa, and the tests place the fault before, between or after these steps. A
 * refusal at the start is a return value, one in the middle of a run is a Corsa_Finita exception,
 * and one at the close is a false result; each is told to the user in a single message box. The
 * last tests cover the job's name and which printer is proposed when the current one has gone.
 * Answers to message boxes and dialogs are registered before the call that opens them.
 */
#include "fixture.h"
#include "output/frmlstamp.h"
#include "output/report_prova.h"
#include "output/stampante.h"
#include "platform/forms/corsa_finita.h"
#include "shell/messaggi.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace output;
using platform::PrinterInfo;
using platform::PrinterState;
using prova::TestDispositivo;
using support::RecordingPrinter;
namespace mb = platform::mb;

// Passed to Init_Dispositivo as the caption, then expected both as the title of the message boxes
// and as the first half of the job name.
const QString kTitolo = QStringLiteral("Stampe Personale");

// Port and name are equal and no location is given, so the key of "Ufficio" is
// "Ufficio,CUPS,Ufficio" and its description "Ufficio su CUPS".
PrinterInfo coda(const QString& nome, bool predefinita = false) {
  return PrinterInfo{
      .deviceName = nome, .driverName = QStringLiteral("CUPS"), .port = nome, .isDefault = predefinita};
}

// What the device does with a printer that cannot take the print, or takes it and keeps it waiting.
class StatoStampanteTest : public TestDispositivo {
 protected:
  RecordingPrinter& stampante() { return host().recordingPrinter(); }
  // Goes through Imposta_Stampante so that the recording printer and the state agree on the
  // current printer. Must come before apri(), which starts the run on whatever device the state
  // names.
  void preparaStampante(const QString& chiave = QStringLiteral("Segreteria,CUPS,Segreteria")) {
    impostaStampante(chiave);
    QString descrizione;
    Imposta_Stampante(ambiente(), descrizione);
    stato().Tipo_Dispositivo = Dispositivo_Stampante;
  }
  // Returns 0 when the run has begun and -1 when the printer cannot take it. The file name also
  // feeds the job name.
  int apri() {
    int risposta = 0;
    return Init_Dispositivo(ambiente(), 60, risposta,
                            {QStringLiteral("Stampa_Dipendenti_20250115.xls"), kTitolo});
  }
  void riga(const QString& testo) { Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), testo); }
  // True only when the print went through; a run that failed earlier gives false without a second
  // message.
  bool chiudi() { return Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")); }
};

// A queue state set before the run starts, and the text that the message box has to contain.
struct CasoInizio {
  PrinterState stato;
  const char* messaggio;
};

class PrinterThatCannotTake : public StatoStampanteTest, public ::testing::WithParamInterface<CasoInizio> {};

TEST_P(PrinterThatCannotTake, IsSaidOnceBeforeTheFirstLineAndTheRunDoesNotBegin) {
  preparaStampante();
  // Differs from the "c" expected at the end, so a refusal that left the requested kind in force
  // would be noticed.
  stato().Tipo_Carattere_Richiesto = QStringLiteral("n");
  stampante().setState(QStringLiteral("Segreteria"), GetParam().stato);
  host().answerMessage(mb::Ok, QString::fromUtf8(GetParam().messaggio));
  EXPECT_EQ(apri(), -1);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().at(0).title, kTitolo);
  // Masked because the style can carry other bits, such as the buttons, beside the icon.
  EXPECT_EQ(host().messages().at(0).style & mb::Critical, mb::Critical);
  EXPECT_TRUE(host().messages().at(0).text.contains(QStringLiteral("<Imposta>")));
  // The refusal comes before any document is started, so there is nothing to cancel on the
  // printer.
  EXPECT_TRUE(stampante().documents().isEmpty());
  // The kind set aside for the run goes back.
  EXPECT_EQ(stato().Tipo_Carattere, QStringLiteral("c"));
}

INSTANTIATE_TEST_SUITE_P(
    Stati, PrinterThatCannotTake,
    ::testing::Values(CasoInizio{PrinterState::Missing,
                                 "La stampante Segreteria non è disponibile: la stampa non è "
                                 "stata eseguita."},
                      CasoInizio{PrinterState::Rejecting,
                                 "La stampante Segreteria non accetta stampe: la stampa non "
                                 "è stata eseguita."}));

// Begins with its own shell::ACapo, so the expected text is a plain concatenation of message and
// advice.
const QString kScegliere =
    shell::ACapo + QStringLiteral("Scegliere la stampante tramite il tasto <Imposta>.");

// A fault that appears after the run has begun. A nonzero errore is injected into the next
// document; with 0 the queue is put into stato instead.
struct CasoInCorsa {
  const char* nome;
  PrinterState stato;  // the queue's state once the run has begun
  long errore;         // or the error of the printer whose queue looks ready
  const char* messaggio;
  // The queue's state, or its error number, says what to do: choose another printer.
  bool scegliere = true;
};

// Found by googletest through the namespace of the struct. Without it a failing case would be
// shown as raw bytes instead of its name.
void PrintTo(const CasoInCorsa& c, std::ostream* os) {
  *os << c.nome;
}

class PrinterFailingInARun : public StatoStampanteTest, public ::testing::WithParamInterface<CasoInCorsa> {
 protected:
  // The run starts on a ready queue and the fault is set only afterwards. Set earlier, a missing
  // or rejecting queue would already be refused by apri() and the first line would never be
  // reached. A fatal failure here keeps the test body from running.
  void SetUp() override {
    preparaStampante();
    ASSERT_EQ(apri(), 0);
    if (GetParam().errore != 0) {
      stampante().failNextDocument(GetParam().errore);
    } else {
      stampante().setState(QStringLiteral("Segreteria"), GetParam().stato);
    }
  }
  void diceUnaVolta() {
    // Guards the at(0) below as well as checking that the user was told once.
    ASSERT_EQ(host().messages().size(), 1u);
    // Compares the full text, unlike the fragment given to answerMessage, so advice added where it
    // does not belong is also a failure.
    EXPECT_EQ(host().messages().at(0).text,
              QString::fromUtf8(GetParam().messaggio) + (GetParam().scegliere ? kScegliere : QString()));
    EXPECT_EQ(host().messages().at(0).title, kTitolo);
    EXPECT_EQ(host().messages().at(0).style & mb::Critical, mb::Critical);
  }
};

// The printer's own words, as before a run, under the window's caption, never the generic error
// box; and the run ends: nothing of it is asked again or printed.
TEST_P(PrinterFailingInARun, AtTheFirstLineIsSaidOnceInItsOwnWordsAndEndsTheRun) {
  host().answerMessage(mb::Ok, QStringLiteral("stampa non è stata eseguita"));
  // The exception unwinds the caller out of its printing loop. The message has already been shown
  // by then, so whoever catches it has nothing left to say.
  EXPECT_THROW(riga(QStringLiteral("intestazione")), platform::Corsa_Finita);
  diceUnaVolta();
  // What the run's closing still writes: no error each, nothing kept, nothing said.
  for (int i = 0; i < 20; ++i) EXPECT_NO_THROW(riga(QStringLiteral("riga %1").arg(i)));
  Nuova_Pagina_Dispositivo(ambiente());
  EXPECT_FALSE(Fine_Lavoro_Dispositivo(ambiente()));
  EXPECT_FALSE(chiudi());
  EXPECT_EQ(host().messages().size(), 1u);
  // Depending on the fault, either no document was started or one was started and never ended.
  // Neither is a finished print.
  EXPECT_TRUE(stampante().documents().isEmpty() || !stampante().documents().at(0).ended);

  // The next run begins afresh, on a queue that takes it.
  stampante().setState(QStringLiteral("Segreteria"), PrinterState::Ready);
  // Possible only because chiudi() has closed the failed run. An injected error applies to one
  // document, so it does not return here.
  ASSERT_EQ(apri(), 0);
  riga(QStringLiteral("nuova"));
  EXPECT_TRUE(chiudi());
  ASSERT_FALSE(stampante().documents().isEmpty());
  EXPECT_TRUE(stampante().documents().last().ended);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, PrinterFailingInARun,
    ::testing::Values(
        CasoInCorsa{"CodaTolta", PrinterState::Missing, 0,
                    "La stampante Segreteria non è disponibile: la stampa non è stata eseguita."},
        CasoInCorsa{"CodaCheRifiuta", PrinterState::Rejecting, 0,
                    "La stampante Segreteria non accetta stampe: la stampa non è stata eseguita."},
        CasoInCorsa{"Errore484", PrinterState::Ready, platform::codici::StampanteNonDisponibile,
                    "La stampante Segreteria non è disponibile: la stampa non è stata eseguita."},
        // A queue that looks ready and did not take the job: the printer layer's own words.
        CasoInCorsa{"Errore482", PrinterState::Ready, platform::codici::ErroreStampante,
                    "Errore della stampante\n\rLa stampa non è stata eseguita.", false}));

// Here the report is written while the queue is ready and the refusal comes only when the job is
// handed over. The close reports it by returning false, with no exception.
TEST_F(StatoStampanteTest, AJobTheQueueDidNotTakeIsSaidOnceAndTheCloseReportsNoPrint) {
  preparaStampante();
  ASSERT_EQ(apri(), 0);
  prova::scriviReport(ambiente(), QStringLiteral("|"), true);
  stampante().setState(QStringLiteral("Segreteria"), PrinterState::Rejecting);
  host().answerMessage(mb::Ok, QStringLiteral("stampa non è stata eseguita"));
  EXPECT_FALSE(chiudi());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().at(0).text,
            QStringLiteral("La stampante Segreteria non accetta stampe: la stampa non è stata eseguita.") +
                kScegliere);
  EXPECT_EQ(host().messages().at(0).title, kTitolo);
  ASSERT_EQ(stampante().documents().size(), 1);
  EXPECT_FALSE(stampante().documents().at(0).ended);
}

TEST_F(StatoStampanteTest, AJobRefusedInTheMiddleOfARunIsSaidOnceAndEndsTheRun) {
  preparaStampante();
  ASSERT_EQ(apri(), 0);
  riga(QStringLiteral("primo"));
  // The document opens normally and the error waits for its end, so the line "primo" succeeds and
  // Fine_Lavoro_Dispositivo is the call that fails.
  stampante().failNextEnd(platform::codici::StampanteNonDisponibile);
  host().answerMessage(mb::Ok, QStringLiteral("stampa non è stata eseguita"));
  EXPECT_THROW(Fine_Lavoro_Dispositivo(ambiente()), platform::Corsa_Finita);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().at(0).text,
            QStringLiteral("La stampante Segreteria non è disponibile: la stampa non è stata eseguita.") +
                kScegliere);
  EXPECT_EQ(host().messages().at(0).title, kTitolo);
  EXPECT_NO_THROW(riga(QStringLiteral("secondo")));
  EXPECT_FALSE(Fine_Lavoro_Dispositivo(ambiente()));
  EXPECT_FALSE(chiudi());
  EXPECT_EQ(host().messages().size(), 1u);
  // Still one document: the line "secondo" was dropped rather than opening a new job after the
  // failure.
  ASSERT_EQ(stampante().documents().size(), 1);
  EXPECT_FALSE(stampante().documents().at(0).ended);
}

TEST_F(StatoStampanteTest, APausedPrinterTakesThePrintAndTheEndMessageSaysItWaits) {
  preparaStampante();
  stampante().setState(QStringLiteral("Segreteria"), PrinterState::Paused);
  ASSERT_EQ(apri(), 0);
  prova::scriviReport(ambiente(), QStringLiteral("|"), true);
  EXPECT_TRUE(chiudi());
  // A pause is not an error, so no box interrupts the run. The notice is added to the closing text
  // instead.
  EXPECT_TRUE(host().messages().empty());
  ASSERT_EQ(stampante().documents().size(), 1);
  EXPECT_TRUE(stampante().documents().at(0).ended);
  EXPECT_EQ(Testo_Fine_Elaborazione(ambiente()),
            QStringLiteral("Elaborazione terminata") + shell::ACapo +
                QStringLiteral(
                    "La stampante Segreteria è in pausa: la stampa resta in coda e sarà eseguita quando la "
                    "stampante riprenderà."));

  // A file run after it ends as usual.
  stato().Tipo_Dispositivo = Dispositivo_File;
  // The queue is still paused at this point. The plain closing text therefore shows that the
  // notice belongs to the run that printed, not to the state of the queue.
  host().answerSaveFile(prova.cartella() + QStringLiteral("/stampa.txt"));
  ASSERT_EQ(apri(), 0);
  riga(QStringLiteral("riga"));
  EXPECT_TRUE(chiudi());
  EXPECT_EQ(Testo_Fine_Elaborazione(ambiente()), QStringLiteral("Elaborazione terminata"));
}

TEST_F(StatoStampanteTest, TheJobGoesUnderThePrintsTitle) {
  preparaStampante();
  ASSERT_EQ(apri(), 0);
  riga(QStringLiteral("riga"));
  EXPECT_TRUE(chiudi());
  ASSERT_EQ(stampante().documents().size(), 1);
  // The second half comes from the file name, without extension and date and with blanks for
  // underscores.
  EXPECT_EQ(stampante().documents().at(0).jobName, QStringLiteral("Stampe Personale - Stampa Dipendenti"));
}

// Each row gives a file name, a caption and the job name they produce. "Dett_Trf.txt" becomes
// "Dett Trf", the caption "  Dettagli   TFR " is trimmed and its inner blanks reduced to one, and
// the two are joined as "Dettagli TFR - Dett Trf". Only an identical kind is dropped: "Stampe
// Bilancio" keeps "Stampa Bilancio" after it, since one letter differs.
TEST(NomeLavoroStampa, TheCaptionAndTheKindOfPrint) {
  const struct {
    const char* nome;
    const char* titolo;
    const char* atteso;
  } casi[] = {
      {"Stampa_Dipendenti_20240131.xls", "Stampe Personale", "Stampe Personale - Stampa Dipendenti"},
      {"Stampa_Bilancio.txt", "Stampe Bilancio", "Stampe Bilancio - Stampa Bilancio"},
      {"Dett_Trf.txt", "  Dettagli   TFR ", "Dettagli TFR - Dett Trf"},
      {"", "Stampe Personale", "Stampe Personale"},
      {"Stampa_CU_20250101.txt", "", "Stampa CU"},
      {"", "", "Brondal Report"},
      // A caption that already names the kind is not repeated.
      {"Stampa_Bilancio.txt", "Stampa Bilancio", "Stampa Bilancio"},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(Nome_Lavoro_Stampa({QString::fromUtf8(c.nome), QString::fromUtf8(c.titolo)}),
              QString::fromUtf8(c.atteso))
        << c.nome << " / " << c.titolo;
  }
}

TEST_F(StatoStampanteTest, AStoredPrinterThatIsGoneGivesWayToTheDefaultInTheChoiceAndAfterAnnulla) {
  stampante().setQueues({coda(QStringLiteral("Segreteria"), true), coda(QStringLiteral("Ufficio"))});
  preparaStampante(QStringLiteral("Ufficio,CUPS,Ufficio"));
  // Makes sure the run starts from Ufficio. Otherwise finding Segreteria in force at the end would
  // prove nothing.
  ASSERT_EQ(stampante().current().deviceName, QStringLiteral("Ufficio"));
  stampante().setState(QStringLiteral("Ufficio"), PrinterState::Missing);

  host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), [](Frmlstamp& f) {
    // The dialog already proposes the default printer, with that printer's length and orientation,
    // instead of the one that has gone.
    EXPECT_EQ(f.Lista_Stampanti.text(), QStringLiteral("Segreteria su CUPS"));
    EXPECT_EQ(f.Lunghezza_Pagina.text(), QStringLiteral("66"));
    EXPECT_TRUE(f.Orientamento(0).value());
    f.Annulla.click();
  });
  EXPECT_EQ(Scegli_Stampante(ambiente()), QStringLiteral("Segreteria su CUPS"));
  EXPECT_EQ(host().modalsShown().size(), 1);
  // Annulla does not bring the missing printer back: the default stays in force, at its index 0 in
  // the list.
  EXPECT_EQ(stampante().current().deviceName, QStringLiteral("Segreteria"));
  EXPECT_EQ(stato().Indice_Stampante, 0);
}

// Both printers are called "PDF" and differ only in driver and port, so a lookup by device name
// alone would confuse them.
TEST_F(StatoStampanteTest, TheFilePrinterAndAQueueNamedPdfAreTwoPrinters) {
  stampante().setQueues({coda(QStringLiteral("PDF")), coda(QStringLiteral("Segreteria"), true)});
  preparaStampante(QStringLiteral("PDF,PDF,FILE"));
  EXPECT_TRUE(stampante().current().isPdf);
  preparaStampante(QStringLiteral("PDF,CUPS,PDF"));
  EXPECT_FALSE(stampante().current().isPdf);
  EXPECT_EQ(stampante().current().driverName, QStringLiteral("CUPS"));

  host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), [](Frmlstamp& f) {
    EXPECT_EQ(f.Lista_Stampanti.text(), QStringLiteral("PDF su CUPS"));
    ASSERT_TRUE(f.Lista_Stampanti.choose(QStringLiteral("PDF su FILE")));
    f.Ok.click();
  });
  EXPECT_EQ(Scegli_Stampante(ambiente()), QStringLiteral("PDF su FILE"));
  EXPECT_TRUE(stampante().current().isPdf);
  // The two queues take indexes 0 and 1, and the file printer follows them.
  EXPECT_EQ(stato().Indice_Stampante, 2);
}

TEST(StampanteProposta, TheCurrentWhileInstalledElseTheDefaultElseTheFirst) {
  // B is the default, at index 1. An installed A is therefore proposed as 0, while the unknown
  // "Via" falls back to 1.
  const QList<PrinterInfo> tutte = {coda(QStringLiteral("A")), coda(QStringLiteral("B"), true)};
  EXPECT_EQ(Stampante_Proposta(tutte, coda(QStringLiteral("A"))), 0);
  EXPECT_EQ(Stampante_Proposta(tutte, coda(QStringLiteral("Via"))), 1);
  EXPECT_EQ(
      Stampante_Proposta({coda(QStringLiteral("A")), coda(QStringLiteral("C"))}, coda(QStringLiteral("Via"))),
      0);
  // With no printers there is nothing to propose, so -1 comes back and must not be used as an
  // index.
  EXPECT_EQ(Stampante_Proposta({}, coda(QStringLiteral("A"))), -1);
  // Not by its name alone.
  PrinterInfo pdf{
      .deviceName = QStringLiteral("A"), .driverName = QStringLiteral("PDF"), .port = QStringLiteral("FILE")};
  // The name matches A at index 0 but driver and port do not, so it counts as not installed and
  // the default at 1 is proposed.
  EXPECT_EQ(Stampante_Proposta(tutte, pdf), 1);
}

}  // namespace
