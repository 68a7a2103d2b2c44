#pragma once

// What every flow on the real program shares: the titles and roles the flows look windows and
// controls up by, the desktop of one test with the evidence kept when it fails, the steps the flows
// take on the way to what they check, and the texts of the preview window.
#include "e2e/desktop.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace e2e {

inline const QString kPassword = QStringLiteral("Segreteria2024");
inline const QString kMainTitle = QStringLiteral("Brondal Report Versione ");
inline const QString kPasswordDialog = QStringLiteral("Cambio Password");
inline const QString kLogin = QStringLiteral("Accesso al Programma");
inline const QString kPrinterChoice = QStringLiteral("Scelta Stampante");
inline const QString kStaff = QStringLiteral("STAMPE PARAMETRICHE DA AREA PERSONALE");
inline const QString kPreview = QStringLiteral("Visualizza file su Video");

inline const QStringList kButton = {QStringLiteral("push button")};
inline const QStringList kBox = {QStringLiteral("check box"), QStringLiteral("radio button")};
inline const QStringList kText = {QStringLiteral("text")};
inline const QStringList kPasswordBox = {QStringLiteral("password text")};

// The desktop of the test under way, its results in a folder named after the test; when the test
// has failed, the screen, settings and the suite's output are kept there.
class FlowDesktop {
 public:
  void open(const Screen& screen);
  void close(bool failed);
  Desktop& desktop() { return *desktop_; }
  const QString& results() const { return results_; }

 private:
  QString results_;
  std::unique_ptr<Desktop> desktop_;
};

// A test of a flow: the suite on a desktop of its own, on the screen the test gives, and the steps
// by which the flows reach what they check.
class FlowTest : public ::testing::Test {
 protected:
  virtual Screen screen() const = 0;

  void SetUp() override { flow_.open(screen()); }
  void TearDown() override { flow_.close(HasFailure()); }

  Desktop& d() { return flow_.desktop(); }

  // The main window's title once the window is on the screen.
  QString waitForMainWindow();
  // The administrator's password, asked for on a database that has none yet, set; then the main
  // window.
  void setTheAdministratorsPassword();
  // The login window answered as ADMIN (typed where the window proposes another user) with this
  // password, and OK.
  void logIn(const QString& password);
  // A menu entry that asks for the login first, and the login with the password; the login window
  // gone.
  void logInFromTheMenu(const QString& menu, const QString& entry);
  // The printer proposed taken, where a window asks for one (the first print window of a fresh home).
  void takeTheProposedPrinter();
  // Picks an option of a form and waits until the form shows it chosen.
  void choose(const QString& window, const QString& option);
  // The dialog of a run that asks for a file's name, once a text field of it has the keyboard (or
  // five seconds on, for the failure to say): the tree then, the dialog's title in `title`.
  Tree waitForTheSaveDialog(QString& title);

  FlowDesktop flow_;
};

// The screen's name, for the tests' parameters and names.
void PrintTo(const Screen& screen, std::ostream* out);
std::string screenName(const ::testing::TestParamInfo<Screen>& info);

// The text of the preview's "Pagina n di m" label.
QString pageLabel(const Tree& t);
// The text of the page the preview shows.
QString previewText(const Tree& t);

}  // namespace e2e
