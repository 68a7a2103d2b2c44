#pragma once

#include "attendance/moduli_orari.h"

#include <QString>

// The rules with which the attendance editors take what a person types: the time cells of a
// schedule module, the maximum duration of a justification code, and the checks of a module before
// it is saved.
namespace attendance {

// A time cell left with the digits typed ("8", "830", "0875"...): "hh:mm". One or two digits are
// the hour, three get a leading zero, of four or five the last four stay; minutes above 59 carry
// into the hour; an hour above 23 gives "00:00".
QString Orario_Digitato(const QString& testo);
// An exit cell against its entry: "00:00" when the entry's hour is above the exit's (hours only).
QString Uscita_Contro_Entrata(const QString& entrata, const QString& uscita);

// The maximum duration left with the digits typed: "hh:mm", at most 24:00 (2430 gives 01:30, 2400
// stays 24:00, 9999 gives 00:00).
QString Durata_Digitata(const QString& testo);

// What a save of a module refuses, in the order it checks: no number, no description, an entry
// without its exit or an exit without its entry, an exit not after its entry, and weekly minutes (of
// the totals, or typed for a flexible module without times) below 0 or above 9999. The totals are
// read as they stand: the caller recomputes them from the times first.
struct Rifiuto_Modulo {
  int esito = 0;     // 0 accepted; 1 number, 2 description, 3 times
  QString messaggio;
  int cella = -1;    // the index of the Ora cell to give the focus to; -1 the number or description
};
Rifiuto_Modulo Controlla_Modulo(const Settimana_Modulo& s, const QString& numero, const QString& descrizione);

}  // namespace attendance
