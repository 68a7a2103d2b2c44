/*
 * Times the attendance engine and its prints over one generated school year of punches, each
 * against a plain read of punch rows in the same process. Both benchmarks fill the database
 * through genera and prepare the engine's state before the timed loop. For each employee the id is
 * set in the shared state, the month is worked out into it, and the second benchmark then writes
 * the sheet from that same state. Within a round the days of the month are created once, before
 * the first employee. Times are summed over the rounds and divided by their number at the end.
 */
#include "banco_stampa.h"

#include "attendance/engine/calendario.h"
#include "attendance/engine/giornata.h"
#include "attendance/prints/foglio.h"
#include "attendance/prints/intestazioni.h"
#include "attendance/prints/timbrature.h"
#include "output/dispositivo.h"
#include "output/memo_letture.h"
#include "platform/db/transaction_scope.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace attendance::engine;

// The schedule rows, the employees' assignment and the engine's Cod_Sede_Orari all use this value,
// so they have to change together.
const QString Sede = QStringLiteral("0001");
constexpr int Modulo = 31;
constexpr int Dipendenti = 300;

// Times of day are stored as date-times on the fixed day 1 January 1900, so only the time part
// tells them apart.
QVariant ora(int h, int m) {
  return QDateTime(QDate(1900, 1, 1), QTime(h, m));
}

// Gives B00001 to B00300. The loops that run the engine rebuild the ids with it, so they match the
// stored rows.
QString dip(int i) {
  return QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'));
}

// 300 staff with a module each and a school year of punches (four a working day, with codes,
// typed punches, corrections and notes among them), absences, and credit and debit entries.
void genera(platform::db::Connessione& c) {
  // One transaction holds the whole load and is committed on the last line, which spares a commit
  // for each of several hundred thousand inserts.
  platform::db::TransactionScope t(c);
  // The description is padded to 36 characters, so the fixed tail starts at offset 36 whatever the
  // length of the name.
  c.execute(
      QStringLiteral("INSERT INTO tb_peo_orariom VALUES (?, ?, ?)"),
      {Sede, Modulo, QStringLiteral("Banco sei ore").leftJustified(36) + QStringLiteral("000nssssss2160")});
  // Day 1 gets null times and days 2 to 7 run from 8:00 to 14:00, the six hours named in the
  // description.
  for (int g = 1; g <= 7; ++g)
    c.execute(QStringLiteral("INSERT INTO tb_peo_orario VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {Sede, Modulo, g, g == 1 ? QVariant() : ora(8, 0), g == 1 ? QVariant() : ora(14, 0), QVariant(),
               QVariant()});
  for (const auto& [id, tipo, rec] :
       {std::tuple{"BPE", "P", "1"}, std::tuple{"BST", "T", "0"}, std::tuple{"BPN", "P", "0"}})
    c.execute(
        QStringLiteral("INSERT INTO tb_peo_assb (fs_assb_id, fs_assb_doc_ata, fs_assb_os, fs_assb_tp_riga, "
                       "fs_assb_recupero, ft_assb_max, fs_assb_desc) VALUES (?, '1', 'SS', ?, ?, ?, ?)"),
        {QString::fromLatin1(id), QString::fromLatin1(tipo), QString::fromLatin1(rec), ora(1, 0),
         QStringLiteral("Banco ") + QString::fromLatin1(id)});
  c.execute(
      QStringLiteral("INSERT INTO tb_per_assen (fs_assen_cod, fs_assen_desc, fs_assen_c_tot) VALUES ('BFER', "
                     "'Ferie', 'CO')"));
  // The values are the employee, the day, the time, the punch type and the code, where '0000' is
  // used for punches without a code.
  const QString punch = QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, ?, ?)");
  for (int i = 1; i <= Dipendenti; ++i) {
    const QString d = dip(i);
    c.execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_doc_ata) "
                             "VALUES (?, 'BANCO', ?, 'A')"),
              {d, d});
    c.execute(QStringLiteral("INSERT INTO tb_peo_dipor VALUES (?, ?, ?, 1, ?, NULL)"),
              {d, Sede, Modulo, QDate(2024, 9, 1)});
    // Counts the days that get punches, not calendar days. 1 September 2024 is a Sunday, so n is 1
    // on 2 September and reaches 312 by the end of August.
    int n = 0;
    for (QDate g(2024, 9, 1); g <= QDate(2025, 8, 31); g = g.addDays(1)) {
      if (g.dayOfWeek() == 7) continue;
      ++n;
      // Runs from 0 to 12 and shifts with both employee and day, so neighbouring rows differ.
      // Employee 1 on the first day gets 2, which means in at 7:52 and out at 14:02; with 12 the
      // entry is again 7:52 but the exit 14:12.
      const int ritardo = (i + n) % 13;
      c.execute(punch, {d, g, ora(7, 50 + ritardo % 10),
                        n % 17 == 0 ? QStringLiteral("1*") : QStringLiteral("1"), QStringLiteral("0000")});
      // Every ninth day the 11:00 exit carries the code BPE, and the next punch brings the
      // employee back at 11:30.
      c.execute(punch, {d, g, ora(11, 0), QStringLiteral("0"),
                        n % 9 == 0 ? QStringLiteral("BPE") : QStringLiteral("0000")});
      c.execute(punch, {d, g, ora(11, 30), QStringLiteral("1"), QStringLiteral("0000")});
      c.execute(punch, {d, g, ora(14, ritardo), n % 23 == 0 ? QStringLiteral("0*") : QStringLiteral("0"),
                        n % 11 == 0 ? QStringLiteral("BST") : QStringLiteral("0000")});
      // These extra punches are stored after the 14:00 one although they are earlier in the day,
      // so insertion order is not time order. With them an employee has 312 * 4 + 10 + 8 = 1,266
      // punches, and the 300 together 379,800.
      if (n % 31 == 0) c.execute(punch, {d, g, ora(9, 0), QStringLiteral("2"), QStringLiteral("0000")});
      if (n % 37 == 0) c.execute(punch, {d, g, ora(10, 0), QStringLiteral("3"), QStringLiteral("0000")});
    }
    // Each absence lasts three days in July and its start moves with the employee: 2 to 4 July for
    // employee 1, 1 to 3 July for employee 20.
    c.execute(
        QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
                       "fs_assdip_assen, fs_assdip_tot_ass) VALUES (?, ?, ?, 'BFER', 'CO')"),
        {d, QDate(2025, 7, 1 + i % 20), QDate(2025, 7, 3 + i % 20)});
    // Odd k takes BPE with type P and even k takes BST with type T, the same pairs as in the
    // tb_peo_assb rows above.
    for (int k = 1; k <= 5; ++k)
      c.execute(
          QStringLiteral("INSERT INTO tb_peo_assbdip (fs_assbdip_dip_id, fs_assbdip_id, fd_assbdip_data, "
                         "ft_assbdip_durata, fs_assbdip_codass, fs_assbdip_tp) VALUES (?, ?, ?, ?, ?, ?)"),
          {d, QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0')), QDate(2024, 9 + k, 10), ora(1, 30),
           k % 2 ? QStringLiteral("BPE") : QStringLiteral("BST"),
           k % 2 ? QStringLiteral("P") : QStringLiteral("T")});
  }
  t.commit();
}

// The engine works out August for every employee, reading the punches from 1 September: the whole
// school year, as a punch entered late for an earlier month asks. Against a plain read of the same
// punch rows in the same process. The aim is the whole recomputation under one second.
void MesePresenze(benchmark::State& state) {
  support::ScriptedHost host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  genera(c);

  Stato_QVORSTFP s;
  s.Anno_Sel = QStringLiteral("2025");
  // Months count from 0 here, so 7 is August.
  s.Mese_Sel = 7;
  // The first day genera covers, in yyyyMMdd form; a later date would leave part of the year's
  // punches out of the engine's work.
  s.Data_In_Lett = QStringLiteral("20240901");
  s.Cod_Sede_Orari = Sede;
  s.Min_Comporto = 10;
  s.Conta_Timb = true;
  s.Incoerenze = true;
  Crea_Tot_Giorni_Mesi(s);
  Leggi_Giorni_Festivi(ambiente, s);

  double msLettura = 0, msMotore = 0;
  qint64 righe = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    righe = bench::Lettura_Semplice(
        c,
        QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ? AND fd_bdgdef_day <= ? ORDER BY "
                       "fs_bdgdef_dip, fd_bdgdef_day"),
        {QDate(2024, 9, 1), QDate(2025, 8, 31)});
    msLettura += t.nsecsElapsed() / 1e6;
    t.restart();
    // Lives until the end of the round, so it spans the whole employee loop. Its destruction comes
    // after the time is taken.
    output::Memo_Letture::Corsa corsa(ambiente);
    Crea_Giorni_Mese(ambiente, s);
    for (int i = 1; i <= Dipendenti; ++i) {
      // The same state serves every employee and only the id changes here, so the results of one
      // are replaced by those of the next.
      s.fs_dip_id = dip(i);
      Prepara_Mese_Dipendente(ambiente, s, Tipo_Stampa::Riepilogo_Mensile);
      benchmark::DoNotOptimize(s.Minuti_Giorno);
    }
    msMotore += t.nsecsElapsed() / 1e6;
  }
  const double n = double(state.iterations());
  state.counters["timbrature"] = double(righe);
  state.counters["lettura_ms"] = msLettura / n;
  state.counters["motore_ms"] = msMotore / n;
  // Both are sums over the same rounds, so the ratio needs no division by n.
  state.counters["rapporto"] = msMotore / msLettura;
  if (bench::Fallita_Per_Errori(state, host)) return;
  std::printf(
      "Mese presenze di %d dipendenti (%lld timbrature): %.0f ms, lettura semplice: %.0f ms, rapporto %.2f "
      "(obiettivo: tutto sotto 1 s)\n",
      Dipendenti, righe, msMotore / n, msLettura / n, msMotore / msLettura);
  // Reached only when the check above found no failure, so that other messages still show up
  // beside the figures.
  if (!host.messages().empty())
    std::printf("Messaggi del motore: %zu, il primo: %s\n", host.messages().size(),
                qPrintable(host.messages().front().text));
}
BENCHMARK(MesePresenze)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The sheets of August for every employee to the preview, as the print window's run writes them,
// against the engine's recomputation alone and a plain read of the same punch rows, in one process:
// what the sheets add to the engine should be the writing of their lines, not more reads. Then the
// punch listing of August day by day to the preview, against a plain read of the month's punches.
void FogliPresenze(benchmark::State& state) {
  support::ScriptedHost host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  genera(c);

  attendance::prints::Stato_Stampa st;
  // A reference into the print state, not a copy: what the engine works out through s is what the
  // sheet routine finds in st.
  Stato_QVORSTFP& s = st.m;
  s.Anno_Sel = QStringLiteral("2025");
  s.Mese_Sel = 7;
  s.Data_In_Lett = QStringLiteral("20240901");
  s.Data_Stampa = QStringLiteral("05/09/2025");
  s.Cod_Sede_Orari = Sede;
  s.Min_Comporto = 10;
  s.Conta_Timb = true;
  s.Incoerenze = true;
  s.Stampa_Riepilogo_Ferie = true;
  Crea_Tot_Giorni_Mesi(s);
  Leggi_Giorni_Festivi(ambiente, s);

  double msLettura = 0, msMotore = 0, msFogli = 0, msLetturaMese = 0, msGiorni = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    bench::Lettura_Semplice(
        c,
        QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ? AND fd_bdgdef_day <= ? ORDER BY "
                       "fs_bdgdef_dip, fd_bdgdef_day"),
        {QDate(2024, 9, 1), QDate(2025, 8, 31)});
    msLettura += t.nsecsElapsed() / 1e6;

    // The engine alone, with the same print type as the sheets below, so that the two times differ
    // by the printing. The inner block ends the Corsa before the time is read.
    t.restart();
    {
      output::Memo_Letture::Corsa corsa(ambiente);
      Crea_Giorni_Mese(ambiente, s);
      for (int i = 1; i <= Dipendenti; ++i) {
        s.fs_dip_id = dip(i);
        Prepara_Mese_Dipendente(ambiente, s, Tipo_Stampa::Foglio_Presenza);
        benchmark::DoNotOptimize(s.Minuti_Giorno);
      }
    }
    msMotore += t.nsecsElapsed() / 1e6;

    // This time covers opening the device, the full engine work again, the sheets and closing the
    // device. A fogli/motore of 1.50 would thus mean that printing adds half of the engine's time.
    t.restart();
    {
      output::Stato_Dispositivo& d = output::dispositivo(ambiente);
      // The device type is chosen before Init_Dispositivo, which opens the output.
      d.Tipo_Dispositivo = output::Dispositivo_Video;
      int risposta = 0;
      output::Init_Dispositivo(ambiente, 132, risposta,
                               {.Nome_File_Proposto = {}, .Titolo = QStringLiteral("banco")});
      attendance::prints::Uscita_Dispositivo uscita(ambiente);
      output::Memo_Letture::Corsa corsa(ambiente);
      Crea_Giorni_Mese(ambiente, s);
      // The print state is shared with the punch listing below, so each run starts by setting this
      // back to 0.
      st.Primst = 0;
      for (int i = 1; i <= Dipendenti; ++i) {
        s.fs_dip_id = dip(i);
        s.fs_dip_cogn = QStringLiteral("BANCO");
        s.fs_dip_nome = dip(i);
        st.Fine_gg_Stampa = 31;
        // The month has to be worked out before the sheet is printed, since both calls pass
        // through the same state.
        Prepara_Mese_Dipendente(ambiente, s, Tipo_Stampa::Foglio_Presenza);
        int flag = 0;
        attendance::prints::Stampa_Foglio_Presenza(ambiente, st, uscita, flag);
      }
      output::Chiudi_Disp_Stampa(ambiente, QStringLiteral("|"));
    }
    msFogli += t.nsecsElapsed() / 1e6;
    // Closing the previews comes after the time is taken, so it is not charged to the sheets and
    // the next section starts without these windows.
    for (platform::Form* f : host.openForms()) host.closeForm(*f);

    // The punches of August, day by day, against a plain read of the same rows.
    t.restart();
    // Ordered by day and then by employee, unlike the yearly read, to follow the order of the
    // listing it is compared with.
    bench::Lettura_Semplice(
        c,
        QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ? AND fd_bdgdef_day <= ? ORDER BY "
                       "fd_bdgdef_day, fs_bdgdef_dip"),
        {QDate(2025, 8, 1), QDate(2025, 8, 31)});
    msLetturaMese += t.nsecsElapsed() / 1e6;

    t.restart();
    {
      output::Stato_Dispositivo& d = output::dispositivo(ambiente);
      d.Tipo_Dispositivo = output::Dispositivo_Video;
      int risposta = 0;
      output::Init_Dispositivo(ambiente, 80, risposta, {.Nome_File_Proposto = {}, .Titolo = QStringLiteral("banco")});
      attendance::prints::Uscita_Dispositivo uscita(ambiente);
      output::Memo_Letture::Corsa corsa(ambiente);
      st.Primst = 0;
      // The same period is given twice, as yyyyMMdd for the run and as dd/MM/yyyy for the heading.
      // The two have to be kept in step.
      st.Dt_In_T = QStringLiteral("20250801");
      st.Dt_Fi_T = QStringLiteral("20250831");
      attendance::prints::Selezioni_Intestazione intestazione;
      intestazione.Sce_St = attendance::prints::Timbrature_Per_Giorno;
      intestazione.Dt_Da = QStringLiteral("01/08/2025");
      intestazione.Dt_A = QStringLiteral("31/08/2025");
      // The heading is prepared once before the run, while the callback passed below writes the
      // part that depends on the day.
      attendance::prints::Prepara_Intestazione_X_St_03(st, intestazione);
      attendance::prints::Stampa_Timbrature_x_Giorno(
          ambiente, st, uscita, {},
          [&](const QString& giorno) {
            attendance::prints::Premessa_Intestazione(ambiente, st, intestazione, giorno);
          },
          [](const QString&) { return 0; });
      output::Chiudi_Disp_Stampa(ambiente, QStringLiteral("|"));
    }
    msGiorni += t.nsecsElapsed() / 1e6;
    for (platform::Form* f : host.openForms()) host.closeForm(*f);
  }
  // The counters are averages per round, while the ratios printed below divide the plain sums.
  const double n = double(state.iterations());
  state.counters["lettura_ms"] = msLettura / n;
  state.counters["motore_ms"] = msMotore / n;
  state.counters["fogli_ms"] = msFogli / n;
  state.counters["lettura_mese_ms"] = msLetturaMese / n;
  state.counters["giorni_ms"] = msGiorni / n;
  if (bench::Fallita_Per_Errori(state, host)) return;
  std::printf(
      "Fogli di presenza di %d dipendenti in anteprima: %.0f ms; motore da solo: %.0f ms; lettura semplice: "
      "%.0f "
      "ms; fogli/motore %.2f, motore/lettura %.2f\n",
      Dipendenti, msFogli / n, msMotore / n, msLettura / n, msFogli / msMotore, msMotore / msLettura);
  std::printf(
      "Timbrature del mese giorno per giorno in anteprima: %.0f ms; lettura semplice del mese: %.0f ms; "
      "giorni/lettura %.2f\n",
      msGiorni / n, msLetturaMese / n, msGiorni / msLetturaMese);
  if (!host.messages().empty())
    std::printf("Messaggi: %zu, il primo: %s\n", host.messages().size(),
                qPrintable(host.messages().front().text));
}
BENCHMARK(FogliPresenze)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
