#pragma once

#include "platform/errors/errore.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/host.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_boxes.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class FormObserver;

// The frames of one container (the form or a frame: its controls in declaration order) that stand
// side by side in columns with nothing else beside them: each column stacks on its own, and the rest
// goes under the stacks. Gives them in the order a person reads them, a column at a time from the
// left, each from the top; none when the container's frames do not stand so.
std::vector<Control*> stackedFrames(const std::vector<Control*>& cells);

// Error numbers of the form model, as the features' error messages show them.

// A window of the suite. A feature derives from it, declares its controls as members in the order
// and frames the person sees them (add<T>), and handles their events. The form reaches the person
// only through its Host; a renderer mirrors it through a FormObserver.
class Form {
 public:
  enum class State { Created, Loaded, Unloaded };

  Form(Host& host, QString name, QString caption);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Host& host() const { return host_; }
  // The form's code name, e.g. "QVDISTDI".
  const QString& name() const { return name_; }
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

  State state() const { return state_; }
  bool isLoaded() const { return state_ == State::Loaded; }
  // Set by the host while the form is shown modally.
  bool isShownModal() const { return shownModal_; }
  void setShownModal(bool modal) { shownModal_ = modal; }

  // The controls in declaration order.
  const std::vector<Control*>& controls() const { return order_; }
  // The controls in the order a person reads the window, which the Tab key follows: the controls
  // of the form and of each frame in the order they are laid out (see stackedFrames), by rows or by
  // columns as their declaration goes, those of a frame where the frame stands.
  std::vector<Control*> readingOrder() const;
  // By name (letter case aside) and index; error 3265 for a control the form does not have.
  Control& control(const QString& name, int index = -1) const;
  template <class T>
  T& control(const QString& name, int index = -1) const {
    static_assert(std::is_base_of_v<Control, T>);
    Control& found = control(name, index);
    if (auto* typed = dynamic_cast<T*>(&found)) return *typed;
    throw Errore(codici::TipoNonCorrispondente,
                 QStringLiteral("Il controllo %1 non è del tipo richiesto").arg(found.displayName()));
  }
  Control* findControl(const QString& name, int index = -1) const;

  Control* focused() const { return focused_; }
  // The first status panel of the form, if it has one.
  StatusPanel* statusPanel() const;
  QString statusText() const;
  void setStatusText(const QString& text);
  Button* defaultButton() const;
  Button* cancelButton() const;

  // Closes the form through its host (the suite's "Unload Me"); false when it refused to close.
  bool unload();

  // What a person does on the window as a whole.
  // Enter presses the default button, Escape the cancel button (no focus move); false when the
  // form has none available. A dialog's cancel button is its "Annulla" when none is marked, and a
  // dialog with none at all closes on Escape as its close box closes it.
  bool pressEnter();
  bool pressEscape();
  // The Tab key: the focus goes to the next (or previous) available control in reading order.
  bool tab(bool backwards = false);
  // The person clicks the window's close box.
  bool clickCloseBox();

  // Run by the hosts.
  // Fires Load once. An exception from it leaves the form unloaded and goes to the caller.
  void runLoad();
  // Fires Activate; the first time, the focus then goes to the first available control.
  void runActivate();
  // QueryUnload (which may cancel) then Unload; true when the form is now unloaded.
  bool runUnload(UnloadMode mode);
  // True while one of the form's handlers runs: the host must not destroy the form then.
  bool isDispatching() const { return dispatching_ > 0; }
  void setObserver(FormObserver* observer) { observer_ = observer; }
  FormObserver* observer() const { return observer_; }

  // The control whose LostFocus is running, or null; the one whose GotFocus is running, or null.
  const Control* leaving() const { return leaving_; }
  const Control* arriving() const { return arriving_; }

  // The checks of the text boxes the person passed without typing in them (see moveFocus) run when
  // the job starts: as the default button is pressed (a click, its access key or Enter), before its
  // Click. Each box whose check is due, in reading order, hears its LostFocus again, now heard in
  // full; the first that sends the focus somewhere (back to itself, as a check does) stops the job
  // there, and its message is the one the person reads. True when none did.
  bool runDueChecks();
  // Whether the check of the box waits for the job's start.
  bool isCheckDue(const Control& control) const;

 protected:
  // Declares a control; a frame must be declared before the controls it holds.
  template <class T>
  T& add(ControlSpec spec) {
    static_assert(std::is_base_of_v<Control, T>);
    auto control = std::make_unique<T>(ControlKey(), *this, spec);
    T& result = *control;
    adopt(std::move(control));
    return result;
  }

  // Declares a control array: elements `from` to `to`, each from `base` with its index, adjusted
  // by `adjust` (captions, hints by index).
  template <class T>
  ControlArray<T> addArray(ControlSpec base, int from, int to,
                           const std::function<void(ControlSpec&)>& adjust = {}) {
    ControlArray<T> array;
    for (int i = from; i <= to; ++i) {
      ControlSpec spec = base;
      spec.index = i;
      if (adjust) adjust(spec);
      array.add(add<T>(spec));
    }
    return array;
  }
  // Declares a control array with one element per caption, from index 0.
  template <class T>
  ControlArray<T> addArray(const ControlSpec& base, const QStringList& captions) {
    return addArray<T>(base, 0, static_cast<int>(captions.size()) - 1,
                       [&captions](ControlSpec& spec) { spec.caption = captions.at(spec.index); });
  }

  virtual void onLoad() {}
  virtual void onActivate() {}
  virtual void onQueryUnload(bool& cancel, UnloadMode mode) {
    (void)cancel;
    (void)mode;
  }
  virtual void onUnload() {}

 private:
  friend class Control;
  friend class OptionButton;

  class Dispatch;
  void adopt(std::unique_ptr<Control> control);
  void fire(const std::function<void()>& handler);
  // Moves the focus, firing LostFocus and GotFocus; true when it ends on the target. A move the
  // person makes first asks the field being left whether it may be left.
  //
  // A text box the person leaves without having typed in it (its text still as the window proposed
  // it, see TextField::isProposed) on a loaded form hears its LostFocus quietly: what the handler
  // sets (a tidied text, a list filled from it) is set at once, but the handler ends, unheard, where
  // it would first ask the person something (a message: its check refusing the value), and its check
  // is then due and runs when the job starts (runDueChecks). A focus the handler sends elsewhere
  // goes on where the person sent it. A box the person types in is checked when left, as always,
  // and may keep the focus; so is every box the program moves the focus from.
  bool moveFocus(Control* target, bool byPerson = false);
  // Whether the person may go from the focused field to `target`: a date field with an impossible
  // typed date says so and keeps the focus. The cancel button is always reachable.
  bool mayLeaveFocused(Control* target);
  bool pressButton(Button* button);
  void fireLostFocus(Control* control);
  // The LostFocus of a box the person passed untouched, as moveFocus says.
  void fireQuietLostFocus(Control* box, Control* target);
  void setCheckDue(Control* control, bool due);

  Host& host_;
  QString name_;
  QString caption_;
  State state_ = State::Created;
  bool shownModal_ = false;
  bool closing_ = false;
  bool activated_ = false;
  int dispatching_ = 0;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> order_;
  // The first status panel adopted: controls are only ever added, at the end of order_. Runs tell
  // their progress there once per record.
  StatusPanel* statusPanel_ = nullptr;
  Control* focused_ = nullptr;
  bool gotFocusFired_ = false;
  const Control* leaving_ = nullptr;
  const Control* arriving_ = nullptr;
  // Counts the moves of the focus asked for, whether or not the focus changed.
  int focusRequests_ = 0;
  std::vector<Control*> dueChecks_;
  FormObserver* observer_ = nullptr;
};

}  // namespace platform
