/*
 * Runs the login dialog: it proposes the last user, checks the typed name and password against the
 * stored row and records the access. accedi() makes its checks in a fixed order, from the empty
 * name to the expired password, and each one that fails returns with the dialog still open. Only
 * the path that passes them all sets completato_, which Funzioni_Comuni reads after showModal to
 * tell a login from a cancel.
 */
#include "shell/input_pw.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/avvio.h"
#include "shell/cambio_password.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "shell/messaggi.h"
#include "shell/password.h"

namespace shell {

Input_Pw::Input_Pw(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("Input_Pw"), QStringLiteral("Accesso al Programma")),
      ambiente_(ambiente) {
  Utente.setMaxLength(30);
  Password.setPasswordMode(true);
  Cmd_Ok.setDefault(true);
  Cmd_Annulla.setCancel(true);
  Cmd_Ok.onClick = [this] { accedi(); };
  Cmd_Annulla.onClick = [this] { unload(); };
}

void Input_Pw::onLoad() {
  Utente.setText(Nome_Utente_Normalizzato(
      Leggi_Ini(Chiave_Ultimo_Utente, QString(), Sezione_Ambiente, File_Ini_Locale(ambiente_))));
}

void Input_Pw::onActivate() {
  // With a name already proposed only the password is left to type. The test on focused() leaves
  // the focus where it is when a control already has it.
  if (!Utente.text().isEmpty() && focused() == nullptr) Password.setFocus();
}

void Input_Pw::rifiuta(const QString& testo) {
  host().messageBox(testo, platform::mb::Exclamation, Titolo_Suite);
  Password.setText(QString());
  Password.setFocus();
}

void Input_Pw::accedi() {
  const QString nome = Nome_Utente_Normalizzato(Utente.text());
  if (nome.isEmpty()) {
    host().messageBox(QStringLiteral("Digitare il nome dell'utente"), platform::mb::Exclamation,
                      Titolo_Suite);
    Utente.setFocus();
    return;
  }
  try {
    const std::optional<Utente_Password> riga = Leggi_Utente_Password(ambiente_, nome);
    // The same answer for an unknown user and a wrong password: it tells nobody which names exist.
    const QString errati =
        QStringLiteral("Siamo spiacenti, il nome dell'utente o la password non sono corretti");
    if (!riga) {
      rifiuta(errati);
      return;
    }
    // Told apart before Verifica_Password because typing again cannot help here: there is no
    // stored password to match.
    if (riga->hash.isEmpty()) {
      rifiuta(QStringLiteral("La password dell'utente ") + nome +
              QStringLiteral(" non è stata impostata: rivolgersi all'amministratore"));
      return;
    }
    if (!Verifica_Password(riga->hash, Password.text())) {
      rifiuta(errati);
      return;
    }
    // Tested after the password, so the renewal opens only for someone who has just typed the
    // right one.
    if (Password_Scaduta(riga->scadenza, ambiente_.oggi())) {
      Cambio_Password cambio(ambiente_, nome, Cambio_Password::Modo::Rinnovo, Password.text());
      cambio.Avviso.setCaption(QStringLiteral("La password dell'utente ") + nome +
                               QStringLiteral(" è scaduta: digitare due volte la nuova password"));
      host().showModal(cambio);
      if (!cambio.completato()) {
        Password.setText(QString());
        Password.setFocus();
        return;
      }
    }
    Registra_Accesso(ambiente_, nome, riga->diritti);
    // Set only after Registra_Accesso has returned: if that throws a platform::Errore, the dialog
    // stays open and still counts as not completed.
    completato_ = true;
    unload();
  } catch (const platform::Errore& e) {
    Mostra_Errore_Sub(ambiente_, QStringLiteral("Input_Pw"), e);
  }
}

}  // namespace shell
