/*
 * Keeps the suite's users in one database table and turns their passwords into libsodium hashes
 * that can be checked later. A new password goes through Calcola_Hash_Password and its text is
 * then stored with Salva_Hash_Password or Aggiungi_Utente; the hash read back by
 * Leggi_Utente_Password is what Verifica_Password takes. Functions that find or write a row by
 * user name normalize that name first, so reads and writes meet on the same key.
 * Crea_Tabella_Password shows its own errors, while the row functions let platform::Errore pass to
 * the caller.
 */
#include "shell/password.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <sodium.h>

#include <array>

namespace shell {

namespace {

// Out of memory, as the runtime numbers it.
constexpr long MemoriaInsufficiente = 7;

// One column as ALTER TABLE needs it. A column added to the list below must also go into the
// CREATE TABLE text of Crea_Tabella_Password, which is written out separately.
struct Colonna {
  const char* nome;
  const char* tipo;
};

// The key column comes first: an older table without it gets it before the others.
constexpr std::array<Colonna, 5> Colonne{{
    {"fs_pw_utente", "varchar(30)"},
    {"fs_pw_hash", "varchar(128)"},
    {"fs_pw_diritti", "varchar(100)"},
    {"fd_pw_scadenza", "datetime"},
    {"fd_pw_modifica", "datetime"},
}};

// sodium_init gives 0 the first time and 1 when the library is already set up, so just a negative
// result is a failure.
void inizializzaSodium() {
  // Safe to call every time, from any thread.
  if (sodium_init() < 0)
    throw platform::Errore(platform::codici::ErroreGenerico,
                           QStringLiteral("Impossibile inizializzare la libreria di cifratura"));
}

// The fields of the table, or nothing when the table is not there.
std::optional<platform::db::Recordset> struttura(platform::Ambiente& ambiente) {
  // The false condition brings no rows, but the recordset still carries the field names that
  // hasField looks at.
  try {
    return ambiente.connessione().query(QStringLiteral("SELECT * FROM ") + Tabella_Password +
                                        QStringLiteral(" WHERE 1 = 0"));
  } catch (const platform::Errore&) {
    // Any failure of the query counts as "no table", whatever its cause.
    return std::nullopt;
  }
}

// Whether the failure may mean "already exists". Both numbers also cover other errors, so
// Crea_Tabella_Password looks at the real structure before it believes them.
bool esisteGia(const platform::Errore& e) {
  return e.numero() == platform::codici::ErroreGenerico || e.numero() == platform::codici::ErroriNelComando;
}

// An invalid date is bound as Null; riga does the reverse and leaves the date invalid when the
// column is Null.
QVariant data(const QDate& d) {
  return d.isValid() ? QVariant(d) : QVariant();
}

// Builds a user from the current row. Blanks around the hash and the rights are dropped, while the
// name is taken as stored; Null dates leave the fields invalid.
Utente_Password riga(const platform::db::Recordset& rs) {
  Utente_Password u;
  u.utente = rs.text(QStringLiteral("fs_pw_utente"));
  u.hash = rs.text(QStringLiteral("fs_pw_hash")).trimmed();
  u.diritti = rs.text(QStringLiteral("fs_pw_diritti")).trimmed();
  const QVariant scadenza = rs.value(QStringLiteral("fd_pw_scadenza"));
  if (!scadenza.isNull()) u.scadenza = scadenza.toDateTime().date();
  const QVariant modifica = rs.value(QStringLiteral("fd_pw_modifica"));
  if (!modifica.isNull()) u.modifica = modifica.toDateTime();
  return u;
}

}  // namespace

LimitiHash::LimitiHash()
    : operazioni(crypto_pwhash_OPSLIMIT_INTERACTIVE), memoria(crypto_pwhash_MEMLIMIT_INTERACTIVE) {}

// Starts from the interactive limits of the constructor and replaces both, so neither keeps its
// normal cost.
LimitiHash LimitiHash::minimi() {
  LimitiHash limiti;
  limiti.operazioni = crypto_pwhash_OPSLIMIT_MIN;
  limiti.memoria = crypto_pwhash_MEMLIMIT_MIN;
  return limiti;
}

// Given by reference, so that a caller can change the limits in place.
LimitiHash& Limiti_Hash(platform::Ambiente& ambiente) {
  return ambiente.stato<LimitiHash>();
}

// crypto_pwhash_str picks a random salt and writes it, with the limits, into the text itself. The
// same password therefore hashes to a different text each time, and two hashes cannot be compared
// to compare passwords.
QString Calcola_Hash_Password(const QString& password, const LimitiHash& limiti) {
  inizializzaSodium();
  QByteArray chiaro = password.toUtf8();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  const int esito =
      crypto_pwhash_str(hash.data(), chiaro.constData(), static_cast<unsigned long long>(chiaro.size()),
                        limiti.operazioni, limiti.memoria);
  // The UTF-8 copy is wiped before the result is looked at, so that it is also wiped when the
  // function throws.
  sodium_memzero(chiaro.data(), static_cast<size_t>(chiaro.size()));
  if (esito != 0)
    throw platform::Errore(MemoriaInsufficiente,
                           QStringLiteral("Memoria insufficiente per proteggere la password"));
  // The hash is plain ASCII ended by a zero byte, so the unused rest of the buffer is left out.
  return QString::fromLatin1(hash.data());
}

// Salt and limits are read from the hash text, so a hash made under other limits still verifies
// after Limiti_Hash changes.
bool Verifica_Password(const QString& hash, const QString& password) {
  if (hash.isEmpty()) return false;
  inizializzaSodium();
  const QByteArray impronta = hash.toLatin1();
  QByteArray chiaro = password.toUtf8();
  const bool ok = crypto_pwhash_str_verify(impronta.constData(), chiaro.constData(),
                                           static_cast<unsigned long long>(chiaro.size())) == 0;
  // The result is already in `ok`, so the copy is wiped whether the password matched or not.
  sodium_memzero(chiaro.data(), static_cast<size_t>(chiaro.size()));
  return ok;
}

// Tries to create the table first and goes on to the column check just when it turns out to exist.
// A table with only the name and the hash, for example, gets the rights, the expiry and the change
// date, in that order.
void Crea_Tabella_Password(platform::Ambiente& ambiente) {
  const QString nomeSub = QStringLiteral("Crea_Tabella_Password");
  platform::db::Connessione& db = ambiente.connessione();
  try {
    db.execute(QStringLiteral("CREATE TABLE ") + Tabella_Password +
               QStringLiteral(" (fs_pw_utente varchar(30) NOT NULL PRIMARY KEY, fs_pw_hash varchar(128), "
                              "fs_pw_diritti varchar(100), fd_pw_scadenza datetime, "
                              "fd_pw_modifica datetime)"));
    // A table just created has all the columns, so there is nothing to add.
    return;
  } catch (const platform::Errore& e) {
    // Only a table that is really there makes the failure an "already exists".
    if (!esisteGia(e) || !struttura(ambiente)) {
      Mostra_Errore_Sub(ambiente, nomeSub, e);
      return;
    }
  }
  // Read once for the whole loop: each column is tested against the table as it was before the
  // first ALTER TABLE.
  const std::optional<platform::db::Recordset> campi = struttura(ambiente);
  if (!campi) return;
  for (const Colonna& colonna : Colonne) {
    const QString nome = QString::fromLatin1(colonna.nome);
    if (campi->hasField(nome)) continue;
    try {
      db.execute(QStringLiteral("ALTER TABLE ") + Tabella_Password + QStringLiteral(" ADD ") + nome +
                 QLatin1Char(' ') + QString::fromLatin1(colonna.tipo));
    } catch (const platform::Errore& e) {
      if (esisteGia(e)) {
        // The column may have come after the structure was read, for instance from another
        // connection. A fresh look tells that case, which is passed over, from a real failure.
        const std::optional<platform::db::Recordset> ora = struttura(ambiente);
        if (ora && ora->hasField(nome)) continue;
      }
      Mostra_Errore_Sub(ambiente, nomeSub, e);
      // The first real failure ends the loop, so one fault does not give a message for every
      // remaining column; the columns added before it stay.
      return;
    }
  }
}

// " segreteria " becomes "SEGRETERIA". A name must be compared in this form with what the table
// holds.
QString Nome_Utente_Normalizzato(const QString& utente) {
  return utente.trimmed().toUpper();
}

// No row gives nullopt. A user whose password was never set is still found, with an empty hash.
std::optional<Utente_Password> Leggi_Utente_Password(platform::Ambiente& ambiente, const QString& utente) {
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_pw_utente, fs_pw_hash, fs_pw_diritti, fd_pw_scadenza, fd_pw_modifica FROM ") +
          Tabella_Password + QStringLiteral(" WHERE fs_pw_utente = ?"),
      {Nome_Utente_Normalizzato(utente)});
  if (rs.eof()) return std::nullopt;
  return riga(rs);
}

QStringList Elenco_Utenti(platform::Ambiente& ambiente) {
  platform::db::Recordset rs =
      ambiente.connessione().query(QStringLiteral("SELECT fs_pw_utente FROM ") + Tabella_Password +
                                   QStringLiteral(" ORDER BY fs_pw_utente"));
  QStringList utenti;
  for (; !rs.eof(); rs.moveNext()) utenti << rs.text(QStringLiteral("fs_pw_utente"));
  return utenti;
}

// The change date is the one in `u`, Null when invalid; the current time is not filled in here as
// it is in Salva_Hash_Password.
void Aggiungi_Utente(platform::Ambiente& ambiente, const Utente_Password& u) {
  ambiente.connessione().execute(
      QStringLiteral("INSERT INTO ") + Tabella_Password +
          QStringLiteral(" (fs_pw_utente, fs_pw_hash, fs_pw_diritti, fd_pw_scadenza, fd_pw_modifica) "
                         "VALUES (?, ?, ?, ?, ?)"),
      {Nome_Utente_Normalizzato(u.utente), u.hash.isEmpty() ? QVariant() : QVariant(u.hash), u.diritti,
       data(u.scadenza), u.modifica.isValid() ? QVariant(u.modifica) : QVariant()});
}

// Hash, expiry and change date go in one UPDATE, so the three cannot disagree. The count of rows
// touched tells whether the user exists.
bool Salva_Hash_Password(platform::Ambiente& ambiente, const QString& utente, const QString& hash,
                         const QDate& scadenza) {
  return ambiente.connessione().execute(
             QStringLiteral("UPDATE ") + Tabella_Password +
                 QStringLiteral(" SET fs_pw_hash = ?, fd_pw_scadenza = ?, fd_pw_modifica = ? "
                                "WHERE fs_pw_utente = ?"),
             {hash, data(scadenza), ambiente.adesso(), Nome_Utente_Normalizzato(utente)}) > 0;
}

// Leaves the change date alone, since the password itself stays the same.
bool Salva_Scadenza_Password(platform::Ambiente& ambiente, const QString& utente, const QDate& scadenza) {
  return ambiente.connessione().execute(QStringLiteral("UPDATE ") + Tabella_Password +
                                            QStringLiteral(" SET fd_pw_scadenza = ? WHERE fs_pw_utente = ?"),
                                        {data(scadenza), Nome_Utente_Normalizzato(utente)}) > 0;
}

// Replaces the whole rights string, so the caller must pass every right and not just the changed
// one.
bool Salva_Diritti(platform::Ambiente& ambiente, const QString& utente, const QString& diritti) {
  return ambiente.connessione().execute(QStringLiteral("UPDATE ") + Tabella_Password +
                                            QStringLiteral(" SET fs_pw_diritti = ? WHERE fs_pw_utente = ?"),
                                        {diritti, Nome_Utente_Normalizzato(utente)}) > 0;
}

}  // namespace shell
