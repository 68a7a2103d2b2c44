/*
 * Reads, calculates, writes and deletes weekly time modules: one header row in tb_peo_orariom and
 * up to seven day rows in tb_peo_orario. Settimana_Modulo holds the week in flat arrays. In Ora,
 * entry 0 is the weekly minutes, and the entries, exits, second entries and second exits of day d
 * stand at d, d+7, d+14 and d+21. In T_Ore, 8 to 14 hold the first span of each day with its total
 * in 15, and 1 to 7 the second span with its total in 0. Flags and weekly minutes travel inside
 * the header's description, which Descrizione_Codificata builds and Leggi_Modulo takes apart.
 */
#include "attendance/moduli_orari.h"

#include "attendance/ora_del_giorno.h"
#include "attendance/righe.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include <cmath>

namespace attendance {

namespace {

// The order is that of the blocks in Ora: column i belongs to index d + 7 * i. The statements in
// Scrivi_Modulo list the columns in the same order.
const char* const Colonne_Orari[4] = {"ft_orario_e", "ft_orario_u", "ft_orario_er", "ft_orario_ur"};

// Text that is not a whole number, empty text included, counts as 0, so half-typed times do not
// stop the calculation.
int numero(const QString& testo) {
  bool ok = false;
  const int n = testo.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// Gives the hours alone: "08:30" gives 8. Without a colon the whole text is read as the number.
int ore(const QString& testo) {
  const qsizetype duePunti = testo.indexOf(QLatin1Char(':'));
  return numero(duePunti < 0 ? testo : testo.left(duePunti));
}

}  // namespace

// Ora[0] gets "0" because it is a count of minutes, not a time. The block and flexible flags are
// not touched.
void Settimana_Modulo::azzera() {
  for (QString& o : Ora) o = QStringLiteral("00:00");
  Ora[0] = QStringLiteral("0");
  for (QString& t : T_Ore) t = QStringLiteral("00:00");
}

// The third character is replaced, not moved along: "08.30" becomes "08:30". Texts of one or two
// characters come back unchanged.
QString Tratta_Ora(const QString& testo) {
  QString t = testo.left(5);
  if (t.size() >= 3) t[2] = QLatin1Char(':');
  return t;
}

// "08:30" gives 510. Without a colon only the first two characters count, as hours, so "08" gives
// 480. A negative total from Testo_Minuti reads back correctly: "-1:30" is -60 + 30 = -30.
int Minuti_Di(const QString& testo) {
  const qsizetype duePunti = testo.indexOf(QLatin1Char(':'));
  if (duePunti < 0) return numero(testo.left(2)) * 60;
  return numero(testo.left(duePunti)) * 60 + numero(testo.mid(duePunti + 1));
}

// Turns 510 into "08:30". Hours are not wrapped at 24, so a weekly total of 2160 shows as "36:00".
QString Testo_Minuti(int minuti) {
  // The hours rounded down, so that a total below zero shows as "-1:30" for -30 minutes.
  const int h = static_cast<int>(std::floor(minuti / 60.0));
  // With the hours rounded down the rest lies between 0 and 59 even for negative totals: for -30,
  // h is -1 and m is -30 + 60 = 30.
  const int m = minuti - h * 60;
  const QString hh = h >= 0 ? QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) : QString::number(h);
  return hh + QLatin1Char(':') + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

// Needs d from 1 to 7. It recalculates the two spans of that day only, then both weekly totals
// from the stored spans of all days, so after changes to several days it must run for each of
// them. For day 2, T_Ore[9] is Ora[9] minus Ora[2], and T_Ore[2] is Ora[23] minus Ora[16].
void Calcola_Ore(Settimana_Modulo& s, int d) {
  s.T_Ore[static_cast<size_t>(d + 7)] = Testo_Minuti(Minuti_Di(s.Ora[static_cast<size_t>(d + 7)]) -
                                                     Minuti_Di(s.Ora[static_cast<size_t>(d)]));
  int somma = 0;
  for (size_t i = 8; i <= 14; ++i) somma += Minuti_Di(s.T_Ore[i]);
  s.T_Ore[15] = Testo_Minuti(somma);
  s.T_Ore[static_cast<size_t>(d)] = Testo_Minuti(Minuti_Di(s.Ora[static_cast<size_t>(d + 21)]) -
                                                 Minuti_Di(s.Ora[static_cast<size_t>(d + 14)]));
  somma = 0;
  for (size_t i = 1; i <= 7; ++i) somma += Minuti_Di(s.T_Ore[i]);
  s.T_Ore[0] = Testo_Minuti(somma);
}

// The second spans count only while the first spans total less than 2100 minutes. First spans of
// 2040 and second spans of 120 give 2160; first spans of 2160 stay 2160 whatever the second ones
// are. T_Ore must be up to date.
int Minuti_Settimanali(const Settimana_Modulo& s) {
  int m = Minuti_Di(s.T_Ore[15]);
  if (m < 2100) m += Minuti_Di(s.T_Ore[0]);
  return m;
}

// Builds the 50 characters stored as the description: text at 0 to 35, entry block at 36, exit
// block at 37, flexible at 38, day letters at 39 to 45, minutes at 46 to 49. Leggi_Modulo and
// Righe_Modulo read by these positions. The call also changes s, as it puts calculated minutes
// into Ora[0].
QString Descrizione_Codificata(Settimana_Modulo& s, const QString& descrizione) {
  QString giorni;
  for (size_t d = 1; d <= 7; ++d) {
    // A day gets "s" when the hour parts of its four times do not add up to 0: "08:00" and "14:00"
    // give 22, four times "00:00" give "n". Minutes are not looked at.
    const int somma = ore(s.Ora[d]) + ore(s.Ora[d + 7]) + ore(s.Ora[d + 14]) + ore(s.Ora[d + 21]);
    giorni += somma != 0 ? QLatin1Char('s') : QLatin1Char('n');
  }
  const QString flessibile = s.Flessibile ? QStringLiteral("1") : QStringLiteral("0");
  const int m = Minuti_Settimanali(s);
  QString coda;
  if (m != 0) {
    s.Ora[0] = QString::number(m);
    coda = flessibile + giorni + QStringLiteral("%1").arg(m, 4, 10, QLatin1Char('0'));
  } else {
    // With no calculated minutes the day letters are fixed, the first day off and six on, and the
    // minutes come from Ora[0] as entered: "90" is stored as "0090". right(4) keeps a longer
    // number from lengthening the text.
    coda = flessibile + QStringLiteral("nssssss") +
           QStringLiteral("%1").arg(numero(s.Ora[0]), 4, 10, QLatin1Char('0')).right(4);
  }
  return descrizione.leftJustified(36, QLatin1Char(' '), true) + (s.Blocco_Entrata ? QLatin1Char('1') : QLatin1Char('0')) +
         (s.Blocco_Uscita ? QLatin1Char('1') : QLatin1Char('0')) + coda;
}

Riga_Memorizzata Leggi_Testata_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo) {
  return Leggi_Riga(ambiente,
                    QStringLiteral("SELECT * FROM tb_peo_orariom WHERE fs_orariom_sc = ? AND fi_orariom_id = ?"),
                    {sede, modulo});
}

Riga_Memorizzata Leggi_Giorno_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo, int giorno) {
  return Leggi_Riga(ambiente,
                    QStringLiteral("SELECT * FROM tb_peo_orario WHERE fs_orario_sc = ? AND fi_orario_id = ? AND "
                                   "fi_orario_day = ?"),
                    {sede, modulo, giorno});
}

// A day without a row gives four empty texts, which Leggi_Modulo skips and the listing prints as
// blanks.
std::array<QString, 4> Orari_Del_Giorno(const Riga_Memorizzata& riga) {
  std::array<QString, 4> orari;
  if (!riga.trovata) return orari;
  for (size_t i = 0; i < 4; ++i) orari[i] = Testo_Ora(riga.valore(QString::fromLatin1(Colonne_Orari[i])));
  return orari;
}

bool Leggi_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo, Settimana_Modulo& s,
                  QString* descrizione) {
  // Clearing comes before the lookup, so when the module is not found s holds zero times rather
  // than those of the module shown before. The description is then left alone.
  s.azzera();
  const Riga_Memorizzata testata = Leggi_Testata_Modulo(ambiente, sede, modulo);
  if (!testata.trovata) return false;
  // Padding to 50 makes the fixed positions below valid even for a short or empty description,
  // since at() needs an existing index.
  const QString codificata = testata.valore(QStringLiteral("fs_orariom_desc")).toString().leftJustified(50);
  if (descrizione != nullptr) *descrizione = codificata.left(36).trimmed();
  s.Blocco_Entrata = codificata.at(36) == QLatin1Char('1');
  s.Blocco_Uscita = codificata.at(37) == QLatin1Char('1');
  s.Flessibile = codificata.at(38) == QLatin1Char('1');
  // Keeps the stored minutes, which matter for a module without times; Calcola_Ore does not touch
  // Ora[0].
  s.Ora[0] = codificata.mid(46, 4).trimmed();
  for (int d = 1; d <= 7; ++d) {
    const std::array<QString, 4> orari = Orari_Del_Giorno(Leggi_Giorno_Modulo(ambiente, sede, modulo, d));
    // Times without a value keep the "00:00" from azzera. For day 2 the second exit, i = 3, goes
    // to 2 + 21 = 23.
    for (size_t i = 0; i < 4; ++i)
      if (!orari[i].isEmpty()) s.Ora[static_cast<size_t>(d) + 7 * i] = orari[i];
    Calcola_Ore(s, d);
  }
  return true;
}

bool Scrivi_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo, const QString& descrizione,
                   Settimana_Modulo& s) {
  platform::db::Connessione& db = ambiente.connessione();
  // Names the step under way for the error message; it changes below once the header is written
  // and the days begin.
  QString nomeSub = QStringLiteral("Scrive_su_tb_peo_orariom");
  try {
    platform::db::TransactionScope transazione(db);
    // Puts the calculated minutes into s.Ora[0] even if the save fails afterwards.
    const QString codificata = Descrizione_Codificata(s, descrizione);
    if (Leggi_Testata_Modulo(ambiente, sede, modulo).trovata)
      db.execute(QStringLiteral("UPDATE tb_peo_orariom SET fs_orariom_desc = ? WHERE fs_orariom_sc = ? AND "
                                "fi_orariom_id = ?"),
                 {codificata, sede, modulo});
    else
      db.execute(QStringLiteral("INSERT INTO tb_peo_orariom (fs_orariom_sc, fi_orariom_id, fs_orariom_desc) VALUES "
                                "(?, ?, ?)"),
                 {sede, modulo, codificata});
    nomeSub = QStringLiteral("Scrive_su_tb_peo_orario");
    for (int d = 1; d <= 7; ++d) {
      QVariantList orari;
      for (size_t i = 0; i < 4; ++i) orari << Valore_Ora_O_Null(s.Ora[static_cast<size_t>(d) + 7 * i]);
      // Each day is looked up by itself, so a module with only some day rows is completed, and
      // after a save all seven exist. The times come first in the UPDATE and last in the INSERT,
      // following the placeholders.
      if (Leggi_Giorno_Modulo(ambiente, sede, modulo, d).trovata)
        db.execute(QStringLiteral("UPDATE tb_peo_orario SET ft_orario_e = ?, ft_orario_u = ?, ft_orario_er = ?, "
                                  "ft_orario_ur = ? WHERE fs_orario_sc = ? AND fi_orario_id = ? AND fi_orario_day = ?"),
                   orari + QVariantList{sede, modulo, d});
      else
        db.execute(QStringLiteral("INSERT INTO tb_peo_orario (fs_orario_sc, fi_orario_id, fi_orario_day, ft_orario_e, "
                                  "ft_orario_u, ft_orario_er, ft_orario_ur) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{sede, modulo, d} + orari);
    }
    // One commit covers the header and the seven days, so the coded minutes and day letters are
    // not stored without the times they come from.
    transazione.commit();
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return false;
  }
}

// Also used for justification codes, so `id` is text and the module number is converted by the
// caller.
QString Testo_Record_Collegato(const QString& id, const QString& motivo) {
  return QStringLiteral("Il Record <") + id +
         QStringLiteral("> non può essere cancellato perchè collegato ad altre tabelle:") + shell::ACapo +
         QLatin1Char('-') + motivo;
}

Esito_Cancellazione Cancella_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo) {
  const QString nomeSub = QStringLiteral("Delete_Su_tb_peo_orari");
  platform::db::Connessione& db = ambiente.connessione();
  try {
    // Checked before the transaction opens, so the refusal message does not keep one waiting. One
    // assigned employee is enough to refuse.
    const bool assegnato = Leggi_Riga(ambiente,
                                      QStringLiteral("SELECT fs_dipor_dip FROM tb_peo_dipor WHERE fs_dipor_sc = ? AND "
                                                     "fi_dipor_id = ?"),
                                      {sede, modulo})
                               .trovata;
    if (assegnato) {
      ambiente.host().messageBox(
          Testo_Record_Collegato(shell::Str(modulo), QStringLiteral("Modulo assegnato ai dipendenti (tb_peo_dipor)")),
          platform::mb::Critical, {});
      return Esito_Cancellazione::Collegato;
    }
    platform::db::TransactionScope transazione(db);
    // Day rows go before their header and inside the same transaction, so a failure on the header
    // does not leave a module without its days.
    for (int d = 1; d <= 7; ++d)
      db.execute(QStringLiteral("DELETE FROM tb_peo_orario WHERE fs_orario_sc = ? AND fi_orario_id = ? AND "
                                "fi_orario_day = ?"),
                 {sede, modulo, d});
    db.execute(QStringLiteral("DELETE FROM tb_peo_orariom WHERE fs_orariom_sc = ? AND fi_orariom_id = ?"),
               {sede, modulo});
    transazione.commit();
    return Esito_Cancellazione::Cancellato;
  } catch (const platform::Errore& e) {
    // A generic error is shown as a linked record with the database's description as the reason;
    // other numbers get the common message. Both cases return Errore, while Collegato is kept for
    // the check above.
    if (e.numero() == platform::codici::ErroreGenerico)
      ambiente.host().messageBox(Testo_Record_Collegato(shell::Str(modulo), e.descrizione()),
                                 platform::mb::Critical, {});
    else
      shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return Esito_Cancellazione::Errore;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return Esito_Cancellazione::Errore;
  }
}

}  // namespace attendance
