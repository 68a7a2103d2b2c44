#pragma once

// The records of one person in the yearly withholding-tax file: the 89-character positional part
// in front of the person's code-and-value fields, and the split over two records.

#include <QString>

namespace platform {
class Host;
}

namespace returns::m770 {

// Length of a record of the final file and of a record of the yearly LOG files.
inline constexpr int LRec770 = 1900;
inline constexpr int LRecTmp = 10000;
// The positional part, and the code-and-value fields one record can carry after it.
inline constexpr int Lunghezza_Parte_Posizionale = 89;
inline constexpr int Campi_Per_Record = 75;
// Fields of one person that two records can carry.
inline constexpr int Campi_Per_Dichiarazione = 2 * Campi_Per_Record;

// What the positional part takes from outside the person's fields.
struct Codici_Posizionali {
  QString Cod_Fis_Istituto;  // the principal institute's fiscal code
  QString Cod_Fis_Brondal;   // the software producer's fiscal code
};

// The positional part of a record of type `Tipo_Record` ("G", "H") of module `Modulo` for the person
// whose first field `Record` begins with: the type at 1, the institute's code at 2-17, the module
// at 18-25 with zeros in front, the person's fiscal code (the value of the first field) at 30-45,
// the producer's code at 74-89, blanks elsewhere. A field without a value is blanks over its
// width, so every field stands at its place.
QString Parte_Posizionale(platform::Host& host, const QString& Record, const QString& Tipo_Record, int Modulo,
                          const Codici_Posizionali& Codici);

// What Prepara_Record_Campi_Posizionali did.
enum class Esito_Record {
  Uno,         // the fields fit in one record; `Secondo` is empty
  Due,         // 76 to 150 fields: the first 75 in `Record`, the rest in `Secondo`
  Troppi_Campi // more than 150 fields: nothing is made, both texts are empty
};

// Turns the person's code-and-value fields in `Record` (as stored in the LOG file) into the first
// 1900-character record of the final file, and into `Secondo` the second record when they are more
// than 75: each is the same positional part, the fields, blanks up to 1897, "A" at 1898, CR LF.
Esito_Record Prepara_Record_Campi_Posizionali(platform::Host& host, QString& Record, QString& Secondo,
                                              const QString& Tipo_Record, int Modulo,
                                              const Codici_Posizionali& Codici);

}  // namespace returns::m770
