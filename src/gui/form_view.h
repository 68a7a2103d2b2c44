#pragma once

#include "platform/forms/form_observer.h"

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <unordered_map>
#include <vector>

class QGridLayout;
class QKeyEvent;
class QLabel;

namespace platform {
class Control;
class Form;
}  // namespace platform

namespace gui {

// The colour of the field that has the focus.
QColor focusColour();

// Shows any form: frames as group boxes, controls in declaration order (on the form's grid hints
// where it gives them, else one per row beside their label), hints as tool tips, status panels
// sunken at the foot. The field with the focus is painted yellow, a disabled one in the button-face
// colour. What the person does goes to the form's model, which fires the form's events; what the
// code changes comes back through the observer, without echoing into the model.
class FormView : public QWidget, public platform::FormObserver {
 public:
  explicit FormView(platform::Form& form, QWidget* parent = nullptr);
  ~FormView() override;

  platform::Form& form() const { return form_; }
  // The widget that shows a control, and the label beside it (null when it has none).
  QWidget* widgetOf(const platform::Control& control) const;
  QLabel* labelOf(const platform::Control& control) const;

  // Whether the form shows a page of a report (a multi-line fixed-pitch box): such a window opens
  // large and gives the page all the room it grows by.
  bool showsPage() const { return showsPage_; }

  // Alt and a letter: the available button, check box or option whose caption marks that letter
  // as its access key ("&Fine"), the first in reading order, is pressed. False when none has it.
  bool hasAccessKey(QChar key) const;
  bool pressAccessKey(QChar key);

  // Stops mirroring the form and passing the person's actions to it: the form is going away.
  void detach();
  // When the view is a window of its own: what the close box asks for.
  void setCloseRequest(std::function<void()> request) { closeRequest_ = std::move(request); }

  void controlChanged(platform::Control& control, platform::Property property) override;
  void focusChanged(platform::Control* previous, platform::Control* current) override;
  void textSelected(platform::Control& control) override;
  void captionChanged(platform::Form& form) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Cell {
    platform::Control* control;
    QWidget* widget;
    QLabel* label;
  };

  void build();
  QWidget* createWidget(platform::Control& control, QWidget* parent);
  void connectWidget(platform::Control& control, QWidget* widget);
  void watch(QObject* object, platform::Control& control);
  void place(QGridLayout* grid, const std::vector<Cell>& cells);
  // Lays frames out in stacks per column where it can: the last row they took, or -1.
  int stackFrames(QGridLayout* grid, const std::vector<Cell>& cells);
  void applyWidth(platform::Control& control, QWidget* widget);
  // Gives each text box that the form gives no label of its own the name of the caption beside it,
  // for screen readers: of the label, check box or option at its left on its row (a box that goes
  // on with the field at its left shares that field's name), else of the label just above it; with
  // none, its tool tip. Never the title of the frame around it.
  void nameBoxesAfterTheirLabels();
  // The boxes named after this control's caption take it again.
  void nameBoxes(const platform::Control& caption);
  static QString captionText(const platform::Control& caption);
  // Buttons and boxes whose caption says nothing take their hint as their name.
  static void nameButton(const platform::Control& control, QWidget* widget);
  // The control nearest at the left of a placed one on its row, in the same container, past the
  // labels that show a value; null when there is none.
  static const Cell* nearestAtLeft(const std::vector<Cell>& cells, const Cell& of);

  platform::Control* accessKeyControl(QChar key) const;

  void sync(platform::Control& control, platform::Property property);
  void syncAll(platform::Control& control);
  void syncText(platform::Control& control);
  void syncList(platform::Control& control);
  void paint(platform::Control& control, bool focused);

  // Runs a person's action on the model; errors that no handler trapped are shown, never lost.
  void fromWidget(platform::Control& control, const std::function<void()>& action);
  bool keyPress(platform::Control& control, QObject* watched, QKeyEvent* event);
  void restoreModelFocus(platform::Control& control);
  void pressInInactiveWindow(platform::Control& control, QWidget* widget);

  platform::Form& form_;
  bool detached_ = false;
  bool showsPage_ = false;
  std::unordered_map<const platform::Control*, QWidget*> widgets_;
  std::unordered_map<const platform::Control*, QLabel*> labels_;
  std::unordered_map<const QObject*, platform::Control*> watched_;
  // The labels drawn beside fields, and their fields: a click on one is the field's label click.
  std::unordered_map<const QObject*, platform::Control*> labelOwners_;
  std::unordered_map<const platform::Control*, QPalette> palettes_;
  std::unordered_map<const platform::Control*, QWidget*> containers_;
  std::unordered_map<const platform::Control*, std::vector<Cell>> cells_;
  // The controls whose captions name the text boxes beside them, and those boxes.
  // Each box with the texts put before and after the caption in its name.
  struct NamedBox {
    QWidget* box;
    QString before;
    QString after;
  };
  std::unordered_map<const platform::Control*, std::vector<NamedBox>> namedBoxes_;
  const QKeyEvent* resent_ = nullptr;
  // Why the widget of the control the form focuses takes Qt's focus: Tab while the form's Tab runs.
  Qt::FocusReason tabReason_ = Qt::OtherFocusReason;
  std::function<void()> closeRequest_;
};

}  // namespace gui
