/*
 * Refuses an unusable file name before an opening and, after one has failed, looks at the disk to
 * choose the error number. The check throws; the other two functions return the error for the
 * caller to throw.
 */
#include "platform/text/fileerror.h"

#include <QFileInfo>

namespace platform::text {

void checkFileName(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // Only a NUL is looked for in the folders too: a drive's colon passes.
  bool bad = path.isEmpty() || name.isEmpty() || path.contains(QChar(0));
  for (const QChar c : name) {
    if (c.unicode() < 32 || QStringView(u"\\/:*?\"<>|").contains(c)) bad = true;
  }
  if (bad) throw fileError(codici::NomeFileErrato, path);
}

Errore openFailure(const QString& path, bool writing) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  // The folder is looked at first, since a file in a missing folder is missing too.
  if (!folder.isDir()) return fileError(codici::PercorsoNonTrovato, path);
  if (!file.exists()) {
    if (!writing) return fileError(codici::FileNonTrovato, path);
    return fileError(folder.isWritable() ? codici::ErroreAccessoPercorso : codici::PermessoNegato, path);
  }
  if (file.isDir()) return fileError(codici::ErroreAccessoPercorso, path);
  if (writing ? !file.isWritable() : !file.isReadable()) return fileError(codici::PermessoNegato, path);
  return fileError(codici::ErroreAccessoPercorso, path);
}

Errore fileError(long number, const QString& path) {
  return Errore(number, descrizioneErrore(number), path);
}

}  // namespace platform::text
