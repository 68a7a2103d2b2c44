#pragma once

// The lines the export writes for one student: its record, the records of its tutors and the
// school years of its curriculum at the exporting school. Values go as they are stored (cleaned of
// the separator and of line breaks, counted in `sostituiti`); a Null goes as an empty field.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {
class Ambiente;
class Errore;
namespace db {
class Connessione;
class Recordset;
}
}  // namespace platform

namespace exchange::students {

// A value that could not be taken (a Null where the record must have a value): the procedure, the
// position, the error. The position is written empty and the line goes on.
using Errore_Campo = std::function<void(const QString& sub, int posizione, const platform::Errore& errore)>;

// "Si è verificato un errore sul campo " + Str(posizione) + " della Sub " + sub +
// ".L'elaboraz.ne riprende dal campo successivo:" LF CR + numero + "-" + descrizione
QString Testo_Errore_Campo(int posizione, const QString& sub, long numero, const QString& descrizione);
// Shows it (critical icon, no title): the caller's Errore_Campo of a window.
Errore_Campo Mostra_Errore_Campo(platform::Ambiente& ambiente);

// The links, tutors and curriculum years of the students of one school, each read once for a whole
// export instead of once per student. Each answer is a read-only recordset over the rows of the
// one read, in the order the question of one student would give them.
class Letture_Scuola_Export {
 public:
  Letture_Scuola_Export(platform::db::Connessione& db, const QString& idScuola);
  ~Letture_Scuola_Export();
  // The rows of tb_alu_fam of the student.
  platform::db::Recordset legami(const QString& idAlunno) const;
  // The row of tb_alu_tut of that id (at its end when there is none).
  platform::db::Recordset tutore(const QString& idTutore) const;
  // The rows of tb_alu_sit of the student at the school, by school year.
  platform::db::Recordset curricolo(const QString& idAlunno) const;

 private:
  struct Lettura;
  std::unique_ptr<Lettura> legami_, tutori_, curricoli_;
};

// The line of Ana_Alu.txt of the student on which `alu` stands (a read of tb_alu_alunni).
QString Riga_Alunno(platform::Ambiente& ambiente, const platform::db::Recordset& alu, int& sostituiti,
                    const Errore_Campo& errore = {});

// The lines of Ana_Gen.txt of student `idAlunno`: one per link whose tutor exists and has a fiscal
// code, kinship 0, 1 and 2 first (a later link of one of them takes the place of the earlier), then
// the others in the order read.
// With `letture`, its rows are those read once for the school.
QStringList Righe_Tutori(platform::Ambiente& ambiente, const QString& idAlunno, int& sostituiti,
                         const Errore_Campo& errore = {}, const Letture_Scuola_Export* letture = nullptr);

// The lines of Cur_Alu.txt of student `idAlunno` at school `idScuola`, by school year; a year
// without a class has none.
// With `letture` (read for `idScuola`), its rows are those read once for the school.
QStringList Righe_Curricolo(platform::Ambiente& ambiente, const QString& idAlunno, const QString& idScuola,
                            int& sostituiti, const Errore_Campo& errore = {},
                            const Letture_Scuola_Export* letture = nullptr);

}  // namespace exchange::students
