/*
 * Builds the generated school on which print benchmarks run, and times a print against a plain
 * read of the rows behind it. `BancoStampa` has a demo database made in a temporary folder and
 * opens it in an `Ambiente`. Both measuring functions go through one loop, `misuraStampa`, which
 * returns its figures in `Tempi` and also sets them as counters. The texts of the boxes shown are
 * checked first: an error text marks the state failed and no times are set. The remaining helpers
 * prepare settings, import choices or a large inventory before timing starts.
 */
#include "banco_stampa.h"

#include "exchange/sidi_students/importa_sidi.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace bench {

namespace {

voved::OpzioniDemo conScala(int scala) {
  voved::OpzioniDemo opzioni;
  opzioni.scala = scala;
  return opzioni;
}

// Only the data folder is created here; the other paths are just named. The ini path must stay the
// same as the one the constructor gives to `preparaAmbienteDemo` and writes the printer to.
platform::Cartelle cartelle(const QTemporaryDir& dir) {
  platform::Cartelle c;
  c.localIni = dir.filePath(QStringLiteral("BrondalReport.ini"));
  c.dataDir = dir.filePath(QStringLiteral("installazione"));
  c.userDataDir = dir.filePath(QStringLiteral("dati"));
  c.documentsDir = dir.filePath(QStringLiteral("Documenti"));
  QDir().mkpath(c.dataDir);
  return c;
}

}  // namespace

BancoStampa::BancoStampa(platform::Host& host, int scala) : BancoStampa(host, conScala(scala)) {}

// The members are built in the order the struct declares them: `dir` first, since the demo is
// generated inside it, then `opzioni`, which the generation takes, and `ambiente` last. Reordering
// the declarations would hand unbuilt members to the later ones.
BancoStampa::BancoStampa(platform::Host& host, const voved::OpzioniDemo& opzioniDemo)
    : opzioni(opzioniDemo),
      demo(voved::preparaAmbienteDemo(dir.filePath(QStringLiteral("BrondalReport.ini")),
                                      dir.filePath(QStringLiteral("dati")), opzioni)),
      ambiente(host, cartelle(dir)) {
  const QString ini = dir.filePath(QStringLiteral("BrondalReport.ini"));
  ambiente.connessione().open({platform::db::Backend::Sqlite, demo.fileDatabase, {}, {}, {}});
  platform::ini::writeString(ini, output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                             output::Sezione_Stampante(host.printer().current()));
  const QString temp = dir.filePath(QStringLiteral("temp"));
  QDir().mkpath(temp);
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente), QStringLiteral("AMBIENTE"),
                             QStringLiteral("PATH_FILE_TEMP"), temp);
}

// Time used by all the threads of the process, so only the difference between two calls says
// anything. 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms.
double Cpu_Ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

qint64 Lettura_Semplice(platform::db::Connessione& c, const QString& sql, const QVariantList& valori) {
  qint64 righe = 0;
  // The end is tested before the first row is read, so an empty result gives 0.
  for (auto rs = c.query(sql, valori); !rs.eof(); rs.moveNext()) {
    // Without DoNotOptimize the compiler could drop a text nobody uses, and the floor would come
    // out too low.
    for (int i = 0; i < rs.fieldCount(); ++i) benchmark::DoNotOptimize(rs.text(rs.fieldName(i)));
    ++righe;
  }
  return righe;
}

namespace {

// The rounds of Misura_Stampa and Misura_Stampa_Migliore: each round's read and print times, in
// nanoseconds, then the mean (or, with `migliore`, the best) of each.
Tempi misuraStampa(benchmark::State& state, support::ScriptedHost& host, int giri, bool migliore,
                   const std::function<void()>& lettura, const std::function<void()>& stampa,
                   const std::function<void()>& azzera) {
  std::vector<double> nsLettura;
  std::vector<double> nsStampa;
  for (auto _ : state) {
    // Read and print alternate within a round, so that a slow moment of the machine weighs on both
    // sides rather than on one.
    for (int giro = 0; giro < giri; ++giro) {
      QElapsedTimer t;
      t.start();
      lettura();
      nsLettura.push_back(double(t.nsecsElapsed()));

      // Runs between the two timings, so that its cost falls neither on the read nor on the print.
      if (azzera) azzera();
      t.restart();
      stampa();
      nsStampa.push_back(double(t.nsecsElapsed()));
      // The preview is looked up and closed after the print's time is taken, so the next round
      // starts without it. A print that opens no preview, such as one to a file, leaves `pagine`
      // unset.
      if (auto* video = host.findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"))) {
        state.counters["pagine"] = video->Numero_Pagine();
        host.closeForm(*video);
      }
    }
  }
  Tempi tempi;
  tempi.fallita = Fallita_Per_Errori(state, host);
  // With no rounds there is no smallest element to take and the mean would divide by zero: the
  // times stay 0.
  if (tempi.fallita || nsLettura.empty()) return tempi;
  // Rounds of 12, 10 and 14 million ns give 10 ms as the best and 12 ms as the mean. Read and
  // print are reduced apart, so the two best figures may come from different rounds.
  const auto ms = [migliore](const std::vector<double>& ns) {
    return (migliore ? *std::min_element(ns.begin(), ns.end())
                     : std::accumulate(ns.begin(), ns.end(), 0.0) / double(ns.size())) /
           1e6;
  };
  tempi.lettura_ms = ms(nsLettura);
  tempi.stampa_ms = ms(nsStampa);
  tempi.rapporto = tempi.lettura_ms > 0 ? tempi.stampa_ms / tempi.lettura_ms : 0;
  state.counters["lettura_ms"] = tempi.lettura_ms;
  state.counters["stampa_ms"] = tempi.stampa_ms;
  state.counters["rapporto"] = tempi.rapporto;
  return tempi;
}

}  // namespace

Tempi Misura_Stampa(benchmark::State& state, support::ScriptedHost& host,
                    const std::function<void()>& lettura, const std::function<void()>& stampa) {
  // One round per iteration, so the mean is taken over the iterations.
  return misuraStampa(state, host, 1, false, lettura, stampa, {});
}

Tempi Misura_Stampa_Migliore(benchmark::State& state, support::ScriptedHost& host, int giri,
                             const std::function<void()>& lettura, const std::function<void()>& stampa,
                             const std::function<void()>& azzera) {
  return misuraStampa(state, host, giri, true, lettura, stampa, azzera);
}

bool Fallita_Per_Errori(benchmark::State& state, const std::map<QString, int>& messaggi) {
  // The map is ordered by text, so with several errors the one reported is the first in that
  // order, not the first shown.
  for (const auto& [testo, volte] : messaggi) {
    (void)volte;
    // A trapped error, a run that says it left rows out, the database held by another workstation.
    if (!testo.startsWith(QStringLiteral("Si è verificato")) && !testo.contains(QStringLiteral("terminata con errori")) &&
        !testo.contains(QStringLiteral("Terminata con errori")) && !testo.startsWith(QStringLiteral("Il database è in uso")))
      continue;
    state.SkipWithError(qPrintable(QStringLiteral("la corsa ha mostrato un errore: ") + testo.simplified()));
    return true;
  }
  return false;
}

// The folder is made before its path goes into the settings, and the closing slash is part of the
// value written.
QString Cartella_Comandi_Sql(support::AmbienteProva& prova) {
  shell::globali(prova.ambiente()).Diritti_Utente = shell::Diritti_Completi();
  const QString cartella = prova.cartella() + QStringLiteral("/sql/");
  QDir().mkpath(cartella);
  shell::Scrive_Ini(prova.ambiente(), QStringLiteral("AMBIENTE"), QStringLiteral("Path_C_Sql"), cartella,
                    shell::File_Ini_Locale(prova.ambiente()));
  return cartella;
}

exchange::sidi_students::Scelte_Sidi Scelte_Sidi_1A(platform::Ambiente& ambiente) {
  namespace ss = exchange::sidi_students;
  ss::Scelte_Sidi scelte;
  scelte.scuola = QStringLiteral("0005");
  scelte.vociScuole = ss::Leggi_Scuole_Istituto(ambiente, scelte.scuola).voci;
  scelte.annoSc1 = QStringLiteral("2024");
  scelte.annoSc2 = QStringLiteral("2025");
  // The blank after "1A" keeps out a class such as "1AB", and the test for an empty choice keeps
  // the first match. If no class matches, `voceClasse` stays empty.
  for (const QString& voce : ss::Leggi_Classi_Scuola(ambiente, scelte.scuola, scelte.annoSc1, scelte.annoSc2))
    if (voce.startsWith(QStringLiteral("1A ")) && scelte.voceClasse.isEmpty()) scelte.voceClasse = voce;
  scelte.dataIscrizione = QStringLiteral("12/09/2024");
  scelte.titolo = QStringLiteral("IMPORT ALUNNI DA SIDI");
  return scelte;
}

// Repeated boxes are folded into one entry with its count, the form the other overload takes.
bool Fallita_Per_Errori(benchmark::State& state, const support::ScriptedHost& host) {
  std::map<QString, int> testi;
  for (const support::ScriptedHost::Message& m : host.messages()) ++testi[m.text];
  return Fallita_Per_Errori(state, testi);
}

// `scuole` must be above zero, being a divisor. The old rows go and the new ones come in a single
// transaction, which also spares a commit per row.
void Genera_Inventario(platform::db::Connessione& c, int beni, int scuole) {
  c.beginTrans();
  c.execute(QStringLiteral("DELETE FROM tb_mag_inv"));
  for (int b = 1; b <= beni; ++b) {
    const QString scuola = QStringLiteral("%1").arg(1 + b % scuole, 4, 10, QLatin1Char('0'));
    // The day never passes 28, so the date is valid in every month. Item 10 gets 2005, month 11,
    // day 11.
    const QDate data(1995 + b % 30, 1 + b % 12, 1 + b % 28);
    const QString insert = QStringLiteral(
        "INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar, fs_inv_sc_sn, "
        "fd_inv_data, "
        "fs_inv_car_anno, fs_inv_desc, fi_inv_rep_id, fn_inv_art_id, fn_inv_iva, fs_inv_fornit_id, "
        "fs_inv_caus_cod, "
        "fi_inv_tbriv_id, fs_inv_cond, fn_inv_qua, fn_inv_imp, fn_inv_valatt) VALUES (?, '01', ?, ?, ?, ?, "
        "?, ?, ?, ?, "
        "22, 'IN0001', '10', 1, 'B', 1, ?, ?)");
    // Every tenth item has an "E" row marked "S" and a second row "U" dated a year later: 1,000
    // items make 1,100 rows. With ten schools these items all fall in school "0001", because 10,
    // 20, 30 leave no remainder.
    const bool scaricato = b % 10 == 0;
    c.execute(insert, {scuola, b, QStringLiteral("E"), scaricato ? "S" : "N", data,
                       QString::number(data.year()), QStringLiteral("Bene numero %1").arg(b), 1 + b % 12,
                       6 + b % 4, 100.0 + b % 900, 80.0 + b % 900});
    if (scaricato)
      c.execute(insert, {scuola, b, QStringLiteral("U"), "S", data.addYears(1), QString::number(data.year()),
                         QStringLiteral("Bene numero %1").arg(b), 1 + b % 12, 6 + b % 4, 100.0 + b % 900,
                         80.0 + b % 900});
  }
  c.commitTrans();
}

}  // namespace bench
