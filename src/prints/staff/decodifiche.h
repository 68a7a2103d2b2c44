#pragma once

#include "output/memo_letture.h"

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace prints::staff {

// One keyed read of a code table: `testo` gives "" for Null, `testoNonNullo` error 94.
using Lettura_Codice = output::Lettura_Codice;

// What the lookups work with: the environment, whose run memory keeps the answers of the code
// tables inside a run (only tables that the run never writes are read through it).
class Decodifiche {
 public:
  explicit Decodifiche(platform::Ambiente& ambiente) : ambiente_(ambiente) {}

  platform::Ambiente& ambiente() const { return ambiente_; }

  // The columns `colonne` of the first row of `tabella` whose `chiavi` equal `valori` (compared
  // by the database, as passed). Throws the error of a query that cannot be run; that is not kept.
  Lettura_Codice leggi(const QString& tabella, const QStringList& chiavi, const QStringList& valori,
                       const QStringList& colonne);

 private:
  platform::Ambiente& ambiente_;
};

}  // namespace prints::staff
