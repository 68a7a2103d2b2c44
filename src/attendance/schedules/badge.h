#pragma once

#include <QString>

// The badge numbers of the staff as the time clocks know them.
namespace attendance::orari {

// The badge as the field keeps it on leaving: right-trimmed and in capitals; with the reader
// models 0 (SOMEtime) and 4 (no outside reader), or none, brought to five characters ("00000" put
// in front, the last five kept). Models 1 to 3 keep it as typed. An empty badge stays empty.
QString Badge_Del_Campo(const QString& testo, const QString& tipo_rilevatore);

// The badge that "&Salva su Tutti" makes from an employee code: right-trimmed, in capitals,
// "00000" in front and the last five characters, whatever the reader model.
QString Badge_Da_Codice(const QString& codice);

// The numeric value of a text as the window reads it: the digits it begins with (after leading
// blanks), 0 when it begins with none ("00000", "A12"). Saturates instead of overflowing.
long long Valore_Numerico(const QString& testo);

}  // namespace attendance::orari
