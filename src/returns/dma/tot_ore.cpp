/*
 * Cuts one service row to the days still free and adds its weight to the running totals.
 */
#include "returns/dma/tot_ore.h"

#include "returns/dma/ripartizione.h"

#include <cmath>

namespace returns::dma {

void Calcola_Tot_Ore(QString& Serv, int& Det, int& gg, double& Ore, double Pr_Gg) {
  double giorni = Peso_Riga_Servizio(Serv).Giorni;
  gg += static_cast<int>(std::lround(giorni));
  if (gg > Pr_Gg) {
    // With 28 days counted and ceiling 30, a 5-day row makes gg 33 and keeps 5 - 3 = 2, written
    // "02".
    giorni -= gg - Pr_Gg;
    if (giorni > 0) {
      const QString due = QString::number(std::lround(giorni)).rightJustified(2, QLatin1Char('0')).right(2);
      if (Serv.size() < 22) Serv = Serv.leftJustified(22);
      Serv.replace(20, 2, due);
    }
  }
  if (giorni <= 0) {
    Serv.clear();
    return;
  }
  Ore += Peso_Riga_Servizio(Serv).Peso;
  ++Det;
}

}  // namespace returns::dma
