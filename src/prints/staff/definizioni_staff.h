#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace prints::staff {

// The three sections of the staff print in the shared settings file.
inline const QString Sezione_Selezioni_Dipendenti = QStringLiteral("SELEZIONI SU STAMPE DIPENDENTI");
inline const QString Sezione_Lunghezze_Dipendenti = QStringLiteral("LUNGHEZZA CAMPI SU STAMPE DIPENDENTI");
inline const QString Sezione_Parametri_TFR = QStringLiteral("PARAMETRI PER PROCEDURA TFR MEDIASOFT");

// The definitions written into a section that holds none, in key order from Selezione000.
const QStringList& Stampe_Predefinite();

// The default width string of each data area (area 4 has none).
const std::array<QString, 5>& Lunghezze_Predefinite();

// Keys of the export parameters (elements 0 to 4 of Parametri_Form), the lengths the elements 1
// to 4 are read to, and the defaults of elements 0 to 3.
const QStringList& Chiavi_Parametri_TFR();
const std::array<int, 5>& Lunghezze_Parametri_TFR();
const std::array<QString, 4>& Parametri_TFR_Predefiniti();
// Element 4's default: no export yet ("00/00/0000") and the first ten characters of the school
// code in lower case.
QString Parametro_Data_CodMe(const QString& Cod_Mec_Scuola);

// A width string into the widths by code: pair c (characters 2c+1, 2c+2) read as the number it
// begins with, 0 when none. Entries beyond the string keep their value; pairs beyond the array are
// not read.
void Dividi_Lunghezze(const QString& stringa, std::span<int> larghezze);

}  // namespace prints::staff
