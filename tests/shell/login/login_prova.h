#pragma once

#include "platform/ini/ini.h"
#include "shell/cambio_password.h"
#include "shell/globali.h"
#include "shell/input_pw.h"
#include "shell/login.h"
#include "shell/password.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QString>

namespace prova_login {

// The password of the user MARIO whom the tests make.
inline const QString PasswordMario = QStringLiteral("Mario-Pass-1");

// An environment with the password table in place and the cheapest hash, so that tests run fast.
class TestLogin : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    shell::Limiti_Hash(ambiente()) = shell::LimitiHash::minimi();
    shell::Crea_Tabella_Password(ambiente());
  }

  shell::Globali& g() { return shell::globali(ambiente()); }
  QDate oggi() { return ambiente().oggi(); }
  QString iniLocale() { return shell::File_Ini_Locale(ambiente()); }
  QString leggiIni(const QString& chiave) {
    return platform::ini::readString(iniLocale(), shell::Sezione_Ambiente, chiave,
                                     QStringLiteral("<assente>"));
  }
  void scriviIni(const QString& chiave, const QString& valore) {
    platform::ini::writeString(iniLocale(), shell::Sezione_Ambiente, chiave, valore);
  }

  // A user row as the administrator's dialog leaves it; an empty password stores no hash.
  void aggiungiUtente(const QString& utente, const QString& password, const QString& diritti,
                      const QDate& scadenza) {
    shell::Utente_Password riga;
    riga.utente = utente;
    if (!password.isEmpty()) riga.hash = shell::Calcola_Hash_Password(password, shell::LimitiHash::minimi());
    riga.diritti = diritti;
    riga.scadenza = scadenza;
    shell::Aggiungi_Utente(ambiente(), riga);
  }

  shell::Utente_Password riga(const QString& utente) {
    const auto letta = shell::Leggi_Utente_Password(ambiente(), utente);
    EXPECT_TRUE(letta.has_value()) << utente.toStdString();
    return letta.value_or(shell::Utente_Password());
  }

  // The next login dialog: the person types the user and the password and presses OK; when the
  // login is refused (with a message the test expects), presses Annulla.
  void alProssimoLogin(const QString& utente, const QString& password) {
    host().onModal<shell::Input_Pw>(QStringLiteral("Input_Pw"), [utente, password](shell::Input_Pw& f) {
      f.Utente.edit(utente);
      f.Password.edit(password);
      f.Cmd_Ok.click();
      if (f.isLoaded()) f.Cmd_Annulla.click();
    });
  }

  // The next change-password dialog: the new password twice (and the current one when asked).
  void alProssimoCambio(const QString& nuova, const QString& attuale = {}) {
    host().onModal<shell::Cambio_Password>(QStringLiteral("Cambio_Password"),
                                           [nuova, attuale](shell::Cambio_Password& f) {
                                             if (f.Password_Attuale.visible())
                                               f.Password_Attuale.edit(attuale);
                                             f.Nuova_Password.edit(nuova);
                                             f.Conferma_Password.edit(nuova);
                                             f.Cmd_Ok.click();
                                             if (f.isLoaded()) f.Cmd_Annulla.click();
                                           });
  }

  void annullaProssimo(const QString& form) {
    host().onModal(form, [](platform::Form& f) { f.pressEscape(); });
  }
};

}  // namespace prova_login
