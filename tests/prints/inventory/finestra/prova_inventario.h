/*
 * Drives the inventory window as a person would and gives tests plain values to compare. A test
 * opens the window through the scripted host, makes its choices on the controls, runs the print to
 * the preview and reads back the lines. The expected values come from SQL on the same connection
 * that the window is given, or from golden text files. The host owns each window opened here, so
 * the returned references hold only until it closes the form.
 */
#pragma once

// The inventory window on the demo database, as the menu opens it: the school of the work area is
// the seat 0005, which has no inventory; the tests choose the institute 0001 or the school 0002.

#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "prints/inventory/qvmastin.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/video_prova.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace prova_inventario {

namespace mb = platform::mb;
using prints::inventory::QVMASTIN;

class ProvaInventario : public support::TestConAmbiente {
 protected:
  // Points the chosen printer at the host's current one and the temporary path at a folder inside
  // the test's own directory, before the test body opens a window.
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(fileIniCondiviso(), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
  }

  QString fileIniCondiviso() { return shell::File_Ini_Condiviso(ambiente()); }

  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    // No row gives an invalid QVariant, whose toInt() is 0, so a caller that must tell "no row"
    // from zero has to check for it.
    return rs.eof() ? QVariant() : rs.value(0);
  }
  QStringList colonna(const QString& sql, const QVariantList& valori = {}) {
    QStringList testi;
    for (platform::db::Recordset rs = ambiente().connessione().query(sql, valori); !rs.eof(); rs.moveNext())
      testi << rs.value(0).toString();
    return testi;
  }

  QVMASTIN& apri(inventory::Estensioni_QVMASTIN estensioni = {}) {
    auto form = std::make_unique<QVMASTIN>(ambiente(), std::move(estensioni));
    // Taken before the move, which leaves the pointer empty.
    QVMASTIN& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // The window on school `codice`, its current inventory chosen.
  QVMASTIN& apriScuola(const QString& codice) {
    QVMASTIN& f = apri();
    scegliScuola(f, codice);
    return f;
  }

  // A failed ASSERT leaves only this helper: the caller goes on with the window, though the test
  // is marked failed.
  static void scegliScuola(QVMASTIN& f, const QString& codice) {
    int voce = -1;
    for (int i = 0; i < f.Scuola_Sel(0).listCount(); ++i)
      if (!codice.isEmpty() && f.Scuola_Sel(0).list(i).startsWith(codice)) voce = i;
    ASSERT_GE(voce, 0);
    EXPECT_TRUE(f.Scuola_Sel(0).focus());
    EXPECT_TRUE(f.Scuola_Sel(0).choose(voce));
    EXPECT_TRUE(f.Anno_Sel.focus());
  }

  static void scegli(platform::ComboBox& lista, const QString& inizio) {
    int voce = -1;
    for (int i = 0; i < lista.listCount(); ++i)
      if (lista.list(i).startsWith(inizio) && voce < 0) voce = i;
    ASSERT_GE(voce, 0) << inizio.toStdString();
    EXPECT_TRUE(lista.focus());
    EXPECT_TRUE(lista.choose(voce));
  }

  static void scegliStampa(QVMASTIN& f, int indice) {
    EXPECT_TRUE(f.Stampa_Sel.focus());
    EXPECT_TRUE(f.Stampa_Sel.choose(indice));
  }

  // Runs to the preview and gives its lines without their closing blanks.
  QStringList stampaVideo(QVMASTIN& f) {
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.CmdOk.click());
    return chiudiVideo();
  }

  QStringList chiudiVideo() { return support::chiudiVideo(host()); }

  // The item numbers of a preview printed with the number column alone.
  QStringList numeriStampati(QVMASTIN& f) {
    // The column choice stays on the form for its later prints.
    f.Campi_In_Stampa[0] = QStringLiteral("01");
    // Wide enough for a whole range ("101-105").
    f.Lunghezze_Area_1[1] = 15;
    QStringList numeri;
    // Takes the number before the first bar and drops other lines: "  12|" gives 12, and
    // "101-105|" gives 101 alone.
    static const QRegularExpression riga(QStringLiteral("^ *(\\d+)(-\\d+)?\\|"));
    for (const QString& r : stampaVideo(f)) {
      const auto m = riga.match(r);
      if (m.hasMatch()) numeri << m.captured(1);
    }
    return numeri;
  }

  static QStringList voci(const platform::ListControl& lista) {
    QStringList testi;
    for (int i = 0; i < lista.listCount(); ++i) testi << lista.list(i);
    return testi;
  }

  // Compares with tests/data/inventory/<caso>/video.txt; with BRONDAL_AGGIORNA_ORO set the file is
  // written instead.
  static void confrontaOro(const QString& caso, const QStringList& righe) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/inventory/") + caso;
    const QString percorso = cartella + QStringLiteral("/video.txt");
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
    // Counts to the longer list, since value() past the end gives an empty string: with 12 lines
    // expected and 11 obtained, the twelfth is compared with "".
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i), ottenute.value(i)) << caso.toStdString() << " riga " << i + 1;
  }
};

}  // namespace prova_inventario
