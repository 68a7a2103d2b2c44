// The suite as a school office uses it: started on a virtual display with a fresh home, driven by
// X input events, each step checked by what the suite shows or writes.
#include "e2e/desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <tuple>

namespace e2e {

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

namespace {

const QString kPassword = QStringLiteral("Segreteria2024");
const QString kMainTitle = QStringLiteral("Brondal Report Versione ");
const QString kPasswordDialog = QStringLiteral("Cambio Password");
const QString kLogin = QStringLiteral("Accesso al Programma");
const QString kPrinterChoice = QStringLiteral("Scelta Stampante");
const QString kStaff = QStringLiteral("STAMPE PARAMETRICHE DA AREA PERSONALE");
const QString kServices = QStringLiteral("Dati in Stampa da Servizi");
const QString kPreview = QStringLiteral("Visualizza file su Video");
const QString kStudents = QStringLiteral("STAMPE PARAMETRICHE ALUNNI-TUTORI-CURRICOLO-ISCRIZIONI");
const QString kPayroll = QStringLiteral("STAMPE PARAMETRICHE DA AREA RETRIBUZIONI");
const QString kDocuments = QStringLiteral("STAMPA DOCUMENTI DA AREA PERSONALE");
const QString kDocumentSettings = QStringLiteral("Parametri per la Gestione dei Documenti");
const QString kValue = QStringLiteral("Sostituzione Parametri Dipendente");
const QString kWrongLogin =
    QStringLiteral("Siamo spiacenti, il nome dell'utente o la password non sono corretti");

const QStringList kButton = {QStringLiteral("push button")};
const QStringList kBox = {QStringLiteral("check box"), QStringLiteral("radio button")};
const QStringList kText = {QStringLiteral("text")};
const QStringList kPasswordBox = {QStringLiteral("password text")};
const QStringList kLabel = {QStringLiteral("label")};

constexpr Screen kScreens[] = {
    {"Screen1366x768", 1366, 768, false},
    {"Screen1366x768WindowManager", 1366, 768, true},
    {"Screen1920x1080", 1920, 1080, false},
    {"Screen1920x1080WindowManager", 1920, 1080, true},
};

// The suite on a desktop of its own; the screen comes from the test's parameters.
class SuiteFixture : public ::testing::Test {
 protected:
  virtual Screen screen() const = 0;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString test = QStringLiteral("%1.%2")
                             .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))
                             .replace(QLatin1Char('/'), QLatin1Char('_'));
    results_ = QStringLiteral(BRONDAL_BUILD_DIR "/tests/e2e/results/") + test;
    desktop_ = std::make_unique<Desktop>(screen(), results_);
  }

  void TearDown() override {
    if (HasFailure() && desktop_) {
      desktop_->keepEvidence();
      std::fprintf(stderr, "Screen, settings and the suite's output kept in %s\n", qPrintable(results_));
    }
    desktop_.reset();
  }

  Desktop& d() { return *desktop_; }

  // The main window's title once the window is on the screen.
  QString waitForMainWindow() {
    QString title;
    d().waitUntil(QStringLiteral("the main window"), [&](const Tree& t) {
      for (const Node& n : t.nodes())
        if (n.role == QLatin1String("frame") && n.showing && n.name.startsWith(kMainTitle)) title = n.name;
      return !title.isEmpty();
    });
    d().waitForWindow(title);
    return title;
  }

  // First start on a fresh home: the administrator's password is asked for before anything else.
  void startAndSetPassword() {
    d().startSuite();
    const Tree t = d().waitForWindow(kPasswordDialog);
    const int w = t.window(kPasswordDialog);
    ASSERT_GE(t.find(w, kText, QStringLiteral("Utente")), 0);
    EXPECT_EQ(t.nodes()[std::size_t(t.find(w, kText, QStringLiteral("Utente")))].text,
              QStringLiteral("ADMIN"));
    d().click(kPasswordDialog, kPasswordBox, QStringLiteral("Nuova password"));
    d().type(kPassword);
    d().click(kPasswordDialog, kPasswordBox, QStringLiteral("Conferma nuova password"));
    d().type(kPassword);
    d().click(kPasswordDialog, kButton, QStringLiteral("OK"));
    d().waitForWindowGone(kPasswordDialog);
    waitForMainWindow();
    EXPECT_TRUE(d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("Ultimo_Utente")).isEmpty());
  }

  void logIn(const QString& password) {
    const Tree t = d().waitForWindow(kLogin);
    const int user = t.find(t.window(kLogin), kText, QStringLiteral("Utente"));
    ASSERT_GE(user, 0);
    if (t.nodes()[std::size_t(user)].text != QLatin1String("ADMIN")) {
      d().click(kLogin, kText, QStringLiteral("Utente"));
      d().type(QStringLiteral("ADMIN"));
    }
    d().click(kLogin, kPasswordBox, QStringLiteral("Password"));
    d().type(password);
    d().click(kLogin, kButton, QStringLiteral("OK"));
  }

  // A print window from the menu, logging in on the way; a fresh home has no printer chosen yet,
  // so the first print window asks for one, and the one proposed is taken.
  void openPrintWindow(const QString& menu, const QString& entry, const QString& title) {
    d().chooseMenu(menu, entry);
    logIn(kPassword);
    d().waitForWindowGone(kLogin);
    EXPECT_EQ(d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("Ultimo_Utente")),
              QStringLiteral("ADMIN"));
    d().waitForWindow(kPrinterChoice);
    d().click(kPrinterChoice, kButton, QStringLiteral("Ok"));
    d().waitForWindowGone(kPrinterChoice);
    d().waitForWindow(title);
  }

  void openStaffWindow() {
    openPrintWindow(QStringLiteral("PERSONALE"), QStringLiteral("Stampe Parametriche da Personale"), kStaff);
  }

  // Runs the print of a window to the preview, pages to the last page and closes the preview.
  void previewToTheLastPage(const QString& window, const QString& expected) {
    choose(window, QStringLiteral("Video"));
    d().click(window, kButton, QStringLiteral("OK"));
    d().waitForWindow(kPreview);
    // A long run shows its preview while it goes on; it can be printed once the run has ended.
    Tree t = d().waitUntil(QStringLiteral("the run of the preview ended"), [](const Tree& now) {
      const int tutto = now.find(now.window(kPreview), kButton, QStringLiteral("Stampa Tutto"));
      return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
    });
    d().screenshot(QStringLiteral("preview"));
    const QRegularExpression pages(QStringLiteral("^Pagina 1 di (\\d+)$"));
    const QRegularExpressionMatch first = pages.match(pageLabel(t));
    ASSERT_TRUE(first.hasMatch()) << "page label: " << pageLabel(t).toStdString();
    EXPECT_TRUE(previewText(t).contains(expected, Qt::CaseInsensitive))
        << "\"" << expected.toStdString() << "\" is missing from the first page:\n"
        << previewText(t).toStdString();

    // A print of one page has nowhere to go.
    if (first.captured(1) != QLatin1String("1")) {
      const QString last = QStringLiteral("Pagina %1 di %1").arg(first.captured(1));
      d().click(kPreview, kButton, QStringLiteral("Ultima >>"));
      d().waitUntil(QStringLiteral("\"%1\" in the preview").arg(last),
                    [&](const Tree& now) { return pageLabel(now) == last; });
    }

    d().click(kPreview, kButton, QStringLiteral("Fine"));
    d().waitForWindowGone(kPreview);
    d().waitForWindow(window);
  }

  // The PDF printer's run from its save dialog on: the file's name typed, the message that tells
  // where the file went and "Elaborazione terminata" closed from the keyboard; gives the file's text.
  QString saveThePdf(const QString& pdf) {
    // The save dialog: the file's name goes in its name field, in focus when the dialog opens.
    QString dialog;
    const Tree t =
        d().waitUntil(QStringLiteral("the dialog that asks for the PDF file's name"), [&](const Tree& now) {
          for (const Node& n : now.nodes())
            if (n.showing && (n.role == QLatin1String("file chooser") || n.role == QLatin1String("dialog")) &&
                n.name != kPrinterChoice) {
              dialog = n.name;
              return true;
            }
          return false;
        });
    const int w = t.window(dialog);
    int field = -1;
    for (const int box : t.all(w, QStringLiteral("text")))
      if (t.nodes()[std::size_t(box)].focused) field = box;
    EXPECT_GE(field, 0) << "no name field in focus in the save dialog \"" << dialog.toStdString() << "\":\n"
                        << t.describe(w).toStdString();
    if (field < 0) return {};
    d().key(QStringLiteral("ctrl+a"));
    d().type(pdf);
    d().key(QStringLiteral("Return"));

    const Tree told = d().waitUntil(QStringLiteral("the message that tells where the PDF was saved"),
                                    [](const Tree& now) { return now.messageBox() >= 0; });
    const int box = told.messageBox();
    const QString message = told.labels(box);
    EXPECT_TRUE(message.contains(pdf)) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Sub "))) << message.toStdString();
    // The message bears the window's caption as its title, so it is closed from the keyboard.
    d().key(QStringLiteral("Return"));
    // Then the run ends as every printer run does.
    d().waitUntil(QStringLiteral("\"Elaborazione terminata\""), [](const Tree& now) {
      return now.messageBox() >= 0 &&
             now.labels(now.messageBox()).contains(QStringLiteral("Elaborazione terminata"));
    });
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the message closed"), [](const Tree& now) { return now.messageBox() < 0; });

    EXPECT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000));
    EXPECT_EQ(text.exitCode(), 0) << text.readAllStandardError().toStdString();
    return QString::fromUtf8(text.readAllStandardOutput());
  }

  // Picks an option of a form and waits until the form shows it chosen.
  void choose(const QString& window, const QString& option) {
    d().click(window, kBox, option);
    d().waitUntil(QStringLiteral("\"%1\" chosen in \"%2\"").arg(option, window), [&](const Tree& t) {
      const int box = t.find(t.window(window), kBox, option);
      return box >= 0 && t.nodes()[std::size_t(box)].checked;
    });
  }

  // The text of the "Pagina n di m" label of the preview.
  static QString pageLabel(const Tree& t) {
    for (const int label : t.all(t.window(kPreview), QStringLiteral("label")))
      if (t.nodes()[std::size_t(label)].name.startsWith(QLatin1String("Pagina ")))
        return t.nodes()[std::size_t(label)].name;
    return {};
  }

  static QString previewText(const Tree& t) {
    QString text;
    for (const int box : t.all(t.window(kPreview), QStringLiteral("text")))
      text += t.nodes()[std::size_t(box)].text;
    return text;
  }

  QString results_;
  std::unique_ptr<Desktop> desktop_;
};

class SuiteOnScreen : public SuiteFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen screen() const override { return GetParam(); }
};

std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
  return info.param.name;
}

// The ways out of the login window.
enum class Cancel { AnnullaButton, EscKey };

class LoginOnScreen : public SuiteFixture, public ::testing::WithParamInterface<std::tuple<Screen, Cancel>> {
 protected:
  Screen screen() const override { return std::get<0>(GetParam()); }
};

std::string loginName(const ::testing::TestParamInfo<std::tuple<Screen, Cancel>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == Cancel::AnnullaButton ? "_AnnullaButton" : "_EscKey");
}

TEST_P(SuiteOnScreen, FirstStartSetsThePasswordAndTheStaffPrintPreviewsEveryPage) {
  startAndSetPassword();
  openStaffWindow();
  d().screenshot(QStringLiteral("staff-window"));

  d().click(kStaff, kButton, QStringLiteral("Servizi"));
  d().waitForWindow(kServices);
  choose(kServices, QStringLiteral("Data Inizio serv."));
  d().click(kServices, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(kServices);
  // The staff window marks the data area as used.
  d().waitUntil(QStringLiteral("\"Si\" beside the services button"), [](const Tree& t) {
    const auto boxes = t.all(t.window(kStaff), QStringLiteral("text"));
    return std::any_of(boxes.begin(), boxes.end(), [&](int b) {
      return t.nodes()[std::size_t(b)].name == QLatin1String("Altri Dati da:") &&
             t.nodes()[std::size_t(b)].text == QLatin1String("Si");
    });
  });

  previewToTheLastPage(kStaff, QStringLiteral("Data Iniz."));
}

TEST_P(LoginOnScreen, AWrongPasswordIsRefusedAndTheLoginCanStillBeCancelled) {
  startAndSetPassword();
  d().chooseMenu(QStringLiteral("PERSONALE"), QStringLiteral("Stampe Parametriche da Personale"));
  logIn(QStringLiteral("sbagliata"));
  const QString box = QStringLiteral("Brondal Report");
  const Tree t = d().waitForWindow(box);
  EXPECT_EQ(t.labels(t.window(box)), kWrongLogin);
  d().click(box, kButton, QStringLiteral("OK"));
  d().waitForWindowGone(box);
  d().waitForWindow(kLogin);

  if (std::get<1>(GetParam()) == Cancel::AnnullaButton)
    d().click(kLogin, kButton, QStringLiteral("Annulla"));
  else
    d().key(QStringLiteral("Escape"));
  d().waitForWindowGone(kLogin);
  EXPECT_LT(d().tree().window(kStaff), 0);
  EXPECT_TRUE(d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("Ultimo_Utente")).isEmpty());
  waitForMainWindow();
}

// No PDF viewer is installed on the test machine: the file is written all the same, and the person
// is told where it is.
TEST_P(SuiteOnScreen, TheStaffPrintOnThePdfPrinterWritesTheFileWithoutAViewer) {
  startAndSetPassword();
  openStaffWindow();
  choose(kStaff, QStringLiteral("Stampa"));
  d().click(kStaff, kButton, QStringLiteral("OK"));
  // The lines are wider than 132 characters: the suite offers the landscape sheet.
  const QString wide = QStringLiteral("Attenzione!");
  const Tree offer = d().waitForWindow(wide);
  EXPECT_TRUE(offer.labels(offer.window(wide)).contains(QStringLiteral("superiore a 132 caratteri")))
      << offer.labels(offer.window(wide)).toStdString();
  d().click(wide, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(wide);

  const QString pdf = QDir(d().home()).filePath(QStringLiteral("elenco-personale.pdf"));
  const QString content = saveThePdf(pdf);
  EXPECT_TRUE(content.contains(QStringLiteral("Cognome"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Elenco Personale con dati anagrafici")))
      << content.toStdString();
  d().waitForWindow(kStaff);
}

TEST_P(SuiteOnScreen, TheStudentPrintPreviewsEveryPage) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("ALUNNI"), QStringLiteral("Stampe Parametriche Area Alunni"), kStudents);
  d().screenshot(QStringLiteral("student-window"));
  choose(kStudents, QStringLiteral("Cognome"));
  previewToTheLastPage(kStudents, QStringLiteral("Cognome"));
}

TEST_P(SuiteOnScreen, TheWarehousePrintPreviewsTheArticlesOfTheSeat) {
  startAndSetPassword();
  const QString warehouse = QStringLiteral("STAMPE PARAMETRICE DA AREA MAGAZZINO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Magazzino"), warehouse);
  d().screenshot(QStringLiteral("warehouse-window"));
  previewToTheLastPage(warehouse, QStringLiteral("Quaderni a righe"));
}

// The warehouse print on the PDF printer: the landscape sheet taken, the file written with the
// seat's articles, the page heading and the footer line.
TEST_P(SuiteOnScreen, TheWarehousePrintOnThePdfPrinterWritesTheArticlesOfTheSeat) {
  startAndSetPassword();
  const QString warehouse = QStringLiteral("STAMPE PARAMETRICE DA AREA MAGAZZINO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Magazzino"), warehouse);
  choose(warehouse, QStringLiteral("Stampa"));
  d().click(warehouse, kButton, QStringLiteral("OK"));
  // The lines of the first built-in print are wider than 132 characters: the suite offers the
  // landscape sheet.
  const QString question = QStringLiteral("Attenzione!");
  const Tree asked = d().waitForWindow(question);
  EXPECT_TRUE(asked.labels(asked.window(question)).contains(QStringLiteral("superiore a 132 caratteri")))
      << asked.labels(asked.window(question)).toStdString();
  d().click(question, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(question);
  const QString pdf = QDir(d().home()).filePath(QStringLiteral("magazzino.pdf"));
  const QString content = saveThePdf(pdf);
  EXPECT_TRUE(content.contains(QStringLiteral("Quaderni a righe"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Foglio n. 0001"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Data di Stampa:"))) << content.toStdString();
  d().waitForWindow(warehouse);
}

// The first built-in print of the inventory window: the items of the seat's current inventory.
TEST_P(SuiteOnScreen, TheInventoryPrintPreviewsTheItemsOfTheSeat) {
  startAndSetPassword();
  const QString inventory = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Inventario"), inventory);
  d().screenshot(QStringLiteral("inventory-window"));
  previewToTheLastPage(inventory, QStringLiteral("Pianoforte verticale"));
}

// The first built-in print of the payroll window: the demo's pay summaries of the selected school.
TEST_P(SuiteOnScreen, ThePayrollPrintPreviewsEveryPage) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Stampe Parametriche Area Retribuzioni"),
                  kPayroll);
  d().screenshot(QStringLiteral("payroll-window"));
  // The whole year, so the run does not depend on today's month.
  choose(kPayroll, QStringLiteral("Registro Stipendi"));
  previewToTheLastPage(kPayroll, QStringLiteral("Registro dei compensi liquidati"));

  // The salary items of each pay summary under it, chosen in their dialog.
  const QString items = QStringLiteral("Liquidazioni e Voci Retributive");
  d().click(kPayroll, kButton, QStringLiteral("Parziali Liquidaz."));
  d().waitForWindow(items);
  for (const QString& box : {QStringLiteral("Descriz. Voce Retributiva"), QStringLiteral("Importo Voce Retribuiva")}) {
    d().click(items, kBox, box);
    d().waitUntil(QStringLiteral("\"%1\" ticked").arg(box), [&](const Tree& t) {
      const int found = t.find(t.window(items), kBox, box);
      return found >= 0 && t.nodes()[std::size_t(found)].checked;
    });
  }
  d().screenshot(QStringLiteral("payroll-items-dialog"));
  d().click(items, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(items);
  d().waitForWindow(kPayroll);
  previewToTheLastPage(kPayroll, QStringLiteral("STIPENDIO TABELLARE"));
}

// The payroll register of the year on the PDF printer: the landscape sheet taken, the file holds
// the heading of the register and the sheet number.
TEST_P(SuiteOnScreen, ThePayrollRegisterOnThePdfPrinterWritesItsHeading) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Stampe Parametriche Area Retribuzioni"),
                  kPayroll);
  choose(kPayroll, QStringLiteral("Registro Stipendi"));
  choose(kPayroll, QStringLiteral("Stampa"));
  d().click(kPayroll, kButton, QStringLiteral("OK"));
  const QString question = QStringLiteral("Attenzione!");
  const Tree asked = d().waitForWindow(question);
  EXPECT_TRUE(asked.labels(asked.window(question)).contains(QStringLiteral("superiore a 132 caratteri")))
      << asked.labels(asked.window(question)).toStdString();
  d().click(question, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(question);
  const QString pdf = QDir(d().home()).filePath(QStringLiteral("registro-stipendi.pdf"));
  const QString content = saveThePdf(pdf);
  EXPECT_TRUE(content.contains(QStringLiteral("Registro dei compensi liquidati"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Foglio n. 0001"))) << content.toStdString();
  d().waitForWindow(kPayroll);
}

// The budget window of the expense side: its first built-in lists the demo's commitments of the
// school and year of the work area (the seat 0005), the first of them on the first page.
TEST_P(SuiteOnScreen, TheBudgetPrintPreviewsTheCommitments) {
  startAndSetPassword();
  const QString budget = QStringLiteral("STAMPE DI CONTROLLO SU USCITE DI BILANCIO");
  openPrintWindow(QStringLiteral("BILANCIO"), QStringLiteral("Stampe Parametriche da Uscite di Bilancio"), budget);
  d().screenshot(QStringLiteral("budget-window"));
  previewToTheLastPage(budget, QStringLiteral("Acquisto carta per il plesso"));
}

TEST_P(SuiteOnScreen, TheStaffDocumentsWriteTheChosenEmployeesDocument) {
  startAndSetPassword();
  d().chooseMenu(QStringLiteral("PERSONALE"), QStringLiteral("Stampa Documenti da Personale"));
  logIn(kPassword);
  d().waitForWindowGone(kLogin);
  // A fresh home has no document settings: the window asks for its folders first.
  d().waitForWindow(kDocumentSettings);
  const QString templates = QDir(d().home()).filePath(QStringLiteral("modelli")) + QLatin1Char('/');
  const QString documents = QDir(d().home()).filePath(QStringLiteral("documenti")) + QLatin1Char('/');
  d().click(kDocumentSettings, kText, QStringLiteral("Path dei Files Immagine:"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(templates);
  d().click(kDocumentSettings, kText, QStringLiteral("Path dei Files Generati:"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(documents);
  d().click(kDocumentSettings, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(kDocumentSettings);
  d().waitForWindow(kDocuments);
  d().screenshot(QStringLiteral("documents-window"));
  // The shipped templates are in the templates folder; the list of the parameters is the first
  // saved definition, already chosen.
  EXPECT_TRUE(QFileInfo(templates + QStringLiteral("ParStDip.rtf")).isFile());

  // Every employee (no service or absence is asked), one document each, the employee chosen.
  d().click(kDocuments, kText, QStringLiteral("Anno Scol.:"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("9999"));
  choose(kDocuments, QStringLiteral("Salva Documenti"));
  choose(kDocuments, QStringLiteral("Dipend. a Scelta"));
  d().click(kDocuments, kButton, QStringLiteral("OK"));

  // The first employee: yes.
  d().waitUntil(QStringLiteral("the question on the first employee"), [](const Tree& now) {
    return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(QStringLiteral("soddisfa"));
  });
  d().key(QStringLiteral("Return"));
  // The 20 free values, each asked once: the first dialog's box keeps the answers for the run.
  // Every dialog bears the employee's name; each shows its own field, code 80 to 99, over its "#".
  for (int n = 1; n <= 20; ++n) {
    const QString field = QString::number(79 + n) + QStringLiteral("##");
    QString title;
    d().waitUntil(QStringLiteral("the value dialog of code %1").arg(79 + n), [&](const Tree& now) {
      for (const Node& node : now.nodes())
        if (node.showing && node.name.startsWith(kValue) && now.labels(now.window(node.name)).contains(field)) {
          title = node.name;
          return true;
        }
      return false;
    });
    // The value's box has the focus when the dialog opens.
    d().type(QStringLiteral("Val%1").arg(n));
    if (n == 1)
      d().click(title, kBox,
                QStringLiteral("Non richiedere la sostituzione dei campi per i documenti successivi al primo."));
    d().click(title, kButton, QStringLiteral("Ok"));
  }
  // The document is opened with the desktop's program; without one the suite says so. Then the
  // next employee is asked for, and the run ends there.
  const Tree next = d().waitUntil(QStringLiteral("the question on the second employee"), [](const Tree& now) {
    return now.messageBox() >= 0 && (now.labels(now.messageBox()).contains(QStringLiteral("soddisfa")) ||
                                     now.labels(now.messageBox()).contains(QStringLiteral("editor")));
  });
  if (next.labels(next.messageBox()).contains(QStringLiteral("editor"))) {
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the question on the second employee"), [](const Tree& now) {
      return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(QStringLiteral("soddisfa"));
    });
  }
  d().key(QStringLiteral("Escape"));
  d().waitUntil(QStringLiteral("the question closed"), [](const Tree& now) { return now.messageBox() < 0; });
  d().waitForWindow(kDocuments);

  const QStringList written = QDir(documents).entryList({QStringLiteral("*_ParStDip.rtf")}, QDir::Files);
  ASSERT_EQ(written.size(), 1) << written.join(QLatin1Char(' ')).toStdString();
  QFile document(documents + written.first());
  ASSERT_TRUE(document.open(QIODevice::ReadOnly));
  const QByteArray bytes = document.readAll();
  EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
  EXPECT_TRUE(bytes.endsWith("}\r\n"));
  EXPECT_TRUE(bytes.contains("Val1")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("Val20")) << bytes.constData();
  EXPECT_FALSE(bytes.contains("103###")) << bytes.constData();
}

// The attendance office adds a terminal site and finds it in the database as typed.
TEST_P(SuiteOnScreen, TheTerminalSitesWindowSavesANewSite) {
  startAndSetPassword();
  const QString sites = QStringLiteral("Tabella Sedi Terminali di Rilevazione Presenze");
  openPrintWindow(QStringLiteral("PRESENZE"), QStringLiteral("Gestione Tabella Sedi dei Terminali"), sites);
  d().screenshot(QStringLiteral("sites-window"));
  // The code field has the focus when the window opens; "9" is a site no one has yet.
  d().type(QStringLiteral("9"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the code made three characters"), [&](const Tree& t) {
    for (const int box : t.all(t.window(sites), QStringLiteral("text")))
      if (t.nodes()[std::size_t(box)].text == QLatin1String("009")) return true;
    return false;
  });
  d().click(sites, kText, QStringLiteral("Descrizione"));
  d().type(QStringLiteral("Portineria dell'ingresso nord"));
  d().click(sites, kButton, QStringLiteral("Salva"));

  const QString file = d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("File_Data_Base"));
  ASSERT_FALSE(file.isEmpty());
  QString stored;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e_sedi"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    d().waitUntil(QStringLiteral("the site in the database"), [&](const Tree&) {
      QSqlQuery q(db);
      q.prepare(QStringLiteral("SELECT fs_sedi_desc, fs_sedi_amm1 FROM tb_peo_sedi_brondal WHERE fs_sedi_id = ?"));
      q.addBindValue(QStringLiteral("009"));
      if (!q.exec() || !q.next()) return false;
      stored = q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
      return true;
    });
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("e2e_sedi"));
  EXPECT_EQ(stored, QStringLiteral("Portineria dell'ingresso nord| "));
  d().waitForWindow(sites);
}

INSTANTIATE_TEST_SUITE_P(Screens, SuiteOnScreen, ::testing::ValuesIn(kScreens), screenName);
INSTANTIATE_TEST_SUITE_P(Screens, LoginOnScreen,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(Cancel::AnnullaButton, Cancel::EscKey)),
                         loginName);

}  // namespace
}  // namespace e2e
