#include "banco_stampa.h"

#include "output/frm_video.h"
#include "payroll/tfr_details/scstgtfr.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Answers Yes to every question and OK to the rest.
class HostSiTfr : public support::ScriptedHost {
 public:
  int messageBox(const QString& testo, int stile, const QString&) override {
    ++messaggi;
    ++testi[testo];
    return (stile & 0xF) == platform::mb::YesNo || (stile & 0xF) == platform::mb::YesNoCancel
               ? platform::mb::Yes
               : platform::mb::Ok;
  }
  int messaggi = 0;
  std::map<QString, int> testi;
};

// The rows the run stored (ids above `ultimoId`), with the columns it sets: those that hold a value
// in some row.
struct Righe_Scritte {
  QStringList colonne;
  std::vector<QVariantList> valori;
};

Righe_Scritte Leggi_Righe_Scritte(platform::db::Connessione& c, qint64 ultimoId) {
  Righe_Scritte r;
  auto rs = c.query(QStringLiteral("SELECT * FROM tb_sti_tfr_triv WHERE fi_triv_id > ? ORDER BY fi_triv_id"),
                    {ultimoId});
  std::vector<bool> usata(std::size_t(rs.fieldCount()), false);
  std::vector<QVariantList> tutte;
  for (; !rs.eof(); rs.moveNext()) {
    QVariantList riga;
    for (int i = 0; i < rs.fieldCount(); ++i) {
      riga << rs.valueAt(i);
      if (!rs.valueAt(i).isNull()) usata[std::size_t(i)] = true;
    }
    tutte.push_back(std::move(riga));
  }
  std::vector<int> tenute;
  for (int i = 0; i < rs.fieldCount(); ++i)
    if (usata[std::size_t(i)]) {
      tenute.push_back(i);
      r.colonne << rs.fieldName(i);
    }
  for (const QVariantList& riga : tutte) {
    QVariantList v;
    v.reserve(qsizetype(tenute.size()));
    for (const int i : tenute) v << riga.at(i);
    r.valori.push_back(std::move(v));
  }
  return r;
}

// A table built as the detail table (its columns, key and indexes, from its own DDL) under another
// name, in the same database, holding the rows the detail table held before the run (ids up to
// `ultimoId`): its inserts and commit cost what the run's do, on indexes of the same size.
void Crea_Copia_Tabella(platform::db::Connessione& c, const QString& copia, qint64 ultimoId) {
  auto rs =
      c.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = 'tb_sti_tfr_triv' AND sql "
                             "IS NOT NULL ORDER BY type = 'index', name"));
  for (; !rs.eof(); rs.moveNext())
    c.execute(rs.text(QStringLiteral("sql"))
                  .replace(QStringLiteral("tb_sti_tfr_triv"), copia, Qt::CaseInsensitive));
  c.execute(QStringLiteral("INSERT INTO ") + copia +
                QStringLiteral(" SELECT * FROM tb_sti_tfr_triv WHERE fi_triv_id <= ? ORDER BY rowid"),
            {ultimoId});
}

// A generation (not a simulation) of one school year for every employee of a large school to the
// preview, against the plain read of the same services, absences and pay rows plus the plain write
// of the rows the run stored: the same columns and values, one prepared INSERT for each row, into a
// table built as the detail table with its rows, in one transaction for the run. The aim: at most 2. Printed
// beside it, the ratio against the plain reads plus as many 3-column INSERTs into a table without
// indexes. Each measure is the best of three rounds, each round from the same start (see below). A run
// that meets an error box is not measured: the benchmark fails.
void GenerazioneDettagliTfr(benchmark::State& state) {
  HostSiTfr host;
  bench::BancoStampa banco(host, int(state.range(0)));
  platform::Ambiente& ambiente = banco.ambiente;
  platform::db::Connessione& c = ambiente.connessione();
  const int anno = banco.opzioni.annoScolastico;
  const QString da = QStringLiteral("01/09/%1").arg(anno);
  const QString a = QStringLiteral("31/08/%1").arg(anno + 1);
  // The best of each measure over the rounds, each round from the same start: the run's rows are
  // taken away after it, so that the next round finds the table as the first did and asks nothing.
  // Measured once, the run was the first of the process (its statements, pages and memory met for
  // the first time) against a floor that came after it, warm, and both moved with the moment's load.
  constexpr int giri = 3;
  double lettureMs = 1e300;
  double scritturaMs = 1e300;
  double soloTreColonneMs = 1e300;
  double corsaMs = 1e300;
  // The CPU time of the run and of its plain read and write: on a shared machine the clock swings
  // with the others' work and disk.
  double corsaCpu = 1e300;
  double letturaCpu = 1e300;
  double scritturaCpu = 1e300;
  qint64 righe = 0;
  int messaggi = 0;
  bool diversi = false;
  const auto migliore = [](double& finora, double misura) { finora = std::min(finora, misura); };
  for (auto _ : state) {
    for (int giro = 0; giro < giri; ++giro) {
      const qint64 ultimoId =
          c.query(QStringLiteral("SELECT COALESCE(MAX(fi_triv_id), 0) FROM tb_sti_tfr_triv"))
              .value(0)
              .toLongLong();
      const qint64 prima =
          c.query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv")).value(0).toLongLong();
      const int messaggiPrima = host.messaggi;
      auto owned = std::make_unique<payroll::tfr_details::SCSTGTFR>(ambiente);
      payroll::tfr_details::SCSTGTFR& form = *owned;
      host.showForm(std::move(owned));
      form.Da_Dt.setText(da);
      form.A_Dt.setText(a);
      QElapsedTimer t;
      t.start();
      double cpu = bench::Cpu_Ms();
      form.CmdOk.click();
      migliore(corsaMs, double(t.nsecsElapsed()) / 1e6);
      migliore(corsaCpu, bench::Cpu_Ms() - cpu);
      for (platform::Form* aperta : host.openForms())
        if (auto* v = dynamic_cast<output::FrmVideo*>(aperta)) host.closeForm(*v);
      host.closeForm(form);
      const qint64 scritteNelGiro =
          c.query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv")).value(0).toLongLong() - prima;
      // Every round does the same work, or the best of them would not measure the run.
      if (giro > 0 && (scritteNelGiro != righe || host.messaggi - messaggiPrima != messaggi)) {
        state.SkipWithError("un giro della corsa non ha fatto quel che ha fatto il primo");
        diversi = true;
        break;
      }
      righe = scritteNelGiro;
      messaggi = host.messaggi - messaggiPrima;
      const Righe_Scritte scritte = Leggi_Righe_Scritte(c, ultimoId);

      t.restart();
      cpu = bench::Cpu_Ms();
      bench::Lettura_Semplice(
          c, QStringLiteral("SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini"));
      bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_per_assdip ORDER BY fs_assdip_dip_id"));
      bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_stip"));
      bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_iis"));
      bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_ric"));
      migliore(lettureMs, double(t.nsecsElapsed()) / 1e6);
      migliore(letturaCpu, bench::Cpu_Ms() - cpu);

      // The plain write of the same rows.
      Crea_Copia_Tabella(c, QStringLiteral("banco_tfr_triv"), ultimoId);
      t.restart();
      cpu = bench::Cpu_Ms();
      {
        QStringList segni;
        for (qsizetype k = 0; k < scritte.colonne.size(); ++k) segni << QStringLiteral("?");
        platform::db::TransactionScope scope(c);
        platform::db::Comando inserisci = c.prepare(
            QStringLiteral("INSERT INTO banco_tfr_triv (") + scritte.colonne.join(QStringLiteral(", ")) +
            QStringLiteral(") VALUES (") + segni.join(QStringLiteral(", ")) + QLatin1Char(')'));
        for (const QVariantList& v : scritte.valori) inserisci.execute(v);
        scope.commit();
      }
      migliore(scritturaMs, double(t.nsecsElapsed()) / 1e6);
      migliore(scritturaCpu, bench::Cpu_Ms() - cpu);
      c.execute(QStringLiteral("DROP TABLE banco_tfr_triv"));

      // The earlier floor: as many 3-column INSERTs into a table without indexes. A table of the same
      // database, so that its commit costs what the run's does.
      c.execute(QStringLiteral("CREATE TABLE bench_tfr (id integer, dip varchar(6), importo numeric(12,2))"));
      t.restart();
      {
        platform::db::TransactionScope scope(c);
        for (qint64 i = 0; i < righe; ++i)
          c.execute(QStringLiteral("INSERT INTO bench_tfr VALUES (?, ?, ?)"),
                    {i, QStringLiteral("B00001"), 1500.0});
        scope.commit();
      }
      migliore(soloTreColonneMs, double(t.nsecsElapsed()) / 1e6);
      c.execute(QStringLiteral("DROP TABLE bench_tfr"));

      // Back to the start for the next round.
      c.execute(QStringLiteral("DELETE FROM tb_sti_tfr_triv WHERE fi_triv_id > ?"), {ultimoId});
    }
    if (diversi) break;
  }
  if (diversi) return;
  const double sempliceCpu = letturaCpu + scritturaCpu;
  const double pavimento = lettureMs + scritturaMs;
  const double pavimentoVecchio = lettureMs + soloTreColonneMs;
  const double rapporto = pavimento > 0 ? corsaMs / pavimento : 0;
  const double rapportoVecchio = pavimentoVecchio > 0 ? corsaMs / pavimentoVecchio : 0;
  state.counters["righe"] = double(righe);
  state.counters["corsa_ms"] = corsaMs;
  state.counters["semplice_ms"] = pavimento;
  state.counters["rapporto"] = rapporto;
  state.counters["rapporto_tre_colonne"] = rapportoVecchio;
  state.counters["corsa_cpu_ms"] = corsaCpu;
  state.counters["rapporto_cpu"] = sempliceCpu > 0 ? corsaCpu / sempliceCpu : 0;
  state.counters["righe_al_secondo"] = corsaMs > 0 ? double(righe) / (corsaMs / 1000.0) : 0;
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  std::printf(
      "dettagli TFR: %lld righe, %.0f ms, %.0f righe al secondo, %d messaggi; letture e INSERT semplici "
      "delle "
      "stesse righe: %.0f ms, rapporto %.2f (obiettivo <= 2); contro letture e INSERT di 3 colonne in una "
      "tabella senza indici (%.0f ms): %.2f; CPU %.0f ms contro %.0f ms: %.2f\n",
      static_cast<long long>(righe), corsaMs, corsaMs > 0 ? double(righe) / (corsaMs / 1000.0) : 0.0,
      messaggi, pavimento, rapporto, pavimentoVecchio, rapportoVecchio, corsaCpu, sempliceCpu,
      sempliceCpu > 0 ? corsaCpu / sempliceCpu : 0.0);
}

}  // namespace

// Scale 50: 3,000 employees.
BENCHMARK(GenerazioneDettagliTfr)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
