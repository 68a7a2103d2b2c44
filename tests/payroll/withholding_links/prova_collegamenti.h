#pragma once

// The withholding-links window on the demo database, as its tests drive it; links of their own in
// years the demo leaves empty (2030 and 2031).

#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "payroll/withholding_links/qvbistbi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "support/ambiente_prova.h"
#include "support/video_prova.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

inline void PrintTo(const QString& testo, std::ostream* os) {
  *os << '"' << testo.toStdString() << '"';
}

namespace prova_collegamenti {

namespace mb = platform::mb;
using payroll::collegamenti::QVBISTBI;

// A link as a test writes it: the columns it gives, everything else as the defaults say.
struct Collegamento {
  QString anno = QStringLiteral("2030");
  QString nomina = QStringLiteral("R01");
  QString liquidazione = QStringLiteral("0001");
  QString voce = QStringLiteral("ER");
  QString ritenuta = QStringLiteral("0101");
  QVariant prog = 1;
  QVariant aggr = 1, conto = 2, sotto = 3;
  QVariant perc = 8.8;
  QVariant creditore = QStringLiteral("000123");
  QVariant aggrA = 0, contoA = 0, sottoA = 0;
  QVariant danliq = QStringLiteral("0");
};

class ProvaCollegamenti : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
  }

  QVBISTBI& apri() {
    auto form = std::make_unique<QVBISTBI>(ambiente());
    QVBISTBI& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  platform::db::Connessione& db() { return ambiente().connessione(); }
  void esegui(const QString& sql, const QVariantList& valori = {}) { db().execute(sql, valori); }

  // A trigger of the test's database (a statement of several parts).
  void trigger(const QString& sql) {
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }

  void inserisci(const Collegamento& c) {
    esegui(QStringLiteral(
               "INSERT INTO tb_cnt_ritcnt (fs_ritcnt_anno, fs_ritcnt_tpnom, fs_ritcnt_codliq, "
               "fs_ritcnt_tvoc, fs_ritcnt_codrit, fi_ritcnt_prog, fi_ritcnt_aggr, fi_ritcnt_voce, "
               "fi_ritcnt_svoce, fdc_ritcnt_perc, fs_ritcnt_debcre, fi_ritcnt_aggr_a, fi_ritcnt_voce_a, "
               "fi_ritcnt_svoce_a, fs_ritcnt_danliq) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {c.anno, c.nomina, c.liquidazione, c.voce, c.ritenuta, c.prog, c.aggr, c.conto, c.sotto, c.perc,
            c.creditore, c.aggrA, c.contoA, c.sottoA, c.danliq});
  }

  int conta(const QString& dove = QStringLiteral("1 = 1"), const QVariantList& valori = {}) {
    platform::db::Recordset rs =
        db().query(QStringLiteral("SELECT COUNT(*) AS n FROM tb_cnt_ritcnt WHERE ") + dove, valori);
    return rs.value(QStringLiteral("n")).toInt();
  }

  // The links of a year as "nomina liquidazione voce ritenuta prog aggr/voce/svoce ata danliq", in
  // key order; Null as "N".
  QStringList righe(const QString& anno) {
    QStringList r;
    platform::db::Recordset rs = db().query(
        QStringLiteral("SELECT * FROM tb_cnt_ritcnt WHERE fs_ritcnt_anno = ? ORDER BY fs_ritcnt_tpnom, "
                       "fs_ritcnt_codliq, fs_ritcnt_tvoc, fs_ritcnt_codrit, fi_ritcnt_prog"),
        {anno});
    const auto v = [&rs](const char* colonna) {
      const QString nome = QString::fromLatin1(colonna);
      return rs.isNull(nome) ? QStringLiteral("N") : rs.text(nome);
    };
    for (; !rs.eof(); rs.moveNext())
      r << v("fs_ritcnt_tpnom") + QLatin1Char(' ') + v("fs_ritcnt_codliq") + QLatin1Char(' ') +
               v("fs_ritcnt_tvoc") + QLatin1Char(' ') + v("fs_ritcnt_codrit") + QLatin1Char(' ') +
               v("fi_ritcnt_prog") + QLatin1Char(' ') + v("fi_ritcnt_aggr") + QLatin1Char('/') +
               v("fi_ritcnt_voce") + QLatin1Char('/') + v("fi_ritcnt_svoce") + QLatin1Char(' ') +
               v("fi_ritcnt_aggr_a") + QLatin1Char('/') + v("fi_ritcnt_voce_a") + QLatin1Char('/') +
               v("fi_ritcnt_svoce_a") + QLatin1Char(' ') + v("fs_ritcnt_danliq");
    return r;
  }

  // Chooses the row of `lista` that begins with `codice` (the empty row for an empty code).
  static void scegli(platform::ComboBox& lista, const QString& codice) {
    for (int i = 0; i < lista.listCount(); ++i) {
      const QString voce = lista.list(i);
      if (codice.isEmpty() ? voce.isEmpty() : voce.startsWith(codice + QStringLiteral(" - "))) {
        ASSERT_TRUE(lista.choose(i)) << codice.toStdString();
        return;
      }
    }
    FAIL() << "no row " << codice.toStdString();
  }

  // The job's years and codes, origin then destination.
  static void imposta(QVBISTBI& f, const QString& annoOr, const QString& liqOr, const QString& nomOr,
                      const QString& annoDe, const QString& liqDe, const QString& nomDe) {
    // Out of Anno_Sel first: leaving it fills both years.
    if (f.focused() == &f.Anno_Sel) f.Anno(1).focus();
    f.Anno(0).setText(annoOr);
    f.Anno(1).setText(annoDe);
    if (f.Liquidazione(0).enabled()) scegli(f.Liquidazione(0), liqOr);
    if (f.Nomina(0).enabled()) scegli(f.Nomina(0), nomOr);
    if (f.Liquidazione(1).enabled()) scegli(f.Liquidazione(1), liqDe);
    if (f.Nomina(1).enabled()) scegli(f.Nomina(1), nomDe);
  }

  // The records of every page of the open preview, whole; none when no preview is open.
  QStringList recordVideo() {
    QStringList record;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    if (video == nullptr) return record;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) record << video->Righe_Pagina(p);
    return record;
  }

  static QString contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }

  QString messaggi() const {
    QStringList t;
    for (const auto& m : prova_host().messages()) t << m.text;
    return t.join(QStringLiteral(" || "));
  }

 private:
  const support::ScriptedHost& prova_host() const { return const_cast<ProvaCollegamenti*>(this)->host(); }
};

}  // namespace prova_collegamenti
