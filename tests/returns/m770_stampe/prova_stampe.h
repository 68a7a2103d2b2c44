#pragma once

// What the tests of the 770 prints share: the preview read back page by page, files read whole, and
// golden files under tests/data/returns/m770.

#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/common/qt_print.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace prova_m770 {

namespace mb = platform::mb;

inline const QString kTitolo = QStringLiteral("Gestione Mod. 770 Semplificato Anno 2013");

class ProvaStampe : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
  }

  static QByteArray leggiByte(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
  }

  // The preview's records, trailing blanks dropped, page by page; the preview is closed.
  QList<QStringList> chiudiVideo() {
    QList<QStringList> pagine;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    if (video == nullptr) return pagine;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) {
      QStringList righe;
      for (QString r : video->Righe_Pagina(p)) {
        while (r.endsWith(QLatin1Char(' '))) r.chop(1);
        righe << r;
      }
      pagine << righe;
    }
    host().closeForm(*video);
    return pagine;
  }

  static QByteArray unisci(const QList<QStringList>& pagine) {
    QByteArray tutto;
    for (const QStringList& p : pagine)
      for (const QString& r : p) tutto += r.toUtf8() + "\n";
    return tutto;
  }

  // Compares bytes with tests/data/returns/m770/<nome>; with BRONDAL_AGGIORNA_ORO set the file is
  // written instead.
  static void confrontaOro(const QString& nome, const QByteArray& byte) {
    const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/returns/m770/") + nome;
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(byte);
      return;
    }
    const QByteArray attesi = leggiByte(percorso);
    const QList<QByteArray> a = attesi.split('\n');
    const QList<QByteArray> o = byte.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), o.size()); ++i)
      ASSERT_EQ(a.value(i).toStdString(), o.value(i).toStdString())
          << nome.toStdString() << " riga " << i + 1;
    ASSERT_EQ(attesi, byte);
  }
};

}  // namespace prova_m770
