#pragma once

#include "attendance/filtro_dipendenti.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace platform {
class Ambiente;
}

// The register of the employees' permits, overtime, rest days, credits and debits of working time
// (tb_peo_assbdip): the texts of its list and of its time fields, and its reads and writes. Free of
// any window.
namespace attendance::crediti {

// ---- Time texts -----------------------------------------------------------------------------------

// The minutes of a "HH:MM" text: hours from characters 1-2, minutes from 4-5; an empty or
// non-numeric part counts 0.
int Minuti_Testo(const QString& ora);

// A time field as left by the person: blanks removed; "" and "00:00" give "00:00"; three digits
// get a leading "0", four or more keep the last four, one or two are the hours; minutes above 59
// carry one hour ("0875" gives "09:00", "9999" gives "00:00"); hours of 24 or more become "01"
// ("2400" gives "01:00", "2530" gives "01:30").
QString Ora_Digitata(const QString& testo);

// The second time less the first, as hours and minutes: the hours in full with their sign, two
// digits when not negative ("03:45", "-9:30", "-10:30").
QString Calcola_Durata(const QString& inizio, const QString& fine);

// Start plus duration: minutes past 59 carry one hour, hours above 24 lose 24 (24 itself stays):
// (23:30, 01:45) gives "01:15", (22:30, 01:30) gives "24:00".
QString Calcola_Ora_Fine(const QString& inizio, const QString& durata);

// The "HH:MM" of a stored start or duration, whatever its form; "00:00" for a value without a time.
QString Testo_Ora_Lista(const QVariant& valore);

// The note proposed for a new entry by the kind letter of its code and its make-up flag; other
// kinds keep the note given.
QString Nota_Proposta(const QString& tipo, const QString& recupero, const QString& nota);

// ---- Lines ----------------------------------------------------------------------------------------

// A line of the employee list: surname (20) "|" name (20) "|" id (6) "|" and the badge as stored.
QString Riga_Dipendente(const Dipendente_Filtro& dipendente);

// One stored entry as read.
struct Scrittura {
  QString id;
  QVariant data;
  QVariant inizio;
  QVariant durata;
  QString codice;
  QString nota;
  QString tipo;
};

// The 96-character line of the entries list: id (6) "|" date (10) "|" start (5) "|" end (5) "|"
// duration (5) "|" description of the code (22) "|" note (30) "|" code (4) "|" kind (1).
QString Riga_Scrittura(const Scrittura& scrittura, const QString& descrizione);

// ---- Reads ----------------------------------------------------------------------------------------

// A justification code of tb_peo_assb of the category and school order given (the code read
// without blanks). Each value is taken only when its column holds one.
struct Codice_Giustificativo {
  QString descrizione;
  QString tipo;      // fs_assb_tp_riga
  QString recupero;  // fs_assb_recupero
  int rilevatore = 0;
};
// False when the code is not there. Failures throw platform::Errore.
bool Leggi_Codice(platform::Ambiente& ambiente, const QString& codice, const QString& ordine, const QString& ata,
                  Codice_Giustificativo& trovato);

// The employee's entries in id order; with both dates (yyyymmdd) only those dated between them,
// both included. Failures throw platform::Errore.
QList<Scrittura> Leggi_Scritture(platform::Ambiente& ambiente, const QString& dipendente,
                                 const QString& dal = {}, const QString& al = {});

// The stored note of one entry ("" when none). Failures throw platform::Errore.
QString Leggi_Nota(platform::Ambiente& ambiente, const QString& dipendente, const QString& progressivo);

// ---- Writes ---------------------------------------------------------------------------------------

// What the entry fields hold: date "dd/mm/yyyy" or the empty box, start and duration "HH:MM", code,
// note and kind letter.
struct Campi_Scrittura {
  QString data;
  QString inizio;
  QString durata;
  QString codice;
  QString nota;
  QString tipo;
};

enum class Esito_Scrittura { Scritta, Scomparsa, Numeri_Esauriti, Errore };

// Writes one entry. An update (`progressivo` given) touches only the columns the fields fill and
// gives Scomparsa, writing nothing, when the row is no longer there. An insert takes the number
// after the employee's greatest one inside its own transaction, and puts it in `progressivo`; a
// duplicate key (another workstation saved meanwhile) numbers again once. Past 999999 nothing is
// written. A failure throws platform::Errore, nothing written.
Esito_Scrittura Scrivi_Scrittura(platform::Ambiente& ambiente, bool variazione, const QString& dipendente,
                                 QString& progressivo, const Campi_Scrittura& campi);

// Called, when set, with the number an insert has just taken and before it writes: lets a test
// stand for another workstation.
extern std::function<void(const QString&)> Dopo_Numerazione;

// Deletes one entry (none for an empty progressive). Failures throw platform::Errore.
void Cancella_Scrittura(platform::Ambiente& ambiente, const QString& dipendente, const QString& progressivo);

// Deletes the entries of one employee dated from `dal` to `al` (yyyymmdd, both included); the
// number deleted. Failures throw platform::Errore.
int Rimozione_Scritture(platform::Ambiente& ambiente, const QString& dipendente, const QString& dal,
                        const QString& al);

}  // namespace attendance::crediti
