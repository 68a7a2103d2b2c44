#include "banco_stampa.h"

#include "exchange/file_scambio.h"
#include "exchange/scrutiny/corsa_scrutinio.h"
#include "exchange/scrutiny/importa_registro.h"
#include "exchange/scrutiny/liste.h"
#include "exchange/scrutiny/valutazioni.h"
#include "exchange/scrutiny/valutazioni_sidi.h"
#include "platform/db/transaction_scope.h"
#include "platform/text/codec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

namespace sc = exchange::scrutiny;

const QString kAnnoScrutini = QStringLiteral("2024");
const QString kScuolaSidi = QStringLiteral("0005");
constexpr int kRigheRegistro = 20000;

double millisecondiScrutini(const QElapsedTimer& t) {
  return double(t.nsecsElapsed()) / 1e6;
}

// A row the register import writes for one line of the file.
struct Riga_Piana {
  QString tabella;
  QString scuola, alunno, frazione, materia;
  QString voto, ore, progressivo;
};

struct Registro_Prova {
  QByteArray file;
  // The row of each line, by line; an empty table for a line the import leaves out.
  std::vector<Riga_Piana> righe;
};

// The register file of every student with an active curriculum of the year: his block holds the
// subjects of his study plan, then as many of the other subjects as bring the file to kRigheRegistro
// lines in all (the import warns once of each and leaves them out). Beside it, the rows the import
// makes of each line, worked out here once so that the plain floor does no lookup of its own.
Registro_Prova preparaRegistro(platform::db::Connessione& c) {
  Registro_Prova r;
  // Per school: the fraction of the second period and the table of its order.
  QHash<QString, QPair<QString, QString>> scuole;
  for (platform::db::Recordset rs =
           c.query(QStringLiteral("SELECT u.fs_user_id AS fs_user_id, u.fs_user_ordine AS fs_user_ordine, "
                                  "(SELECT f.fs_ft_id FROM tb_alu_ft "
                                  "f WHERE f.fs_ft_sc_id = u.fs_user_id AND f.fs_ft_as = ? AND "
                                  "f.fi_ft_conesi_flg = 1 LIMIT 1) AS frazione "
                                  "FROM tb_usr_user u"),
                   {kAnnoScrutini});
       !rs.eof(); rs.moveNext())
    scuole.insert(
        rs.text(QStringLiteral("fs_user_id")),
        {rs.text(QStringLiteral("frazione")), sc::Tabella_Voti(rs.text(QStringLiteral("fs_user_ordine")))});
  QHash<QString, int> perCodice;
  for (platform::db::Recordset rs =
           c.query(QStringLiteral("SELECT fs_alu_cf, COUNT(*) AS n FROM tb_alu_alunni GROUP BY fs_alu_cf"));
       !rs.eof(); rs.moveNext())
    perCodice.insert(rs.text(QStringLiteral("fs_alu_cf")), rs.value(QStringLiteral("n")).toInt());
  QStringList materie;
  for (platform::db::Recordset rs =
           c.query(QStringLiteral("SELECT fs_mat_id FROM tb_alu_mat ORDER BY fs_mat_id"));
       !rs.eof(); rs.moveNext())
    materie << rs.text(QStringLiteral("fs_mat_id"));

  struct Studente {
    QString alunno, cf, scuola;
    QList<QPair<QString, int>> piano;  // subject, position on the plan
  };
  std::vector<Studente> studenti;
  {
    // A student with two curricula of the year is taken on the first.
    QHash<QString, QString> curricolo;
    platform::db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT a.fs_alu_id AS fs_alu_id, a.fs_alu_cf AS fs_alu_cf, s.fs_sit_progr AS fs_sit_progr, "
            "s.fs_sit_sc_id AS fs_sit_sc_id, p.fs_pmat_mat_id AS fs_pmat_mat_id, p.fi_pmat_prg_tab AS "
            "fi_pmat_prg_tab FROM tb_alu_sit s JOIN tb_alu_alunni a ON a.fs_alu_id = s.fs_sit_alu_id "
            "JOIN tb_alu_pmat p ON p.fs_pmat_id = s.fs_sit_pstd_id "
            "WHERE s.fs_sit_as = ? AND s.fs_sit_flg_act = '1' AND length(a.fs_alu_cf) = 16 "
            "ORDER BY a.fs_alu_id, s.fs_sit_progr, p.fi_pmat_prg_pag"),
        {kAnnoScrutini});
    for (; !rs.eof(); rs.moveNext()) {
      const QString alunno = rs.text(QStringLiteral("fs_alu_id"));
      const QString progr = rs.text(QStringLiteral("fs_sit_progr"));
      if (curricolo.value(alunno, progr) != progr) continue;
      curricolo.insert(alunno, progr);
      if (studenti.empty() || studenti.back().alunno != alunno)
        studenti.push_back(
            {alunno, rs.text(QStringLiteral("fs_alu_cf")), rs.text(QStringLiteral("fs_sit_sc_id")), {}});
      studenti.back().piano.append(
          {rs.text(QStringLiteral("fs_pmat_mat_id")), rs.value(QStringLiteral("fi_pmat_prg_tab")).toInt()});
    }
  }

  QString testo;
  int n = 0;
  const auto riga = [&](const Studente& s, const QString& materia, const QString& progressivo, bool scritta) {
    const QString voto = QString::number(4 + n % 7);
    const QString ore = QString::number(n % 23);
    ++n;
    testo += s.cf + QLatin1Char(';') + materia + QLatin1Char('*') + voto + QLatin1Char('*') + ore +
             QStringLiteral(";\r\n");
    Riga_Piana p;
    const auto scuola = scuole.value(s.scuola);
    // A fiscal code shared by several students, and a school without the period, are left out.
    if (scritta && perCodice.value(s.cf) == 1 && !scuola.first.isEmpty())
      p = {scuola.second, s.scuola, s.alunno, scuola.first, materia, voto, ore, progressivo};
    r.righe.push_back(p);
  };
  for (std::size_t i = 0; i < studenti.size(); ++i) {
    const Studente& s = studenti[i];
    QStringList delPiano;
    for (const auto& [materia, posizione] : s.piano) {
      riga(s, materia, QString::number(posizione), true);
      delPiano << materia;
    }
    const int fine = int(qint64(kRigheRegistro) * qint64(i + 1) / qint64(studenti.size()));
    for (qsizetype k = 0; n < fine && k < materie.size(); ++k) {
      const QString& materia = materie.at((qsizetype(i) + k) % materie.size());
      if (!delPiano.contains(materia)) riga(s, materia, QString(), false);
    }
  }
  r.file = platform::text::toWindows1252(testo);
  return r;
}

// The plain floor of the import: the file read and taken apart, each line's row written by one
// UPDATE (an INSERT when it finds nothing).
void upsertSemplici(platform::db::Connessione& c, const QString& percorso, const Registro_Prova& r) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QStringList linee = platform::text::fromWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
  for (qsizetype n = 0; n < linee.size() && n < qsizetype(r.righe.size()); ++n) {
    const std::optional<sc::Riga_Registro> l = sc::Analizza_Riga_Registro(linee.at(n));
    const Riga_Piana& p = r.righe.at(std::size_t(n));
    if (!l || p.tabella.isEmpty()) continue;
    const QVariantList chiave{p.scuola, kAnnoScrutini, p.alunno, p.frazione, p.materia};
    QVariantList valori{l->voto, l->ore.toInt(), p.progressivo.toInt()};
    valori << chiave;
    if (c.execute(
            QStringLiteral("UPDATE %1 SET fs_vad_vt_4_id = ?, fi_vad_ass_h = ?, fi_vad_prog = ? WHERE "
                           "fs_vad_sc_id = ? AND fs_vad_as = ? AND fs_vad_alu_id = ? AND fs_vad_ft_id = ? "
                           "AND fs_vad_mat_id = ?")
                .arg(p.tabella),
            valori) == 0)
      c.execute(QStringLiteral(
                    "INSERT INTO %1 (fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, fs_vad_ft_id, fs_vad_mat_id, "
                    "fs_vad_vt_4_id, fi_vad_ass_h, fi_vad_prog) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(p.tabella),
                chiave + QVariantList{l->voto, l->ore.toInt(), p.progressivo.toInt()});
  }
}

// The floor in one transaction, undone after.
void scritturaSemplice(platform::db::Connessione& c, const QString& percorso, const Registro_Prova& r) {
  platform::db::TransactionScope scope(c);
  upsertSemplici(c, percorso, r);
  scope.rollback();
}

// What the two evaluation tables hold, to see that the floor and the import wrote the same rows.
QStringList contenutoVoti(platform::db::Connessione& c) {
  QStringList out;
  for (const char* tabella : {"tb_alu_vad", "tb_sce_vad"})
    for (platform::db::Recordset rs =
             c.query(QStringLiteral("SELECT fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, "
                                    "fs_vad_ft_id, fs_vad_mat_id, fs_vad_vt_4_id, "
                                    "fi_vad_ass_h, fi_vad_prog FROM %1 ORDER BY 1, 2, 3, 4, 5")
                         .arg(QLatin1String(tabella)));
         !rs.eof(); rs.moveNext()) {
      QStringList campi;
      for (int i = 0; i < rs.fieldCount(); ++i) campi << rs.text(rs.fieldName(i));
      out << campi.join(QLatin1Char('|'));
    }
  return out;
}

// The register import of a file of 20,000 lines (every student of the demo at scale 10, every
// subject of his plan) against a plain read of the same lines and plain upserts of the same rows in
// one transaction; the final evaluations export for SIDI of the lower secondary school against a
// plain read of its curricula and votes.
void Scrutini(benchmark::State& state) {
  support::ScriptedHost host;
  host.answerAnyMessage([](const support::ScriptedHost::Message& m) {
    const int pulsanti = m.style & 7;
    return pulsanti == platform::mb::YesNo || pulsanti == platform::mb::YesNoCancel ? platform::mb::Yes
                                                                                    : platform::mb::Ok;
  });
  voved::OpzioniDemo opzioni;
  opzioni.scala = 10;
  opzioni.scrutini = true;
  bench::BancoStampa banco(host, opzioni);
  platform::Ambiente& ambiente = banco.ambiente;
  platform::db::Connessione& c = ambiente.connessione();
  const QString cartella = banco.dir.filePath(QStringLiteral("scrutini"));
  QDir().mkpath(cartella);

  const Registro_Prova registro = preparaRegistro(c);
  const QString nomeRegistro = QStringLiteral("registro.txt");
  {
    QFile f(QDir(cartella).filePath(nomeRegistro));
    if (!f.open(QIODevice::WriteOnly) || f.write(registro.file) != registro.file.size()) {
      state.SkipWithError("the register file cannot be written");
      return;
    }
  }
  sc::Corsa_Scrutinio corsa;
  corsa.sel.modo = sc::Modo_Scrutinio::Importa_Registro;
  corsa.sel.anno = kAnnoScrutini;
  corsa.anno2 = QString::number(kAnnoScrutini.toInt() + 1);
  corsa.voceFrazione = sc::Periodi_Registro().at(1).testo;
  corsa.cartella = cartella;
  corsa.titolo = QStringLiteral("IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE");
  corsa.silente = true;

  sc::Selezione_Sidi sidi;
  sidi.idScuola = kScuolaSidi;
  sidi.idFrazione = QStringLiteral("Q2");
  sidi.codFrazioneSidi = QStringLiteral("3");
  sc::Leggi_Id_Scuola_Istituto(ambiente, sc::Finestra_Valutazioni::Esporta_Sidi, kScuolaSidi, 4, sidi.codMec);
  sidi.anno1 = kAnnoScrutini;
  sidi.anno2 = corsa.anno2;
  sidi.anniCorso = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString(), QString()};
  const QString fileSidi = QDir(cartella).filePath(QStringLiteral("SIDI.txt"));

  // The two ways write the same rows.
  {
    const QString percorso = QDir(cartella).filePath(nomeRegistro);
    QStringList semplice, importati;
    {
      platform::db::TransactionScope annulla(c);
      upsertSemplici(c, percorso, registro);
      semplice = contenutoVoti(c);
    }
    {
      platform::db::TransactionScope annulla(c);
      sc::Corsa_Scrutinio k = corsa;
      sc::Importa_Registro(ambiente, k, nomeRegistro);
      importati = contenutoVoti(c);
    }
    if (semplice != importati) {
      state.SkipWithError("the import and the floor wrote different rows");
      return;
    }
  }

  double semplice = 0, importazione = 0, lettura = 0, esportazione = 0;
  int studenti = 0, esportati = 0;
  constexpr int kGiri = 7;
  for (auto _ : state) {
    for (int giro = 0; giro < kGiri; ++giro) {
      QElapsedTimer t;
      t.start();
      scritturaSemplice(c, QDir(cartella).filePath(nomeRegistro), registro);
      const double p = millisecondiScrutini(t);
      semplice = giro == 0 ? p : std::min(semplice, p);

      {
        platform::db::TransactionScope annulla(c);
        sc::Corsa_Scrutinio k = corsa;
        t.restart();
        studenti = sc::Importa_Registro(ambiente, k, nomeRegistro).prRiga;
        const double i = millisecondiScrutini(t);
        importazione = giro == 0 ? i : std::min(importazione, i);
      }

      t.restart();
      bench::Lettura_Semplice(
          c,
          QStringLiteral(
              "SELECT * FROM tb_alu_sit WHERE fs_sit_sc_id = ? AND fs_sit_as = ? ORDER BY fs_sit_cla_id"),
          {kScuolaSidi, kAnnoScrutini});
      bench::Lettura_Semplice(
          c,
          QStringLiteral("SELECT * FROM tb_alu_vad WHERE fs_vad_sc_id = ? AND fs_vad_as = ? AND "
                         "fs_vad_ft_id = ? ORDER BY fs_vad_alu_id, fs_vad_mat_id"),
          {kScuolaSidi, kAnnoScrutini, sidi.idFrazione});
      const double l = millisecondiScrutini(t);
      lettura = giro == 0 ? l : std::min(lettura, l);

      t.restart();
      {
        exchange::File_Scambio file(host, QStringLiteral("EXPORT VALUTAZIONI ALUNNI"), output::Testi_Disco{},
                                    fileSidi);
        esportati = sc::Esamina_Record(ambiente, sidi, file).PrRiga;
        file.chiudi();
      }
      const double e = millisecondiScrutini(t);
      esportazione = giro == 0 ? e : std::min(esportazione, e);
    }
  }
  const int scritte = int(std::count_if(registro.righe.begin(), registro.righe.end(),
                                        [](const Riga_Piana& p) { return !p.tabella.isEmpty(); }));
  const double rapportoImport = semplice > 0 ? importazione / semplice : 0;
  const double rapportoSidi = lettura > 0 ? esportazione / lettura : 0;
  state.counters["semplice_ms"] = semplice;
  state.counters["importazione_ms"] = importazione;
  state.counters["rapporto_import"] = rapportoImport;
  state.counters["lettura_ms"] = lettura;
  state.counters["esportazione_ms"] = esportazione;
  state.counters["rapporto_sidi"] = rapportoSidi;
  if (bench::Fallita_Per_Errori(state, host)) return;
  std::printf(
      "Import dal registro (%d righe, %d sul piano di studi, %d studenti): %.0f ms, lettura delle righe e "
      "upsert semplici: %.0f ms, "
      "rapporto %.2f (obiettivo <= 2)\n"
      "Export valutazioni SIDI (%d studenti): %.0f ms, lettura semplice di curricoli e voti: %.0f ms, "
      "rapporto %.2f "
      "(obiettivo <= 2)\n",
      int(registro.righe.size()), scritte, studenti, importazione, semplice, rapportoImport, esportati,
      esportazione, lettura, rapportoSidi);
}
BENCHMARK(Scrutini)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
