#pragma once

// The student exchange folder: where the office puts the workbooks it downloads and where the
// student exchange writes its files. The settings keep it in the Windows form ("C:\EXPORT\ALUNNI\"),
// as the parameters dialog writes it.

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace exchange::sidi_students {

struct Cartella_Scambio {
  QString path;     // as the settings hold it (or the default), the form that messages show
  QString nativa;   // the folder on this machine
  bool pronta = false;  // it exists, or was created now
};

// Reads the folder from the shared settings ("IMPORT EXPORT ALUNNI" / "Path_File_Import", default
// "C:\EXPORT\ALUNNI\") and creates it, with every folder on its way, when it is missing.
Cartella_Scambio Prepara_Cartella_Scambio(platform::Ambiente& ambiente);
// The same folder with another default, for a window whose own default differs.
Cartella_Scambio Prepara_Cartella_Scambio(platform::Ambiente& ambiente, const QString& predefinita);

// "Impossibile creare la cartella di scambio " + path + ". Indicarne un'altra con il tasto
// <Parametri>."
QString Testo_Cartella_Non_Creata(const QString& path);
// The exchange windows' refusal while their folder cannot be made: "La cartella <" + path + "> non è
// disponibile. Impostarla con il tasto <Parametri>."
QString Testo_Cartella_Non_Disponibile(const QString& path);

// The names of the ".xls" workbooks of the folder (any case of letters), sorted by name.
QStringList Leggi_Lista_File_Xls(const Cartella_Scambio& cartella);

// The native path of a file of the folder, found whatever the case of its name; empty when the
// folder is not ready.
QString Percorso_Nel_Scambio(const Cartella_Scambio& cartella, const QString& nome);

}  // namespace exchange::sidi_students
