// The acquisition of a punch file of 100 MB whose punches are all in the chosen period and all get
// stored: the clock of a large school over a school year, every badge of the staff, a punch a minute.
// Its time and its memory against the file's size (the goal: under a minute, at most three times the
// file), and the plain inserts of the same rows in the same run beside it.

#include "banco_stampa.h"
#include "letture_grandi.h"

#include "attendance/ora_del_giorno.h"
#include "attendance/punches/acquisizione.h"
#include "attendance/punches/tracciati.h"
#include "attendance/timbrature.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTime>

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

// A school year of punches: from September to June.
const QDate kPrimoGiorno(2023, 9, 1);
const QDate kUltimoGiorno(2024, 6, 30);

struct Timbratura {
  int dipendente;  // index into the staff
  QDate giorno;
  QTime ora;
  char direzione;  // the clock's: '0' entry, '1' exit
};

// Punch `n` of a file of `righe` lines, in the order of the clock: day after day, and each day the
// minutes from 6:00 on, every badge punching in turn, entries and exits alternating; every punch of
// a badge on a day and minute of its own.
Timbratura timbratura(qint64 n, qint64 righe, int badge) {
  const qint64 giorni = kPrimoGiorno.daysTo(kUltimoGiorno) + 1;
  const qint64 minuti = (righe + badge * giorni - 1) / (badge * giorni);
  const qint64 giro = n / badge;
  const int minuto = int(giro % minuti);
  return {int(n % badge), kPrimoGiorno.addDays(giro / minuti), QTime(6, 0).addSecs(60 * minuto),
          minuto % 2 == 0 ? '0' : '1'};
}

void TimbratureMemorizzate100MB(benchmark::State& state) {
  namespace ag = attendance::gestione;
  support::AmbienteProva prova;
  std::map<QString, int> testi;
  prova.host().answerAnyMessage([&testi](const support::ScriptedHost::Message& m) {
    ++testi[m.text];
    return platform::mb::No;
  });
  platform::db::Connessione& db = prova.ambiente().connessione();
  // The demo's staff with their badges, as the clock knows them.
  std::vector<QString> ids;
  std::vector<QByteArray> badge;
  db.forEachRow(QStringLiteral("SELECT fs_dip_id, fs_dip_cod_st FROM tb_cnl_dip WHERE fs_dip_cod_st IS NOT "
                               "NULL ORDER BY fs_dip_id"),
                {}, [&](const platform::db::Row& r) {
                  const QByteArray numero = r.valueAt(1).toString().toLatin1();
                  if (numero.size() != 10) return;
                  ids.push_back(r.valueAt(0).toString());
                  badge.push_back(numero);
                });
  if (badge.size() < 10) {
    state.SkipWithError("the demo's staff have no badges");
    return;
  }
  const int quanti = int(badge.size());
  const int giaPresenti =
      db.query(QStringLiteral("SELECT COUNT(*) AS n FROM tb_peo_bdgdef")).value(QStringLiteral("n")).toInt();

  // The lines of 100 MB: each line of the layout is 30 bytes.
  const qint64 righe = (bench::kByteGrandi + 29) / 30;
  QTemporaryDir dir;
  qint64 scritte = 0;
  const QString file = bench::scriviRipetuto(
      dir, QStringLiteral("ZUC.001"), {},
      [&](qint64 n) {
        scritte = n + 1;
        const Timbratura t = timbratura(n, righe, quanti);
        return "001" + badge[std::size_t(t.dipendente)] + t.direzione + "0000" +
               t.giorno.toString(QStringLiteral("ddMMyy")).toLatin1() +
               t.ora.toString(QStringLiteral("HHmm")).toLatin1() + "\r\n";
      },
      bench::kByteGrandi);
  if (scritte != righe || timbratura(righe - 1, righe, quanti).ora.hour() >= 23) {
    state.SkipWithError("the file is not the lines of distinct punches it should be");
    return;
  }
  ag::Contesto_Acquisizione contesto;
  contesto.Rilevatore = ag::Rilevatore_Zucchetti;
  contesto.Dt_In_R = kPrimoGiorno.toString(QStringLiteral("yyyyMMdd"));
  contesto.Dt_Fi_R = kUltimoGiorno.toString(QStringLiteral("yyyyMMdd"));
  contesto.Cod_Sede_Orari = QStringLiteral("0001");
  contesto.Titolo = QStringLiteral("GESTIONE TIMBRATURE");
  long memorizzate = 0;
  bench::misura(state, file, [&] {
    ag::Corsa_Acquisizione corsa;
    const ag::Esito_File esito =
        ag::Importa_Timbrature(prova.ambiente(), contesto, file, QStringLiteral("ZUC.001"), corsa);
    memorizzate = corsa.N_Ril;
    if (esito != ag::Esito_File::Acquisito) return QStringLiteral("the file was not acquired");
    return corsa.N_Ril == righe ? QString() : QStringLiteral("not every punch was stored");
  });
  if (state.error_occurred() || bench::Fallita_Per_Errori(state, testi)) return;
  if (!testi.empty()) {
    state.SkipWithError(qPrintable(QStringLiteral("a question was asked: ") + testi.begin()->first));
    return;
  }

  // The floor: the same rows put back by plain inserts, one statement made ready, one transaction.
  db.execute(QStringLiteral("DELETE FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ? AND fd_bdgdef_day <= ?"),
             {kPrimoGiorno, kUltimoGiorno});
  QElapsedTimer t;
  t.start();
  db.beginTrans();
  platform::db::Comando inserisci = db.prepare(QStringLiteral(
      "INSERT INTO tb_peo_bdgdef (fs_bdgdef_dip, fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn) "
      "VALUES (?, ?, ?, ?, ?)"));
  for (qint64 n = 0; n < righe; ++n) {
    const Timbratura p = timbratura(n, righe, quanti);
    inserisci.execute({ids[std::size_t(p.dipendente)], p.giorno, attendance::Valore_Ora(p.ora),
                       QString(QLatin1Char(p.direzione)), attendance::Nessun_Codice_Timbratura});
  }
  db.commitTrans();
  const double msInserimenti = double(t.nsecsElapsed()) / 1e6;

  state.counters["memorizzate"] = double(memorizzate);
  state.counters["gia_presenti"] = giaPresenti;
  state.counters["badge"] = quanti;
  state.counters["ms_inserimenti"] = msInserimenti;
  state.counters["volte_inserimenti"] = state.counters["ms"] / msInserimenti;
  state.counters["entro_un_minuto"] = state.counters["ms"] <= 60000 ? 1 : 0;
}

}  // namespace

BENCHMARK(TimbratureMemorizzate100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
