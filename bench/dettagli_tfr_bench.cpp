#include "banco_stampa.h"

#include "output/frm_video.h"
#include "payroll/tfr_details/scstgtfr.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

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
// indexes. A run that meets an error box is not measured: the benchmark fails.
void GenerazioneDettagliTfr(benchmark::State& state) {
  HostSiTfr host;
  bench::BancoStampa banco(host, int(state.range(0)));
  platform::Ambiente& ambiente = banco.ambiente;
  platform::db::Connessione& c = ambiente.connessione();
  const int anno = banco.opzioni.annoScolastico;
  const QString da = QStringLiteral("01/09/%1").arg(anno);
  const QString a = QStringLiteral("31/08/%1").arg(anno + 1);
  double lettureMs = 0;
  double scritturaMs = 0;
  double soloTreColonneMs = 0;
  double corsaMs = 0;
  // The CPU time of the run and of its plain read and write: on a shared machine the clock swings
  // with the others' work and disk.
  double corsaCpu = 0;
  double sempliceCpu = 0;
  qint64 righe = 0;
  for (auto _ : state) {
    const qint64 ultimoId =
        c.query(QStringLiteral("SELECT COALESCE(MAX(fi_triv_id), 0) FROM tb_sti_tfr_triv"))
            .value(0)
            .toLongLong();
    const qint64 prima =
        c.query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv")).value(0).toLongLong();
    auto owned = std::make_unique<payroll::tfr_details::SCSTGTFR>(ambiente);
    payroll::tfr_details::SCSTGTFR& form = *owned;
    host.showForm(std::move(owned));
    form.Da_Dt.setText(da);
    form.A_Dt.setText(a);
    QElapsedTimer t;
    t.start();
    double cpu = bench::Cpu_Ms();
    form.CmdOk.click();
    corsaMs += double(t.nsecsElapsed()) / 1e6;
    corsaCpu += bench::Cpu_Ms() - cpu;
    for (platform::Form* aperta : host.openForms())
      if (auto* v = dynamic_cast<output::FrmVideo*>(aperta)) host.closeForm(*v);
    host.closeForm(form);
    righe = c.query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv")).value(0).toLongLong() - prima;
    const Righe_Scritte scritte = Leggi_Righe_Scritte(c, ultimoId);

    t.restart();
    cpu = bench::Cpu_Ms();
    bench::Lettura_Semplice(c,
                            QStringLiteral("SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini"));
    bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_per_assdip ORDER BY fs_assdip_dip_id"));
    bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_stip"));
    bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_iis"));
    bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_ric"));
    lettureMs += double(t.nsecsElapsed()) / 1e6;
    sempliceCpu += bench::Cpu_Ms() - cpu;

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
    scritturaMs += double(t.nsecsElapsed()) / 1e6;
    sempliceCpu += bench::Cpu_Ms() - cpu;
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
    soloTreColonneMs += double(t.nsecsElapsed()) / 1e6;
    c.execute(QStringLiteral("DROP TABLE bench_tfr"));
  }
  const double n = double(state.iterations());
  const double pavimento = lettureMs + scritturaMs;
  const double pavimentoVecchio = lettureMs + soloTreColonneMs;
  const double rapporto = pavimento > 0 ? corsaMs / pavimento : 0;
  const double rapportoVecchio = pavimentoVecchio > 0 ? corsaMs / pavimentoVecchio : 0;
  state.counters["righe"] = double(righe);
  state.counters["corsa_ms"] = corsaMs / n;
  state.counters["semplice_ms"] = pavimento / n;
  state.counters["rapporto"] = rapporto;
  state.counters["rapporto_tre_colonne"] = rapportoVecchio;
  state.counters["corsa_cpu_ms"] = corsaCpu / n;
  state.counters["rapporto_cpu"] = sempliceCpu > 0 ? corsaCpu / sempliceCpu : 0;
  state.counters["righe_al_secondo"] = corsaMs > 0 ? double(righe) * n / (corsaMs / 1000.0) : 0;
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  std::printf(
      "dettagli TFR: %lld righe, %.0f ms, %.0f righe al secondo, %d messaggi; letture e INSERT semplici "
      "delle "
      "stesse righe: %.0f ms, rapporto %.2f (obiettivo <= 2); contro letture e INSERT di 3 colonne in una "
      "tabella senza indici (%.0f ms): %.2f; CPU %.0f ms contro %.0f ms: %.2f\n",
      static_cast<long long>(righe), corsaMs / n, corsaMs > 0 ? double(righe) * n / (corsaMs / 1000.0) : 0.0,
      host.messaggi, pavimento / n, rapporto, pavimentoVecchio / n, rapportoVecchio, corsaCpu / n,
      sempliceCpu / n, sempliceCpu > 0 ? corsaCpu / sempliceCpu : 0.0);
}

}  // namespace

// Scale 50: 3,000 employees.
BENCHMARK(GenerazioneDettagliTfr)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
