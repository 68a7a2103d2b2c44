#pragma once

// The student lookup of the student exchange windows, once for the whole suite: a window wraps it
// with its own signature.

#include <QString>

namespace platform {
class Ambiente;
}

namespace exchange::sidi_students {

// `Tp_Let` 0: the first student whose fs_alu_cf equals `id`. Any other `Tp_Let`: the student with the
// greatest fs_alu_id, compared as numbers (00000010 after 00000009, 123 after 00000099; an id with
// no number in it counts as 0), `id` unused. Found: `Id_Alu` = fs_alu_id, `Sc_Alu` = fs_alu_sc_id
// and `ok` = 0. Nothing found: `ok` = 1 and the two keep what the caller passed. A value that is
// missing (a student without a school) shows the error of "Leggi_CF_Alunno" and keeps the caller's
// value; `ok` stays 0. A failed query shows the same error and leaves `ok` at 0.
void Leggi_CF_Alunno(platform::Ambiente& ambiente, int& ok, int Tp_Let, const QString& id, QString& Id_Alu,
                     QString& Sc_Alu);

// The numeric value of a student id: its digits as a number, 0 for an empty or unreadable id.
long long Numero_Id_Alunno(const QString& idAlunno);

// The eight-digit id of a student number: the last eight characters of "00000000" + the number.
QString Id_Alunno(long long numero);

}  // namespace exchange::sidi_students
