#include "banco_stampa.h"

#include "prints/students/estensioni_alunni.h"
#include "prints/students/qvalstal.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// The host of the run: every message box is answered OK and counted by its text, so that the data
// the generator leaves without a value (a disability without a grade, a school without classes)
// does not stop the run; the messages are listed at the end.
class HostAlunni : public support::ScriptedHost {
 public:
  int messageBox(const QString& text, int, const QString&) override {
    ++messaggi[text];
    return platform::mb::Ok;
  }
  std::map<QString, int> messaggi;
};

// Every column of the students and of their school situations of the year, read as text: the
// floor of any print of those rows.
qint64 letturaSempliceAlunni(platform::db::Connessione& c, const QString& anno) {
  return bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_alu_alunni ORDER BY fs_alu_cogn")) +
         bench::Lettura_Semplice(
             c, QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_as = ? ORDER BY fs_sit_alu_id"),
             {anno});
}

// The codes "0001...nn" of every field of an area from 0 to `ultimo`.
QString tuttiICodici(int ultimo) {
  QString codici;
  for (int c = 0; c <= ultimo; ++c) codici += QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
  return codici;
}

// The student print of a large school to the preview: every personal-data and curriculum field of
// the students attending in the demo's school year, against a plain read of the same rows in the
// same process. The ratio is printed; the aim is at most 2.
void StampaAlunniCurricolo(benchmark::State& state) {
  HostAlunni host;
  bench::BancoStampa banco(host, int(state.range(0)));
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();

  const QString anno = QString::number(banco.opzioni.annoScolastico);
  const auto conta = [&c](const QString& sql, const QVariantList& valori = {}) {
    auto rs = c.query(sql, valori);
    return rs.value(0).toLongLong();
  };
  state.counters["alunni"] = double(conta(QStringLiteral("SELECT COUNT(*) FROM tb_alu_alunni")));
  state.counters["curricoli"] =
      double(conta(QStringLiteral("SELECT COUNT(*) FROM tb_alu_sit WHERE fs_sit_as = ?"), {anno}));

  prints::students::Estensioni_QVALSTAL estensioni = prints::students::Estensioni_Predefinite();
  const bool filtroSostitutivo = !estensioni.FiltraSelezioni;
  if (filtroSostitutivo)
    estensioni.FiltraSelezioni = [](prints::students::QVALSTAL&, int& Salta, QString&, int&) { Salta = 0; };
  auto owned =
      std::make_unique<prints::students::QVALSTAL>(ambiente, QStringLiteral("E"), std::move(estensioni));
  prints::students::QVALSTAL& form = *owned;
  host.showForm(std::move(owned));
  form.Anno_Sc1.setText(anno);
  form.Opz_I_F(0).click();
  // The whole institute: the empty entry after the schools.
  form.Scuola_Sel.setListIndex(form.Scuola_Sel.listCount() - 1);
  form.Arrays.Campi_In_Stampa[prints::students::Area_Anagrafico] = tuttiICodici(30);
  form.Arrays.Campi_In_Stampa[prints::students::Area_Curricolo] = tuttiICodici(47);
  form.dstampa(1).click();

  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host, [&] { benchmark::DoNotOptimize(letturaSempliceAlunni(c, anno)); },
      [&] { form.CmdOk.click(); });
  if (tempi.fallita) return;
  for (const auto& [testo, volte] : host.messaggi)
    std::printf("messaggio (%d volte): %s\n", volte, qPrintable(testo.simplified()));
  if (bench::Fallita_Per_Errori(state, host.messaggi)) return;
  std::printf(
      "Stampa alunni, anagrafico e curricolo%s: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo "
      "<= 2)\n",
      filtroSostitutivo ? " (senza filtro)" : "", tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto);
}
BENCHMARK(StampaAlunniCurricolo)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
