#pragma once

// The nine files that SIDI Inventario imports and the rules by which their fields are written.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace exchange::inventory {

// The file names, by the index 1 to 9 of the set.
const std::array<QString, 10>& Nome_File_Export();
inline constexpr int File_Testata = 1;
inline constexpr int File_Sede = 2;
inline constexpr int File_Ubicazioni = 3;
inline constexpr int File_Tipologie = 4;
inline constexpr int File_Beni = 5;
inline constexpr int File_Mobili = 6;
inline constexpr int File_Valori_Mobiliari = 7;
inline constexpr int File_Biblioteca = 8;
inline constexpr int File_Immobili = 9;

// The field that keys each file (1 = first field), 0 for a file without key.
int Campo_Chiave(int indice);

// The 16 characters SIDI refuses in a text (euro, "_", "'", "!", right double quote, "£", "$",
// "&", "(", ")", "?", "^", "]", "[", "*", "|") each become a blank; the length stays.
QString Campo_Con_Car_Speciali(const QString& testo);

// An amount as the files write it: rounded to two decimals half away from zero, comma decimals,
// no thousands separator, no trailing zeros ("122", "119,99", "1234,5", "0").
QString Importo_Sidi(double valore);

// A number written in the Italian way ("1.500,00", "122", "119,99"): "." groups, "," decimals
// (platform::text::parseNumber). Nothing when the text is not such a number.
std::optional<double> Numero_Italiano(const QString& testo);

// The number text of a code ("0012" gives "12"): its leading number, without blanks or zeros.
QString Numero_Testo(const QString& codice);

// The recodings of SIDI.
QString Tipo_Ubicazione_Sidi(const QString& tipo);    // "1" 5, "2" 1, "3" and "4" 6, else as it is
QString Causale_Sidi(const QString& causale);         // 40 2, 41 3, 50 4, 51 5, else 1
QString Condizione_Sidi(const QString& condizione);   // "N" 1, "U" 2, "I" 3, else empty
int Tipo_Bene(const QString& categoria);              // 4 for "5" or "E" (library), else 1
QString Codice_Categoria_Tipo(const QString& categoria);    // field 3: "2" for "3"/"C", else "1"
QString Codice_Categoria_Voce(const QString& categoria);    // field 4: "1", "6", "9", "6", "16"

// The origin note of a good carried over from another inventory:
// "Inv.Origine:01. Valore:1.500,00. Data:12/03/2001-Sedia".
bool Ha_Nota_Origine(const QString& descrizione);  // "Inv.Origine:" and ". Valore:"
// The value text of the note, when the description holds ". Valore:".
std::optional<QString> Valore_Nota_Origine(const QString& descrizione);
// The 10 characters after ". Data:", when the description holds it.
std::optional<QString> Data_Nota_Origine(const QString& descrizione);

// A date as the files write it, "dd/mm/yyyy"; empty for Null. A typed date with blanks
// ("1 /2 /2024") has them made zeros ("01/02/2024").
QString Data_Sidi(const QVariant& data);
QString Data_Digitata_Sidi(const QString& testo);

}  // namespace exchange::inventory
