#pragma once

namespace shell {
class Menu_Principale;
}

namespace app {

// Registers the form of every feature built so far with the main menu, for the run modes it serves;
// the entries of the other forms and modes stay disabled.
void registerFeatureForms(shell::Menu_Principale& menu);

}  // namespace app
