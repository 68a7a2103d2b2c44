#pragma once

// What a curriculum row of an import refers to and the importing database may lack: the codes of
// the curriculum tables, the school of provenance, the class and its course. While the import
// decides, what is missing is planned (with the warnings of a created school or class) and nothing
// is written; scrivi() writes it in the import's transaction. The curriculum row itself is built by
// Colonne_Curricolo from a line of Cur_Alu.txt.

#include "exchange/students/lettori.h"
#include "exchange/students/lettura_set.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace platform {
class Ambiente;
namespace db {
class Connessione;
}
}  // namespace platform

namespace exchange {
class Id_Progressivo;
class Registro_Segnalazioni;
}  // namespace exchange

namespace exchange::students {

// An id that does not fit its width: the run is refused with the text, before anything is written.
struct Rifiuto_Import {
  QString testo;
};

// The code tables of a curriculum row.
enum class Codici_Curricolo {
  Esiti,       // tb_alu_esiti: a missing code is left out
  Materie,     // tb_alu_mat: a missing code is left out
  Fornito_Di,  // tb_alu_fdi: a missing code is created as "NON DEFINITO"
  Es_Tasse,    // tb_alu_etax: the same
  Obbligo,     // tb_alu_ofmt: the same
  In_Regola,   // tb_alu_stax: the same
};

// The description a code created by the import takes.
inline QString Descrizione_Non_Definita() { return QStringLiteral("NON DEFINITO"); }
// The description of a course created for a class when the file gives none.
inline QString Descrizione_Corso_Importato() { return QStringLiteral("Caricato da Import"); }

class Riferimenti_Curricolo {
 public:
  // `ordine`: the school order of the importing school, for the classes created.
  Riferimenti_Curricolo(platform::Ambiente& ambiente, Registro_Segnalazioni& registro, const QString& titolo,
                        bool silente, const QString& ordine);
  ~Riferimenti_Curricolo();

  // Esiti and Materie: whether the code is there. The others: the code is there afterwards (planned
  // with "NON DEFINITO" when missing); always true.
  bool Codice(Codici_Curricolo tabella, const QString& codice);

  // The school of provenance a row takes for `valore`: the school of that id; or the school of that
  // mechanographic code; or, with the warning, a school planned under `valore` itself ("Scuola
  // Statale con Cod." + valore). `persona` and `anno` name the row in the warning.
  QString Scuola_Provenienza(const QString& valore, const QString& persona, const QString& anno);

  // Whether the class is there or planned.
  bool Classe_Presente(const QString& scuola, const QString& anno, const QString& classe);
  // The id of the class of that school, year, course, course year and section; "" when none.
  QString Cerca_Classe(const QString& scuola, const QString& anno, const QString& corso, const QString& annoCorso,
                       const QString& sezione);
  // Plans the class (with the warning, and its course when the course is missing too, described
  // `descrizioneCorso` or "Caricato da Import"). Throws Rifiuto_Import when its progressive does not
  // fit the width of the ones there.
  void Pianifica_Classe(const QString& scuola, const QString& anno, const QString& classe, const QString& corso,
                        const QString& annoCorso, const QString& sezione, const QString& descrizioneCorso,
                        const QString& persona);

  // Whether the student has a curriculum row of the year at the school, there or planned.
  bool Anno_Presente(const QString& idAlunno, const QString& scuola, const QString& anno);
  // The progressive of a new row of the student at the school ("0001" for the first, else the
  // highest there or planned plus one, four digits), and the year taken by it.
  QString Nuovo_Progressivo(const QString& idAlunno, const QString& scuola, const QString& anno);

  // Writes what was planned, inside the caller's transaction; raises the counter "tb_alu_classi" of
  // tb_alu_seq (never lowering it; nothing when its row is missing).
  void scrivi(platform::db::Connessione& connessione) const;

  struct Classe_Pianificata {
    QString scuola, anno, classe, corso, annoCorso, sezione, progressivo;
  };
  const QList<Classe_Pianificata>& classi() const { return classi_; }
  const QStringList& scuole() const { return scuole_; }
  const QStringList& corsi() const { return corsiOrdine_; }

  // "Attenzione!!, il codice della Scuola di Provenienza <valore> sul curricolo di <persona> per
  // l'a.s. <anno> Non Esiste ed è stato caricato parzialmente . Verificarlo in <File, Archivi
  // Comuni, Istituzioni Scolastiche>"
  static QString Testo_Scuola_Parziale(const QString& valore, const QString& persona, const QString& anno);
  // "Attenzione!!, il codice della Classe <classe> sul curricolo di <persona> per l'a.s. <anno>/<anno
  // + 1> Non Esiste ed è stato caricato parzialmente . Verificare in <File, Tabelle, Didattica,
  // Classi>"
  static QString Testo_Classe_Parziale(const QString& classe, const QString& persona, const QString& anno);

 private:
  // The first value of a read; the same question in one run is asked of the database once (the
  // deciding writes nothing, so the answer holds for the run).
  QString primoValore(const QString& sql, const QVariantList& valori) const;
  // The curriculum rows at a school, read once: per student (in capitals) the years and the highest
  // progressive.
  struct Anni_Alunno {
    QSet<QString> anni;
    int progressivo = 0;
  };
  const QHash<QString, Anni_Alunno>& anniDellaScuola(const QString& scuola) const;

  platform::Ambiente& ambiente_;
  Registro_Segnalazioni& registro_;
  QString titolo_;
  bool silente_;
  QString ordine_;
  // Codes by table: those known to be there, those planned.
  QHash<int, QSet<QString>> codiciPresenti_;
  QHash<int, QSet<QString>> codiciAssenti_;
  QList<QPair<int, QString>> codiciPianificati_;
  QStringList scuole_;
  QHash<QString, QString> corsiPianificati_;  // id -> description
  QStringList corsiOrdine_;
  QList<Classe_Pianificata> classi_;
  QSet<QString> chiaviClassi_;  // school, year and class of each of classi_
  std::unique_ptr<Id_Progressivo> progressiviClassi_;
  // Per student and school: the years and the highest progressive planned.
  QHash<QString, QSet<QString>> anniPianificati_;
  QHash<QString, int> ultimoProgressivo_;
  mutable QHash<QString, QString> risposte_;
  mutable QHash<QString, QHash<QString, Anni_Alunno>> anniPerScuola_;
};

// The class a destination class entry moves rows into (the window's class and origin section).
struct Spostamento_Classe {
  QString anno;       // the school year typed
  QString sezOr;      // the origin section
  QString annoCorso;  // the chosen class entry's course year (its first character)
  QString sezione;    // its section
  bool attivo() const { return !annoCorso.isEmpty(); }
};

// The new curriculum row of student `idAlunno` at school `scuola` from a line of Cur_Alu.txt: every
// position as the layout takes it, codes looked up or planned, the school of provenance resolved,
// the class moved into the destination section when the line is of the year and origin section, the
// class planned when missing, the progressive given. `posizione` follows the position in work, for
// the field error of a failure. `persona` names the student in the warnings.
Colonne_Riga Colonne_Curricolo(const Riga_Letta& riga, const QString& idAlunno, const QString& scuola,
                               const Spostamento_Classe& spostamento, Riferimenti_Curricolo& riferimenti,
                               const QString& persona, int& posizione);

}  // namespace exchange::students
