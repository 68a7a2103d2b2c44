#include "platform/forms/form.h"

#include "platform/forms/corsa_finita.h"
#include "platform/forms/form_observer.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

namespace platform {

// Counts the handlers running, so that a host never destroys a form under one of them.
class Form::Dispatch {
 public:
  explicit Dispatch(Form& form) : form_(form) { ++form_.dispatching_; }
  ~Dispatch() { --form_.dispatching_; }
  Dispatch(const Dispatch&) = delete;
  Dispatch& operator=(const Dispatch&) = delete;

 private:
  Form& form_;
};

namespace {

// A frame that may stack: on one grid column, without a label beside it.
bool stacks(const Control& control) {
  const GridHint& hint = control.grid();
  return control.kind() == ControlKind::Frame && hint.row >= 0 && hint.columnSpan <= 1 &&
         control.label().isEmpty();
}

}  // namespace

std::vector<Control*> stackedFrames(const std::vector<Control*>& cells) {
  int firstOther = std::numeric_limits<int>::max();
  for (const Control* cell : cells)
    if (cell->grid().row >= 0 && !stacks(*cell)) firstOther = std::min(firstOther, cell->grid().row);
  std::map<int, std::vector<Control*>> columns;
  for (Control* cell : cells) {
    if (!stacks(*cell)) continue;
    if (cell->grid().row >= firstOther) return {};
    columns[cell->grid().column].push_back(cell);
  }
  if (columns.size() < 2) return {};
  std::vector<Control*> frames;
  for (auto& [column, stack] : columns) {
    std::stable_sort(stack.begin(), stack.end(),
                     [](const Control* a, const Control* b) { return a->grid().row < b->grid().row; });
    frames.insert(frames.end(), stack.begin(), stack.end());
  }
  return frames;
}

Form::Form(Host& host, QString name, QString caption)
    : host_(host), name_(std::move(name)), caption_(std::move(caption)) {}

Form::~Form() = default;

void Form::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (observer_) observer_->captionChanged(*this);
}

void Form::adopt(std::unique_ptr<Control> control) {
  if (control->name().isEmpty())
    throw Errore(platform::codici::ArgomentoNonValido,
                 QStringLiteral("Un controllo del form %1 non ha nome").arg(name_));
  if (findControl(control->name(), control->index()) != nullptr)
    throw Errore(platform::codici::ArgomentoNonValido,
                 QStringLiteral("Il form %1 ha già il controllo %2").arg(name_, control->displayName()));
  if (control->frame() != nullptr && &control->frame()->form() != this)
    throw Errore(
        platform::codici::ArgomentoNonValido,
        QStringLiteral("La cornice di %1 non appartiene al form %2").arg(control->displayName(), name_));
  if (!statusPanel_) statusPanel_ = dynamic_cast<StatusPanel*>(control.get());
  order_.push_back(control.get());
  controls_.push_back(std::move(control));
}

Control* Form::findControl(const QString& name, int index) const {
  for (Control* control : order_)
    if (control->index() == index && control->name().compare(name, Qt::CaseInsensitive) == 0) return control;
  return nullptr;
}

Control& Form::control(const QString& name, int index) const {
  if (Control* found = findControl(name, index)) return *found;
  const QString shown = index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
  throw Errore(codici::ElementoNonTrovato,
               QStringLiteral("Il form %1 non ha il controllo %2").arg(name_, shown));
}

StatusPanel* Form::statusPanel() const {
  return statusPanel_;
}

QString Form::statusText() const {
  const StatusPanel* panel = statusPanel();
  return panel ? panel->caption() : QString();
}

void Form::setStatusText(const QString& text) {
  if (StatusPanel* panel = statusPanel()) panel->setCaption(text);
}

Button* Form::defaultButton() const {
  for (Control* control : order_)
    if (auto* button = dynamic_cast<Button*>(control); button && button->isDefault()) return button;
  return nullptr;
}

Button* Form::cancelButton() const {
  for (Control* control : order_)
    if (auto* button = dynamic_cast<Button*>(control); button && button->isCancel()) return button;
  // A dialog's "Annulla" cancels it, marked or not.
  if (!shownModal_) return nullptr;
  for (Control* control : order_) {
    auto* button = dynamic_cast<Button*>(control);
    if (button != nullptr && QString(button->caption()).remove(QLatin1Char('&')).trimmed() == u"Annulla")
      return button;
  }
  return nullptr;
}

bool Form::unload() {
  return host_.closeForm(*this);
}

bool Form::pressButton(Button* button) {
  if (button == nullptr || !button->isAvailable()) return false;
  button->fireClick();
  return true;
}

bool Form::pressEnter() {
  Button* button = defaultButton();
  if (button == nullptr || !button->isAvailable() || !mayLeaveFocused(button)) return false;
  if (!runDueChecks()) return false;
  return pressButton(button);
}

void Form::fireLostFocus(Control* control) {
  struct Leaving {
    const Control*& slot;
    const Control* before;
    ~Leaving() { slot = before; }
  } leaving{leaving_, leaving_};
  leaving_ = control;
  fire(control->onLostFocus);
}

void Form::fireQuietLostFocus(Control* box, Control* target) {
  struct Quiet {
    int& count;
    ~Quiet() { --count; }
  } quiet{++host_.quietChecks_};
  bool ended = false;
  try {
    fireLostFocus(box);
  } catch (const QuietCheckEnded&) {
    ended = true;
  }
  // Only a check that speaks waits for the job: a handler that moves the focus on without a word
  // (to the next box it wants filled) would stop every job start.
  setCheckDue(box, ended);
  const bool heldBack = focused_ != target;
  if (!heldBack || state_ != State::Loaded || target == nullptr || !target->isAvailable()) return;
  // Where the check sent the focus only held it for the check: it hears no LostFocus.
  Control* detour = focused_;
  if (detour != nullptr) {
    const QString detourHint = detour->statusHint();
    if (!detourHint.isEmpty() && statusText() == detourHint) setStatusText(QString());
  }
  focused_ = target;
  gotFocusFired_ = false;
  if (observer_) observer_->focusChanged(detour, target);
}

void Form::setCheckDue(Control* control, bool due) {
  const auto it = std::find(dueChecks_.begin(), dueChecks_.end(), control);
  if (due && it == dueChecks_.end()) dueChecks_.push_back(control);
  if (!due && it != dueChecks_.end()) dueChecks_.erase(it);
}

bool Form::isCheckDue(const Control& control) const {
  return std::find(dueChecks_.begin(), dueChecks_.end(), &control) != dueChecks_.end();
}

bool Form::runDueChecks() {
  if (dueChecks_.empty()) return true;
  for (Control* box : readingOrder()) {
    if (state_ != State::Loaded) return false;
    if (!isCheckDue(*box)) continue;
    setCheckDue(box, false);
    // A box the person cannot reach now has no say in the job.
    if (!box->isAvailable()) continue;
    const int requests = focusRequests_;
    fireLostFocus(box);
    if (focusRequests_ != requests || state_ != State::Loaded) {
      // Still due, should the person pass the box again without typing in it.
      if (state_ == State::Loaded) setCheckDue(box, true);
      return false;
    }
  }
  return true;
}

bool Form::pressEscape() {
  if (Button* button = cancelButton()) return pressButton(button);
  // A dialog without a cancel button closes as its close box closes it.
  if (!shownModal_ || state_ != State::Loaded) return false;
  return clickCloseBox();
}

std::vector<Control*> Form::readingOrder() const {
  std::map<const Control*, std::vector<Control*>> contents;
  for (Control* control : order_) contents[control->frame()].push_back(control);
  std::vector<Control*> order;
  const std::function<void(const Control*)> read = [&](const Control* container) {
    const auto it = contents.find(container);
    if (it == contents.end()) return;
    std::vector<Control*> cells = it->second;
    std::vector<Control*> stacked = stackedFrames(cells);
    // Row by row, left to right, or column by column, top to bottom: whichever the form's own order
    // of the controls follows more closely (a list of boxes in columns is read down each column).
    // The controls without a place go one under the other after them.
    std::vector<Control*> rest;
    for (Control* cell : cells)
      if (std::find(stacked.begin(), stacked.end(), cell) == stacked.end()) rest.push_back(cell);
    const auto sorted = [&rest](bool byColumns) {
      std::vector<Control*> laid = rest;
      std::stable_sort(laid.begin(), laid.end(), [byColumns](const Control* a, const Control* b) {
        const GridHint& x = a->grid();
        const GridHint& y = b->grid();
        if ((x.row < 0) != (y.row < 0)) return y.row < 0;
        if (x.row < 0) return false;
        if (byColumns && x.column != y.column) return x.column < y.column;
        return x.row != y.row ? x.row < y.row : x.column < y.column;
      });
      return laid;
    };
    // How far an order strays from the declared one: the pairs it puts the other way round.
    const auto strays = [&rest](const std::vector<Control*>& laid) {
      std::vector<std::size_t> declared;
      for (const Control* cell : laid)
        declared.push_back(std::size_t(std::find(rest.begin(), rest.end(), cell) - rest.begin()));
      std::size_t inversions = 0;
      for (std::size_t i = 0; i < declared.size(); ++i)
        for (std::size_t j = i + 1; j < declared.size(); ++j)
          if (declared[i] > declared[j]) ++inversions;
      return inversions;
    };
    const std::vector<Control*> byRows = sorted(false);
    const std::vector<Control*> byColumns = sorted(true);
    const std::vector<Control*>& chosen = strays(byColumns) < strays(byRows) ? byColumns : byRows;
    stacked.insert(stacked.end(), chosen.begin(), chosen.end());
    for (Control* cell : stacked) {
      order.push_back(cell);
      if (cell->kind() == ControlKind::Frame) read(cell);
    }
  };
  read(nullptr);
  return order;
}

bool Form::tab(bool backwards) {
  const std::vector<Control*> order = readingOrder();
  const int count = static_cast<int>(order.size());
  if (count == 0) return false;
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (order[static_cast<size_t>(i)] == focused_) at = i;
  const auto* from = dynamic_cast<const OptionButton*>(focused_);
  const int step = backwards ? count - 1 : 1;
  int i = at < 0 ? (backwards ? count - 1 : 0) : (at + step) % count;
  for (int tried = 0; tried < count; ++tried, i = (i + step) % count) {
    Control* candidate = order[static_cast<size_t>(i)];
    if (!candidate->canHoldFocus() || !candidate->tabStop() || !candidate->isAvailable()) continue;
    // A group of options is one stop, and Tab leaves the group it is in.
    if (auto* option = dynamic_cast<OptionButton*>(candidate);
        option != nullptr &&
        (!option->isGroupTabStop() || (from != nullptr && from->frame() == option->frame())))
      continue;
    if (candidate->focus()) return true;
    // Taken out of reach as the focus left the control before it: the next one takes the focus.
    if (focused_ != candidate || candidate->isAvailable()) return false;
  }
  return false;
}

bool Form::clickCloseBox() {
  return host_.closeForm(*this, UnloadMode::ControlMenu);
}

void Form::fire(const std::function<void()>& handler) {
  if (!handler) return;
  const Dispatch dispatch(*this);
  // A copy: the handler may replace itself while it runs.
  const std::function<void()> call = handler;
  try {
    call();
  } catch (const Corsa_Finita&) {
    // The run this event started has ended, already told; a handler called from another goes back
    // to it, which ends too.
    if (dispatching_ > 1) throw;
  }
}

bool Form::mayLeaveFocused(Control* target) {
  auto* date = dynamic_cast<DateBox*>(focused_);
  if (date == nullptr || target == focused_) return true;
  if (date->mayLeave()) {
    date->tidyTypedDate();
    return true;
  }
  if (auto* button = dynamic_cast<Button*>(target); button != nullptr && button->isCancel()) return true;
  host_.messageBox(DateBox::kInvalidMessage, mb::OkOnly + mb::Exclamation, caption_);
  if (focused_ != date) return true;
  date->selectAll();
  // The renderer may already have moved its own focus to the target: it goes back to the field.
  if (observer_) observer_->focusChanged(target, date);
  return false;
}

bool Form::moveFocus(Control* target, bool byPerson) {
  ++focusRequests_;
  if (target == focused_) return true;
  if (byPerson && !mayLeaveFocused(target)) return false;
  Control* previous = focused_;
  const bool previousGotFocus = gotFocusFired_;
  focused_ = target;
  gotFocusFired_ = false;
  if (auto* field = dynamic_cast<TextField*>(previous)) field->allSelected_ = false;
  if (observer_) observer_->focusChanged(previous, target);
  if (previous != nullptr && previousGotFocus) {
    const QString hint = previous->statusHint();
    if (!hint.isEmpty() && statusText() == hint) setStatusText(QString());
    const auto* box = dynamic_cast<const TextField*>(previous);
    if (byPerson && box != nullptr && box->isProposed() && state_ == State::Loaded && previous->onLostFocus) {
      fireQuietLostFocus(previous, target);
    } else {
      setCheckDue(previous, false);
      fireLostFocus(previous);
    }
  }
  // LostFocus may have sent the focus elsewhere, or taken the target out of reach (a button disabled
  // as the box before it is left): then the target never had it.
  if (target != nullptr && focused_ == target && !gotFocusFired_ && target->isAvailable()) {
    gotFocusFired_ = true;
    if (auto* field = dynamic_cast<TextField*>(target)) field->caretHome();
    const QString hint = target->statusHint();
    if (!hint.isEmpty()) setStatusText(hint);
    struct Arriving {
      const Control*& slot;
      const Control* before;
      ~Arriving() { slot = before; }
    } arriving{arriving_, arriving_};
    arriving_ = target;
    fire(target->onGotFocus);
  }
  return focused_ == target && (target == nullptr || gotFocusFired_);
}

void Form::runLoad() {
  if (state_ != State::Created) return;
  state_ = State::Loaded;
  try {
    fire([this] { onLoad(); });
  } catch (...) {
    state_ = State::Unloaded;
    throw;
  }
}

void Form::runActivate() {
  if (state_ != State::Loaded) return;
  fire([this] { onActivate(); });
  if (activated_ || state_ != State::Loaded) return;
  activated_ = true;
  if (focused_ != nullptr) return;
  for (Control* control : order_)
    if (control->canHoldFocus() && control->isAvailable()) {
      control->focus();
      return;
    }
}

bool Form::runUnload(UnloadMode mode) {
  if (state_ != State::Loaded) return true;
  if (closing_) return false;
  struct Closing {
    bool& flag;
    ~Closing() { flag = false; }
  };
  closing_ = true;
  const Closing closing{closing_};
  bool cancel = false;
  fire([this, &cancel, mode] { onQueryUnload(cancel, mode); });
  if (cancel) return false;
  // A failing Unload still leaves the form unloaded; the error goes to the caller.
  struct Unloaded {
    Form& form;
    ~Unloaded() {
      form.state_ = State::Unloaded;
      form.dueChecks_.clear();
      Control* previous = form.focused_;
      form.focused_ = nullptr;
      form.gotFocusFired_ = false;
      if (previous && form.observer_) form.observer_->focusChanged(previous, nullptr);
    }
  } unloaded{*this};
  fire([this] { onUnload(); });
  return true;
}

}  // namespace platform
