#include "banco_stampa.h"

#include "returns/dma/tabelle_modello.h"

#include <QElapsedTimer>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kDipendentiModelloDma = 1000;

// One field of a month's DMA of an employee: record number, group, section, field number, value.
struct Campo {
  QString dip, key2, gru, sezione, scam, valore;
};

// The month's mirror of 1,000 employees with two E0 periods each: the key and positional fields of
// record C, quadro D0 and two E0 rows (69 fields each, about 70,000 rows).
std::vector<Campo> campiDelMese() {
  std::vector<Campo> campi;
  const auto quattro = [](int n) { return QString::number(n).rightJustified(4, QLatin1Char('0')); };
  for (int i = 1; i <= kDipendentiModelloDma; ++i) {
    const QString dip = QString::number(900000 + i);
    for (int n = 1; n <= 17; ++n)
      if (n != 10 && n != 14 && n != 16)
        campi.push_back({dip, QStringLiteral("0001"), QStringLiteral("0003"),
                         n == 17 ? QStringLiteral("9999") : QStringLiteral("0000"), quattro(n),
                         QStringLiteral("K%1").arg(n)});
    for (int n : {10, 20, 30, 40, 50, 60, 61, 62, 70, 71, 72, 80, 90, 130, 150})
      campi.push_back({dip, QStringLiteral("0001"), QStringLiteral("0003"), QStringLiteral("0001"),
                       quattro(n), QStringLiteral("D0 %1 %2").arg(i).arg(n)});
    for (const char* riga : {"0001", "0002"})
      for (int n = 1; n <= 20; ++n)
        campi.push_back({dip, QString::fromLatin1(riga), QStringLiteral("0004"), QStringLiteral("0001"),
                         quattro(n * 10), QStringLiteral("%1,%2").arg(i * n).arg(n % 100)});
  }
  return campi;
}

double scriviConLeOperazioni(platform::Ambiente& ambiente, std::vector<Campo>& campi) {
  QElapsedTimer t;
  t.start();
  ambiente.connessione().beginTrans();
  for (Campo& c : campi) {
    int inserito = 0;
    returns::dma::Scrivi_Campo_Tb_sti_st_mod_dma(
        ambiente, inserito, c.dip, QStringLiteral("0001"), QStringLiteral("2012"), QStringLiteral("03"),
        c.key2, returns::dma::Modello_Dma, c.gru, c.sezione, c.scam, c.valore);
  }
  ambiente.connessione().commitTrans();
  return double(t.nsecsElapsed()) / 1e6;
}

// The month's DMA written back field by field, first into empty tables and then again (every field
// found and updated), against a plain INSERT of the same rows; both in one transaction.
void ScritturaDmaDelMese(benchmark::State& state) {
  support::ScriptedHost host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  std::vector<Campo> campi = campiDelMese();
  double semplice = 0;
  double prima = 0;
  double seconda = 0;
  for (auto _ : state) {
    c.execute(QStringLiteral("DELETE FROM tb_sti_st_mod_dma"));
    QElapsedTimer t;
    t.start();
    c.beginTrans();
    const QString inserisci =
        QStringLiteral("INSERT INTO tb_sti_st_mod_dma VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Campo& f : campi)
      c.execute(inserisci, {f.dip, QStringLiteral("0001"), QStringLiteral("2005"), QStringLiteral("2012"),
                            QStringLiteral("03"), QStringLiteral("0001"), f.key2, QStringLiteral("0010"),
                            f.gru, f.sezione, f.scam, f.valore});
    c.commitTrans();
    semplice = double(t.nsecsElapsed()) / 1e6;
    c.execute(QStringLiteral("DELETE FROM tb_sti_st_mod_dma"));
    prima = scriviConLeOperazioni(ambiente, campi);
    seconda = scriviConLeOperazioni(ambiente, campi);
  }
  state.counters["insert_ms"] = semplice;
  state.counters["prima_ms"] = prima;
  state.counters["seconda_ms"] = seconda;
  if (bench::Fallita_Per_Errori(state, host)) return;
  std::printf(
      "Scrittura DMA del mese (%zu campi): INSERT semplice %.0f ms; operazioni di campo %.0f ms (rapporto "
      "%.2f), "
      "di nuovo con ogni campo trovato %.0f ms (rapporto %.2f); obiettivo entro 3\n",
      campi.size(), semplice, prima, semplice > 0 ? prima / semplice : 0, seconda,
      semplice > 0 ? seconda / semplice : 0);
}
BENCHMARK(ScritturaDmaDelMese)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
