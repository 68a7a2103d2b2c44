#pragma once

// The rows an import builds from the lines of the own file set: a student's row of tb_alu_alunni, a
// new tutor's row of tb_alu_tut and its link in tb_alu_fam. The places of a row go through the
// place checks (planned, not written); the rows are written later by the import's write pass.

#include "exchange/students/lettura_set.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace exchange {
class Luoghi;
}
namespace platform::db {
class Connessione;
}

namespace exchange::students {

// The columns a row takes, in the order they were set (a column set twice keeps the later value).
class Colonne_Riga {
 public:
  Colonne_Riga() = default;
  // Room for `attese` columns, so that a row of many is not made again as it grows.
  explicit Colonne_Riga(qsizetype attese) { valori_.reserve(attese); }
  void metti(const QString& colonna, const QVariant& valore);
  bool contiene(const QString& colonna) const;
  QVariant valore(const QString& colonna) const;
  const QList<QPair<QString, QVariant>>& valori() const { return valori_; }

 private:
  QList<QPair<QString, QVariant>> valori_;
};

// The student of line `riga` of Ana_Alu.txt. `esistente`: the row it overwrites (nullptr for a new
// student, which takes `idAlunno`); the student goes to school `idScuola`. `nomeCompleto` receives
// surname and name as the row will hold them.
Colonne_Riga Colonne_Alunno(const Riga_Letta& riga, const QHash<QString, QVariant>* esistente,
                            const QString& idAlunno, const QString& idScuola, Luoghi& luoghi, QString& nomeCompleto);

// A new tutor from line `riga` of Ana_Gen.txt, under `idTutore`.
Colonne_Riga Colonne_Tutore(const Riga_Letta& riga, const QString& idTutore, Luoghi& luoghi, QString& nomeCompleto);

// The link of student `idAlunno` and tutor `idTutore` from the link data (a kinship digit and three
// flags; a character missing gives an empty text, characters after the fourth are not read).
Colonne_Riga Colonne_Legame(const QString& idAlunno, const QString& idTutore, const QString& dati);

// The write pass: a new row of `tabella` with the columns set; the row whose `chiave` is `valore`
// updated (platform::Errore RigaNonTrovata when it is no longer there). Values are passed as
// parameters; a refused write throws the database's error.
void Inserisci_Riga(platform::db::Connessione& connessione, const QString& tabella, const Colonne_Riga& colonne);
void Aggiorna_Riga(platform::db::Connessione& connessione, const QString& tabella, const Colonne_Riga& colonne,
                   const QString& chiave, const QString& valore);

}  // namespace exchange::students
