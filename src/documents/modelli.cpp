/*
 * Copies template files that a folder lacks, comparing names only and never contents. A failure
 * stops the run with the earlier copies kept, and a repeated call skips them because they are now
 * present.
 */
#include "documents/modelli.h"

#include "platform/errors/errore.h"
#include "platform/text/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace documents {

QStringList Copia_Modelli_Mancanti(const QString& origine, const QString& cartella) {
  const QStringList forniti = QDir(origine).entryList(QDir::Files, QDir::Name);
  QStringList copiati;
  if (forniti.isEmpty()) return copiati;
  if (!QDir().mkpath(cartella)) throw platform::text::openFailure(QDir(cartella).filePath(forniti.first()), true);
  // Hidden and system files are listed too, so they also count as present.
  const QStringList presenti = QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& nome : forniti) {
    if (presenti.contains(nome, Qt::CaseInsensitive)) continue;
    const QString destinazione = QDir(cartella).filePath(nome);
    if (!QFile::copy(QDir(origine).filePath(nome), destinazione)) {
      throw platform::text::openFailure(destinazione, true);
    }
    // QFile::copy() carries the source's permissions over, so a read-only original would otherwise
    // give its owner a copy that cannot be edited.
    QFile::setPermissions(destinazione, QFile::permissions(destinazione) | QFile::WriteOwner);
    copiati.append(nome);
  }
  return copiati;
}

}  // namespace documents
