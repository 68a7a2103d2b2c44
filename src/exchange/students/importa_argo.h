#pragma once

// The tutors-only import from another vendor's export: every tutor of its Ana_Gen.txt that this
// database does not hold yet becomes a new tutor under the next id, with the places of birth and of
// residence found through its COMUNI.TXT. Nothing else is written: no student, no link, no place.
//
// The run follows the suite's import scheme: the two files are read whole first; the tutors are
// matched against the database and against those already taken in this run while nothing is
// written; then every new tutor is written in one transaction that checks again what was decided,
// or nothing is.

#include <QString>

#include <functional>

namespace platform {
class Ambiente;
}

namespace exchange {
class Registro_Segnalazioni;
}

namespace exchange::students {

struct Scelte_Argo {
  QString cartella;       // native path of the exchange folder
  bool silente = false;   // "Non Visualizza Messaggi": warnings only logged
  QString titolo;         // the window's caption
  // Shows the tutor just taken in the window's status panel.
  std::function<void(const QString&)> pannello;
};

struct Esito_Argo {
  enum class Stato {
    Rifiutata,  // refused before any write (the tutor file missing or unreadable, an id out of its
                // width): the message was shown
    Annullata,  // the write was rolled back: the message was shown and logged, nothing was loaded
    Eseguita,   // the new tutors were written (possibly none)
  };
  Stato stato = Stato::Rifiutata;
  int nuovi = 0;  // PrRiga: the tutors written
};

// The run of the OK button with "Import solo Genitori Argo". Its warnings (a missing COMUNI.TXT, a
// rolled-back write) go to `registro`; the caller writes the log.
Esito_Argo Importa_Files_Argo(platform::Ambiente& ambiente, const Scelte_Argo& scelte,
                              Registro_Segnalazioni& registro);

}  // namespace exchange::students
