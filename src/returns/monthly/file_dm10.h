#pragma once

// The DM10/M files of a month: one for the ordinary-pay INPS position ("DM10_CO_") and one for
// the accessory-pay position ("DM10_CA_"), each made of the position's records.

#include "returns/monthly/record_dm10.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

struct Scelte_File_DM10 {
  const Variabili_Anno& Variabili;
  // The job (0 DM10/M: the records joined on one line; 4 UniEMens: one record a line without its
  // last character) and "UniEMens Individuale" (the UniEMens files' folder).
  int Tipo_Lavoro = 0;
  bool UniEmens_Ind = false;
  QString Mese_Ril;
  QString Anno_Sel;
  QString Data_Stampa;
  QString Titolo;
};

// The folder of the files under the output folder: "DM10\", "UniEMens\" or "UniEMensInd\".
QString Cartella_DM10(int Tipo_Lavoro, bool UniEmens_Ind);
// The file of position `Tp_Posizione` as the parameters name it: output folder, folder,
// "DM10_CO_" or "DM10_CA_", month, "_", year, ".TXT".
QString Nome_File_DM10(const Scelte_File_DM10& scelte, int Tp_Posizione);

// Writes the month's files. Accessory pay without an accessory position (its office empty) is
// first moved into the full-time row of `Totali`. A position with pay gets its file, built whole,
// written beside it under ".tmp" and put in place; a position without pay gets none, and an
// earlier file of that month is renamed ".old" and the person told. A disk fault offers Retry and
// Cancel; cancelled, no file of the run is put in place and the result is false.
bool Scrivi_Files_DM10(platform::Ambiente& ambiente, const Scelte_File_DM10& scelte, Tabella_Totali_DM10& Totali);

}  // namespace returns::monthly
