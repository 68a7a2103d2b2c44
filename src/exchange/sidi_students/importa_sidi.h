#pragma once

// The import of a SIDI workbook of enrolled ("Alunni Iscritti") or attending ("Alunni Frequentanti")
// students into the student tables of one school, school year and class, in the suite's three
// stages: the whole sheet is read and checked first (a bad cell refuses the workbook before any
// question); then each row is decided with the person's answers while nothing is written; then
// every accepted student is written in one transaction, with the id counter, or nothing is.

#include "platform/workbook/cell.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
}

namespace exchange::sidi_students {

enum class Elenco_Sidi { Iscritti, Frequentanti };

// The row buffer: position n holds column n of the sheet (position 0 unused); at most 200 columns.
inline constexpr int Colonne_Sidi_Massime = 200;
using Riga_Sidi = std::array<QString, Colonne_Sidi_Massime + 1>;

// The tax-code column of the enrolled workbook, and of the attending one by school order.
inline constexpr int Pcf_Iscritti = 7;
int Pcf_Per_Ordine(const QString& ordine);  // "EE" 9, "MM" 12, any other 10

// A cell as the spreadsheet showed it, trimmed. A whole number in a code column gets back the left
// zeros of its code (`larghezzaCodice` > 0): 123 in a column of four-character codes is "0123".
QString Testo_Cella_Sidi(const platform::workbook::Cell& cella, int larghezzaCodice = 0);

// What the window hands to a run.
struct Scelte_Sidi {
  Elenco_Sidi elenco = Elenco_Sidi::Iscritti;
  QString scuola;          // the chosen school's code
  QStringList vociScuole;  // the school list, to name a student's other school
  QString annoSc1, annoSc2;
  QString voceClasse;      // the chosen class entry
  QString codIn, codFi;    // the surname range; an empty end takes the start during the run
  bool pilotata = false;
  bool soloAnagrafica = false;
  QString dataIscrizione;  // "dd/mm/yyyy", a real date
  QString titolo;          // the window's caption
  std::function<void(const QString&)> pannello;
};

struct Esito_Sidi {
  int importati = 0;     // new students written
  int trasferiti = 0;    // students moved from another school
  bool eseguita = false; // the write stage committed; false after a refusal or a rollback
};

// The range and pilot filter of one row: 0 take it, 1 skip it, 2 stop the run. Copies `codIn` into an
// empty `codFi` first. With `pilota` false it never asks.
int Filtra_Alunni(platform::Ambiente& ambiente, Scelte_Sidi& s, const Riga_Sidi& riga, int Pcf, bool pilota);

// Imports the workbook at `percorso` (native); `nomeFile` is the name messages show.
Esito_Sidi Importa_Sidi(platform::Ambiente& ambiente, Scelte_Sidi& s, const QString& percorso,
                        const QString& nomeFile);

}  // namespace exchange::sidi_students
