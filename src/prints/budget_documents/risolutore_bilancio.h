#pragma once

#include "prints/budget_documents/codici_bilancio.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Ambiente;
}

namespace prints::budget_documents {

// The value that a branch gives for one field.
struct Valore_Campo {
  QString testo;
  int tipo = 0;           // kind of FormattaStringa
  bool formatta = true;   // false: the text goes into the line as it is (no blanks added)
};

// A branch of the resolver: the value of one code of its row; nullopt when the code has no value,
// and the field is then removed from the line.
using Ramo_Codici =
    std::function<std::optional<Valore_Campo>(int codice, int larghezza, const QString& contesto)>;

// What a row of the code table does: the sources of its group, run once per document on the first
// code of the group, and the branch that gives each code's value. A row whose branch is still empty
// gives no value, exactly as a code that no row takes.
struct Ramo_Riga {
  std::function<void()> sorgenti;
  Ramo_Codici valore;
};
using Rami_Codici = std::array<Ramo_Riga, Righe_Codici>;

// What the resolver needs of the budget window.
class Finestra_Documenti {
 public:
  virtual ~Finestra_Documenti() = default;
  // The caption of the window's status panel.
  virtual void Pannello(const QString& testo) = 0;
  // The picked payment orders, in the list's order (the entries of Lb_Man).
  virtual QStringList Ordini_Scelti() const = 0;
  // Makes the payment order `numero` current for the order codes; one that is not found leaves no
  // order current.
  virtual void Leggi_Mandati(const QString& numero) = 0;
};

// The value of every field of a budget document, and the working data of one document run.
// The number of a picked order as its entry begins: the entry's first field (up to its first "|"),
// or, in an entry without fields, its leading blanks and digits; padded as it stands. A number of
// any length is taken whole.
QString Numero_Ordine_Scelto(const QString& voce);

class Risolutore_Bilancio {
 public:
  Risolutore_Bilancio(platform::Ambiente& ambiente, Finestra_Documenti& finestra, Rami_Codici rami = {});

  // The start of a run: the group flags, the field counts and the log rows cleared. The number of
  // orders a document hands out stays (the run sets it).
  void Azzera_Vettori_Documenti();

  // The text that replaces the field of `codice`, `larghezza` characters wide, after `contesto` (the
  // merged line so far): formatted to the width, or "" when the code has no value.
  QString Prepara_Riga_Documenti(int codice, int larghezza, const QString& contesto);

  // Runs the sources of the group of the code table's row `riga` (0 to 17) when they have not run
  // yet in this document, with the group's panel text, and marks the group computed. A figure that
  // reads another group's data calls it first. Nothing for a row without a group.
  void Calcola_Gruppo(int riga);

  // A row of the run's log, kept in text order.
  void Aggiungi_Riga_Log(const QString& riga);
  const QStringList& Ord_Righe() const { return ordRighe_; }

  Rami_Codici& rami() { return rami_; }

  // 0 when the template holds no "~"; otherwise the number of picked orders the document hands
  // out one by one.
  int Mandati_Per_Documento = 0;
  // One flag per group: 1 once its sources have run in this document.
  std::array<int, 11> Vet_Calcolati{};
  // For the order codes: how many fields of each code the run has met.
  std::array<QString, 201> Vet_Codici;

 private:
  platform::Ambiente& ambiente_;
  Finestra_Documenti& finestra_;
  Rami_Codici rami_;
  QStringList ordRighe_;
};

}  // namespace prints::budget_documents
