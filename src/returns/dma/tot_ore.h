#pragma once

// The total weight of an employee's service rows, by which the quadri split his month's amounts.

#include <QString>

namespace returns::dma {

// One service row (39 characters: days at 21-22, weekly hours at 23-27, full-time hours at 28-32)
// in row order: its days are added to `gg`; past the ceiling `Pr_Gg` the row keeps only the days
// left under it (written back as two digits), and a row left without days is emptied; a row kept
// adds its weight (Peso_Riga_Servizio: days times the weekly hours, the full-time hours when those
// are 0) to `Ore` and 1 to `Det`. The caller sets `Det`, `gg` and `Ore` to 0 before the first row.
void Calcola_Tot_Ore(QString& Serv, int& Det, int& gg, double& Ore, double Pr_Gg);

}  // namespace returns::dma
