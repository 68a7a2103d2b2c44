#pragma once

#include <QString>

#include <array>

namespace prints::students {

class QVALSTAL;

// The lists and values the school documents read for the current student of the window's Alu,
// into the window's Documento. Each reports its own failures with its name and goes on.

// The student's school situations of the state chosen (Tipo_Ricerca_Alunni) at the chosen school,
// in school-year order: the first ten into slots 1 to 10 of `Id_Cur` (year and progressive), Ncur
// their number or -1 when there is none.
void Leggi_Id_Curricoli(QVALSTAL& f, const QString& idAlunno, std::array<QString, 11>& Id_Cur);

// Puts Sit on the school situation of slot `n` of Lista_Curricoli (at the chosen school); on no
// row when the slot is empty, out of 0 to 10, or matches nothing.
void RiLeggi_Id_Curricoli(QVALSTAL& f, int n);

// The subjects of study plan `piano` in report-card order into slots 1 to 20 of `Des_Mat`, their
// number in `Tot_Rec`. TpLt 3: only the subjects of kind 3, without evaluations; 1: every subject
// with the student's evaluation of the selected year (of the debts' year, and only the subjects
// with a "6*", when only the subjects with debts are asked). A plan without subjects leaves both
// as they were.
void Leggi_Id_Materie_Piano_Studi(QVALSTAL& f, const QString& piano, std::array<QString, 21>& Des_Mat,
                                  int TpLt, int& Tot_Rec);

// The average of the marks of the listed subjects that count for it (flag "1"), as " 7" or " 6.5";
// left as it was when there is no mark to count.
void Calcolo_Media_Voti(QVALSTAL& f, QString& Media);

// The time fraction chosen in Lista_Fraz_Temp: its entry before " - ". Error 5 when the entry holds
// no "-" where a fraction can stand before it.
QString Frazione_Scelta(const QString& voce);

}  // namespace prints::students
