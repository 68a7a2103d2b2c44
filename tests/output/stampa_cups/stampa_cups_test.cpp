/*
 * Drives the print device against a CUPS scheduler started for the test and reads back what its
 * queues took. A test stores a printer key in the local ini and makes it current (`scegli`), opens
 * the device (`apri`), writes lines and closes it (`chiudi`); the job goes out at the close or at
 * Fine_Lavoro_Dispositivo, and `lavori` and `documento` show it from the scheduler's side.
 * Failures come from refusing, pausing or removing a queue between two of those steps, so the
 * place of that call decides which step has to report it. Answers to message boxes and dialogs are
 * set before the call that raises them.
 */
#include "cups_prova.h"
#include "gui/qt_printer.h"
#include "output/dispositivo.h"
#include "output/frmlstamp.h"
#include "output/report_prova.h"
#include "output/stampante.h"
#include "platform/errors/errore.h"
#include "platform/forms/corsa_finita.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace output;
namespace mb = platform::mb;

constexpr int Completato = 9;  // IPP job-state completed
constexpr int In_Attesa = 3;   // pending
const QString kTitolo = QStringLiteral("Stampe Personale");
// The title a job gets: the window's caption, then the file name without its date and extension
// and with blanks for underscores, so Stampa_Dipendenti_20250115.txt ends up as "Stampa
// Dipendenti".
const QString kNomeLavoro = QStringLiteral("Stampe Personale - Stampa Dipendenti");

// The device on the office's printers: a CUPS scheduler of the test's own with the queues of an
// office PC, "Segreteria" (the default) and "PDF" (the name Debian's cups-pdf gives its queue),
// beside the built-in "PDF su FILE".
class StampaCupsTest : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test's body from running, so a machine where cupsd cannot run
    // reports a skip and not a failure.
    if (!cups.assente().isEmpty()) GTEST_SKIP() << "CUPS non disponibile: " << cups.assente().toStdString();
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Segreteria"), true)) << cups.ultimoErrore().toStdString();
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("PDF"))) << cups.ultimoErrore().toStdString();
    stampante = std::make_unique<gui::QtPrinter>();
    host().setPrinter(*stampante);
    dispositivo(ambiente()).Tipo_Dispositivo = Dispositivo_Stampante;
  }

  // The printer the local settings keep, made the current one as a window's load makes it.
  QString scegli(const QString& chiave) {
    // The key is a triple, because the name alone does not identify a printer: "PDF,CUPS,PDF"
    // comes back with the label "PDF su CUPS", "PDF,PDF,FILE" with "PDF su FILE".
    platform::ini::writeString(shell::File_Ini_Locale(ambiente()), Sezione_Scelta_Stampante, Chiave_Stampante,
                               chiave);
    QString descrizione;
    Imposta_Stampante(ambiente(), descrizione);
    return descrizione;
  }
  int apri() {
    int risposta = 0;
    // 60 columns stay below the 132 above which the device asks about the orientation, so no
    // answer has to be set for that. The result is 0 when the device opened and -1 when the
    // printer was refused.
    return Init_Dispositivo(ambiente(), 60, risposta,
                            {QStringLiteral("Stampa_Dipendenti_20250115.txt"), kTitolo});
  }
  void stampaReport() { prova::scriviReport(ambiente(), QStringLiteral("|"), true); }
  bool chiudi() { return Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")); }

  QList<prova::CupsProva::Lavoro> lavori() { return cups.lavori(); }
  static QString esegui(const QString& programma, const QStringList& argomenti,
                        const QByteArray& ingresso = {}) {
    QProcess p;
    p.start(programma, argomenti);
    p.write(ingresso);
    // A tool reading its standard input goes on until the end of it; without this close it would
    // wait for more and waitForFinished would run into its 60 seconds.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // The text of a document CUPS took, as pdftotext reads it.
  static QString testo(const QByteArray& pdf) {
    // The first "-" is the input, the second the output, so the document passes through pipes and
    // no file is written.
    return esegui(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-")}, pdf);
  }
  static QString informazioni(const QByteArray& pdf) {
    return esegui(QStringLiteral("pdfinfo"), {QStringLiteral("-")}, pdf);
  }

  // Declared before `stampante` and so destroyed after it: the scheduler still runs while the
  // printer object goes.
  prova::CupsProva cups;
  std::unique_ptr<gui::QtPrinter> stampante;
};

TEST_F(StampaCupsTest, TheQueuesAreListedBesideTheFilePrinterAndTheDefaultIsPreselected) {
  // The label is what separates the two printers named PDF. The order expected is not the one in
  // which SetUp added the queues, where Segreteria came first.
  QStringList descrizioni;
  for (const platform::PrinterInfo& p : stampante->printers()) descrizioni << Descrizione_Stampante(p);
  EXPECT_EQ(descrizioni, (QStringList{QStringLiteral("PDF su CUPS"), QStringLiteral("Segreteria su CUPS"),
                                      QStringLiteral("PDF su FILE")}));
  // No choice has been stored at this point, so the current printer is the scheduler's default
  // queue.
  EXPECT_EQ(stampante->current().deviceName, QStringLiteral("Segreteria"));
  EXPECT_EQ(stampante->state(stampante->current()), platform::PrinterState::Ready);
}

TEST_F(StampaCupsTest, APrintReachesTheQueueWholeUnderItsTitleOnA4) {
  EXPECT_EQ(scegli(QStringLiteral("Segreteria,CUPS,Segreteria")), QStringLiteral("Segreteria su CUPS"));
  ASSERT_EQ(apri(), 0);
  stampaReport();
  EXPECT_TRUE(chiudi());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(Testo_Fine_Elaborazione(ambiente()), QStringLiteral("Elaborazione terminata"));

  const QList<prova::CupsProva::Lavoro> presi = lavori();
  // Both pages of the report travel in one job.
  ASSERT_EQ(presi.size(), 1);
  EXPECT_EQ(presi.at(0).coda, QStringLiteral("Segreteria"));
  EXPECT_EQ(presi.at(0).titolo, kNomeLavoro);
  // The queues are raw, so the spool holds the document as it was sent and the PDF tools can read
  // it directly.
  const QByteArray documento = cups.documento(presi.at(0).id);
  ASSERT_TRUE(documento.startsWith("%PDF")) << cups.registro().toStdString();
  EXPECT_TRUE(informazioni(documento).contains(QLatin1String("595 x 842 pts (A4)")));
  const QString letto = testo(documento);
  // pdftotext may shift a line sideways, so the lines are looked for without their outer blanks
  // and anywhere in the text.
  for (int pagina = 1; pagina <= 2; ++pagina)
    for (const QString& riga : prova::righePagina(pagina, QStringLiteral("|"), true))
      EXPECT_TRUE(letto.contains(riga.trimmed())) << riga.toStdString();
}

TEST_F(StampaCupsTest, ALineOver132GoesToTheQueueInLandscapeWhenThePersonSaysSo) {
  scegli(QStringLiteral("Segreteria,CUPS,Segreteria"));
  // A width of 150 is above 132, so Init_Dispositivo asks whether to turn the sheet; the answer
  // must be waiting before the call. Yes gives the 842 x 595 page checked below.
  host().answerMessage(mb::Yes, QStringLiteral("superiore a 132 caratteri"));
  int risposta = 0;
  ASSERT_EQ(Init_Dispositivo(ambiente(), 150, risposta,
                             {QStringLiteral("Stampa_Dipendenti_20250115.txt"), kTitolo}),
            0);
  int colonna = 1;
  Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), prova::lineaNumerata(150));
  EXPECT_TRUE(chiudi());
  const QList<prova::CupsProva::Lavoro> presi = lavori();
  ASSERT_EQ(presi.size(), 1);
  const QByteArray documento = cups.documento(presi.at(0).id);
  EXPECT_TRUE(informazioni(documento).contains(QLatin1String("842 x 595 pts (A4)")));
  EXPECT_TRUE(testo(documento).contains(prova::lineaNumerata(150))) << testo(documento).toStdString();
}

TEST_F(StampaCupsTest, AQueueThatRefusesPrintsIsSaidOnceBeforeTheFirstLineAndNothingIsPrinted) {
  scegli(QStringLiteral("Segreteria,CUPS,Segreteria"));
  // Refused after the choice and before the opening: the queue still exists and stays chosen, and
  // it is Init_Dispositivo that has to find out.
  ASSERT_TRUE(cups.rifiuta(QStringLiteral("Segreteria"))) << cups.ultimoErrore().toStdString();
  host().answerMessage(mb::Ok, QStringLiteral("La stampante Segreteria non accetta stampe"));
  EXPECT_EQ(apri(), -1);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().at(0).title, kTitolo);
  EXPECT_TRUE(lavori().isEmpty());
}

TEST_F(StampaCupsTest, AQueueThatStopsAcceptingDuringTheRunFailsTheCloseWithOneMessage) {
  scegli(QStringLiteral("Segreteria,CUPS,Segreteria"));
  ASSERT_EQ(apri(), 0);
  stampaReport();
  // The report is already written here but no job has been sent, so the refusal meets the print at
  // the close: `chiudi` returns false and the scheduler has no job to show.
  ASSERT_TRUE(cups.rifiuta(QStringLiteral("Segreteria")));
  // In the queue's own words, as before a run, under the window's caption.
  host().answerMessage(mb::Ok, QStringLiteral("La stampante Segreteria non accetta stampe: la stampa non è "
                                              "stata eseguita."));
  EXPECT_FALSE(chiudi());
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().at(0).title, kTitolo);
  EXPECT_TRUE(lavori().isEmpty());
  // After the failed close the printer must hold no open document, or the next run would find one
  // already started.
  EXPECT_FALSE(stampante->documentStarted());
}

TEST_F(StampaCupsTest, APausedQueueTakesTheJobAndTheEndMessageSaysItWaits) {
  scegli(QStringLiteral("Segreteria,CUPS,Segreteria"));
  // Pausing is not refusing: the queue still takes jobs and keeps them pending. That is why the
  // opening and the close succeed without a box, and the wait is told in the closing text.
  ASSERT_TRUE(cups.sospendi(QStringLiteral("Segreteria"))) << cups.ultimoErrore().toStdString();
  ASSERT_EQ(apri(), 0);
  stampaReport();
  EXPECT_TRUE(chiudi());
  EXPECT_TRUE(host().messages().empty());
  const QList<prova::CupsProva::Lavoro> presi = lavori();
  ASSERT_EQ(presi.size(), 1);
  EXPECT_EQ(presi.at(0).stato, In_Attesa);
  EXPECT_EQ(presi.at(0).titolo, kNomeLavoro);
  const QString fine = Testo_Fine_Elaborazione(ambiente());
  EXPECT_TRUE(fine.startsWith(QLatin1String("Elaborazione terminata"))) << fine.toStdString();
  EXPECT_TRUE(fine.contains(QStringLiteral("La stampante Segreteria è in pausa"))) << fine.toStdString();

  // The next run on a queue at work says nothing of it.
  scegli(QStringLiteral("PDF,CUPS,PDF"));
  ASSERT_EQ(apri(), 0);
  stampaReport();
  EXPECT_TRUE(chiudi());
  EXPECT_EQ(Testo_Fine_Elaborazione(ambiente()), QStringLiteral("Elaborazione terminata"));
}

TEST_F(StampaCupsTest, AQueueRemovedWhileChosenIsSaidOnceAndTheChoiceProposesTheDefault) {
  ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio")));
  // The queue was added after the printer object was built and is found all the same, so the
  // choice does not depend on the queues there were at construction.
  EXPECT_EQ(scegli(QStringLiteral("Ufficio,CUPS,Ufficio")), QStringLiteral("Ufficio su CUPS"));
  ASSERT_TRUE(cups.rimuoviCoda(QStringLiteral("Ufficio")));
  host().answerMessage(mb::Ok, QStringLiteral("La stampante Ufficio non è disponibile"));
  // The stored key still names Ufficio; the opening fails on it and does not quietly move to the
  // default queue.
  EXPECT_EQ(apri(), -1);
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(lavori().isEmpty());

  // "Imposta": the choice shows the printers there are, the default preselected with its settings;
  // after Annulla the window uses that default, not the queue that has gone.
  host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), [](Frmlstamp& f) {
    EXPECT_EQ(f.Lista_Stampanti.text(), QStringLiteral("Segreteria su CUPS"));
    EXPECT_TRUE(f.Orientamento(0).value());
    EXPECT_EQ(f.Font_Compresso.text(), QStringLiteral("Courier New"));
    EXPECT_EQ(f.Lunghezza_Pagina.text(), QStringLiteral("66"));
    f.Annulla.click();
  });
  // Annulla closes the form without a new choice, yet the label returned is the default's, since
  // the printer chosen before no longer exists.
  EXPECT_EQ(Scegli_Stampante(ambiente()), QStringLiteral("Segreteria su CUPS"));
  EXPECT_EQ(host().modalsShown().size(), 1);
  EXPECT_EQ(stampante->current().deviceName, QStringLiteral("Segreteria"));
  ASSERT_EQ(apri(), 0);
  stampaReport();
  EXPECT_TRUE(chiudi());
  // One job in all: the opening refused above left none behind.
  ASSERT_EQ(lavori().size(), 1);
  EXPECT_EQ(lavori().at(0).coda, QStringLiteral("Segreteria"));

  // Its Ok keeps the default for the next start.
  host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), [](Frmlstamp& f) { f.Ok.click(); });
  EXPECT_EQ(Scegli_Stampante(ambiente()), QStringLiteral("Segreteria su CUPS"));
  EXPECT_EQ(platform::ini::readString(shell::File_Ini_Locale(ambiente()), Sezione_Scelta_Stampante,
                                      Chiave_Stampante),
            QStringLiteral("Segreteria,CUPS,Segreteria"));
}

TEST_F(StampaCupsTest, AQueueRemovedDuringTheRunFailsTheCloseWithOneMessage) {
  scegli(QStringLiteral("Segreteria,CUPS,Segreteria"));
  ASSERT_EQ(apri(), 0);
  int colonna = 1;
  Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), QStringLiteral("prima riga"));
  // The document is already open with one line in it, so the loss can be reported in two places,
  // at the following lines or at the close. The single message counted below belongs to the close.
  ASSERT_TRUE(cups.rimuoviCoda(QStringLiteral("Segreteria")));
  // The lines after it are no box each.
  stampaReport();
  host().answerMessage(mb::Ok, QStringLiteral("La stampante Segreteria non è disponibile"));
  EXPECT_FALSE(chiudi());
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(lavori().isEmpty());
}

TEST_F(StampaCupsTest, AQueueRemovedBetweenTheJobsOfARunStopsTheRestOfItAfterOneError) {
  scegli(QStringLiteral("Segreteria,CUPS,Segreteria"));
  ASSERT_EQ(apri(), 0);
  int colonna = 1;
  Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), QStringLiteral("primo lavoro"));
  // Ends the first job and leaves the device open; the next line written begins another job in the
  // same run.
  ASSERT_TRUE(Fine_Lavoro_Dispositivo(ambiente()));
  const QList<prova::CupsProva::Lavoro> primo = lavori();
  ASSERT_EQ(primo.size(), 1);
  EXPECT_TRUE(testo(cups.documento(primo.at(0).id)).contains(QLatin1String("primo lavoro")));
  // Its queue's removal takes its jobs with it; the next job's first line says so once, in the
  // printer's words, and ends the run.
  ASSERT_TRUE(cups.rimuoviCoda(QStringLiteral("Segreteria")));
  host().answerMessage(mb::Ok, QStringLiteral("La stampante Segreteria non è disponibile: la stampa non è "
                                              "stata eseguita."));
  // The first line of a job is where the missing queue is noticed. The exception ends the caller's
  // run, which would otherwise go on producing lines for a job that cannot be printed.
  EXPECT_THROW(
      Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), QStringLiteral("secondo lavoro")),
      platform::Corsa_Finita);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().at(0).title, kTitolo);
  // Re-added: the rest of the run is not printed as a part of a job.
  ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Segreteria"), true));
  // Once the run has failed, further lines are dropped without an exception or a second box, even
  // though the queue is back; ending the job and closing both return false.
  EXPECT_NO_THROW(Scrive_Riga_Dispositivo(ambiente(), colonna, QStringLiteral("|"), QStringLiteral("terzo")));
  EXPECT_FALSE(Fine_Lavoro_Dispositivo(ambiente()));
  EXPECT_FALSE(chiudi());
  EXPECT_EQ(host().messages().size(), 1u);
  // The first job went with its queue and the dropped lines made no new one.
  EXPECT_TRUE(lavori().isEmpty());
}

TEST_F(StampaCupsTest, TheFilePrinterIsNeverTakenForTheQueueOfTheSameName) {
  // "PDF su FILE" as stored: a file is asked for and written, CUPS gets nothing.
  EXPECT_EQ(scegli(QStringLiteral("PDF,PDF,FILE")), QStringLiteral("PDF su FILE"));
  EXPECT_TRUE(stampante->current().isPdf);
  // `prova` is a fixture member here; followed by `::` the same name means the namespace, because
  // variables are ignored in that lookup.
  const QString pdf = prova.cartella() + QStringLiteral("/Stampa_Dipendenti.pdf");
  host().answerSaveFile(pdf);
  ASSERT_EQ(apri(), 0);
  stampaReport();
  EXPECT_TRUE(chiudi());
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(lavori().isEmpty());

  // The queue "PDF" as stored: to CUPS, no file asked for.
  EXPECT_EQ(scegli(QStringLiteral("PDF,CUPS,PDF")), QStringLiteral("PDF su CUPS"));
  EXPECT_FALSE(stampante->current().isPdf);
  ASSERT_EQ(apri(), 0);
  stampaReport();
  EXPECT_TRUE(chiudi());
  ASSERT_EQ(lavori().size(), 1);
  EXPECT_EQ(lavori().at(0).coda, QStringLiteral("PDF"));
  // Still the one dialog of the file print above: the print to the queue asked for no file.
  EXPECT_EQ(host().saveDialogs().size(), 1u);

  // Chosen in "Scelta Stampante": stored by its whole identity, the label its own.
  host().onModal<Frmlstamp>(QStringLiteral("Frmlstamp"), [](Frmlstamp& f) {
    EXPECT_EQ(f.Lista_Stampanti.text(), QStringLiteral("PDF su CUPS"));
    // The item is found by its label, as "PDF" alone would fit two entries.
    f.Lista_Stampanti.setListIndex(f.Lista_Stampanti.findItem(QStringLiteral("PDF su FILE")));
    f.Ok.click();
  });
  EXPECT_EQ(Scegli_Stampante(ambiente()), QStringLiteral("PDF su FILE"));
  EXPECT_EQ(platform::ini::readString(shell::File_Ini_Locale(ambiente()), Sezione_Scelta_Stampante,
                                      Chiave_Stampante),
            QStringLiteral("PDF,PDF,FILE"));
  EXPECT_TRUE(stampante->current().isPdf);
}

}  // namespace
