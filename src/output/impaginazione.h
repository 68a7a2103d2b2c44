#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class Ambiente;
}

namespace output {

// The page frame shared by the parametric reports that print a table of columns: the header lines
// 1 to 10 (element 0 unused) are 1-3 the school box with the sheet number, 4 the title, 5 the column
// rule, 6 the column titles, 8 the blank columns.
using Righe_Intestazione = std::array<QString, 11>;

// The line followed by `riempimento`, cut to `larghezza` - 1 characters and closed by the separator:
// exactly `larghezza` long. A line one character short that already ends with the separator gets
// the filling before it, so that it never ends with two separators.
QString Chiudi_Riga(const QString& riga, QChar riempimento, int larghezza, const QString& Br);

// The page width of a run whose column rule (line 5) is built: on the printer with 80 characters or
// fewer it asks for the 80 columns (Chiede_80_Colonne). At 80 or 132 the rule, the titles and the
// blank columns are brought to that width with the separator in its last column; a wider rule stays
// as built. Gives the width, which is also the width of the running print (Larghezza_Stampa), so
// that every line of the run is brought to it.
int Imposta_Larghezza_Colonne(platform::Ambiente& ambiente, Righe_Intestazione& righe, const QString& Br);

// Lines 1 to 3: "=" across the width, then "=== ", the school text blank-padded or cut to the width
// less 23, a blank, "Foglio n. 0000 ===", then "=" again.
void Righe_Scuola(Righe_Intestazione& righe, int larghezza, const QString& scuola);

// Writes the page number (its last four digits) over the "0000" of "Foglio n. 0000 ===" at the end of
// line 2; a line of fewer than eight characters stays as it is.
void Numera_Foglio(QString& riga2, int npag);

// Starts a page of the report: after the first one (`Primst` 1) a blank line on the printer and a new
// page on the device, else `Primst` becomes 1; then the top margin, each header line 1 to 7 that is
// not empty, line 8 (the blank columns) when `conRiga8`, and the column rule once more. Gives the
// lines left for the page's body.
int Inizia_Pagina(platform::Ambiente& ambiente, const Righe_Intestazione& righe, int& Primst,
                  const QString& Br, bool conRiga8 = false);

// A body line blank-filled to the width of the running print (Larghezza_Stampa: 80 in the
// 80-column mode, else the widest of 132 and the column rule) and closed by the separator; a line
// that long or longer, and every line of a file, stays as it is.
void Completa_Riga(platform::Ambiente& ambiente, QString& riga, const QString& Br);

// A line of free text (a print's closing line, its legend) as lines of the running print's width:
// folded at its blanks when it is longer (each further line begins as the first one does on the
// printer, with the separator), then each one completed as Completa_Riga does. On a file the line as
// it is.
QStringList Righe_Complete(platform::Ambiente& ambiente, const QString& riga, const QString& Br);

}  // namespace output
