#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Ambiente;
}

// The exchange folder of the time clocks and its month folders: the month folder proposed for a
// reader model, the names a month folder may take, and the listing of the punch files.
namespace attendance::gestione {

inline const QString Testo_Cartella_Non_Valida = QStringLiteral("Il nome della cartella non è valido");

// The month folder proposed for the reader model and the first day of the period (yyyymmdd):
// "yyyy-mm" for model 0, "PRE-yyyy" for model 4, none for the others.
std::optional<QString> Proposta_Mese_File(int rilevatore, const QString& dt_in_r);

// A month folder is one name: empty, or without "\", "/", ":" and "..".
bool Nome_Cartella_Valido(const QString& nome);

// The month folder as the field keeps it once left: right-trimmed, in capitals.
QString Mese_File_Digitato(const QString& testo);

// The folder of the punch files: the exchange folder (ending in "\"), plus the month folder and
// "\" when there is one.
QString Cartella_Timbrature(const QString& path_file, const QString& mese_file);

// Lists the punch files: `path_file` gets its final "\"; the exchange folder is created when
// missing, and when it cannot be reached the person is told and `fine` is 1 with the list empty;
// the month folder is created when missing ("La cartella <...> è vuota"); a disk that refuses to
// create it is offered "Riprova"/"Annulla", and Annulla gives `fine` 1. The names matching
// `est_file` (Windows wildcards, no folders, no hidden files) come sorted by name without regard to
// case. Messages carry the information icon and `titolo`.
QStringList Leggi_Lista_File(platform::Ambiente& ambiente, const QString& titolo, QString& path_file,
                             const QString& mese_file, const QString& est_file, int& fine);

// True for the name of a log written beside the punch files (".log" in any case).
bool File_Di_Log(const QString& nome);

}  // namespace attendance::gestione
