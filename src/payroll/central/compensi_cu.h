#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace payroll::cedolino_unico {

// One NoiPA compensation: its code, its line (code, a blank and the description) and its
// sub-compensation lines of 35 characters, in order.
struct Compenso_CU {
  QString codice;
  QString riga;
  QStringList sotto_righe;
};

// The seventeen compensations: positions 1 to 14 accessory pay, 15 to 17 supply-teacher salaries.
const QList<Compenso_CU>& Tabella_Compensi_CU();
inline constexpr int Primo_Compenso_Stipendi = 15;
inline constexpr int Larghezza_Sotto_Riga = 35;

// A sub-line whose description is a run of "X": kept in the table, left out of the pickers.
bool Sotto_Riga_Segnaposto(const QString& sotto_riga);

// The lookup of the table. `chiave` "0" gives the number of entries in `compenso` ("17"), leaving
// `sotto_compensi` as passed; a position ("1" to "17") or a code (exactly, with regard to case)
// gives the entry's line and its sub-lines joined. A non-empty `sotto_chiave` then selects the
// first sub-line with that code; when none has it `non_trovato` is 1 and `sotto_compensi` keeps
// all of them. A key that no entry has: `non_trovato` 1, both texts empty.
void Leggi_Lista_Compensi_CU(short& non_trovato, const QString& chiave, const QString& sotto_chiave,
                             QString& compenso, QString& sotto_compensi);

}  // namespace payroll::cedolino_unico
