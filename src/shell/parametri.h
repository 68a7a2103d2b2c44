#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace shell {

// The program folder: the install's data folder (manuals, Elementi.txt, shipped templates), with a
// final "/". Also sets Path_Ini_Condiviso: the folder of the local key "Path_Ini_Condiviso" (section
// "AMBIENTE"), or the local settings file's own folder when none is set, with one final "/".
QString Leggi_Path_Programma(platform::Ambiente& ambiente);

// Sets the version strings (Versione_Programma, Data_Versione).
void Imposta_Versione(platform::Ambiente& ambiente);

// Reads the host's work-area settings file of Cod_Area (Path_Voved + Cod_Area + ".INI", found
// whatever the case of its name) into Scuola_Selezionata, Anno_Selezionato, Anno_Scol_Selezionato
// and Path_Data_Base. When the area is not installed, or on any other error, it tells the person and
// throws Fine_Programma.
void leggi_Parametri_Generali(platform::Ambiente& ambiente);

// The shared folder that a value of the local key "Path_Ini_Condiviso" stands for: that folder, or
// the local settings file's own folder when the value is empty; native, with one final "/".
QString Cartella_Condivisa(const platform::Ambiente& ambiente, const QString& valoreChiave);

// A folder as the settings write it ("C:\CONDIVISO", "/srv/condivisa/") as a native path with one
// final "/"; "" stays "".
QString Cartella_Nativa(const platform::Ambiente& ambiente, const QString& cartella);

// A file or folder as a message names it: in this machine's own form, whether the text is written
// as the settings write it ("C:\PRESENZE\TIMB.003"), is native already or mixes the two
// ("/srv/uscita/UniEMensInd\x.xml"); a final separator is kept.
// Every message that names a file or folder builds that name here, never from the text it was given.
QString Percorso_Nativo(const platform::Ambiente& ambiente, const QString& percorso);

}  // namespace shell
