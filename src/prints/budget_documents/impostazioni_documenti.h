#pragma once

#include "output/definizioni.h"

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class Ambiente;
class Host;
}  // namespace platform

namespace prints::budget_documents {

// The settings of the budget documents, section [AMBIENTE]: the RTF editor from the local settings,
// the templates folder, the documents folder and the territorial area with its three
// representatives from the shared settings. A key that is missing gives "".
struct Impostazioni_Documenti {
  QString Editor_Rtf;
  QString Path_Testi;
  QString Path_File_Rtf;
  std::array<QString, 4> Vet_Ambito;
};

// Reads them in the order above; a key that cannot be read is told ("Si è verificato l'errore"
// followed by its number and " in leggi_Par_FlPrg_D") and the next is read.
Impostazioni_Documenti Leggi_Par_Fl_Prg_D(platform::Ambiente& ambiente);

// The template list of the window: an empty entry 0, then the ".rtf" files of `cartella` (native,
// any letter case) in name order. `indice` is the entry of `scelto`, found by its name; -1 when it is
// no longer there (or none was chosen), so a refresh never picks another template by position.
// A folder that cannot be read is told (Leggi_Lista_Testi) and lists the empty entry only.
QStringList Leggi_Lista_Testi(platform::Ambiente& ambiente, const QString& cartella, const QString& scelto,
                              int& indice);

// The sections of saved selections of the two document modes and the built-ins each starts with.
QString Sezione_Selezioni(const QString& modo);
QStringList Selezioni_Predefinite(const QString& modo);

// Reads the saved selections of `modo`; an empty section first gets its built-ins (tried once).
// Gives how many were read.
int Leggi_Selezioni_Documenti(platform::Ambiente& ambiente, const QString& fileIni, const QString& modo,
                              output::Elenco_Stampe_Salvate& Stampe_Salvate);

// The value saved for a selection: "|" description "|" template "|||||0|".
QString Valore_Selezione(const QString& descrizione, const QString& modello);

// The message of a typed template name that does not end in ".rtf".
inline const QString Testo_Estensione_Rtf = QStringLiteral("Il nome del file deve avere l'estensione .RTF");

// The file name of a template typed on the window, checked when the field is left: "" when it is
// good, otherwise the message to show (the focus then goes back to the field).
QString Controlla_Nome_Testo(const QString& nome);

}  // namespace prints::budget_documents
