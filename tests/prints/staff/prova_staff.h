#pragma once

// The staff print window on the demo database, as the tests of the window and of its run drive it.

#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "prints/staff/definizioni_staff.h"
#include "prints/staff/qvdistdi.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/video_prova.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace prova_staff {

using prints::staff::QVDISTDI;

class ProvaStaff : public support::TestConAmbiente {
 protected:
  ProvaStaff() = default;
  explicit ProvaStaff(const voved::OpzioniDemo& opzioni) : TestConAmbiente(opzioni) {}

  void SetUp() override {
    // The printer of the local settings, so the window does not ask for one at its load.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    // The temporary folder of the preview, in the test's own folder.
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
  }

  QString fileIniCondiviso() { return shell::File_Ini_Condiviso(ambiente()); }

  // Opens the window from the menu's side: shown without blocking, loaded and activated.
  QVDISTDI& apri(prints::staff::Estensioni_QVDISTDI estensioni = {}) {
    auto form = std::make_unique<QVDISTDI>(ambiente(), std::move(estensioni));
    QVDISTDI& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // Chooses saved definition n (from 0) as the person does.
  static void scegliStampa(QVDISTDI& f, int n) { ASSERT_TRUE(f.Stampa_Sel.choose(n)); }

  // The school year and the range of names, as the person sets them.
  static void imposta(QVDISTDI& f, const QString& anno, const QString& da = {}, const QString& a = {}) {
    f.Anno_Sc1.setText(anno);
    f.Scelta_Anno();
    f.Cod_In.setText(da);
    f.Cod_Fi.setText(a);
  }

  // The period as the person types it: the boxes and their values.
  static void periodo(QVDISTDI& f, const QString& dal, const QString& al) {
    ASSERT_TRUE(f.Da_Data.focus());
    ASSERT_TRUE(f.Da_Data.edit(dal));
    ASSERT_TRUE(f.A_Data.focus());
    ASSERT_TRUE(f.A_Data.edit(al));
    ASSERT_TRUE(f.Intesta_Stampa.focus());
  }

  // Runs the print and gives back the preview's records, trailing blanks dropped; the preview
  // window is closed afterwards.
  QStringList stampaVideo(QVDISTDI& f) {
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.CmdOk.click());
    return chiudiVideo();
  }

  QStringList chiudiVideo() { return support::chiudiVideo(host()); }

  // Compares with the golden file tests/data/staff/<caso>/<file>; with BRONDAL_AGGIORNA_ORO set
  // in the environment the file is written instead.
  static void confrontaOro(const QString& caso, const QString& file, const QStringList& righe) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/staff/") + caso;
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
};

}  // namespace prova_staff
