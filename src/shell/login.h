#pragma once

#include <QDate>
#include <QString>

namespace platform {
class Ambiente;
}

namespace shell {

// The built-in administrator.
inline const QString Utente_Amministratore = QStringLiteral("ADMIN");

// The shell's own keys of the local settings file, section "AMBIENTE".
inline const QString Sezione_Ambiente = QStringLiteral("AMBIENTE");
inline const QString Chiave_Ultimo_Utente = QStringLiteral("Ultimo_Utente");
inline const QString Chiave_Login_Automatico = QStringLiteral("Login_Automatico");
inline const QString Chiave_Password_Iniziale = QStringLiteral("Password_Iniziale");

inline const QString Messaggio_Diritti_Negati = QStringLiteral(
    "Siamo spiacenti, l'utente impostato non ha i diritti di accesso al programma selezionato");

// Rights strings: ten characters per menu group; the right of (group g, item i) is character
// (g - 1) * 10 + i, counted from 1. A missing character counts as "0".
inline constexpr int Lunghezza_Diritti = 100;
QString Diritti_Completi();
bool Ha_Diritto(const QString& diritti, int gruppo, int voce);
// The string with that right set or cleared, padded with "0" up to its full length.
QString Con_Diritto(const QString& diritti, int gruppo, int voce, bool concesso);

// A changed password lasts a year.
QDate Scadenza_Password_Cambiata(const QDate& oggi);
// A password past its expiry must be changed at the next login.
bool Password_Scaduta(const QDate& scadenza, const QDate& oggi);

inline const QString Messaggio_Password_Annullata =
    QStringLiteral("Impostazione della password annullata: il programma verrà chiuso.");

// Start-up step 8: prepares the built-in administrator when the table has none, or has one without
// a password (from the initial password of the local settings, to be changed at once; without it,
// the person sets it straight away), then logs the last user in only when automatic login is on and
// that user is the administrator; otherwise nobody is logged in. When the person cancels the
// setting of a password that is not there at all, it says so and throws Fine_Programma: the start
// ends and the next one asks again.
void Prepara_Amministratore(platform::Ambiente& ambiente);

// The rights gate of every menu entry: when nobody is logged in it shows the login; then it tests
// the right of (group, item). True when the entry may open (Stato_Login 1); a refusal shows the
// message and sets Stato_Login 2. It changes nothing else.
bool Funzioni_Comuni(platform::Ambiente& ambiente, int gruppo, int voce);

// Logs the current user out and shows the login.
void Cambia_Utente(platform::Ambiente& ambiente);

// Logs `utente` in with the rights it has, and records it as the last user.
void Registra_Accesso(platform::Ambiente& ambiente, const QString& utente, const QString& diritti);

}  // namespace shell
