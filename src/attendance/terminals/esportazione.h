#pragma once

#include "platform/text/textfile.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace platform {
class Ambiente;
class Host;
}  // namespace platform

// The export of the files that the attendance terminals load: the employee list with its readable
// listing, the schedule modules, the keypad justifications and the phone books, each written whole.
namespace attendance::terminali {

// Writes a file whole: its lines (Windows-1252, or `codifica`; CR LF) go under a temporary name
// beside it, which takes the earlier file's place only when complete; `accoda` copies the earlier
// file's bytes first. A disk that is full, protected or missing offers "Riprova" and "Annulla":
// false when the person gives up (the earlier file as it was, the temporary one removed; `errore`
// tells the last failure). Any other failure throws platform::Errore.
bool Scrivi_File_Intero(platform::Host& host, const QString& titolo, const QString& percorso,
                        const QStringList& righe, bool accoda, QString* errore = nullptr,
                        platform::text::TextFileWriter::Encoding codifica =
                            platform::text::TextFileWriter::Encoding::Windows1252);

// An employee of the window's list: the pieces of its line, and the id from the window's own list.
struct Dipendente_Lista {
  QString cognome;
  QString nome;
  QString id;
  QString badge;
};

struct Dati_Esportazione {
  QString cartella;            // native folder of the terminal's files, ending in "/"
  QString terminale;           // "001"
  QString descrizione_sede;    // the terminal site's description
  QString anno_scolastico;     // "2024/2025"
  QString anno_curricoli;      // the first year, as the curricula store it: "2024"
  QString versione;            // "010000"
  QString data_versione;       // " del dd/mm/yyyy"
  QString sede_moduli;         // site of the schedule modules
  QString scuola_rubriche;     // school of the students' and tutors' phone books; empty: none
  std::array<QString, 3> referenti;
  bool tutti = false;          // no question for each employee
  QDate oggi;
  std::vector<Dipendente_Lista> dipendenti;
};

enum class Fine_Esportazione {
  Completa,            // the summary follows
  Annullata,           // Cancel at the question on the existing list
  Nessun_Dipendente,   // a new list to which nobody was written: the run ends after the list
  Annullate_Rubriche,  // Cancel at the question on the existing phone books
};

struct Esito_Esportazione {
  Fine_Esportazione fine = Fine_Esportazione::Completa;
  bool accoda = false;
  int dipendenti = 0;
  int referenti = 0;
  int studenti = 0;
  int tutori = 0;
  QStringList scritti;   // the names of the files written
  QString listato;       // native path of the listing, when written
  QString riepilogo;     // the summary, naming only the files written
};

// The names of the files of a terminal.
QString Nome_Lista(const QString& terminale);
QString Nome_Listato(const QString& terminale);

// The run. `titolo` is the caption of the messages; `seleziona(i)` shows the list line of the
// employee in turn. The questions are asked through the environment's host; the errors are shown
// under the name Esporta_Dipendenti and the run goes on with the next file.
Esito_Esportazione Esporta_Dipendenti(platform::Ambiente& ambiente, const QString& titolo,
                                      const Dati_Esportazione& dati, const std::function<void(int)>& seleziona = {});

}  // namespace attendance::terminali
