#pragma once

// The student lookup of the student exchange window, over the suite's one lookup by fiscal code.

#include <QString>

namespace platform {
class Ambiente;
}

namespace exchange::students {

// `modo` 0: the first student whose fs_alu_cf is `codiceFiscale`; any other mode: the student of the
// greatest id (as a number), `codiceFiscale` unused. Found: `ok` 0, `idAlunno` = fs_alu_id, `idScuola`
// = fs_alu_sc_id and `nomeCompleto` = fs_alu_cogn + " " + fs_alu_nome. Nothing found: `ok` 1 and the
// three keep what the caller passed. A value that cannot be read shows the error of
// "Leggi_CF_Alunno" and keeps the caller's value.
void Leggi_CF_Alunno(platform::Ambiente& ambiente, int& ok, int modo, const QString& codiceFiscale, QString& idAlunno,
                     QString& idScuola, QString& nomeCompleto);

}  // namespace exchange::students
