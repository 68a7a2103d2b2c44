/*
 * Builds document file names, checks names used in paths and lists the templates of a folder. The
 * checks work on text alone and never look at the disk; only Lista_Modelli() does.
 */
#include "documents/nomi.h"

#include "platform/errors/errore.h"
#include "platform/text/fileerror.h"

#include <QDir>
#include <QFileInfo>

namespace documents {

namespace {

QString soloNomeFile(const QString& percorso) {
  // lastIndexOf() gives -1 for a missing separator, so the larger result is the last separator of
  // either kind, or -1 when there is none.
  const qsizetype barra = std::max(percorso.lastIndexOf(QLatin1Char('\\')), percorso.lastIndexOf(QLatin1Char('/')));
  return barra < 0 ? percorso : percorso.mid(barra + 1);
}

bool haSeparatori(const QString& nome) {
  return nome.contains(QLatin1Char('\\')) || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char(':'));
}

}  // namespace

QString Nome_Documento(const QString& cognome, const QString& nome, const QString& modello) {
  const QString c = cognome.size() > 10 ? cognome.left(10) : cognome;
  // Trimming after the cut avoids a doubled "_": "Gian Luca Maria" is cut to "Gian Luca " and ends
  // up as "Gian_Luca_".
  const QString n = nome.size() > 10 ? nome.left(10).trimmed() : nome;
  QString prima = c + QLatin1Char('_') + n + QLatin1Char('_');
  for (QChar& ch : prima) {
    if (ch == QLatin1Char(' ') || QStringView(u"\\/:*?\"<>|").contains(ch)) ch = QLatin1Char('_');
  }
  return prima + soloNomeFile(modello);
}

bool Nome_Modello_Valido(const QString& nome) {
  // An empty name passes this check, whereas Cartella_Valida() refuses one.
  return !haSeparatori(nome) && nome.trimmed() != QLatin1String("..");
}

bool Cartella_Valida(const QString& parte) {
  const QString p = parte.trimmed();
  return !p.isEmpty() && !haSeparatori(p) && p != QLatin1String(".") && p != QLatin1String("..");
}

QStringList Lista_Modelli(const QString& cartella, bool solo_rtf) {
  const QDir dir(cartella);
  // An empty path must be caught separately, since QDir takes it as the current directory, which
  // exists.
  if (cartella.isEmpty() || !dir.exists()) {
    throw platform::text::fileError(platform::codici::PercorsoNonTrovato, cartella);
  }
  const QFileInfoList voci = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  QStringList nomi;
  for (const QFileInfo& voce : voci) {
    const QString nome = voce.fileName();
    if (solo_rtf && !nome.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive)) continue;
    nomi.append(nome);
  }
  return nomi;
}

}  // namespace documents
