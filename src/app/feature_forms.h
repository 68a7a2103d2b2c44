#pragma once

namespace shell {
class Menu_Principale;
}

namespace app {

// Registers the form of every feature built so far with the main menu; the entries of the others
// stay disabled.
void registerFeatureForms(shell::Menu_Principale& menu);

}  // namespace app
