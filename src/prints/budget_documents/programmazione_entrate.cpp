// The final programming of the year and its execution in competence: programming, assessments and
// commitments by aggregate, their ratios, the totals of aggregate 99 and the result of competence.

#include "prints/budget_documents/cifre_bilancio.h"

#include <cmath>

namespace prints::budget_documents {

using cifre::somma;

// Both sides of the programming are loaded before Calcola_Disp_Da_Programmare, which reads their
// vectors; called earlier, it would work on unfinished figures.
void Cifre_Bilancio::Calcola_Programmazione_Definitiva() {
  Select_Da_Previsione_Entrate(1);
  Select_Da_Variazioni_Entrate();
  Select_Da_Accertamenti();
  Select_Da_Var_Accertamenti();
  finestra_.Pannello(Progresso_Programmazione_Uscite);
  Select_Da_Previsione_Uscite(1);
  Select_Da_Variazioni_Uscite();
  Calcola_Disp_Da_Programmare();
  Select_Da_Impegni();
  Select_Da_Var_Impegni();
}

void Cifre_Bilancio::Calcola_Disp_Da_Programmare() {
  double entrate = 0;
  for (int i = 0; i <= 7; ++i) entrate = somma(entrate, Vet_Prog_Entrate[std::size_t(i)]);
  double uscite = 0;
  for (int i = 0; i <= 3; ++i) uscite = somma(uscite, Vet_Prog_Uscite[std::size_t(i)]);
  // Element 4 takes whatever income elements 0 to 3 leave over: income 1000 and expenses 900 give
  // 100. It is negative when expenses exceed income. Elements 0 to 4 then add up to the income
  // total.
  Vet_Prog_Uscite[4] = somma(entrate, -uscite);
}

std::optional<Valore_Campo> Cifre_Bilancio::Programmazione_Entrate(int codice) const {
  double A = 0;  // commitments of competence
  for (int i = 0; i <= 4; ++i) A = somma(A, Vet_Impegni[std::size_t(i)]);
  double B = 0;  // assessments of competence
  // Starts from 1, while the programmed income starts from 0. Element 0 has no assessment code
  // either, which is why 711 and 721 read element 1.
  for (int i = 1; i <= 7; ++i) B = somma(B, Vet_Accertamenti[std::size_t(i)]);
  double entrate = 0;
  for (int i = 0; i <= 7; ++i) entrate = somma(entrate, Vet_Prog_Entrate[std::size_t(i)]);
  double uscite = 0;
  for (int i = 0; i <= 4; ++i) uscite = somma(uscite, Vet_Prog_Uscite[std::size_t(i)]);
  double C = 0;
  for (int i = 0; i <= 3; ++i) C = somma(C, Vet_Prog_Uscite[std::size_t(i)]);
  // A ratio with nothing programmed gives 0 instead of dividing by zero.
  const auto quoziente = [](double a, double b) { return b != 0 ? a / b : 0.0; };
  using cifre::numero;

  if (codice >= 700 && codice <= 707) return numero(Vet_Prog_Entrate[std::size_t(codice - 700)]);
  if (codice == 708 || codice == 710) return numero(entrate);
  if (codice == 709) return numero(Vet_Tot_Entrate[1]);
  if (codice >= 711 && codice <= 717) return numero(Vet_Accertamenti[std::size_t(codice - 710)]);
  if (codice == 718) return numero(B);
  // Codes 719 and 746 fill the gap on the smaller side so that both sides close on the same
  // figure, 720 and 747. With A = 120 and B = 100, 719 is 20, 746 is 0, and both closing figures
  // are 120.
  if (codice == 719) return numero(A > B ? somma(A, -B) : 0);
  if (codice == 720 || codice == 747) return numero(A > B ? A : B);
  if (codice >= 721 && codice <= 727) {
    const std::size_t k = std::size_t(codice - 720);
    // A plain fraction, so 50 on 200 gives 0.25; code 756 is the one multiplied by 100.
    return numero(quoziente(Vet_Accertamenti[k], Vet_Prog_Entrate[k]));
  }
  if (codice == 728) return numero(Vet_Tot_Entrate[2]);
  if (codice >= 730 && codice <= 734) return numero(Vet_Prog_Uscite[std::size_t(codice - 730)]);
  if (codice == 735 || codice == 737) return numero(uscite);
  if (codice == 736) return numero(Vet_Tot_Uscite[1]);
  if (codice == 738) return numero(Vet_Tot_Uscite[2]);
  if (codice >= 740 && codice <= 744) return numero(Vet_Impegni[std::size_t(codice - 740)]);
  if (codice == 745) return numero(A);
  if (codice == 746) return numero(B > A ? somma(B, -A) : 0);
  if (codice >= 750 && codice <= 752) {
    const std::size_t k = std::size_t(codice - 750);
    return numero(quoziente(Vet_Impegni[k], Vet_Prog_Uscite[k]));
  }
  if (codice == 754)
    return Valore_Campo{B > A ? QStringLiteral("avanzo") : A == B ? QStringLiteral("pareggio") : QStringLiteral("disavanzo"),
                        0, true};
  // The size of the result without its sign; code 754 supplies the word that tells surplus from
  // deficit.
  if (codice == 755) return numero(std::fabs(somma(A, -B)));
  // Measured against C, which leaves out element 4, the part still to be programmed.
  if (codice == 756) return numero(quoziente(A * 100, C));
  return std::nullopt;  // 753
}

}  // namespace prints::budget_documents
