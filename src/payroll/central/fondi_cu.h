#pragma once

// The funding ledger of the central payroll: its chapters (year, spending chapter, plan) with their
// allocation rows, the amount paid on a chapter by its lists, and the opening of a new year from
// the balances of an earlier one.

#include "platform/db/chunked_transaction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Ambiente;
namespace db {
class Connessione;
}
}  // namespace platform

namespace payroll::cedolino_unico {

// The 101-character line of one allocation row in the ledger's list box. Positions count from 0.
namespace Riga_Assegnazioni {
inline constexpr int Lun_Numero = 3;
inline constexpr int Pos_Descrizione = 4;
inline constexpr int Lun_Descrizione = 85;
inline constexpr int Pos_Importo = 90;
inline constexpr int Lun_Importo = 11;
inline constexpr int Lunghezza = 101;

// Number left-aligned (its first three characters), description cut at 85, amount right-aligned
// (a longer text keeps its last 11 characters).
QString Componi(const QString& numero, const QString& descrizione, const QString& importo);
QString Descrizione(const QString& riga);
QString Importo(const QString& riga);
// The line of a deleted row: its number kept, the two separators, blanks for the rest.
QString Cancella(const QString& riga);
// A deleted row (its description blank): it counts for nothing and is not saved.
bool Cancellata(const QString& riga);
}  // namespace Riga_Assegnazioni

// The total of the amounts of the lines, rounded to cents; an amount that does not read counts 0.
double Totale_Assegnazioni(const QStringList& righe);

// The amount field left: blanks trimmed, empty gives "0", a "-" after the first character gives
// "0" ("12-3" gives "0", "-5" stays).
QString Importo_Assegnazione_Lasciato(const QString& testo);

// An amount for the ledger's display fields: FormattaStringa kind 2 in `larghezza`, or, when it
// does not fit there, the plain number with "," decimals (never asterisks).
QString Testo_Importo_FI(double valore, int larghezza);

// A number as the ledger stores it in its text columns (the form the lists' committed totals use).
QString Testo_Numero_FI(double valore);

// One chapter header as stored.
struct Capitolo_FI {
  QString anno;
  QString capitolo;
  QString piano;
  QString descrizione;
  QString stanziato;    // "" when NULL
  QString autorizzato;  // "" when NULL
  QString area;         // "0" or "1"
};

// One allocation row: its description and amount text as entered.
struct Assegnazione_FI {
  QString descrizione;
  QString importo;
};

// The header of the chapter in the area; nothing when there is none. Throws on a database error.
std::optional<Capitolo_FI> Leggi_Capitolo_FI(platform::Ambiente& ambiente, const QString& anno,
                                             const QString& capitolo, const QString& piano,
                                             const QString& area);
// The area of the header of that key, in either area; nothing when there is none.
std::optional<QString> Area_Capitolo_FI(platform::db::Connessione& db, const QString& anno,
                                        const QString& capitolo, const QString& piano);
// Every header, in the order of year, chapter and plan.
QList<Capitolo_FI> Leggi_Tutti_Capitoli_FI(platform::db::Connessione& db);
// The rows of the key (any area) in the order of their numbers.
QList<Assegnazione_FI> Leggi_Assegnazioni_FI(platform::Ambiente& ambiente, const QString& anno,
                                             const QString& capitolo, const QString& piano);

// What a chapter save writes.
struct Salvataggio_Capitolo_FI {
  Capitolo_FI testata;          // key, description and area; `stanziato` the allocated total
  bool aggiorna = false;        // update the header of the key (any area) instead of adding one
  bool cancella_righe = false;  // delete the stored rows of the key first
  QList<Assegnazione_FI> righe;
  bool cancella_testata = false;  // no row: the header goes as well
};
// Writes it in one transaction: all or nothing. Throws on failure.
void Salva_Capitolo_FI(platform::Ambiente& ambiente, const Salvataggio_Capitolo_FI& salvataggio);
// Deletes the rows and the header of the key, in both areas, in one transaction. Throws on failure.
void Rimuovi_Capitolo_FI(platform::Ambiente& ambiente, const QString& anno, const QString& capitolo,
                         const QString& piano);

// The total of every list of that year, chapter, plan and area ("0" or "1"), authorised or not,
// each of which is marked authorised. Runs on the caller's transaction. Throws on failure.
double Calcola_Totale_Pagato_Su_Capitolo(platform::db::Connessione& db, const QString& anno,
                                         const QString& capitolo, const QString& piano, const QString& area);

// The general summary's refresh of one chapter, in one transaction: its lists marked authorised
// and their total stored as its authorised total, which it gives. Throws on failure.
double Aggiorna_Autorizzato_FI(platform::Ambiente& ambiente, const Capitolo_FI& capitolo);

// The selections of a carry-over.
struct Ripresa_Saldi_FI {
  QString anno;      // the source year as typed; "9999" every year
  QString capitolo;  // blank: every chapter
  QString piano;     // blank: every plan
  QString nuovo_anno;
  QString area;
};
// What a carry-over did.
struct Esito_Ripresa_FI {
  int aperti = 0;
  // Given up at another workstation's lock: `aperti` are the chapters of the chunks committed before.
  bool interrotta = false;
  // "chapter/plan" of the chapters skipped as present in the new year under the other area.
  QStringList altra_gestione;
};
// Opens in the new year every chapter of the area that the selections admit, that the new year has
// not yet, with a positive balance (allocated less paid): its header "Da Es.<year> - <description>"
// and row 1 "Ripresa saldo da Esercizio <year>". The run is one transaction committed by chunks
// (`lotti`), each chapter in a scope of its own (the paid total's marking of the lists, the new header
// and its row): a failing chapter is undone alone and reported with the procedure's message, and the
// next one follows; `aperti` counts the chapters committed.
Esito_Ripresa_FI Ripresa_Saldi_Capitoli(platform::Ambiente& ambiente, const Ripresa_Saldi_FI& ripresa,
                                        platform::db::ChunkLimits lotti = {});

// "I seguenti capitoli esistono già nell'es.<year> per l'altra gestione e non sono stati riportati: ..."
QString Messaggio_Capitoli_Altra_Gestione(const QString& nuovo_anno, const QStringList& capitoli);
// "Il Capitolo e Piano Gestionale Indicato già esistono per l'es.<year>."
QString Messaggio_Capitolo_Esistente(const QString& anno);

}  // namespace payroll::cedolino_unico
