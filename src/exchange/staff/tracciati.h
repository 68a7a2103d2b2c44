#pragma once

// The staff exchange set: Ana_Dip.txt (one personal record a line), Ser_Dip.txt (one service
// period a line) and Ass_Dip.txt (one absence a line), each field followed by "|". The layouts say,
// field by field, which column the field carries, how the export writes it and how the import
// stores it, with the width the column takes.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace exchange::staff {

// The separator of every file of the set.
inline constexpr QChar Br = QLatin1Char('|');

inline constexpr int File_Anagrafe = 1;  // "Ana_Dip.txt"
inline constexpr int File_Servizi = 2;   // "Ser_Dip.txt"
inline constexpr int File_Assenze = 3;   // "Ass_Dip.txt"
QString Nome_File_Personale(int file);

enum class Tipo_Campo {
  Id_Origine,        // the id of the exporting database: ties the lines, never stored
  Testo,             // at most `larghezza` characters
  Codice_Fiscale,    // not empty, at most `larghezza` characters
  Data,              // "dd/mm/yyyy" or empty
  Data_Richiesta,    // "dd/mm/yyyy", never empty
  Intero,            // digits or empty
  Valore_Numerico,   // the number its leading digits give (0 without any)
  Decimale_Punto,    // "18.5" or empty (empty stores 0)
  Decimale_Virgola,  // "18,5" or empty
  Iban,              // country "-" check digits "-" the rest of the IBAN
  Anni,              // "2010/2011" or "2010"
};

enum class Scrittura {
  Valore,          // the column must hold a value: a Null is reported and written empty
  Valore_O_Vuoto,  // a Null is written empty
};

enum class Lettura {
  Sempre,        // stored even when empty
  Se_Non_Vuoto,  // stored only when not empty
  Mai,
};

struct Campo_Personale {
  int posizione;
  const char* colonna;  // for Iban and Anni the first of their columns
  Tipo_Campo tipo;
  int larghezza;
  Scrittura scrittura;
  Lettura lettura;
};

struct Tracciato_Personale {
  int file;
  const char* tabella;
  QList<Campo_Personale> campi;  // positions 0 to size() - 1
};

const Tracciato_Personale& Tracciato_Anagrafe();
const Tracciato_Personale& Tracciato_Servizi();
const Tracciato_Personale& Tracciato_Assenze();
const Tracciato_Personale& Tracciato_Del_File(int file);

// The IBAN columns of field 35 of Ana_Dip.txt and the two years of field 20 of Ser_Dip.txt.
inline constexpr const char* Colonne_Iban[3] = {"fs_dip_ib_copa", "fs_dip_ib_c1", "fs_dip_ib_c2"};
inline constexpr const char* Colonne_Anni[2] = {"fs_scol_anno1", "fs_scol_anno2"};

// The same names as texts, made once: every line of a set reads or stores them. For each field of
// `tracciato` its column, in the order of the fields.
const QStringList& Colonne_Del_Tracciato(const Tracciato_Personale& tracciato);
const QString& Colonna_Iban(int parte);  // 0 to 2
const QString& Colonna_Anni(int anno);   // 0 or 1

}  // namespace exchange::staff
