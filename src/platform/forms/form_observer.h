#pragma once

#include "platform/forms/control.h"

namespace platform {

class Form;

// What a renderer needs to hear from a form's model to keep the screen in step with the code.
class FormObserver {
 public:
  virtual ~FormObserver() = default;

  virtual void controlChanged(Control& control, Property property) = 0;
  // The focus moved in the model; either may be null.
  virtual void focusChanged(Control* previous, Control* current) = 0;
  // The program selected the whole text of a field.
  virtual void textSelected(Control& control) = 0;
  virtual void captionChanged(Form& form) = 0;
};

}  // namespace platform
