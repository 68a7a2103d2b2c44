#pragma once

// Which students take part in a scrutiny exchange run, and the lookups of students, classes and
// curricula the three run modes share.

#include <QString>

#include <optional>

namespace platform {
class Ambiente;
class Host;
}  // namespace platform

namespace exchange::scrutiny {

// The run mode of the scrutiny exchange window: "E" export, "I" offline-scrutiny import, "S"
// electronic-register import.
enum class Modo_Scrutinio { Esporta, Importa_Scr, Importa_Registro };

// The selections of a run as the window gives them.
struct Selezioni_Studenti {
  Modo_Scrutinio modo = Modo_Scrutinio::Esporta;
  QString codIn;   // the first surname of the range (upper case, no trailing blanks)
  QString codFi;   // the last; the filter sets it to codIn when it is empty
  QString anno;    // Anno_Sc1
  QString scuola;  // Id_Scuola
  QString classe;  // Id_Classe
  bool pilotata = false;
};

struct Curricolo_Alunno {
  int flagAttivo = 0;
  QString scuola, classe, piano;
};

// The student's curriculum row of `anno`: with `soloClasse`, among his rows of the selection's
// school and class; otherwise among all his rows. Nothing when there is none.
std::optional<Curricolo_Alunno> Leggi_Curricolo_Alunni(platform::Ambiente& ambiente, const Selezioni_Studenti& sel,
                                                       bool soloClasse, const QString& alunno,
                                                       const QString& anno);

// Whether the class is in tb_alu_classi for that school and year.
bool Leggi_Id_Classe_Alunno(platform::Ambiente& ambiente, const QString& scuola, const QString& anno,
                            const QString& classe);

struct Alunno_Trovato {
  QString cognome, nome, id;
};
// The student by id (perCodiceFiscale false) or by fiscal code: the first row the database gives.
std::optional<Alunno_Trovato> Leggi_Id_Alunno(platform::Ambiente& ambiente, bool perCodiceFiscale,
                                              const QString& chiave);

// 0 treat the student, 1 skip him, 2 stop the run.
enum class Esito_Filtro { Tratta = 0, Salta = 1, Ferma = 2 };

// The range test on surname + " " + first name (ordinal, upper case), then by mode: the export
// keeps the students with an active curriculum of the selection's class (`alunno` his id); the
// register import those with an active curriculum of the year anywhere, which it hands back in
// `curricolo`. With `pilotata` and `codAlu` different from `ultIdAlu` the person is asked.
Esito_Filtro Filtra_Selezioni(platform::Ambiente& ambiente, Selezioni_Studenti& sel, const QString& codAlu,
                              QString& ultIdAlu, const QString& cognome, const QString& nome,
                              const QString& alunno = {}, Curricolo_Alunno* curricolo = nullptr);

}  // namespace exchange::scrutiny
