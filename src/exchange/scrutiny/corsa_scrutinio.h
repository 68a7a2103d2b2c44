#pragma once

// What the run command of the scrutiny exchange window hands to its three jobs: the selections of
// the window, already checked, and the place of the run's files.

#include "exchange/scrutiny/selezione_studenti.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Ambiente;
}

namespace exchange::scrutiny {

struct Corsa_Scrutinio {
  Selezioni_Studenti sel;  // mode, surname range, year, school, class, confirmation
  QString anno2;           // Anno_Sc2
  QString voceScuola;      // the chosen entries, as the files carry them
  QString voceFrazione;
  QString voceClasse;
  QString classe;          // course year and section of the export's class
  QString idFrazTemp;
  int frazConEsito = 0;
  QString ordine;          // Ordine_Scuola_Sel
  QString pathFile;        // the exchange folder as the settings hold it
  QString cartella;        // the same folder on this machine
  QStringList nomiFile;    // Nomi_File_Scr, elements 1 to 9 at 0 to 8
  QString release;         // Versione_Programma + Data_Versione
  QString titolo;          // the window's caption
  bool silente = false;    // "Non Visualizza Messaggi"
  bool prova = false;      // "Import di Prova"
  std::function<void(const QString&)> pannello;  // the status panel

  // The native path of a file of the exchange folder.
  QString percorso(const QString& nome) const;
  void mostra(const QString& testo) const {
    if (pannello) pannello(testo);
  }
};

// What an import gives back to the run command.
struct Esito_Import {
  int prRiga = 0;         // students read (mode I) or written (mode S)
  int okErrori = 0;       // warnings logged
  bool eseguita = false;  // it got to its end: the end message follows
  QString classe;         // mode I: the class the file names
  QString log;            // the run log written, native; "" when none
};

}  // namespace exchange::scrutiny
