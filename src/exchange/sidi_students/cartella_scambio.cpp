/*
 * Turns the folder setting into a native path, creates the folder when nothing exists there, and
 * keeps the file lookups away from a folder that is not ready. Prepara_Cartella_Scambio fills the
 * Cartella_Scambio that Leggi_Lista_File_Xls and Percorso_Nel_Scambio then take, and both give an
 * empty result while pronta is false.
 */
#include "exchange/sidi_students/cartella_scambio.h"

#include "output/par_st_doc.h"
#include "platform/ambiente/ambiente.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>

namespace exchange::sidi_students {

Cartella_Scambio Prepara_Cartella_Scambio(platform::Ambiente& ambiente) {
  return Prepara_Cartella_Scambio(ambiente, QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
}

Cartella_Scambio Prepara_Cartella_Scambio(platform::Ambiente& ambiente, const QString& predefinita) {
  Cartella_Scambio c;
  c.path = output::Leggi_Path_File_Import_Alunni(ambiente, predefinita);
  c.nativa = platform::paths::findCaseInsensitive(ambiente.percorsi().toNative(c.path));
  const QFileInfo info(c.nativa);
  // A plain file of this name enters neither branch, so pronta stays false. After mkpath the disk
  // is asked again.
  if (info.isDir())
    c.pronta = true;
  else if (!info.exists())
    c.pronta = QDir().mkpath(c.nativa) && QFileInfo(c.nativa).isDir();
  return c;
}

QString Testo_Cartella_Non_Creata(const QString& path) {
  return QStringLiteral("Impossibile creare la cartella di scambio ") + path +
         QStringLiteral(". Indicarne un'altra con il tasto <Parametri>.");
}

QString Testo_Cartella_Non_Disponibile(const QString& path) {
  return QStringLiteral("La cartella <") + path +
         QStringLiteral("> non è disponibile. Impostarla con il tasto <Parametri>.");
}

QStringList Leggi_Lista_File_Xls(const Cartella_Scambio& cartella) {
  if (!cartella.pronta) return {};
  return platform::paths::listWildcard(cartella.nativa, QStringLiteral("*.xls"));
}

QString Percorso_Nel_Scambio(const Cartella_Scambio& cartella, const QString& nome) {
  if (!cartella.pronta) return QString();
  QString base = cartella.nativa;
  // The slash is added only when missing: "/dati/alunni" with "a.xls" becomes
  // "/dati/alunni/a.xls".
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  return platform::paths::findCaseInsensitive(base + nome);
}

}  // namespace exchange::sidi_students
