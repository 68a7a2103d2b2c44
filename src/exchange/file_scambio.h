#pragma once

// One file of an exchange set, written whole or not at all: the lines go into a temporary file
// (the name + ".tmp") in the file's folder, Windows-1252 (or UTF-8, see perLaPersona), each followed by
// CR LF, and chiudi() puts
// it in place of the file. A disk that is full, protected or missing is told to the person with
// the caller's texts and offers "Riprova" and "Annulla"; "Annulla" takes the temporary away.

#include "output/riprova_disco.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QFile;

namespace platform {
class Host;
}

namespace exchange {

class File_Scambio {
 public:
  // `finale`: the native path of the file. Nothing is written before the first line.
  File_Scambio(platform::Host& host, const QString& titolo, const output::Testi_Disco& testi, const QString& finale);
  // A file neither closed nor cancelled leaves no temporary behind.
  ~File_Scambio();
  File_Scambio(const File_Scambio&) = delete;
  File_Scambio& operator=(const File_Scambio&) = delete;

  // Appends `riga` and CR LF (a line end inside `riga` is written as it stands). False when the
  // person gave up at a disk fault: the temporary is then gone and the file cancelled. Any other
  // failure throws platform::Errore.
  bool scrivi(const QString& riga);
  // Appends each of `righe` as scrivi(riga) would, one after the other, in as few writes as the
  // disk takes: a disk fault is met, and told, at the line it falls in, the lines before it stay,
  // and "Riprova" goes on from that line. No line: nothing is written (the file is not begun).
  bool scrivi(const QStringList& righe);
  // Puts the file in place (an empty file when no line was written); false when the person gave
  // up. Nothing happens once the file is closed or cancelled.
  bool chiudi();
  // Removes the temporary; the file in place, if any, is left as it was.
  void annulla();
  // Before the first line: the temporary starts as a copy of the file in place (when there is
  // one), so the lines are added after its contents and chiudi() puts the whole in place.
  void accoda() { accoda_ = true; }
  // Before the first line: a log for the person to read rather than a file for an outside body, in
  // UTF-8 with a byte-order mark (before its first line), so that the desktop's editor shows every
  // letter as written.
  void perLaPersona() { utf8_ = true; }

  const QString& finale() const { return finale_; }
  QString temporaneo() const { return finale_ + QStringLiteral(".tmp"); }
  bool aperto() const;

 private:
  void apri();
  bool scriviRighe(const QString* righe, qsizetype quante);

  platform::Host& host_;
  QString titolo_;
  output::Testi_Disco testi_;
  QString finale_;
  QStringList parziali_;  // the temporary, taken away when the person gives up
  QByteArray linea_;      // the bytes of the lines in writing
  std::vector<qsizetype> fini_;  // where each of them ends in linea_
  std::unique_ptr<QFile> file_;
  qint64 scritti_ = 0;  // bytes of the temporary known to be on the disk
  bool finito_ = false;
  bool accoda_ = false;
  bool utf8_ = false;
};

}  // namespace exchange
