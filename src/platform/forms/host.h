#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Form;
class Printer;

// Message box styles and answers, with the values the suite's procedures compare against.
namespace mb {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;

inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace mb

// Why a form is being closed, with the values the suite's QueryUnload handlers compare against.
enum class UnloadMode {
  ControlMenu = 0,  // the person closed the window (close box, system menu)
  Code = 1,         // the program unloads it
  AppWindows = 2,   // the desktop session ends
  TaskManager = 3,  // the system ends the program
  MdiForm = 4,      // the main window is closing
  Owner = 5,        // the window that owns it is closing
};

struct FileDialogRequest {
  QString title;
  QString initialDir;           // native folder to start in
  QString fileName;             // proposed name (may carry a folder)
  QString filter;               // "Testo (*.txt)|*.txt|Tutti (*.*)|*.*", as the suite writes filters
  QString defaultExt;           // "TXT": added when the chosen name has no extension
  bool overwritePrompt = true;  // save: ask before replacing an existing file
  bool mustExist = true;        // open: the file must exist
};

// Thrown by a host when a window asks the person something while it checks quietly a box the person
// passed without typing in it: the check ends there, unheard (see Form). It is no error, and no
// handler catches it but the form's own.
struct QuietCheckEnded {};

// Everything a form needs from the desktop. Forms never call the toolkit: the Qt host renders them
// and talks to the person, the scripted host of the tests answers from a script.
class Host {
 public:
  virtual ~Host() = default;

  // A message box; `style` is a buttons value plus an icon value (and a default button). Gives the
  // answer (mb::Ok, mb::Yes, ...). Line breaks in `text` are kept as given; the display normalises them.
  virtual int messageBox(const QString& text, int style = mb::OkOnly, const QString& title = {}) = 0;
  // An input box; "" when cancelled.
  virtual QString inputBox(const QString& prompt, const QString& title = {}, const QString& initial = {}) = 0;
  // File dialogs give the chosen native path, or nothing when cancelled.
  virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> chooseFolder(const QString& title, const QString& initialDir) = 0;

  // Shows a form without blocking; the host owns it until it closes.
  virtual void showForm(std::unique_ptr<Form> form) = 0;
  // Shows a form modally and returns when it has closed; the caller keeps ownership.
  virtual void showModal(Form& form) = 0;
  // Closes (unloads) a shown form: QueryUnload, then Unload. False when the form refused to close.
  // A form may close itself from its own handlers: the host keeps it alive until they return.
  virtual bool closeForm(Form& form, UnloadMode mode = UnloadMode::Code) = 0;
  // Brings an open form to the front.
  virtual void activateForm(Form& form) = 0;
  // The modeless forms still open, in the order they were shown.
  virtual std::vector<Form*> openForms() const = 0;

  // Opens a file with the program the desktop associates with it; false with a reason on failure.
  virtual bool openDocument(const QString& path, QString* error = nullptr) = 0;
  // Starts a program; false with a reason when it could not be started.
  virtual bool startProgram(const QString& program, const QStringList& arguments,
                            QString* error = nullptr) = 0;
  virtual void beep() = 0;

  // The progress of the long work under way (see WorkScope).
  virtual void progress(int value, int maximum, const QString& text = {}) = 0;
  // Lets the windows repaint in the middle of a long loop.
  virtual void doEvents() = 0;

  virtual Printer& printer() = 0;

  // The caption of the long work under way (the text its outermost WorkScope was given, the first
  // one that has one): the title of the boxes the work's lower layers show, such as the wait for
  // another workstation's lock. Empty outside long work.
  QString workTitle() const {
    for (const QString& title : workTitles_)
      if (!title.isEmpty()) return title;
    return {};
  }

 protected:
  // Each way of asking the person (message and input boxes, file and folder dialogs, a form shown)
  // calls it first: during a quiet check it throws QuietCheckEnded, so nothing reaches the person.
  void beforeAskingThePerson() const {
    if (quietChecks_ > 0) throw QuietCheckEnded{};
  }
  // A beep during a quiet check is not heard either.
  bool checkingQuietly() const { return quietChecks_ > 0; }

 private:
  friend class Form;
  int quietChecks_ = 0;

  friend class WorkScope;
  std::vector<QString> workTitles_;
  // Long work: while it runs the windows keep painting and the progress moves, but user input is
  // held back. Calls nest; the work ends with the outermost endWork(). Only a WorkScope begins and
  // ends it, so that no way out of the work (a message, a return, an exception) leaves the hold on.
  virtual void beginWork(const QString& text) = 0;
  virtual void endWork() = 0;
};

// Holds the host in "long work" for a scope.
class WorkScope {
 public:
  // `title`: the caption of the work's boxes (see Host::workTitle) when `text`, shown with its
  // progress, is not it.
  WorkScope(Host& host, const QString& text, const QString& title = {}) : host_(host) {
    host_.beginWork(text);
    host_.workTitles_.push_back(title.isEmpty() ? text : title);
  }
  ~WorkScope() {
    host_.workTitles_.pop_back();
    host_.endWork();
  }
  WorkScope(const WorkScope&) = delete;
  WorkScope& operator=(const WorkScope&) = delete;

 private:
  Host& host_;
};

}  // namespace platform
