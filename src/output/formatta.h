#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace output {

// The kinds of FormattaStringa.
namespace Tipi_FormattaStringa {
inline constexpr int Testo_Sinistra = 0;  // trailing blanks dropped, padded or cut on the right
inline constexpr int Testo_Destra = 1;    // trimmed, blanks in front, a longer text keeps its end
inline constexpr int Numero = 2;          // "," decimals, "." thousands where they fit, "*" when too wide
inline constexpr int Data_Da_AAAAMMGG = 3;
inline constexpr int Data_Da_GGMMAAAA = 4;
inline constexpr int Intero = 5;  // rounded, zero-filled on the left
}  // namespace Tipi_FormattaStringa

// One print cell: `testo` laid out in `larghezza` characters by its kind. A width of 0 or less
// gives "". Numbers come as plain text with "." or "," as the decimal mark, never already
// formatted. Kind 2 takes 2 decimals when `decimali` is 0 (and writes 2 back), rounds half away
// from zero and never writes "-0,00"; with negative decimals it is kind 1 on the integer part.
// The dates are not cut to the width: the document templates rely on "dd/mm/yyyy" in 8 places.
// Throws platform::Errore 13 for a text that its kind cannot read, 5 for an unknown kind.
QString Formatta_Cella(const QString& testo, int tipo, int larghezza, int& decimali);

// The same cell as a listing or a preview prints it: a number never loses digits there, so a
// right-aligned number (kind 1, or kind 5) too wide for its cell fills it with "*", as kind 2 does.
// Records of files for outside bodies keep Formatta_Cella, with their own checks.
QString Formatta_Cella_Stampa(const QString& testo, int tipo, int larghezza, int& decimali);

// The value of a number's text as QString::toDouble reads it (0 when it is not one); a plain short
// number ("-123.45") is converted from its digits directly, as a print adds its amounts by the
// thousand.
double Valore_Numero(const QString& testo);
// As above, `ok` telling (as QString::toDouble's does) whether the text is a number at all.
double Valore_Numero(const QString& testo, bool* ok);

// Appends to `riga` the cell FormattaStringa gives `testo` in `larghezza` characters, for the text
// kinds straight into the line, without a text of the cell's own; any other kind through
// FormattaStringa, with its message on a value it cannot format. `testo` must not be `riga` itself:
// the line grows while the text is still read.
void Aggiungi_Cella(platform::Ambiente& ambiente, QString& riga, const QString& testo, int tipo, int larghezza);

// The field formatter of the reports: the printed cell (Formatta_Cella_Stampa), also left in `Testo`.
// On a value it cannot format it shows its error message and gives "", which also becomes `Testo`.
QString FormattaStringa(platform::Ambiente& ambiente, QString& Testo, int Tipo, int Larghezza, int& Decimali);
// The same for a value the caller keeps, with 0 decimals (two for a number).
QString FormattaStringa(platform::Ambiente& ambiente, const QString& Testo, int Tipo, int Larghezza);

// A field of a record of a file for an outside body: the cell Formatta_Cella gives, with the message
// of FormattaStringa on a value it cannot format.
QString Formatta_Campo_Record(platform::Ambiente& ambiente, const QString& Testo, int Tipo, int Larghezza);

}  // namespace output
