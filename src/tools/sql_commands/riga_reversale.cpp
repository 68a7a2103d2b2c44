/*
 * Builds and edits fixed-width text lines. Each numeric column passes through Testo_Numero_Riga
 * and then allineaDestra, whose empty result makes the whole line fail instead of cutting a digit.
 * Riga_Con_Residuo relies on the offsets laid down by Riga_Reversale, so a changed column width
 * must be carried into both.
 */
#include "tools/sql_commands/riga_reversale.h"

namespace tools::sql_commands {

namespace {

// `testo` right-aligned in `larghezza` columns; nothing when it is longer. The leading blank of a
// number that fills the column is let go, as the line's own form does.
std::optional<QString> allineaDestra(QString testo, int larghezza) {
  // 1234 arrives as " 1234", five characters, and still fits a column of 4 once its blank goes.
  if (testo.size() > larghezza && testo.startsWith(QLatin1Char(' '))) testo = testo.mid(1);
  if (testo.size() > larghezza) return std::nullopt;
  return testo.rightJustified(larghezza, QLatin1Char(' '));
}

}  // namespace

QString Testo_Numero_Riga(double valore) {
  QString testo = QString::number(valore, 'g', 15);
  // The 'g' format turns to an exponent for very small or very large values; 0.00001 becomes
  // "0.00" here and ends as " .00".
  if (testo.contains(QLatin1Char('e'))) testo = QString::number(valore, 'f', 2);
  if (testo.startsWith(QStringLiteral("0."))) testo = testo.mid(1);
  if (testo.startsWith(QStringLiteral("-0."))) testo = QLatin1Char('-') + testo.mid(2);
  return valore >= 0 ? QLatin1Char(' ') + testo : testo;
}

std::optional<QString> Riga_Reversale(const Campi_Riga_Reversale& c) {
  const auto numero = allineaDestra(Testo_Numero_Riga(c.numero), 4);
  const auto aggr = allineaDestra(Testo_Numero_Riga(c.aggr), 2);
  const auto voce = allineaDestra(Testo_Numero_Riga(c.voce), 2);
  const auto svoce = allineaDestra(Testo_Numero_Riga(c.svoce), 3);
  const auto importo = allineaDestra(Testo_Numero_Riga(c.residuo), 10);
  const auto accertamento = allineaDestra(Testo_Numero_Riga(c.accertamento), 5);
  if (!numero || !aggr || !voce || !svoce || !importo || !accertamento) return std::nullopt;
  // Checked apart from the width, since -123 would fit the four columns.
  if (c.numero < 0 || c.accertamento < 0) return std::nullopt;
  return QStringLiteral("_|") + *numero + QLatin1Char('|') + c.data.leftJustified(10, QLatin1Char(' '), true) +
         QLatin1Char('|') + *aggr + QLatin1Char('-') + *voce + QLatin1Char('-') + *svoce + QLatin1Char('|') + *importo +
         QLatin1Char('|') + c.descrizione.left(25) + QLatin1Char('|') + *accertamento;
}

std::optional<QString> Riga_Con_Residuo(const QString& riga, double residuo) {
  const auto importo = allineaDestra(Testo_Numero_Riga(residuo), 10);
  // A line shorter than 38 characters does not reach the end of the amount column.
  if (!importo || riga.size() < 38) return std::nullopt;
  // The amount starts at offset 28: 2 + 4 + 1 + 10 + 1 + 9 + 1.
  return riga.left(28) + *importo + riga.mid(38);
}

double Numero_Da_Testo(const QString& testo) {
  qsizetype i = 0;
  while (i < testo.size() && testo.at(i) == QLatin1Char(' ')) ++i;
  QString numero;
  bool punto = false;
  for (; i < testo.size(); ++i) {
    const QChar c = testo.at(i);
    // isDigit also accepts digits of other scripts, hence the ASCII limit.
    if (c.isDigit() && c.unicode() < 128) {
      numero += c;
    } else if (c == QLatin1Char('.') && !punto) {
      punto = true;
      numero += c;
    } else {
      break;
    }
  }
  bool ok = false;
  const double valore = numero.toDouble(&ok);
  // A lone "." or no digits fails the conversion and gives 0.
  return ok ? valore : 0;
}

}  // namespace tools::sql_commands
