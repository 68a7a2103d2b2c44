#include "app/main_menu.h"

#include "gui/main_window.h"
#include "platform/ambiente/ambiente.h"
#include "shell/avvio.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

const QString kSezioneFinestra = QStringLiteral("FINESTRA_PRINCIPALE");
const QString kChiavePosizione = QStringLiteral("Posizione");

}  // namespace

MainMenu::MainMenu(gui::MainWindow& window, shell::Menu_Principale& menu, platform::Ambiente& ambiente)
    : window_(window), menu_(menu), ambiente_(ambiente) {
  for (const QString& title : shell::Menu_Barra()) {
    const auto entries = shell::Voci_Del_Menu(title);
    // A menu that is a single command of its own ("U&SCITA") sits on the bar itself.
    if (entries.size() == 1 && entries.front()->caption == title) {
      QAction* action = window_.menuBar()->addAction(title);
      actions_.emplace_back(action, entries.front());
      continue;
    }
    QMenu* qmenu = window_.addMenu(title);
    for (const shell::Voce_Menu* entry : entries)
      actions_.emplace_back(qmenu->addAction(entry->caption), entry);
    QObject::connect(qmenu, &QMenu::aboutToShow, this, [this] { refresh(); });
  }
  for (const auto& [action, entry] : actions_) {
    const shell::Voce_Menu* voce = entry;
    QObject::connect(action, &QAction::triggered, this, [this, voce] { run(*voce); });
  }
  refresh();

  menu_.Imposta_Chiusura([this] {
    exitConfirmed_ = true;
    window_.close();
    exitConfirmed_ = false;
  });
  window_.setCloseQuestion([this] { return exitConfirmed_ || shell::Conferma_Uscita(ambiente_); });
  window_.setFormsCloser([this] { return shell::Chiudi_Form_Principale(ambiente_); });

  // The window opens where and as large as it was left, on this workstation.
  window_.restorePlacement(
      shell::Leggi_Ini(kChiavePosizione, QString(), kSezioneFinestra, shell::File_Ini_Locale(ambiente_)));
  window_.setPlacementKeeper([this](const QString& posizione) {
    shell::Scrive_Ini(ambiente_, kSezioneFinestra, kChiavePosizione, posizione,
                      shell::File_Ini_Locale(ambiente_));
  });
  // The start-up may have logged a user in before the window shows.
  window_.installEventFilter(this);
}

MainMenu::~MainMenu() {
  menu_.Imposta_Chiusura({});
  window_.setCloseQuestion({});
  window_.setFormsCloser({});
  window_.setPlacementKeeper({});
  window_.removeEventFilter(this);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show) refresh();
  return false;
}

QAction* MainMenu::actionOf(const shell::Voce_Menu& voce) const {
  for (const auto& [action, entry] : actions_)
    if (entry == &voce) return action;
  return nullptr;
}

void MainMenu::refresh() {
  for (const auto& [action, entry] : actions_) {
    if (!action) continue;
    action->setEnabled(menu_.Abilitata(*entry));
    action->setVisible(menu_.Visibile(*entry));
  }
  const shell::Globali& g = shell::globali(ambiente_);
  window_.showUser(g.Stato_Login != 0 ? g.Utente : QString());
}

void MainMenu::run(const shell::Voce_Menu& voce) {
  // The shell tells whatever an entry meets: a window that cannot load does not open, and the
  // program goes on.
  menu_.Esegui(voce);
  refresh();
}

}  // namespace app
