/*
 * Runs the password dialog: the constructor sets it up for one Modo, the OK button leads to
 * conferma, and salva writes only when the checks have passed. A failed check goes through avverti
 * and leaves the form open for another try. The Modo decides which checks apply, which expiry is
 * stored and whether a missing user record is created. The caller learns the outcome from
 * completato.
 */
#include "shell/cambio_password.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "shell/avvio.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/messaggi.h"
#include "shell/password.h"

#include <algorithm>

namespace shell {

namespace {

QString avvisoDelModo(Cambio_Password::Modo modo) {
  switch (modo) {
    case Cambio_Password::Modo::Propria:
      return QStringLiteral("Digitare la password attuale e, due volte, la nuova password");
    case Cambio_Password::Modo::Rinnovo:
      return QStringLiteral("La password deve essere cambiata: digitare due volte la nuova password");
    case Cambio_Password::Modo::Prima:
      return QStringLiteral("Impostare la password dell'amministratore: digitarla due volte");
    case Cambio_Password::Modo::Reimposta:
      return QStringLiteral(
          "Digitare due volte la nuova password dell'utente, che dovrà cambiarla al primo accesso");
  }
  return {};
}

// The clear initial password has no use once the administrator has a password of their own.
void togliPasswordIniziale(platform::Ambiente& ambiente) {
  const QString file = File_Ini_Locale(ambiente);
  // Key names are compared without regard to case, and a deletion is asked for only when the key
  // is there.
  const QStringList chiavi = platform::ini::keys(file, Sezione_Ambiente);
  const bool presente = std::any_of(chiavi.begin(), chiavi.end(), [](const QString& chiave) {
    return chiave.compare(Chiave_Password_Iniziale, Qt::CaseInsensitive) == 0;
  });
  if (presente) platform::ini::deleteKey(file, Sezione_Ambiente, Chiave_Password_Iniziale);
}

}  // namespace

Cambio_Password::Cambio_Password(platform::Ambiente& ambiente, QString utente, Modo modo, QString attuale)
    : Form(ambiente.host(), QStringLiteral("Cambio_Password"),
           modo == Modo::Reimposta ? QStringLiteral("Reimpostazione Password")
                                   : QStringLiteral("Cambio Password")),
      ambiente_(ambiente),
      utente_(Nome_Utente_Normalizzato(utente)),
      modo_(modo),
      attuale_(std::move(attuale)) {
  Avviso.setCaption(avvisoDelModo(modo));
  // The normalised name is the one shown, looked up, stored and compared with
  // Utente_Amministratore.
  Utente.setText(utente_);
  // The user is fixed by the caller: shown, never typed, never the first stop of the focus.
  Utente.setEnabled(false);
  Password_Attuale.setVisible(modo == Modo::Propria);
  for (platform::TextBox* campo : {&Password_Attuale, &Nuova_Password, &Conferma_Password})
    campo->setPasswordMode(true);
  Cmd_Ok.setDefault(true);
  Cmd_Annulla.setCancel(true);
  Cmd_Ok.onClick = [this] { conferma(); };
  Cmd_Annulla.onClick = [this] { unload(); };
}

void Cambio_Password::avverti(const QString& testo, platform::TextBox& campo) {
  host().messageBox(testo, platform::mb::Exclamation, Titolo_Suite);
  campo.setText(QString());
  // When the new password is refused, its confirmation must be typed again too; a wrong current
  // password leaves both new boxes filled.
  if (&campo == &Nuova_Password) Conferma_Password.setText(QString());
  if (campo.isAvailable()) campo.setFocus();
}

void Cambio_Password::conferma() {
  try {
    QString attuale = attuale_;
    // Only in this mode is the current password typed and checked against the stored hash; a
    // missing user gets the same answer as a wrong password. The other modes keep the text the
    // caller passed.
    if (modo_ == Modo::Propria) {
      const std::optional<Utente_Password> riga = Leggi_Utente_Password(ambiente_, utente_);
      if (!riga || !Verifica_Password(riga->hash, Password_Attuale.text())) {
        avverti(QStringLiteral("La password attuale non è corretta"), Password_Attuale);
        return;
      }
      attuale = Password_Attuale.text();
    }
    const QString nuova = Nuova_Password.text();
    if (nuova.isEmpty()) {
      avverti(QStringLiteral("Digitare la nuova password"), Nuova_Password);
      return;
    }
    if (nuova.size() < Lunghezza_Minima) {
      avverti(QStringLiteral("La nuova password deve contenere almeno") + Str(Lunghezza_Minima) +
                  QStringLiteral(" caratteri"),
              Nuova_Password);
      return;
    }
    if (Conferma_Password.text() != nuova) {
      avverti(QStringLiteral("La nuova password e la sua conferma non coincidono"), Nuova_Password);
      return;
    }
    // Prima and Reimposta skip the comparison with the current password. Rinnovo relies on the
    // caller's text: with the empty default this test never matches, since an empty new password
    // was refused above.
    if (modo_ != Modo::Prima && modo_ != Modo::Reimposta && nuova == attuale) {
      avverti(QStringLiteral("La nuova password deve essere diversa da quella attuale"), Nuova_Password);
      return;
    }
    salva(nuova);
  } catch (const platform::Errore& e) {
    Mostra_Errore_Sub(ambiente_, QStringLiteral("Cambio_Password"), e);
  }
}

void Cambio_Password::salva(const QString& nuova) {
  const QDate oggi = ambiente_.oggi();
  const QString hash = Calcola_Hash_Password(nuova, Limiti_Hash(ambiente_));
  // A reset stores yesterday as the expiry: done on 10/03 it gives 09/03, so the new password is
  // already out of date when the user next logs in.
  const QDate scadenza = modo_ == Modo::Reimposta ? oggi.addDays(-1) : Scadenza_Password_Cambiata(oggi);
  // False is taken to mean that the user has no record. Outside Prima that closes the dialog with
  // completato still false; in Prima the record is added with full rights.
  if (!Salva_Hash_Password(ambiente_, utente_, hash, scadenza)) {
    if (modo_ != Modo::Prima) {
      host().messageBox(QStringLiteral("L'utente ") + utente_ +
                            QStringLiteral(" non è più presente nella tabella degli utenti"),
                        platform::mb::Exclamation, Titolo_Suite);
      unload();
      return;
    }
    Utente_Password riga;
    riga.utente = utente_;
    riga.hash = hash;
    riga.diritti = Diritti_Completi();
    riga.scadenza = scadenza;
    riga.modifica = ambiente_.adesso();
    Aggiungi_Utente(ambiente_, riga);
  }
  // Set before the settings file is cleaned: the password is stored by now, so an error there is
  // shown but does not change the outcome.
  completato_ = true;
  if (utente_ == Utente_Amministratore) {
    try {
      togliPasswordIniziale(ambiente_);
    } catch (const platform::Errore& e) {
      Mostra_Errore_Sub(ambiente_, QStringLiteral("Cambio_Password"), e);
    }
  }
  unload();
}

}  // namespace shell
