#pragma once

#include <QString>

#include <array>

namespace prints::students {

// What the school documents of mode "D" keep while they merge: the lists of the current student
// (his school situations, the subjects of a study plan and where the document stands in them) and
// the run's own (the values typed once, the previous document, what was written).
struct Stato_Documento {
  // Slots 1 to 10: the student's school situations at the chosen school, each the school year
  // followed by the situation's progressive; slot 0 stays empty. Ncur counts them: 0 when no list
  // was read for this student, -1 when the list read is empty.
  std::array<QString, 11> Lista_Curricoli{};
  int Ncur = 0;
  // Slots 1 to 20: one subject row each (description 50, id 10, weekly hours 2, then the
  // evaluation's 16 characters when read with it); Ok_Pstu rows, 0 while not read, -1 when none.
  // Pr_Pstu is the row the subject fields stand on.
  std::array<QString, 21> Materie_Piano{};
  int Ok_Pstu = 0;
  int Pr_Pstu = 0;
  // How many times each curriculum field code (0 to 50) has been met in the student's document.
  std::array<int, 51> Occorrenze_Cur{};
  // The sheets asked for by the text template's new-sheet lines for this student.
  int N_Fogli = 0;
  // The study plan of the subjects with evaluations (of the debts' year when only those are asked).
  QString Piano_St;

  // The run: the template asks for the curricula ("&02" or "~"), the previous student's document,
  // the documents put in place and those of accepted students that could not be; true once the
  // run must stop.
  bool Legge_Curricoli = false;
  QString Precedente;
  int Scritti = 0;
  int Falliti = 0;
  bool Fine = false;
  // Whether the run has already logged a printer escape command it cannot send.
  bool Escape_Segnalato = false;

  void Nuovo_Alunno() {
    Lista_Curricoli.fill(QString());
    Ncur = 0;
    Materie_Piano.fill(QString());
    Ok_Pstu = 0;
    Pr_Pstu = 0;
    Occorrenze_Cur.fill(0);
    N_Fogli = 0;
  }
  void Nuova_Corsa() {
    Nuovo_Alunno();
    Piano_St.clear();
    Legge_Curricoli = false;
    Precedente.clear();
    Scritti = 0;
    Falliti = 0;
    Fine = false;
    Escape_Segnalato = false;
  }
};

}  // namespace prints::students
