#pragma once

// The fixtures of the DMA listing's tests: a record string built field by field, and the golden
// files of the header lines and of the printed sheets.

#include "../elenco/prova_elenco.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace prova_stampa {

// One non-positional field: the 8-character code and its value padded to 16.
inline QString campo(const char* codice, const char* valore) {
  return QString::fromLatin1(codice) + QString::fromLatin1(valore).leftJustified(16, QLatin1Char(' '), true);
}

using Campi = std::vector<std::pair<const char*, const char*>>;

inline QString stringa(const Campi& campi) {
  QString s;
  for (const auto& [c, v] : campi) s += campo(c, v);
  return s;
}

// `testo` against tests/data/returns/dma_stampa/<caso>; with BRONDAL_AGGIORNA_ORO set the file is
// written instead.
inline void confrontaOro(const QString& caso, const QByteArray& testo) {
  const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/returns/dma_stampa");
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

inline QByteArray righe(const output::Righe_Intestazione& r) {
  QString testo;
  for (const QString& riga : r) testo += riga + QLatin1Char('\n');
  return testo.toUtf8();
}

}  // namespace prova_stampa
