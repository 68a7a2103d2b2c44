/*
 * Keeps the login state in Globali and decides from it whether a menu entry may open. At start-up
 * Prepara_Amministratore sees to the administrator's password and may log that user in; later
 * Funzioni_Comuni is asked before a form opens, and shows Input_Pw when Stato_Login is 0. A good
 * login goes through Registra_Accesso, which stores the rights string that the gate then tests.
 * The gate does not read the user table again, so it works with the rights as they were at login.
 */
#include "shell/login.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/avvio.h"
#include "shell/cambio_password.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/input_pw.h"
#include "shell/messaggi.h"
#include "shell/password.h"

namespace shell {

namespace {

// The place of (group, item) in a rights string, from 0; -1 outside the ten groups of ten items.
int posizione(int gruppo, int voce) {
  if (gruppo < 1 || gruppo > 10 || voce < 1 || voce > 10) return -1;
  // Group 2, item 3 gives (2 - 1) * 10 + 3 - 1 = 12, the thirteenth character; group 10, item 10
  // gives 99, the last one.
  return (gruppo - 1) * 10 + voce - 1;
}

void esci(Globali& g) {
  g.Stato_Login = 0;
  g.Utente.clear();
  g.Diritti_Utente.clear();
}

}  // namespace

QString Diritti_Completi() {
  return QString(Lunghezza_Diritti, QLatin1Char('1'));
}

bool Ha_Diritto(const QString& diritti, int gruppo, int voce) {
  const int i = posizione(gruppo, voce);
  // The two range tests come before at(), so a pair outside the table or a string that is too
  // short denies the right instead of reading past the end.
  return i >= 0 && i < diritti.size() && diritti.at(i) == QLatin1Char('1');
}

QString Con_Diritto(const QString& diritti, int gruppo, int voce, bool concesso) {
  QString risultato = diritti;
  // Padding comes first so that the index written below exists: posizione gives at most 99, and
  // the string now has at least 100 characters.
  if (risultato.size() < Lunghezza_Diritti)
    risultato += QString(Lunghezza_Diritti - risultato.size(), QLatin1Char('0'));
  const int i = posizione(gruppo, voce);
  if (i >= 0) risultato[i] = concesso ? QLatin1Char('1') : QLatin1Char('0');
  return risultato;
}

QDate Scadenza_Password_Cambiata(const QDate& oggi) {
  // From 29 February, QDate gives 28 February of the following year.
  return oggi.addYears(1);
}

bool Password_Scaduta(const QDate& scadenza, const QDate& oggi) {
  // An invalid date means that the password does not expire. The day of expiry itself is still
  // good: with 31 December, the password is past due from 1 January.
  return scadenza.isValid() && scadenza < oggi;
}

void Registra_Accesso(platform::Ambiente& ambiente, const QString& utente, const QString& diritti) {
  Globali& g = globali(ambiente);
  g.Stato_Login = 1;
  g.Utente = Nome_Utente_Normalizzato(utente);
  g.Diritti_Utente = diritti;
  Scrive_Ini(ambiente, Sezione_Ambiente, Chiave_Ultimo_Utente, g.Utente, File_Ini_Locale(ambiente));
}

void Prepara_Amministratore(platform::Ambiente& ambiente) {
  Globali& g = globali(ambiente);
  esci(g);
  const QString fileLocale = File_Ini_Locale(ambiente);
  bool annullata = false;
  try {
    std::optional<Utente_Password> admin = Leggi_Utente_Password(ambiente, Utente_Amministratore);
    // The table of an older installation may hold the administrator without a password (and
    // without rights): nobody could ever log in, so it is prepared as on a first start.
    if (!admin || admin->hash.isEmpty()) {
      const QDate oggi = ambiente.oggi();
      // Only an empty rights string is filled in; an administrator who already has rights keeps
      // them as they are.
      if (admin && admin->diritti.isEmpty())
        Salva_Diritti(ambiente, Utente_Amministratore, Diritti_Completi());
      const QString iniziale = Leggi_Ini(Chiave_Password_Iniziale, QString(), Sezione_Ambiente, fileLocale);
      if (!iniziale.isEmpty()) {
        const QString hash = Calcola_Hash_Password(iniziale, Limiti_Hash(ambiente));
        const QDate scadenza(oggi.year(), 12, 31);
        if (admin) {
          Salva_Hash_Password(ambiente, Utente_Amministratore, hash, scadenza);
        } else {
          Utente_Password nuovo;
          nuovo.utente = Utente_Amministratore;
          nuovo.hash = hash;
          nuovo.diritti = Diritti_Completi();
          nuovo.scadenza = scadenza;
          Aggiungi_Utente(ambiente, nuovo);
        }
        Cambio_Password cambio(ambiente, Utente_Amministratore, Cambio_Password::Modo::Rinnovo, iniziale);
        // On a cancel the expiry becomes yesterday and not today, because Password_Scaduta
        // compares with "<": today's date would still let the initial password through.
        ambiente.host().showModal(cambio);
        // Not changed now: the first login asks for it.
        if (!cambio.completato()) Salva_Scadenza_Password(ambiente, Utente_Amministratore, oggi.addDays(-1));
      } else {
        Cambio_Password cambio(ambiente, Utente_Amministratore, Cambio_Password::Modo::Prima);
        ambiente.host().showModal(cambio);
        // Without a password nobody could use the program: this start ends, the next one asks again.
        annullata = !cambio.completato();
      }
      // Read again because the steps above may have changed the hash, the rights or the expiry,
      // and the automatic login must judge the stored values.
      admin = Leggi_Utente_Password(ambiente, Utente_Amministratore);
    }
    if (!annullata) {
      const QString ultimo =
          Nome_Utente_Normalizzato(Leggi_Ini(Chiave_Ultimo_Utente, QString(), Sezione_Ambiente, fileLocale));
      const bool automatico = Leggi_Ini(Chiave_Login_Automatico, QStringLiteral("0"), Sezione_Ambiente,
                                        fileLocale) == QLatin1String("1");
      // Never past a password that must first be set or changed.
      if (automatico && ultimo == Utente_Amministratore && admin && !admin->hash.isEmpty() &&
          !Password_Scaduta(admin->scadenza, ambiente.oggi())) {
        // Registra_Accesso is not needed here: the last user in the settings file is already the
        // administrator, so there is nothing to write.
        g.Stato_Login = 1;
        g.Utente = Utente_Amministratore;
        g.Diritti_Utente = admin->diritti;
      }
    }
  } catch (const platform::Errore& e) {
    esci(g);
    Mostra_Errore_Sub(ambiente, QStringLiteral("Prepara_Amministratore"), e);
  }
  // The flag outlives the try block: if reading the row again failed after a cancel, the start
  // still ends here.
  if (annullata) {
    ambiente.host().messageBox(Messaggio_Password_Annullata, platform::mb::Information, Titolo_Suite);
    throw Fine_Programma();
  }
}

bool Funzioni_Comuni(platform::Ambiente& ambiente, int gruppo, int voce) {
  Globali& g = globali(ambiente);
  // State 2 does not ask for a login: the user is still logged in and only an entry was refused.
  // The next entry they do have the right to brings the state back to 1.
  if (g.Stato_Login == 0) {
    Input_Pw login(ambiente);
    ambiente.host().showModal(login);
    if (!login.completato()) return false;
  }
  if (Ha_Diritto(g.Diritti_Utente, gruppo, voce)) {
    g.Stato_Login = 1;
    return true;
  }
  ambiente.host().messageBox(Messaggio_Diritti_Negati, platform::mb::Exclamation, Titolo_Suite);
  g.Stato_Login = 2;
  return false;
}

void Cambia_Utente(platform::Ambiente& ambiente) {
  // Logged out before the dialog opens, so cancelling it leaves nobody logged in and the next
  // gated entry asks again.
  esci(globali(ambiente));
  Input_Pw login(ambiente);
  ambiente.host().showModal(login);
}

}  // namespace shell
