#include "banco_stampa.h"

#include "inventory/maintenance/contatori.h"
#include "inventory/maintenance/duplica_genera.h"
#include "inventory/maintenance/importa.h"
#include "inventory/maintenance/scambio.h"
#include "platform/db/transaction_scope.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <map>
#include <cstdio>

namespace {

class HostManutenzione : public support::ScriptedHost {
 public:
  int messageBox(const QString& testo, int, const QString&) override {
    ++testi[testo];
    return platform::mb::Ok;
  }
  std::map<QString, int> testi;
};

const QString kInStock = QStringLiteral(
    "SELECT * FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' AND fs_inv_carscar = 'E' AND "
    "fs_inv_sc_sn = 'N' ORDER BY fn_inv_num");

// The in-stock rows of inventory 01 of school 0001 copied into `quale` of `scuola` by plain bound
// inserts in one transaction: the floor of any job that writes those rows. With `unaPerRiga`, each
// row in a transaction of its own, as "Genera" stores each item: the floor of that job on this disk.
void copiaSemplice(platform::db::Connessione& c, const QString& scuola, const QString& quale,
                   bool unaPerRiga = false) {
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
  if (unaPerRiga) {
    for (const QVariantList& valori : righe) {
      platform::db::TransactionScope riga(c);
      c.execute(insert, valori);
      riga.commit();
    }
    return;
  }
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
// is at most 2. "Genera" is also set against the same inserts made one transaction per row, the
// floor of a job that stores each item on its own.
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
    inventory::manutenzione::Selezioni_Importa si;
    si.scuola = QStringLiteral("0002");
    si.inventario = QStringLiteral("02");
    si.tracciato = QStringLiteral("2");
    si.testoScuola = QStringLiteral("0002 - SM - Scuola Due - MEC2");
    si.titolo = titolo;
    int righe = 0;
    int importate = 0;
    // The best of a few rounds of the export and the import, each against its plain floor: the
    // machine is shared.
    constexpr int kGiri = 3;
    double lettura = 0, esporta = 0, inserimento = 0, importa = 0;
    const auto migliore = [](double& tempo, int giro, double t) {
      tempo = giro == 0 ? t : std::min(tempo, t);
    };
    for (int giro = 0; giro < kGiri; ++giro) {
      c.execute(QStringLiteral("DELETE FROM tb_mag_inv WHERE fs_inv_quale <> '01' OR fs_inv_sc <> '0001'"));
      migliore(lettura, giro, ms([&] { benchmark::DoNotOptimize(bench::Lettura_Semplice(c, kInStock)); }));
      QString avviso;
      migliore(esporta, giro, ms([&] {
                 inventory::manutenzione::Esporta_Inventario(
                     ambiente, {QStringLiteral("0001"), QStringLiteral("01"), false, titolo, {}}, file, righe,
                     avviso);
               }));
      migliore(inserimento, giro,
               ms([&] { copiaSemplice(c, QStringLiteral("0003"), QStringLiteral("02")); }));
      long ultimo = 0;
      migliore(importa, giro, ms([&] {
                 inventory::manutenzione::Importa_Inventario(ambiente, si, file, ultimo, importate);
               }));
    }

    inventory::manutenzione::Selezioni_Copia sg;
    sg.genera = true;
    sg.scuole = {QStringLiteral("0001"), QStringLiteral("0001")};
    sg.testiScuole = {QStringLiteral("0001 - SM - Scuola Uno - MEC1"), QStringLiteral("0001 - SM - Scuola Uno - MEC1")};
    sg.inventari = {QStringLiteral("01"), QStringLiteral("02")};
    sg.dataStampa = QStringLiteral("01/01/2025");
    sg.titolo = titolo;
    // The destination's counter, kept by the run inside its chunks as the window gives it.
    sg.leggiContatore = [&c] {
      long numero = 0;
      inventory::manutenzione::R_W_Contatore(
          c, 0, QStringLiteral("0001"), inventory::manutenzione::Contatore_Inventario(QStringLiteral("02")),
          numero);
      return numero;
    };
    sg.scriviContatore = [&c](long numero) {
      inventory::manutenzione::R_W_Contatore(
          c, 1, QStringLiteral("0001"), inventory::manutenzione::Contatore_Inventario(QStringLiteral("02")),
          numero);
    };
    // The best of a few rounds of "Genera" and of its floor as well, each round from the same start:
    // the generated items and the floor's copy taken away, the destination's counter as it was.
    const long contatoreIniziale = sg.leggiContatore();
    double inserimentoGenera = 0, genera = 0;
    int generate = 0;
    for (int giro = 0; giro < kGiri; ++giro) {
      c.execute(
          QStringLiteral("DELETE FROM tb_mag_inv WHERE (fs_inv_sc = '0001' AND fs_inv_quale = '02') OR "
                         "(fs_inv_sc = '0003' AND fs_inv_quale = '03')"));
      sg.scriviContatore(contatoreIniziale);
      migliore(inserimentoGenera, giro,
               ms([&] { copiaSemplice(c, QStringLiteral("0003"), QStringLiteral("03")); }));
      long contatore = 0;
      migliore(genera, giro, ms([&] {
                 inventory::manutenzione::Duplica_Genera_Inventario(ambiente, sg, contatore, generate);
               }));
    }
    // The same rows stored one transaction per item, as "Genera" once stored them: what storing by
    // chunks saves.
    const double perBene = ms([&] { copiaSemplice(c, QStringLiteral("0003"), QStringLiteral("04"), true); });

    if (bench::Fallita_Per_Errori(state, host.testi)) return;
    state.counters["esportati"] = righe;
    state.counters["importati"] = importate;
    state.counters["generati"] = generate;
    state.counters["rapporto_esporta"] = esporta / lettura;
    state.counters["rapporto_importa"] = importa / inserimento;
    state.counters["rapporto_genera"] = genera / inserimentoGenera;
    state.counters["rapporto_genera_per_bene"] = genera / perBene;
    std::printf("Esporta %d beni: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n", righe, esporta,
                lettura, esporta / lettura);
    std::printf("Importa %d beni: %.0f ms, inserimento semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n", importate,
                importa, inserimento, importa / inserimento);
    std::printf("Genera %d beni: %.0f ms, inserimento semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n", generate,
                genera, inserimentoGenera, genera / inserimentoGenera);
    std::printf("Genera %d beni: %.0f ms, inserimento con una transazione per bene: %.0f ms, rapporto %.2f\n",
                generate, genera, perBene, genera / perBene);
  }
}
BENCHMARK(ManutenzioneInventario)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
