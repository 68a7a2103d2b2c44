#pragma once

// The import of a staff exchange set, after its check (Leggi_Set_Personale): deciding walks the
// set employee after employee against the database and the rows already decided in this run,
// asking every question and showing every warning, without writing; writing stores every decided
// row in one transaction, checking again that each decision still holds, or nothing at all.

#include "exchange/registro_segnalazioni.h"
#include "exchange/staff/lettura.h"
#include "exchange/staff/selezione.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace platform {
class Ambiente;
}

namespace exchange::staff {

// The municipalities created by the imports while the window is open: the id of the file, the id
// given here.
using Mappa_Comuni_Personale = QHash<QString, QString>;

// The columns every service row written by the import gets besides its line's, with their values.
QList<Valore_Colonna> Colonne_Fisse_Servizio();

// A service or an absence keeps its line, whose values the writing reads once, and the values the
// deciding compares.
struct Servizio_Deciso {
  const Riga_Personale* riga = nullptr;
  QVariant inizio;             // fd_scol_ini
  QVariant fine;               // fd_scol_end
  QString scuola;              // fs_scol_sc_serv
  bool doppioneNelDb = false;  // a row of the database matched it when it was decided
};

struct Assenza_Decisa {
  const Riga_Personale* riga = nullptr;
  QVariant inizio;         // fd_assdip_dt_ini
  QVariant fine;           // fd_assdip_dt_end
  QVariant totaleAssenza;  // the totals type stored
};

struct Dipendente_Deciso {
  const Riga_Personale* riga = nullptr;
  QString id;           // in this database
  bool nuovo = false;   // created under `id`
  bool scrivi = false;  // its record is written (new, or overwritten after a Yes)
  // The municipalities settled on the record's columns: the id put in place of the file's value,
  // or none when the column is left out. The record's other values are read from its line when it
  // is written, not kept.
  QList<QPair<QString, std::optional<QString>>> comuni;
  QList<Servizio_Deciso> servizi;
  QList<Assenza_Decisa> assenze;
};

struct Comune_Pianificato {
  QString origine;
  QString id;
  long long numero = 0;
};

// What the writing stored, counted from the rows written.
struct Scritte_Personale {
  int dipendenti = 0;   // employees given a record or rows
  int esistenti = 0;    // of them, employees already there, overwritten or given rows
  int anagrafiche = 0;  // employee records created or overwritten
  int servizi = 0;
  int assenze = 0;
};

struct Import_Deciso {
  QList<Dipendente_Deciso> dipendenti;
  QList<Comune_Pianificato> comuni;
  QStringList scuole;                   // schools to create
  QList<QPair<QString, QString>> tipi;  // absence types to create: code, totals type
  long long ultimoNumero = 0;           // the last employee number handed out
  int larghezza = 6;                    // of the employee ids
  bool contatoreDipendenti = true;      // the tb_cnl_seq row "tb_cnl_dip" is there
  bool contatoreComuni = true;          // the tb_usr_seq row "tb_usr_comuni" is there
  int nuovi = 0;
  Registro_Segnalazioni registro;
  bool interrotto = false;  // the person stopped the long work: nothing is to be written
  Scritte_Personale scritte;  // filled by a writing that went through
};

// Walks the set with the person's answers; writes nothing. A stop of the long work (its
// "Interrompi") ends the walk with `interrotto`.
Import_Deciso Decidi_Import_Personale(platform::Ambiente& ambiente, const QString& titolo,
                                      const Set_Personale& set, Selezione_Personale& selezione,
                                      const Mappa_Comuni_Personale& mappa);

// Writes what was decided in one transaction. On success the created municipalities join `mappa`
// and nothing is given; otherwise everything is rolled back and the text the person is shown
// (Testo_Import_Annullato) is given, also logged in `deciso.registro`. A stop of the long work while
// it writes rolls everything back too, and gives an empty text with `deciso.interrotto`.
std::optional<QString> Scrivi_Import_Personale(platform::Ambiente& ambiente, Import_Deciso& deciso,
                                               Mappa_Comuni_Personale& mappa);

// The end message of an import that went through: the new records, and what was written for the
// employees already there when there is any.
QString Testo_Fine_Import_Personale(const Import_Deciso& deciso);

// The id of the `numero`-th employee with `larghezza` digits.
QString Id_Dipendente(long long numero, int larghezza);

}  // namespace exchange::staff
