#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Ambiente;
class Form;
}  // namespace platform

namespace shell {

// What a menu entry does.
enum class Azione_Voce {
  Form,             // passes the rights gate and shows its form
  Cambia_Utente,    // logs the user out and shows the login
  Gestione_Utenti,  // the administrator's users-and-rights dialog
  Uscita,           // asks whether to leave the program
};

struct Voce_Menu {
  QString menu;     // the menu of the bar that holds it ("&ALUNNI", ...)
  QString caption;  // exactly as the person reads it, trailing blanks included
  int gruppo = 0;   // rights group and item of the gate; 0 for the entries that pass none
  int voce = 0;
  QString modo;  // run-mode letter handed to the form ("" for none)
  QString form;  // code of the form it opens
  QString titoloManuale;
  QString fileManuale;
  Azione_Voce azione = Azione_Voce::Form;
};

// The menus of the main window's bar, in their order; "U&SCITA" is a menu with no entries, chosen
// by itself.
const QStringList& Menu_Barra();

// Every entry of the main menu: menu by menu in the bar's order, and within a menu by rights group
// and item, then in the order the features are listed.
const std::vector<Voce_Menu>& Tabella_Menu();
// The entries of one menu, in order.
std::vector<const Voce_Menu*> Voci_Del_Menu(const QString& menu);

// Makes the form of a menu entry; it keeps the run mode it is given.
using Fabbrica_Form =
    std::function<std::unique_ptr<platform::Form>(platform::Ambiente&, const QString& modo)>;

// The main menu of a running program: the forms registered for its entries, and the forms its
// entries opened. An entry whose form is not registered, or is registered without the entry's run
// mode, cannot be chosen.
class Menu_Principale {
 public:
  explicit Menu_Principale(platform::Ambiente& ambiente);

  // The environment the menu's forms open in.
  platform::Ambiente& ambiente() const { return ambiente_; }

  // Registers the form `codice` (letter case aside) for the entries that open it in one of `modi`,
  // the run-mode letters it serves ("" for the entries that hand it none). A second registration of
  // the same code replaces the first.
  void Registra_Form(const QString& codice, const QStringList& modi, Fabbrica_Form fabbrica);
  // The codes registered, in their order.
  QStringList Form_Registrati() const;
  bool Form_Registrato(const QString& codice) const;
  // Whether the form `codice` is registered for the run mode `modo`.
  bool Modo_Servito(const QString& codice, const QString& modo) const;

  // Whether the entry can be chosen.
  bool Abilitata(const Voce_Menu& voce) const;
  // Whether the entry is shown: the users-and-rights one only while the administrator is logged in.
  bool Visibile(const Voce_Menu& voce) const;

  // What "U&SCITA" does when the person confirms: the main window's closing.
  void Imposta_Chiusura(std::function<void()> chiudi) { chiudi_ = std::move(chiudi); }

  // The person chooses the entry. A form entry passes the rights gate; when it is let in, a form
  // already open in the same run mode comes to the front, otherwise a new one opens with that mode,
  // without blocking the menu. A refused entry changes nothing. A form that cannot load (its own
  // message shown, or an error told here) does not open, and the shared values it changed while
  // loading are put back: the program and its other windows go on. Nothing leaves this call.
  void Esegui(const Voce_Menu& voce);

 private:
  struct Aperto {
    platform::Form* form;
    QString nome;
    QString codice;
    QString modo;
  };
  struct Registrato {
    QString codice;
    QStringList modi;
    Fabbrica_Form fabbrica;
  };

  const Registrato* Registrazione(const QString& codice) const;

  void Apri_Form(const Voce_Menu& voce);
  platform::Form* Gia_Aperto(const QString& codice, const QString& modo);

  platform::Ambiente& ambiente_;
  std::vector<Registrato> registrati_;
  std::vector<Aperto> aperti_;
  std::function<void()> chiudi_;
};

}  // namespace shell
