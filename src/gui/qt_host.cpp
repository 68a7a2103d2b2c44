#include "gui/qt_host.h"

#include "gui/dialog_text.h"
#include "gui/form_view.h"
#include "gui/input_blocker.h"
#include "gui/main_window.h"
#include "platform/errors/errore.h"
#include "platform/forms/form.h"
#include "platform/forms/long_work.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

namespace mb = platform::mb;
using platform::Form;
using platform::UnloadMode;

namespace {

// A form's window routes the close box to the host, which asks the form first.
template <class Base>
class FormWindow : public Base {
 public:
  using Base::Base;
  std::function<void()> onCloseBox;
  bool hostClosing = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (hostClosing) {
      event->accept();
      return;
    }
    event->ignore();
    if (onCloseBox) onCloseBox();
  }
};

using FormSubWindow = FormWindow<QMdiSubWindow>;

class FormDialog : public FormWindow<QDialog> {
 public:
  using FormWindow<QDialog>::FormWindow;

 protected:
  // Escape belongs to the form: its cancel button, or nothing.
  void reject() override {}
};

// Dialogs shown in the middle of long work show the normal pointer.
class ArrowDuringWork {
 public:
  explicit ArrowDuringWork(bool working) : working_(working) {
    if (working_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowDuringWork() {
    if (working_) QGuiApplication::restoreOverrideCursor();
  }
  ArrowDuringWork(const ArrowDuringWork&) = delete;
  ArrowDuringWork& operator=(const ArrowDuringWork&) = delete;

 private:
  bool working_;
};

// A modal window takes the keyboard when it opens and hands it back, when it closes, to the window
// it came up over. Without a window manager nobody else does: the window below stays inactive, its
// first click only moves Qt's focus without telling the form, and its keys go nowhere.
class GiveBackActivation {
 public:
  explicit GiveBackActivation(QWidget* fallback) : previous_(QApplication::activeWindow()) {
    if (!previous_ && fallback != nullptr) previous_ = fallback->window();
  }
  ~GiveBackActivation() {
    // Asked even when Qt already counts it active: the window system may have put the focus elsewhere.
    if (!previous_ || !previous_->isVisible()) return;
    // A window still blocked by another modal one gets its turn when that one closes.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != previous_) return;
    previous_->activateWindow();
  }
  GiveBackActivation(const GiveBackActivation&) = delete;
  GiveBackActivation& operator=(const GiveBackActivation&) = delete;

 private:
  QPointer<QWidget> previous_;
};

void showActive(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

int runModal(QDialog& dialog) {
  const GiveBackActivation giveBack(dialog.parentWidget());
  // Modal before it shows: a window shown modeless stays so.
  dialog.setModal(true);
  showActive(dialog);
  return dialog.exec();
}

// A form inside a scroll area: when the room is smaller than the form, the form scrolls inside its
// own window, never the window's place.
QScrollArea* scrolling(FormView* view, QWidget* parent = nullptr) {
  auto* scroll = new QScrollArea(parent);
  // The window is no stop of the Tab key: only its controls are.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(view);
  return scroll;
}

// The size a form's window asks for inside `room`: its controls' size, or the whole room for a
// page; never more than the room. `decoration` is what the window adds around the form.
QSize sizeInside(const FormView& view, const QSize& decoration, const QSize& room) {
  const QSize wanted = view.showsPage() ? room : view.sizeHint() + decoration;
  return wanted.boundedTo(room).expandedTo(QSize(1, 1));
}

// Moves a window of `size` at `place` so that it lies inside `room`, its top-left corner first.
QPoint placeInside(QPoint place, const QSize& size, const QRect& room) {
  place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - size.width())));
  place.setY(std::max(room.top(), std::min(place.y(), room.bottom() + 1 - size.height())));
  return place;
}

// The part of the screen a window of its own may take, its frame and title bar left out (the window
// system adds them only once the window shows).
QRect screenRoom(const QWidget* widget) {
  const QScreen* screen =
      widget != nullptr && widget->screen() != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  return available.adjusted(8, 32, -8, -8);
}

// Calls back when a widget changes size.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(QWidget* watched, std::function<void()> onResize)
      : QObject(watched), onResize_(std::move(onResize)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Resize) onResize_();
    return false;
  }

 private:
  std::function<void()> onResize_;
};

struct ButtonAnswer {
  QMessageBox::StandardButton button;
  int answer;
};

std::vector<ButtonAnswer> buttonsOf(int style) {
  switch (style & 0x0F) {
    case mb::OkCancel: return {{QMessageBox::Ok, mb::Ok}, {QMessageBox::Cancel, mb::Cancel}};
    case mb::AbortRetryIgnore:
      return {{QMessageBox::Abort, mb::Abort},
              {QMessageBox::Retry, mb::Retry},
              {QMessageBox::Ignore, mb::Ignore}};
    case mb::YesNoCancel:
      return {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
    case mb::YesNo: return {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
    case mb::RetryCancel: return {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}};
    default: return {{QMessageBox::Ok, mb::Ok}};
  }
}

QMessageBox::Icon iconOf(int style) {
  switch (style & 0x70) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The box of an error of an unknown kind.
const QString kUnknownError = QStringLiteral(
    "Si è verificato un errore imprevisto: l'operazione è stata interrotta. Le altre finestre "
    "aperte non sono state toccate.");

QString errorText(const std::exception& error) {
  if (const auto* errore = dynamic_cast<const platform::Errore*>(&error))
    return QStringLiteral("Si è verificato l'errore %1 - %2")
        .arg(errore->numero())
        .arg(errore->descrizione());
  return QStringLiteral("Si è verificato l'errore: %1").arg(QString::fromLocal8Bit(error.what()));
}

// The letter or digit of Alt and a key, for the access keys of the forms' captions; null otherwise.
QChar accessKeyPressed(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if ((modifiers & Qt::AltModifier) == 0 || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0)
    return {};
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(char16_t(u'A' + (key - Qt::Key_A)));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return QChar(char16_t(u'0' + (key - Qt::Key_0)));
  return {};
}

// Alt and a letter go first to the form of the window the person works in: its button (or box)
// with that access key is pressed, and the menu bar hears the key only when that form has none.
// Qt's own mnemonics would compete with the menu bar's, and reach the windows behind.
class AccessKeys : public QObject {
 public:
  explicit AccessKeys(const QtHost& host) : host_(host) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    (void)watched;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QChar letter = accessKeyPressed(*key);
    if (letter.isNull()) return false;
    FormView* view = host_.activeView();
    if (view == nullptr) return false;
    if (event->type() == QEvent::ShortcutOverride) {
      // Taken: the key comes as a key press instead of going to the shortcuts.
      if (!view->hasAccessKey(letter)) return false;
      key->accept();
      return true;
    }
    return view->pressAccessKey(letter);
  }

 private:
  const QtHost& host_;
};

}  // namespace

struct QtHost::Window {
  Form* form = nullptr;
  std::unique_ptr<Form> owned;  // modeless forms belong to the host
  QPointer<QWidget> frame;      // the sub-window, the dialog or the view itself
  QPointer<FormView> view;
  bool modal = false;
  bool closing = false;
  // The window that was in use when a form's code opened this one (a print's preview): it gets the
  // keyboard back when this one closes.
  QPointer<QMdiSubWindow> opener;
};

QtHost::QtHost(std::unique_ptr<platform::Printer> printer)
    : printer_(std::move(printer)),
      blocker_(std::make_unique<InputBlocker>()),
      accessKeys_(std::make_unique<AccessKeys>(*this)) {
  if (QCoreApplication* application = QCoreApplication::instance())
    application->installEventFilter(accessKeys_.get());
}

QtHost::~QtHost() {
  platform::long_work::forget(*this);
  if (workDepth_ > 0) {
    blocker_->stop();
    QGuiApplication::restoreOverrideCursor();
  }
  for (const auto& window : windows_) {
    if (window->view) window->view->detach();
    if (window->frame && !window->modal) delete window->frame;
  }
  windows_.clear();
}

void QtHost::setMainWindow(MainWindow* window) {
  mainWindow_ = window;
  if (window == nullptr) return;
  // The area never scrolls: a window left partly outside it by a smaller main window comes back in,
  // smaller if it must, and scrolls inside.
  new ResizeWatcher(window->mdiArea()->viewport(), [this] {
    if (!mainWindow_) return;
    const QRect room(QPoint(0, 0), mainWindow_->mdiArea()->viewport()->size());
    for (QMdiSubWindow* sub : mainWindow_->mdiArea()->subWindowList()) {
      if (room.contains(sub->geometry()) || sub->isMaximized() || sub->isMinimized()) continue;
      const QSize size = sub->size().boundedTo(room.size());
      sub->setGeometry(QRect(placeInside(sub->pos(), size, room), size));
    }
  });
  QObject::connect(window->mdiArea(), &QMdiArea::subWindowActivated, &context_, [this](QMdiSubWindow* sub) {
    if (sub == nullptr) return;
    std::erase_if(used_, [sub](const QPointer<QMdiSubWindow>& w) { return w.isNull() || w == sub; });
    used_.push_back(sub);
    if (sub == lastActivated_) return;
    lastActivated_ = sub;
    Form* form = nullptr;
    for (const auto& w : windows_)
      if (w->frame == sub && !w->closing) form = w->form;
    if (form == nullptr) return;
    try {
      form->runActivate();
    } catch (const std::exception& error) {
      messageBox(errorText(error), mb::Critical);
    } catch (...) {
      unknownException(std::current_exception());
    }
  });
  window->setFormsCloser([this] {
    try {
      return closeAllForms(UnloadMode::MdiForm);
    } catch (const std::exception& error) {
      messageBox(errorText(error), mb::Critical);
      return false;
    } catch (...) {
      unknownException(std::current_exception());
      return false;
    }
  });
}

QtHost::Window* QtHost::find(const Form& form) const {
  for (const auto& window : windows_)
    if (window->form == &form) return window.get();
  return nullptr;
}

FormView* QtHost::viewOf(const Form& form) const {
  const Window* window = find(form);
  return window != nullptr && !window->closing ? window->view.data() : nullptr;
}

FormView* QtHost::activeView() const {
  const auto viewIn = [this](const QWidget* frame) -> FormView* {
    for (const auto& window : windows_)
      if (window->frame == frame && !window->closing) return window->view.data();
    return nullptr;
  };
  if (const QWidget* modal = QApplication::activeModalWidget()) return viewIn(modal);
  const QWidget* active = QApplication::activeWindow();
  if (active == nullptr) return nullptr;
  if (mainWindow_ && active == mainWindow_.data()) return viewIn(mainWindow_->mdiArea()->activeSubWindow());
  return viewIn(active);
}

std::vector<Form*> QtHost::openForms() const {
  std::vector<Form*> forms;
  for (const auto& window : windows_)
    if (!window->modal && !window->closing) forms.push_back(window->form);
  return forms;
}

bool QtHost::closeAllForms(UnloadMode mode) {
  for (Form* form : openForms())
    if (!closeForm(*form, mode)) return false;
  return true;
}

QWidget* QtHost::dialogParent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return mainWindow_;
}

QString QtHost::titleOr(const QString& title) const {
  return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

int QtHost::messageBox(const QString& text, int style, const QString& title) {
  beforeAskingThePerson();
  QMessageBox box(dialogParent());
  box.setWindowTitle(titleOr(title));
  box.setText(displayLineBreaks(text));
  box.setIcon(iconOf(style));
  const std::vector<ButtonAnswer> buttons = buttonsOf(style);
  for (const ButtonAnswer& b : buttons) box.addButton(b.button);
  size_t defaultIndex = 0;
  if ((style & mb::DefaultButton3) != 0) {
    defaultIndex = 2;
  } else if ((style & mb::DefaultButton2) != 0) {
    defaultIndex = 1;
  }
  const ButtonAnswer& defaultButton = buttons[std::min(defaultIndex, buttons.size() - 1)];
  box.setDefaultButton(defaultButton.button);
  const ArrowDuringWork arrow(isWorking());
  runModal(box);
  const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
  for (const ButtonAnswer& b : buttons)
    if (b.button == clicked) return b.answer;
  // Closed without a button: as Escape, the cancel answer where there is one.
  for (const ButtonAnswer& b : buttons)
    if (b.answer == mb::Cancel) return b.answer;
  return buttons.size() == 1 ? buttons.front().answer : defaultButton.answer;
}

QString QtHost::inputBox(const QString& prompt, const QString& title, const QString& initial) {
  beforeAskingThePerson();
  QInputDialog dialog(dialogParent());
  dialog.setWindowTitle(titleOr(title));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(displayLineBreaks(prompt));
  dialog.setTextValue(initial);
  const ArrowDuringWork arrow(isWorking());
  return runModal(dialog) == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<QString> QtHost::fileDialog(const platform::FileDialogRequest& request, bool save) {
  beforeAskingThePerson();
  QFileDialog dialog(dialogParent(), request.title);
  const QString filter = qtFileFilter(request.filter);
  if (!filter.isEmpty()) dialog.setNameFilters(filter.split(QStringLiteral(";;")));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save || !request.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QString extension = request.defaultExt;
  if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
  if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
  if (!request.initialDir.isEmpty()) dialog.setDirectory(request.initialDir);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  const ArrowDuringWork arrow(isWorking());
  if (runModal(dialog) != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  return withDefaultExtension(files.first(), extension);
}

std::optional<QString> QtHost::saveFileName(const platform::FileDialogRequest& request) {
  return fileDialog(request, true);
}

std::optional<QString> QtHost::openFileName(const platform::FileDialogRequest& request) {
  return fileDialog(request, false);
}

std::optional<QString> QtHost::chooseFolder(const QString& title, const QString& initialDir) {
  beforeAskingThePerson();
  QFileDialog dialog(dialogParent(), title, initialDir);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  const ArrowDuringWork arrow(isWorking());
  if (runModal(dialog) != QDialog::Accepted) return std::nullopt;
  const QStringList folders = dialog.selectedFiles();
  if (folders.isEmpty() || folders.first().isEmpty()) return std::nullopt;
  return folders.first();
}

void QtHost::showForm(std::unique_ptr<Form> owned) {
  beforeAskingThePerson();
  Form& form = *owned;
  form.setShownModal(false);
  form.runLoad();
  if (!form.isLoaded()) return;  // it closed itself while loading

  auto window = std::make_unique<Window>();
  window->form = &form;
  window->owned = std::move(owned);
  auto* view = new FormView(form);
  window->view = view;
  Form* key = &form;
  auto closeBox = [this, key] {
    try {
      closeForm(*key, UnloadMode::ControlMenu);
    } catch (const std::exception& error) {
      messageBox(errorText(error), mb::Critical);
    } catch (...) {
      unknownException(std::current_exception());
    }
  };
  if (mainWindow_) {
    // Opened by the code of a window at work, not from the menu: that window is the one it answers.
    const bool byCode = isWorking() || std::any_of(windows_.begin(), windows_.end(), [](const auto& w) {
                          return !w->closing && w->form->isDispatching();
                        });
    if (byCode) window->opener = mainWindow_->mdiArea()->activeSubWindow();
    auto* sub = new FormSubWindow();
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWidget(scrolling(view));
    sub->setWindowTitle(form.caption());
    sub->onCloseBox = closeBox;
    window->frame = sub;
    windows_.push_back(std::move(window));
    mainWindow_->mdiArea()->addSubWindow(sub);
    lastActivated_ = sub;
    sub->show();
    fitInArea(sub, *view);
    // Some controls take their size from their contents on their first showing.
    QTimer::singleShot(0, sub, [this, sub, view] {
      if (mainWindow_) fitInArea(sub, *view);
    });
    mainWindow_->mdiArea()->setActiveSubWindow(sub);
    if (QApplication::activeModalWidget() == nullptr) mainWindow_->activateWindow();
  } else {
    view->setCloseRequest(closeBox);
    window->frame = view;
    windows_.push_back(std::move(window));
    const QRect room = screenRoom(view);
    const QSize size = sizeInside(*view, QSize(0, 0), room.size());
    view->resize(size);
    view->move(placeInside(room.center() - QPoint(size.width() / 2, size.height() / 2), size, room));
    view->show();
    if (QApplication::activeModalWidget() == nullptr) view->activateWindow();
  }
  form.runActivate();
}

void QtHost::showModal(Form& form) {
  beforeAskingThePerson();
  form.setShownModal(true);
  struct Reset {
    Form& form;
    ~Reset() { form.setShownModal(false); }
  } reset{form};
  form.runLoad();
  if (!form.isLoaded()) return;

  const GiveBackActivation giveBack(dialogParent());
  FormDialog dialog(dialogParent());
  dialog.setWindowTitle(form.caption());
  dialog.setModal(true);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* view = new FormView(form);
  layout->addWidget(scrolling(view, &dialog));
  // As large as its controls, inside the screen, once the style has given them their fonts.
  dialog.ensurePolished();
  const QRect room = screenRoom(dialog.parentWidget());
  const auto fit = [&dialog, view, room] { dialog.resize(sizeInside(*view, QSize(0, 0), room.size())); };
  fit();
  Form* key = &form;
  dialog.onCloseBox = [this, key] {
    try {
      closeForm(*key, UnloadMode::ControlMenu);
    } catch (const std::exception& error) {
      messageBox(errorText(error), mb::Critical);
    } catch (...) {
      unknownException(std::current_exception());
    }
  };
  auto window = std::make_unique<Window>();
  window->form = &form;
  window->frame = &dialog;
  window->view = view;
  window->modal = true;
  windows_.push_back(std::move(window));
  // The dialog goes with this call; so does its entry, whatever happens.
  struct Unregister {
    QtHost& host;
    Form* form;
    ~Unregister() {
      auto& windows = host.windows_;
      const auto it =
          std::find_if(windows.begin(), windows.end(), [this](const auto& w) { return w->form == form; });
      if (it == windows.end()) return;
      if ((*it)->view) (*it)->view->detach();
      windows.erase(it);
    }
  } unregister{*this, key};

  const ArrowDuringWork arrow(isWorking());
  showActive(dialog);
  fit();
  // Some controls take their size from their contents on their first showing.
  QTimer::singleShot(0, &dialog, fit);
  form.runActivate();
  if (form.isLoaded()) dialog.exec();
}

bool QtHost::closeForm(Form& form, UnloadMode mode) {
  try {
    if (!form.runUnload(mode)) return false;
  } catch (...) {
    // A failed Unload still unloads the form: its window goes too.
    if (!form.isLoaded()) takeDown(form);
    throw;
  }
  takeDown(form);
  return true;
}

void QtHost::fitInArea(QMdiSubWindow* sub, const FormView& view) {
  QMdiArea* area = mainWindow_->mdiArea();
  const QRect room(QPoint(0, 0), area->viewport()->size());
  const QMargins frame = sub->contentsMargins();
  const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QSize size = sizeInside(view, decoration, room.size());
  sub->resize(size);
  // Its top-left corner in view; the windows already open keep their places.
  sub->move(placeInside(view.showsPage() ? room.topLeft() : sub->pos(), size, room));
}

void QtHost::takeDown(Form& form) {
  Window* window = find(form);
  if (window == nullptr || window->closing) return;
  window->closing = true;
  // Hiding moves Qt's focus: the unloaded form must not hear of it.
  if (window->view) window->view->detach();
  if (window->modal) {
    if (auto* dialog = dynamic_cast<FormDialog*>(window->frame.data())) {
      dialog->hostClosing = true;
      dialog->done(0);
    }
    return;
  }
  if (auto* sub = dynamic_cast<FormSubWindow*>(window->frame.data())) {
    sub->hostClosing = true;
    // Before it hides, or the area would hand the keyboard to its windows by the order they opened.
    if (mainWindow_ && mainWindow_->mdiArea()->activeSubWindow() == sub)
      if (QMdiSubWindow* next = successorOf(*window)) mainWindow_->mdiArea()->setActiveSubWindow(next);
  }
  if (window->frame) window->frame->hide();
  destroyLater(&form);
}

QMdiSubWindow* QtHost::successorOf(const Window& closing) const {
  const auto usable = [this, &closing](const QMdiSubWindow* sub) {
    if (sub == nullptr || sub == closing.frame || !sub->isVisible()) return false;
    return std::any_of(windows_.begin(), windows_.end(),
                       [sub](const auto& w) { return w->frame == sub && !w->closing && !w->modal; });
  };
  if (usable(closing.opener)) return closing.opener;
  for (auto it = used_.rbegin(); it != used_.rend(); ++it)
    if (usable(*it)) return *it;
  return nullptr;
}

void QtHost::destroyLater(Form* form) {
  QTimer::singleShot(0, &context_, [this, form] { destroy(form); });
}

void QtHost::destroy(Form* form) {
  const auto it =
      std::find_if(windows_.begin(), windows_.end(), [form](const auto& w) { return w->form == form; });
  if (it == windows_.end()) return;
  if (form->isDispatching()) {
    // Not under one of its own handlers: try again once they are done.
    QTimer::singleShot(20, &context_, [this, form] { destroy(form); });
    return;
  }
  std::unique_ptr<Window> window = std::move(*it);
  windows_.erase(it);
  if (window->view) window->view->detach();
  if (window->frame) window->frame->deleteLater();
}

void QtHost::activateForm(Form& form) {
  Window* window = find(form);
  if (window == nullptr || !window->frame) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->frame.data()); sub != nullptr && mainWindow_) {
    mainWindow_->mdiArea()->setActiveSubWindow(sub);
  } else {
    window->frame->raise();
    window->frame->activateWindow();
  }
}

bool QtHost::openDocument(const QString& path, QString* error) {
  QString reason;
  if (!QFileInfo::exists(path)) {
    reason = QStringLiteral("Impossibile trovare il file %1").arg(path);
  } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
    reason = QStringLiteral("Nessun programma disponibile per aprire il file %1").arg(path);
  }
  if (reason.isEmpty()) return true;
  if (error != nullptr) *error = reason;
  return false;
}

bool QtHost::startProgram(const QString& program, const QStringList& arguments, QString* error) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  if (process.startDetached()) return true;
  if (error != nullptr)
    *error = QStringLiteral("Impossibile avviare il programma %1: %2").arg(program, process.errorString());
  return false;
}

void QtHost::beep() {
  if (checkingQuietly()) return;
  QApplication::beep();
}

void QtHost::showProgress(const QString& text, int value, int maximum) {
  if (mainWindow_) {
    mainWindow_->showProgress(text, value, maximum);
    return;
  }
  if (!progressWindow_) {
    progressWindow_ = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    progressWindow_->setWindowTitle(QGuiApplication::applicationDisplayName());
    auto* layout = new QVBoxLayout(progressWindow_.get());
    layout->addWidget(new QLabel(progressWindow_.get()));
    layout->addWidget(new QProgressBar(progressWindow_.get()));
    layout->addWidget(
        makeStopButton(progressWindow_.get(), [this] { platform::long_work::requestStop(*this); }), 0,
        Qt::AlignRight);
    progressWindow_->setMinimumWidth(320);
  }
  progressWindow_->findChild<QLabel*>()->setText(text);
  auto* bar = progressWindow_->findChild<QProgressBar*>();
  bar->setRange(0, std::max(maximum, 0));
  bar->setValue(maximum > 0 ? std::clamp(value, 0, maximum) : 0);
  progressWindow_->show();
}

void QtHost::beginWork(const QString& text) {
  platform::long_work::began(*this);
  if (workDepth_++ == 0) {
    // The one way the person's input still has: "Interrompi", or Esc.
    const auto stop = [this] { platform::long_work::requestStop(*this); };
    blocker_->setStopRequest(stop);
    if (mainWindow_) mainWindow_->setStopHandler(stop);
    blocker_->start();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  workText_ = text;
  showProgress(workText_, 0, 0);
  processEvents();
}

void QtHost::progress(int value, int maximum, const QString& text) {
  if (workDepth_ == 0) return;
  if (!text.isEmpty()) workText_ = text;
  showProgress(workText_, value, maximum);
  // Often enough for the windows to paint, not so often that the work slows down.
  if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= 50) processEvents();
}

void QtHost::endWork() {
  if (workDepth_ == 0) return;
  if (--workDepth_ == 0) {
    blocker_->stop();
    QGuiApplication::restoreOverrideCursor();
    if (mainWindow_) mainWindow_->hideProgress();
    if (progressWindow_) progressWindow_->hide();
  }
  // What waits for the end of the work comes once the person's input is back.
  platform::long_work::ended(*this);
}

void QtHost::unknownException(std::exception_ptr error) noexcept {
  try {
    if (unknownHandler_ && unknownHandler_(error)) return;
    messageBox(kUnknownError, mb::Critical);
  } catch (...) {
    // Nothing more can be told; the action has ended all the same.
  }
}

void QtHost::doEvents() {
  processEvents();
}

void QtHost::processEvents() {
  sinceEvents_.restart();
  // During long work the blocker drops the person's input; outside it, input waits for the loop.
  QCoreApplication::processEvents(workDepth_ > 0 ? QEventLoop::AllEvents
                                                 : QEventLoop::ExcludeUserInputEvents);
}

platform::Printer& QtHost::printer() {
  if (!printer_) throw platform::Errore(platform::codici::StampanteNonDisponibile);
  return *printer_;
}

}  // namespace gui
