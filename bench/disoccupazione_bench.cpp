#include "banco_stampa.h"

#include "payroll/unemployment/parametri_disoccupazione.h"
#include "payroll/unemployment/qvststds.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "shell/parametri.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Answers OK to every message; the declarations go to the file it is given.
class HostDisoccupazione : public support::ScriptedHost {
 public:
  int messageBox(const QString& testo, int stile, const QString&) override {
    ++messaggi;
    ++testi[testo];
    return (stile & 0xF) == platform::mb::YesNo || (stile & 0xF) == platform::mb::YesNoCancel
               ? platform::mb::Yes
               : platform::mb::Ok;
  }
  int messaggi = 0;
  std::map<QString, int> testi;
};

// Three years of work for every employee of the staff, in place of the demo's services, absences and
// pay items: a service for each school year (Treasury-paid for one employee in three, continuing in
// the year of the run), eight short ones in that year for one employee in four, four absences a year
// through the legend's kinds, and three pay items every month.
void Genera_Tre_Anni_Per_Dipendente(platform::db::Connessione& c, int anno) {
  c.beginTrans();
  for (const char* tabella : {"tb_per_scol", "tb_per_assdip", "tb_sti_rsp_voci"})
    c.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
  const QString scuola =
      c.query(QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id")).text(QStringLiteral("fs_user_cod_mec"));
  QStringList livelli;
  for (auto rs = c.query(QStringLiteral("SELECT fs_liv_id FROM tb_cnl_cod_liv ORDER BY fs_liv_id")); !rs.eof(); rs.moveNext())
    livelli << rs.text(QStringLiteral("fs_liv_id"));
  if (livelli.isEmpty()) livelli << QStringLiteral("KC");
  QStringList dipendenti;
  for (auto rs = c.query(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip ORDER BY fs_dip_id")); !rs.eof(); rs.moveNext())
    dipendenti << rs.text(QStringLiteral("fs_dip_id"));
  const QString servizio = QStringLiteral(
      "INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, fs_scol_sc_serv, "
      "fs_scol_doc_ata, fs_scol_cat, fs_scol_liv, fs_scol_pag, fn_scol_ore_cont, fn_scol_ore_comp, fs_scol_catted) "
      "VALUES (?, ?, ?, ?, ?, ?, 'N05', ?, ?, ?, 0, ?)");
  const QString assenza = QStringLiteral(
      "INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_assen, "
      "fs_assdip_tot_ass, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, fn_assdip_perc2, fi_assdip_gg3, "
      "fn_assdip_perc3) VALUES (?, ?, ?, ?, ?, ?, 100, ?, 50, 0, 0)");
  const QString voce = QStringLiteral(
      "INSERT INTO tb_sti_rsp_voci (fi_rpvo_id, fs_rpvo_dip_id, fs_rpvo_anno, fs_rpvo_mese, fs_rpvo_strl_id, "
      "fs_rpvo_voce_id, fdc_rpvo_imp, fdc_rpvo_imp_rid) VALUES (?, ?, ?, ?, '0001', ?, ?, 0)");
  static const std::pair<const char*, const char*> tipi[] = {
      {"MA", "ASM"}, {"IN", "ASM1"}, {"MAO", "AOG"}, {"SC", "SC"}, {"PP", "PCO"}, {"CP", "AOP"}};
  int riga = 0;
  for (int k = 0; k < dipendenti.size(); ++k) {
    const QString& id = dipendenti[k];
    const bool ata = k % 2 == 1;
    const QString pagante = k % 3 == 0 ? QStringLiteral("0003") : QStringLiteral("00002");
    const QString livello = livelli[k % livelli.size()];
    int prog = 0;
    for (int a = anno - 2; a <= anno; ++a) {
      const QDate fine = a == anno ? QDate() : QDate(a + 1, 6, 30);
      c.execute(servizio, {id, QString::number(++prog), QDate(a, 9, 1 + k % 10), fine.isValid() ? QVariant(fine) : QVariant(),
                           scuola, ata ? QStringLiteral("1") : QStringLiteral("0"), livello, pagante,
                           k % 5 == 0 ? 9.0 : 18.0, ata ? QStringLiteral("0") : QStringLiteral("1")});
    }
    if (k % 4 == 0)
      for (int s = 0; s < 8; ++s)
        c.execute(servizio, {id, QString::number(++prog), QDate(anno, 1, 7).addDays(9 * s),
                             QDate(anno, 1, 12).addDays(9 * s), scuola, QStringLiteral("1"), livello,
                             QStringLiteral("00002"), 36.0, QStringLiteral("0")});
    for (int n = 0; n < 12; ++n) {
      const QDate da = QDate(anno - 2, 10, 5).addDays(90 * n + k % 7);
      const auto& [tipo, totale] = tipi[(k + n) % 6];
      c.execute(assenza, {id, da, da.addDays(1 + n % 3), QLatin1String(tipo), QLatin1String(totale), 1 + n % 3, 1});
    }
    for (int a = anno - 2; a <= anno; ++a)
      for (int m = 1; m <= 12; ++m)
        for (const char* codice : {"0001", "0035", "0016"})
          c.execute(voce, {++riga, id, QString::number(a), QString::number(m).rightJustified(2, QLatin1Char('0')),
                           QLatin1String(codice),
                           QLatin1String(codice) == QLatin1String("0001") ? 1200.0 + k % 100 : 60.0 + m});
  }
  c.commitTrans();
}

// The DL 86/88 bis of every employee of a generated staff (three years of services, absences and pay
// items each) to a text file, against a plain read of the same service, absence and pay-item rows.
// The aim: a ratio of at most 2.
void DichiarazioniDL86(benchmark::State& state) {
  HostDisoccupazione host;
  bench::BancoStampa banco(host, int(state.range(0)));
  platform::Ambiente& ambiente = banco.ambiente;
  platform::db::Connessione& c = ambiente.connessione();
  shell::globali(ambiente).Cod_Area = QStringLiteral("RET");
  shell::leggi_Parametri_Generali(ambiente);
  const QString anno = shell::globali(ambiente).Anno_Selezionato;
  Genera_Tre_Anni_Per_Dipendente(c, anno.toInt());
  payroll::unemployment::Scrivi_Valori_Dialogo(shell::File_Ini_Condiviso(ambiente), anno,
                                               payroll::unemployment::Valori_Da_Testi({}, {}));
  const QString percorso = banco.dir.filePath(payroll::unemployment::File_DL86);
  const qint64 dipendenti = c.query(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip")).value(0).toLongLong();
  // The best of the rounds, as the machine may be busy with other work.
  double letturaMs = 0;
  double letturaTreMs = 0;
  double corsaMs = 0;
  qint64 righeLette = 0;
  qint64 byte = 0;
  for (auto _ : state) {
    auto owned = std::make_unique<payroll::unemployment::QVSTSTDS>(ambiente);
    payroll::unemployment::QVSTSTDS& form = *owned;
    host.showForm(std::move(owned));
    form.Pilota.setValue(0);
    form.Mese_Sel.setListIndex(11);
    form.dstampa(2).click();
    host.answerSaveFile(percorso);
    QElapsedTimer t;
    t.start();
    form.CmdOk.click();
    const double corsa = double(t.nsecsElapsed()) / 1e6;
    if (corsaMs == 0 || corsa < corsaMs) corsaMs = corsa;
    host.closeForm(form);
    byte = QFile(percorso).size();

    t.restart();
    righeLette = bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn, fs_dip_nome"));
    righeLette += bench::Lettura_Semplice(
        c, QStringLiteral("SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini"));
    righeLette += bench::Lettura_Semplice(
        c, QStringLiteral("SELECT * FROM tb_per_assdip ORDER BY fs_assdip_dip_id, fd_assdip_dt_ini"));
    const double comuni = double(t.nsecsElapsed()) / 1e6;
    // The run reads the pay items of its year only: the floor reads the same rows. The read of the
    // three years' items, the floor this run was first measured against, is timed beside it.
    t.restart();
    righeLette += bench::Lettura_Semplice(
        c,
        QStringLiteral(
            "SELECT * FROM tb_sti_rsp_voci WHERE fs_rpvo_anno = ? ORDER BY fs_rpvo_dip_id, fs_rpvo_mese"),
        {anno});
    const double lettura = comuni + double(t.nsecsElapsed()) / 1e6;
    t.restart();
    bench::Lettura_Semplice(
        c,
        QStringLiteral("SELECT * FROM tb_sti_rsp_voci ORDER BY fs_rpvo_dip_id, fs_rpvo_anno, fs_rpvo_mese"));
    const double letturaTre = comuni + double(t.nsecsElapsed()) / 1e6;
    if (letturaMs == 0 || lettura < letturaMs) letturaMs = lettura;
    if (letturaTreMs == 0 || letturaTre < letturaTreMs) letturaTreMs = letturaTre;
  }
  const double rapporto = letturaMs > 0 ? corsaMs / letturaMs : 0;
  state.counters["dipendenti"] = double(dipendenti);
  state.counters["righe_lette"] = double(righeLette);
  const double rapportoTre = letturaTreMs > 0 ? corsaMs / letturaTreMs : 0;
  state.counters["rapporto"] = rapporto;
  state.counters["rapporto_tre_anni"] = rapportoTre;
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  std::printf(
      "DL 86/88 bis: %lld dipendenti, %lld righe lette, %lld byte scritti, rapporto %.2f (obiettivo <= 2), "
      "contro la lettura delle voci dei tre anni %.2f, %d messaggi\n",
      static_cast<long long>(dipendenti), static_cast<long long>(righeLette), static_cast<long long>(byte),
      rapporto, rapportoTre, host.messaggi);
}

}  // namespace

// Scale 17: about 1,000 employees.
BENCHMARK(DichiarazioniDL86)->Arg(17)->Iterations(3)->Unit(benchmark::kMillisecond);
