#pragma once

#include <QString>

#include <optional>

namespace platform {
class Ambiente;
}

// The punch typed by hand in the punch window: its time as typed, the next free second of a
// minute, and the deletion of a punch with its note.
namespace attendance::gestione {

// The time field once left: "hhmm" with its rules (3 digits get a leading 0, 1 or 2 digits are the
// hours, 4 or more keep the last 4, minutes above 59 carry into the hour, anything past 23:59 is
// 00:01), shown "hh:mm". An empty text or "00:00" gives "00:00".
QString Ora_Digitata(const QString& testo);

// The time itself when no punch of the employee and day (yyyy-mm-dd) has it; else the next second
// of the same minute that is free ("hh:mm" becomes "hh:mm:01"). Nothing when every second up to :59
// is taken. Failures throw platform::Errore.
std::optional<QString> Secondo_Libero(platform::Ambiente& ambiente, const QString& dipendente, const QString& giorno,
                                      const QString& ora);

// Deletes the punch of the employee, day (yyyy-mm-dd) and time ("hh:mm" or "hh:mm:ss", found by its
// time of day) and its note rows, in one transaction. A failure undoes both, is shown naming
// Delete_Su_tb_peo_bdgedef and gives false.
bool Delete_Su_tb_peo_bdgedef(platform::Ambiente& ambiente, const QString& dipendente, const QString& giorno,
                              const QString& ora);

}  // namespace attendance::gestione
