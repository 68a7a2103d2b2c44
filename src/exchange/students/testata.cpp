/*
 * Writes and reads back the four-field header line, words the log heading from it, and looks
 * through the exchange folder for the files of the set before a run.
 */
#include "exchange/students/testata.h"

#include "exchange/riga_delimitata.h"
#include "exchange/students/tracciati.h"
#include "platform/paths/paths.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace exchange::students {

QString Riga_Testata(const Testata& t, int& sostituiti) {
  return Riga_Delimitata::unisciPuliti({t.anno, t.ordine, t.scuola, t.classe}, Br, sostituiti);
}

Testata Leggi_Testata(const QString& percorso) {
  QFile file(percorso);
  if (!file.open(QIODevice::ReadOnly)) throw platform::text::openFailure(percorso, false);
  // The first line only, wherever it ends.
  QByteArray byte = file.readAll();
  for (qsizetype i = 0; i < byte.size(); ++i) {
    if (byte.at(i) == '\r' || byte.at(i) == '\n') {
      byte.truncate(i);
      break;
    }
  }
  const QStringList campi = Riga_Delimitata::dividi(platform::text::fromWindows1252(byte), Br);
  Testata t;
  QString* uscite[] = {&t.anno, &t.ordine, &t.scuola, &t.classe};
  // Filled in the order Riga_Testata writes. A line split into two fields sets anno and ordine
  // only; a fifth field is ignored.
  for (qsizetype i = 0; i < 4 && i < campi.size(); ++i) *uscite[i] = campi.at(i);
  return t;
}

QString Intestazione_Log(const Testata& t) {
  bool ok = false;
  const long long anno = t.anno.trimmed().toLongLong(&ok);
  // Year "2023" gives "2023/2024"; a year that does not parse counts as 0, so "/1" follows its
  // text.
  return QStringLiteral("* Da ") + t.scuola + QStringLiteral(" - As.") + t.anno + QLatin1Char('/') +
         QString::number((ok ? anno : 0) + 1) + QStringLiteral(" Cl.") + t.classe;
}

bool Cartella_Scambio::qualcuno() const {
  for (int i = File_Alunni; i <= File_Testata; ++i)
    if (!percorso[i].isEmpty()) return true;
  return false;
}

Cartella_Scambio Esamina_Cartella(const QString& cartella) {
  Cartella_Scambio c;
  c.fileTxt = !platform::paths::listWildcard(cartella, QStringLiteral("*.TXT")).isEmpty();
  for (int i = File_Alunni; i <= File_Testata; ++i) {
    const QString trovato = platform::paths::findCaseInsensitive(QDir(cartella).filePath(Nome_File_Scambio(i)));
    bool vuoto = true;
    if (QFileInfo(trovato).isFile()) {
      // Set before the content is looked at, so an empty file still counts for qualcuno() while
      // its mancante is true.
      c.percorso[i] = trovato;
      QFile f(trovato);
      if (f.open(QIODevice::ReadOnly)) {
        // Four bytes tell a lone line break from one with more after it: "\r\n" counts as empty,
        // "\r\nA" does not. A file that cannot be opened stays marked as missing.
        QByteArray inizio = f.read(4);
        vuoto = inizio.isEmpty() || inizio == "\r\n" || inizio == "\n" || inizio == "\r";
      }
    }
    c.mancante[i] = vuoto;
  }
  return c;
}

}  // namespace exchange::students
