#pragma once

#include "attendance/prints/stato_stampa.h"

#include <QString>

#include <optional>

namespace platform {
class Ambiente;
}

namespace attendance::prints {

inline const QString Sezione_Parametri_Stampa = QStringLiteral("PARAMETRI STAMPA FOGLI PRESENZA");
inline const QString Id_Firma_Fogli = QStringLiteral("0002");

// What the reading found: 0 read, 1 no row "0001" in tb_peo_parm, 2 none in tb_peo_parm_brondal;
// and whether the punches come from time clocks (fs_parm_att_lt "1"), when that column is not Null:
// the window opens or closes its punch selections by it.
struct Esito_Parametri {
  int flag = 0;
  std::optional<bool> Lettore_Attivo;
};

// Reads the attendance parameters into the state: the rows "0001" of tb_peo_parm and
// tb_peo_parm_brondal (a Null column leaves its value as it was), the signer `id_firma` of
// tb_per_firme, and the settings of the section "PARAMETRI STAMPA FOGLI PRESENZA" of the shared
// settings (read also when there is no signer; a proposed category outside 0 to 2 gives 0). A
// failure of a step shows the error message naming Leggi_Parametri_Area and the reading goes on.
Esito_Parametri leggi_Parametri_Area(platform::Ambiente& ambiente, Stato_Stampa& s, const QString& id_firma);

}  // namespace attendance::prints
