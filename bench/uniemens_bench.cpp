#include "banco_stampa.h"

#include "output/memo_letture.h"
#include "returns/monthly/denuncia_emens.h"
#include "returns/monthly/scrittore_emens.h"

#include <QDate>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

class HostUniemens : public support::ScriptedHost {
 public:
  int messageBox(const QString& testo, int, const QString&) override {
    ++testi[testo];
    if (messaggi++ == 0) primo = testo;
    return platform::mb::Ok;
  }
  int messaggi = 0;
  QString primo;
  std::map<QString, int> testi;
};

constexpr int kDipendentiUniemens = 300;

// March 2009 for 300 employees: a payroll summary, two withholdings, the TFR details (two rows that
// continue each other; every third employee part time with a row of its own) and an absence.
void generaMese(platform::db::Connessione& c) {
  c.beginTrans();
  const QString numeri =
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
          .arg(kDipendentiUniemens);
  c.execute(
      QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_mec, fs_user_tipo, fs_user_nome, "
                     "fs_user_cod_fis, fs_user_cap, fs_user_com_id) SELECT 'IST901', 'PGIC90100X', 'ISTITUTO', "
                     "'', '90000000001', '06100', MIN(fs_user_com_id) FROM tb_usr_user"));
  c.execute(numeri +
            QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) "
                           "SELECT 'U' || substr('0000000' || i, -7), 'COGNOME' || i, 'NOME' || i, "
                           "'CF' || i FROM n"));
  c.execute(numeri + QStringLiteral(
                         "INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, "
                         "fs_rst_istl_id, fs_rst_strl_id, fdc_rst_lordo) SELECT 'U' || "
                         "substr('0000000' || i, -7), '2009', '03', 'PGIC90100X', '0001', 2000 + i FROM n"));
  for (const char* ritenuta : {"0002", "0005"})
    c.execute(QStringLiteral(
                  "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, "
                  "fs_rtir_ist_liq, fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo) SELECT fs_rst_dip_id, "
                  "fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, ?, fdc_rst_lordo FROM "
                  "tb_sti_rst_mas WHERE fs_rst_anno = '2009'"),
              {QString::fromLatin1(ritenuta)});
  c.execute(numeri +
            QStringLiteral(
                "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
                "fs_triv_strl, fs_triv_liq, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, "
                "fdc_triv_ore, fdc_triv_sti) SELECT 900000 + i * 2, 'U' || substr('0000000' || i, -7), "
                "'2009', '03', '0001', '0001', 'R', '2009-03-01', '2009-03-15', 15, 18, 1000 FROM n"));
  c.execute(numeri +
            QStringLiteral(
                "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
                "fs_triv_strl, fs_triv_liq, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, "
                "fdc_triv_ore, fdc_triv_sti) SELECT 900001 + i * 2, 'U' || substr('0000000' || i, -7), "
                "'2009', '03', '0001', '0001', 'R', CASE WHEN i % 3 = 0 THEN '2009-03-18' ELSE "
                "'2009-03-16' END, '2009-03-31', 16, 18, 1000 FROM n"));
  c.execute(numeri +
            QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, "
                           "fd_assdip_dt_end, fs_assdip_tot_ass) SELECT 'U' || substr('0000000' || i, "
                           "-7), '2009-03-10', '2009-03-11', 'MAL' FROM n"));
  c.commitTrans();
}

struct Tempo {
  double ms = 0;
  double cpu = 0;
};

// The month's day fields as the writer stored them, stored again by a plain loop over the SQLite C
// API on a connection of its own (with the page cache of ours), into an empty table made as the model table
// is (the table the writer found empty): one statement of the employee's fields beside his shared key values
// (the fastest plain form: the index cursor stays on its page), in one transaction with its commit. The floor
// of any store of those rows.
Tempo Archiviazione_Sqlite(platform::db::Connessione& c, const QString& file, int& campi) {
  static const char* const colonne[] = {
      "fs_stm_dip_id",   "fs_stm_key", "fs_stm_anno",      "fs_stm_anno_sel", "fs_stm_mese", "fs_stm_key1",
      "fs_stm_stbst_id", "fs_stm_gru", "fs_stm_stbcam_id", "fs_stm_key2",     "fs_stm_scam", "fs_stm_cam_s"};
  QString elenco;
  for (const char* nome : colonne)
    elenco += (elenco.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(nome);
  // Each employee's fields: the nine shared values, then key2, field number and value of each.
  QList<QByteArrayList> dipendenti;
  QByteArrayList comuni;
  for (auto rs = c.query(QStringLiteral("SELECT ") + elenco +
                         QStringLiteral(" FROM tb_sti_st_mod_eme WHERE fs_stm_mese = '03' ORDER BY "
                                        "fs_stm_dip_id, fs_stm_key2, fs_stm_scam"));
       !rs.eof(); rs.moveNext()) {
    QByteArrayList chiave;
    for (int i = 0; i < 9; ++i) chiave << rs.text(QLatin1String(colonne[i])).toUtf8();
    if (dipendenti.isEmpty() || chiave != comuni) {
      comuni = chiave;
      dipendenti << chiave;
    }
    for (int i = 9; i < 12; ++i) dipendenti.last() << rs.text(QLatin1String(colonne[i])).toUtf8();
  }
  campi = 0;
  Tempo tempo;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return tempo;
  }
  // The page cache our connections have: the transaction's pages stay in memory until the commit.
  sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
  {
    sqlite3_stmt* ddl = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT replace(sql, 'tb_sti_st_mod_eme', 'banco_st_mod_eme') FROM sqlite_master "
                       "WHERE type = 'table' AND name = 'tb_sti_st_mod_eme'",
                       -1, &ddl, nullptr);
    if (sqlite3_step(ddl) == SQLITE_ROW)
      sqlite3_exec(db, reinterpret_cast<const char*>(sqlite3_column_text(ddl, 0)), nullptr, nullptr, nullptr);
    sqlite3_finalize(ddl);
  }
  QElapsedTimer t;
  t.start();
  const double cpuPrima = bench::Cpu_Ms();
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  // One statement for each count of fields an employee has, prepared once.
  std::map<qsizetype, sqlite3_stmt*> istruzioni;
  for (const QByteArrayList& d : dipendenti) {
    const qsizetype righe = (d.size() - 9) / 3;
    sqlite3_stmt*& stmt = istruzioni[righe];
    if (stmt == nullptr) {
      QByteArray sql = "INSERT INTO banco_st_mod_eme (" + elenco.toLatin1() +
                       ") SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, column1, column2, column3 FROM (VALUES ";
      for (qsizetype r = 0; r < righe; ++r) sql += r == 0 ? "(?, ?, ?)" : ", (?, ?, ?)";
      sql += ")";
      sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    }
    for (qsizetype i = 0; i < d.size(); ++i)
      sqlite3_bind_text(stmt, int(i) + 1, d[i].constData(), int(d[i].size()), SQLITE_STATIC);
    if (sqlite3_step(stmt) == SQLITE_DONE) campi += int(righe);
    sqlite3_reset(stmt);
  }
  for (const auto& [righe, stmt] : istruzioni) sqlite3_finalize(stmt);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  tempo.ms = double(t.nsecsElapsed()) / 1e6;
  tempo.cpu = bench::Cpu_Ms() - cpuPrima;
  sqlite3_exec(db, "DROP TABLE banco_st_mod_eme", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return tempo;
}

// The individual UniEmens file (composition "CP") of 300 employees for March 2009: the writer's
// three phases as the scan calls them (inside one run of the lookup memory), the employees' figures
// set as the listing lines would, the periods, absences and theoretical pay read for each, the day
// fields stored and the file put in place; against a plain read of the month's payroll, withholding,
// TFR-detail and absence rows.
void UniEmensIndividuale(benchmark::State& state) {
  HostUniemens host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  generaMese(c);
  returns::monthly::Scelte_Emens s;
  s.Tipo_Lavoro = 4;
  s.UniEmens_Ind = true;
  s.Composizione_Denuncia = QStringLiteral("CP");
  s.Path_Files = banco.dir.path() + QStringLiteral("/EXPORT\\");
  s.Mese_Indice = 2;
  s.Anno_Sel = QStringLiteral("2009");
  s.Istituto = QStringLiteral("IST901");
  s.Mittente = QStringLiteral("U0000001");
  s.Titolo = QStringLiteral("UniEmens");
  returns::monthly::Dati_Denunce d;
  d.Giorni_Mese = 31;
  for (QDate g(2009, 3, 1); g.month() == 3; g = g.addDays(1))
    d.Giorni_Settimana_Mese += QString::number(g.dayOfWeek());
  d.Festivi_Mese = QString(31, QLatin1Char('0'));
  d.Anno_Ril = QStringLiteral("2009");
  d.Mese_Ril = QStringLiteral("03");
  d.Letture.Anno_Sel = QStringLiteral("2009");
  const auto vocabolario =
      returns::monthly::Vocabolario_Emens::Leggi(QStringLiteral(BRONDAL_SOURCE_DATA_DIR "/Elementi.txt"));
  double scrittura = 0;
  double lettura = 0;
  double cpu = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    qint64 letti = 0;
    for (const char* sql :
         {"SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2009' AND fs_rst_mese = '03'",
          "SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_anno = '2009' AND fs_rtir_mese = '03'",
          "SELECT * FROM tb_sti_tfr_triv WHERE fs_triv_annok = '2009' AND fs_triv_mesek = '03'",
          "SELECT * FROM tb_per_assdip WHERE fd_assdip_dt_ini <= '2009-03-31' AND fd_assdip_dt_end >= "
          "'2009-03-01'"})
      letti += bench::Lettura_Semplice(c, QString::fromLatin1(sql));
    benchmark::DoNotOptimize(letti);
    lettura = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    const double cpuPrima = bench::Cpu_Ms();
    // The scan runs inside one run of the lookup memory, as the window's OK opens it.
    output::Memo_Letture::Corsa corsa(ambiente);
    returns::monthly::Tabella_Totali_DM10 totali{};
    returns::monthly::Scrittore_Emens w(ambiente, vocabolario, s, totali);
    returns::monthly::Denunce_Emens denunce(ambiente, d,
                                            [](int, returns::monthly::Scambio_Dialogo_Cococo&) {});
    w.Imposta_Denuncia([&denunce](returns::monthly::Scrittore_Emens& sw, int TpSer, const QString& dip,
                                  returns::monthly::Righe_Xml& r) { denunce(sw, TpSer, dip, r); });
    w.Scrivi_Files_Emens(returns::monthly::Record_Apertura, 0, {});
    for (int i = 1; i <= kDipendentiUniemens; ++i) {
      const bool part = i % 3 == 0;
      returns::monthly::Erase_Vettori(denunce.Emens);
      denunce.Emens.Imponibili_Emens[part ? 1 : 0] = 2000 + i;
      denunce.Emens.Contributi_Emens[part ? 1 : 0] = 480;
      denunce.Emens.Orario_Emens = {part ? 0.0 : 26.0, part ? 20.0 : 0.0, part ? 80.0 : 0.0, 36,
                                    part ? 5000.0 : 0.0};
      denunce.Emens.Qualifica_Dip = QStringLiteral("K1");
      totali[4][5] += 480;
      w.Scrivi_Files_Emens(returns::monthly::Record_Denuncia, part ? 1 : 0,
                           QStringLiteral("U%1").arg(i, 7, 10, QLatin1Char('0')));
    }
    w.Scrivi_Files_Emens(returns::monthly::Record_Chiusura, 0, {});
    scrittura = double(t.nsecsElapsed()) / 1e6;
    cpu = bench::Cpu_Ms() - cpuPrima;
  }
  int campi = 0;
  const Tempo semplice = Archiviazione_Sqlite(c, banco.demo.fileDatabase, campi);
  state.counters["lettura_ms"] = lettura;
  state.counters["scrittura_ms"] = scrittura;
  state.counters["cpu_ms"] = cpu;
  state.counters["rapporto"] = lettura > 0 ? scrittura / lettura : 0;
  state.counters["archiviazione_sqlite_ms"] = semplice.ms;
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  std::printf(
      "UniEmens individuale (%d dipendenti): %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo "
      "< 50 ms), CPU %.0f ms; messaggi: %d %s\n"
      "  gli stessi %d campi dei giorni archiviati da un ciclo semplice sull'API C di SQLite: %.0f ms, CPU "
      "%.0f ms\n",
      kDipendentiUniemens, scrittura, lettura, lettura > 0 ? scrittura / lettura : 0, cpu, host.messaggi,
      qPrintable(host.primo.left(300).replace(QLatin1Char(10), QLatin1Char(32))), campi, semplice.ms,
      semplice.cpu);
}
BENCHMARK(UniEmensIndividuale)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
