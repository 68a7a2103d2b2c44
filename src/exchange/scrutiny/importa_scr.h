#pragma once

// The import of a returned offline-scrutiny file: the file is read and checked against the run's
// selection, every student and vote is decided with the person's answers while nothing is written,
// then every decided row is written in one transaction.

#include "exchange/scrutiny/corsa_scrutinio.h"
#include "exchange/scrutiny/valutazioni.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class Ambiente;
}

namespace exchange::scrutiny {

// One student handed over by the reader: his code, his "Stu_" value from position 31 (the vote
// entries), his conduct judgement and his overall evaluation with CR LF line breaks.
struct Studente_Scr {
  QString codice;
  QString voti;
  QString giudizio;
  QString valutazione;
};

struct Estratti_Scr {
  bool fine = false;  // the file was refused, or the person stopped: nothing is imported
  QString classe;     // Id_Classe, from the file
  std::vector<Studente_Scr> studenti;
};

// Reads the file `nome` of the exchange folder and checks it against the run (school year, school,
// order, fraction, class; each student on VOVED and in the class). A refusal is shown here.
Estratti_Scr Estrae_Studenti_e_Voti(platform::Ambiente& ambiente, Corsa_Scrutinio& corsa, const QString& nome);

// The rows one student gets.
struct Righe_Studente_Scr {
  QString alunno;
  std::vector<std::pair<Chiave_Materia, Voti_Materia>> materie;
  bool scriviVam = false;
  QString stato;
  QString testo;
};
// Decides the rows of the students (the messages of missing subjects and of votes are shown here).
std::vector<Righe_Studente_Scr> Decide_Voti_Scr(platform::Ambiente& ambiente, const Corsa_Scrutinio& corsa,
                                                const Estratti_Scr& estratti);

// The whole mode I run after the run command's checks: read, decide, write. The log is created
// empty. A database that refuses a write rolls everything back and says so.
Esito_Import Importa_File_Scr(platform::Ambiente& ambiente, Corsa_Scrutinio& corsa, const QString& nome);

}  // namespace exchange::scrutiny
