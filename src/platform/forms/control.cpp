/*
 * Keeps the state common to all controls and carries out the actions a person can perform on them.
 * Setters store a changed value and then notify the form's observer, if there is one. Clicks and
 * double clicks first check availability and ask the form for the focus, and go no further when it
 * is refused. Handlers are run through the form's fire, not called directly.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/form_observer.h"

namespace platform {

Control::Control(Form& form, ControlKind kind, const ControlSpec& spec)
    : form_(form),
      kind_(kind),
      name_(spec.name),
      index_(spec.index),
      frame_(spec.frame),
      label_(spec.label),
      grid_(spec.grid),
      caption_(spec.caption),
      hint_(spec.hint),
      statusHint_(spec.statusHint) {}

Control::~Control() = default;

QString Control::displayName() const {
  // Index 0 already marks a member of a control array, shown as "name(0)"; a negative index means
  // a single control.
  return index_ >= 0 ? QStringLiteral("%1(%2)").arg(name_).arg(index_) : name_;
}

void Control::setCaption(const QString& caption) {
  // The setters here return early on an equal value, so the observer hears of real changes only.
  // The value is stored before notify, so the observer reads the new one.
  if (caption == caption_) return;
  caption_ = caption;
  notify(Property::Caption);
}

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  notify(Property::Enabled);
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  notify(Property::Visible);
}

void Control::setForeColor(std::optional<unsigned> rgb) {
  if (rgb == foreColor_) return;
  foreColor_ = rgb;
  notify(Property::ForeColor);
}

void Control::setTabStop(bool tabStop) {
  if (tabStop == tabStop_) return;
  tabStop_ = tabStop;
  notify(Property::TabStop);
}

void Control::setHint(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  notify(Property::Hint);
}

bool Control::canHoldFocus() const {
  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::StatusPanel: return false;
    default: return true;
  }
}

bool Control::isAvailable() const {
  // Climbs through nested frames, so one disabled or hidden frame makes all it holds unavailable.
  // The outermost control, which has no frame, tests the form's state for the whole chain.
  if (frame_ != nullptr) return enabled_ && visible_ && frame_->isAvailable();
  return enabled_ && visible_ && form_.state() != Form::State::Unloaded;
}

bool Control::hasFocus() const {
  return form_.focused() == this;
}

void Control::setFocus() {
  // The call from code treats an unreachable control as an error and throws; focus() answers false
  // in the same case.
  if (!canHoldFocus() || !isAvailable())
    throw Errore(platform::codici::ArgomentoNonValido,
                 QStringLiteral("Impossibile spostare lo stato attivo su %1: il controllo non è attivo o "
                                "non è visibile")
                     .arg(displayName()));
  form_.moveFocus(this);
}

bool Control::focus() {
  if (!canHoldFocus() || !isAvailable()) return false;
  return form_.moveFocus(this, true);
}

bool Control::takeFocusForAction() {
  if (!isAvailable()) return false;
  // A control that cannot hold the focus, such as a label, can still be clicked; the focus then
  // stays where it was.
  return !canHoldFocus() || form_.moveFocus(this, true);
}

bool Control::click() {
  if (!takeFocusForAction()) return false;
  fireClick();
  return true;
}

bool Control::clickLabel() {
  // Needs a label text, a handler and an available control; the focus is not moved.
  if (label_.isEmpty() || !onLabelClick || !isAvailable()) return false;
  fire(onLabelClick);
  return true;
}

bool Control::dblClick() {
  if (!takeFocusForAction()) return false;
  fire(onDblClick);
  return true;
}

int Control::pressKey(int keyAscii) {
  int code = keyAscii;
  // The lambda refers to the local code, so a change the handler makes to it reaches the caller
  // through the return value. Without a handler the key comes back unchanged.
  if (onKeyPress) form_.fire([this, &code] { onKeyPress(code); });
  return code;
}

int Control::pressKeyDown(int keyCode, int shift) {
  int code = keyCode;
  // As in pressKey, code is shared with the handler, but shift is captured as a copy and changes
  // to it are not returned.
  if (onKeyDown) form_.fire([this, &code, shift] { onKeyDown(code, shift); });
  return code;
}

void Control::notify(Property property) {
  if (FormObserver* observer = form_.observer()) observer->controlChanged(*this, property);
}

void Control::fire(const std::function<void()>& handler) {
  form_.fire(handler);
}

}  // namespace platform
