#pragma once

// Checks shared by the tests of the DMA quadri: the shape of a text of code-and-value fields.

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace prova_dma {

// Every 24-character unit of `testo` is a field code of a DMA quadro and its 16-character value.
inline ::testing::AssertionResult SoloCampiDma(const QString& testo) {
  static const QRegularExpression codice(
      QStringLiteral("^(D0|E0|V1|E1|Z1|Z2|Z3)\\d{3}(\\d{3}|A\\d{2}|[A-F]6[123]).{16}$"),
      QRegularExpression::DotMatchesEverythingOption);
  if (testo.size() % 24 != 0)
    return ::testing::AssertionFailure() << "length " << testo.size() << " is not a multiple of 24";
  for (qsizetype i = 0; i < testo.size(); i += 24) {
    const QString campo = testo.mid(i, 24);
    if (!codice.match(campo).hasMatch())
      return ::testing::AssertionFailure() << "not a field: [" << campo.toStdString() << "]";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace prova_dma
