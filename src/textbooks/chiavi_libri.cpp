/*
 * Cuts ids and labels out of the display rows of lists and turns short codes into printed text,
 * with plain functions that keep no state.
 */
#include "textbooks/chiavi_libri.h"

namespace textbooks {

std::optional<Chiave_Classe> Chiave_Da_Voce_Classe(const QString& voce) {
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  if (trattino < 2) return std::nullopt;
  const QString testa = voce.left(trattino - 1);  // "1A + 123"
  const qsizetype piu = testa.indexOf(QLatin1Char('+'));
  // Class year, at least one letter of section, " + ", the course.
  if (piu < 3 || testa.at(piu - 1) != QLatin1Char(' ')) return std::nullopt;
  Chiave_Classe k;
  // In "1AB + 123" piu is 4: the course starts at 6 and the section is the 2 characters from 1,
  // giving "123AB1" and the label "1^ A".
  k.Classe_Id = testa.mid(piu + 2) + testa.mid(1, piu - 2) + testa.left(1);
  k.Classe_Des = testa.left(1) + QStringLiteral("^ ") + testa.mid(1, 1);
  return k;
}

QString Materia_Da_Voce(const QString& voce) {
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  // Without the clamp a leading hyphen would ask for left(-1), which returns the whole row.
  return trattino < 0 ? voce : voce.left(std::max<qsizetype>(trattino - 1, 0));
}

QString Numero_Cedola(const QString& numero) {
  return (QStringLiteral("0000") + numero).right(4);
}

std::optional<QString> Leggi_Si_No(const QString& codice) {
  if (codice == QLatin1String("1") || codice == QLatin1String("S")) return QStringLiteral("Si");
  if (codice == QLatin1String("0") || codice == QLatin1String("N")) return QStringLiteral("No");
  return std::nullopt;
}

}  // namespace textbooks
