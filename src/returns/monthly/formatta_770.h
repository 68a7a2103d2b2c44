#pragma once

// The fields of the telematic records (DMA, 770): one formatter for every value, positional or not,
// the 24-character code-and-value field, the appender the quadro builders share and the reader that
// finds a field's value again in a record.

#include <QString>

namespace platform {
class Host;
}

namespace returns::monthly {

// Width of the value of a code-and-value field, and of the whole field.
inline constexpr int Larghezza_Valore_Campo = 16;
inline constexpr int Larghezza_Campo_Non_Posizionale = 24;

// Formats `Valore` by its field type ("AN", "PR", "CB", "CB12", "CF", "CN", "PI", "DT", "DN", "DA",
// "D4", "D6", "PC", "QU", "NU", "NP", "VP", "VN", "N1" to "N16"; case-sensitive) and returns it; the
// result is also left in `Valore`.
// `Lunghezza` > 0 asks for a positional field of that width ("CN"/"PI" force 11, "DT"/"DN" 8, and
// write it back); 0 asks for the 16-character value of a code-and-value field, and becomes 16.
// `Decimali` ("VP", "VN", "PC", "QU" only) receives the position of the first "," once the first "."
// has become ",", 0 when there is none. `Continua` is emptied and, for a text ("AN", "PR") longer
// than 16 in a code-and-value field, receives "+" and its characters from the 17th on.
// "DT" and "DN" rewrite a date (d/m/yyyy, dd/mm/yyyy or a date value of the database) as
// "ddmmyyyy"; any other text is aligned as it stands.
// An unknown type gives the trimmed, upper-case value unchanged, width untouched.
// A value the type cannot take (a "NU" that is no number) is told with the critical icon; the value
// and the result are then empty, so that the field is left out.
//
// The same procedure serves the yearly withholding-tax return (`Variante` Modello_770), whose
// fields differ in a few rules: `Lunghezza` is only read (never written back); "CF" is 16
// characters whatever the width; "PC" and "QU" keep their decimals as they come; "VP", "VN", "NU",
// "NP" and "N1" to "N16" read the value as an Italian number ("," decimals, "." thousands), apply
// the rounding that `Decimali` then carries (1 the whole part, 2 the whole part plus 1 when the
// fraction is above 0.499, any other value none; never written back) and write it back ("VP"/"VN"
// with "," and at least two decimals, the others with "."); a numeric value that is empty ("VP" and
// "VN" excepted, which take it as 0) or no number is an error.
enum class Variante_Formato {
  Mensile,      // the monthly returns
  Modello_770,  // the yearly withholding-tax return
};
QString Formatta_770(platform::Host& host, QString& Valore, const QString& Tipo, int& Lunghezza,
                     int& Decimali, QString& Continua, Variante_Formato Variante = Variante_Formato::Mensile);

// The yearly return's variant for a caller with the width and the rounding in hand.
inline QString Formatta_770(platform::Host& host, QString& Valore, const QString& Tipo, Variante_Formato Variante,
                            int Lunghezza, int Arrotondamento, QString& Continua) {
  return Formatta_770(host, Valore, Tipo, Lunghezza, Arrotondamento, Continua, Variante);
}

// What Aggiungi_Campo did.
enum class Esito_Campo {
  Saltato,   // empty value (or empty once formatted): nothing written
  Scritto,   // one field, or a text with its continuation, written whole
  Troncato,  // a text longer than 31 characters: its characters after the 31st are not written
};

// Appends `Valore` of type `Tipo` to `Record` as code-and-value fields under the code made of
// `Quadro`, `Modulo` and `Campo` (three digits each, zeros in front). A text longer than 16
// characters continues in one more field of the same code ("+" and characters 17 to 31).
// `Vuoto_Se_Blank`: a value of blanks only counts as empty (the pension-fund quadro's rule).
Esito_Campo Aggiungi_Campo(platform::Host& host, QString& Record, const QString& Quadro, int Modulo,
                           int Campo, const QString& Valore, const QString& Tipo,
                           bool Vuoto_Se_Blank = false);

// The same under a code given whole (8 characters: "E0001A37", "Z1002A25"). With `Continua_Testo`
// false a remainder is not written (the field is formatted once).
Esito_Campo Aggiungi_Campo(platform::Host& host, QString& Record, const QString& Codice,
                           const QString& Valore, const QString& Tipo, bool Vuoto_Se_Blank = false,
                           bool Continua_Testo = true);

// The 8-character code of field `Campo` of module `Modulo` of `Quadro` ("D0001005").
QString Codice_Campo(const QString& Quadro, int Modulo, int Campo);

// The value of field `Codice` in `Testo`: the 16 characters after its first occurrence, followed,
// for each later field of the same code, by its 15 characters after the "+". Empty when the code is
// absent. Returned as stored, fill blanks included.
void Ricerca_Valore_Campo(const QString& Codice, const QString& Testo, QString& Valore);

}  // namespace returns::monthly
