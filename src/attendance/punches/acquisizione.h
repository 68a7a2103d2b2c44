#pragma once

#include "attendance/punches/tracciati.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Ambiente;
}

// The acquisition of the punch files: each file read whole inside one transaction, its punches
// checked one by one (questions to the person through the Host), and committed only when the file
// has been read to its end.
namespace attendance::gestione {

inline const QString Titolo_Acquisizione = QStringLiteral("Acquisizione Timbrature");

// What the acquisition takes from the window.
struct Contesto_Acquisizione {
  int Rilevatore = 0;        // reader model of the parameters
  QString Dt_In_R;           // period, yyyymmdd
  QString Dt_Fi_R;
  QString Cod_Sede_Orari;    // site of the schedule modules
  QString Ata = QStringLiteral("1");
  QString Ord_S = QStringLiteral("SS");
  QString Titolo;            // the window's caption, title of its information messages
  QString Path_File;         // exchange folder as the parameters write it (for the status text)
  std::function<void(const QString&)> Stato;  // the status panel; may be empty
};

// The run of one click: punches stored, the latest day met (yyyymmdd) and its employee. Only the
// files that were committed count. The lookups of badges, module headers and keypad numbers are
// kept for the run; the punches never are.
struct Corsa_Acquisizione {
  long N_Ril = 0;
  QString Ult_Dip;
  QString Ult_Dt_R;

  struct Dipendente_Badge {
    bool trovato = false;
    QString id;
    QString nome;
  };
  QHash<QString, Dipendente_Badge> badge;
  QHash<int, bool> moduli;
  QHash<int, std::optional<QString>> causali;

  // A file read to its end that gave no punch, with its lines passed over, so that a run that
  // took nothing says which file and line to look at.
  struct Righe_Non_Prese {
    QString nome;
    long nelPeriodo = 0;     // lines of the period
    long scartate = 0;       // lines not stored after a question answered Yes
    long primaScartata = 0;  // the first of them, from 1
    void scartata(long riga) {
      if (scartate++ == 0) primaScartata = riga;
    }
  };
  std::vector<Righe_Non_Prese> nonPrese;
};

enum class Esito_File {
  Acquisito,         // read to its end and committed
  Non_Acquisito,     // stopped (a No, an unreadable line, a database failure): nothing of it kept
  Non_Riconosciuto,  // reader model 4 and a first line of no known layout: not read
  Interrotto         // the person stopped the long work: nothing of the file kept, the run ends
};

// Reads one punch file (`percorso` native, `nome` as shown in the messages) into tb_peo_bdgdef and
// tb_peo_note_brondal. Tells the person when the file is not acquired.
Esito_File Importa_Timbrature(platform::Ambiente& ambiente, const Contesto_Acquisizione& contesto,
                              const QString& percorso, const QString& nome, Corsa_Acquisizione& corsa);

// The messages the person meets.
// "Non Sono state acquisite timbrature", then for each file read that gave none, LF CR and
// "- file <nome>: " with "n. < n> righe scartate, la prima alla riga < k>", "nessuna riga nel
// periodo scelto" or "nessuna timbratura da registrare".
QString Testo_Nessuna_Timbratura(const Corsa_Acquisizione& corsa);
QString Testo_File_Non_Acquisito(const QString& nome);
// The same for a file stopped at line `riga` (from 1): the line is named after it.
QString Testo_File_Non_Acquisito(const QString& nome, long riga);
QString Testo_Riga_Illeggibile(long numero, const QString& nome, const QString& riga);
// The file whose reading the person stopped at line `riga` (from 1).
QString Testo_File_Interrotto(const QString& nome, long riga);

// Records the last acquisition (date yyyymmdd, employee) in the parameter row, in a transaction of
// its own. False, with nothing written, when the row is missing; failures are shown and give false.
bool Scrivi_Ultima_Acquisizione(platform::Ambiente& ambiente, const QString& data, const QString& dipendente);

// The name a processed file is offered: "_" and the last day of the period before the first "."
// of the file's own name, or at its end.
QString Nome_Rinominato(const QString& nome, const QString& dt_fi_r);

// Checks a chosen file (`percorso` native, its full name): missing, or empty (no line, or one empty
// line), is told, naming that full name, and gives false. A disk that refuses the reading is
// offered "Riprova"/"Annulla"; Annulla gives false.
bool Verifica_Esistenza_file(platform::Ambiente& ambiente, const QString& titolo, const QString& percorso);
// The same, the lines read by `leggi` (the text layer's reading by default).
bool Verifica_Esistenza_file(platform::Ambiente& ambiente, const QString& titolo, const QString& percorso,
                             const std::function<QStringList(const QString&)>& leggi);

}  // namespace attendance::gestione
