#pragma once

#include "shell/menu.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;

namespace gui {
class MainWindow;
}
namespace platform {
class Ambiente;
}

namespace app {

// The main window's menu bar, built from the shell's menu table, and the window's exit: "U&SCITA"
// and the close box ask the same question, and closing unloads the open forms and the connection.
// It places the window where it was left (the local settings keep it) and shows the user logged
// in. Build it after the host has been given the main window, whose closing it takes over.
class MainMenu : public QObject {
 public:
  MainMenu(gui::MainWindow& window, shell::Menu_Principale& menu, platform::Ambiente& ambiente);
  ~MainMenu() override;

  // The action of an entry of the table.
  QAction* actionOf(const shell::Voce_Menu& voce) const;
  // Enables and shows each entry as the shell says now (the login may have changed), and shows
  // the user logged in.
  void refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run(const shell::Voce_Menu& voce);

  gui::MainWindow& window_;
  shell::Menu_Principale& menu_;
  platform::Ambiente& ambiente_;
  std::vector<std::pair<QPointer<QAction>, const shell::Voce_Menu*>> actions_;
  // "U&SCITA" has asked already: the close box's question is not asked again.
  bool exitConfirmed_ = false;
};

}  // namespace app
