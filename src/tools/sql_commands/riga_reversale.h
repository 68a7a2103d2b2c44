#pragma once

#include <QString>

#include <optional>

namespace tools::sql_commands {

// A number as the list of collections writes it: one leading blank when it is not negative, "."
// before the decimals, no zero before the point of a value under 1 (" .5", " 1500.5", "-.25").
QString Testo_Numero_Riga(double valore);

// The fixed columns of one line of the list of collections still to spread.
struct Campi_Riga_Reversale {
  int numero = 0;
  QString data;
  int aggr = 0, voce = 0, svoce = 0;
  double residuo = 0;
  QString descrizione;
  int accertamento = 0;
};

// The line "_|" + number(4) + "|" + date(10) + "|" + aggr(2) + "-" + voce(2) + "-" + svoce(3) + "|"
// + amount(10) + "|" + description(up to 25) + "|" + assessment(5); nothing when a value does not
// fit its column (it would be cut into another number).
std::optional<QString> Riga_Reversale(const Campi_Riga_Reversale& campi);

// The line with the amount of columns 29-38 replaced; nothing when it does not fit.
std::optional<QString> Riga_Con_Residuo(const QString& riga, double residuo);

// A number read from a line's text: leading blanks skipped, digits with at most one "." up to the
// first other character; empty text reads as 0.
double Numero_Da_Testo(const QString& testo);

}  // namespace tools::sql_commands
