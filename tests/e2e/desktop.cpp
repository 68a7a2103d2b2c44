#include "e2e/desktop.h"

#include "e2e/demo_seed.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QThread>

#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>

namespace e2e {

namespace {

constexpr int kPollMs = 150;
// How long a tree just read still stands for the screen, for a click, when nothing was sent to the
// suite since: about what a read itself takes on a loaded machine, so it is no older than a fresh
// read's first answers would be by the time its last came.
constexpr int kFreshMs = 100;

// The pauses between two looks at the suite while waiting for it: short at first, since most answers
// come at once, then longer, so that a long run is not slowed by being asked all the time. While the
// suite has not published its tree yet a look only asks the bus who is on it, so the pauses stay short.
class Pauses {
 public:
  void take(const Tree& seen) {
    if (seen.empty()) {
      QThread::msleep(kStartingMs);
      return;
    }
    QThread::msleep(ms_);
    ms_ = std::min(ms_ * 3 / 2, 600);
  }

 private:
  static constexpr int kStartingMs = 50;
  int ms_ = 100;
};

// A title as an exact match for xdotool's extended regular expression.
QString exactPattern(const QString& title) {
  QString pattern = QStringLiteral("^");
  for (const QChar c : title) {
    if (QStringLiteral(".[]()*+?{}|^$\\").contains(c)) pattern += QLatin1Char('\\');
    pattern += c;
  }
  return pattern + QLatin1Char('$');
}

void stopGroup(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  const qint64 pid = process.processId();
  if (pid > 0) ::kill(-pid_t(pid), SIGTERM);
  if (!process.waitForFinished(5000)) {
    if (pid > 0) ::kill(-pid_t(pid), SIGKILL);
    process.waitForFinished(5000);
  }
}

}  // namespace

Desktop::Desktop(const Screen& screen, QString resultsDir) : resultsDir_(std::move(resultsDir)) {
  QDir(resultsDir_).removeRecursively();
  QDir().mkpath(resultsDir_);
  if (!home_.isValid()) throw StepFailed("cannot create a fresh home folder");
  for (const char* dir : {".config", ".local/share", ".cache", "runtime"}) QDir(home_.path()).mkpath(dir);
  QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  screen_ = QRect(0, 0, screen.width, screen.height);
  try {
    startServer(screen);
    if (screen.windowManager) startWindowManager();
    startSessionBus();
  } catch (...) {
    for (auto it = started_.rbegin(); it != started_.rend(); ++it) stopGroup(*it->process);
    throw;
  }
}

Desktop::~Desktop() {
  reader_.reset();
  // The suite first, the X server last: nothing is left waiting for a display that went away.
  for (auto it = started_.rbegin(); it != started_.rend(); ++it) stopGroup(*it->process);
}

QProcess& Desktop::spawn(const QString& what, const QString& program, const QStringList& args,
                         const QProcessEnvironment& env, const QString& outputFile) {
  auto process = std::make_unique<QProcess>();
  // Nobody reads these pipes while the test waits: a full pipe would stop the program.
  if (outputFile.isEmpty()) {
    process->setStandardErrorFile(QProcess::nullDevice());
  } else {
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardOutputFile(outputFile);
  }
  process->setProgram(program);
  process->setArguments(args);
  process->setProcessEnvironment(env);
  // A group of its own, so that whatever it starts in turn is stopped with it; and stopped by the
  // system too should this test program be killed before it can stop it.
  process->setChildProcessModifier([] {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  });
  process->start();
  if (!process->waitForStarted(10000))
    throw StepFailed(
        QStringLiteral("cannot start %1 (%2): %3").arg(what, program, process->errorString()).toStdString());
  started_.push_back({what, std::move(process)});
  return *started_.back().process;
}

QByteArray Desktop::run(const QString& program, const QStringList& args, int timeoutMs) {
  QProcess process;
  process.setProcessEnvironment(environment());
  process.start(program, args);
  if (!process.waitForStarted(10000))
    throw StepFailed(QStringLiteral("cannot run %1: %2").arg(program, process.errorString()).toStdString());
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished(5000);
    throw StepFailed(QStringLiteral("%1 %2 did not end within %3 s")
                         .arg(program, args.join(QLatin1Char(' ')))
                         .arg(timeoutMs / 1000)
                         .toStdString());
  }
  if (process.exitStatus() != QProcess::NormalExit)
    throw StepFailed(QStringLiteral("%1 %2 crashed").arg(program, args.join(QLatin1Char(' '))).toStdString());
  return process.readAllStandardOutput();
}

void Desktop::startServer(const Screen& screen) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  QProcess& server =
      spawn(QStringLiteral("the X server"), QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width).arg(screen.height),
             QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")},
            env);
  QElapsedTimer clock;
  clock.start();
  QByteArray out;
  while (!out.contains('\n')) {
    if (clock.elapsed() > kDeadlineMs || server.state() == QProcess::NotRunning)
      throw StepFailed("the X server did not tell its display number");
    server.waitForReadyRead(kPollMs);
    out += server.readAllStandardOutput();
  }
  display_ = QLatin1Char(':') + QString::fromLatin1(out.trimmed());
}

void Desktop::startWindowManager() {
  spawn(QStringLiteral("the window manager"), QStringLiteral("openbox"), {QStringLiteral("--sm-disable")},
        environment(), QDir(resultsDir_).filePath(QStringLiteral("window-manager-output.txt")));
  QElapsedTimer clock;
  clock.start();
  // The manager is there once it names its check window on the root window.
  while (!run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
              .contains("window id")) {
    if (clock.elapsed() > kDeadlineMs) throw StepFailed("the window manager did not come up");
    QThread::msleep(kPollMs);
  }
}

void Desktop::startSessionBus() {
  QProcess& bus =
      spawn(QStringLiteral("the session bus"), QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
            environment());
  QElapsedTimer clock;
  clock.start();
  QByteArray out;
  while (!out.contains('\n')) {
    if (clock.elapsed() > kDeadlineMs || bus.state() == QProcess::NotRunning)
      throw StepFailed("the session bus did not tell its address");
    bus.waitForReadyRead(kPollMs);
    out += bus.readAllStandardOutput();
  }
  busAddress_ = QString::fromLatin1(out.trimmed());
}

QProcessEnvironment Desktop::environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER", "NO_AT_BRIDGE",
                           "XAUTHORITY", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP",
                           "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("HOME"), home_.path());
  // No program of the desktop opens documents: the suite then says where a file it wrote lies, the
  // same on every machine, and a flow checks that message instead of guessing which came.
  QStringList path;
  for (const QString& dir : env.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (!QFileInfo(QDir(dir).filePath(QStringLiteral("xdg-open"))).isExecutable()) path << dir;
  env.insert(QStringLiteral("PATH"), path.join(QLatin1Char(':')));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral(".config")));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral(".local/share")));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral(".cache")));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  if (!display_.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display_);
  if (!busAddress_.isEmpty()) env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
  return env;
}

void Desktop::startSuite(Demo demo) {
  if (suiteRunning()) throw StepFailed("the suite is started again while it is still running");
  inputSince_ = true;
  const QString data = home_.filePath(QStringLiteral(".local/share/BrondalReport"));
  if (demo == Demo::MadeBefore) putDemoInPlace(data);
  if (demo == Demo::FreshDatabase) putFreshDemoDatabaseInPlace(data);
  // The program of an earlier start is another name on the accessibility bus.
  reader_.reset();
  mappedInLast_.clear();
  // The output of an earlier start is kept before the new one's.
  const QString output = QDir(resultsDir_).filePath(QStringLiteral("suite-output.txt"));
  if (suite_ != nullptr) {
    QFile::remove(output + QStringLiteral(".1"));
    QFile::rename(output, output + QStringLiteral(".1"));
  }
  suite_ = &spawn(QStringLiteral("the suite"), QStringLiteral(BRONDAL_E2E_SUITE), {}, environment(), output);
}

void Desktop::waitForSuiteEnd(int timeoutMs) {
  if (suite_ == nullptr) throw StepFailed("the suite was never started");
  if (!suite_->waitForFinished(timeoutMs) && suite_->state() != QProcess::NotRunning)
    throw StepFailed(QStringLiteral("the suite was still running %1 s after it was asked to end")
                         .arg(timeoutMs / 1000)
                         .toStdString());
  if (suite_->exitStatus() != QProcess::NormalExit || suite_->exitCode() != 0)
    throw StepFailed(QStringLiteral("the suite did not end cleanly (exit code %1):\n%2")
                         .arg(suite_->exitCode())
                         .arg(suiteOutput())
                         .toStdString());
}

bool Desktop::suiteRunning() const {
  return suite_ != nullptr && suite_->state() != QProcess::NotRunning;
}

QString Desktop::suiteOutput() const {
  QFile file(QDir(resultsDir_).filePath(QStringLiteral("suite-output.txt")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString Desktop::settingsFile() const {
  return home_.filePath(QStringLiteral(".config/BrondalReport/BrondalReport.ini"));
}

QString Desktop::setting(const QString& section, const QString& key) const {
  QFile file(settingsFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString header = QLatin1Char('[') + section + QLatin1Char(']');
  bool inSection = false;
  for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      inSection = line.compare(header, Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (inSection && eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1).trimmed();
  }
  return {};
}

void Desktop::readKeyBindings(bool on) {
  keyBindings_ = on;
  if (reader_) reader_->setReadsKeyBindings(on);
}

Tree Desktop::tree() {
  if (!suiteRunning()) throw StepFailed("the suite is no longer running:\n" + suiteOutput().toStdString());
  if (!reader_) {
    reader_ = std::make_unique<TreeReader>(busAddress_);
    reader_->setReadsKeyBindings(keyBindings_);
  }
  Tree now;
  QString error;
  // Input sent while the tree is read may show in it or not: it counts as sent after this read.
  inputSince_ = false;
  if (!reader_->read(long(suite_->processId()), now, error)) {
    inputSince_ = true;
    throw StepFailed("the suite's accessibility tree cannot be read: " + error.toStdString());
  }
  last_ = now;
  lastRead_.start();
  mappedInLast_.clear();
  return now;
}

const Tree* Desktop::recent() const {
  if (!inputSince_ && lastRead_.isValid() && lastRead_.elapsed() < kFreshMs && suiteRunning()) return &last_;
  return nullptr;
}

void Desktop::send(const QStringList& args) {
  inputSince_ = true;
  run(QStringLiteral("xdotool"), args);
}

QStringList Desktop::topLevelTitles() {
  QProcess search;
  search.setProcessEnvironment(environment());
  // Exit status 1 only says that nothing matched.
  search.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("."), QStringLiteral("getwindowname"), QStringLiteral("%@")});
  if (!search.waitForFinished(20000)) {
    search.kill();
    search.waitForFinished(5000);
    throw StepFailed("xdotool search did not end");
  }
  return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList Desktop::topLevelIds(const QString& title) {
  QProcess search;
  search.setProcessEnvironment(environment());
  search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--name"), exactPattern(title)});
  if (!search.waitForFinished(20000)) {
    search.kill();
    search.waitForFinished(5000);
    throw StepFailed("xdotool search did not end");
  }
  // Exit status 1 only says that nothing matched.
  QStringList ids =
      QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ids.sort();
  return ids;
}

bool Desktop::topLevelShown(const QString& title) {
  return !topLevelIds(title).isEmpty();
}

QString Desktop::answerTheMessageBox(const Tree& shown, const QString& keys) {
  const int box = shown.messageBox();
  if (box < 0) throw StepFailed("no message box to answer");
  const QString said = shown.labels(box);
  const QString title = shown.nodes()[std::size_t(box)].name;
  const QStringList before = title.isEmpty() ? QStringList() : topLevelIds(title);
  key(keys);
  waitUntil(QStringLiteral("the message closed"), [&](const Tree& now) {
    if (now.messageBox() < 0 || now.labels(now.messageBox()) != said) return true;
    // The same message again comes in a window of its own.
    return !before.isEmpty() && topLevelIds(title) != before;
  });
  return said;
}

Tree Desktop::waitUntil(const QString& what, const std::function<bool(const Tree&)>& condition,
                        int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  Pauses pauses;
  for (;;) {
    Tree now = tree();
    if (condition(now)) return now;
    if (clock.elapsed() > timeoutMs)
      throw StepFailed(QStringLiteral("%1: not seen within %2 s. Windows on the screen: %3")
                           .arg(what)
                           .arg(timeoutMs / 1000)
                           .arg(topLevelTitles().join(QStringLiteral(", ")))
                           .toStdString());
    pauses.take(now);
  }
}

Tree Desktop::waitForWindow(const QString& title, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  Pauses pauses;
  for (;;) {
    Tree now = tree();
    if (const int w = now.window(title); w >= 0) {
      // A window inside the main window has no X window of its own.
      bool inner = false;
      for (int p = now.nodes()[std::size_t(w)].parent; p >= 0; p = now.nodes()[std::size_t(p)].parent)
        inner = inner || isWindowRole(now.nodes()[std::size_t(p)].role);
      if (inner || topLevelShown(title)) {
        if (!inner) mappedInLast_ = title;
        return now;
      }
    }
    if (const int box = now.messageBox(); box >= 0 && now.nodes()[std::size_t(box)].name != title)
      throw StepFailed(
          QStringLiteral("waiting for the window \"%1\", the suite showed the message \"%2\": %3")
              .arg(title, now.nodes()[std::size_t(box)].name, now.labels(box))
              .toStdString());
    if (clock.elapsed() > timeoutMs)
      throw StepFailed(
          QStringLiteral("the window \"%1\" did not come up within %2 s. X windows on the screen: %3. "
                         "The suite's windows: %4")
              .arg(title)
              .arg(timeoutMs / 1000)
              .arg(topLevelTitles().join(QStringLiteral(", ")), now.windows())
              .toStdString());
    pauses.take(now);
  }
}

void Desktop::waitForWindowGone(const QString& title, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  Pauses pauses;
  for (;;) {
    const Tree now = tree();
    if (now.window(title) < 0 && !topLevelShown(title)) return;
    if (clock.elapsed() > timeoutMs)
      throw StepFailed(QStringLiteral("the window \"%1\" was still open after %2 s")
                           .arg(title)
                           .arg(timeoutMs / 1000)
                           .toStdString());
    pauses.take(now);
  }
}

QString Desktop::where(const Tree& tree, int node) const {
  const QRect a = tree.nodes()[std::size_t(node)].area;
  return QStringLiteral("(%1,%2 %3x%4)").arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height());
}

void Desktop::click(const QString& window, const QStringList& roles, const QString& name) {
  click(
      window, [&](const Tree& t, int w) { return t.find(w, roles, name); },
      QStringLiteral("%1 \"%2\"").arg(roles.join(QLatin1Char('/')), name));
}

bool Desktop::clickInRecent(const QString& window, const std::function<int(const Tree&, int window)>& pick) {
  const Tree* seen = recent();
  if (seen == nullptr) return false;
  const Tree& now = *seen;
  const int w = now.window(window);
  if (w < 0) return false;
  const int node = pick(now, w);
  if (node < 0 || !now.nodes()[std::size_t(node)].enabled) return false;
  const QRect visible = now.visibleArea(node) & screen_;
  if (visible.isEmpty()) return false;
  bool inner = false;
  for (int p = now.nodes()[std::size_t(w)].parent; p >= 0; p = now.nodes()[std::size_t(p)].parent)
    inner = inner || isWindowRole(now.nodes()[std::size_t(p)].role);
  if (!inner && mappedInLast_ != window) {
    if (!topLevelShown(window)) return false;
    mappedInLast_ = window;
  }
  clickAt(visible.center());
  return true;
}

void Desktop::click(const QString& window, const std::function<int(const Tree&, int window)>& pick,
                    const QString& what) {
  // Right after a wait the tree it read serves, when the control is ready in it; anything else is
  // looked at afresh, with the reasons of a failure.
  if (clickInRecent(window, pick)) return;
  const Tree now = waitForWindow(window);
  const int w = now.window(window);
  const int node = pick(now, w);
  if (node < 0)
    throw StepFailed(
        QStringLiteral("no %1 in the window \"%2\":\n%3").arg(what, window, now.describe(w)).toStdString());
  const QRect visible = now.visibleArea(node) & screen_;
  if (visible.isEmpty())
    throw StepFailed(QStringLiteral("the %1 of the window \"%2\" is not on the screen: it lies at %3, "
                                    "the window at %4, the screen is %5x%6")
                         .arg(what, window, where(now, node), where(now, w))
                         .arg(screen_.width())
                         .arg(screen_.height())
                         .toStdString());
  if (!now.nodes()[std::size_t(node)].enabled)
    throw StepFailed(
        QStringLiteral("the %1 of the window \"%2\" is disabled").arg(what, window).toStdString());
  clickAt(visible.center());
}

void Desktop::clickAt(const QPoint& at) {
  // xdotool waits its 100 ms between two clicks after the only one too: the time what a click starts
  // takes (the keyboard focus a window manager moves, a list that pops up) before the next step.
  send({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
        QStringLiteral("click"), QStringLiteral("1")});
}

void Desktop::chooseMenu(const QString& menu, const QString& entry) {
  const QString mainWindowRole = QStringLiteral("menu item");
  // The menu bar as the tree just read shows it, when the menu is on the screen there; else as it is now.
  const auto onScreen = [&](const Tree& t) {
    const int m = t.find(-1, {mainWindowRole}, menu);
    return m >= 0 && !(t.visibleArea(m) & screen_).isEmpty();
  };
  const Tree* seen = recent();
  Tree now = seen != nullptr && onScreen(*seen) ? *seen : tree();
  int item = now.find(-1, {mainWindowRole}, menu);
  if (item < 0)
    throw StepFailed(QStringLiteral("the menu \"%1\" is not on the menu bar").arg(menu).toStdString());
  const QRect at = now.visibleArea(item) & screen_;
  if (at.isEmpty())
    throw StepFailed(QStringLiteral("the menu \"%1\" is not on the screen").arg(menu).toStdString());
  clickAt(at.center());
  now = waitUntil(QStringLiteral("the entry \"%1\" of the menu \"%2\"").arg(entry, menu), [&](const Tree& t) {
    const int menuItem = t.find(-1, {mainWindowRole}, menu);
    const int e = menuItem < 0 ? -1 : t.find(menuItem, {mainWindowRole}, entry);
    return e >= 0 && !(t.visibleArea(e) & screen_).isEmpty();
  });
  const int e = now.find(now.find(-1, {mainWindowRole}, menu), {mainWindowRole}, entry);
  clickAt((now.visibleArea(e) & screen_).center());
}

// The text goes in at xdotool's own pace (12 ms a key): the X server hands the keys to the suite in
// order, however fast they come. A key or a chord keeps its 30 ms after it, for what it starts.
void Desktop::type(const QString& text) {
  send({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("12"), QStringLiteral("--"), text});
}

void Desktop::key(const QString& keys) {
  send({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("--"), keys});
}

QImage Desktop::capture(const QStringList& window) {
  QProcess grab;
  grab.setProcessEnvironment(environment());
  grab.start(QStringLiteral("sh"),
             QStringList{QStringLiteral("-c"), QStringLiteral("xwd -silent \"$@\" | xwdtopnm 2>/dev/null"),
                         QStringLiteral("xwd")} +
                 window);
  if (!grab.waitForFinished(20000) || grab.exitCode() != 0) {
    grab.kill();
    grab.waitForFinished(5000);
    throw StepFailed("the screen's picture cannot be taken: xwd " +
                     window.join(QLatin1Char(' ')).toStdString());
  }
  return QImage::fromData(grab.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
}

void Desktop::screenshot(const QString& name) {
  const QImage screen = picture();
  const QString file = QDir(resultsDir_).filePath(name + QStringLiteral(".png"));
  // Quality 80 is zlib's fastest level: the same pixels, written in a fraction of the time.
  if (!screen.save(file, "PNG", 80))
    throw StepFailed("the screen's picture cannot be written to " + file.toStdString());
}

QImage Desktop::picture(const QRect& part) {
  QImage screen = capture({QStringLiteral("-root")});
  if (screen.isNull()) throw StepFailed("the screen's picture cannot be read");
  // Under a window manager the capture of the root leaves black what lies in the manager's frames
  // when the server keeps those apart (as it does for a dialog): the area of each window, from the
  // lowest to the topmost, is then taken from the window itself.
  const QString stacking = QString::fromLatin1(
      run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
  static const QRegularExpression ids(QStringLiteral("0x[0-9a-fA-F]+"));
  QPainter painter(&screen);
  for (auto it = ids.globalMatch(stacking.mid(stacking.indexOf(QLatin1Char('#')) + 1)); it.hasNext();) {
    const QString id = it.next().captured();
    const QString info = QString::fromLatin1(run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}));
    if (!info.contains(QLatin1String("IsViewable"))) continue;
    const auto number = [&](const char* label) {
      const QRegularExpressionMatch m =
          QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
      return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    const QRect area(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                     number("Height"));
    const QRect shown = area & screen.rect();
    if (shown.isEmpty()) continue;
    // What the root shows of it is kept unless it came out all black.
    bool black = true;
    for (int y = shown.top(); black && y <= shown.bottom(); y += 4)
      for (int x = shown.left(); black && x <= shown.right(); x += 4)
        black = (screen.pixel(x, y) & 0xFFFFFFu) == 0;
    if (!black) continue;
    const QImage own = capture({QStringLiteral("-id"), id});
    if (!own.isNull()) painter.drawImage(area.topLeft(), own);
  }
  painter.end();
  return part.isNull() ? screen : screen.copy(part);
}

void Desktop::keepEvidence() {
  try {
    screenshot(QStringLiteral("failure"));
  } catch (const std::exception&) {
    // The evidence is a help, never a second failure.
  }
  QFile::copy(settingsFile(), QDir(resultsDir_).filePath(QStringLiteral("BrondalReport.ini")));
}

}  // namespace e2e
