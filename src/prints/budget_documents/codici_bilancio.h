#pragma once

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace prints::budget_documents {

// One row of the table of document codes: the codes it takes, the group of figures it belongs to
// (its element of Vet_Calcolati, or -1 when its codes are read at every field), the text shown in
// the window's panel while the group is computed and the kind its values are formatted with.
struct Riga_Codici {
  int ordine = 0;  // 1 to 18: the order in which the rows are tested
  std::vector<std::pair<int, int>> intervalli;
  int gruppo = -1;
  QString progresso;
  int tipo = 0;

  bool contiene(int codice) const;
};

inline constexpr int Righe_Codici = 18;

// The document codes of the budget templates, in the order the resolver tests them: the first row
// that holds a code takes it.
const std::array<Riga_Codici, Righe_Codici>& Codici_Documento_Bilancio();

// The index (0 to 17) of the row that takes `codice`; -1 when no row does, and the field is then
// removed from the line.
int Riga_Del_Codice(int codice);

// The second progress text of the final-programming group, shown when its expense side begins.
inline const QString Progresso_Programmazione_Uscite =
    QStringLiteral("Calcolo Programmazione Definitiva Uscite in Corso. Attendere Prego");

}  // namespace prints::budget_documents
