#pragma once

namespace gui {

// What a screen reader hears of the controls of the forms, where Qt's own accessible interfaces say
// the wrong thing: on Linux a combo box reads its current item as its name, and an option button,
// which Qt does not group (the form keeps the group), reads as a check box. Here a combo box reads
// its label (its accessible name, else the label beside it) as its name and its current item as
// its value and text; an option button reads as a radio button. Buttons, check boxes and options
// tell the access key of their caption ("Alt+F"), which the form presses itself. A form's window
// inside the main window is focused only when it has the keyboard itself, not with its controls.
//
// Installed once, for the widgets inside a FormView and the windows of the main window's area.
void installFormAccessibility();

}  // namespace gui
