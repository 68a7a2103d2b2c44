#pragma once

#include "attendance/engine/moduli.h"

#include <QString>

namespace platform {
class Ambiente;
}

// The one-row lookups of the punch window: each reads one row by its key and reports a missing row
// through its flag (`ok` 1), without a message; an out value it does not reach keeps the caller's
// value. Any other failure shows the error message naming the lookup.
namespace attendance::gestione {

// The module in force for an employee on a day (yyyymmdd): the engine's one reader.
using attendance::engine::Leggi_Modulo_Orario_Dip;

// The header of a schedule module of the site: `descrizione` the first 38 characters of the coded
// description (the description padded to 36, the entry-block and the exit-block flag). A module
// number 0 reads module 1, and `id` holds 1 afterwards.
void Leggi_Id_Modulo_Orario(platform::Ambiente& ambiente, const QString& sede, int& id, int& ok,
                            QString& descrizione);

// The punch of an employee, day (yyyy-mm-dd) and time ("hh:mm" or "hh:mm:ss"): `eu` the kind code,
// `segno` the mark ("*" or empty). The stored time is compared by its time of day, so "08:00"
// finds 08:00:00 and not 08:00:05. A failure also gives `ok` 1.
void Leggi_Id_su_tb_peo_bdgdef(platform::Ambiente& ambiente, const QString& dipendente, const QString& giorno,
                               const QString& ora, int& ok, QString& eu, QString& segno);

// The note of a punch (day yyyy-mm-dd, time "hh:mm:ss.000" as stored): `nota` and the
// taken-in-charge mark `vista`; both start empty and "0". A failure also gives `ok` 1.
void Leggi_Id_su_tb_peo_note_brondal(platform::Ambiente& ambiente, const QString& dipendente,
                                     const QString& giorno, const QString& ora, int& ok, QString& nota,
                                     QString& vista);

// The first-shift entry of a weekday (1 Sunday to 7 Saturday) of a module: "hh:mm", "" for none.
void Leggi_Id_tb_peo_orario(platform::Ambiente& ambiente, const QString& sede, int modulo, int giorno,
                            int& salta, QString& orario);

// The employee of a badge: his id and "surname name".
void Leggi_Id_Badge_su_tb_cnl_dip(platform::Ambiente& ambiente, const QString& badge, int& ok, QString& dipendente,
                                  QString& nome);

// The "surname name" of an employee, untrimmed.
void Leggi_Id_Dip_su_tb_cnl_dip(platform::Ambiente& ambiente, const QString& dipendente, int& ok, QString& nome);

// The justification code that a terminal keypad number stands for, among the codes of the staff
// kind and school order given.
void Leggi_Id_Causale_Timbratura_su_tb_peo_assb(platform::Ambiente& ambiente, int numero, const QString& ata,
                                                const QString& ordine, int& ok, QString& codice);

// A justification code of the staff kind and school order given (the code is looked up without
// blanks). Each out value is set only when its column holds one.
struct Giustificativo_Trovato {
  QString descrizione;
  QString tipo;       // fs_assb_tp_riga
  QString recupero;   // fs_assb_recupero
  int tastiera = 0;   // fi_assb_int
};
void Leggi_Id_tb_peo_assb(platform::Ambiente& ambiente, const QString& codice, const QString& ordine,
                          const QString& ata, int& ok, Giustificativo_Trovato& trovato);

}  // namespace attendance::gestione
