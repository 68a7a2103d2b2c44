#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace attendance::gestione {

// Removes an employee's punches of the period (yyyymmdd, both days included) and his note rows,
// in one transaction; with a kind code ("2", "3", "4") only the writings of that kind. A failure
// undoes both deletions, is shown naming Rimozione_Scritture and gives false.
bool Rimozione_Scritture(platform::Ambiente& ambiente, const QString& dipendente, const QString& dt_in_r,
                         const QString& dt_fi_r, const QString& tipo);

}  // namespace attendance::gestione
