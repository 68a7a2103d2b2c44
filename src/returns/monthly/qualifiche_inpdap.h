#pragma once

// The institute's payroll parameters and the INPDAP qualification codes of a pay level.

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The institute `Istituto` (its user id) in tb_sti_par_ist: 0 the INPS registration number, 1 the
// activity code (empty when Null), 2 the INPDAP code in five characters ("00000" when it is no
// number other than zero, empty when Null). Any other selector, or no row, gives an empty text
// without a word; any other error is told and the result stays as far as it got.
void Leggi_Parametri_Stipendi(platform::Ambiente& ambiente, const QString& Istituto, QString& Risultato,
                              int Selettore);

// Who the group K4 falls back on when its weekly hours are none of the fixed ones: the employee of
// the payroll row being examined and the principal institute.
struct Contesto_Qualifica {
  QString Dipendente;
  QString Istituto_Principale;
};

// The three six-digit INPDAP codes (18 characters) and the group code of VOVED qualification
// `Qualifica` (two characters, compared exactly) with `Ore` weekly hours. A qualification of no
// group leaves both outputs as they were.
void Leggi_Id_Qualifica(platform::Ambiente& ambiente, const QString& Qualifica, int Ore, QString& Codici,
                        QString& Gruppo, const Contesto_Qualifica& contesto);

}  // namespace returns::monthly
