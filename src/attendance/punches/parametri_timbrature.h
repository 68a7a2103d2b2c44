#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace attendance::gestione {

// What the punch window keeps of the attendance parameter record (row "0001" of
// tb_peo_parm_brondal). Each value changes only from a stored value that is not Null.
struct Parametri_Timbrature {
  QString Path_File;          // exchange folder of the time clocks (Windows path)
  QString Est_File;           // file-name pattern of the punch files
  QString Data_Ult_Acq;       // date of the last acquisition, "dd/mm/yyyy"
  int Rilevatore = 0;         // reader model
  QString Cod_Sede_Orari;     // site of the schedule modules
  QString Cod_Saldo_Crediti;  // justification codes of the opening credit, the opening debit
  QString Cod_Saldo_Debiti;   // and the credits to deduct
  QString Cod_Crediti_Detr;
  QString Modulo_Notturno;    // night-shift module: first four characters, trimmed; "" none
};

// Reads the row into `p`. `lettore` is 1 when the punches come from external time clocks, 0 when
// not (also for Null); a missing row changes nothing and gives false. Failures throw
// platform::Errore.
bool Leggi_Parametri_Timbrature(platform::Ambiente& ambiente, Parametri_Timbrature& p, int& lettore);

}  // namespace attendance::gestione
