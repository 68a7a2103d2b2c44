#pragma once

#include "platform/forms/form.h"

namespace platform {
class Ambiente;
}

namespace shell {

// The login: user name and password. A password past its expiry is changed here before the login
// completes. On success the user is logged in (Stato_Login 1) with their rights.
class Input_Pw : public platform::Form {
 public:
  explicit Input_Pw(platform::Ambiente& ambiente);

  // True once a user has logged in through this dialog.
  bool completato() const { return completato_; }

  platform::TextBox& Utente = add<platform::TextBox>({.name = QStringLiteral("Utente"),
                                                      .label = QStringLiteral("Utente"),
                                                      .hint = QStringLiteral("Il nome dell'utente"),
                                                      .grid = {.row = 0, .width = 30}});
  platform::TextBox& Password = add<platform::TextBox>({.name = QStringLiteral("Password"),
                                                        .label = QStringLiteral("Password"),
                                                        .hint = QStringLiteral("La password dell'utente"),
                                                        .grid = {.row = 1, .width = 30}});
  platform::Button& Cmd_Ok = add<platform::Button>({.name = QStringLiteral("Cmd_Ok"),
                                                    .caption = QStringLiteral("&OK"),
                                                    .hint = QStringLiteral("Accede al programma"),
                                                    .grid = {.row = 2, .column = 0}});
  platform::Button& Cmd_Annulla = add<platform::Button>({.name = QStringLiteral("Cmd_Annulla"),
                                                         .caption = QStringLiteral("&Annulla"),
                                                         .hint = QStringLiteral("Rinuncia all'accesso"),
                                                         .grid = {.row = 2, .column = 1}});

 protected:
  void onLoad() override;
  void onActivate() override;

 private:
  void accedi();
  void rifiuta(const QString& testo);

  platform::Ambiente& ambiente_;
  bool completato_ = false;
};

}  // namespace shell
