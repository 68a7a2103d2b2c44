#pragma once

#include "attendance/parametri_presenze.h"

#include <QVariantList>

namespace platform {
class Ambiente;
}

namespace attendance {

// The first row a query gives, as it is stored (found or not). Failures throw platform::Errore.
Riga_Memorizzata Leggi_Riga(platform::Ambiente& ambiente, const QString& sql, const QVariantList& valori);

}  // namespace attendance
