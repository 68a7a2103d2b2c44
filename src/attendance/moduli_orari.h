#pragma once

#include "attendance/parametri_presenze.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

// The weekly schedule modules of a site: the header of tb_peo_orariom with its coded 50-character
// description, and the seven day rows of tb_peo_orario (weekday 1 Sunday to 7 Saturday, two shifts).
namespace attendance {

// A module on screen. Ora(d) first-shift entry of weekday d, Ora(d+7) its exit, Ora(d+14) the
// second-shift entry, Ora(d+21) its exit, all "hh:mm"; Ora(0) the weekly minutes typed for a
// flexible module. T_Ore(d+7) first-shift total of weekday d, T_Ore(15) weekly first-shift total,
// T_Ore(d) second-shift total of weekday d, T_Ore(0) weekly second-shift total.
struct Settimana_Modulo {
  std::array<QString, 29> Ora;
  std::array<QString, 16> T_Ore;
  bool Blocco_Entrata = false;
  bool Blocco_Uscita = false;
  bool Flessibile = false;

  // Every time cell "00:00", Ora(0) "0", every total "00:00".
  void azzera();
};

// A stored time's text as "hh:mm": its first five characters with ":" as the third.
QString Tratta_Ora(const QString& testo);
// The minutes of an "h:mm" text: the hours before ":" and the minutes after it; a piece that is not
// a number counts 0.
int Minuti_Di(const QString& testo);
// Minutes as "hh:mm": the hours in at least two digits, never cut.
QString Testo_Minuti(int minuti);

// Recomputes weekday d's two shift totals and both weekly totals.
void Calcola_Ore(Settimana_Modulo& s, int giorno);
// The weekly minutes the module's header codes: the first shifts, and the second ones while the
// first total less than 2100.
int Minuti_Settimanali(const Settimana_Modulo& s);
// The 50-character coded description of the module: description, block flags, flexible flag, the
// seven working-day flags, weekly minutes. Sets Ora(0) to the weekly minutes when there are times.
QString Descrizione_Codificata(Settimana_Modulo& s, const QString& descrizione);

// The stored rows, or not found. Failures throw platform::Errore.
Riga_Memorizzata Leggi_Testata_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo);
Riga_Memorizzata Leggi_Giorno_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo, int giorno);
// The four times of a day row as "hh:mm" or "" (Null and midnight: none); not found gives four "".
std::array<QString, 4> Orari_Del_Giorno(const Riga_Memorizzata& riga);

// Shows a stored module: first every cell and total cleared (azzera), then the stored times and
// the totals of every day. Reads the header's flags into the check states. False when the header
// is missing (the grid is then cleared). Failures throw.
bool Leggi_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo, Settimana_Modulo& s,
                  QString* descrizione = nullptr);

// Writes the header and the seven day rows in one transaction (inside the caller's one, when
// open): a missing header or day row is inserted, an existing one updated. On failure nothing is
// written, the error message is shown and the answer is false.
bool Scrivi_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo, const QString& descrizione,
                   Settimana_Modulo& s);

enum class Esito_Cancellazione { Cancellato, Collegato, Errore };

// Deletes the module's seven day rows and its header in one transaction. A module assigned to
// employees (tb_peo_dipor) is refused with its message and nothing is deleted. The message names
// the module as every message names a number: with a blank for its sign ("Il Record < 42> ...").
Esito_Cancellazione Cancella_Modulo(platform::Ambiente& ambiente, const QString& sede, int modulo);

// The message of a record that others refer to: "Il Record <" + id + "> non può essere cancellato
// perchè collegato ad altre tabelle:" LF CR "-" + reason.
QString Testo_Record_Collegato(const QString& id, const QString& motivo);

}  // namespace attendance
