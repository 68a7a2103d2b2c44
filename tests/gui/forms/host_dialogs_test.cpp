/*
 * Checks the dialogs a Qt host opens, the text helpers behind them and the errors the host
 * reports. A dialog call blocks until the dialog closes, so a test first queues a zero timer and
 * then makes the call; the timer fires in the dialog's own event loop, notes what is on screen and
 * closes it. The test then compares those notes and the value the call returned. The text helpers
 * are plain functions, tested without a host.
 */
#include "gui_test_helpers.h"

#include "gui/dialog_text.h"
#include "gui/italian.h"
#include "gui/qt_host.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
namespace host_dialogs_test {

namespace mb = platform::mb;

class HostDialogsTest : public ::testing::Test {
 protected:
  // Runs once, before the first host of the suite. The Italian captions and the title of a box
  // opened without one, both checked below, depend on these two settings.
  static void SetUpTestSuite() {
    QCoreApplication::setApplicationName("Brondal Report");
    ASSERT_TRUE(gui::installItalianTranslations(*qApp));
  }

  gui::QtHost host;
};

// Filled in by the timer while the box is open. It must outlive the blocking call, because the
// timer holds a reference to it.
struct SeenBox {
  QString title;
  QString text;
  QStringList buttons;
  QString defaultButton;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Removes the marks of the keyboard shortcuts, so that "&No" compares equal to "No".
QString plain(const QString& caption) {
  return QString(caption).remove(QLatin1Char('&'));
}

// Looks at the message box on screen and clicks the button with the caption `click`.
void answerBox(SeenBox& seen, const QString& click) {
  // Queue this before opening the box: once the box is open, the test's next line waits for it to
  // close. `click` is copied because the caller's string may be a temporary that is gone when the
  // timer fires.
  QTimer::singleShot(0, [&seen, click] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    if (box->defaultButton() != nullptr) seen.defaultButton = plain(box->defaultButton()->text());
    QAbstractButton* target = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      seen.buttons << plain(button->text());
      if (plain(button->text()) == click) target = button;
    }
    // An ASSERT here leaves only the lambda, not the test that queued it. `click` must therefore
    // match a caption exactly, without "&", for the box to be closed.
    ASSERT_NE(target, nullptr) << click.toStdString();
    target->click();
  });
}

TEST_F(HostDialogsTest, MessageBoxesHaveItalianButtons) {
  SeenBox seen;
  answerBox(seen, "No");
  // The style is a sum of one button set, one icon and one default button. DefaultButton2 picks
  // the second button of Yes and No, so "No" is the default, and the "\n\r" in the text is shown
  // as a single line break.
  const int answer =
      host.messageBox("Confermi l'Uscita\n\rdal programma?", mb::YesNo + mb::Question + mb::DefaultButton2);
  EXPECT_EQ(answer, mb::No);
  EXPECT_EQ(seen.buttons, (QStringList{"Sì", "No"}));
  EXPECT_EQ(seen.defaultButton, "No");
  EXPECT_EQ(seen.title, "Brondal Report");
  EXPECT_EQ(seen.text, "Confermi l'Uscita\ndal programma?");
  EXPECT_EQ(seen.icon, QMessageBox::Question);
}

TEST_F(HostDialogsTest, EveryButtonSetGivesItsAnswers) {
  struct Case {
    int style;
    QStringList buttons;
    const char* click;
    int answer;
    QMessageBox::Icon icon;
  };
  const std::vector<Case> cases = {
      {mb::OkOnly, {"OK"}, "OK", mb::Ok, QMessageBox::NoIcon},
      {mb::OkCancel + mb::Exclamation, {"OK", "Annulla"}, "Annulla", mb::Cancel, QMessageBox::Warning},
      {mb::YesNoCancel + mb::Critical, {"Sì", "No", "Annulla"}, "Sì", mb::Yes, QMessageBox::Critical},
      {mb::RetryCancel + mb::Information,
       {"Riprova", "Annulla"},
       "Riprova",
       mb::Retry,
       QMessageBox::Information},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // A new one for each case, since the captions are appended and would pile up from one box to
    // the next.
    SeenBox seen;
    answerBox(seen, c.click);
    EXPECT_EQ(host.messageBox("Testo", c.style, "Titolo"), c.answer);
    EXPECT_EQ(seen.title, "Titolo");
    EXPECT_EQ(seen.icon, c.icon);
    // Sorted on both sides, so the check does not depend on the order in which the box lists its
    // buttons.
    QStringList sorted = seen.buttons;
    QStringList expected = c.buttons;
    sorted.sort();
    expected.sort();
    EXPECT_EQ(sorted, expected);
  }
}

TEST_F(HostDialogsTest, InputBoxGivesTheTextOrNothing) {
  for (const bool accept : {true, false}) {
    QTimer::singleShot(0, [accept] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->labelText(), "Anno\ndi riferimento");
      EXPECT_EQ(dialog->textValue(), "2023");
      // Changed in both passes: accepting must return the new "2024", while rejecting must return
      // an empty string, neither the typed text nor the initial "2023".
      dialog->setTextValue("2024");
      if (accept) {
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
    EXPECT_EQ(host.inputBox("Anno\r\ndi riferimento", "Anno", "2023"), accept ? "2024" : "");
  }
}

TEST(DialogTextTest, LineBreaksForDisplay) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // A pair in either order counts as one break, and pairs are taken from left to right. "\n\r\n\r"
  // is two breaks; replacing each "\r\n" first would match the middle of it and leave three. Two
  // equal characters, as in "\n\n", remain two breaks.
  const std::vector<Case> cases = {
      {"a\n\rb", "a\nb"},       {"a\r\nb", "a\nb"},       {"a\nb", "a\nb"},     {"a\rb", "a\nb"},
      {"a\n\r\n\rb", "a\n\nb"}, {"a\r\n\r\nb", "a\n\nb"}, {"a\n\nb", "a\n\nb"}, {"riga", "riga"},
      {"a\n\r", "a\n"},         {"\r\n\n\r", "\n\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(gui::displayLineBreaks(c.text), c.shown) << c.text;
}

TEST(DialogTextTest, FileFiltersInQtForm) {
  struct Case {
    const char* filter;
    const char* qt;
  };
  // The input alternates descriptions and patterns, split by "|". Qt reads the patterns from the
  // parentheses, so they are added where the description lacks them, with spaces in place of ";",
  // and the filters are joined by ";;".
  const std::vector<Case> cases = {
      {"Testo (*.txt)|*.txt", "Testo (*.txt)"},
      {"Testo (*.txt)|*.txt|Tutti i file (*.*)|*.*", "Testo (*.txt);;Tutti i file (*.*)"},
      {"Fogli Excel|*.xls;*.xlsx", "Fogli Excel (*.xls *.xlsx)"},
      {"File PDF|*.pdf", "File PDF (*.pdf)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(gui::qtFileFilter(c.filter), c.qt) << c.filter;
}

// The extension may come with or without its dot and keeps its case. A name that already has one
// is left alone, and an empty extension adds nothing.
TEST(DialogTextTest, DefaultExtension) {
  EXPECT_EQ(gui::withDefaultExtension("/tmp/Stampa", "txt"), "/tmp/Stampa.txt");
  EXPECT_EQ(gui::withDefaultExtension("/tmp/Stampa", ".TXT"), "/tmp/Stampa.TXT");
  EXPECT_EQ(gui::withDefaultExtension("/tmp/Stampa.xls", "txt"), "/tmp/Stampa.xls");
  EXPECT_EQ(gui::withDefaultExtension("/tmp/Stampa", ""), "/tmp/Stampa");
}

TEST_F(HostDialogsTest, SaveDialogTakesTheSuitesFilterAndAddsTheExtension) {
  // A fresh directory holds no earlier "Stampa_20240131.txt" that could make the dialog ask about
  // overwriting.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  platform::FileDialogRequest request;
  request.title = "Salva la stampa";
  request.initialDir = dir.path();
  request.fileName = "Stampa_20240131";
  request.filter = "Testo (*.txt)|*.txt|Tutti i file (*.*)|*.*";
  request.defaultExt = "txt";
  for (const bool accept : {true, false}) {
    QStringList filters;
    QTimer::singleShot(0, [&filters, accept] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      filters = dialog->nameFilters();
      // accept() as the Save button calls it (QFileDialog's own is protected).
      QDialog* asDialog = dialog;
      if (accept) {
        asDialog->accept();
      } else {
        asDialog->reject();
      }
    });
    const std::optional<QString> chosen = host.saveFileName(request);
    EXPECT_EQ(filters, (QStringList{"Testo (*.txt)", "Tutti i file (*.*)"}));
    if (accept) {
      ASSERT_TRUE(chosen.has_value());
      // The ".txt" comes from defaultExt, as the requested name has no extension. A rejected
      // dialog gives no value at all, unlike the input box, which gives an empty string.
      EXPECT_EQ(*chosen, dir.filePath("Stampa_20240131.txt"));
    } else {
      EXPECT_FALSE(chosen.has_value());
    }
  }
}

TEST_F(HostDialogsTest, DocumentsAndProgramsReportFailures) {
  QString error;
  EXPECT_FALSE(host.openDocument("/nessuna/cartella/manuale.pdf", &error));
  EXPECT_TRUE(error.contains("manuale.pdf")) << error.toStdString();
  // Cleared so that the next check reads only the message of startProgram.
  error.clear();
  EXPECT_FALSE(host.startProgram("/nessuna/cartella/programma", {}, &error));
  EXPECT_TRUE(error.contains("programma")) << error.toStdString();
  // "true" is the standard Unix command, found through the search path, which exits at once with
  // success.
  EXPECT_TRUE(host.startProgram("true", {}, &error));
}

TEST_F(HostDialogsTest, NoPrinterGivenMeansNoPrinter) {
  try {
    // The fixture gives the host no printer, so this call must throw. If it returned, FAIL would
    // end the test; an exception of another type would pass the catch and fail the test too.
    host.printer();
    FAIL() << "a printer without one";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::StampanteNonDisponibile);
  }
}

}  // namespace host_dialogs_test
}  // namespace
