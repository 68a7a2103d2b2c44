#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {

class Form;
class Frame;

enum class ControlKind {
  Label,
  TextBox,
  DateBox,
  CheckBox,
  OptionButton,
  ComboBox,
  ListBox,
  Button,
  Frame,
  StatusPanel,
};

// What changed on a control, for the renderer that mirrors it.
enum class Property {
  Caption,
  Text,
  Enabled,
  Visible,
  Hint,
  Locked,
  MaxLength,
  Value,  // check box value, option button state
  ListIndex,
  Items,      // the list's items were added, removed or renamed
  Selection,  // the selected flags of a multiple-selection list
  TabStop,
  ForeColor,
};

// Simple placement on the form's grid: cells of the control's container, counted from 0. A control
// without a row takes a row of its own after the placed ones.
struct GridHint {
  int row = -1;
  int column = 0;
  int columnSpan = 1;
  int width = 0;  // in characters; 0 leaves the width to the renderer
};

// How a form declares a control.
struct ControlSpec {
  QString name;
  int index = -1;                     // the element of a control array; -1 for a single control
  Frame* frame = nullptr;             // the frame holding it; none: the form itself
  QString caption;                    // labels, buttons, check and option boxes, frames, status panels
  QString label;                      // a text shown beside a field
  QString hint;                       // the tool tip; also the status panel text while it has the focus
  std::optional<QString> statusHint;  // a different status panel text; "" leaves the panel alone
  GridHint grid;
};

// Only a Form creates controls.
class ControlKey {
  friend class Form;
  ControlKey() = default;
};

// A control of a form. Code changes go through the setters and fire the events the suite's forms
// expect of them; what a person does goes through the "person" methods, which the scripted host of
// the tests and the Qt renderer both call, so a form behaves the same under both.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const QString& name() const { return name_; }
  int index() const { return index_; }
  // "Da_Anagrafico(3)" for an element of a control array.
  QString displayName() const;
  Form& form() const { return form_; }
  Frame* frame() const { return frame_; }
  const QString& label() const { return label_; }
  const GridHint& grid() const { return grid_; }

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  // Whether the Tab key stops here; a control out of the tab order still takes a click.
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool tabStop);
  // The colour of the control's text as 0xRRGGBB; none keeps the renderer's own.
  std::optional<unsigned> foreColor() const { return foreColor_; }
  void setForeColor(std::optional<unsigned> rgb);
  const QString& hint() const { return hint_; }
  void setHint(const QString& hint);
  // The text the status panel shows while the control has the focus ("" for none).
  QString statusHint() const { return statusHint_.value_or(hint_); }
  void setStatusHint(const QString& text) { statusHint_ = text; }
  // Whether the field is painted yellow while it has the focus (text fields and lists by default).
  bool highlightsFocus() const { return highlightsFocus_; }
  void setHighlightsFocus(bool on) { highlightsFocus_ = on; }

  // Whether controls of this kind can hold the focus at all.
  bool canHoldFocus() const;
  // Enabled and visible, and so are its frames; never on a form that has been unloaded.
  bool isAvailable() const;
  bool hasFocus() const;
  // The program moves the focus here (GotFocus/LostFocus fire). Error 5 when the control cannot take it.
  void setFocus();

  // Events. KeyPress receives the Windows-1252 code of the key (KeyAscii) and may change it; 0
  // refuses the key. KeyDown receives the key code (F6 is 117) and the shift state (1 Shift, 2 Ctrl,
  // 4 Alt); setting the code to 0 drops the key.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onChange;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  // A click on the text shown beside the field (its `label`), for a field whose label answers a
  // click as a caption of its own would. The label does not take the focus.
  std::function<void()> onLabelClick;

  // What a person does. Nothing happens on a control that is not available, and an action that
  // needs the focus does nothing when a handler keeps the focus elsewhere: then they give false.
  // The person moves the focus here (a click or the Tab key).
  bool focus();
  // The person clicks the control.
  virtual bool click();
  // The person double-clicks the control.
  virtual bool dblClick();
  // The person clicks the field's label. The label is enabled and shown with its field: nothing
  // happens when the field is not available or its label answers no click. The focus stays where
  // it is.
  bool clickLabel();
  // KeyPress alone: the code the control keeps (0 when refused). The renderer then lets the widget
  // insert it.
  int pressKey(int keyAscii);
  // KeyDown alone: the code kept (0 when dropped).
  int pressKeyDown(int keyCode, int shift = 0);

 protected:
  Control(Form& form, ControlKind kind, const ControlSpec& spec);

  void notify(Property property);
  void fire(const std::function<void()>& handler);
  void fireClick() { fire(onClick); }
  void fireChange() { fire(onChange); }
  // The person's action may go ahead: available, and the focus moved here when the kind holds it.
  bool takeFocusForAction();

 private:
  friend class Form;

  Form& form_;
  ControlKind kind_;
  QString name_;
  int index_;
  Frame* frame_;
  QString label_;
  GridHint grid_;
  QString caption_;
  QString hint_;
  std::optional<QString> statusHint_;
  bool enabled_ = true;
  bool visible_ = true;
  bool tabStop_ = true;
  std::optional<unsigned> foreColor_;
  bool highlightsFocus_ = false;
};

}  // namespace platform
