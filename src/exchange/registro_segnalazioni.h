#pragma once

// The run log of an import: a heading, the warnings the person was shown (or, with the quiet option,
// was not) and the answers the import records, in the order they arose. It is kept in memory during
// the run and written whole at its end, so a run that stops early leaves the earlier log untouched
// and no log is ever half written.

#include "output/riprova_disco.h"

#include <QString>
#include <QStringList>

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
  const QStringList& righe() const { return righe_; }
  // The log's text: each entry followed by CR LF.
  QString testo() const;

  // Writes the log as `Nome_File()` in `cartella` (native), whole, in place of the one there: a file
  // the suite opens for the person, in UTF-8 with a byte-order mark.
  // False when the person gave up at a disk fault: the earlier log then stays as it was.
  bool scrivi(platform::Host& host, const QString& titolo, const output::Testi_Disco& testi,
              const QString& cartella) const;
  // The log's path in `cartella`.
  static QString Percorso(const QString& cartella);

 private:
  QStringList righe_;
  int okErrori_ = 0;
};

}  // namespace exchange
