#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace platform {
class Ambiente;
}

namespace shell {

// The cost of the Argon2id hash: the interactive limits of libsodium. Only tests lower them, through
// Limiti_Hash, so that they run fast; no setting reaches them.
struct LimitiHash {
  LimitiHash();
  unsigned long long operazioni;
  std::size_t memoria;

  // The least cost libsodium accepts.
  static LimitiHash minimi();
};

// The limits with which this environment hashes new passwords.
LimitiHash& Limiti_Hash(platform::Ambiente& ambiente);

// A salted Argon2id hash in libsodium's text form ("$argon2id$..."); the password never leaves
// this function in any other form. Throws platform::Errore when the library cannot work.
QString Calcola_Hash_Password(const QString& password, const LimitiHash& limiti);
// Whether `password` matches `hash`; false for an empty or unreadable hash.
bool Verifica_Password(const QString& hash, const QString& password);

// The table of the suite's users in the host database.
inline const QString Tabella_Password = QStringLiteral("tb_usr_pw_cardolite");

// Creates the table when it is missing and adds the columns an older table lacks. An "already
// exists" answer is passed over; any other failure is shown with the common error message.
void Crea_Tabella_Password(platform::Ambiente& ambiente);

// One row of the table. User names are kept in capitals.
struct Utente_Password {
  QString utente;
  QString hash;     // "" when no password is stored: the user cannot log in
  QString diritti;  // "0"/"1" per (group, item)
  QDate scadenza;   // null when the row has none
  QDateTime modifica;
};

// The name as it is stored: trimmed, in capitals.
QString Nome_Utente_Normalizzato(const QString& utente);

// The functions below throw platform::Errore on a database failure; their callers report it.
std::optional<Utente_Password> Leggi_Utente_Password(platform::Ambiente& ambiente, const QString& utente);
// Every user, in name order.
QStringList Elenco_Utenti(platform::Ambiente& ambiente);
// A new row; an empty hash stores Null. A user already present gives the integrity violation.
void Aggiungi_Utente(platform::Ambiente& ambiente, const Utente_Password& riga);
// The new hash, its expiry, and now as the date of the change; false when the user is not there.
bool Salva_Hash_Password(platform::Ambiente& ambiente, const QString& utente, const QString& hash,
                         const QDate& scadenza);
bool Salva_Scadenza_Password(platform::Ambiente& ambiente, const QString& utente, const QDate& scadenza);
bool Salva_Diritti(platform::Ambiente& ambiente, const QString& utente, const QString& diritti);

}  // namespace shell
