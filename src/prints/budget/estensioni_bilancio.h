#pragma once

#include <functional>

namespace prints::budget {

class QVBISTMA;

// The parts of the budget report window that come with the budget-variation print: its column
// dialog. A hook still empty leaves its button disabled.
struct Estensioni_QVBISTMA {
  // Shows the budget-variation column dialog modally over the window.
  std::function<void(QVBISTMA&)> VarBil;
};

// What the window gets when it is opened from the menu.
Estensioni_QVBISTMA Estensioni_Predefinite();

}  // namespace prints::budget
