/*
 * Writes an output document through a QSaveFile, encoding each line as it arrives, and answers two
 * questions about paths. The constructor opens the temporary, scrivi_riga() feeds it, and chiudi()
 * or annulla() ends it. These steps share file_: once it is null the document is finished, so
 * writing throws, while closing or cancelling again does nothing.
 */
#include "documents/documento_rtf.h"

#include "platform/errors/errore.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace documents {

namespace {

// QFileInfo gives an empty canonical path for a file that does not exist, so a missing file is
// resolved through its folder, or by cleaning the path's text when the folder is missing too.
QString canonico(const QString& percorso) {
  const QFileInfo info(percorso);
  if (info.exists()) return info.canonicalFilePath();
  const QString cartella = QFileInfo(info.absolutePath()).canonicalFilePath();
  if (cartella.isEmpty()) return QDir::cleanPath(info.absoluteFilePath());
  return cartella + QLatin1Char('/') + info.fileName();
}

}  // namespace

bool Stesso_File(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  return canonico(a) == canonico(b);
}

Documento_Rtf::Documento_Rtf(const QString& percorso, const QString& modello) : percorso_(percorso) {
  platform::text::checkFileName(percorso);
  if (!modello.isEmpty() && Stesso_File(percorso, modello)) {
    throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, percorso);
  }
  auto file = std::make_unique<QSaveFile>(percorso);
  // A document held by another program is replaced as a whole, never rewritten in place.
  file->setDirectWriteFallback(false);
  if (!file->open(QIODevice::WriteOnly)) {
    const QFileInfo cartella(QFileInfo(percorso).absolutePath());
    if (!cartella.isDir()) throw platform::text::fileError(platform::codici::PercorsoNonTrovato, percorso);
    if (!cartella.isWritable()) throw platform::text::fileError(platform::codici::PermessoNegato, percorso);
    throw platform::text::openFailure(percorso, true);
  }
  file_ = std::move(file);
}

Documento_Rtf::~Documento_Rtf() {
  annulla();
}

void Documento_Rtf::scrivi_riga(QStringView riga) {
  if (!file_) throw platform::text::fileError(platform::codici::NomeFileErrato, percorso_);
  QByteArray bytes = platform::text::toWindows1252(riga);
  bytes.append("\r\n", 2);
  if (file_->write(bytes) != bytes.size()) {
    // A short write drops the temporary at once, so a later chiudi() finds no file and cannot put
    // a truncated document in place.
    annulla();
    throw platform::text::fileError(platform::codici::DiscoPieno, percorso_);
  }
}

void Documento_Rtf::chiudi() {
  if (!file_) return;
  // Ownership leaves file_ before the commit, so the document counts as finished even when the
  // commit throws.
  const std::unique_ptr<QSaveFile> file = std::move(file_);
  if (!file->commit()) {
    file->cancelWriting();
    throw platform::text::fileError(platform::codici::DiscoPieno, percorso_);
  }
}

void Documento_Rtf::annulla() {
  if (!file_) return;
  file_->cancelWriting();
  file_.reset();
}

bool Documento_Aperto(const QString& percorso) {
  const QFileInfo info(percorso);
  return QFileInfo::exists(info.absolutePath() + QStringLiteral("/.~lock.") + info.fileName() + QLatin1Char('#'));
}

}  // namespace documents
