#pragma once

#include "platform/forms/form.h"

namespace platform {
class Ambiente;
}

namespace shell {

// The change of a user's password: the new one twice (and the current one when a user changes
// their own). It stores the new hash with the date of the change and the expiry.
class Cambio_Password : public platform::Form {
 public:
  enum class Modo {
    // A user changes their own password: the current one is asked and checked.
    Propria,
    // A change the login or the start-up demands: the current password is known to the caller.
    Rinnovo,
    // The administrator's first password, when there is none yet: the record is created with it.
    Prima,
    // The administrator sets another user's password; that user must change it at the next login.
    Reimposta,
  };

  // Minimum length of a new password.
  static constexpr int Lunghezza_Minima = 8;

  Cambio_Password(platform::Ambiente& ambiente, QString utente, Modo modo, QString attuale = {});

  // True once the new password has been stored.
  bool completato() const { return completato_; }

  platform::Label& Avviso = add<platform::Label>(
      {.name = QStringLiteral("Avviso"), .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::TextBox& Utente = add<platform::TextBox>(
      {.name = QStringLiteral("Utente"), .label = QStringLiteral("Utente"), .grid = {.row = 1, .width = 30}});
  platform::TextBox& Password_Attuale = add<platform::TextBox>({.name = QStringLiteral("Password_Attuale"),
                                                                .label = QStringLiteral("Password attuale"),
                                                                .hint = QStringLiteral("La password in uso"),
                                                                .grid = {.row = 2, .width = 30}});
  platform::TextBox& Nuova_Password =
      add<platform::TextBox>({.name = QStringLiteral("Nuova_Password"),
                              .label = QStringLiteral("Nuova password"),
                              .hint = QStringLiteral("Almeno 8 caratteri, diversa da quella attuale"),
                              .grid = {.row = 3, .width = 30}});
  platform::TextBox& Conferma_Password =
      add<platform::TextBox>({.name = QStringLiteral("Conferma_Password"),
                              .label = QStringLiteral("Conferma nuova password"),
                              .hint = QStringLiteral("La nuova password, digitata una seconda volta"),
                              .grid = {.row = 4, .width = 30}});
  platform::Button& Cmd_Ok = add<platform::Button>({.name = QStringLiteral("Cmd_Ok"),
                                                    .caption = QStringLiteral("&OK"),
                                                    .hint = QStringLiteral("Registra la nuova password"),
                                                    .grid = {.row = 5, .column = 0}});
  platform::Button& Cmd_Annulla = add<platform::Button>({.name = QStringLiteral("Cmd_Annulla"),
                                                         .caption = QStringLiteral("&Annulla"),
                                                         .hint = QStringLiteral("Lascia la password com'era"),
                                                         .grid = {.row = 5, .column = 1}});

 private:
  void conferma();
  void avverti(const QString& testo, platform::TextBox& campo);
  void salva(const QString& nuova);

  platform::Ambiente& ambiente_;
  QString utente_;
  Modo modo_;
  QString attuale_;
  bool completato_ = false;
};

}  // namespace shell
