/*
 * Times two jobs of the `QVSTGECU` window, the per-employee print to a workbook and the loading of
 * a month's list, each against a plain read of the rows it draws on. Each benchmark builds a demo
 * school, adds its own rows, opens the window on a host that answers by itself, and hands a read
 * and a run of the job to `Misura_Stampa_Migliore`. The generators must run before the window is
 * opened and the timing begins. The second benchmark also puts its list back to empty before each
 * run, so that the rounds are alike.
 */
#include "banco_stampa.h"

#include "output/list_rec.h"
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/opzioni_stampa_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/tabelle_cu.h"
#include "shell/globali.h"

#include <QDate>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Answers the boxes so that a run never waits for a person. The low three bits of `style` hold the
// kind of buttons: a Yes/No question gets No, any other box gets OK.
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
  // The tables have to be there before the deletes and inserts below can name them.
  payroll::cedolino_unico::Crea_Tabelle_Cedolino_Unico_Brondal(ambiente, esito);
  c.execute(QStringLiteral("DELETE FROM tb_sti_cu_par_brondal"));
  // No columns are named, so the eight values must follow the number and order of the table's
  // columns.
  c.execute(QStringLiteral("INSERT INTO tb_sti_cu_par_brondal VALUES (1, '0022', 'RM', 'A1B2', 'C:\\BRONDAL\\CU\\IMG\\', "
                           "'C:\\', 'Decreto_Spesa_Cedolino_Unico.rtf', ?)"),
            {QStringLiteral("  /  /    110000") + QString(14, QLatin1Char('0')) + QStringLiteral("  /  /    ") +
             QStringLiteral("CO        COAP                ")});
  c.execute(QStringLiteral("DELETE FROM tb_sti_cu_rig_brondal"));
  c.execute(QStringLiteral("DELETE FROM tb_sti_cu_tes_brondal"));
  // The ids run from B0000 to B0599 and come on top of the demo's own employees, which are kept.
  for (int i = 0; i < 600; ++i)
    c.execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES (?, ?, ?, ?)"),
              {QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("BENCH%1").arg(i, 4, 10, QLatin1Char('0')),
               QStringLiteral("NOME"), QStringLiteral("BNCNMO80A01H501X")});
  // The month goes round every twelve lists: list 13 gives (13 - 1) % 12 + 1 = 1, so "01", and
  // each month has five lists. The last column is "1" for odd lists and "0" for even ones, thirty
  // of each.
  for (int l = 1; l <= 60; ++l)
    c.execute(QStringLiteral("INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
                             "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr, fs_tes_nome_file, fdc_tes_val_Tot, "
                             "fs_tes_flg_aut, fs_tes_flg1) VALUES (?, '0001', '2024', ?, '2155', '05', 'A006', ?, '1000', '0', ?)"),
              {l, QStringLiteral("%1").arg((l - 1) % 12 + 1, 2, 10, QLatin1Char('0')), QStringLiteral("Lista_%1.xml").arg(l),
               QString::number(l % 2)});
  // Row 605 goes to list 605 % 60 + 1 = 6 and employee B0005. As 600 is a multiple of 60, all the
  // rows of one employee fall in the same list. 4,000 rows give seven each to B0000-B0399 and six
  // each to the other two hundred. `prg_riga` is unique over all the lists.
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
  // The reference is taken before the pointer is moved: the host then owns the window, and `f` is
  // good only while the host keeps it.
  payroll::cedolino_unico::QVSTGECU& f = *owned;
  host.showForm(std::move(owned));
  const QString file = QDir(banco.dir.path()).filePath(QStringLiteral("Stampa_CU.xlsx"));
  // Three rounds in the single iteration; the ratio sets the fastest print against the fastest
  // read.
  const bench::Tempi tempi = bench::Misura_Stampa_Migliore(
      state, host, 3,
      [&] {
        // The three tables are read whole and one after the other, without a join: the least work
        // that touches every row involved.
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn")));
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_sti_cu_rig_brondal ORDER BY fs_rig_dip_id, prg_movimento")));
        benchmark::DoNotOptimize(bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal")));
      },
      [&] {
        // The choices are made anew in each round and count in the print's time. The answer for
        // the file name is given before the click, because the print runs inside it; every round
        // writes to the same path.
        f.Scegli_Lavoro(3);
        f.T_Sel0.setText(QStringLiteral("2024"));
        f.dstampa(2).setValue(true);
        host.answerSaveFile(file);
        f.Stampa.click();
      });
  if (tempi.fallita) return;
  std::printf("Liquidazioni per dipendente su file: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n",
              tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto);
}
// The time the framework itself reports covers all the rounds, reads included; the figures to look
// at are the counters `lettura_ms`, `stampa_ms` and `rapporto`.
BENCHMARK(ListaPerDipendenteCedolino)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// 80 supply teachers of the school year starting in September of `anno`, each with two school-paid
// "N01" appointments in October (1-15 and 16-31, level K5 on a full chair) and two absences in that
// month (one day at full pay; two days, one of them at 30 %), with the salary tables of the level.
void Genera_Supplenti_Cedolino(platform::db::Connessione& c, int anno) {
  // One transaction for all the rows, so they come in together and without a commit for each.
  c.beginTrans();
  // What the demo already has under category N01 and level K5 is removed, so that the appointments
  // and salary rows found later are exactly those written below.
  c.execute(QStringLiteral("DELETE FROM tb_per_scol WHERE fs_scol_cat = 'N01'"));
  c.execute(QStringLiteral("DELETE FROM tb_sti_stip WHERE fs_stip_liv_id = 'K5'"));
  c.execute(QStringLiteral("DELETE FROM tb_sti_iis WHERE fs_iis_liv_id = 'K5'"));
  c.execute(QStringLiteral("DELETE FROM tb_sti_ivc WHERE fs_ivc_liv_id = 'K5'"));
  for (int i = 0; i < 80; ++i) {
    // S000 to S079: the first letter keeps them apart from the B ids of `Genera_Liste_Cedolino`.
    const QString id = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
    c.execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc, fs_dip_doc_ata, "
                             "fs_dip_estr_amm, fs_dip_sosp) VALUES (?, ?, 'SUPPLENTE', 'SPPSPP80A01H501X', 'D', 'N', '0')"),
              {id, QStringLiteral("SUPPL%1").arg(i, 3, 10, QLatin1Char('0'))});
    // The two periods touch without overlapping: the second starts the day after the first ends.
    const QDate periodi[2][2] = {{QDate(anno, 10, 1), QDate(anno, 10, 15)}, {QDate(anno, 10, 16), QDate(anno, 10, 31)}};
    // 2 * i + k gives each appointment numbers of its own: teacher 3 gets 900006 and 900007, with
    // protocols 5006 and 5007. The provision is dated two days before the period starts.
    for (int k = 0; k < 2; ++k)
      c.execute(QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fs_scol_anno1, fs_scol_anno2, "
                               "fd_scol_ini, fd_scol_end, fd_scol_dec_eco, fs_scol_ord_sc, fs_scol_doc_ata, fs_scol_cat, "
                               "fs_scol_liv, fs_scol_pag, fn_scol_ore_cont, fn_scol_ore_comp, fs_scol_catted, "
                               "fs_scol_prot_cont, fd_scol_dt_prov) VALUES (?, ?, ?, ?, ?, ?, ?, 'MM', '0', 'N01', 'K5', ' ', "
                               "18, 0, '1', ?, ?)"),
                {id, QStringLiteral("%1").arg(900000 + 2 * i + k, 6, 10, QLatin1Char('0')), QString::number(anno),
                 QString::number(anno + 1), periodi[k][0], periodi[k][1], periodi[k][0], QString::number(5000 + 2 * i + k),
                 periodi[k][0].addDays(-2)});
    // One absence falls inside each period. `gg1` days go in at 100 and `gg2` at 30, and together
    // they make the length of the absence: the 6th is 1 + 0, the 20th and 21st are 1 + 1.
    const struct {
      QDate da, a;
      int gg1, gg2;
    } assenze[] = {{QDate(anno, 10, 6), QDate(anno, 10, 6), 1, 0}, {QDate(anno, 10, 20), QDate(anno, 10, 21), 1, 1}};
    for (const auto& a : assenze)
      c.execute(QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
                               "fs_assdip_tot_ass, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, fn_assdip_perc2, "
                               "fi_assdip_gg3, fn_assdip_perc3, fi_assdip_inv_rag, fi_assdip_comp_acc, fs_assdip_sc) "
                               "VALUES (?, ?, ?, 'MAL', ?, 100, ?, 30, 0, 0, 0, 0, '0')"),
                {id, a.da, a.a, a.gg1, a.gg2});
  }
  // Numbering goes on from the highest id left after the delete: with 40 the new rows are 41 and
  // 42. COALESCE turns the null of an empty table into 0, so the first id is then 1.
  int iis = c.query(QStringLiteral("SELECT COALESCE(MAX(fi_iis_id), 0) FROM tb_sti_iis")).value(0).toInt();
  // Two steps two years apart: for 2024 the salary is 23,400 from 1 January 2022 and 24,000 from 1
  // January 2024. The amount in tb_sti_iis is the same in both years.
  for (int k = 0; k < 2; ++k) {
    c.execute(QStringLiteral("INSERT INTO tb_sti_stip (fs_stip_liv_id, fd_stip_dec, fi_stip_pos, fdc_stip_imp) VALUES "
                             "('K5', ?, 1, ?)"),
              {QDate(anno - 2 + 2 * k, 1, 1), 23400.0 + 600 * k});
    c.execute(QStringLiteral("INSERT INTO tb_sti_iis (fi_iis_id, fs_iis_liv_id, fs_iis_anno, fdc_iis_att) VALUES (?, 'K5', ?, ?)"),
              {++iis, QString::number(anno - 2 + 2 * k), 540.1});
  }
  c.execute(QStringLiteral("INSERT INTO tb_sti_ivc (fs_ivc_anno, fs_ivc_mese, fs_ivc_liv_id, fdc_ivc_imp) VALUES (?, '10', 'K5', 9.75)"),
            {QString::number(anno)});
  c.commitTrans();
}

// "Carica Lista" of October in run mode "S" for the 80 supply teachers, each teacher's periods
// confirmed in the picker, against a plain read of their appointments, absences and salary rows.
// The ratio is printed; the aim is at most 2.
void CaricaListaCedolino(benchmark::State& state) {
  HostCedolino host;
  bench::BancoStampa banco(host, 10);
  platform::Ambiente& ambiente = banco.ambiente;
  Genera_Liste_Cedolino(ambiente);
  // The same year feeds the generated rows, the selected school year and the fields of the window;
  // if they differed, the load would look at a month without these appointments.
  const int anno = banco.opzioni.annoScolastico;
  auto& c = ambiente.connessione();
  Genera_Supplenti_Cedolino(c, anno);
  // Set before the window is built, so that it finds the year already chosen.
  shell::globali(ambiente).Anno_Scol_Selezionato = QString::number(anno);
  auto owned = std::make_unique<payroll::cedolino_unico::QVSTGECU>(
      ambiente, QStringLiteral("S"), payroll::cedolino_unico::Estensioni_Predefinite_QVSTGECU());
  payroll::cedolino_unico::QVSTGECU& f = *owned;
  host.showForm(std::move(owned));
  int confermati = 0;
  // Answers the windows that open during the load, which would otherwise wait for a person. Entry
  // 1 is chosen only in a picker with more than one entry; a shorter picker and any other modal
  // window are closed without a choice.
  host.onAnyModal([&](platform::Form& modale) {
    if (auto* lista = dynamic_cast<output::List_Rec*>(&modale); lista && lista->Lista.listCount() > 1) {
      lista->Lista.choose(1);
      lista->CmdOk.click();
      ++confermati;
    } else {
      modale.clickCloseBox();
    }
  });
  const QDate inizio(anno, 9, 1);
  // A round of the load is about ten milliseconds, which a moment of load on the machine can double:
  // seven rounds, the best of each side kept.
  const bench::Tempi tempi = bench::Misura_Stampa_Migliore(
      state, host, 7,
      [&] {
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_per_scol WHERE fs_scol_cat = 'N01' AND fd_scol_dec_eco >= ? "
                              "ORDER BY fs_scol_dip_id, fd_scol_ini"),
            {inizio}));
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_per_assdip WHERE fd_assdip_dt_ini >= ? AND fs_assdip_dip_id IN "
                              "(SELECT fs_scol_dip_id FROM tb_per_scol WHERE fs_scol_cat = 'N01') ORDER BY fs_assdip_dip_id, "
                              "fd_assdip_dt_ini"),
            {inizio}));
        // A table name cannot be a bound parameter, hence the text put together from these three
        // fixed names.
        for (const char* t : {"tb_sti_stip", "tb_sti_iis", "tb_sti_ivc"})
          benchmark::DoNotOptimize(bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM ") + QString::fromLatin1(t)));
      },
      [&] {
        // The fields are filled in at each round, within the time of the load: October is given
        // twice, each time with the year.
        f.T_Sel0.setText(QString::number(anno));
        f.T_Sel1.setText(QStringLiteral("10"));
        f.T_Sel30.setText(QStringLiteral("10"));
        f.T_Sel31.setText(QString::number(anno));
        // The flag is up only for this call, made directly and not through a button, and is put
        // back to 0 straight after it.
        f.Caricamento_Da_Servizi = 1;
        short salta = 0;
        payroll::cedolino_unico::Carica_Lista(f, salta);
        f.Caricamento_Da_Servizi = 0;
      },
      [&] {
        // Each round loads the month into an empty list, as the first did.
        f.List_Comp.clear();
        // Without this the count would add up over the seven rounds; as it is, the number printed
        // is that of the last one.
        confermati = 0;
      });
  if (tempi.fallita) return;
  // The list is emptied before a load and not after it, so it still holds the rows of the last
  // round here.
  state.counters["righe"] = f.List_Comp.listCount();
  std::printf("Carica Lista di 80 supplenti: %.0f ms (%d confermati, %d righe), lettura semplice: %.0f ms, rapporto %.2f "
              "(obiettivo <= 2)\n",
              tempi.stampa_ms, confermati, f.List_Comp.listCount(), tempi.lettura_ms, tempi.rapporto);
}
BENCHMARK(CaricaListaCedolino)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
