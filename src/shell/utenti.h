#pragma once

#include "platform/forms/form.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace platform {
class Ambiente;
}

namespace shell {

// The captions of the menu entries that share the right of (group, item), as the menu shows them.
using Voci_Del_Diritto = std::function<QStringList(int gruppo, int voce)>;

// The administrator's dialog of users and rights: adds a user, sets a user's password, grants or
// withdraws each right (group, item), shown with the menu entries that share it. A right changes
// in the table as soon as it is ticked.
class Utenti : public platform::Form {
 public:
  // Without `voci`, every one of the hundred rights is listed; with them, those some entry uses.
  Utenti(platform::Ambiente& ambiente, Voci_Del_Diritto voci);

  platform::ListBox& Lista_Utenti =
      add<platform::ListBox>({.name = QStringLiteral("Lista_Utenti"),
                              .label = QStringLiteral("Utenti"),
                              .hint = QStringLiteral("L'utente di cui impostare password e diritti"),
                              .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::TextBox& Nuovo_Utente =
      add<platform::TextBox>({.name = QStringLiteral("Nuovo_Utente"),
                              .label = QStringLiteral("Nuovo utente"),
                              .hint = QStringLiteral("Il nome dell'utente da aggiungere"),
                              .grid = {.row = 1, .column = 0, .width = 30}});
  platform::Button& Cmd_Aggiungi =
      add<platform::Button>({.name = QStringLiteral("Cmd_Aggiungi"),
                             .caption = QStringLiteral("A&ggiungi Utente"),
                             .hint = QStringLiteral("Aggiunge l'utente e ne chiede la password"),
                             .grid = {.row = 1, .column = 1}});
  platform::ListBox& Lista_Diritti =
      add<platform::ListBox>({.name = QStringLiteral("Lista_Diritti"),
                              .label = QStringLiteral("Diritti"),
                              .hint = QStringLiteral("Le voci di menu concesse all'utente selezionato"),
                              .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  platform::Button& Cmd_Password =
      add<platform::Button>({.name = QStringLiteral("Cmd_Password"),
                             .caption = QStringLiteral("&Reimposta Password"),
                             .hint = QStringLiteral("Imposta una nuova password per l'utente selezionato"),
                             .grid = {.row = 3, .column = 0}});
  platform::Button& Cmd_Fine = add<platform::Button>({.name = QStringLiteral("Cmd_Fine"),
                                                      .caption = QStringLiteral("&Fine"),
                                                      .hint = QStringLiteral("Chiude la gestione utenti"),
                                                      .grid = {.row = 3, .column = 1}});

  // The line of Lista_Diritti for (group, item), or -1.
  int rigaDiritto(int gruppo, int voce) const;

 protected:
  void onLoad() override;

 private:
  // The (group, item) of a line of Lista_Diritti.
  struct Diritto {
    int gruppo = 0;
    int voce = 0;
  };

  void caricaUtenti(const QString& daSelezionare);
  void mostraDiritti();
  void salvaDiritti();
  void aggiungi();
  void reimpostaPassword();
  QString utenteSelezionato() const;

  platform::Ambiente& ambiente_;
  Voci_Del_Diritto voci_;
  std::vector<Diritto> righe_;
  QString diritti_;
  bool caricamento_ = false;
};

// The users dialog, for the administrator only; nobody logged in is first asked to log in.
void Gestione_Utenti(platform::Ambiente& ambiente, const Voci_Del_Diritto& voci);

}  // namespace shell
