#include "banco_stampa.h"

#include "platform/db/transaction_scope.h"
#include "textbooks/importa_aie.h"
#include "textbooks/lettore_aie.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRighe = 5000;
constexpr int kClassi = 40;

// An AIE file of 5,000 adoptions over 40 classes: 125 books a class, with 500 authors and 50
// publishers, so that most lines find their author and publisher and every line makes its book.
QByteArray fileAie() {
  QByteArray testo =
      "COD. MIN.LE\tANNO\tSEZ\tTIPO\tMATERIA\tCODICE\tAUTORI\tTITOLO\tSOTTOTITOLO\tVOL\tEDITORE\t"
      "PREZZO\tNUOVA ADOZ\tDA ACQUIST\tCONSIGLIATO\r\n";
  for (int i = 0; i < kRighe; ++i) {
    const int classe = i % kClassi;
    testo += QStringLiteral(
                 "PGMM812011\t%1\t%2\tSECONDARIA I GRADO\tITALIANO\t97888%3\tAUTORE %4\tTITOLO %5\t\t1\t"
                 "EDITORE %6\t12,50\tS\tN\tN\r\n")
                 .arg(classe % 3 + 1)
                 .arg(QChar(QLatin1Char('A' + classe / 3)))
                 .arg(i, 8, 10, QLatin1Char('0'))
                 .arg(i % 500)
                 .arg(i)
                 .arg(i % 50)
                 .toLatin1();
  }
  return testo;
}

// The import of the file with every class and subject mapped by itself, against a plain read of the
// file's lines and 5,000 plain INSERTs of the adoptions in one transaction.
void ImportazioneAie(benchmark::State& state) {
  support::ScriptedHost host;
  bench::BancoStampa banco(host, 1);
  auto& c = banco.ambiente.connessione();
  const QByteArray file = fileAie();
  double importazione = 0;
  double semplice = 0;
  int adozioni = 0;
  // The best of three rounds of each, so that another program's load on the machine weighs less.
  constexpr int kGiri = 3;
  for (auto _ : state) {
    importazione = 0;
    semplice = 0;
    for (int giro = 0; giro < kGiri; ++giro) {
      c.execute(QStringLiteral("DELETE FROM tb_lts_lts"));
      c.execute(QStringLiteral("DELETE FROM tb_bib_pub"));
      c.execute(QStringLiteral("DELETE FROM tb_bib_pubdt0"));
      c.execute(QStringLiteral("DELETE FROM tb_bib_aut"));
      c.execute(QStringLiteral("DELETE FROM tb_bib_edit"));
      c.execute(QStringLiteral("DELETE FROM tb_mag_seq WHERE fs_seq_id LIKE 'tb_bib%'"));

      QElapsedTimer t;
      t.start();
      {
        int righe = 0;
        for (const QByteArray& riga : file.split('\n')) righe += riga.split('\t').size() > 1 ? 1 : 0;
        benchmark::DoNotOptimize(righe);
        platform::db::TransactionScope scope(c);
        for (int i = 0; i < kRighe; ++i)
          c.execute(QStringLiteral(
                        "INSERT INTO tb_lts_lts (fs_lts_sc, fs_lts_anno, fs_lts_classe_id, fn_lts_pub_id, "
                        "fs_lts_mat_id, fn_lts_imp, fs_lts_f_opt, fs_lts_f_uso, fs_lts_f_poss) VALUES "
                        "('0009', '2024', ?, ?, 'MMITA', 12.5, 'N', 'N', 'S')"),
                    {QStringLiteral("C%1").arg(i % kClassi), i});
        scope.rollback();
      }
      const double s = double(t.nsecsElapsed()) / 1e6;
      semplice = giro == 0 ? s : std::min(semplice, s);

      t.restart();
      textbooks::Lettura_AIE l = textbooks::Leggi_Righe_AIE(file, QStringLiteral("adozioni.txt"));
      QStringList materie{QStringLiteral("MMITA - ITALIANO")};
      textbooks::Domande_AIE domande;
      domande.Classe = [](const QString& origine) { return QStringLiteral("MM01") + origine.left(2); };
      domande.Materia = [](const QString&, const QStringList&) { return QStringLiteral("MMITA"); };
      domande.Prosegui_Scuola = [](const QString&, const QString&) { return true; };
      textbooks::Mappa_Righe_AIE(l.Righe, QStringLiteral("PGMM812011"), materie, domande);
      adozioni =
          textbooks::Scrive_Righe_AIE(c, QStringLiteral("0005"), QStringLiteral("2024"), l.Righe).Adozioni;
      const double i = double(t.nsecsElapsed()) / 1e6;
      importazione = giro == 0 ? i : std::min(importazione, i);
    }
  }
  state.counters["semplice_ms"] = semplice;
  state.counters["importazione_ms"] = importazione;
  state.counters["rapporto"] = semplice > 0 ? importazione / semplice : 0;
  std::printf(
      "Importazione AIE (%d righe, %d classi, %d adozioni): %.0f ms, lettura e INSERT semplici: %.0f ms, "
      "rapporto %.2f (obiettivo <= 2)\n",
      kRighe, kClassi, adozioni, importazione, semplice, semplice > 0 ? importazione / semplice : 0);
}
BENCHMARK(ImportazioneAie)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
