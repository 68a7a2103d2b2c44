#pragma once

// The export of the students of one school, with their tutors and curricula, into the file set of
// the exchange folder.

#include "output/riprova_disco.h"

#include <QString>

#include <functional>

namespace platform {
class Ambiente;
}

namespace exchange::students {

// The disk messages of the exchange folder.
output::Testi_Disco Testi_Disco_Scambio();

// The surname range of the selection: the key (surname + " " + name) passes when its first
// characters, as many as each bound has, in capitals, do not sort before `da` nor after `a`.
bool Nel_Intervallo(const QString& chiave, const QString& da, const QString& a);

// What the window gives the export.
struct Selezione_Export {
  QString cartella;        // native path of the exchange folder
  QString cartellaTesto;   // the folder as the person knows it, for the messages
  QString idScuola;        // "" for every school
  QString idClasse;        // "" for every class
  QString voceScuola;      // the entries of the two lists, for the header
  QString voceClasse;
  QString anno;            // the school year (its first calendar year)
  QString codIn;           // the surname range, in capitals
  QString codFi;
  bool pilotata = false;   // a question for every student
  QString titolo;          // the window's caption
  // Shows the student in work in the window's status panel.
  std::function<void(const QString&)> pannello;
};

struct Esito_Export {
  bool eseguito = false;   // the run went (the folder question was not refused)
  bool completo = false;   // the whole set with its header is in place
  int studenti = 0;        // PrRiga
  int sostituiti = 0;      // values whose "|" or line break was replaced
  bool interrotto = false; // "Annulla" at a disk fault: no file of the set was left
};

// Folder check of the export: when any file of the set is there, asks "Alcuni file nella cartella
// <...> già esistono." CR LF "Vuoi Sovrascriverli ?" (Yes/No, "Esportazione Personale"); Yes
// deletes them. False when the export must not run.
bool Prepara_Cartella_Export(platform::Ambiente& ambiente, const Selezione_Export& s);

// The export loop and the header. Cancel at a student's question ends the run with the record files
// so far put in place and no header; "Annulla" at a disk fault leaves no file of the set.
Esito_Export Esporta_Studenti(platform::Ambiente& ambiente, Selezione_Export& s);

// The end message: "Sono state Esportate le scritture di n.  N Studenti." (the count as Str gives it) or "Non Sono state
// Esportate scritture di Studenti.", with the line of the replaced values when there were any.
QString Testo_Fine_Export(const Esito_Export& esito);

}  // namespace exchange::students
