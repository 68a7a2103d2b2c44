#include "banco_stampa.h"

#include "exchange/lettore_righe.h"
#include "exchange/staff/esportazione.h"
#include "exchange/staff/import_personale.h"
#include "exchange/staff/lettura.h"
#include "exchange/staff/tracciati.h"
#include "platform/db/transaction_scope.h"

#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

namespace st = exchange::staff;

// 60 employees a scale unit: 2,040 employees.
constexpr int kScalaPersonale = 34;

double millisecondiPersonale(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The columns a layout stores, each with the position of its field (the IBAN and the years give
// more than one column).
struct Colonna_Piana {
  int posizione;
  QString colonna;
  int parte;  // -1 the whole field; 0-2 a part of the IBAN; 0-1 a year
};

QList<Colonna_Piana> colonnePiane(const st::Tracciato_Personale& t) {
  QList<Colonna_Piana> colonne;
  QStringList viste;
  const auto aggiungi = [&](int posizione, const QString& colonna, int parte) {
    if (viste.contains(colonna)) return;
    viste << colonna;
    colonne.append({posizione, colonna, parte});
  };
  for (const st::Campo_Personale& c : t.campi) {
    if (c.tipo == st::Tipo_Campo::Id_Origine || c.lettura == st::Lettura::Mai) continue;
    if (c.tipo == st::Tipo_Campo::Iban) {
      for (int k = 0; k < 3; ++k) aggiungi(c.posizione, QString::fromLatin1(st::Colonne_Iban[k]), k);
    } else if (c.tipo == st::Tipo_Campo::Anni) {
      for (int k = 0; k < 2; ++k) aggiungi(c.posizione, QString::fromLatin1(st::Colonne_Anni[k]), k);
    } else {
      aggiungi(c.posizione, QString::fromLatin1(c.colonna), -1);
    }
  }
  return colonne;
}

// The floor of the import: each file read and split, each line bound as it stands into one INSERT
// of the layout's columns plus the ids given, and the columns every row of the table gets with
// their values (`fissi`).
int inserisciFile(platform::db::Connessione& db, const QString& cartella, int file,
                  const std::function<QVariantList(const QStringList&)>& chiavi,
                  const QStringList& colonneChiave, const QList<st::Valore_Colonna>& tuttiFissi = {}) {
  const st::Tracciato_Personale& t = st::Tracciato_Del_File(file);
  const QList<Colonna_Piana> colonne = colonnePiane(t);
  QStringList nomi = colonneChiave;
  for (const Colonna_Piana& c : colonne) nomi << c.colonna;
  // A column of the layout keeps its line's value here: a column is named once.
  QList<st::Valore_Colonna> fissi;
  for (const st::Valore_Colonna& f : tuttiFissi)
    if (!nomi.contains(f.first)) fissi << f;
  for (const st::Valore_Colonna& f : fissi) nomi << f.first;
  QStringList segni;
  for (qsizetype i = 0; i < nomi.size(); ++i) segni << QStringLiteral("?");
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QString::fromLatin1(t.tabella), nomi.join(QStringLiteral(", ")),
                               segni.join(QStringLiteral(", ")));
  const QString nome = st::Nome_File_Personale(file);
  exchange::Lettore_Righe lettore(QDir(cartella).filePath(nome), nome);
  int righe = 0;
  while (lettore.prossima()) {
    const QStringList campi = lettore.riga().split(st::Br);
    QVariantList valori = chiavi(campi);
    for (const Colonna_Piana& c : colonne) {
      const QString campo = campi.value(c.posizione).trimmed();
      if (c.parte < 0) valori << campo;
      else if (c.colonna.startsWith(QLatin1String("fs_dip_ib")))
        valori << st::Parti_Iban(campi.value(c.posizione)).value(c.parte);
      else valori << (c.parte == 0 ? campo.left(4) : campo.mid(5));
    }
    for (const st::Valore_Colonna& f : fissi) valori << f.second;
    db.execute(sql, valori);
    ++righe;
  }
  return righe;
}

// The demo leaves Null many columns that the layouts write as values; each would stop the export at
// a field error box. They get the value an office would have typed: an empty text, a 0.
void riempiColonneRichieste(platform::db::Connessione& db) {
  for (int file = st::File_Anagrafe; file <= st::File_Assenze; ++file) {
    const st::Tracciato_Personale& t = st::Tracciato_Del_File(file);
    for (const st::Campo_Personale& c : t.campi) {
      if (c.scrittura != st::Scrittura::Valore) continue;
      QString valore;
      switch (c.tipo) {
        case st::Tipo_Campo::Testo:
        case st::Tipo_Campo::Codice_Fiscale: valore = QStringLiteral("''"); break;
        case st::Tipo_Campo::Intero:
        case st::Tipo_Campo::Valore_Numerico:
        case st::Tipo_Campo::Decimale_Punto:
        case st::Tipo_Campo::Decimale_Virgola: valore = QStringLiteral("0"); break;
        default: continue;
      }
      try {
        db.execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL")
                       .arg(QString::fromLatin1(t.tabella), QString::fromLatin1(c.colonna), valore));
      } catch (const std::exception&) {
        // A column the demo's table lacks: its box stays.
      }
    }
  }
}

// The staff export of 2,040 employees against a plain read of their rows in the three tables; the
// import of that set into a database without staff against a plain bound insert of the same rows
// in one transaction. The aim is at most 2 for both.
void ScambioPersonale(benchmark::State& state) {
  support::ScriptedHost host;
  host.answerAnyMessage([](const support::ScriptedHost::Message& m) {
    const int pulsanti = m.style & 7;
    return pulsanti == platform::mb::YesNo || pulsanti == platform::mb::YesNoCancel ? platform::mb::Yes
                                                                                     : platform::mb::Ok;
  });
  bench::BancoStampa origine(host, kScalaPersonale);
  bench::BancoStampa destinazione(host, 1);
  platform::db::Connessione& a = origine.ambiente.connessione();
  platform::db::Connessione& b = destinazione.ambiente.connessione();
  for (const char* t : {"tb_cnl_dip", "tb_per_scol", "tb_per_assdip"}) b.execute(QStringLiteral("DELETE FROM ") + t);
  riempiColonneRichieste(a);
  // Every employee passes the window's selection (teachers and ATA staff, not suspended), so the
  // export writes the rows the plain read reads.
  a.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_estr_amm = 'N' WHERE fs_dip_estr_amm = 'S'"));
  a.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_sosp = '0' WHERE fs_dip_sosp = '1'"));
  const QString cartella = origine.dir.filePath(QStringLiteral("scambio"));
  const QString titolo = QStringLiteral("IMPORT/EXPORT PERSONALE DA VOVED");

  double lettura = 0, esportazione = 0, semplice = 0, sempliceSenzaFissi = 0, importazione = 0;
  int esportati = 0, importati = 0, righe = 0;
  std::size_t messaggi = 0;
  constexpr int kGiri = 3;
  for (auto _ : state) {
    for (int giro = 0; giro < kGiri; ++giro) {
      QElapsedTimer t;
      t.start();
      bench::Lettura_Semplice(a, QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cod_fisc"));
      bench::Lettura_Semplice(a, QStringLiteral("SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini"));
      bench::Lettura_Semplice(a,
                              QStringLiteral("SELECT * FROM tb_per_assdip ORDER BY fs_assdip_dip_id, fd_assdip_dt_ini"));
      const double l = millisecondiPersonale(t);
      lettura = giro == 0 ? l : std::min(lettura, l);

      QDir(cartella).removeRecursively();
      QDir().mkpath(cartella);
      const std::size_t prima = host.messages().size();
      t.restart();
      st::Selezione_Personale selezione;
      esportati = st::Esporta_Personale(origine.ambiente, titolo, cartella, selezione).value_or(-1);
      const double e = millisecondiPersonale(t);
      esportazione = giro == 0 ? e : std::min(esportazione, e);
      messaggi = host.messages().size() - prima;

      // The plain inserts twice: with the service columns the import writes on every service row
      // (the floor), and without them (the floor of earlier runs, still printed).
      for (const bool conFissi : {true, false}) {
        t.restart();
        {
          platform::db::TransactionScope scope(b);
          int n = 0;
          righe = inserisciFile(b, cartella, st::File_Anagrafe,
                                [&](const QStringList&) { return QVariantList{st::Id_Dipendente(++n, 6)}; },
                                {QStringLiteral("fs_dip_id")});
          righe += inserisciFile(
              b, cartella, st::File_Servizi,
              [&](const QStringList& c) {
                return QVariantList{c.value(0), QStringLiteral("P%1").arg(++n)};
              },
              {QStringLiteral("fs_scol_dip_id"), QStringLiteral("fs_scol_prog")},
              conFissi ? st::Colonne_Fisse_Servizio() : QList<st::Valore_Colonna>{});
          righe += inserisciFile(b, cartella, st::File_Assenze,
                                 [&](const QStringList& c) { return QVariantList{c.value(0)}; },
                                 {QStringLiteral("fs_assdip_dip_id")});
          scope.rollback();
        }
        const double p = millisecondiPersonale(t);
        double& base = conFissi ? semplice : sempliceSenzaFissi;
        base = giro == 0 ? p : std::min(base, p);
      }

      t.restart();
      {
        platform::db::TransactionScope annulla(b);
        const st::Set_Personale set = st::Leggi_Set_Personale(cartella);
        if (!set.rifiuto.isEmpty()) {
          const std::string testo = set.rifiuto.toStdString();
          state.SkipWithError(testo.c_str());
          return;
        }
        st::Selezione_Personale s;
        st::Mappa_Comuni_Personale mappa;
        st::Import_Deciso deciso = st::Decidi_Import_Personale(destinazione.ambiente, titolo, set, s, mappa);
        if (const auto errore = st::Scrivi_Import_Personale(destinazione.ambiente, deciso, mappa)) {
          const std::string testo = errore->toStdString();
          state.SkipWithError(testo.c_str());
          return;
        }
        importati = deciso.nuovi;
        const double i = millisecondiPersonale(t);
        importazione = giro == 0 ? i : std::min(importazione, i);
      }
    }
  }
  std::map<QString, int> testi;
  for (const support::ScriptedHost::Message& m : host.messages()) ++testi[m.text];
  if (bench::Fallita_Per_Errori(state, testi)) return;
  state.counters["lettura_ms"] = lettura;
  state.counters["esportazione_ms"] = esportazione;
  state.counters["rapporto_export"] = lettura > 0 ? esportazione / lettura : 0;
  state.counters["semplice_ms"] = semplice;
  state.counters["importazione_ms"] = importazione;
  state.counters["rapporto_import"] = semplice > 0 ? importazione / semplice : 0;
  state.counters["rapporto_import_senza_fissi"] =
      sempliceSenzaFissi > 0 ? importazione / sempliceSenzaFissi : 0;
  std::printf(
      "Esportazione personale (%d dipendenti, %zu messaggi): %.0f ms, lettura semplice: %.0f ms, rapporto "
      "%.2f "
      "(obiettivo <= 2)\n"
      "Importazione personale (%d nuovi, %d righe): %.0f ms, INSERT semplici: %.0f ms, rapporto %.2f "
      "(obiettivo <= 2; senza le colonne fisse dei servizi: %.0f ms, rapporto %.2f)\n",
      esportati, messaggi, esportazione, lettura, lettura > 0 ? esportazione / lettura : 0, importati, righe,
      importazione, semplice, semplice > 0 ? importazione / semplice : 0, sempliceSenzaFissi,
      sempliceSenzaFissi > 0 ? importazione / sempliceSenzaFissi : 0);
}
BENCHMARK(ScambioPersonale)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
