#pragma once

#include <QStringList>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

// The record picker's kinds of the central-payroll lists, by number.
inline constexpr int Lista_Liste_Salvate = 6;
inline constexpr int Lista_Dipendenti = 8;
inline constexpr int Lista_Capitoli = 9;
inline constexpr int Lista_Compensi = 12;
inline constexpr int Lista_Sotto_Compensi = 13;
inline constexpr int Lista_Compensi_Colonna_7 = 14;
inline constexpr int Lista_Compensi_Colonna_8 = 15;

// The lines of each kind for the value handed to the picker.
QStringList Righe_Liste_Salvate(platform::Ambiente& ambiente, const QString& valore);
QStringList Righe_Capitoli(platform::Ambiente& ambiente, const QString& valore);
// Kind 12 lists the accessory-pay compensations, kinds 14 and 15 the supply-teacher ones.
QStringList Righe_Compensi(const QString& valore, bool stipendi);
QStringList Righe_Sotto_Compensi(const QString& valore);

// Registers kinds 6, 9, 12, 13, 14 and 15 with the picker of the environment.
void Registra_Liste_Cedolino_Unico(platform::Ambiente& ambiente);

}  // namespace payroll::cedolino_unico
