/*
 * Times the student exchange in both directions, each against a floor of plain SQL. A source
 * database is exported to a folder, and that folder is then read twice: by plain inserts into a
 * second, empty database and by the real import into the same one. Each round therefore depends on
 * its order: plain read, export, plain inserts, import. Both kinds of write to the target are
 * undone, so each starts from the same state. The best time of each step over the rounds gives the
 * two ratios.
 */
#include "banco_stampa.h"

#include "exchange/registro_segnalazioni.h"
#include "exchange/students/esportazione.h"
#include "exchange/students/importazione_alunni.h"
#include "exchange/students/lettura_set.h"
#include "exchange/students/testata.h"
#include "exchange/students/tracciati.h"
#include "platform/db/transaction_scope.h"

#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// The export, the import and the plain statements must all name the same school, or the ratios
// would compare different rows.
const QString kScuolaScambio = QStringLiteral("0005");
const QString kAnnoScambio = QStringLiteral("2024");

// Taken from nanoseconds to keep the fraction: 2,500,000 ns give 2.5 ms.
double millisecondiScambio(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The columns of `tabella` that a layout carries, with their positions.
QList<QPair<int, QString>> colonneScambio(const exchange::students::Tracciato& t, const char* tabella) {
  // The layout numbers its fields from `primo`, while the split line is indexed from 0: with
  // `primo` at 1, position 3 becomes index 2.
  QList<QPair<int, QString>> colonne;
  QStringList viste;
  for (const exchange::students::Campo_Tracciato& c : t.posizioni) {
    const QString colonna = QString::fromLatin1(c.colonna);
    // The QByteArray makes this a comparison of text, not of pointers. A column met a second time
    // is skipped, so its first position wins and the INSERT does not name it twice.
    if (QByteArray(c.tabella) != tabella || colonna.isEmpty() || viste.contains(colonna)) continue;
    viste << colonna;
    colonne.append({c.posizione - t.primo, colonna});
  }
  return colonne;
}

// The plain insert of one line's values into `tabella`, plus the columns given.
void inserisciSemplice(platform::db::Connessione& c, const QString& tabella,
                       const QList<QPair<int, QString>>& colonne, const QStringList& campi,
                       const QList<QPair<QString, QVariant>>& altre) {
  // The three lists grow together, so that each question mark, column name and value share one
  // index.
  QStringList nomi;
  QStringList segni;
  QVariantList valori;
  for (const auto& [posizione, colonna] : colonne) {
    nomi << colonna;
    segni << QStringLiteral("?");
    // A line shorter than the layout gives an empty string here instead of an index out of range.
    valori << campi.value(posizione);
  }
  for (const auto& [colonna, valore] : altre) {
    // A given value replaces the one from the line when the layout already carries that column;
    // otherwise the column is added at the end. Appending it in both cases would name a column
    // twice in the INSERT.
    const qsizetype i = nomi.indexOf(colonna);
    if (i >= 0) {
      valori[i] = valore;
      continue;
    }
    nomi << colonna;
    segni << QStringLiteral("?");
    valori << valore;
  }
  // Table and column names cannot be bound as parameters, so they go into the text; the values are
  // bound.
  c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabella, nomi.join(QStringLiteral(", ")), segni.join(QStringLiteral(", "))),
            valori);
}

// The export of the demo school at scale 10 against a plain read of the same students, tutors and
// curricula; the import of that set into an empty database (every question answered by the script)
// against a plain read of the four files and plain inserts of the same rows in one transaction.
void ScambioAlunni(benchmark::State& state) {
  namespace es = exchange::students;
  // One host serves both databases, so the messages of export and import gather in one list,
  // examined after the rounds.
  support::ScriptedHost host;
  host.answerAnyMessage([](const support::ScriptedHost::Message& m) {
    // Only the low three bits tell the buttons; the rest of the style is masked off before the
    // comparison.
    const int pulsanti = m.style & 7;
    return pulsanti == platform::mb::YesNo || pulsanti == platform::mb::YesNoCancel ? platform::mb::Yes
                                                                                     : platform::mb::Ok;
  });
  bench::BancoStampa origine(host, 10);
  voved::OpzioniDemo opzioniVuota;
  opzioniVuota.scala = 10;
  opzioniVuota.vuota = true;
  // Same scale as the source but created with `vuota` set: this is the target of the floor and of
  // the import.
  bench::BancoStampa destinazione(host, opzioniVuota);
  platform::db::Connessione& a = origine.ambiente.connessione();
  platform::db::Connessione& b = destinazione.ambiente.connessione();
  // The folder joins the two directions: the export writes it, then the floor and the import read
  // it.
  const QString cartella = origine.dir.filePath(QStringLiteral("scambio"));
  // The demo's tutors without living status would stop at a field error each.
  a.execute(QStringLiteral("UPDATE tb_alu_tut SET fs_tut_viv = '0' WHERE fs_tut_viv IS NULL"));

  double lettura = 0, esportazione = 0, semplice = 0, importazione = 0;
  int studenti = 0, importati = 0;
  // The rounds run inside a single iteration, so the library's own time covers all the steps
  // together; the figures to read are the counters.
  constexpr int kGiri = 3;
  for (auto _ : state) {
    for (int giro = 0; giro < kGiri; ++giro) {
      QElapsedTimer t;
      t.start();
      bench::Lettura_Semplice(a, QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_sc_id = ? ORDER BY fs_alu_cf"),
                              {kScuolaScambio});
      bench::Lettura_Semplice(a,
                              QStringLiteral("SELECT t.*, f.* FROM tb_alu_alunni al JOIN tb_alu_fam f ON f.fs_fam_alu_id "
                                             "= al.fs_alu_id JOIN tb_alu_tut t ON t.fs_tut_cod_id = f.fs_fam_tut_id "
                                             "WHERE al.fs_alu_sc_id = ?"),
                              {kScuolaScambio});
      bench::Lettura_Semplice(a, QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_sc_id = ?"), {kScuolaScambio});
      const double l = millisecondiScambio(t);
      // The first round sets the value outright, because the initial 0 would win every minimum.
      lettura = giro == 0 ? l : std::min(lettura, l);

      // The old set is removed before the timer restarts, so each export begins without the folder
      // and the removal is not counted.
      QDir(cartella).removeRecursively();
      t.restart();
      es::Selezione_Export s;
      s.cartella = cartella;
      s.cartellaTesto = cartella;
      s.idScuola = kScuolaScambio;
      s.voceScuola = kScuolaScambio + QStringLiteral(" - SCUOLA");
      s.anno = kAnnoScambio;
      s.titolo = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");
      studenti = es::Esporta_Studenti(origine.ambiente, s).studenti;
      const double e = millisecondiScambio(t);
      esportazione = giro == 0 ? e : std::min(esportazione, e);

      // The floor of the import: the files read, the same rows inserted plainly.
      t.restart();
      {
        // Reading the four files belongs to the floor, since the import has to read them too.
        const es::Set_Letto set = es::Leggi_Set_Scambio(es::Esamina_Cartella(cartella));
        platform::db::TransactionScope scope(b);
        const auto alunni = colonneScambio(es::Tracciato_Alunni(), "tb_alu_alunni");
        const auto tutori = colonneScambio(es::Tracciato_Tutori(), "tb_alu_tut");
        const auto curricoli = colonneScambio(es::Tracciato_Curricoli(), "tb_alu_sit");
        // One counter serves tutors and curricula, so it must not be reset between the two loops.
        int n = 0;
        for (const es::Riga_Letta& r : set.alunni)
          inserisciSemplice(
              b, QStringLiteral("tb_alu_alunni"), alunni, r.tuttiCampi(),
              {{QStringLiteral("fs_alu_id"), r.campo(1)}, {QStringLiteral("fs_alu_sc_id"), kScuolaScambio}});
        for (const es::Riga_Letta& r : set.tutori) {
          // The number is padded to seven digits: the first tutor becomes T0000001.
          const QString id = QStringLiteral("T%1").arg(++n, 7, 10, QLatin1Char('0'));
          inserisciSemplice(b, QStringLiteral("tb_alu_tut"), tutori, r.tuttiCampi(),
                            {{QStringLiteral("fs_tut_cod_id"), id}});
          // Each tutor line also makes a family row, which ties the new tutor id to the student in
          // field 0. Only the first character of field 22 is stored.
          b.execute(
              QStringLiteral(
                  "INSERT INTO tb_alu_fam (fs_fam_alu_id, fs_fam_tut_id, fi_fam_gr_par) VALUES (?, ?, ?)"),
              {r.campo(0), id, r.campo(22).left(1)});
        }
        // The counter runs on from the tutors: after 3 of them the first curriculum gets P4, and
        // no two rows share a number.
        for (const es::Riga_Letta& r : set.curricoli)
          inserisciSemplice(b, QStringLiteral("tb_alu_sit"), curricoli, r.tuttiCampi(),
                            {{QStringLiteral("fs_sit_alu_id"), r.campo(0)},
                             {QStringLiteral("fs_sit_sc_id"), kScuolaScambio},
                             {QStringLiteral("fs_sit_progr"), QStringLiteral("P%1").arg(++n)}});
        // Leaves the target empty again for the import. The rollback falls within the floor's
        // time.
        scope.rollback();
      }
      const double p = millisecondiScambio(t);
      semplice = giro == 0 ? p : std::min(semplice, p);

      t.restart();
      {
        // This scope is not committed: it is there to undo the import at the end of the block, so
        // that the next round finds the target empty.
        platform::db::TransactionScope annulla(b);
        es::Scelte_Import scelte;
        scelte.cartella = cartella;
        scelte.idScuola = kScuolaScambio;
        scelte.anno = kAnnoScambio;
        scelte.silente = true;
        scelte.titolo = s.titolo;
        // The register and the two place maps are new in each round, so no import profits from
        // what an earlier one gathered.
        exchange::Registro_Segnalazioni registro;
        exchange::Mappa_Luoghi comuni, frazioni;
        importati = es::Importa_Files(destinazione.ambiente, scelte, registro, comuni, frazioni).nuovi;
        // Read while the scope is still open, so undoing the import is not counted.
        const double i = millisecondiScambio(t);
        importazione = giro == 0 ? i : std::min(importazione, i);
      }
    }
  }
  // Equal texts are counted together, over the messages of all rounds and both directions.
  std::map<QString, int> testi;
  for (const support::ScriptedHost::Message& m : host.messages()) ++testi[m.text];
  // Checked before the counters are set, so a failed run reports no ratios.
  if (bench::Fallita_Per_Errori(state, testi)) return;
  state.counters["lettura_ms"] = lettura;
  state.counters["esportazione_ms"] = esportazione;
  // A floor of 0 gives a ratio of 0 instead of a division by zero.
  state.counters["rapporto_export"] = lettura > 0 ? esportazione / lettura : 0;
  state.counters["semplice_ms"] = semplice;
  state.counters["importazione_ms"] = importazione;
  state.counters["rapporto_import"] = semplice > 0 ? importazione / semplice : 0;
  std::printf(
      "Esportazione alunni (%d studenti): %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n"
      "Importazione alunni (%d nuovi): %.0f ms, lettura dei file e INSERT semplici: %.0f ms, rapporto %.2f "
      "(obiettivo <= 2)\n",
      studenti, esportazione, lettura, lettura > 0 ? esportazione / lettura : 0, importati, importazione, semplice,
      semplice > 0 ? importazione / semplice : 0);
}
BENCHMARK(ScambioAlunni)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
