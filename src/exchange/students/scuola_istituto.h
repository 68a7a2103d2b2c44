#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace exchange::students {

// The school `scuola` as this window names it, by kind: 1 type + " - " + name + " - " + the text
// as it came + " - Cod.Mec.:" + mechanographic code; 2 the municipality id; 3 and 5 the school
// order; 4 the two mechanographic codes joined; any other kind leaves the text. A missing school
// shows the common error report and leaves the text as it came.
void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& scuola, int tipo, QString& testo);

}  // namespace exchange::students
