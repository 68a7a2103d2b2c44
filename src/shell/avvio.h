#pragma once

#include <QString>

namespace platform {
class Ambiente;
class Host;
}  // namespace platform

namespace shell {

// The suite's title, first in the main window's caption.
inline const QString Titolo_Suite = QStringLiteral("Brondal Report");

// The main window's caption: the title, " Versione ", the version as three dot-separated pairs and
// Data_Versione ("Brondal Report Versione 01.00.00 del 01/01/2020").
QString Caption_Finestra_Principale(platform::Ambiente& ambiente);

// Start-up step 1, on Windows only: a settings file that an older installation left in the Windows
// folder becomes the local settings file when there is none yet. When there is one, the person is
// told once and the old file is renamed ("BrondalReport.ini.old"); the local file is never
// overwritten. It runs before anything writes the local settings.
void Recupera_Ini_Vecchio(platform::Host& host, const QString& fileVecchio, const QString& fileLocale);

// The main window's load: the program's folders, the connection to the host database, the password
// table, the main school, the version, the administrator and the last user, and the shared-folders
// dialog when the shared folder set has no settings file. False when the program must end; the
// person has been told why.
bool Avvio(platform::Ambiente& ambiente);

// The main school's texts (Cod_Fis_Scuola, Cod_Mec_Scuola): the first school, in id order, whose tax
// code is not blank (Null reads as blank). Nothing changes when no school has one. The start-up reads
// them; a window run without it reads them the same way, only while they are still empty.
void Leggi_Scuola_Principale(platform::Ambiente& ambiente);

// "U&SCITA" and the main window's close box: "Confermi l'Uscita dal programma?"; true on Yes.
bool Conferma_Uscita(platform::Ambiente& ambiente);

// The main window's unload: closes the open forms, then the connection. False, with the connection
// left open, when a form refuses to close. An error is told to the person and the unload goes on.
bool Chiudi_Form_Principale(platform::Ambiente& ambiente);

}  // namespace shell
