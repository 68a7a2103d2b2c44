/*
 * Cuts the year's parameter texts into the codes and fixed-width positions the monthly runs read,
 * emptying the arrays first so that a blank text leaves no earlier value in them.
 */
#include "returns/monthly/variabili_anno.h"

#include <algorithm>
#include <cmath>

namespace returns::monthly {

namespace {

bool testoVuoto(const QString& testo) {
  return testo.trimmed().isEmpty();
}

// Changes the caller's text too: it is padded or cut to 43 characters before the six consecutive
// slices are taken, untrimmed.
void posizione(QString& testo, std::array<QString, 6>& campi) {
  testo = testo.leftJustified(43, QLatin1Char(' '), true);
  int inizio = 0;
  for (std::size_t i = 0; i < campi.size(); ++i) {
    campi[i] = testo.mid(inizio, Larghezze_Posizione[i]);
    inizio += Larghezze_Posizione[i];
  }
}

}  // namespace

void Passa_Par_A_Variabili(Parametri_Form& PF, Variabili_Anno& v) {
  v.Codici_Generali.fill(QString());
  for (auto& p : v.Posizioni_Inps) p.fill(QString());
  if (!testoVuoto(PF[0])) {
    PF[0] = PF[0].leftJustified(40, QLatin1Char(' '), true);
    for (int i = 0; i < 4; ++i) v.Codici_Generali[std::size_t(i)] = PF[0].mid(i * 10, 10).trimmed();
  }
  v.Codici_Generali[4] = PF[3].trimmed();
  if (!testoVuoto(PF[1])) posizione(PF[1], v.Posizioni_Inps[0]);
  if (!testoVuoto(PF[2])) posizione(PF[2], v.Posizioni_Inps[1]);
  v.Codici_Liquidazione_Ordinari.fill(QString());
  if (!testoVuoto(PF[4])) {
    // Pieces of 11 characters before the final flag, halves rounded to even.
    const double pezzi = std::nearbyint(double(PF[4].size() - 1) / 11.0);
    // A text of 166 characters gives 165 / 11 = 15 pieces; the cap at the array's size keeps the
    // loop inside it.
    const int n = std::min(int(pezzi), int(v.Codici_Liquidazione_Ordinari.size()));
    for (int i = 0; i < n; ++i)
      v.Codici_Liquidazione_Ordinari[std::size_t(i)] = PF[4].mid(i * 11, 11).trimmed();
    // Offsets 143 and 154 are 13 * 11 and 14 * 11.
    v.Cf_Dicast = PF[4].mid(143, 11);
    v.Cf_Amm_ne = PF[4].mid(154, 11);
  }
}

}  // namespace returns::monthly
