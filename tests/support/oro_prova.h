#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace support {

// `testo` against the golden file `cartella`/`caso`, told line by line and then whole; with
// BRONDAL_AGGIORNA_ORO set the file is written instead.
inline void confrontaOroRighe(const QString& cartella, const QString& caso, const QByteArray& testo) {
  const QString percorso = cartella + QLatin1Char('/') + caso;
  if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
    QDir().mkpath(cartella);
    QFile out(percorso);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(testo);
    return;
  }
  QFile in(percorso);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
  const QByteArray atteso = in.readAll();
  const QList<QByteArray> attese = atteso.split('\n');
  const QList<QByteArray> ottenute = testo.split('\n');
  for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
    EXPECT_EQ(attese.value(i).toStdString(), ottenute.value(i).toStdString())
        << caso.toStdString() << " riga " << i + 1;
  EXPECT_EQ(atteso, testo) << caso.toStdString();
}

}  // namespace support
