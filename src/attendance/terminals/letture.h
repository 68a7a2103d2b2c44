#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class Ambiente;
}

// The rows of the host that the terminal files carry, as the lines of those files. Every value is
// bound; a failure throws platform::Errore. A query that finds no row gives no line.
namespace attendance::terminali {

// Lista_Ora.txt: the schedule modules of the site, in the order the database gives them.
QStringList Righe_Lista_Ora(platform::Ambiente& ambiente, const QString& sede);
// Lista_Per.txt: the justification codes of the staff with a keypad code, by keypad code.
QStringList Righe_Lista_Per(platform::Ambiente& ambiente);
// Rubri_Dip.txt: the staff not suspended ("0") with at least one phone, in capitals.
QStringList Righe_Rubrica_Personale(platform::Ambiente& ambiente);
// Rubri_For.txt: the suppliers with a phone that is not blank.
QStringList Righe_Rubrica_Fornitori(platform::Ambiente& ambiente);

// The curriculum row of a student at the school in the year: `non_trovato` 1 when there is none;
// `attivo` the numeric value of its active flag.
void Leggi_Curricolo_Alunni(platform::Ambiente& ambiente, int& non_trovato, const QString& alunno,
                            const QString& anno, const QString& scuola, int& attivo);
// The tutors of a student: the first three family members of kinship degree below 3.
void Leggi_Id_Familiari(platform::Ambiente& ambiente, const QString& alunno, std::array<QString, 3>& tutori,
                        int& numero);

// Rubri_Stu and Rubri_Tut: the students attending the school in the year (fs_sit_as), by surname,
// with a phone, and for each the tutors with a phone. A tutor without its row is passed over.
struct Rubriche_Scuola {
  QStringList studenti;
  QStringList tutori;
};
Rubriche_Scuola Leggi_Rubriche_Scuola(platform::Ambiente& ambiente, const QString& scuola, const QString& anno);

}  // namespace attendance::terminali
