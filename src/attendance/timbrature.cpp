/*
 * Stores attendance punches in tb_peo_bdgdef and their notes in tb_peo_note_brondal, and
 * translates punch types between letters and stored codes. A punch entered or changed by a user
 * goes through Scrive_su_tb_peo_bdgdef; the two acquisition overloads meet in scriviAcquisita,
 * which inserts the punch and, when there is one, its note in the same transaction. The writers
 * that return bool catch the exception, show it and answer false, so the caller must look at the
 * result. Scrivi_Nota_Timbratura lets it out instead, which keeps scriviAcquisita from reaching
 * its commit.
 */
#include "attendance/timbrature.h"

#include "attendance/ora_del_giorno.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QTime>

#include <optional>

namespace attendance {

namespace {

// A day given as yyyy-mm-dd, as a date to bind; anything else is error 13.
QVariant giornoIso(const QString& giorno) {
  const QDate d = QDate::fromString(giorno.trimmed(), QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return d;
}

// A time that cannot be read raises the same error as a bad day, so the callers' catch blocks
// treat both alike.
QTime oraDa(const QString& ora) {
  const auto t = Leggi_Testo_Ora(ora);
  if (!t) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return *t;
}

}  // namespace

// Every text other than the four letters tested counts as an exit, including an empty one and a
// small "e".
QString Codifica_Tipo_Timbratura(const QString& lettera) {
  if (lettera == QStringLiteral("E")) return Timbratura_Entrata;
  if (lettera == QStringLiteral("R")) return Timbratura_Rettifica;
  if (lettera == QStringLiteral("N")) return Timbratura_Nota;
  if (lettera == QStringLiteral("T")) return Timbratura_Telefonata;
  return Timbratura_Uscita;
}

// An unknown code leaves `lettera` untouched, so the caller must give it a value beforehand.
void Decodifica_Tipo_Timbratura(const QString& codice, QString& lettera) {
  if (codice == Timbratura_Entrata)
    lettera = QStringLiteral("E");
  else if (codice == Timbratura_Uscita)
    lettera = QStringLiteral("U");
  else if (codice == Timbratura_Rettifica)
    lettera = QStringLiteral("R");
  else if (codice == Timbratura_Nota)
    lettera = QStringLiteral("N");
  else if (codice == Timbratura_Telefonata)
    lettera = QStringLiteral("T");
}

// The answer is 0 when the badge is good and 1 at the first character outside "0" to "9": "0123"
// gives 0, "12A4" gives 1. An empty badge gives 0.
int Controlla_Badge(const QString& badge) {
  for (const QChar c : badge)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 1;
  return 0;
}

QString Testo_Timbratura_Non_Presente(const QString& data, const QString& ora) {
  return QStringLiteral("La timbratura del <") + data + QStringLiteral("> ora <") + ora +
         QStringLiteral("> non è più presente in archivio. Impossibile salvarla.");
}

// `variazione` 0 inserts a punch; any other value changes the type and the code of an existing
// one. Employee, day and time identify the punch and are never changed here.
bool Scrive_su_tb_peo_bdgdef(platform::Ambiente& ambiente, int variazione, const QString& dipendente,
                             const QString& data, const QString& ora, const QString& lettera,
                             const QString& codice) {
  platform::db::Connessione& db = ambiente.connessione();
  try {
    // Day and time are converted before the transaction opens, so a value that cannot be read is
    // reported without any statement having run.
    const QVariant giorno = Valore_Data(data);
    const QTime orario = oraDa(ora);
    const QString fn = codice.isEmpty() ? Nessun_Codice_Timbratura : codice;
    const QString tipo = Codifica_Tipo_Timbratura(lettera);
    platform::db::TransactionScope transazione(db);
    if (variazione == 0) {
      db.execute(QStringLiteral(
                     "INSERT INTO tb_peo_bdgdef (fs_bdgdef_dip, fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, "
                     "fs_bdgdef_fn) VALUES (?, ?, ?, ?, ?)"),
                 {dipendente, giorno, Valore_Ora(orario), tipo + Segno_Inserita_Da_Utente, fn});
    } else {
      // The stored time may carry any date: the punch is found by its time of day.
      platform::db::Recordset rs = db.query(
          QStringLiteral("SELECT ft_bdgdef_hour, fs_bdgdef_eu FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? AND "
                         "fd_bdgdef_day = ?"),
          {dipendente, giorno});
      // The value is kept exactly as read, date part included, because the UPDATE below has to
      // match it in its WHERE clause.
      QVariant memorizzata;
      QString segno;
      bool trovata = false;
      for (; !rs.eof(); rs.moveNext()) {
        const auto t = Ora_Del_Giorno(rs.value(QStringLiteral("ft_bdgdef_hour")));
        // A stored time that gives no time of day counts as midnight, so it is compared as
        // 00:00:00.
        const QTime letta = t ? *t : QTime(0, 0);
        // The comparison stops at the seconds: a stored 08:30:15.400 matches 08:30:15. The first
        // matching row is taken.
        if (letta.hour() == orario.hour() && letta.minute() == orario.minute() &&
            letta.second() == orario.second()) {
          memorizzata = rs.value(QStringLiteral("ft_bdgdef_hour"));
          // The second character is the mark that an insertion puts after the type. It is read
          // here so that a change replaces the type alone: with one-character types, "AX" changed
          // to type "B" is stored as "BX".
          segno = rs.text(QStringLiteral("fs_bdgdef_eu")).mid(1, 1);
          trovata = true;
          break;
        }
      }
      // The reading ends before the message can wait for an answer and before the UPDATE runs on
      // the same connection.
      rs.close();
      if (!trovata) {
        ambiente.host().messageBox(Testo_Timbratura_Non_Presente(data, ora), platform::mb::Information,
                                   Titolo_Gestione_Timbrature);
        return false;
      }
      // No row changed means that the punch went away after it was read, or that its stored time
      // is NULL, which "=" never matches. The person gets the same message as when it was not
      // found.
      if (db.execute(
              QStringLiteral(
                  "UPDATE tb_peo_bdgdef SET fs_bdgdef_eu = ?, fs_bdgdef_fn = ? WHERE fs_bdgdef_dip = ? "
                  "AND fd_bdgdef_day = ? AND ft_bdgdef_hour = ?"),
              {tipo + segno, fn, dipendente, giorno, memorizzata}) == 0) {
        ambiente.host().messageBox(Testo_Timbratura_Non_Presente(data, ora), platform::mb::Information,
                                   Titolo_Gestione_Timbrature);
        return false;
      }
    }
    // Reached only after a successful INSERT or UPDATE; the earlier returns leave the transaction
    // uncommitted.
    transazione.commit();
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrive_su_tb_peo_bdgdef"), e);
    return false;
  }
}

void Scrivi_Nota_Timbratura(platform::Ambiente& ambiente, const QString& dipendente,
                            const QString& inserita_da, const QString& giorno, const QString& ora,
                            const QString& tipo, const QString& nota) {
  // An empty note and "0" both mean that there is no note. scriviAcquisita makes the same test to
  // decide on its transaction, so the two must change together.
  if (nota.isEmpty() || nota == QStringLiteral("0")) return;
  // `nota` is one string read by position: the first 210 characters are the text and the one at
  // index 210 goes to fs_ora_vist. A shorter note is no error: with 50 characters `visto` is
  // simply empty.
  const QString testo = nota.left(210).trimmed();
  const QString visto = nota.mid(210, 1).trimmed();
  // An empty `inserita_da` is stored as NULL rather than as an empty text.
  const QVariant manuale = inserita_da.isEmpty() ? QVariant() : QVariant(inserita_da);
  // Only a Timbratura_Telefonata reads the character at index 209, the last of the 210 that
  // `testo` covers; for the other types the column is NULL.
  const QVariant mobile = tipo == Timbratura_Telefonata ? QVariant(nota.mid(209, 1).trimmed()) : QVariant();
  // The time must arrive without fractions, since ".000" is added to it: "08:30:00" is stored as
  // "08:30:00.000". Of the type only the first character is kept, so a mark after it does not
  // reach the note.
  ambiente.connessione().execute(
      QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora, fs_ora_nota, "
                     "fs_ora_vist, "
                     "fs_ora_id_dip_man, fs_ora_flg2, fs_ora_flg3) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
      {dipendente, giorno, ora + QStringLiteral(".000"), testo, visto, manuale, tipo.left(1), mobile});
}

// Gives callers outside a transaction a result instead of an exception. True also covers the case
// of no note, where nothing is written; `codice` plays no part.
bool Scrive_su_tb_peo_note_brondal(platform::Ambiente& ambiente, const QString& dipendente,
                                   const QString& inserita_da, const QString& giorno, const QString& ora,
                                   const QString& tipo, const QString& /*codice*/, const QString& nota) {
  try {
    Scrivi_Nota_Timbratura(ambiente, dipendente, inserita_da, giorno, ora, tipo, nota);
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrive_su_tb_peo_note_brondal"), e);
    return false;
  }
}

namespace {

// The acquired punch and its note. The note's day and time are written as the caller gave them,
// or, when it gave none, from the day and time.
bool scriviAcquisita(platform::Ambiente& ambiente, const QString& dipendente, const QString& inserita_da,
                     const QDate& giorno, const QTime& ora, const QString* giornoTesto,
                     const QString* oraTesto, const QString& tipo, const QString& codice, const QString& nota,
                     platform::db::Comando* inserimento) {
  platform::db::Connessione& db = ambiente.connessione();
  // `chi` is the name shown with an error. It changes just before the note is written, so the
  // message tells which of the two steps failed.
  QString chi = QStringLiteral("Scrive_su_tb_peo_bdgdef_da_Acquisizione");
  try {
    // A punch without a note is one statement, kept whole or not at all by itself: only a note
    // beside it needs a savepoint of its own (a file of millions of punches pays for each).
    const bool conNota = !nota.isEmpty() && nota != QStringLiteral("0");
    std::optional<platform::db::TransactionScope> transazione;
    if (conNota) transazione.emplace(db);
    const QString inserisci = QStringLiteral(
        "INSERT INTO tb_peo_bdgdef (fs_bdgdef_dip, fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, "
        "fs_bdgdef_fn) "
        "VALUES (?, ?, ?, ?, ?)");
    // Type and code are stored as received: no letter is translated, no user mark is added and an
    // empty code is not replaced, unlike in Scrive_su_tb_peo_bdgdef.
    const QVariantList valori{dipendente, giorno, Valore_Ora(ora), tipo, codice};
    if (inserimento == nullptr) {
      db.execute(inserisci, valori);
    } else {
      // The caller's command is prepared at the first punch and reused for the following ones. It
      // belongs to the caller and is tied to this connection, so it must not be passed along with
      // another environment's.
      if (!inserimento->isValid()) *inserimento = db.prepare(inserisci);
      inserimento->execute(valori);
    }
    if (!conNota) return true;
    chi = QStringLiteral("Scrive_su_tb_peo_note_brondal");
    Scrivi_Nota_Timbratura(
        ambiente, dipendente, inserita_da,
        giornoTesto != nullptr ? *giornoTesto : giorno.toString(QStringLiteral("yyyy-MM-dd")),
        oraTesto != nullptr ? *oraTesto : ora.toString(QStringLiteral("HH:mm:ss")), tipo, nota);
    // Punch and note are kept together. If the note fails, this line is skipped and the scope is
    // left before the catch block runs, so the message is shown with the transaction already
    // ended.
    transazione->commit();
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, chi, e);
    return false;
  }
}

}  // namespace

bool Scrive_su_tb_peo_bdgdef_da_Acquisizione(platform::Ambiente& ambiente, const QString& dipendente,
                                             const QString& inserita_da, const QString& giorno,
                                             const QString& ora, const QString& tipo, const QString& codice,
                                             const QString& nota) {
  // The texts are converted here, ahead of the shared function, so a bad day or time returns false
  // before anything is written.
  QVariant giornoLetto;
  QTime oraLetta;
  try {
    giornoLetto = giornoIso(giorno);
    oraLetta = oraDa(ora);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrive_su_tb_peo_bdgdef_da_Acquisizione"), e);
    return false;
  }
  // The original texts go along by address for the note, which stores them as given, while the
  // punch uses the converted values.
  return scriviAcquisita(ambiente, dipendente, inserita_da, giornoLetto.toDate(), oraLetta, &giorno, &ora,
                         tipo, codice, nota, nullptr);
}

bool Scrive_su_tb_peo_bdgdef_da_Acquisizione(platform::Ambiente& ambiente, const QString& dipendente,
                                             const QString& inserita_da, const QDate& giorno,
                                             const QTime& ora, const QString& tipo, const QString& codice,
                                             const QString& nota, platform::db::Comando* inserimento) {
  // The null pointers tell scriviAcquisita to make the note's texts from the values: 8:05 becomes
  // "08:05:00".
  return scriviAcquisita(ambiente, dipendente, inserita_da, giorno, ora, nullptr, nullptr, tipo, codice, nota,
                         inserimento);
}

}  // namespace attendance
