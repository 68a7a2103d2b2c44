/*
 * Keeps the chapters of the funds, their assignment rows and the carrying over of balances to a
 * new year. One group of functions lays out and reads back the fixed-width rows shown on screen;
 * the other works on the database, where a chapter is a header plus numbered rows sharing year,
 * chapter and sub-account. What has been paid on a chapter is summed from the payment lists, which
 * are flagged in the same pass, so that sum must run inside a transaction. Saving, removing and
 * updating open their own; the carry-over wraps one for each chapter in a larger chunk.
 */
#include "payroll/central/fondi_cu.h"

#include "output/formatta.h"
#include "payroll/central/capitoli_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/chunked_transaction.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace payroll::cedolino_unico {

namespace Riga_Assegnazioni {

// The row is number, bar, description, bar, amount, each at a fixed width. The readers below cut
// by position and not at the bars, so a bar typed in a description does no harm, but
// Pos_Descrizione and Pos_Importo must follow any change of widths made here.
QString Componi(const QString& numero, const QString& descrizione, const QString& importo) {
  QString importo_riga = importo;
  // An amount that is too long loses characters on the left, whereas number and description are
  // cut on the right.
  if (importo_riga.size() > Lun_Importo) importo_riga = importo_riga.right(Lun_Importo);
  return numero.leftJustified(Lun_Numero, QLatin1Char(' '), true) + QLatin1Char('|') +
         descrizione.leftJustified(Lun_Descrizione, QLatin1Char(' '), true) + QLatin1Char('|') +
         importo_riga.rightJustified(Lun_Importo, QLatin1Char(' '));
}

QString Descrizione(const QString& riga) {
  return riga.mid(Pos_Descrizione, Lun_Descrizione).trimmed();
}

QString Importo(const QString& riga) {
  return riga.mid(Pos_Importo, Lun_Importo).trimmed();
}

// Keeps the number and blanks the rest, so the row stays in its place in the list with the same
// length and the other rows keep their numbers.
QString Cancella(const QString& riga) {
  return riga.left(Lun_Numero).leftJustified(Lun_Numero, QLatin1Char(' ')) + QLatin1Char('|') +
         QString(Lun_Descrizione, QLatin1Char(' ')) + QLatin1Char('|') +
         QString(Lun_Importo, QLatin1Char(' '));
}

// The description alone decides: a row with an amount but a blank description counts as cancelled,
// and so does one too short to reach the description.
bool Cancellata(const QString& riga) {
  return Descrizione(riga).isEmpty();
}

}  // namespace Riga_Assegnazioni

double Totale_Assegnazioni(const QStringList& righe) {
  double totale = 0;
  for (const QString& riga : righe) {
    const QString importo = Riga_Assegnazioni::Importo(riga);
    // Rows blanked by Cancella have no amount and add nothing. A row that has an amount is summed
    // even when its description is blank.
    if (importo.isEmpty()) continue;
    totale += Numero_Da_Testo(importo);
  }
  // Rounding is done once on the sum, so that tiny binary remainders of the additions do not show
  // in the total.
  return shell::Arrotonda_Due_Decimali(totale);
}

QString Importo_Assegnazione_Lasciato(const QString& testo) {
  const QString t = testo.trimmed();
  if (t.isEmpty()) return QStringLiteral("0");
  // The search starts at the second character, so a leading minus is kept: "-5" stays as it is,
  // while "5-" and "1-2" become "0".
  if (t.indexOf(QLatin1Char('-'), 1) >= 0) return QStringLiteral("0");
  return t;
}

QString Testo_Importo_FI(double valore, int larghezza) {
  int decimali = 0;
  const QString cella = output::Formatta_Cella(platform::text::formatNumber(valore, 2),
                                               output::Tipi_FormattaStringa::Numero, larghezza, decimali);
  // An asterisk in the cell means that the formatted number is not usable at this width; the plain
  // text with two decimals is returned instead and can be wider than `larghezza`.
  if (!cella.contains(QLatin1Char('*'))) return cella;
  return platform::text::formatNumber(valore, 2);
}

// The text form used when an amount computed here is stored, rounded to two decimals first.
QString Testo_Numero_FI(double valore) {
  return platform::text::valueToText(QVariant(shell::Arrotonda_Due_Decimali(valore)));
}

QString Messaggio_Capitoli_Altra_Gestione(const QString& nuovo_anno, const QStringList& capitoli) {
  return QStringLiteral("I seguenti capitoli esistono già nell'es.<") + nuovo_anno +
         QStringLiteral("> per l'altra gestione e non sono stati riportati: ") +
         capitoli.join(QStringLiteral(", "));
}

QString Messaggio_Capitolo_Esistente(const QString& anno) {
  return QStringLiteral("Il Capitolo e Piano Gestionale Indicato già esistono per l'es.<") + anno +
         QStringLiteral(">.");
}

namespace {

QString testoColonnaFondi(const platform::db::Recordset& rs, const char* colonna) {
  const QString nome = QString::fromLatin1(colonna);
  // A null column becomes an empty text, so callers have a single case of missing value to test.
  return rs.isNull(nome) ? QString() : rs.text(nome);
}

Capitolo_FI capitoloDaRecordFondi(const platform::db::Recordset& rs) {
  Capitolo_FI c;
  c.anno = rs.text(QStringLiteral("fs_fi_tes_anno"));
  c.capitolo = rs.text(QStringLiteral("fs_fi_tes_capitolo"));
  c.piano = rs.text(QStringLiteral("fs_fi_tes_sottoconto"));
  c.descrizione = testoColonnaFondi(rs, "fs_fi_tes_des_cap");
  c.stanziato = testoColonnaFondi(rs, "fdc_fi_tes_val_stanziato");
  c.autorizzato = testoColonnaFondi(rs, "fdc_fi_tes_val_autorizzato");
  c.area = testoColonnaFondi(rs, "fs_fi_tes_flg1");
  // A chapter stored without an area belongs to area "0"; Area_Capitolo_FI applies the same rule,
  // and the two must agree for the carry-over to compare areas correctly.
  if (c.area.isEmpty()) c.area = QStringLiteral("0");
  return c;
}

// Shared by the two reads that build a Capitolo_FI. A column read in capitoloDaRecordFondi has to
// be listed here too.
const QString Colonne_Capitolo_FI = QStringLiteral(
    "fs_fi_tes_anno, fs_fi_tes_capitolo, fs_fi_tes_sottoconto, fs_fi_tes_des_cap, fdc_fi_tes_val_stanziato, "
    "fdc_fi_tes_val_autorizzato, fs_fi_tes_flg1");

// Writes no authorised amount: that column is set by Aggiorna_Autorizzato_FI. No transaction is
// opened here, so the caller must hold one.
void aggiungiTestataFondi(platform::db::Connessione& db, const Capitolo_FI& c) {
  db.execute(
      QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                     "fs_fi_tes_sottoconto, fs_fi_tes_des_cap, fdc_fi_tes_val_stanziato, fs_fi_tes_flg1, "
                     "fs_fi_tes_flg2) VALUES (?, ?, ?, ?, ?, ?, '0')"),
      {c.anno, c.capitolo, c.piano, c.descrizione, c.stanziato, c.area});
}

// `numero` gives the row its place, since Leggi_Assegnazioni_FI sorts by it.
void aggiungiRigaFondi(platform::db::Connessione& db, const Capitolo_FI& c, int numero,
                       const Assegnazione_FI& r) {
  db.execute(QStringLiteral(
                 "INSERT INTO tb_sti_cu_fi_rig_brondal (fs_fi_rig_anno, fs_fi_rig_capitolo, "
                 "fs_fi_rig_sottoconto, fi_fi_rig_riga, fs_fi_rig_desc, fdc_fi_rig_importo, fs_fi_rig_flg1, "
                 "fs_fi_rig_flg2) VALUES (?, ?, ?, ?, ?, ?, ?, '0')"),
             {c.anno, c.capitolo, c.piano, numero, r.descrizione, r.importo, c.area});
}

}  // namespace

std::optional<Capitolo_FI> Leggi_Capitolo_FI(platform::Ambiente& ambiente, const QString& anno,
                                             const QString& capitolo, const QString& piano,
                                             const QString& area) {
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT ") + Colonne_Capitolo_FI +
          QStringLiteral(
              " FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? AND fs_fi_tes_capitolo = ? AND "
              "fs_fi_tes_sottoconto = ? AND fs_fi_tes_flg1 = ?"),
      {anno, capitolo, piano, area});
  if (rs.eof()) return std::nullopt;
  return capitoloDaRecordFondi(rs);
}

// Looks the chapter up whatever its area is. No value means that the chapter does not exist, while
// "0" can also stand for one stored without an area.
std::optional<QString> Area_Capitolo_FI(platform::db::Connessione& db, const QString& anno,
                                        const QString& capitolo, const QString& piano) {
  platform::db::Recordset rs = db.query(
      QStringLiteral("SELECT fs_fi_tes_flg1 FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? AND "
                     "fs_fi_tes_capitolo = ? AND fs_fi_tes_sottoconto = ?"),
      {anno, capitolo, piano});
  if (rs.eof()) return std::nullopt;
  const QString area = testoColonnaFondi(rs, "fs_fi_tes_flg1");
  return area.isEmpty() ? QStringLiteral("0") : area;
}

QList<Capitolo_FI> Leggi_Tutti_Capitoli_FI(platform::db::Connessione& db) {
  QList<Capitolo_FI> capitoli;
  platform::db::Recordset rs =
      db.query(QStringLiteral("SELECT ") + Colonne_Capitolo_FI +
               QStringLiteral(" FROM tb_sti_cu_fi_tes_brondal ORDER BY fs_fi_tes_anno, "
                              "fs_fi_tes_capitolo, fs_fi_tes_sottoconto"));
  // The records are copied into a list first, so the carry-over can insert chapters without an
  // open cursor on the table it is filling.
  for (; !rs.eof(); rs.moveNext()) capitoli << capitoloDaRecordFondi(rs);
  return capitoli;
}

double Aggiorna_Autorizzato_FI(platform::Ambiente& ambiente, const Capitolo_FI& c) {
  platform::db::Connessione& db = ambiente.connessione();
  platform::db::TransactionScope scope(db);
  // The sum also flags the lists it counts. Both this and the new authorised amount stand before
  // the one commit, so a failure in between does not leave lists flagged against an old amount.
  const double pagato = Calcola_Totale_Pagato_Su_Capitolo(db, c.anno, c.capitolo, c.piano, c.area);
  db.execute(QStringLiteral("UPDATE tb_sti_cu_fi_tes_brondal SET fdc_fi_tes_val_autorizzato = ? WHERE "
                            "fs_fi_tes_anno = ? AND fs_fi_tes_capitolo = ? AND fs_fi_tes_sottoconto = ?"),
             {Testo_Numero_FI(pagato), c.anno, c.capitolo, c.piano});
  scope.commit();
  return shell::Arrotonda_Due_Decimali(pagato);
}

QList<Assegnazione_FI> Leggi_Assegnazioni_FI(platform::Ambiente& ambiente, const QString& anno,
                                             const QString& capitolo, const QString& piano) {
  QList<Assegnazione_FI> righe;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_fi_rig_desc, fdc_fi_rig_importo FROM tb_sti_cu_fi_rig_brondal WHERE "
                     "fs_fi_rig_anno = ? AND fs_fi_rig_capitolo = ? AND fs_fi_rig_sottoconto = ? ORDER BY "
                     "fi_fi_rig_riga"),
      {anno, capitolo, piano});
  for (; !rs.eof(); rs.moveNext())
    righe.append({testoColonnaFondi(rs, "fs_fi_rig_desc"), testoColonnaFondi(rs, "fdc_fi_rig_importo")});
  return righe;
}

// Header first, then rows, then the optional removal of the header, with one commit at the end. An
// exception on the way skips the commit, so a chapter is not stored with half of its rows.
void Salva_Capitolo_FI(platform::Ambiente& ambiente, const Salvataggio_Capitolo_FI& s) {
  platform::db::Connessione& db = ambiente.connessione();
  platform::db::TransactionScope scope(db);
  const Capitolo_FI& c = s.testata;
  if (s.aggiorna) {
    // The count of rows touched tells whether the chapter is still there. The authorised amount is
    // not among the columns set, so saving does not reset it.
    const int toccate = db.execute(
        QStringLiteral(
            "UPDATE tb_sti_cu_fi_tes_brondal SET fs_fi_tes_des_cap = ?, fdc_fi_tes_val_stanziato = ?, "
            "fs_fi_tes_flg1 = ?, fs_fi_tes_flg2 = '0' WHERE fs_fi_tes_anno = ? AND "
            "fs_fi_tes_capitolo = ? AND fs_fi_tes_sottoconto = ?"),
        {c.descrizione, c.stanziato, c.area, c.anno, c.capitolo, c.piano});
    // Removed meanwhile from another workstation: its rows would stay without a chapter.
    if (toccate == 0)
      throw platform::Errore(
          platform::codici::RigaNonTrovata,
          QStringLiteral("Il Capitolo <%1/%2> dell'es.%3 non esiste più: ricercarlo di nuovo.")
              .arg(c.capitolo, c.piano, c.anno));
  } else {
    aggiungiTestataFondi(db, c);
  }
  if (s.cancella_righe)
    db.execute(QStringLiteral(
                   "DELETE FROM tb_sti_cu_fi_rig_brondal WHERE fs_fi_rig_anno = ? AND fs_fi_rig_capitolo = ? "
                   "AND fs_fi_rig_sottoconto = ?"),
               {c.anno, c.capitolo, c.piano});
  int numero = 0;
  // Numbers restart from 1 at each save: three rows become 1, 2 and 3. A chapter that already has
  // rows therefore needs `cancella_righe`, or the new numbers would meet those stored.
  for (const Assegnazione_FI& r : s.righe) aggiungiRigaFondi(db, c, ++numero, r);
  if (s.cancella_testata)
    db.execute(QStringLiteral(
                   "DELETE FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? AND fs_fi_tes_capitolo = ? "
                   "AND fs_fi_tes_sottoconto = ?"),
               {c.anno, c.capitolo, c.piano});
  scope.commit();
}

void Rimuovi_Capitolo_FI(platform::Ambiente& ambiente, const QString& anno, const QString& capitolo,
                         const QString& piano) {
  platform::db::Connessione& db = ambiente.connessione();
  platform::db::TransactionScope scope(db);
  // Rows go before their header, within one transaction. Nothing checks how many were deleted, so
  // removing a chapter that is already gone raises no error here.
  db.execute(QStringLiteral(
                 "DELETE FROM tb_sti_cu_fi_rig_brondal WHERE fs_fi_rig_anno = ? AND fs_fi_rig_capitolo = ? "
                 "AND fs_fi_rig_sottoconto = ?"),
             {anno, capitolo, piano});
  db.execute(QStringLiteral(
                 "DELETE FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? AND fs_fi_tes_capitolo = ? "
                 "AND fs_fi_tes_sottoconto = ?"),
             {anno, capitolo, piano});
  scope.commit();
}

// Besides adding up the lists of the chapter it marks each of them in fs_tes_flg_aut, so it is not
// a plain read. The sum is returned unrounded and both callers round it. With no list the result
// is 0 and nothing is written.
double Calcola_Totale_Pagato_Su_Capitolo(platform::db::Connessione& db, const QString& anno,
                                         const QString& capitolo, const QString& piano, const QString& area) {
  double totale = 0;
  platform::db::Recordset rs = db.query(
      QStringLiteral(
          "SELECT prg_movimento, fdc_tes_val_Tot FROM tb_sti_cu_tes_brondal WHERE fs_tes_anno = ? AND "
          "fs_tes_capitolo = ? AND fs_tes_sottoconto = ? AND fs_tes_flg1 = ? ORDER BY prg_movimento"),
      {anno, capitolo, piano, area});
  QVariantList numeri;
  for (; !rs.eof(); rs.moveNext()) {
    totale += Numero_Da_Testo(testoColonnaFondi(rs, "fdc_tes_val_Tot"));
    // Numbers are set aside during the read and the updates wait until the recordset is closed, so
    // the table is not changed under an open cursor on the same connection.
    numeri << rs.value(QStringLiteral("prg_movimento"));
  }
  rs.close();
  for (const QVariant& numero : numeri)
    db.execute(
        QStringLiteral("UPDATE tb_sti_cu_tes_brondal SET fs_tes_flg_aut = '1' WHERE prg_movimento = ?"),
        {numero});
  return totale;
}

// For each chapter that passes the filters, opens one in the new year with what is left of its
// allocation. A failure on one chapter is told and the loop passes to the next, while one of the
// chunk itself ends the run. The result counts the chapters stored and names those held by the
// other area.
Esito_Ripresa_FI Ripresa_Saldi_Capitoli(platform::Ambiente& ambiente, const Ripresa_Saldi_FI& r,
                                        platform::db::ChunkLimits lotti) {
  Esito_Ripresa_FI esito;
  platform::db::Connessione& db = ambiente.connessione();
  QList<Capitolo_FI> capitoli;
  try {
    capitoli = Leggi_Tutti_Capitoli_FI(db);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Ripresa_Saldi_Capitoli"), e);
    return esito;
  }
  // The chapters opened in the chunk not yet committed.
  int nelLotto = 0;
  try {
    platform::db::ChunkedTransaction corsa(db,
                                           {{},
                                            {},
                                            [&] {
                                              // Chapters move from the provisional count to the
                                              // result here, a chunk at a time, so that those of
                                              // an undone chunk are not reported as opened.
                                              esito.aperti += nelLotto;
                                              nelLotto = 0;
                                            }},
                                           lotti);
    for (const Capitolo_FI& c : capitoli) {
      if (c.area != r.area) continue;
      // Year "9999" switches this filter off, as a blank chapter or sub-account does for the two
      // below.
      if (r.anno != QStringLiteral("9999") && c.anno != r.anno) continue;
      if (!r.capitolo.trimmed().isEmpty() && c.capitolo != r.capitolo) continue;
      if (!r.piano.trimmed().isEmpty() && c.piano != r.piano) continue;
      bool aperto = false;
      try {
        platform::db::TransactionScope scope(db);
        // The presence test comes first: a second run touches no list.
        const std::optional<QString> presente = Area_Capitolo_FI(db, r.nuovo_anno, c.capitolo, c.piano);
        // Leaves without a commit, as nothing has been written. A chapter already in the new year
        // is thus skipped on a second run; it is named in the result just when its area differs
        // from the one requested.
        if (presente) {
          if (*presente != r.area) esito.altra_gestione << c.capitolo + QLatin1Char('/') + c.piano;
          continue;
        }
        const double pagato = Calcola_Totale_Pagato_Su_Capitolo(db, c.anno, c.capitolo, c.piano, r.area);
        // An allocation of 1000 with 750.25 paid leaves 249.75. Rounding comes before the test, so
        // a remainder such as 0.001 counts as zero and opens no chapter.
        const double saldo = shell::Arrotonda_Due_Decimali(Numero_Da_Testo(c.stanziato) - pagato);
        if (saldo > 0) {
          Capitolo_FI nuovo;
          nuovo.anno = r.nuovo_anno;
          nuovo.capitolo = c.capitolo;
          nuovo.piano = c.piano;
          nuovo.descrizione = QStringLiteral("Da Es.") + r.anno + QStringLiteral(" - ") + c.descrizione;
          nuovo.stanziato = Testo_Numero_FI(saldo);
          nuovo.area = r.area;
          aggiungiTestataFondi(db, nuovo);
          const Assegnazione_FI riga{QStringLiteral("Ripresa saldo da Esercizio ") + r.anno,
                                     Testo_Numero_FI(saldo)};
          // The single row carries the same amount as the header, so the assignments of the new
          // chapter add up to its allocation.
          aggiungiRigaFondi(db, nuovo, 1, riga);
        }
        // Commits even when nothing is left to carry over, because the lists of the old chapter
        // have been flagged above.
        scope.commit();
        // Set after the commit: if that throws, the chapter is not counted.
        aperto = saldo > 0;
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Ripresa_Saldi_Capitoli"), e);
      }
      // The count goes up before itemDone, which may close the chunk: the other way round, this
      // chapter would be missing from the total of the chunk that holds it.
      if (aperto) ++nelLotto;
      corsa.itemDone();
    }
    // Stores the last chunk, which may not be full; without it the chapters opened since the
    // previous one would be neither kept nor counted.
    corsa.commit();
  } catch (const platform::db::DatabaseInUse&) {
    // The person was told of the lock and gave up: the open chunk is undone, the ones before stay.
    esito.interrotta = true;
  } catch (const std::exception& e) {
    // A chunk that could not be committed: its chapters are not stored, nor counted.
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Ripresa_Saldi_Capitoli"), e);
  }
  return esito;
}

}  // namespace payroll::cedolino_unico
