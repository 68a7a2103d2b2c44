#pragma once

// The payroll print window on the demo database, as the tests of the window drive it.

#include "output/definizioni.h"
#include "output/stampante.h"
#include "payroll/definizioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "prints/payroll/qvststst.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include "output/frm_video.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// Texts in the failure messages as text.
inline void PrintTo(const QString& testo, std::ostream* os) {
  *os << '"' << testo.toStdString() << '"';
}

namespace prova_stipendi {

namespace mb = platform::mb;
using prints::payroll::Estensioni_QVSTSTST;
using prints::payroll::QVSTSTST;

class ProvaStipendi : public support::TestConAmbiente {
 protected:
  ProvaStipendi() = default;
  explicit ProvaStipendi(const voved::OpzioniDemo& opzioni) : support::TestConAmbiente(opzioni) {}

  void SetUp() override {
    // The printer of the local settings, so the window does not ask for one at its load.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(fileIniCondiviso(), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
  }

  QString fileIniCondiviso() { return shell::File_Ini_Condiviso(ambiente()); }
  QString sezioneSelezioni() { return payroll::Sezione_Selezioni_Retribuzioni(); }

  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }

  // Opens the window from the menu's side: shown without blocking, loaded and activated.
  QVSTSTST& apri(Estensioni_QVSTSTST estensioni = prints::payroll::Estensioni_Predefinite()) {
    auto form = std::make_unique<QVSTSTST>(ambiente(), std::move(estensioni));
    QVSTSTST& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  static QStringList voci(const platform::ComboBox& lista) {
    QStringList v;
    for (int i = 0; i < lista.listCount(); ++i) v << lista.list(i);
    return v;
  }

  // The preview's records page by page, as stored; the preview window is closed afterwards.
  QList<QStringList> pagineVideo() {
    QList<QStringList> pagine;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    if (video == nullptr) return pagine;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) pagine << video->Righe_Pagina(p);
    host().closeForm(*video);
    return pagine;
  }

  // The records one after the other, trailing blanks dropped.
  static QStringList righe(const QList<QStringList>& pagine) {
    QStringList tutte;
    for (const QStringList& pagina : pagine)
      for (QString r : pagina) {
        while (r.endsWith(QLatin1Char(' '))) r.chop(1);
        tutte << r;
      }
    return tutte;
  }

  // Compares with the golden file tests/data/payroll/<caso>/<file>; with BRONDAL_AGGIORNA_ORO set
  // in the environment the file is written instead.
  static void confrontaOro(const QString& caso, const QString& file, const QStringList& righe) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/payroll/") + caso;
    const QString percorso = cartella + QStringLiteral("/") + file;
    const QString testo = righe.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(cartella);
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(testo.toUtf8());
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QStringList attese = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList ottenute = testo.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i), ottenute.value(i)) << file.toStdString() << " riga " << i + 1;
  }

  // The general boxes ticked, by code.
  static QList<int> spuntati(const QVSTSTST& f) {
    QList<int> codici;
    for (const int i : f.Stampa1.indexes())
      if (f.Stampa1(i).isTicked()) codici << i;
    return codici;
  }
};

}  // namespace prova_stipendi
