#pragma once

// The export of one class to offline-scrutiny files: one file per study plan of the students
// written, at most nine, each with its students, its subjects and the current votes.

#include "exchange/scrutiny/corsa_scrutinio.h"
#include "output/riprova_disco.h"

#include <QString>

#include <optional>

namespace platform {
class Ambiente;
}

namespace exchange::scrutiny {

struct Esito_Export {
  int prRiga = 0;        // students written
  int nFile = 0;         // files written
  bool scritto = true;   // false when the person gave up at a disk fault: no file of the run is left
};

// The texts of a disk fault while an exchange file is written.
output::Testi_Disco Testi_Disco_Scrutini();

// The study plan of the student's latest curriculum row of the school and year ("" for a row
// without one); nothing when he has no row there.
std::optional<QString> Leggi_Piano_studio_su_Curricolo(platform::Ambiente& ambiente, const QString& alunno,
                                                       const QString& scuola, const QString& anno);

struct Materia_Letta {
  QString descrizione, flags, flagTm, flagCe;
};
// The subject's description and flags (s, o, p, a joined); nothing when tb_alu_mat lacks it.
std::optional<Materia_Letta> Leggi_id_Materia(platform::Ambiente& ambiente, const QString& materia);

// The vote part of the student's "Stu_" value and the "Materie_" value of his plan.
struct Piano_E_Voti {
  QString voti;
  QString materie;
};
Piano_E_Voti Esamina_Piano_Studi_e_Voti_Alunno(platform::Ambiente& ambiente, const Corsa_Scrutinio& corsa,
                                               const QString& alunno, const QString& piano);

// Walks the students of the school, keeps those of the class, and writes the files named
// corsa.nomiFile in the exchange folder, each whole and put in place when the walk ends.
Esito_Export Esamina_Record(platform::Ambiente& ambiente, Corsa_Scrutinio& corsa);

}  // namespace exchange::scrutiny
