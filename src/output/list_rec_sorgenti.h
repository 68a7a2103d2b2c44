#pragma once

#include "output/list_rec_tipi.h"

// The list kinds of the record picker that this library gives. The value handed in is cut into
// fixed blocks of characters, each taken without blanks.
namespace output::sorgenti {

// 1 justification codes: category (1-10), school order (11-20), a code (21-30) of tb_peo_assb.
Lista_Record Codici_Giustificativi(platform::Ambiente& ambiente, const QString& valore);
// 2 schedule modules of the site in characters 1-10 (tb_peo_orariom).
Lista_Record Moduli_Orari(platform::Ambiente& ambiente, const QString& valore);
// 3 absence codes (tb_per_assen); the value is not used.
Lista_Record Codici_Assenza(platform::Ambiente& ambiente, const QString& valore);
// 4 keypad codes in use: category (1-10) and school order (11-20) of tb_peo_assb.
Lista_Record Codici_Tastiera(platform::Ambiente& ambiente, const QString& valore);
// 5 projects and activities of the school in 1-10 still open after the date yyyymmdd in 11-20.
Lista_Record Progetti_Attivita(platform::Ambiente& ambiente, const QString& valore);
// 8 employees by id (a key that begins with a digit) or surname; an empty key lists them all.
Lista_Record Dipendenti(platform::Ambiente& ambiente, const QString& valore);
// 16 the caller's own lines: a name in 1-30, then lines of `Par_Dialogo` characters each.
Lista_Record Righe_Chiamante(platform::Ambiente& ambiente, const QString& valore);

}  // namespace output::sorgenti
