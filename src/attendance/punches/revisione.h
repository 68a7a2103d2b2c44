#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace attendance::gestione {

inline const QString File_Vista_Rettifiche = QStringLiteral("Vista_Ret.log");

// The lines of "Vista_Ret.log" for an employee: the four header lines (127 characters), then one
// line a correction ("2") or note ("3") of the period (days yyyy-mm-dd, both included) by date and
// time: kind letter, seen mark ("V" for "1", a blank otherwise), name (20), day, time (8), the note
// (trimmed, cut to 210). `elencate` counts the data lines. Failures throw platform::Errore.
QStringList Righe_Vista_Rettifiche(platform::Ambiente& ambiente, const QString& dipendente, const QString& dt_i,
                                   const QString& dt_f, bool escludi_rett, bool escludi_note, int& elencate);

}  // namespace attendance::gestione
