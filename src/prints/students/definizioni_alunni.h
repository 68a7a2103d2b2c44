#pragma once

#include <QString>

#include <array>
#include <span>

namespace prints::students {

class QVALSTAL;

// The sections of the student prints in the shared settings file.
inline const QString Sezione_Selezioni_Alunni = QStringLiteral("SELEZIONI SU STAMPE ALUNNI");
inline const QString Sezione_Selezioni_Documenti = QStringLiteral("SELEZIONI SU STAMPE DOCUMENTI ALUNNI");
inline const QString Sezione_Lunghezze_Alunni = QStringLiteral("LUNGHEZZA CAMPI SU STAMPE ALUNNI");

// The section of the saved definitions of a run mode: the documents' in mode "D".
QString Sezione_Selezioni(const QString& modo);

// The default width string of each data area, and whether a saved one is kept: the personal data's
// when it holds at least 60 characters, the curriculum's at least 96, the others when not empty.
const std::array<QString, 5>& Lunghezze_Predefinite();
bool Lunghezza_Accettata(int area, const QString& stringa);

// A width string into the widths by code (pair c, characters 2c+1 and 2c+2, read as the number it
// begins with). A string with more pairs than the area has codes is error 9.
void Dividi_Lunghezze(const QString& stringa, std::span<int> larghezze);

// The nothing-chosen selection texts of the personal-data (46 characters), curriculum (78) and
// miscellaneous (40) dialogs.
QString Selezione_Anagrafica_Vuota();
QString Selezione_Curricolo_Vuota();
QString Selezione_Varie_Vuota();

// The student document definitions written into an empty documents section, keys 000 to 026.
const std::array<QString, 27>& Stampe_Documenti_Predefinite();

// What the window keeps in the shared settings file: the saved definitions of its run mode into
// Stampe_Salvate (in mode "D" the built-in document definitions are written first into an empty
// section); in mode "D" the document settings, asked for until they are complete; otherwise the
// nine footnotes and the five width strings (a missing one left empty). An error is told and ends
// the program.
void leggi_Parametri_Area(QVALSTAL& f);

}  // namespace prints::students
