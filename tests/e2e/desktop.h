#pragma once

#include "e2e/accessibility.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace e2e {

// A virtual screen the suite runs on.
struct Screen {
  const char* name;  // for the test's name
  int width;
  int height;
  bool windowManager;
};

// A step a person could not take, or a result that did not come: the message says which.
class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the suite starts on the demo database made once for all the tests (put in place before it
// starts, as it would have made it itself), or makes its demo database itself, as on a first start;
// or, on a home a run of the suite has used, on a fresh demo database in place of the one that run
// changed, with the rest of the data folder (the files the run wrote) as it left it: a second
// installation of the demo that receives the first one's files.
enum class Demo { MadeBefore, MadeByTheSuite, FreshDatabase };

// Generous: a slow machine running every test at once still gets there; a fault never waits longer.
inline constexpr int kDeadlineMs = 45000;

// A desktop of its own for one run of the suite: a virtual X display (on a display number the
// X server picks, so that runs go side by side), a window manager when asked, a session bus with
// the accessibility bus, a fresh home, and the suite started there. The person's input goes in as
// real X events (xdotool); the controls are found where the suite's accessibility tree says they
// are. Everything started is stopped again, whatever way the test ends.
class Desktop {
 public:
  Desktop(const Screen& screen, QString resultsDir);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  void startSuite(Demo demo = Demo::MadeBefore);
  bool suiteRunning() const;
  // Waits until the suite, asked to end, has ended of itself; fails when it crashed or did not end.
  void waitForSuiteEnd(int timeoutMs = kDeadlineMs);
  QString home() const { return home_.path(); }
  QString settingsFile() const;
  // A value of the local settings file, empty when the file, section or key is missing.
  QString setting(const QString& section, const QString& key) const;

  // The tree as it is now, always read afresh.
  Tree tree();
  // Whether the trees read from now on tell each button's key binding.
  void readKeyBindings(bool on);
  // Waits until the window with this title is on the screen and returns the tree that shows it.
  // A top-level window must also be a mapped X window with that title. A message box that comes
  // up instead (with another title) ends the wait with its text.
  Tree waitForWindow(const QString& title, int timeoutMs = kDeadlineMs);
  void waitForWindowGone(const QString& title, int timeoutMs = kDeadlineMs);
  // Waits until the condition holds on the tree; what describes the awaited result for the failure.
  Tree waitUntil(const QString& what, const std::function<bool(const Tree&)>& condition,
                 int timeoutMs = kDeadlineMs);
  // The titles of the mapped top-level X windows.
  QStringList topLevelTitles();

  // A left click in the middle of the part of the control that is on the screen.
  void click(const QString& window, const QStringList& roles, const QString& name);
  // The same for a control without a name: pick gives the node (or -1) in the window's tree, what
  // tells which control it is for a failure message.
  void click(const QString& window, const std::function<int(const Tree&, int window)>& pick,
             const QString& what);
  // Opens a menu of the main window's menu bar and picks an entry.
  void chooseMenu(const QString& menu, const QString& entry);
  void type(const QString& text);
  void key(const QString& keys);
  // The message box the tree shows answered with the keys; waits until it is gone, or another
  // message has come: another text, or the same text in a box of its own. Gives the text answered.
  QString answerTheMessageBox(const Tree& shown, const QString& keys = QStringLiteral("Return"));

  // A picture of the whole screen into the results folder, as a person sees it.
  void screenshot(const QString& name);
  // The screen as a person sees it, or the part of it in `part` (screen coordinates).
  QImage picture(const QRect& part = {});
  // Keeps the screen and the settings file beside the suite's output in the results folder.
  void keepEvidence();
  QString suiteOutput() const;

 private:
  struct Started {
    QString what;
    std::unique_ptr<QProcess> process;
  };

  QProcess& spawn(const QString& what, const QString& program, const QStringList& args,
                  const QProcessEnvironment& env, const QString& outputFile = {});
  QByteArray run(const QString& program, const QStringList& args, int timeoutMs = 20000);
  // The person's input (xdotool's arguments): after it, the next look reads the tree afresh.
  void send(const QStringList& args);
  void clickAt(const QPoint& at);
  // The tree just read, when nothing was sent to the suite since and it is fresh enough; else null.
  const Tree* recent() const;
  // A click on a control that the tree just read shows ready; false, with nothing sent, otherwise.
  bool clickInRecent(const QString& window, const std::function<int(const Tree&, int window)>& pick);
  // A window's picture (xwd's arguments naming it).
  QImage capture(const QStringList& window);
  void startServer(const Screen& screen);
  void startWindowManager();
  void startSessionBus();
  QProcessEnvironment environment() const;
  bool topLevelShown(const QString& title);
  // The ids of the mapped top-level X windows with this title.
  QStringList topLevelIds(const QString& title);
  QString where(const Tree& tree, int node) const;

  QString resultsDir_;
  QTemporaryDir home_;
  QRect screen_;
  QString display_;
  QString busAddress_;
  QProcess* suite_ = nullptr;
  std::vector<Started> started_;
  std::unique_ptr<TreeReader> reader_;
  bool keyBindings_ = false;
  // The last tree read, when it was read and whether input went to the suite since; and the
  // top-level window that tree was checked against the X windows for.
  Tree last_;
  QElapsedTimer lastRead_;
  bool inputSince_ = true;
  QString mappedInLast_;
};

}  // namespace e2e
