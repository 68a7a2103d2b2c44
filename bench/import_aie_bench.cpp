/*
 * Measures how long the AIE textbook import takes next to hand-written INSERTs, on a file
 * generated in memory. Each round empties the tables, times the adoption INSERTs alone, times the
 * full set of plain INSERTs, and then times the import itself: reading, mapping and writing. Both
 * plain stretches roll back, so the import finds the tables as the deletes left them, and its own
 * rows are removed at the start of the next round. The quickest time of each stretch goes into the
 * counters.
 */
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
// Class numbers turn into a year from 1 to 3 and a section letter, 0 giving 1A, 3 giving 1B and 39
// giving 1N, so the 40 pairs are all different. Beyond 78 classes the letters would run past Z.
constexpr int kClassi = 40;

// An AIE file of 5,000 adoptions over 40 classes: 125 books a class, with 500 authors and 50
// publishers, so that most lines find their author and publisher and every line makes its book.
QByteArray fileAie() {
  // Fifteen columns, hence fourteen tabs a line; the plain side recognises this heading by its
  // first words and skips it.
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
// file's lines and plain INSERTs, in one transaction, of the rows the import makes of them: the
// authors and publishers met first, and of each line its book, the book's author row and the
// adoption (the same columns, bound the same way). The plain INSERTs of the adoptions alone are
// timed too (the floor this benchmark had before).
void ImportazioneAie(benchmark::State& state) {
  support::ScriptedHost host;
  bench::BancoStampa banco(host, 1);
  auto& c = banco.ambiente.connessione();
  // Built once outside the timed stretches, so that making the file counts for neither side.
  const QByteArray file = fileAie();
  double importazione = 0;
  double semplice = 0;
  double soloAdozioni = 0;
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
      // The tb_mag_seq rows of the library tables go too, so that each round starts from the same
      // state.
      c.execute(QStringLiteral("DELETE FROM tb_mag_seq WHERE fs_seq_id LIKE 'tb_bib%'"));

      QElapsedTimer t;
      t.start();
      {
        int righe = 0;
        // The piece after the last line break is empty and splits into a single field, so it is
        // not counted; the heading is, which makes 5001.
        for (const QByteArray& riga : file.split('\n')) righe += riga.split('\t').size() > 1 ? 1 : 0;
        benchmark::DoNotOptimize(righe);
        platform::db::TransactionScope scope(c);
        for (int i = 0; i < kRighe; ++i)
          c.execute(QStringLiteral(
                        "INSERT INTO tb_lts_lts (fs_lts_sc, fs_lts_anno, fs_lts_classe_id, fn_lts_pub_id, "
                        "fs_lts_mat_id, fn_lts_imp, fs_lts_f_opt, fs_lts_f_uso, fs_lts_f_poss) VALUES "
                        "('0009', '2024', ?, ?, 'MMITA', 12.5, 'N', 'N', 'S')"),
                    {QStringLiteral("C%1").arg(i % kClassi), i});
        // The undo is inside the timed stretch, and it clears the adoptions before the fuller set
        // of INSERTs runs.
        scope.rollback();
      }
      const double a = double(t.nsecsElapsed()) / 1e6;
      soloAdozioni = giro == 0 ? a : std::min(soloAdozioni, a);

      t.restart();
      {
        QList<QList<QByteArray>> righe;
        // The test on tabs drops the empty last piece, and trimmed() takes off the carriage return
        // that would otherwise stay in the last column.
        for (const QByteArray& riga : file.split('\n'))
          if (!riga.startsWith("COD. MIN.LE") && riga.count('\t') >= 14) righe << riga.trimmed().split('\t');
        platform::db::TransactionScope scope(c);
        const QString vuoto = QStringLiteral("");
        const QString si = QStringLiteral("S");
        const QString no = QStringLiteral("N");
        for (qsizetype i = 0; i < righe.size(); ++i) {
          const QList<QByteArray>& campi = righe.at(i);
          // Columns count from 1 here, as in the heading: campo(6) is the code, campo(7) the
          // author and campo(11) the publisher. An index past the end gives an empty string.
          const auto campo = [&campi](int n) { return QString::fromLatin1(campi.value(n - 1)); };
          // Authors repeat every 500 lines, so the first 500 lines meet each of them once and no
          // lookup is needed. The limit must follow the i % 500 used in fileAie and in the author
          // row below.
          if (i < 500)
            c.execute(QStringLiteral(
                          "INSERT INTO tb_bib_aut (fs_aut_sc, fn_aut_id, fs_aut_cogn, fs_aut_nome, "
                          "fs_aut_note, fs_aut_f_aut, fs_aut_f_trad, fs_aut_f_intr, fs_aut_f_coll, "
                          "fs_aut_f_inter, fs_aut_nasc_luogo, fs_aut_morte_luogo) VALUES (?, ?, ?, ?, ?, "
                          "?, ?, ?, ?, ?, ?, ?)"),
                      {QStringLiteral("0001"), int(i + 1), campo(7), vuoto, vuoto, si, no, no, no, no, vuoto,
                       vuoto});
          if (i < 50)
            c.execute(
                QStringLiteral("INSERT INTO tb_bib_edit (fs_edit_sc, fi_edit_id, fs_edit_denom, fs_edit_cod, "
                               "fs_edit_codaie, fs_edit_citta_id, fs_edit_indir, fs_edit_cap, fs_edit_tel) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("0001"), int(i + 1), campo(11), vuoto, vuoto, vuoto, vuoto, vuoto, vuoto});
          const QString codice = campo(6);
          // The values are bound by position, in the order of the 28 columns, so a column added or
          // moved needs the same change in the list. The code from the file fills three of them:
          // fs_pub_cod, fs_pub_codisbn and fs_pub_codaie.
          c.execute(
              QStringLiteral(
                  "INSERT INTO tb_bib_pub (fs_pub_sc, fn_pub_id, fs_pub_tipo, fs_pub_tit, fs_pub_sottotit, "
                  "fs_pub_titp, fs_pub_volume, fs_pub_volumi, fi_pub_edit_id, fs_pub_all_sn, fs_pub_cod, "
                  "fs_pub_codisbn, fs_pub_serie, fs_pub_dew_id, fs_pub_F_1, fs_pub_F_2, fs_pub_F_3, "
                  "fs_pub_F_4, "
                  "fs_pub_F_5, fs_pub_F_6, fs_pub_F_7, fs_pub_F_8, fs_pub_F_9, fs_pub_F_10, fs_pub_F_lts, "
                  "fs_pub_lts_mat_id, fn_pub_lts_imp, fs_pub_codaie) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                  "?, ?, ?, "
                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("0009"),
               int(i + 1),
               QStringLiteral("L"),
               campo(8),
               vuoto,
               vuoto,
               campo(10),
               campo(10),
               qint64(i % 50 + 1),
               no,
               codice,
               codice,
               vuoto,
               vuoto,
               no,
               no,
               no,
               no,
               no,
               no,
               no,
               no,
               no,
               no,
               si,
               QStringLiteral("MMITA"),
               12.5,
               codice});
          c.execute(QStringLiteral(
                        "INSERT INTO tb_bib_pubdt0 (fs_pubdt0_sc, fs_pubdt0_Tipo, fn_pubdt0_id, "
                        "fi_pubdt0_riga, fn_pubdt0_aut_id, fs_pubdt0_autprinc) VALUES (?, ?, ?, ?, ?, ?)"),
                    {QStringLiteral("0009"), QStringLiteral("L"), int(i + 1), 1, qint64(i % 500 + 1), si});
          c.execute(
              QStringLiteral(
                  "INSERT INTO tb_lts_lts (fs_lts_sc, fs_lts_anno, fn_lts_pub_id, fs_lts_classe_id, "
                  "fs_lts_f_opt, fs_lts_f_uso, fs_lts_f_poss, fs_lts_mat_id, fn_lts_imp) VALUES (?, ?, ?, "
                  "?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("0009"), QStringLiteral("2024"), qint64(i + 1),
               QStringLiteral("MM01") + campo(2) + campo(3), no, no, si, QStringLiteral("MMITA"), 12.5});
        }
        scope.rollback();
      }
      const double s = double(t.nsecsElapsed()) / 1e6;
      semplice = giro == 0 ? s : std::min(semplice, s);

      // From here the clock covers the whole import, including the parsing, just as the plain
      // stretch includes splitting the file.
      t.restart();
      textbooks::Lettura_AIE l = textbooks::Leggi_Righe_AIE(file, QStringLiteral("adozioni.txt"));
      QStringList materie{QStringLiteral("MMITA - ITALIANO")};
      // These callbacks give the answers the mapping asks for, so the run never waits for a
      // person: a class made from the first two characters of the origin, one fixed subject, and
      // yes to going on with the school.
      textbooks::Domande_AIE domande;
      domande.Classe = [](const QString& origine) { return QStringLiteral("MM01") + origine.left(2); };
      domande.Materia = [](const QString&, const QStringList&) { return QStringLiteral("MMITA"); };
      domande.Prosegui_Scuola = [](const QString&, const QString&) { return true; };
      textbooks::Mappa_Righe_AIE(l.Righe, QStringLiteral("PGMM812011"), materie, domande);
      // The writing takes the same l.Righe that the mapping has just worked on, so the three calls
      // must stay in this order. The count kept is that of the last round.
      adozioni =
          textbooks::Scrive_Righe_AIE(c, QStringLiteral("0005"), QStringLiteral("2024"), l.Righe).Adozioni;
      const double i = double(t.nsecsElapsed()) / 1e6;
      importazione = giro == 0 ? i : std::min(importazione, i);
    }
  }
  state.counters["semplice_ms"] = semplice;
  state.counters["solo_adozioni_ms"] = soloAdozioni;
  state.counters["importazione_ms"] = importazione;
  // Both times are minimums over the rounds, and the ratio is 0 when there is no plain time to
  // divide by.
  state.counters["rapporto"] = semplice > 0 ? importazione / semplice : 0;
  if (bench::Fallita_Per_Errori(state, host)) return;
  std::printf(
      "Importazione AIE (%d righe, %d classi, %d adozioni): %.0f ms, lettura e INSERT semplici delle stesse "
      "righe: %.0f ms, rapporto %.2f (obiettivo <= 2); contro i soli INSERT delle adozioni (%.0f ms): %.2f\n",
      kRighe, kClassi, adozioni, importazione, semplice, semplice > 0 ? importazione / semplice : 0,
      soloAdozioni, soloAdozioni > 0 ? importazione / soloAdozioni : 0);
}
// One iteration already holds three rounds of deletes, plain INSERTs and import, so the
// benchmark's own time is their sum and only the counters tell them apart.
BENCHMARK(ImportazioneAie)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
