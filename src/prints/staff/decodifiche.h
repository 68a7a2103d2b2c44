#pragma once

#include "output/lettura_codice.h"
#include "platform/errors/errore.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace platform {
class Ambiente;
}

namespace prints::staff {

// One keyed read of a code table: the value of each asked column in the first row found, or the
// error that reading it gives (3021 when no row has the key, 3265 when the table has no such column).
class Lettura_Codice {
 public:
  using Valore = output::Valore_Letto;

  explicit Lettura_Codice(std::vector<Valore> valori = {}) : valori_(std::move(valori)) {}

  // Throws the read's error.
  QVariant valore(int colonna) const;
  // Null gives "".
  QString testo(int colonna) const;
  // Null is an error (94), as when a null description is taken as text.
  QString testoNonNullo(int colonna) const;

 private:
  std::vector<Valore> valori_;
};

// The answers of the code tables kept for one run: the first line that needs a code reads it, and
// every later line of the same run gets the same answer, messages included. The window keeps one
// per run (emptied when the run starts), so a change to a code table shows in the next run. Only
// tables that the run never writes are read through it.
class Memo_Codici {
 public:
  void svuota() { letture_.clear(); }
  // How many queries have been run since it was made.
  int queryEseguite() const { return queryEseguite_; }

 private:
  friend class Decodifiche;
  QHash<QString, Lettura_Codice> letture_;
  int queryEseguite_ = 0;
};

// What the lookups work with: the environment (connection and host) and the run's answers.
class Decodifiche {
 public:
  Decodifiche(platform::Ambiente& ambiente, Memo_Codici& memo) : ambiente_(ambiente), memo_(memo) {}

  platform::Ambiente& ambiente() const { return ambiente_; }
  Memo_Codici& memo() const { return memo_; }

  // The columns `colonne` of the first row of `tabella` whose `chiavi` equal `valori` (compared
  // by the database, as passed). Throws the error of a query that cannot be run; that is not kept.
  Lettura_Codice leggi(const QString& tabella, const QStringList& chiavi, const QStringList& valori,
                       const QStringList& colonne);

 private:
  platform::Ambiente& ambiente_;
  Memo_Codici& memo_;
};

}  // namespace prints::staff
