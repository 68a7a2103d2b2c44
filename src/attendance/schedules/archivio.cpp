/*
 * Holds the SQL behind the schedules window: each function runs its statements on the connection
 * of the Ambiente and keeps no state between calls. Readers report a missing row through a flag or
 * an empty optional, while database errors pass through as exceptions for the window to show. Two
 * writers do more than one statement: Scrivi_Badge reads the holder when its update changed
 * nothing, and Inserisci_Assegnazione numbers a row before inserting it.
 */
#include "attendance/schedules/archivio.h"

#include "attendance/ora_del_giorno.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"

namespace attendance::orari {

namespace {

platform::db::Connessione& db(platform::Ambiente& ambiente) {
  return ambiente.connessione();
}

QString dieci(const QString& data) {
  return data.isEmpty() ? QString(10, QLatin1Char(' ')) : data.leftJustified(10, QLatin1Char(' '), true);
}

}  // namespace

// The widths add up to 4+1+30+1+10+1+10+1+5 = 63. Only the description and the dates are cut to
// fit: module 12345 fills five places, so its line has 64 characters and everything after it moves
// one to the right.
QString Riga_Orario(int modulo, const QString& descrizione, const QString& inizio, const QString& fine,
                    int progressivo) {
  return QString::number(modulo).rightJustified(4, QLatin1Char(' ')) + QLatin1Char('|') +
         descrizione.leftJustified(30, QLatin1Char(' '), true) + QLatin1Char('|') + dieci(inizio) +
         QLatin1Char('|') + dieci(fine) + QLatin1Char('|') +
         QString::number(progressivo).rightJustified(5, QLatin1Char(' '));
}

void Leggi_Id_Modulo_Orario(platform::Ambiente& ambiente, const QString& sede, int& id, int& ok,
                            QString& descrizione) {
  // Written back before the query, so the caller sees 1 even when no row is found.
  if (id == 0) id = 1;
  platform::db::Recordset rs = db(ambiente).query(
      QStringLiteral("SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = ? AND fi_orariom_id = ?"),
      {sede, id});
  if (rs.eof()) {
    ok = 1;
    return;
  }
  ok = 0;
  descrizione = rs.value(0).toString();
}

std::vector<Assegnazione> Leggi_Assegnazioni(platform::Ambiente& ambiente, const QString& dipendente,
                                             const QString& sede) {
  std::vector<Assegnazione> righe;
  platform::db::Recordset rs = db(ambiente).query(
      QStringLiteral("SELECT fi_dipor_id, fi_dipor_prog, fd_dipor_ini, fd_dipor_end FROM tb_peo_dipor "
                     "WHERE fs_dipor_dip = ? AND fs_dipor_sc = ? ORDER BY fi_dipor_prog"),
      {dipendente, sede});
  for (; !rs.eof(); rs.moveNext())
    righe.push_back({rs.value(0).toInt(), rs.value(1).toInt(), rs.value(2), rs.value(3)});
  return righe;
}

std::optional<Titolare_Badge> Leggi_Id_Badge_su_tb_cnl_dip(platform::Ambiente& ambiente, const QString& badge) {
  platform::db::Recordset rs = db(ambiente).query(
      QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_cod_st = ? "
                     "ORDER BY fs_dip_id"),
      {badge});
  // Should several employees carry the same badge, the ORDER BY makes the lowest id the holder
  // reported.
  if (rs.eof()) return std::nullopt;
  return Titolare_Badge{rs.value(0).toString(), rs.value(1).toString() + QLatin1Char(' ') + rs.value(2).toString()};
}

std::optional<Titolare_Badge> Scrivi_Badge(platform::Ambiente& ambiente, const QString& dipendente,
                                           const QString& badge) {
  if (badge.isEmpty()) {
    db(ambiente).execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_st = ? WHERE fs_dip_id = ?"),
                         {QString(), dipendente});
    return std::nullopt;
  }
  const int scritte = db(ambiente).execute(
      QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cod_st = ? WHERE fs_dip_id = ? AND NOT EXISTS "
                     "(SELECT 1 FROM tb_cnl_dip altro WHERE altro.fs_dip_cod_st = ? AND altro.fs_dip_id <> ?)"),
      {badge, dipendente, badge, dipendente});
  // No changed row has two meanings, a badge held by someone else or an unknown employee; the read
  // below tells them apart.
  if (scritte > 0) return std::nullopt;
  std::optional<Titolare_Badge> titolare = Leggi_Id_Badge_su_tb_cnl_dip(ambiente, badge);
  if (titolare && titolare->codice != dipendente) return titolare;
  return std::nullopt;  // no such employee: nothing to store
}

int Inserisci_Assegnazione(platform::Ambiente& ambiente, const QString& dipendente, const QString& sede,
                           int modulo, const QVariant& inizio, const QVariant& fine) {
  // The scope lives inside the loop body, so a second attempt starts with a new scope and a newly
  // read number.
  for (int tentativo = 0;; ++tentativo) {
    platform::db::TransactionScope scope(db(ambiente));
    platform::db::Recordset rs = db(ambiente).query(
        QStringLiteral("SELECT MAX(fi_dipor_prog) FROM tb_peo_dipor WHERE fs_dipor_dip = ? AND fs_dipor_sc = ?"),
        {dipendente, sede});
    // MAX over no rows gives one Null, which toInt reads as 0, so the first assignment gets 1.
    // Gaps left by deletions are not filled: with rows 1 and 3 the next is 4.
    const int progressivo = (rs.eof() ? 0 : rs.value(0).toInt()) + 1;
    rs.close();
    if (progressivo > 32767)
      throw platform::Errore(platform::codici::Overflow, QStringLiteral("Il numero di riga delle assegnazioni del dipendente supera 32767"));
    try {
      db(ambiente).execute(QStringLiteral("INSERT INTO tb_peo_dipor (fs_dipor_dip, fs_dipor_sc, fi_dipor_id, "
                                          "fi_dipor_prog, fd_dipor_ini, fd_dipor_end) VALUES (?, ?, ?, ?, ?, ?)"),
                           {dipendente, sede, modulo, progressivo, inizio, fine});
    } catch (const platform::Errore& e) {
      // Any constraint violation gets one more attempt, as the error number doesn't say which
      // constraint failed; a second one goes to the caller.
      if (tentativo == 0 && e.numero() == platform::codici::VincoloViolato) continue;
      throw;
    }
    scope.commit();
    return progressivo;
  }
}

int Aggiorna_Assegnazione(platform::Ambiente& ambiente, const QString& dipendente, const QString& sede,
                          int modulo, int progressivo, const QVariant& inizio, const QVariant& fine) {
  // The module is part of the match and not of the SET list, so a stored assignment can't change
  // module here.
  return db(ambiente).execute(
      QStringLiteral("UPDATE tb_peo_dipor SET fd_dipor_ini = ?, fd_dipor_end = ? WHERE fs_dipor_dip = ? AND "
                     "fs_dipor_sc = ? AND fi_dipor_id = ? AND fi_dipor_prog = ?"),
      {inizio, fine, dipendente, sede, modulo, progressivo});
}

int Cancella_Assegnazione(platform::Ambiente& ambiente, const QString& dipendente, const QString& sede,
                          int modulo, int progressivo) {
  return db(ambiente).execute(QStringLiteral("DELETE FROM tb_peo_dipor WHERE fs_dipor_dip = ? AND fs_dipor_sc = ? "
                                             "AND fi_dipor_id = ? AND fi_dipor_prog = ?"),
                              {dipendente, sede, modulo, progressivo});
}

void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& codice, int& non_trovata,
                              QString& descrizione) {
  non_trovata = 0;
  platform::db::Recordset rs = db(ambiente).query(
      QStringLiteral("SELECT fs_user_tipo, fs_user_nome, fs_user_cod_mec FROM tb_usr_user WHERE fs_user_id = ?"),
      {codice});
  if (rs.eof()) {
    non_trovata = 1;
    return;
  }
  // The text the caller passes in ends up between the name and the code, so a variable reused from
  // an earlier call would carry its old content into the new description.
  descrizione = rs.value(0).toString() + QStringLiteral(" - ") + rs.value(1).toString() + QStringLiteral(" - ") +
                descrizione + QStringLiteral(" - Cod.Mec.:") + rs.value(2).toString();
}

}  // namespace attendance::orari
