/*
 * Gives the liquidation tests a fixture that prepares the environment, opens the window, reads the
 * preview back and compares text with stored expected files. SetUp writes the printer choice and
 * the temporary folder to the ini files before any test body opens a window with apri. After a
 * print, pagineVideo collects the preview's pages, righe flattens them into lines, and
 * confrontaOro checks those lines or, in update mode, stores them.
 */
#pragma once

// The liquidation window on the demo database, as its tests drive it.

#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "payroll/liquidations/qvstexli.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in QString's own
// namespace, the global one. Without it a failed comparison would not print the text as a quoted
// string.
inline void PrintTo(const QString& testo, std::ostream* os) {
  *os << '"' << testo.toStdString() << '"';
}

namespace prova_liquidazioni {

namespace mb = platform::mb;
using payroll::liquidations::Estensioni_QVSTEXLI;
using payroll::liquidations::QVSTEXLI;

// The demo with the later payroll areas, which hold the liquidations' cases.
inline voved::OpzioniDemo opzioniLiquidazioni() {
  voved::OpzioniDemo o;
  o.areeSuccessive = true;
  return o;
}

class ProvaLiquidazioni : public support::TestConAmbiente {
 protected:
  ProvaLiquidazioni() : support::TestConAmbiente(opzioniLiquidazioni()) {}

  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
    // The installed element vocabulary.
    QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"), fileElementi());
  }

  QString fileElementi() {
    return QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("Elementi.txt"));
  }
  QString fileIniCondiviso() { return shell::File_Ini_Condiviso(ambiente()); }

  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }

  // Opens the window as a menu entry of the mode does; an empty table of hooks unless one is given.
  QVSTEXLI& apri(const QString& modo = QStringLiteral("X"), Estensioni_QVSTEXLI estensioni = {}) {
    auto form = std::make_unique<QVSTEXLI>(ambiente(), modo, std::move(estensioni));
    // The reference is taken before the move because the host owns the window from showForm on. It
    // stays valid only while the host keeps that form open.
    QVSTEXLI& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  static QStringList voci(const platform::ComboBox& lista) {
    QStringList v;
    for (int i = 0; i < lista.listCount(); ++i) v << lista.list(i);
    return v;
  }

  // The preview's records page by page; the preview window is closed afterwards.
  QList<QStringList> pagineVideo() {
    QList<QStringList> pagine;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    // With no preview open the result is an empty list, not a failure, so a test that expects
    // pages must check for them.
    if (video == nullptr) return pagine;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) pagine << video->Righe_Pagina(p);
    host().closeForm(*video);
    return pagine;
  }

  static QStringList righe(const QList<QStringList>& pagine) {
    QStringList tutte;
    // Page boundaries disappear here, and only trailing spaces are cut; leading ones stay, since
    // they carry the column alignment.
    for (const QStringList& pagina : pagine)
      for (QString r : pagina) {
        while (r.endsWith(QLatin1Char(' '))) r.chop(1);
        tutte << r;
      }
    return tutte;
  }

  // Compares with tests/data/liquidations/<caso>/<file>; with BRONDAL_AGGIORNA_ORO set the file is
  // written instead.
  static void confrontaOro(const QString& caso, const QString& file, const QStringList& righe) {
    // The ASSERT macros need a function returning void, and a failure leaves only this function:
    // the calling test goes on.
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/liquidations/") + caso;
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
    // The loop runs to the longer list's end; value(i) gives an empty string past the shorter one,
    // so no index check is needed.
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i), ottenute.value(i)) << file.toStdString() << " riga " << i + 1;
  }
};

}  // namespace prova_liquidazioni
