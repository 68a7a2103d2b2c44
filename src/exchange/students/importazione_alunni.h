#pragma once

// The import of the own file set (Ana_Alu.txt, Ana_Gen.txt, Cur_Alu.txt) into the connected
// database, in the suite's three stages: the three files are read and checked whole first (a bad
// line refuses the set before any question); then every student is decided with the person's
// answers (the overwrite question, the confirmation, the warnings of created places, schools and
// classes) while nothing is written and no transaction is open; then every decided row is written in
// one transaction, which checks again what was decided, or nothing is. The run log is kept in memory
// and written whole at the end.

#include "exchange/luoghi.h"

#include <QString>

#include <functional>

namespace platform {
class Ambiente;
}

namespace exchange {
class Registro_Segnalazioni;
}

namespace exchange::students {

// What the window hands to the import.
struct Scelte_Import {
  QString cartella;        // native path of the exchange folder
  QString idScuola;        // the chosen school's code: every student and curriculum row goes there
  QString voceClasse;      // the chosen destination class entry, "" for none
  QString anno;            // the school year typed (its first calendar year)
  QString sezOr;           // the origin section, in capitals ("" with no destination class)
  QString codIn, codFi;    // the surname range, in capitals; an empty end takes the start
  bool pilotata = false;   // "Chiedi Conferma sugli Studenti"
  bool soloAnagrafica = false;  // "Non Importare il Curricolo Alunni": no curriculum line is read
  bool silente = false;    // "Non Visualizza Messaggi": warnings only logged
  QString titolo;          // the window's caption
  // Shows the student in work in the window's status panel.
  std::function<void(const QString&)> pannello;
};

struct Esito_Import {
  enum class Stato {
    Rifiutata,   // refused before any write (a bad line, a missing Ana_Alu.txt, an id out of its
                 // width): the message was shown, the log was not written
    Annullata,   // the write was rolled back: the message was shown and logged, nothing was loaded
    Eseguita,    // the decided rows were written (possibly none)
    Interrotta,  // the person stopped the long work (the check of the files, the deciding or the
                 // write): nothing was loaded, the message was shown, the log was not written
  };
  Stato stato = Stato::Rifiutata;
  int nuovi = 0;            // PrRiga: the new students written
  int okErrori = 0;         // the lines of the log counted as warnings and answers
  bool logScritto = false;  // Segnalazioni.Log was written in the folder
};

// The import run of the OK button, after the folder, header, year, order, class and section checks.
// `registro` holds the log's heading line (the caller wrote it); the run adds its warnings and
// answers and writes the log as "Segnalazioni.Log" in the folder when it was not refused. `comuni` is
// the window's map of created municipalities, `frazioni` the program's map of created hamlets; both
// gain the places created once the write is committed. The caller shows the count and opens the log
// when `okErrori` > 0 and the log was written.
Esito_Import Importa_Files(platform::Ambiente& ambiente, Scelte_Import& scelte, Registro_Segnalazioni& registro,
                           Mappa_Luoghi& comuni, Mappa_Luoghi& frazioni);

// "Sono stati importati n.  N Nuove Anagrafiche." (the count as Str gives it) or "Non Sono stati importati Studenti."
QString Testo_Fine_Import(int nuovi);

}  // namespace exchange::students
