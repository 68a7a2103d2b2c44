/*
 * Sends each keyed read through the environment's memo on the environment's own connection, so the
 * lookups share one store of answers.
 */
#include "prints/staff/decodifiche.h"

#include "platform/ambiente/ambiente.h"

namespace prints::staff {

Lettura_Codice Decodifiche::leggi(const QString& tabella, const QStringList& chiavi,
                                  const QStringList& valori, const QStringList& colonne) {
  return output::memo_letture(ambiente_).leggi(ambiente_.connessione(), tabella, chiavi, valori, colonne);
}

}  // namespace prints::staff
