// The suite as a school office uses it: started on a virtual display with a fresh home, driven by
// X input events, each step checked by what the suite shows or writes.
#include "e2e/desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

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
    Tree t = d().waitForWindow(kPreview);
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
  ASSERT_GE(field, 0) << "no name field in focus in the save dialog \"" << dialog.toStdString() << "\":\n"
                      << t.describe(w).toStdString();
  const QString pdf = QDir(d().home()).filePath(QStringLiteral("elenco-personale.pdf"));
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

  ASSERT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(60000));
  ASSERT_EQ(text.exitCode(), 0) << text.readAllStandardError().toStdString();
  const QString content = QString::fromUtf8(text.readAllStandardOutput());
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

// The first built-in print of the payroll window: the demo's pay summaries of the selected school.
TEST_P(SuiteOnScreen, ThePayrollPrintPreviewsEveryPage) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Stampe Parametriche Area Retribuzioni"),
                  kPayroll);
  d().screenshot(QStringLiteral("payroll-window"));
  // The whole year, so the run does not depend on today's month.
  choose(kPayroll, QStringLiteral("Registro Stipendi"));
  previewToTheLastPage(kPayroll, QStringLiteral("Registro dei compensi liquidati"));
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

INSTANTIATE_TEST_SUITE_P(Screens, SuiteOnScreen, ::testing::ValuesIn(kScreens), screenName);
INSTANTIATE_TEST_SUITE_P(Screens, LoginOnScreen,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(Cancel::AnnullaButton, Cancel::EscKey)),
                         loginName);

}  // namespace
}  // namespace e2e
