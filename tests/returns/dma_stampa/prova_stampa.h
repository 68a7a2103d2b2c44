#pragma once

// The fixtures of the DMA listing's tests: a record string built field by field, and the golden
// files of the header lines and of the printed sheets.

#include "../elenco/prova_elenco.h"
#include "support/oro_prova.h"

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
  support::confrontaOroRighe(QStringLiteral(BRONDAL_TEST_DATA "/returns/dma_stampa"), caso, testo);
}

inline QByteArray righe(const output::Righe_Intestazione& r) {
  QString testo;
  for (const QString& riga : r) testo += riga + QLatin1Char('\n');
  return testo.toUtf8();
}

}  // namespace prova_stampa
