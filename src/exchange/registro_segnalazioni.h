#pragma once

// The run log of an import: a heading, the warnings the person was shown (or, with the quiet option,
// was not) and the answers the import records, in the order they arose. It is kept in memory during
// the run and written whole at its end, so a run that stops early leaves the earlier log untouched
// and no log is ever half written. A large file may give a warning on every line: the entries are
// kept packed, a block of them compressed at a time.

#include "output/riprova_disco.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Host;
}

namespace exchange {

class Registro_Segnalazioni {
 public:
  // The name of the log in the exchange folder.
  static QString Nome_File() { return QStringLiteral("Segnalazioni.Log"); }

  // The heading line, as it is: not counted.
  void intestazione(const QString& testo);
  // "- " + the warning; counted.
  void avviso(const QString& testo);
  // A warning shown to the person first (information icon, `titolo`) unless `silente`; logged
  // either way.
  void avvisa(platform::Host& host, const QString& titolo, bool silente, const QString& testo);
  // "- " + the question + " Si", for a Yes the import records; counted.
  void risposta(const QString& domanda);

  // Warnings and answers logged in this run.
  int okErrori() const { return okErrori_; }
  // The entries, each one line of the file (a text with line breaks keeps them).
  QStringList righe() const;
  // The log's text as the file holds it: each entry followed by CR LF.
  QString testo() const;

  // Writes the log as `Nome_File()` in `cartella` (native), whole, in place of the one there: a file
  // the suite opens for the person, in UTF-8 with a byte-order mark.
  // False when the person gave up at a disk fault: the earlier log then stays as it was.
  bool scrivi(platform::Host& host, const QString& titolo, const output::Testi_Disco& testi,
              const QString& cartella) const;
  // The log's path in `cartella`.
  static QString Percorso(const QString& cartella);

 private:
  void aggiungi(const QString& riga);
  // Each entry in turn, until `ogni` gives false; false then.
  bool perOgniRiga(const std::function<bool(const QString&)>& ogni) const;

  // The entries packed: each its size in four bytes and its UTF-8 text; the full blocks compressed.
  QList<QByteArray> blocchi_;
  QByteArray corrente_;
  int okErrori_ = 0;
};

}  // namespace exchange
