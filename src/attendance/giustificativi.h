#pragma once

#include "attendance/parametri_presenze.h"

#include <QString>

namespace platform {
class Ambiente;
}

// The justification codes of tb_peo_assb with the category "1" and the school order "SS".
namespace attendance {

inline const QString Ata_Giustificativi = QStringLiteral("1");
inline const QString Ord_S_Giustificativi = QStringLiteral("SS");

// One code as the editor holds it.
struct Giustificativo {
  QString id;
  QString descrizione;
  QString tipo;             // kind letter (P, S, Z, R, A, U, T, L, X) or empty
  QString da_recuperare;    // "1" or "0"
  int tastiera = 0;         // keypad code, 0 none
  QString durata;           // maximum duration "hh:mm"; "", "0000" or "00:00" none
  QString nota;             // "1": the time clock asks for a note
};

// The stored row of a code (found or not). Failures throw platform::Errore.
Riga_Memorizzata Leggi_Riga_Giustificativo(platform::Ambiente& ambiente, const QString& id,
                                           const QString& ata = Ata_Giustificativi,
                                           const QString& ordine = Ord_S_Giustificativi);
// The maximum duration of a stored value as "hh:mm"; "" for none (Null or midnight).
QString Durata_Massima(const QVariant& valore);
// The code from its stored row: each column that is not Null over the values g came with.
void Applica_Riga_Giustificativo(const Riga_Memorizzata& riga, Giustificativo& g);

// The code that holds a keypad code: its id filled or cut to 4, "-", its description; "" when none.
// Failures throw.
QString Leggi_Cod_Ril(platform::Ambiente& ambiente, int tastiera);
// True when the keypad code may go to the code `id`: 0, or held by nobody else.
bool Tastiera_Libera(platform::Ambiente& ambiente, int tastiera, const QString& id);

// Writes a code with its 13 columns (update of an existing one, insert of a new one). A failure
// shows the error message naming Scrive_su_tb_peo_assb and gives false; nothing is written.
bool Scrivi_Giustificativo(platform::Ambiente& ambiente, bool esiste, const Giustificativo& g);

enum class Esito_Cancellazione_Codice { Cancellato, Usato, Errore };
// Deletes a code unless punches, the employees' entries or the parameter record use it; a used code
// is refused with its message.
Esito_Cancellazione_Codice Cancella_Giustificativo(platform::Ambiente& ambiente, const QString& id);

}  // namespace attendance
