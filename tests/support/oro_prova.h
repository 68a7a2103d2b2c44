#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace support {

// With BRONDAL_AGGIORNA_ORO set, `testo` becomes the golden file `cartella`/`caso` and true comes
// back: there is nothing to compare.
inline bool aggiornaOro(const QString& cartella, const QString& caso, const QByteArray& testo) {
  if (!qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) return false;
  QDir().mkpath(cartella);
  QFile out(cartella + QLatin1Char('/') + caso);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << out.fileName().toStdString();
  out.write(testo);
  return true;
}

// The golden file `cartella`/`caso`; "<assente>" when it cannot be read.
inline QByteArray leggiOro(const QString& cartella, const QString& caso) {
  QFile in(cartella + QLatin1Char('/') + caso);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<assente>");
}

// `testo` against the golden file `cartella`/`caso`, whole; with BRONDAL_AGGIORNA_ORO set the file
// is written instead.
inline void confrontaOro(const QString& cartella, const QString& caso, const QByteArray& testo) {
  if (aggiornaOro(cartella, caso, testo)) return;
  EXPECT_EQ(leggiOro(cartella, caso), testo) << caso.toStdString();
}

// The same, told line by line and then whole.
inline void confrontaOroRighe(const QString& cartella, const QString& caso, const QByteArray& testo) {
  if (aggiornaOro(cartella, caso, testo)) return;
  const QString percorso = cartella + QLatin1Char('/') + caso;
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
