#pragma once

// How the DMA quadri split a month's amount over an employee's service rows: the weight of a row,
// the share of one row (the last row takes what is left, so that the rows add up to the cent), the
// days of a month, and the two ways an amount is written as text.

#include <QString>

namespace returns::dma {

// The amount rounded to two decimals, halves away from zero.
double Arrotonda_Due_Decimali(double valore);

// A share as the quadri write it: "," as decimal mark, at least one integer digit, exactly two
// decimals, no grouping ("33,33", "0,50", "-12,00").
QString Importo_Due_Decimali(double valore);

// The plain form of an amount or a rate: "," as decimal mark, no grouping, no trailing zeros after
// the decimals, "0" for zero, "-" in front when negative (1234.5 gives "1234,5", 1000 "1000").
QString Numero_Semplice(double valore);

// The number a text begins with, after leading blanks: digits with "." as decimal point and an
// optional sign; anything else ends it ("18,50" gives 18, "abc" 0).
double Numero_Iniziale(const QString& testo);

// A number written with "," as decimal mark (a "." read as the same), blanks around it allowed;
// false when the text is no number.
bool Leggi_Numero_Virgola(const QString& testo, double& valore);

// What a service row (39 characters: dates, days at 21-22, weekly hours at 23-27, full-time hours
// at 28-32, level, flag at 37, service kind at 38-39) weighs in the split. An empty row is all 0.
struct Peso_Servizio {
  double Giorni = 0;           // positions 21-22
  double Ore_Settimanali = 0;  // positions 23-27; the full-time hours when those are 0
  int Ore_Intere = 0;          // positions 28-32 rounded; the weekly hours rounded when those are 0
  double Peso = 0;             // days times weekly hours
  bool Part_Time = false;      // weekly hours under the full-time hours
};
Peso_Servizio Peso_Riga_Servizio(const QString& Riga_Ser);

// The share of row `Nr` of `Ndet` of amount `Pro`, written into `campo` (Importo_Due_Decimali);
// `Pru` is what the earlier rows already received. Empty when `Pro` is 0. The last row takes
// `Pro` − `Pru`; any other row `Pro` × `Ore_Ser` / `Tot_Ore` rounded, added to `Pru`. With
// `Tot_Ore` 0 a row that is not the last gets nothing (empty, `Pru` unchanged).
void Calcola_Campo(int Nr, int Ndet, double Pro, double& Pru, double Ore_Ser, double Tot_Ore, QString& campo);

// The days of month `mm` of year `Anno_Sel` (February by the year); `gg` unchanged for a month
// outside 1 to 12 or a year that is no number.
void Tot_Giorni_Mese(const QString& Anno_Sel, int mm, int& gg);

}  // namespace returns::dma
