#include "banco_stampa.h"

#include "inventory/maintenance/duplica_genera.h"
#include "inventory/maintenance/importa.h"
#include "inventory/maintenance/scambio.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <cstdio>

namespace {

class HostManutenzione : public support::ScriptedHost {
 public:
  int messageBox(const QString&, int, const QString&) override { return platform::mb::Ok; }
};

const QString kInStock = QStringLiteral(
    "SELECT * FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' AND fs_inv_carscar = 'E' AND "
    "fs_inv_sc_sn = 'N' ORDER BY fn_inv_num");

// The in-stock rows of inventory 01 of school 0001 copied into `quale` of `scuola` by plain bound
// inserts in one transaction: the floor of any job that writes those rows.
void copiaSemplice(platform::db::Connessione& c, const QString& scuola, const QString& quale) {
  QList<QVariantList> righe;
  QStringList colonne;
  for (auto rs = c.query(kInStock); !rs.eof(); rs.moveNext()) {
    if (colonne.isEmpty())
      for (int i = 0; i < rs.fieldCount(); ++i) colonne << rs.fieldName(i);
    QVariantList valori;
    for (int i = 0; i < rs.fieldCount(); ++i) valori << rs.value(i);
    valori[colonne.indexOf(QStringLiteral("fs_inv_sc"))] = scuola;
    valori[colonne.indexOf(QStringLiteral("fs_inv_quale"))] = quale;
    righe << valori;
  }
  QStringList segnaposti;
  for (qsizetype i = 0; i < colonne.size(); ++i) segnaposti << QStringLiteral("?");
  const QString insert = QStringLiteral("INSERT INTO tb_mag_inv (") + colonne.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + segnaposti.join(QStringLiteral(", ")) + QStringLiteral(")");
  c.beginTrans();
  for (const QVariantList& valori : righe) c.execute(insert, valori);
  c.commitTrans();
}

double ms(const std::function<void()>& lavoro) {
  QElapsedTimer t;
  t.start();
  lavoro();
  return double(t.nsecsElapsed()) / 1e6;
}

// "Esporta" of an inventory of 10,000 items (9,000 in stock) against a plain read of the same rows;
// "Importa" of that file into an empty inventory of another school and "Genera" of a new inventory
// from it, each against plain bound inserts of the same rows in one transaction. The aim for each
// is at most 2.
void ManutenzioneInventario(benchmark::State& state) {
  HostManutenzione host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  const int beni = int(state.range(0));
  bench::Genera_Inventario(c, beni, 1);
  state.counters["beni"] = double(beni);
  const QString file = banco.dir.filePath(QStringLiteral("Inv_01.TXT"));
  const QString titolo = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");

  for (auto _ : state) {
    c.execute(QStringLiteral("DELETE FROM tb_mag_inv WHERE fs_inv_quale <> '01' OR fs_inv_sc <> '0001'"));
    const double lettura = ms([&] { benchmark::DoNotOptimize(bench::Lettura_Semplice(c, kInStock)); });
    int righe = 0;
    QString avviso;
    const double esporta = ms([&] {
      inventory::manutenzione::Esporta_Inventario(ambiente, {QStringLiteral("0001"), QStringLiteral("01"), false, titolo, {}},
                                                  file, righe, avviso);
    });

    const double inserimento = ms([&] { copiaSemplice(c, QStringLiteral("0003"), QStringLiteral("02")); });
    inventory::manutenzione::Selezioni_Importa si;
    si.scuola = QStringLiteral("0002");
    si.inventario = QStringLiteral("02");
    si.tracciato = QStringLiteral("2");
    si.testoScuola = QStringLiteral("0002 - SM - Scuola Due - MEC2");
    si.titolo = titolo;
    long ultimo = 0;
    int importate = 0;
    const double importa = ms([&] { inventory::manutenzione::Importa_Inventario(ambiente, si, file, ultimo, importate); });

    const double inserimentoGenera = ms([&] { copiaSemplice(c, QStringLiteral("0003"), QStringLiteral("03")); });
    inventory::manutenzione::Selezioni_Copia sg;
    sg.genera = true;
    sg.scuole = {QStringLiteral("0001"), QStringLiteral("0001")};
    sg.testiScuole = {QStringLiteral("0001 - SM - Scuola Uno - MEC1"), QStringLiteral("0001 - SM - Scuola Uno - MEC1")};
    sg.inventari = {QStringLiteral("01"), QStringLiteral("02")};
    sg.dataStampa = QStringLiteral("01/01/2025");
    sg.titolo = titolo;
    long contatore = 0;
    int generate = 0;
    const double genera = ms([&] { inventory::manutenzione::Duplica_Genera_Inventario(ambiente, sg, contatore, generate); });

    state.counters["esportati"] = righe;
    state.counters["importati"] = importate;
    state.counters["generati"] = generate;
    state.counters["rapporto_esporta"] = esporta / lettura;
    state.counters["rapporto_importa"] = importa / inserimento;
    state.counters["rapporto_genera"] = genera / inserimentoGenera;
    std::printf("Esporta %d beni: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n", righe, esporta,
                lettura, esporta / lettura);
    std::printf("Importa %d beni: %.0f ms, inserimento semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n", importate,
                importa, inserimento, importa / inserimento);
    std::printf("Genera %d beni: %.0f ms, inserimento semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n", generate,
                genera, inserimentoGenera, genera / inserimentoGenera);
  }
}
BENCHMARK(ManutenzioneInventario)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
