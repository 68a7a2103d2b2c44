#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

// The entry/exit coherence check of the punch window: the night-shift split offered at an odd day,
// and the renumbering of one employee's entries and exits.
namespace attendance::gestione {

inline const QString File_Errori = QStringLiteral("Errori.log");

// True when the odd day (`giorno`, "dd/mm/yyyy") looks like a night shift: a night module set,
// `dati` (the punch after the odd day: day, its time, the odd day's last time, ...) not empty, its
// day the day after, and, to the minute, the last punch L later than 17:00 with the next F earlier
// than 01:00, or L at 20:00 or later with F at 08:30 or earlier.
bool Turno_Notturno(const QString& dati, const QString& giorno, const QString& modulo_notturno);

struct Esito_Test_EU {
  bool dispari = false;  // an odd count: nothing changed
  QString messaggio;     // the message of an odd count
  QStringList righe;     // the log lines, one per changed punch with a code
};

// Numbers the employee's entries and exits of the period (yyyymmdd) from 1: odd numbers become
// entries, even ones exits. For every punch whose kind so changed and whose code is not "0000" a log
// line is made; an entry become an exit whose code is a keypad number of a justification code (of
// `ata` and `ordine`) gets that code. One transaction: a failure undoes the employee's changes and
// throws platform::Errore.
Esito_Test_EU Verifica_Test_EU(platform::Ambiente& ambiente, const QString& dipendente, const QString& dt_in_r,
                               const QString& dt_fi_r, const QString& ata, const QString& ordine);

}  // namespace attendance::gestione
