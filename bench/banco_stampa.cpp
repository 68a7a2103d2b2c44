#include "banco_stampa.h"

#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"

#include <QDir>
#include <QElapsedTimer>

namespace bench {

namespace {

voved::OpzioniDemo conScala(int scala) {
  voved::OpzioniDemo opzioni;
  opzioni.scala = scala;
  return opzioni;
}

platform::Cartelle cartelle(const QTemporaryDir& dir) {
  platform::Cartelle c;
  c.localIni = dir.filePath(QStringLiteral("BrondalReport.ini"));
  c.dataDir = dir.filePath(QStringLiteral("installazione"));
  c.userDataDir = dir.filePath(QStringLiteral("dati"));
  QDir().mkpath(c.dataDir);
  return c;
}

}  // namespace

BancoStampa::BancoStampa(platform::Host& host, int scala)
    : opzioni(conScala(scala)),
      demo(voved::preparaAmbienteDemo(dir.filePath(QStringLiteral("BrondalReport.ini")),
                                      dir.filePath(QStringLiteral("dati")), opzioni)),
      ambiente(host, cartelle(dir)) {
  const QString ini = dir.filePath(QStringLiteral("BrondalReport.ini"));
  ambiente.connessione().open({platform::db::Backend::Sqlite, demo.fileDatabase, {}, {}, {}});
  platform::ini::writeString(ini, output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                             output::Sezione_Stampante(host.printer().current()));
  const QString temp = dir.filePath(QStringLiteral("temp"));
  QDir().mkpath(temp);
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente), QStringLiteral("AMBIENTE"),
                             QStringLiteral("PATH_FILE_TEMP"), temp);
}

qint64 Lettura_Semplice(platform::db::Connessione& c, const QString& sql, const QVariantList& valori) {
  qint64 righe = 0;
  for (auto rs = c.query(sql, valori); !rs.eof(); rs.moveNext()) {
    for (int i = 0; i < rs.fieldCount(); ++i) benchmark::DoNotOptimize(rs.text(rs.fieldName(i)));
    ++righe;
  }
  return righe;
}

Tempi Misura_Stampa(benchmark::State& state, support::ScriptedHost& host,
                    const std::function<void()>& lettura, const std::function<void()>& stampa) {
  double nsLettura = 0;
  double nsStampa = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    lettura();
    nsLettura += double(t.nsecsElapsed());

    t.restart();
    stampa();
    nsStampa += double(t.nsecsElapsed());
    if (auto* video = host.findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"))) {
      state.counters["pagine"] = video->Numero_Pagine();
      host.closeForm(*video);
    }
  }
  Tempi tempi;
  tempi.lettura_ms = nsLettura / 1e6 / double(state.iterations());
  tempi.stampa_ms = nsStampa / 1e6 / double(state.iterations());
  tempi.rapporto = nsLettura > 0 ? nsStampa / nsLettura : 0;
  state.counters["lettura_ms"] = tempi.lettura_ms;
  state.counters["stampa_ms"] = tempi.stampa_ms;
  state.counters["rapporto"] = tempi.rapporto;
  return tempi;
}

}  // namespace bench
