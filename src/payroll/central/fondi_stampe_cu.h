#pragma once

// The lines of the funding ledger's two prints: the details of one chapter and the general summary
// of the chapters, their page headers, rows and totals.

#include "output/impaginazione.h"

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

// The layouts the ledger sets at its load: the details (area 0) and the summary (area 2).
inline const QString Campi_Dettagli_FI = QStringLiteral("010203");
inline const QString Larghezze_Dettagli_FI = QStringLiteral("039920");
inline const QString Campi_Riepilogo_FI = QStringLiteral("010203040506");
inline const QString Larghezze_Riepilogo_FI = QStringLiteral("040878121212");

// The school, the selections and the separator of a print run.
struct Selezioni_Stampa_FI {
  QString Br;
  bool stampante = false;  // column lines begin with the separator only on the printer
  QString scuola;
  QString anno;
  QString capitolo;
  QString piano;
  QString oggetto;
};

// Lines 1, 2, 3 and 5 to 7 of a central-payroll page header from the column widths and the two
// caption rows: the "=" rule, the school and its sheet number, the "=" rule again, the column rule
// and the captions, each cell padded or cut to its width and followed by the separator.
output::Righe_Intestazione Intestazione_Colonne_CU(const Selezioni_Stampa_FI& s, const QString& larghezze,
                                                   const QStringList& didascalie6, const QStringList& didascalie7);

// The page header of the chapter details: the "=" rule, the school and sheet line, the title with
// year, chapter and plan, the object, the column rule and the two caption rows.
output::Righe_Intestazione Intestazione_Dettagli_FI(const Selezioni_Stampa_FI& s, const QString& larghezze);
// The page header of the general summary: the title names the year unless "9999" and the chapter
// when one is given; a title longer than the rule takes line 3 as well.
output::Righe_Intestazione Intestazione_Riepilogo_FI(const Selezioni_Stampa_FI& s, const QString& larghezze);

// A column line: each value laid out by its FormattaStringa kind to its width and followed by the
// separator, after a leading separator on the printer.
struct Cella_FI {
  QString valore;
  int tipo;
};
QString Riga_Colonne_FI(platform::Ambiente& ambiente, const Selezioni_Stampa_FI& s, const QString& larghezze,
                        const QList<Cella_FI>& celle);

// An amount as the cells take it: the text read as a number and written back plain.
QString Importo_Cella_FI(const QString& testo);
QString Importo_Cella_FI(double valore);

}  // namespace payroll::cedolino_unico
