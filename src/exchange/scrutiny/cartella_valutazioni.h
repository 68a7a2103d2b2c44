#pragma once

// The exchange folder of the two evaluation windows: the students' exchange folder of the shared
// settings, with each window's own default when the settings name none.

#include "exchange/sidi_students/cartella_scambio.h"

#include <QString>

namespace exchange::scrutiny {

inline const QString Cartella_Predefinita_Sidi = QStringLiteral("C:\\EXPORT\\SIDI_ALUNNI\\");
inline const QString Cartella_Predefinita_Scrutini = QStringLiteral("C:\\EXPORT\\ALUNNI\\");

// Reads the folder and creates it, with every folder on its way, when it is missing.
inline sidi_students::Cartella_Scambio Prepara_Cartella_Valutazioni(platform::Ambiente& ambiente,
                                                                   const QString& predefinita) {
  return sidi_students::Prepara_Cartella_Scambio(ambiente, predefinita);
}

// "La cartella <" + folder + "> non è disponibile. Impostarla con il tasto <Parametri>."
inline QString Testo_Cartella_Non_Disponibile(const QString& path) {
  return sidi_students::Testo_Cartella_Non_Disponibile(path);
}

}  // namespace exchange::scrutiny
