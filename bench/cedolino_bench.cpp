#include "banco_stampa.h"

#include "payroll/central/estensioni_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/tabelle_cu.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class HostCedolino : public support::ScriptedHost {
 public:
  int messageBox(const QString&, int style, const QString&) override {
    ++messaggi;
    return (style & 0x7) == platform::mb::YesNo ? platform::mb::No : platform::mb::Ok;
  }
  int messaggi = 0;
};

// 600 employees, 60 saved lists of both run modes and 4,000 rows spread over them.
void Genera_Liste_Cedolino(platform::Ambiente& ambiente) {
  auto& c = ambiente.connessione();
  short esito = 0;
  payroll::cedolino_unico::Crea_Tabelle_Cedolino_Unico_Brondal(ambiente, esito);
  c.execute(QStringLiteral("DELETE FROM tb_sti_cu_par_brondal"));
  c.execute(QStringLiteral("INSERT INTO tb_sti_cu_par_brondal VALUES (1, '0022', 'RM', 'A1B2', 'C:\\BRONDAL\\CU\\IMG\\', "
                           "'C:\\', 'Decreto_Spesa_Cedolino_Unico.rtf', ?)"),
            {QStringLiteral("  /  /    110000") + QString(14, QLatin1Char('0')) + QStringLiteral("  /  /    ") +
             QStringLiteral("CO        COAP                ")});
  c.execute(QStringLiteral("DELETE FROM tb_sti_cu_rig_brondal"));
  c.execute(QStringLiteral("DELETE FROM tb_sti_cu_tes_brondal"));
  for (int i = 0; i < 600; ++i)
    c.execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES (?, ?, ?, ?)"),
              {QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("BENCH%1").arg(i, 4, 10, QLatin1Char('0')),
               QStringLiteral("NOME"), QStringLiteral("BNCNMO80A01H501X")});
  for (int l = 1; l <= 60; ++l)
    c.execute(QStringLiteral("INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
                             "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr, fs_tes_nome_file, fdc_tes_val_Tot, "
                             "fs_tes_flg_aut, fs_tes_flg1) VALUES (?, '0001', '2024', ?, '2155', '05', 'A006', ?, '1000', '0', ?)"),
              {l, QStringLiteral("%1").arg((l - 1) % 12 + 1, 2, 10, QLatin1Char('0')), QStringLiteral("Lista_%1.xml").arg(l),
               QString::number(l % 2)});
  for (int r = 0; r < 4000; ++r)
    c.execute(QStringLiteral("INSERT INTO tb_sti_cu_rig_brondal (prg_movimento, prg_riga, fs_rig_dip_id, fs_rig_nota, "
                             "fdc_rig_importo) VALUES (?, ?, ?, 'Compenso', '123,45')"),
              {r % 60 + 1, r, QStringLiteral("B%1").arg(r % 600, 4, 10, QLatin1Char('0'))});
}

// "Stampa Liquid. per Dipendente" of the accessory-pay lists of 2024 to a TAB workbook, against a
// plain read of the employees, their rows and the lists' headers. The ratio is printed; the aim is
// at most 2.
void ListaPerDipendenteCedolino(benchmark::State& state) {
  HostCedolino host;
  bench::BancoStampa banco(host, 10);
  platform::Ambiente& ambiente = banco.ambiente;
  Genera_Liste_Cedolino(ambiente);
  auto& c = ambiente.connessione();
  auto owned = std::make_unique<payroll::cedolino_unico::QVSTGECU>(
      ambiente, QStringLiteral("A"), payroll::cedolino_unico::Estensioni_Predefinite_QVSTGECU());
  payroll::cedolino_unico::QVSTGECU& f = *owned;
  host.showForm(std::move(owned));
  const QString file = QDir(banco.dir.path()).filePath(QStringLiteral("Stampa_CU.xlsx"));
  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host,
      [&] {
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn")));
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_sti_cu_rig_brondal ORDER BY fs_rig_dip_id, prg_movimento")));
        benchmark::DoNotOptimize(bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal")));
      },
      [&] {
        f.Scegli_Lavoro(3);
        f.T_Sel0.setText(QStringLiteral("2024"));
        f.dstampa(2).setValue(true);
        host.answerSaveFile(file);
        f.Stampa.click();
      });
  std::printf("Liquidazioni per dipendente su file: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n",
              tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto);
}
BENCHMARK(ListaPerDipendenteCedolino)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
