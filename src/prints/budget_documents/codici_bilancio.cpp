/*
 * Finds which row of a fixed table governs a numeric field code. Each row holds inclusive ranges
 * of codes, and the lookup walks the rows from first to last and stops at the first match. The
 * table is constant, so the order of its rows is the only thing that settles a code held by two of
 * them.
 */
#include "prints/budget_documents/codici_bilancio.h"

namespace prints::budget_documents {

bool Riga_Codici::contiene(int codice) const {
  for (const auto& [da, a] : intervalli)
    if (codice >= da && codice <= a) return true;
  return false;
}

const std::array<Riga_Codici, Righe_Codici>& Codici_Documento_Bilancio() {
  // Built once, on the first call, and then shared by reference. Row 14 must stay ahead of row 16:
  // codes 729 and 739 also lie inside 700-747, so moving it down would hand them to group 7
  // instead of group 5.
  static const std::array<Riga_Codici, Righe_Codici> tabella = {{
      {1, {{1, 9}}, -1, {}, 0},
      {2, {{10, 35}}, -1, {}, 0},
      {3, {{36, 39}}, -1, {}, 0},
      {4, {{40, 41}, {44, 51}}, -1, {}, 0},
      {5, {{52, 75}}, -1, {}, 0},
      {6, {{76, 79}}, -1, {}, 0},
      {7, {{80, 99}}, -1, {}, 0},
      {8, {{100, 433}}, 0, QStringLiteral("Calcolo Totale Classi e Alunni in Corso. Attendere Prego"), 1},
      {9, {{460, 493}}, 1, QStringLiteral("Calcolo Dati del Personale in Corso. Attendere Prego"), 1},
      {10, {{500, 508}}, 2, QStringLiteral("Calcolo Dati del Programma Annuale in Corso. Attendere Prego"), 2},
      {11, {{510, 520}}, 3, {}, 2},
      {12, {{529, 529}}, -1, {}, 2},
      {13, {{530, 569}}, 4,
       QStringLiteral("Calcolo Utilizzo Avanzo di Amministrazione in Corso. Attendere Prego"), 2},
      {14, {{600, 613}, {729, 729}, {739, 739}}, 5,
       QStringLiteral("Calcolo Totale Pagamenti e Riscossioni in Corso. Attendere Prego"), 2},
      {15, {{620, 626}}, 6, QStringLiteral("Calcolo Totale Minute Spese in Corso. Attendere Prego"), 2},
      {16, {{700, 747}, {750, 756}, {790, 933}}, 7,
       QStringLiteral("Calcolo Programmazione Definitiva Entrate in Corso. Attendere Prego"), 2},
      {17, {{760, 787}}, 8, QStringLiteral("Calcolo Conto Patrimoniale in Corso. Attendere Prego"), 2},
      {18, {{748, 749}}, 9,
       QStringLiteral("Calcolo Pagamenti e Riscossioni in C/Residui in Corso. Attendere Prego"), 2},
  }};
  return tabella;
}

int Riga_Del_Codice(int codice) {
  const auto& tabella = Codici_Documento_Bilancio();
  // Code 748 misses row 16, whose ranges skip 748-749, and returns index 17; code 42 lies in no
  // range and returns -1.
  for (int i = 0; i < Righe_Codici; ++i)
    if (tabella[std::size_t(i)].contiene(codice)) return i;
  return -1;
}

}  // namespace prints::budget_documents
