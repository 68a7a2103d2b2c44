#pragma once

// The export of the staff exchange: the employees of this database that pass the selection, in
// order of tax code, each as its personal record in Ana_Dip.txt, its service periods in
// Ser_Dip.txt and its absences in Ass_Dip.txt. The three files are written under temporary names
// and put in place at the end of the run; an old file of the set that got no line is deleted.

#include "exchange/staff/selezione.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Ambiente;
}
namespace platform::db {
class Recordset;
}

namespace exchange::staff {

// The lines of the current row of each table (the column missing or Null where the layout wants a
// value is reported with the field error box and written empty).
QString Riga_Anagrafe(platform::Host& host, const platform::db::Recordset& dip);
QString Riga_Servizio(platform::Host& host, const platform::db::Recordset& serv);
QString Riga_Assenza(platform::Host& host, const platform::db::Recordset& asse);

// "Si è verificato un errore sul campo " + Str(campo) + " della Sub " + procedura + separatore +
// "L'elaboraz.ne riprende dal campo successivo:" LF CR numero "-" descrizione
QString Testo_Errore_Campo(int campo, const QString& procedura, long numero, const QString& descrizione);

// The files of the set already in `cartella`.
QStringList File_Esistenti(const QString& cartella);

// Runs the export into `cartella` (native). Gives the employees exported, nothing when the person
// gave up at a disk fault (the old set then stays as it was).
std::optional<int> Esporta_Personale(platform::Ambiente& ambiente, const QString& titolo, const QString& cartella,
                                     Selezione_Personale& selezione);

}  // namespace exchange::staff
