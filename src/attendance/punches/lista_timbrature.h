#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform {
class Ambiente;
}

// The punch list of one employee in the punch window: one 52-character line a punch, a dashed line
// where the day changes; newest first for the manual entry, oldest first (entries and exits only,
// counted by day) for the coherence check.
namespace attendance::gestione {

inline const QString Intestazione_Lista_Timbrature = QStringLiteral("|Data      |hh:mm:ss|e/u|Descrizione Operazione     |");

// "|" then 10, 8, 3, 22 and 4 dashes between bars: 52 characters beginning with "|--".
QString Separatore_Lista_Timbrature();

// One stored punch as read.
struct Timbratura_Letta {
  QString dipendente;
  QVariant giorno;  // fd_bdgdef_day
  QVariant ora;     // ft_bdgdef_hour
  QVariant eu;      // fs_bdgdef_eu
  QVariant fn;      // fs_bdgdef_fn
};

// Where the code lookups of a line look.
struct Chiavi_Lista {
  QString sede;  // site of the schedule modules
  QString ata = QStringLiteral("1");
  QString ordine = QStringLiteral("SS");
};

// The time column: "hh:mm:ss" of the stored time of day, "00:00:00" for Null or midnight.
QString Ora_Lista(const QVariant& ora);

// The line of a punch: day, time, kind letter with its mark, the description (the exit's
// justification, "(#)" in front when the punch has a note; the entry's module; the fixed text of a
// correction or a note), and the code.
QString Riga_Lista_Timbrature(platform::Ambiente& ambiente, const Timbratura_Letta& t, const Chiavi_Lista& chiavi);

struct Lista_Operazioni {
  QStringList righe;
  int Fine_R = 0;                 // 1: the check stopped at a day with an odd count
  QString giorno_dispari;         // that day, yyyymmdd
  QString Dati_Incoerenza;        // see Leggi_Lista_Operazioni
};

// The employee's punches of the period (yyyymmdd, both days included). For the manual entry
// (`verifica` false) newest first without phone calls, and without corrections and notes as asked.
// For the coherence check oldest first, entries and exits only, stopping at the first day whose
// count is odd: when a later punch follows it, Dati_Incoerenza holds that punch's day
// "dd/mm/yyyy", its time and the time of the odd day's last punch as "hh.mm.ss", and the last entry
// code read as four characters (nothing when no entry was read). Failures throw platform::Errore.
Lista_Operazioni Leggi_Lista_Operazioni(platform::Ambiente& ambiente, const QString& dipendente, const QString& dt_in_r,
                                        const QString& dt_fi_r, bool verifica, bool escludi_rett, bool escludi_note,
                                        const Chiavi_Lista& chiavi);

}  // namespace attendance::gestione
