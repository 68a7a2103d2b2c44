/*
 * Checks the scripted host that the form tests rely on: it answers boxes, dialogs and modal forms
 * from what a test queued beforehand, and records what was asked of it. A request without a queued
 * answer fails the test at once, while answers, scripts or long work left over are reported when
 * the host is destroyed. The failure cases therefore create their host inside
 * EXPECT_NONFATAL_FAILURE, so that its destructor runs where the failure is expected.
 */
#include "support/scripted_host.h"
#include "support/sample_form.h"

#include "platform/common/qt_print.h"
#include "platform/forms/long_work.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using support::SampleForm;
using support::ScriptedHost;

// A stop asked for holds until the outermost work ends; outside long work it is no request at all.
TEST(ScriptedHostTest, AStopOfTheLongWorkLastsUntilItsEnd) {
  ScriptedHost host;
  // No work is open yet, so this request is dropped and not kept for the work that starts later.
  platform::long_work::requestStop(host);
  EXPECT_FALSE(platform::long_work::stopRequested(host));
  // Arms a stop in advance: progress(1, 10) does not set it off, progress(2, 10) does.
  host.stopWorkAtProgress(2);
  {
    platform::WorkScope fuori(host, QStringLiteral("lavoro"));
    host.progress(1, 10);
    EXPECT_FALSE(platform::long_work::stopRequested(host));
    {
      // The stop arrives inside this nested work, yet it must still hold in the outer one after
      // this scope closes.
      platform::WorkScope dentro(host, QStringLiteral("parte"));
      host.progress(2, 10);
      EXPECT_TRUE(platform::long_work::stopRequested(host));
    }
    EXPECT_TRUE(platform::long_work::stopRequested(host)) << "the inner work's end is not the work's";
  }
  EXPECT_FALSE(platform::long_work::stopRequested(host));
  // A new outermost work starts without the old stop, and the armed one does not fire again at
  // progress 3. Declared after the host, this scope also ends before the host checks for
  // unfinished work.
  platform::WorkScope dopo(host, QStringLiteral("altro lavoro"));
  host.progress(3, 10);
  EXPECT_FALSE(platform::long_work::stopRequested(host));
}

TEST(ScriptedHostTest, AnswersMessageBoxesInOrderAndRecordsThem) {
  ScriptedHost host;
  // The text is a fragment that the message must contain; the next answer gives none and so fits
  // whichever message comes second.
  host.answerMessage(mb::Yes, "Confermi");
  host.answerMessage(mb::Cancel);
  EXPECT_EQ(host.messageBox("Confermi l'Uscita dal programma?", mb::YesNo + mb::Question, "Uscita"), mb::Yes);
  EXPECT_EQ(host.messageBox("Salvare?", mb::YesNoCancel), mb::Cancel);
  ASSERT_EQ(host.messages().size(), 2u);
  EXPECT_EQ(host.messages()[0].style, mb::YesNo + mb::Question);
  EXPECT_EQ(host.messages()[0].title, "Uscita");
  EXPECT_EQ(host.messageTexts(), (QStringList{"Confermi l'Uscita dal programma?", "Salvare?"}));
}

TEST(ScriptedHostTest, AMessageBoxNobodyExpectedFailsTheTest) {
  // Starts at 0 so that the value checked at the end must come from the host. DefaultButton2 of an
  // OkCancel box is Cancel.
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedHost host;
        answer = host.messageBox("Valore non ammesso.", mb::OkCancel + mb::DefaultButton2, "Errore");
      },
      "Unexpected message box: \"Valore non ammesso.\"");
  EXPECT_EQ(answer, mb::Cancel);  // the default button, so the code goes on
}

TEST(ScriptedHostTest, WrongTextOrAnswerOfAMessageBoxFailsTheTest) {
  // The macro accepts exactly one failure, so this also shows that an answer used on the wrong
  // text counts as spent and is not reported again as never shown.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedHost host;
        host.answerMessage(mb::Ok, "Stampa terminata");
        host.messageBox("Stampa annullata");
      },
      "does not contain the expected \"Stampa terminata\"");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedHost host;
        host.answerMessage(mb::Yes);
        host.messageBox("Fatto", mb::OkOnly);
      },
      "is not a button of the message box");
}

TEST(ScriptedHostTest, AnAnswerNeverUsedFailsTheTest) {
  // Nothing is called on the host after queuing; the failure comes from its destructor at the
  // closing brace.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedHost host;
        host.answerMessage(mb::No, "Sovrascrivere");
      },
      "Expected message box never shown");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedHost host;
        host.onModal("Frmlstamp", [](platform::Form&) {});
      },
      "Expected modal form never shown: Frmlstamp");
}

TEST(ScriptedHostTest, InputBoxesAndFileDialogs) {
  ScriptedHost host;
  host.answerInput("2024", "Anno");
  host.answerSaveFile(QStringLiteral("/tmp/Stampa_20240131.txt"));
  // An empty optional plays the person who cancels the dialog. Each kind of dialog has its own
  // queue, so this does not disturb the save and folder answers.
  host.answerOpenFile(std::nullopt);
  host.answerFolder(QStringLiteral("/tmp"));
  EXPECT_EQ(host.inputBox("Anno di riferimento", "Anno", "2023"), "2024");
  platform::FileDialogRequest request;
  request.title = "Salva con nome";
  request.filter = "Testo (*.txt)|*.txt";
  EXPECT_EQ(host.saveFileName(request), std::optional<QString>("/tmp/Stampa_20240131.txt"));
  EXPECT_EQ(host.openFileName(request), std::nullopt);
  EXPECT_EQ(host.chooseFolder("Cartella", "/home"), std::optional<QString>("/tmp"));
  EXPECT_EQ(host.inputs().at(0).initial, "2023");
  EXPECT_EQ(host.saveDialogs().at(0).filter, "Testo (*.txt)|*.txt");
  EXPECT_EQ(host.openDialogs().size(), 1u);
  EXPECT_EQ(host.folderDialogs().at(0).initialDir, "/home");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedHost other;
        EXPECT_EQ(other.saveFileName(request), std::nullopt);
      },
      "Unexpected save dialog");
}

TEST(ScriptedHostTest, AScriptDrivesAModalFormLikeAPerson) {
  ScriptedHost host;
  SampleForm form(host);
  // The script is registered under the form's name before the form is shown; the template argument
  // lets it receive a SampleForm with its controls instead of a plain Form.
  host.onModal<SampleForm>("QVPROVA", [](SampleForm& f) {
    EXPECT_TRUE(f.isShownModal());
    EXPECT_TRUE(f.Cod_In.type("rossi"));
    EXPECT_TRUE(f.Tp_st(0).click());
    EXPECT_TRUE(f.Da_Anagrafico(1).tick());
    EXPECT_TRUE(f.Campi.choose(2));
    // The script has to close the form itself, or the host reports that it was left open.
    EXPECT_TRUE(f.CmdExit.click());
  });
  host.showModal(form);
  // showModal returns only after the script has run and the form is unloaded. The object still
  // exists, so what was entered can be read; "rossi" has become "ROSSI" in this field.
  EXPECT_FALSE(form.isLoaded());
  EXPECT_FALSE(form.isShownModal());
  EXPECT_EQ(form.Cod_In.text(), "ROSSI");
  EXPECT_TRUE(form.Tp_st(0).value());
  EXPECT_TRUE(form.Da_Anagrafico(1).isTicked());
  EXPECT_TRUE(form.Campi.selected(2));
  EXPECT_EQ(form.lastUnloadMode, platform::UnloadMode::Code);
  EXPECT_EQ(host.modalsShown(), (QStringList{"QVPROVA"}));
  EXPECT_TRUE(host.openForms().empty());
}

TEST(ScriptedHostTest, AModalFormWithoutScriptOrLeftOpenFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedHost host;
        SampleForm form(host);
        host.showModal(form);
        EXPECT_FALSE(form.isLoaded());
      },
      "Unexpected modal form: QVPROVA");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedHost host;
        SampleForm form(host);
        host.onModal("QVPROVA", [](platform::Form&) {});
        host.showModal(form);
        EXPECT_FALSE(form.isLoaded());
      },
      "left it open");
}

TEST(ScriptedHostTest, ModelessFormsStayOpenUntilClosed) {
  ScriptedHost host;
  // The host takes ownership, and two forms of the same kind may be open together.
  host.showForm(std::make_unique<SampleForm>(host));
  host.showForm(std::make_unique<SampleForm>(host));
  ASSERT_EQ(host.openForms().size(), 2u);
  // Kept as a plain pointer because after closing the form is no longer in openForms, where the
  // second one moves up to index 0.
  platform::Form* first = host.openForms()[0];
  EXPECT_TRUE(host.closeForm(*first));
  EXPECT_EQ(host.openForms().size(), 1u);
  EXPECT_NE(host.openForms()[0], first);
  EXPECT_FALSE(first->isLoaded());  // still alive: a closed form's handlers may be running
}

TEST(ScriptedHostTest, RecordsWorkDocumentsProgramsAndBeeps) {
  ScriptedHost host;
  {
    platform::WorkScope work(host, "Stampa in corso");
    host.progress(1, 10, "Dipendente 1");
    host.doEvents();
  }
  // Begin, progress and end make three events; doEvents is counted apart and adds none.
  ASSERT_EQ(host.work().size(), 3u);
  EXPECT_EQ(host.work()[0].text, "Stampa in corso");
  EXPECT_EQ(host.work()[1].maximum, 10);
  EXPECT_EQ(host.work()[2].kind, ScriptedHost::WorkEvent::Kind::End);
  EXPECT_EQ(host.workDepth(), 0);
  EXPECT_EQ(host.doEventsCalls(), 1);

  QString error;
  EXPECT_TRUE(host.openDocument("/usr/share/doc/manuale.pdf", &error));
  // The prepared failure reaches the caller through both the return value and the error text, and
  // the attempt is still recorded with its arguments.
  host.setStartProgramResult(false, "Programma non trovato");
  EXPECT_FALSE(host.startProgram("avcp.bat", {"-x"}, &error));
  EXPECT_EQ(error, "Programma non trovato");
  EXPECT_EQ(host.documentsOpened(), (QStringList{"/usr/share/doc/manuale.pdf"}));
  EXPECT_EQ(host.programsStarted().at(0).arguments, (QStringList{"-x"}));
  host.beep();
  EXPECT_EQ(host.beeps(), 1);

  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedHost other;
        other.beginWork("Elaborazione");
      },
      "Long work begun and never ended");
}

TEST(ScriptedHostTest, PrintsOnItsRecordingPrinterUnlessGivenAnother) {
  ScriptedHost host;
  // Text becomes a document only with endDoc; its pages are then read by number, starting from 1.
  host.printer().textAt(0, 0, "Riga");
  host.printer().endDoc();
  ASSERT_EQ(host.recordingPrinter().documents().size(), 1);
  EXPECT_EQ(host.recordingPrinter().documents().first().texts(1), (QStringList{"Riga"}));

  support::RecordingPrinter other;
  // The host prints on this very object and not on a copy, so it must outlive its use by the host.
  host.setPrinter(other);
  EXPECT_EQ(&host.printer(), &other);
}

}  // namespace
