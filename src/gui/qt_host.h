#pragma once

#include "gui/main_window.h"
#include "platform/forms/host.h"
#include "platform/printer/printer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QMdiSubWindow;
class QWidget;

namespace gui {

class FormView;
class InputBlocker;

// The Host of the running program: Qt's dialogs for the forms' questions, the generic renderer for
// the forms themselves (modeless ones as sub-windows of the main window, modal ones as dialogs),
// the desktop for documents and programs, and the hold on input during long work.
class QtHost : public platform::Host {
 public:
  // The host owns the printer; without one, printer() reports the printer as not available.
  explicit QtHost(std::unique_ptr<platform::Printer> printer = nullptr);
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // Modeless forms open inside it and long work shows its progress in its status bar; without it
  // they are windows of their own.
  void setMainWindow(MainWindow* window);
  MainWindow* mainWindow() const { return mainWindow_; }

  // Closes every open modeless form, asking each (QueryUnload with `mode`); false when one refused.
  bool closeAllForms(platform::UnloadMode mode = platform::UnloadMode::MdiForm);
  // The view of a form on screen, modal or modeless; null when it is not shown.
  FormView* viewOf(const platform::Form& form) const;
  // The view of the window the person works in: the modal form on top, else the active window
  // inside the main window (or the active form window of its own); null when it is no form's.
  FormView* activeView() const;
  std::vector<platform::Form*> openForms() const override;
  bool isWorking() const { return workDepth_ > 0; }

  // An exception of a kind the windows do not know (neither platform::Errore nor std::exception)
  // thrown by form code that Qt runs - a click, a key, an activation, a close - ends that action
  // only: it goes to the program's handler, which gives true when it knows the kind and has dealt
  // with it; otherwise (or without a handler) a generic error box is shown. It never crosses Qt's
  // event loop, so the other windows keep their work.
  using UnknownExceptionHandler = std::function<bool(std::exception_ptr)>;
  void setUnknownExceptionHandler(UnknownExceptionHandler handler) { unknownHandler_ = std::move(handler); }
  void unknownException(std::exception_ptr error) noexcept;

  int messageBox(const QString& text, int style = platform::mb::OkOnly, const QString& title = {}) override;
  QString inputBox(const QString& prompt, const QString& title = {}, const QString& initial = {}) override;
  std::optional<QString> saveFileName(const platform::FileDialogRequest& request) override;
  std::optional<QString> openFileName(const platform::FileDialogRequest& request) override;
  std::optional<QString> chooseFolder(const QString& title, const QString& initialDir) override;
  void showForm(std::unique_ptr<platform::Form> form) override;
  void showModal(platform::Form& form) override;
  bool closeForm(platform::Form& form, platform::UnloadMode mode = platform::UnloadMode::Code) override;
  void activateForm(platform::Form& form) override;
  bool openDocument(const QString& path, QString* error = nullptr) override;
  bool startProgram(const QString& program, const QStringList& arguments, QString* error = nullptr) override;
  void beep() override;
  void progress(int value, int maximum, const QString& text = {}) override;
  void doEvents() override;
  platform::Printer& printer() override;

 private:
  struct Window;

  void beginWork(const QString& text) override;
  void endWork() override;

  Window* find(const platform::Form& form) const;
  QWidget* dialogParent() const;
  QString titleOr(const QString& title) const;
  void showProgress(const QString& text, int value, int maximum);
  void processEvents();
  // Sizes a form's sub-window to its controls inside the main window's area, all of it in view.
  void fitInArea(QMdiSubWindow* sub, const FormView& view);
  // Ends the dialog of a closed modal form, or hides a modeless one's window for destroyLater().
  void takeDown(platform::Form& form);
  // The window that takes the keyboard when `closing` goes: the one that opened it, else the one
  // used last before it; null when no other is open.
  QMdiSubWindow* successorOf(const Window& closing) const;
  // Takes a closed form's window down once none of the form's handlers is running.
  void destroyLater(platform::Form* form);
  void destroy(platform::Form* form);
  std::optional<QString> fileDialog(const platform::FileDialogRequest& request, bool save);

  std::unique_ptr<platform::Printer> printer_;
  QPointer<MainWindow> mainWindow_;
  std::vector<std::unique_ptr<Window>> windows_;
  QPointer<QWidget> lastActivated_;
  // The sub-windows in the order they were last used, the last one last.
  std::vector<QPointer<QMdiSubWindow>> used_;
  std::unique_ptr<InputBlocker> blocker_;
  std::unique_ptr<QWidget> progressWindow_;
  int workDepth_ = 0;
  QString workText_;
  QElapsedTimer sinceEvents_;
  UnknownExceptionHandler unknownHandler_;
  // Receives the queued calls of the host; they die with it.
  QObject context_;
  // Hands Alt and a letter to the active window's form before the menu bar and the other windows.
  std::unique_ptr<QObject> accessKeys_;
};

}  // namespace gui
