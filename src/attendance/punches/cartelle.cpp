/*
 * Gives the rules for month folder names and turns the exchange folder plus an optional month
 * folder into a list of punch files. The small functions work on strings alone; Leggi_Lista_File
 * is the one that touches the disk, working from the exchange folder down to the month folder and
 * then to the listing. An empty list has two meanings: with `fine` at 1 the caller must stop, with
 * `fine` at 0 there was just nothing to list.
 */
#include "attendance/punches/cartelle.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/paths/paths.h"
#include "platform/text/fileerror.h"
#include "shell/parametri.h"

#include <QDir>
#include <QFileInfo>

namespace attendance::gestione {

std::optional<QString> Proposta_Mese_File(int rilevatore, const QString& dt_in_r) {
  if (rilevatore == 0) return dt_in_r.left(4) + QLatin1Char('-') + dt_in_r.mid(4, 2);
  if (rilevatore == 4) return QStringLiteral("PRE-") + dt_in_r.left(4);
  return std::nullopt;
}

// Leggi_Lista_File appends the month name as it is given, so this test belongs before that call. A
// name such as "A..B" is refused too, since ".." is searched anywhere in it.
bool Nome_Cartella_Valido(const QString& nome) {
  return !nome.contains(QLatin1Char('\\')) && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char(':')) &&
         !nome.contains(QStringLiteral(".."));
}

// Only trailing spaces go: " mar  " becomes " MAR", and a field of spaces becomes empty, which
// means no month folder.
QString Mese_File_Digitato(const QString& testo) {
  QString t = testo;
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return t.toUpper();
}

// Plain joining, so the "\" must already be there: "C:\T\" and "2024-03" give "C:\T\2024-03\".
QString Cartella_Timbrature(const QString& path_file, const QString& mese_file) {
  return mese_file.isEmpty() ? path_file : path_file + mese_file + QLatin1Char('\\');
}

bool File_Di_Log(const QString& nome) {
  return nome.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive);
}

QStringList Leggi_Lista_File(platform::Ambiente& ambiente, const QString& titolo, QString& path_file,
                             const QString& mese_file, const QString& est_file, int& fine) {
  fine = 0;
  // The caller's string is changed, and stays so even when the folder turns out to be unreachable.
  if (!path_file.endsWith(QLatin1Char('\\'))) path_file += QLatin1Char('\\');
  platform::Host& host = ambiente.host();
  auto info = [&](const QString& testo) { host.messageBox(testo, platform::mb::Information, titolo); };

  const QString scambio = shell::Cartella_Nativa(ambiente, path_file);
  // A drive letter stands for a folder of this computer, which is always there.
  if (path_file.size() >= 3 && path_file.at(1) == QLatin1Char(':') && path_file.at(0).isLetter())
    QDir().mkpath(shell::Cartella_Nativa(ambiente, path_file.left(3)));
  // The exchange folder is created when missing, but only where its parent folder is there.
  const QString esistente = platform::paths::findCaseInsensitive(QDir::cleanPath(scambio));
  // One missing level is accepted, two are not: a missing "b" in "/a/b" passes if "/a" is a
  // folder.
  if (scambio.isEmpty() || (!QFileInfo(esistente).isDir() &&
                            !QFileInfo(QFileInfo(QDir::cleanPath(scambio)).absolutePath()).isDir())) {
    info(QStringLiteral("Impossibile raggiungere il percorso <") +
         shell::Percorso_Nativo(ambiente, path_file) +
         QStringLiteral("> indicato in Parametri. controllare"));
    fine = 1;
    return {};
  }
  // Creates a folder; false when the person gave up on a disk that refuses it.
  auto crea = [&](const QString& cartella, bool& creata) {
    // Reset on entry, because both calls share the same variable and only a folder made by the
    // latest one may be announced as new.
    creata = false;
    return output::Scrivi_Con_Riprova(host, titolo, {}, [&] {
      // A folder differing only in case counts as present, so no twin is created beside it.
      if (QFileInfo(platform::paths::findCaseInsensitive(cartella)).isDir()) return;
      if (!QDir().mkpath(cartella)) throw platform::text::openFailure(cartella, true);
      creata = true;
    });
  };
  bool creata = false;
  try {
    // False means the person chose Annulla, so no further message is shown; an exception is the
    // case that gets one.
    if (!crea(QDir::cleanPath(scambio), creata)) {
      fine = 1;
      return {};
    }
  } catch (const platform::Errore&) {
    info(QStringLiteral("Impossibile raggiungere il percorso <") +
         shell::Percorso_Nativo(ambiente, path_file) +
         QStringLiteral("> indicato in Parametri. controllare"));
    fine = 1;
    return {};
  }
  // Looked up again because the folder may have just been created, and its name on disk may differ
  // in case from the parameter.
  QString cartella = QDir::cleanPath(platform::paths::findCaseInsensitive(QDir::cleanPath(scambio)));
  if (!mese_file.isEmpty()) {
    const QString mese = cartella + QLatin1Char('/') + mese_file;
    try {
      // Here an exception leaves `fine` at 0, unlike for the exchange folder; only Annulla sets it
      // to 1.
      if (!crea(mese, creata)) {
        fine = 1;
        return {};
      }
      if (creata) info(QStringLiteral("La cartella <") + mese_file + QStringLiteral("> è vuota"));
    } catch (const platform::Errore&) {
      // A folder the system refuses for another reason is passed over, as an empty one.
      return {};
    }
    cartella = platform::paths::findCaseInsensitive(mese);
  }
  return platform::paths::listWildcard(cartella, est_file.isEmpty() ? QStringLiteral("*.*") : est_file);
}

}  // namespace attendance::gestione
