/*
 * Implements what pressing and setting the buttons, check boxes and option buttons does. A press
 * first has to obtain the focus, then changes the value, tells the observer and fires Click last,
 * so a Click handler sees the new state. Setting a value from code skips the focus step. Option
 * buttons find their group by walking the form's controls and comparing frames, so no group list
 * has to be kept up to date.
 */
#include "platform/forms/buttons.h"

#include "platform/forms/form.h"

#include <algorithm>

namespace platform {

Label::Label(ControlKey, Form& form, const ControlSpec& spec) : Control(form, ControlKind::Label, spec) {}

Frame::Frame(ControlKey, Form& form, const ControlSpec& spec) : Control(form, ControlKind::Frame, spec) {}

StatusPanel::StatusPanel(ControlKey, Form& form, const ControlSpec& spec)
    : Control(form, ControlKind::StatusPanel, spec) {}

Button::Button(ControlKey, Form& form, const ControlSpec& spec) : Control(form, ControlKind::Button, spec) {}

bool Button::click() {
  if (!takeFocusForAction()) return false;
  // Runs after the focus has moved, so a refused move skips these checks; other buttons go
  // straight to Click.
  if (default_ && !form().runDueChecks()) return false;
  fireClick();
  return true;
}

CheckBox::CheckBox(ControlKey, Form& form, const ControlSpec& spec)
    : Control(form, ControlKind::CheckBox, spec) {}

void CheckBox::setValue(int value) {
  if (value < 0 || value > 2)
    throw Errore(platform::codici::ValoreProprietaNonValido,
                 QStringLiteral("Valore %1 non valido per la casella %2").arg(value).arg(displayName()));
  // Setting the present value again neither notifies nor fires Click.
  if (value == value_) return;
  value_ = value;
  notify(Property::Value);
  fireClick();
}

bool CheckBox::click() {
  if (!takeFocusForAction()) return false;
  // A greyed box (2) becomes ticked, as an unticked one does.
  value_ = value_ == 1 ? 0 : 1;
  notify(Property::Value);
  fireClick();
  return true;
}

bool CheckBox::tick(bool ticked) {
  if (!isAvailable()) return false;
  // Already as wanted: success, without moving the focus or firing Click. A greyed box counts as
  // not ticked, so tick(false) leaves it at 2.
  if (isTicked() == ticked) return true;
  return click();
}

OptionButton::OptionButton(ControlKey, Form& form, const ControlSpec& spec)
    : Control(form, ControlKind::OptionButton, spec) {}

void OptionButton::switchOn() {
  if (!value_) {
    value_ = true;
    notify(Property::Value);
  }
  // Runs even when this option was already on. Options outside any frame share a null frame and so
  // form one group; those switched off notify the observer but do not fire Click.
  for (Control* control : form().controls()) {
    auto* other = dynamic_cast<OptionButton*>(control);
    if (other == nullptr || other == this || other->frame() != frame() || !other->value_) continue;
    other->value_ = false;
    other->notify(Property::Value);
  }
}

void OptionButton::setValue(bool on) {
  if (on == value_) return;
  if (on) {
    switchOn();
    fireClick();
  } else {
    // No other option takes over, so the group may be left with none chosen.
    value_ = false;
    notify(Property::Value);
  }
}

bool OptionButton::click() {
  if (!takeFocusForAction()) return false;
  switchOn();
  fireClick();
  return true;
}

std::vector<OptionButton*> OptionButton::group() const {
  std::vector<OptionButton*> options;
  for (Control* control : form().readingOrder())
    if (auto* option = dynamic_cast<OptionButton*>(control); option != nullptr && option->frame() == frame())
      options.push_back(option);
  return options;
}

namespace {

bool reachable(const OptionButton& option) {
  return option.canHoldFocus() && option.tabStop() && option.isAvailable();
}

}  // namespace

bool OptionButton::isGroupTabStop() const {
  const std::vector<OptionButton*> options = group();
  // A chosen option that Tab cannot reach does not count. With A, B and C, where B is chosen but
  // disabled, the second loop makes A the stop, so the group can still be entered.
  for (const OptionButton* option : options)
    if (option->value() && reachable(*option)) return option == this;
  for (const OptionButton* option : options)
    if (reachable(*option)) return option == this;
  return false;
}

bool OptionButton::chooseNeighbour(bool forward) {
  const std::vector<OptionButton*> options = group();
  const auto at = std::find(options.begin(), options.end(), this);
  if (at == options.end()) return false;
  const std::size_t count = options.size();
  std::size_t i = std::size_t(at - options.begin());
  // Tries the other options once each and stops short of coming back to this one; a group of one
  // gives false.
  for (std::size_t tried = 1; tried < count; ++tried) {
    // Adding count before subtracting keeps the unsigned index from wrapping below zero: from 0 of
    // 3, backward gives (0 + 3 - 1) % 3 = 2.
    i = forward ? (i + 1) % count : (i + count - 1) % count;
    OptionButton* next = options[i];
    // tabStop is not asked for, unlike in reachable(): arrows may land where Tab does not stop. If
    // the click is refused, the search ends there with false.
    if (next->canHoldFocus() && next->isAvailable()) return next->click();
  }
  return false;
}

}  // namespace platform
