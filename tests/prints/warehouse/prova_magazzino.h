/*
 * Drives the warehouse window through its controls and reads back what it shows, stores and
 * prints. The settings are written before a test opens the window; a typical test then opens it,
 * picks a school and a print, runs the preview and compares the lines with a stored text.
 * Questions are answered through host(), and their answers have to be queued before the click that
 * raises them.
 */
#pragma once

// The warehouse window on the demo database, as the menu opens it: the school of the work area is
// the seat 0005; the tests choose the institute 0001 where they need its articles.

#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "prints/warehouse/qvmastma.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/video_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace prova_magazzino {

namespace mb = platform::mb;
using prints::warehouse::QVMASTMA;

class ProvaMagazzino : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    // The folder is created before its path is stored, and it lies under the test's own folder so
    // that temporary files stay there.
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(fileIniCondiviso(), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
  }

  QString fileIniCondiviso() { return shell::File_Ini_Condiviso(ambiente()); }

  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }
  // Gives the first column of the first row. Without rows the result is an invalid QVariant, whose
  // toInt() is 0, so a missing row reads like a stored 0.
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }

  QVMASTMA& apri() {
    auto form = std::make_unique<QVMASTMA>(ambiente());
    // The reference is taken before the pointer is moved to the host; it is valid only as long as
    // the host keeps the form.
    QVMASTMA& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // The window on the institute 0001.
  QVMASTMA& apriIstituto() {
    QVMASTMA& f = apri();
    scegliScuola(f, QStringLiteral("0001"));
    return f;
  }

  static void scegliScuola(QVMASTMA& f, const QString& codice) {
    int voce = -1;
    // Every text starts with an empty string, so an empty code is matched on empty entries only.
    // The loop does not stop at a match: the last one wins.
    for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
      if (f.Scuola_Sel.list(i).startsWith(codice) && (codice.size() > 0 || f.Scuola_Sel.list(i).isEmpty()))
        voce = i;
    if (codice.isEmpty()) voce = f.Scuola_Sel.listCount() - 1;
    ASSERT_GE(voce, 0);
    EXPECT_TRUE(f.Scuola_Sel.focus());
    EXPECT_TRUE(f.Scuola_Sel.choose(voce));
  }

  static void scegliStampa(QVMASTMA& f, int indice) {
    EXPECT_TRUE(f.Stampa_Sel.focus());
    EXPECT_TRUE(f.Stampa_Sel.choose(indice));
  }

  // Runs to the preview and gives its lines without their closing blanks.
  QStringList stampaVideo(QVMASTMA& f) {
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.CmdOk.click());
    return chiudiVideo();
  }

  QStringList chiudiVideo() { return support::chiudiVideo(host()); }

  // Empty entries are kept, so sizes compared by the tests include the blank first entry.
  static QStringList voci(const platform::ListControl& lista) {
    QStringList testi;
    for (int i = 0; i < lista.listCount(); ++i) testi << lista.list(i);
    return testi;
  }

  // Compares with tests/data/warehouse/<caso>/video.txt; with BRONDAL_AGGIORNA_ORO set the file is
  // written instead.
  static void confrontaOro(const QString& caso, const QStringList& righe) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/warehouse/") + caso;
    const QString percorso = cartella + QStringLiteral("/video.txt");
    const QString testo = righe.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // The variable counts as set even when its value is empty, and in that case nothing is
    // compared.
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
    // Runs to the longer of the two lists; value(i) past the end gives an empty string, so a
    // surplus line with text is reported at its own number instead of reading out of range.
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i), ottenute.value(i)) << caso.toStdString() << " riga " << i + 1;
  }
};

}  // namespace prova_magazzino
