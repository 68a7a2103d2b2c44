// The IBAN calculator's batch runs, through the window's button, over 2,000 employees and 2,000
// creditors and debtors paid into an account without IBAN parts (no question asked), against a
// plain read of the same rows followed by the same keyed UPDATEs in one transaction, in the same
// process. The aim: at most 2.

#include "banco_stampa.h"

#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "support/ambiente_prova.h"
#include "tools/iban/qvibiban.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kAnagraficheIban = 2000;

struct TabellaBenchIban {
  const char* nome;
  int tipo;  // the run kind of the window
  QString select;
  QString update;
  QString azzera;
};

void riempiBenchIban(platform::db::Connessione& c) {
  platform::db::TransactionScope t(c);
  for (int i = 0; i < kAnagraficheIban; ++i) {
    const QString id = QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'));
    const QString conto = QString::number(100000 + i * 37);
    c.execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_mod_pag, "
                             "fs_dip_banca, fs_dip_age_cod_id, fs_dip_num_c_c) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {id, QStringLiteral("COGNOME%1").arg(i), QStringLiteral("NOME"), i % 3 == 0 ? "02" : "01",
               QStringLiteral("05428"), QStringLiteral("%1").arg(11101 + i % 50, 5, 10, QLatin1Char('0')), conto});
    c.execute(QStringLiteral("INSERT INTO tb_mag_fornit (fs_fornit_id, fs_fornit_tipo, fs_fornit_ragsoc, "
                             "fs_fornit_codpag, fs_fornit_abi, fs_fornit_cab, fs_fornit_nccb) VALUES (?, ?, ?, ?, ?, "
                             "?, ?)"),
              {id, i % 2 == 0 ? "C" : "D", QStringLiteral("DITTA %1").arg(i), i % 3 == 0 ? "0002" : "0001",
               QStringLiteral("07601"), QStringLiteral("03000"), conto});
  }
  t.commit();
}

// The plain work: the same rows read, and one keyed UPDATE of the same columns for each record
// paid into an account, in one transaction.
double sempliceBenchIban(platform::db::Connessione& c, const TabellaBenchIban& t, const QStringList& codici) {
  QElapsedTimer tempo;
  tempo.start();
  auto rs = c.query(t.select);
  platform::db::TransactionScope transazione(c);
  for (; !rs.eof(); rs.moveNext()) {
    if (!codici.contains(rs.value(3).toString())) continue;
    QVariantList valori = {QStringLiteral("IT"), QStringLiteral("00"), QStringLiteral("X"),
                           rs.value(9).toString().rightJustified(12, QLatin1Char('0'))};
    for (int k = 0; k < (t.tipo == 1 ? 1 : 2); ++k) valori << rs.value(k);
    c.execute(t.update, valori);
  }
  transazione.commit();
  return double(tempo.nsecsElapsed()) / 1e6;
}

void BatchIban2000(benchmark::State& state) {
  support::AmbienteProva prova;
  prova.host().answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  platform::db::Connessione& c = prova.ambiente().connessione();
  riempiBenchIban(c);
  const TabellaBenchIban tabelle[] = {
      {"dipendenti", 1,
       QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_mod_pag, fs_dip_ib_copa, fs_dip_ib_c1, "
                      "fs_dip_ib_c2, fs_dip_banca, fs_dip_age_cod_id, fs_dip_num_c_c FROM tb_cnl_dip ORDER BY "
                      "fs_dip_id"),
       QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_ib_copa = ?, fs_dip_ib_c1 = ?, fs_dip_ib_c2 = ?, "
                      "fs_dip_num_c_c = ? WHERE fs_dip_id = ?"),
       QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_ib_copa = NULL, fs_dip_ib_c1 = NULL, fs_dip_ib_c2 = NULL, "
                      "fs_dip_num_c_c = ltrim(fs_dip_num_c_c, '0') WHERE fs_dip_id LIKE 'B%'")},
      {"debitori e creditori", 2,
       QStringLiteral("SELECT fs_fornit_id, fs_fornit_tipo, fs_fornit_ragsoc, fs_fornit_codpag, fs_fornit_paese, "
                      "fs_fornit_cin1, fs_fornit_cin2, fs_fornit_abi, fs_fornit_cab, fs_fornit_nccb FROM "
                      "tb_mag_fornit ORDER BY fs_fornit_id, fs_fornit_tipo"),
       QStringLiteral("UPDATE tb_mag_fornit SET fs_fornit_paese = ?, fs_fornit_cin1 = ?, fs_fornit_cin2 = ?, "
                      "fs_fornit_nccb = ? WHERE fs_fornit_id = ? AND fs_fornit_tipo = ?"),
       QStringLiteral("UPDATE tb_mag_fornit SET fs_fornit_paese = NULL, fs_fornit_cin1 = NULL, fs_fornit_cin2 = "
                      "NULL, fs_fornit_nccb = ltrim(fs_fornit_nccb, '0') WHERE fs_fornit_id LIKE 'B%'")},
  };
  auto form = std::make_unique<tools::QVIBIBAN>(prova.ambiente());
  tools::QVIBIBAN& f = *form;
  prova.host().showForm(std::move(form));
  double corsa[2] = {0, 0};
  double semplice[2] = {0, 0};
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      const TabellaBenchIban& t = tabelle[k];
      c.execute(t.azzera);
      f.Tp_Elab(t.tipo).click();
      QElapsedTimer tempo;
      tempo.start();
      f.Cmd_Ok.click();
      const double ms = double(tempo.nsecsElapsed()) / 1e6;
      // Each kind is run once an iteration; the best of the iterations is kept, for the run and for
      // the plain work alike, so that a moment of load on the machine does not make the ratio. Both
      // end in one commit, whose waits for the disk (four of them, each 1 to 12 ms here) weigh as much
      // as the work itself: seven rounds let each side meet the disk at its quickest.
      corsa[k] = corsa[k] > 0 ? std::min(corsa[k], ms) : ms;
      const QString atteso = QStringLiteral("Sono state aggiornate n.ro  %1 anagrafiche.").arg(kAnagraficheIban);
      if (prova.host().messageTexts().last() != atteso) state.SkipWithError("the run did not update every record");
      c.execute(t.azzera);
      const double piano =
          sempliceBenchIban(c, t,
                            t.tipo == 1 ? QStringList{QStringLiteral("01"), QStringLiteral("02")}
                                        : QStringList{QStringLiteral("0001"), QStringLiteral("0002")});
      semplice[k] = semplice[k] > 0 ? std::min(semplice[k], piano) : piano;
    }
  }
  if (state.error_occurred() || bench::Fallita_Per_Errori(state, prova.host())) return;
  for (int k = 0; k < 2; ++k) {
    const double rapporto = semplice[k] > 0 ? corsa[k] / semplice[k] : 0;
    state.counters[QStringLiteral("rapporto_%1").arg(tabelle[k].tipo).toStdString()] = rapporto;
    std::printf("IBAN batch over %d %s: run %.1f ms, plain read and updates %.1f ms, ratio %.2f\n",
                kAnagraficheIban, tabelle[k].nome, corsa[k], semplice[k], rapporto);
  }
}

}  // namespace

BENCHMARK(BatchIban2000)->Unit(benchmark::kMillisecond)->Iterations(7);
