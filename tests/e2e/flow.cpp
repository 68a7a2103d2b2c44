/*
 * Carries out the shared steps of the flow tests by reading the suite's accessibility tree and
 * sending input through a Desktop. FlowDesktop owns that Desktop from open to close, and the
 * FlowTest steps reach it through d(), so they work only between the two. Most steps wait for a
 * window, act on it, then wait for the result, because the suite reacts in its own time.
 */
#include "e2e/flow.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>

namespace e2e {

void FlowDesktop::open(const Screen& screen) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Parameterised tests have slashes in their names: "Wide/Flow.Prints/Small" becomes
  // "Wide_Flow.Prints_Small", one folder instead of nested ones.
  const QString test = QStringLiteral("%1.%2")
                           .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))
                           .replace(QLatin1Char('/'), QLatin1Char('_'));
  results_ = QStringLiteral(BRONDAL_BUILD_DIR "/tests/e2e/results/") + test;
  desktop_ = std::make_unique<Desktop>(screen, results_);
}

// The evidence comes before the reset, since destroying the Desktop ends the suite and its screen.
// The pointer is null when the Desktop's constructor threw.
void FlowDesktop::close(bool failed) {
  if (failed && desktop_) {
    desktop_->keepEvidence();
    std::fprintf(stderr, "Screen, settings and the suite's output kept in %s\n", qPrintable(results_));
  }
  desktop_.reset();
}

QString FlowTest::waitForMainWindow() {
  QString title;
  d().waitUntil(QStringLiteral("the main window"), [&](const Tree& t) {
    for (const Node& n : t.nodes())
      if (n.role == QLatin1String("frame") && n.showing && n.name.startsWith(kMainTitle)) title = n.name;
    return !title.isEmpty();
  });
  // The first wait matches a prefix in the tree and learns the full title; this one also needs a
  // mapped X window with exactly that title.
  d().waitForWindow(title);
  return title;
}

void FlowTest::setTheAdministratorsPassword() {
  d().waitForWindow(kPasswordDialog);
  d().click(kPasswordDialog, kPasswordBox, QStringLiteral("Nuova password"));
  d().type(kPassword);
  d().click(kPasswordDialog, kPasswordBox, QStringLiteral("Conferma nuova password"));
  d().type(kPassword);
  d().click(kPasswordDialog, kButton, QStringLiteral("OK"));
  d().waitForWindowGone(kPasswordDialog);
  waitForMainWindow();
}

// Returns right after OK without waiting for the window to go; logInFromTheMenu adds that wait.
void FlowTest::logIn(const QString& password) {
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

void FlowTest::logInFromTheMenu(const QString& menu, const QString& entry) {
  d().chooseMenu(menu, entry);
  logIn(kPassword);
  d().waitForWindowGone(kLogin);
}

void FlowTest::takeTheProposedPrinter() {
  d().waitForWindow(kPrinterChoice);
  d().click(kPrinterChoice, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(kPrinterChoice);
}

void FlowTest::choose(const QString& window, const QString& option) {
  d().click(window, kBox, option);
  d().waitUntil(QStringLiteral("\"%1\" chosen in \"%2\"").arg(option, window), [&](const Tree& t) {
    // Looked up afresh in each tree, as a node's index holds only for the tree it came from.
    const int box = t.find(t.window(window), kBox, option);
    return box >= 0 && t.nodes()[std::size_t(box)].checked;
  });
}

// The title isn't known beforehand, so the first showing dialog other than the printer choice is
// taken.
Tree FlowTest::waitForTheSaveDialog(QString& title) {
  d().waitUntil(QStringLiteral("the dialog that asks for the file's name"), [&](const Tree& now) {
    for (const Node& n : now.nodes())
      if (n.showing && (n.role == QLatin1String("file chooser") || n.role == QLatin1String("dialog")) &&
          n.name != kPrinterChoice) {
        title = n.name;
        return true;
      }
    return false;
  });
  // Under a window manager the focus can reach the name field a moment after the dialog shows.
  QElapsedTimer focusWait;
  focusWait.start();
  return d().waitUntil(QStringLiteral("the focus in the save dialog"), [&](const Tree& now) {
    for (const int box : now.all(now.window(title), QStringLiteral("text")))
      if (now.nodes()[std::size_t(box)].focused) return true;
    // After 5000 ms this holds even without focus, well before the 45000 ms deadline, so the
    // caller must check the focus in the returned tree.
    return focusWait.elapsed() > 5000;
  });
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Screen's namespace.
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

// GoogleTest accepts only unique names of letters, digits and underscores here.
std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
  return info.param.name;
}

QString pageLabel(const Tree& t) {
  for (const int label : t.all(t.window(kPreview), QStringLiteral("label")))
    if (t.nodes()[std::size_t(label)].name.startsWith(QLatin1String("Pagina ")))
      return t.nodes()[std::size_t(label)].name;
  return {};
}

// Several text boxes are joined with no separator: "ab" and "cd" give "abcd".
QString previewText(const Tree& t) {
  QString text;
  for (const int box : t.all(t.window(kPreview), QStringLiteral("text")))
    text += t.nodes()[std::size_t(box)].text;
  return text;
}

}  // namespace e2e
