/*
 * Stands in for the person at the screen: dialogs, message boxes and modal forms are answered from
 * queues a test fills beforehand, and what was asked is recorded. A question without an answer is
 * a test failure but still gets a reply, so the code under test can go on; an answer left over is
 * a failure in the destructor. Shown forms are owned in open_ and move to closed_ when they close,
 * so they live as long as the host. Long work is counted in workDepth_ and passed on to long_work,
 * through which a test can also ask for a stop.
 */
#include "support/scripted_host.h"

#include "platform/forms/long_work.h"

#include <gtest/gtest.h>

#include <utility>

namespace support {

namespace mb = platform::mb;

namespace {

std::string shown(const QString& text) {
  return text.toStdString();
}

// The answers a message box of this style offers, first button first.
std::vector<int> buttonsOf(int style) {
  // The low four bits of the style choose the buttons; the rest, such as the default button, is
  // masked off. An unknown choice falls back to a single Ok.
  switch (style & 0x0F) {
    case mb::OkCancel: return {mb::Ok, mb::Cancel};
    case mb::AbortRetryIgnore: return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo: return {mb::Yes, mb::No};
    case mb::RetryCancel: return {mb::Retry, mb::Cancel};
    default: return {mb::Ok};
  }
}

// Replies to a message box no test expected. The position is held to the last button there is:
// DefaultButton3 on a YesNo box gives min(2, 1) = 1, so No.
int defaultAnswer(int style) {
  const std::vector<int> buttons = buttonsOf(style);
  size_t which = 0;
  if ((style & mb::DefaultButton3) != 0) {
    which = 2;
  } else if ((style & mb::DefaultButton2) != 0) {
    which = 1;
  }
  return buttons[std::min(which, buttons.size() - 1)];
}

// Two cases return nullopt: a scripted nullopt, which is the person cancelling, and an empty
// queue, which is also a test failure. The detail only serves the failure's text.
template <class T>
std::optional<QString> nextPath(std::deque<std::optional<QString>>& answers, const char* what,
                                const T& detail) {
  if (answers.empty()) {
    ADD_FAILURE() << "Unexpected " << what << ": " << shown(detail);
    return std::nullopt;
  }
  // Both parts are copied out before pop_front destroys the entry.
  const bool given = answers.front().has_value();
  const QString path = answers.front().value_or(QString());
  answers.pop_front();
  return given ? std::optional<QString>(path) : std::nullopt;
}

}  // namespace

// Whatever was scripted and not used becomes a failure here, so a test also fails when an expected
// question is never asked.
ScriptedHost::~ScriptedHost() {
  // Comes first, so long_work keeps no tie to a host that is going away.
  platform::long_work::forget(*this);
  for (const MessageAnswer& answer : messageAnswers_)
    ADD_FAILURE() << "Expected message box never shown (answer " << answer.answer << ", text containing \""
                  << shown(answer.containing) << "\")";
  for (const InputAnswer& answer : inputAnswers_)
    ADD_FAILURE() << "Expected input box never shown (answer \"" << shown(answer.answer) << "\")";
  for (const ModalScript& script : modalScripts_)
    ADD_FAILURE() << "Expected modal form never shown: " << shown(script.formName);
  if (!saveAnswers_.empty()) ADD_FAILURE() << saveAnswers_.size() << " save dialog answers never used";
  if (!openAnswers_.empty()) ADD_FAILURE() << openAnswers_.size() << " open dialog answers never used";
  if (!folderAnswers_.empty()) ADD_FAILURE() << folderAnswers_.size() << " folder answers never used";
  if (workDepth_ != 0) ADD_FAILURE() << "Long work begun and never ended (depth " << workDepth_ << ")";
  // The forms go before the rest of the host they may refer to.
  open_.clear();
  closed_.clear();
}

// Answers are used in the order they were given. An empty `containing` accepts any text.
void ScriptedHost::answerMessage(int answer, const QString& containing) {
  messageAnswers_.push_back({answer, containing, {}});
}

// `meanwhile` runs while the box counts as open, after it was recorded and before its answer is
// returned.
void ScriptedHost::answerMessage(int answer, const QString& containing, std::function<void()> meanwhile) {
  messageAnswers_.push_back({answer, containing, std::move(meanwhile)});
}

void ScriptedHost::answerInput(const QString& answer, const QString& promptContaining) {
  inputAnswers_.push_back({answer, promptContaining});
}

void ScriptedHost::answerSaveFile(std::optional<QString> path) {
  saveAnswers_.push_back(std::move(path));
}

void ScriptedHost::answerOpenFile(std::optional<QString> path) {
  openAnswers_.push_back(std::move(path));
}

void ScriptedHost::answerFolder(std::optional<QString> path) {
  folderAnswers_.push_back(std::move(path));
}

// The script is found by form name, ignoring case. Several for one form are used in the order
// given, and each one serves a single showing.
void ScriptedHost::onModal(const QString& formName, FormScript script) {
  modalScripts_.push_back({formName, std::move(script)});
}

void ScriptedHost::setOpenDocumentResult(bool ok, const QString& error) {
  openDocumentOk_ = ok;
  openDocumentError_ = error;
}

void ScriptedHost::setStartProgramResult(bool ok, const QString& error) {
  startProgramOk_ = ok;
  startProgramError_ = error;
}

QStringList ScriptedHost::messageTexts() const {
  QStringList texts;
  for (const Message& message : messages_) texts << message.text;
  return texts;
}

std::vector<platform::Form*> ScriptedHost::openForms() const {
  std::vector<platform::Form*> forms;
  for (const auto& form : open_) forms.push_back(form.get());
  return forms;
}

// Looks at open_ only, so modal forms and closed ones are not found. With two open under one name,
// the one shown first is returned.
platform::Form* ScriptedHost::findOpenForm(const QString& name) const {
  for (const auto& form : open_)
    if (form->name().compare(name, Qt::CaseInsensitive) == 0) return form.get();
  return nullptr;
}

int ScriptedHost::messageBox(const QString& text, int style, const QString& title) {
  beforeAskingThePerson();
  messages_.push_back({text, style, title});
  // The general handler is asked only when no answers are queued, so a test can script a few boxes
  // and leave the rest to it.
  if (messageAnswers_.empty() && anyMessage_) {
    const int answer = anyMessage_(messages_.back());
    const std::vector<int> offered = buttonsOf(style);
    if (std::find(offered.begin(), offered.end(), answer) == offered.end())
      ADD_FAILURE() << "Answer " << answer << " is not a button of the message box \"" << shown(text) << "\"";
    return answer;
  }
  if (messageAnswers_.empty()) {
    ADD_FAILURE() << "Unexpected message box: \"" << shown(text) << "\" (title \"" << shown(title) << "\")";
    // Keeps the code under test going with the button that Enter would press.
    return defaultAnswer(style);
  }
  const MessageAnswer answer = messageAnswers_.front();
  // Taken off the queue before `meanwhile` runs, as that may bring up another message box, which
  // must get the next answer and not this one.
  messageAnswers_.pop_front();
  // A wrong text is reported, yet the answer is still given, so the later questions stay in step
  // with their answers.
  if (!answer.containing.isEmpty() && !text.contains(answer.containing))
    ADD_FAILURE() << "Message box \"" << shown(text) << "\" does not contain the expected \""
                  << shown(answer.containing) << "\"";
  const std::vector<int> offered = buttonsOf(style);
  if (std::find(offered.begin(), offered.end(), answer.answer) == offered.end())
    ADD_FAILURE() << "Answer " << answer.answer << " is not a button of the message box \"" << shown(text)
                  << "\" (style " << style << ")";
  if (answer.meanwhile) answer.meanwhile();
  return answer.answer;
}

QString ScriptedHost::inputBox(const QString& prompt, const QString& title, const QString& initial) {
  beforeAskingThePerson();
  inputs_.push_back({prompt, title, initial});
  if (inputAnswers_.empty()) {
    ADD_FAILURE() << "Unexpected input box: \"" << shown(prompt) << "\"";
    return QString();
  }
  const InputAnswer answer = inputAnswers_.front();
  inputAnswers_.pop_front();
  if (!answer.containing.isEmpty() && !prompt.contains(answer.containing))
    ADD_FAILURE() << "Input box \"" << shown(prompt) << "\" does not contain the expected \""
                  << shown(answer.containing) << "\"";
  return answer.answer;
}

std::optional<QString> ScriptedHost::saveFileName(const platform::FileDialogRequest& request) {
  beforeAskingThePerson();
  saveDialogs_.push_back(request);
  return nextPath(saveAnswers_, "save dialog", request.title + QLatin1Char(' ') + request.fileName);
}

std::optional<QString> ScriptedHost::openFileName(const platform::FileDialogRequest& request) {
  beforeAskingThePerson();
  openDialogs_.push_back(request);
  return nextPath(openAnswers_, "open dialog", request.title + QLatin1Char(' ') + request.fileName);
}

std::optional<QString> ScriptedHost::chooseFolder(const QString& title, const QString& initialDir) {
  beforeAskingThePerson();
  folderDialogs_.push_back({title, initialDir});
  return nextPath(folderAnswers_, "folder dialog", title);
}

void ScriptedHost::showForm(std::unique_ptr<platform::Form> form) {
  beforeAskingThePerson();
  // The reference stays good after the pointer is moved, since only the ownership changes place.
  platform::Form& shownForm = *form;
  shownForm.runLoad();
  // A form may close itself while loading. It is then kept among the closed ones and never
  // activated.
  if (!shownForm.isLoaded()) {
    closed_.push_back(std::move(form));
    return;
  }
  // Put among the open forms before it is activated, so code run by Activate can already find it.
  open_.push_back(std::move(form));
  shownForm.runActivate();
}

// Returns only after the script has dealt with the form. The caller keeps the ownership, so the
// form enters neither open_ nor closed_.
void ScriptedHost::showModal(platform::Form& form) {
  beforeAskingThePerson();
  modalsShown_ << form.name();
  form.setShownModal(true);
  // Clears the modal flag on every way out, the early returns and exceptions included.
  struct Reset {
    platform::Form& form;
    ~Reset() { form.setShownModal(false); }
  } reset{form};
  form.runLoad();
  // A form that closes itself in Load or Activate uses up no script.
  if (!form.isLoaded()) return;
  form.runActivate();
  if (!form.isLoaded()) return;
  const auto it =
      std::find_if(modalScripts_.begin(), modalScripts_.end(), [&form](const ModalScript& script) {
        return script.formName.compare(form.name(), Qt::CaseInsensitive) == 0;
      });
  if (it == modalScripts_.end() && anyModal_) {
    anyModal_(form);
    if (form.isLoaded()) {
      ADD_FAILURE() << "The script of any modal form left " << shown(form.name()) << " open";
      // The failure is already noted; unloading stands in for the person closing the window, so
      // that the caller does not go on with a form still loaded.
      form.runUnload(platform::UnloadMode::ControlMenu);
    }
    return;
  }
  if (it == modalScripts_.end()) {
    ADD_FAILURE() << "Unexpected modal form: " << shown(form.name()) << " (\"" << shown(form.caption())
                  << "\")";
    form.runUnload(platform::UnloadMode::ControlMenu);
    return;
  }
  // Moved out and erased before it runs: the script may show another modal form or add scripts,
  // which would change modalScripts_ and spoil the iterator.
  const FormScript script = std::move(it->script);
  modalScripts_.erase(it);
  script(form);
  if (form.isLoaded()) {
    ADD_FAILURE() << "The script of the modal form " << shown(form.name()) << " left it open";
    form.runUnload(platform::UnloadMode::ControlMenu);
  }
}

// False means the form refused to close, and it then stays where it was. A modal form is unloaded
// but is not in open_, so nothing moves.
bool ScriptedHost::closeForm(platform::Form& form, platform::UnloadMode mode) {
  if (!form.runUnload(mode)) return false;
  const auto it =
      std::find_if(open_.begin(), open_.end(), [&form](const auto& open) { return open.get() == &form; });
  if (it != open_.end()) {
    // Moved and not destroyed, because the caller, or a handler of the form itself, may still be
    // using it.
    closed_.push_back(std::move(*it));
    open_.erase(it);
  }
  return true;
}

void ScriptedHost::activateForm(platform::Form& form) {
  form.runActivate();
}

// The path is recorded whether or not the opening succeeds. The error text is written only on
// failure, and only if the caller passed somewhere to put it.
bool ScriptedHost::openDocument(const QString& path, QString* error) {
  documentsOpened_ << path;
  if (!openDocumentOk_ && error != nullptr) *error = openDocumentError_;
  return openDocumentOk_;
}

bool ScriptedHost::startProgram(const QString& program, const QStringList& arguments, QString* error) {
  programsStarted_.push_back({program, arguments});
  if (!startProgramOk_ && error != nullptr) *error = startProgramError_;
  return startProgramOk_;
}

void ScriptedHost::beep() {
  // Beeps made during a quiet check are not counted.
  if (checkingQuietly()) return;
  ++beeps_;
}

void ScriptedHost::beginWork(const QString& text) {
  platform::long_work::began(*this);
  // Work may be nested, so this is a depth and not a flag; each beginWork needs its own endWork.
  ++workDepth_;
  work_.push_back({WorkEvent::Kind::Begin, text, 0, 0});
}

void ScriptedHost::progress(int value, int maximum, const QString& text) {
  if (workDepth_ == 0) ADD_FAILURE() << "Progress outside long work: " << shown(text);
  work_.push_back({WorkEvent::Kind::Progress, text, value, maximum});
  // Calls are counted only while a stop is set. With stopAtProgress_ at 3 and nothing seen yet,
  // the third call asks for the stop, and the reset to 0 keeps later calls from asking again.
  if (stopAtProgress_ > 0 && ++progressSeen_ == stopAtProgress_) {
    stopAtProgress_ = 0;
    platform::long_work::requestStop(*this);
  }
}

void ScriptedHost::endWork() {
  if (workDepth_ == 0) {
    ADD_FAILURE() << "endWork without beginWork";
    // An end without a beginning is neither recorded nor passed on, so the depth cannot fall below
    // 0.
    return;
  }
  --workDepth_;
  work_.push_back({WorkEvent::Kind::End, {}, 0, 0});
  platform::long_work::ended(*this);
}

void ScriptedHost::doEvents() {
  // Counts every call, while doEventsSeen_ moves only when a stop is set and decides at which call
  // it is asked for.
  ++doEventsCalls_;
  if (stopAtDoEvents_ > 0 && ++doEventsSeen_ == stopAtDoEvents_) {
    stopAtDoEvents_ = 0;
    platform::long_work::requestStop(*this);
  }
}

platform::Printer& ScriptedHost::printer() {
  return *printer_;
}

}  // namespace support
