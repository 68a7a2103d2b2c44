#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace shell {

// The shell's shared values, as every form and dialog of the suite reads them. They live in the
// environment (one set per running program, one per test).
struct Globali {
  // 1: the program runs under its main window (the only way it starts).
  int Da_Menu = 1;
  // The install's data folder (manuals, Elementi.txt, shipped templates), with a final "/".
  QString Path_Programma;
  // The folder of the shared settings file, with a final "/"; the local folder when none is set.
  QString Path_Ini_Condiviso;

  // Work area ("ALU", "PER", ...) and program code ("000" the main menu, "101", "201", ...) of the
  // form that loaded last; the run mode a menu entry hands to the form it opens.
  QString Cod_Area;
  QString Cod_Programma;
  QString Modo_Esecuzione;

  // From the host's work-area settings file, read at each form's load.
  QString Scuola_Selezionata;
  QString Anno_Selezionato;
  QString Anno_Scol_Selezionato;
  QString Path_Data_Base;

  // The main school, read at start-up and not changed afterwards.
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;

  // Login: 0 nobody logged in, 1 logged in and the last rights check passed, 2 refused at the last
  // rights check. The rights string holds 100 characters "0"/"1", ten per menu group.
  int Stato_Login = 0;
  QString Utente;
  QString Diritti_Utente;

  QString Versione_Programma;
  QString Data_Versione;

  // What a form hands to a shared dialog before showing it, and gets back from it.
  QString Modo_Chiamata;
  QString Valore_Lista;
  QString Par_Dialogo;

  // A failed settings write is reported once per run of the program.
  bool Errore_Scrittura_Ini_Segnalato = false;
};

Globali& globali(platform::Ambiente& ambiente);

// The local settings file, and the shared one (Path_Ini_Condiviso + "BrondalReport.ini"; the local
// file itself when no shared folder is set).
QString File_Ini_Locale(platform::Ambiente& ambiente);
QString File_Ini_Condiviso(platform::Ambiente& ambiente);

}  // namespace shell
