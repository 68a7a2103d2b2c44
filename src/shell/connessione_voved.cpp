/*
 * Turns the local settings into an open connection on Ambiente. Impostazioni_Data_Base checks the
 * kind of database and, for SQLite, the file, before anything is opened. A bad setting and a
 * failed open both arrive as platform::Errore at one catch, which shows the message and throws
 * Fine_Programma, so a caller need not tell the person again.
 */
#include "shell/connessione_voved.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

#include <QFileInfo>

namespace shell {

namespace {

platform::db::ConnectionSettings Impostazioni_Data_Base(platform::Ambiente& ambiente) {
  const QString sezione = QStringLiteral("AMBIENTE");
  const QString ini = File_Ini_Locale(ambiente);
  const QString tipo = Leggi_Ini(QStringLiteral("Tipo_Data_Base"), QStringLiteral("SQLITE"), sezione, ini);
  platform::db::ConnectionSettings s;
  if (tipo.compare(QStringLiteral("ODBC"), Qt::CaseInsensitive) == 0) {
    s.backend = platform::db::Backend::Odbc;
    s.odbcSource = Leggi_Ini(QStringLiteral("Origine_Dati"), QStringLiteral("voved"), sezione, ini);
    // A key that is present but empty also ends up as "voved", so the source name is never blank.
    if (s.odbcSource.isEmpty()) s.odbcSource = QStringLiteral("voved");
    return s;
  }
  if (tipo.compare(QStringLiteral("SQLITE"), Qt::CaseInsensitive) != 0)
    throw platform::Errore(
        platform::codici::ArgomentoNonValido,
        QStringLiteral("Tipo di Data Base <%1> non previsto: occorre SQLITE oppure ODBC").arg(tipo));
  s.backend = platform::db::Backend::Sqlite;
  const QString file = Leggi_Ini(QStringLiteral("File_Data_Base"), {}, sezione, ini);
  // SQLite would create an empty database in place of a missing one, and the program would go on
  // without the host's data.
  if (file.isEmpty())
    throw platform::Errore(platform::codici::FileNonTrovato,
                           QStringLiteral("Nessun file di Data Base impostato (chiave File_Data_Base)"));
  s.sqliteFile = ambiente.percorsi().toNative(file);
  // The test uses the converted path, the same one handed to the connection; a folder of that name
  // fails it too.
  if (!QFileInfo(s.sqliteFile).isFile())
    throw platform::Errore(platform::codici::FileNonTrovato,
                           QStringLiteral("Il file di Data Base <%1> non esiste").arg(s.sqliteFile));
  return s;
}

}  // namespace

void Apri_Data_Base_Voved(platform::Ambiente& ambiente) {
  // A connection left open from before must not outlive a failure to open the chosen one.
  ambiente.connessione().close();
  try {
    // The settings are read inside the try, so a wrong Tipo_Data_Base or a missing file ends in
    // the same message as a failed open; the number and description at its end tell them apart.
    ambiente.connessione().open(Impostazioni_Data_Base(ambiente));
  } catch (const platform::Errore& e) {
    ambiente.host().messageBox(
        QStringLiteral("Per accedere al Data Base di Voved occorre configurare correttamente la sezione "
                       "<login> dell'origine dati ODBC. Vedere le note di istallazione ") +
            ACapo + Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
        platform::mb::Critical);
    throw Fine_Programma();
  }
}

}  // namespace shell
