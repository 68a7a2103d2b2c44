#pragma once

#include "platform/forms/control.h"

#include <vector>

namespace platform {

// A text the person reads; its caption may change while the form runs.
class Label : public Control {
 public:
  Label(ControlKey, Form& form, const ControlSpec& spec);

  // Shown in a fixed-pitch font, so that a heading lines up with the columns of a fixed-pitch list;
  // set it before the form is shown.
  bool fixedPitch() const { return fixedPitch_; }
  void setFixedPitch(bool on) { fixedPitch_ = on; }

 private:
  bool fixedPitch_ = false;
};

// A frame groups controls; its option buttons form one group. Disabling or hiding it takes its
// controls with it.
class Frame : public Control {
 public:
  Frame(ControlKey, Form& form, const ControlSpec& spec);
};

// The sunken one-line panel at the foot of a form; the focused field's hint appears in it.
class StatusPanel : public Control {
 public:
  StatusPanel(ControlKey, Form& form, const ControlSpec& spec);
};

class Button : public Control {
 public:
  Button(ControlKey, Form& form, const ControlSpec& spec);

  // The default button is pressed by Enter, the cancel button by Escape, without moving the focus.
  bool isDefault() const { return default_; }
  void setDefault(bool on) { default_ = on; }
  bool isCancel() const { return cancel_; }
  void setCancel(bool on) { cancel_ = on; }

  // The person presses it. The default button starts the window's job: the checks still due of the
  // boxes passed on the way run first (see Form::runDueChecks), and one that fails stops the press.
  bool click() override;

 private:
  friend class Form;
  bool default_ = false;
  bool cancel_ = false;
};

// Value 0 unticked, 1 ticked, 2 greyed.
class CheckBox : public Control {
 public:
  CheckBox(ControlKey, Form& form, const ControlSpec& spec);

  int value() const { return value_; }
  bool isTicked() const { return value_ == 1; }
  // Code: Click fires when the value changes. Error 380 outside 0..2.
  void setValue(int value);

  // The person clicks it: ticked becomes unticked, anything else ticked; then Click.
  bool click() override;
  // The person clicks it when it is not already in the wanted state.
  bool tick(bool ticked = true);

 private:
  int value_ = 0;
};

// Option buttons of the same frame (or of the form) form one group: one of them at most is on.
class OptionButton : public Control {
 public:
  OptionButton(ControlKey, Form& form, const ControlSpec& spec);

  bool value() const { return value_; }
  // Code: switching it on switches the others of its group off and fires its Click; switching it
  // off fires nothing.
  void setValue(bool on);

  // The person clicks it: it goes on (the others off) and Click fires, even when it was already on.
  bool click() override;

  // The options of its group (its frame's), in reading order.
  std::vector<OptionButton*> group() const;
  // A group is one stop of the Tab key: its chosen option, or its first one while none is chosen
  // (the first that Tab can stop on, of those the person can reach).
  bool isGroupTabStop() const;
  // An arrow key on it: the next (or previous) option of the group the person can reach, round the
  // group, takes the focus and is chosen, as a click chooses it. False when no other can be.
  bool chooseNeighbour(bool forward);

 private:
  void switchOn();
  bool value_ = false;
};

}  // namespace platform
