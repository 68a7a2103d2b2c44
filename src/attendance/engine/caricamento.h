#pragma once

#include "attendance/engine/stato.h"

#include <QVariant>

namespace platform {
class Ambiente;
}

// The employee's month as VOVED knows it: absences, schedule modules, credit and debit entries,
// and the leave of the two school years.
namespace attendance::engine {

enum Tipo_Filtro : int { Filtro_Assenza = 2, Filtro_Scrittura = 3, Filtro_Assegnazione = 4 };
enum Verdetto_Filtro : int { Filtro_Usa = 0, Filtro_Salta = 1, Filtro_Fine = 2 };

// What the date filter needs of the row it judges besides its days.
struct Riga_Filtro {
  QString assenza;  // an absence's code
  QVariant codass;  // an entry's justification code (Null allowed)
  QVariant tp;      // an entry's kind letter (Null allowed)
  QString durata;   // an entry's duration text
};

// Decides whether a row concerns the month (0, with its days "dd/mm/yyyy" clipped to the month),
// nothing (1), and counts the parts before the month: compensatory rest through Conta_Riposo_Prima,
// entries into the running totals.
void Filtra_X_Data(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int tipo, const Riga_Filtro& riga,
                   int& verdetto, QString& primo, QString& ultimo);

// The duration text of a stored entry duration: "h.mm.ss"; "" when it holds no time.
QString Testo_Durata_Scrittura(const QVariant& valore);

// Assenza_Giorno from the employee's absences (a compensatory rest leaves Sundays and holidays
// empty).
void Leggi_Assenze_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s);
// Modulo_Giorno from the employee's assignments; without any, a warning and module 1 every day.
void Leggi_Moduli_Orario_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s);
// Counts the employee's credit and debit entries of the month and of the period before it.
void Leggi_Permessi_Recuperi_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s);
// Contatori_Totali 1-3 (current school year up to the month's end) and 4-6 (previous school year):
// days of "CO", "COAP" and "RFS" that are neither Sundays nor holidays.
void Leggi_Ferie_Anni_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& dipendente);
void Leggi_Ferie_Festivita_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int scarto,
                               const QString& dipendente, const QString& inizio_anno,
                               const QString& fine_anno, const QString& limite);

}  // namespace attendance::engine
