#pragma once

#include <QString>
#include <QStringView>

#include <memory>

class QSaveFile;

namespace documents {

// One document being written: Windows-1252 bytes, every line followed by CR LF. It is written
// under a temporary name in its own folder and put in place only by chiudi(), so a copy that a
// person holds open is never half overwritten and a failed run leaves no partial document.
// Every failure throws platform::Errore naming the document's path.
class Documento_Rtf {
 public:
  // Refuses (Errore 75) a document whose canonical path is that of `modello` (the template).
  explicit Documento_Rtf(const QString& percorso, const QString& modello = {});
  // Removes the temporary file unless chiudi() put the document in place.
  ~Documento_Rtf();
  Documento_Rtf(const Documento_Rtf&) = delete;
  Documento_Rtf& operator=(const Documento_Rtf&) = delete;

  void scrivi_riga(QStringView riga);
  // Puts the whole document in place of any file of its name; throws 61 when that fails.
  void chiudi();
  // Gives up the document: the temporary file is removed, an earlier file of its name stays.
  void annulla();

  const QString& percorso() const { return percorso_; }

 private:
  std::unique_ptr<QSaveFile> file_;
  QString percorso_;
};

// True when both paths name the same file (following links; a path not yet there by its folder).
bool Stesso_File(const QString& a, const QString& b);

// True while the office suite holds the document open: its lock file ".~lock.<name>#" stands in
// the document's folder.
bool Documento_Aperto(const QString& percorso);

}  // namespace documents
