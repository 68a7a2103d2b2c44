// The closing figures of the final programming: the residues still to be collected and paid, the
// administrative surplus, the expense summary by activity and project type with its totals and
// percentages, and the changes of the residues.

#include "prints/budget_documents/cifre_bilancio.h"

#include "output/formatta.h"

#include <cmath>

namespace prints::budget_documents {

using cifre::somma;

QString Cifre_Bilancio::Calcola_a_800_899(int riga, int colonna, int tipo, int larghezza) const {
  if (riga < 1 || riga > 10 || colonna < 1 || colonna > 10) cifre::fuoriIntervallo(QStringLiteral("Vet_Dett_Uscite"));
  const auto& r = Vet_Dett_Uscite[std::size_t(riga)];
  double valore = 0;
  if (colonna <= 9)
    valore = r[std::size_t(colonna)];
  else if (r[8] != 0)
    valore = r[9] * 100 / r[8];
  return output::FormattaStringa(ambiente_, cifre::numero(valore).testo, tipo, larghezza);
}

std::optional<Valore_Campo> Cifre_Bilancio::Programmazione_Uscite(int codice) {
  // The residues and the surplus read the cash: it is computed first when the run has not met it
  // yet, so the figures do not depend on where the fields stand.
  if (codice >= 790 && codice <= 796) risolutore_.Calcola_Gruppo(13);
  const auto& acc = Vet_Accertamenti;
  const auto& imp = Vet_Impegni;
  const auto& cassa = Vet_Cassa;
  const auto S = [this](int k) {
    double s = 0;
    for (int p = 1; p <= 10; ++p) s = somma(s, Vet_Dett_Uscite[std::size_t(p)][std::size_t(k)]);
    return s;
  };
  double accertato = 0;
  for (int i = 1; i <= 7; ++i) accertato = somma(accertato, acc[std::size_t(i)]);
  double impegnato = 0;
  for (int i = 0; i <= 4; ++i) impegnato = somma(impegnato, imp[std::size_t(i)]);
  const double v790 = somma(acc[8], -cassa[2]);
  const double v791 = somma(accertato, -cassa[1]);
  const double v792 = somma(v791, v790);
  const double v793 = somma(imp[5], -cassa[4]);
  const double v794 = somma(impegnato, -cassa[3]);
  const double v795 = somma(v794, v793);
  using cifre::numero;

  switch (codice) {
    case 790: return numero(v790);
    case 791: return numero(v791);
    case 792: return numero(v792);
    case 793: return numero(v793);
    case 794: return numero(v794);
    case 795: return numero(v795);
    case 796: {
      const double fondo = somma(somma(somma(somma(cassa[0], cassa[1]), cassa[2]), -cassa[3]), -cassa[4]);
      return numero(somma(somma(fondo, v792), -v795));
    }
    case 797: return numero(somma(somma(acc[8], -acc[9]), -acc[10]));
    case 798: return numero(somma(somma(imp[5], -imp[6]), -imp[7]));
    case 930: return numero(acc[9]);
    case 931: return numero(std::fabs(acc[10]));
    case 932: return numero(imp[6]);
    case 933: return numero(std::fabs(imp[7]));
    case 909: {
      const double s8 = S(8);
      return numero(s8 != 0 ? S(9) * 100 / s8 : 0);
    }
    case 928: {
      double programmato = 0;
      for (int i = 0; i <= 4; ++i) programmato = somma(programmato, Vet_Prog_Uscite[std::size_t(i)]);
      return numero(programmato > 0 ? impegnato * 100 / programmato : 0);
    }
    case 929:
      return numero(Vet_Prog_Uscite[1] > 0 ? imp[1] * 100 / Vet_Prog_Uscite[1] : 0);
    default: break;
  }
  if (codice >= 900 && codice <= 908) return numero(S(codice - 899));
  if (codice >= 910 && codice <= 917) {
    const double s9 = S(9);
    return numero(s9 != 0 ? S(codice - 909) / s9 : 0);
  }
  if (codice >= 920 && codice <= 927) {
    const double s9 = S(9);
    return numero(s9 != 0 ? S(codice - 919) * 100 / s9 : 0);
  }
  return std::nullopt;  // 799, 918, 919
}

}  // namespace prints::budget_documents
