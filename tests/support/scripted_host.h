#pragma once

#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "support/recording_printer.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace support {

// The Host of the tests: it answers message boxes, input boxes and file dialogs from a script,
// records everything the forms asked of the desktop, and runs modal forms through callbacks that
// play the person. A message box, dialog or modal form that the script did not expect fails the
// test; so does a scripted answer that was never used.
class ScriptedHost : public platform::Host {
 public:
  struct Message {
    QString text;
    int style = 0;
    QString title;
  };
  struct Input {
    QString prompt;
    QString title;
    QString initial;
  };
  struct Folder {
    QString title;
    QString initialDir;
  };
  struct ProgramStart {
    QString program;
    QStringList arguments;
  };
  struct WorkEvent {
    enum class Kind { Begin, Progress, End };
    Kind kind = Kind::Begin;
    QString text;
    int value = 0;
    int maximum = 0;
  };
  using FormScript = std::function<void(platform::Form&)>;

  // The printer is a RecordingPrinter of the host's own unless the test gives another.
  ScriptedHost() = default;
  explicit ScriptedHost(platform::Printer& printer) : printer_(&printer) {}
  ~ScriptedHost() override;
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  // The script, consumed in order.
  // The next message box gets `answer` (mb::Yes, ...); with `containing`, its text must contain it.
  void answerMessage(int answer, const QString& containing = {});
  // The same, after the person has done `meanwhile` (freed the disk, closed a file, ...).
  void answerMessage(int answer, const QString& containing, std::function<void()> meanwhile);
  // Every message box beyond the script is recorded and answered by `answer` instead of failing the
  // test: for runs on damaged input, whose questions cannot be told beforehand.
  void answerAnyMessage(std::function<int(const Message&)> answer) { anyMessage_ = std::move(answer); }
  void answerInput(const QString& answer, const QString& promptContaining = {});
  // Nothing: the person cancels the dialog.
  void answerSaveFile(std::optional<QString> path);
  void answerOpenFile(std::optional<QString> path);
  void answerFolder(std::optional<QString> path);
  // The next modal showing of the form named `formName` runs `script`, which must close it.
  void onModal(const QString& formName, FormScript script);
  template <class T>
  void onModal(const QString& formName, std::function<void(T&)> script) {
    onModal(formName, [script = std::move(script)](platform::Form& form) { script(dynamic_cast<T&>(form)); });
  }
  // Every modal showing beyond the script runs `script`, which must close the form: for runs on
  // damaged input, whose dialogs cannot be told beforehand.
  void onAnyModal(FormScript script) { anyModal_ = std::move(script); }
  void setOpenDocumentResult(bool ok, const QString& error = {});
  void setStartProgramResult(bool ok, const QString& error = {});
  void setPrinter(platform::Printer& printer) { printer_ = &printer; }
  RecordingPrinter& recordingPrinter() { return recordingPrinter_; }

  // What the forms did.
  const std::vector<Message>& messages() const { return messages_; }
  QStringList messageTexts() const;
  const std::vector<Input>& inputs() const { return inputs_; }
  const std::vector<platform::FileDialogRequest>& saveDialogs() const { return saveDialogs_; }
  const std::vector<platform::FileDialogRequest>& openDialogs() const { return openDialogs_; }
  const std::vector<Folder>& folderDialogs() const { return folderDialogs_; }
  const QStringList& modalsShown() const { return modalsShown_; }
  const QStringList& documentsOpened() const { return documentsOpened_; }
  const std::vector<ProgramStart>& programsStarted() const { return programsStarted_; }
  int beeps() const { return beeps_; }
  const std::vector<WorkEvent>& work() const { return work_; }
  // The last progress reported from the work event `from` on; null when none came.
  const WorkEvent* lastProgress(std::size_t from) const {
    const WorkEvent* last = nullptr;
    for (std::size_t i = from; i < work_.size(); ++i)
      if (work_[i].kind == WorkEvent::Kind::Progress) last = &work_[i];
    return last;
  }
  int workDepth() const { return workDepth_; }
  int doEventsCalls() const { return doEventsCalls_; }
  // The person presses "Interrompi" when the `n`-th progress (from 1, counted from this call on)
  // of the long work comes.
  void stopWorkAtProgress(int n) {
    stopAtProgress_ = n;
    progressSeen_ = 0;
  }
  // The same when the windows are let repaint for the `n`-th time (doEvents, from 1, counted from
  // this call on), as during a wait for another workstation's lock.
  void stopWorkAtDoEvents(int n) {
    stopAtDoEvents_ = n;
    doEventsSeen_ = 0;
  }

  // Modeless forms still open, in the order they were shown.
  std::vector<platform::Form*> openForms() const override;
  platform::Form* findOpenForm(const QString& name) const;
  template <class T>
  T* findOpenForm(const QString& name) const {
    return dynamic_cast<T*>(findOpenForm(name));
  }

  // platform::Host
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
  void beginWork(const QString& text) override;
  void progress(int value, int maximum, const QString& text = {}) override;
  void endWork() override;
  void doEvents() override;
  platform::Printer& printer() override;

 private:
  struct MessageAnswer {
    int answer;
    QString containing;
    std::function<void()> meanwhile;
  };
  struct InputAnswer {
    QString answer;
    QString containing;
  };
  struct ModalScript {
    QString formName;
    FormScript script;
  };

  RecordingPrinter recordingPrinter_;
  platform::Printer* printer_ = &recordingPrinter_;
  std::deque<MessageAnswer> messageAnswers_;
  std::function<int(const Message&)> anyMessage_;
  std::deque<InputAnswer> inputAnswers_;
  std::deque<std::optional<QString>> saveAnswers_;
  std::deque<std::optional<QString>> openAnswers_;
  std::deque<std::optional<QString>> folderAnswers_;
  std::deque<ModalScript> modalScripts_;
  FormScript anyModal_;
  bool openDocumentOk_ = true;
  QString openDocumentError_;
  bool startProgramOk_ = true;
  QString startProgramError_;

  std::vector<Message> messages_;
  std::vector<Input> inputs_;
  std::vector<platform::FileDialogRequest> saveDialogs_;
  std::vector<platform::FileDialogRequest> openDialogs_;
  std::vector<Folder> folderDialogs_;
  QStringList modalsShown_;
  QStringList documentsOpened_;
  std::vector<ProgramStart> programsStarted_;
  int beeps_ = 0;
  std::vector<WorkEvent> work_;
  int workDepth_ = 0;
  int stopAtProgress_ = 0;
  int progressSeen_ = 0;
  int doEventsCalls_ = 0;
  int stopAtDoEvents_ = 0;
  int doEventsSeen_ = 0;

  std::vector<std::unique_ptr<platform::Form>> open_;
  // Closed forms stay alive until the host goes: their handlers may still be running.
  std::vector<std::unique_ptr<platform::Form>> closed_;
};

}  // namespace support
