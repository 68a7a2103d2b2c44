#pragma once

// The yearly withholding-tax file: records A and B, each employee's declaration (record G, with
// its continuation when it has more than 75 fields) and each self-employed person's (record H) as
// the LOG files of the year keep them, then J and Z. The file is put in place only when whole.

#include "returns/m770/record_ab.h"
#include "returns/m770/record_jz.h"

#include <QString>

namespace platform {
class Ambiente;
class Host;
}  // namespace platform

namespace returns::m770 {

// "Mod_770_" + year + ".TXT" in the folder "770\" under `Path_Files`, as the settings write it.
QString Nome_File_Definitivo(const QString& Path_Files, const QString& Anno_Sel);

// Tells that the LOG file `Nome_File` has no declarations: "Non esistono <Certificazioni relative
// ai Lavoratori Dipendenti> " for a name whose last 14 characters begin with "G" and end with
// ".LOG", else "... relativo ai Lavoratori Autonomi> ".
void Messaggio_File_Mancante(platform::Host& host, const QString& Titolo, int Tp_ver, const QString& Nome_File);

// Whether the LOG file `Nome_File` (native path) gives declarations: `Fine` is left as it is when
// it does, else (a missing file, an empty one, or one whose only line is empty) it is told and
// `Fine` becomes 1 (`Tp_ver` 0) or 2 (any other `Tp_ver`).
void Verifica_Esistenza_file(platform::Host& host, const QString& Titolo, int Tp_ver, const QString& Nome_File,
                             int& Fine);

// What the final file takes from the window.
struct Contesto_File_Definitivo {
  QString Titolo;      // the window's caption, the title of its messages
  QString Path_Files;  // the output root, as the settings write it
  QString Anno_Sel;    // the fiscal year
  Letture_Frontespizio Letture;
  Dati_Frontespizio Dati;
};

// What the run did.
struct Esito_File_Definitivo {
  bool Generato = false;
  int Tot_Rec_G = 0;      // records G, continuations included
  int Tot_Rec_G_Bis = 0;  // continuation records G
  int Tot_Rec_H = 0;      // records H
  Totali_770 Totali{};
};

// Writes the final file and tells the person how it went: the success with the file's name, or,
// after any failure (a record that cannot be written, a declaration of more than 150 fields, ...),
// that the file was not made, an older one staying as it was. When neither LOG file gives
// declarations no final file remains, an older one included.
Esito_File_Definitivo Genera_File_Definitivo(platform::Ambiente& ambiente, const Contesto_File_Definitivo& Contesto);

}  // namespace returns::m770
