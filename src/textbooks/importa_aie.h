#pragma once

#include "textbooks/lettore_aie.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace platform::db {
class Connessione;
}

namespace textbooks {

// The answers of the mapping dialog that are not a host id.
inline const QString Risposta_Abbandono = QStringLiteral("End");

// The questions of an import, asked before anything is written.
struct Domande_AIE {
  // The school question for the first data line whose school code is not the selected school's:
  // the code of the file and the first 10 characters of the school's; false ends the import.
  std::function<bool(const QString& codiceFile, const QString& codiceScuola)> Prosegui_Scuola;
  // The host class for the file's class (its text as the dialog shows it): a class id, "" to skip
  // the line, "End" to give up.
  std::function<QString(const QString& origine)> Classe;
  // The host subject for the file's subject, with the subject list as it stands (mappings chosen in
  // the run included): a subject id, "", or "End".
  std::function<QString(const QString& origine, const QStringList& materie)> Materia;
  // The line being worked on, for the status panel.
  std::function<void(const QString& stato)> Stato;
  // Before each line: the lines mapped and all of them; false (the person stopped the long work)
  // gives up the import as "End" does.
  std::function<bool(qsizetype fatte, qsizetype tutte)> Avanzamento;
};

enum class Esito_Mappatura { Pronta, Scuola_Rifiutata, Abbandonata };

// Maps the classes and subjects of the lines read, in file order: slot 2 becomes the host class id
// and slot 5 the host subject id; a line answered with "" is dropped. `materie` holds the host
// subjects of the school order ("MMITA - ITALIANO"), and the mappings chosen are added to it. A
// class is asked again when it comes back after another; a subject mapped once is not. The school
// code of the first data line is compared with the school's mechanographic code (its two parts
// joined): either its first 10 characters or the rest.
Esito_Mappatura Mappa_Righe_AIE(QList<Riga_AIE>& righe, const QString& codiceScuola, QStringList& materie,
                                const Domande_AIE& domande);

// The host subject id of a file's subject in the subject list: the entry whose text after its "- "
// equals it exactly; empty when none.
QString Cerca_Materia_Nella_Lista(const QStringList& materie, const QString& materia);

// What the writes of an import did.
struct Esito_Scrittura {
  int Adozioni = 0;
  // The host class of each line whose class adopted the book already, in file order.
  QStringList Doppie;
  // The person stopped the writing (see Scrive_Righe_AIE): nothing of it is kept.
  bool Interrotta = false;
};

// A write failed: everything of the import is undone.
class Errore_Importazione : public std::exception {
 public:
  Errore_Importazione(int riga, long numero, QString descrizione, bool concorrenza);
  int riga() const { return riga_; }
  long numero() const { return numero_; }
  const QString& descrizione() const { return descrizione_; }
  // Another workstation kept taking the same numbers.
  bool concorrenza() const { return concorrenza_; }
  const char* what() const noexcept override { return "Errore_Importazione"; }

 private:
  int riga_;
  long numero_;
  QString descrizione_;
  bool concorrenza_;
};

// Writes the mapped lines into the school's library for the school year `anno`, all in one
// transaction: the author (shared by every school, found by the first 30 characters of its text),
// the publisher (found by the first 50 characters of its name), the book of the school (found by its
// code) with its author row, and the adoption, numbering new ones from the counters of tb_mag_seq.
// Throws Errore_Importazione after undoing everything. `avanzamento`, when given, hears every hundred
// lines the lines written and all of them; false from it undoes everything and gives Interrotta.
Esito_Scrittura Scrive_Righe_AIE(
    platform::db::Connessione& connessione, const QString& scuola, const QString& anno,
    const QList<Riga_AIE>& righe,
    const std::function<bool(qsizetype fatte, qsizetype tutte)>& avanzamento = {});

// The counters of the import in tb_mag_seq, and the school of the shared ones.
inline const QString Contatore_Autori = QStringLiteral("tb_bib_aut");
inline const QString Contatore_Editori = QStringLiteral("tb_bib_edit");
inline const QString Contatore_Libri = QStringLiteral("tb_bib_pub_l");
inline const QString Scuola_Condivisa = QStringLiteral("0001");

}  // namespace textbooks
