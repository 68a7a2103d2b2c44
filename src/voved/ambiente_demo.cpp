#include "voved/ambiente_demo.h"

#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace voved {

namespace {

const QString kAmbiente = QStringLiteral("AMBIENTE");

// The generator version of an existing demo database; 0 when it cannot be read.
int versioneFile(const QString& file) {
  try {
    platform::db::Connessione connessione;
    connessione.open({platform::db::Backend::Sqlite, file, {}, {}, {}});
    const int versione = versioneDatabaseDemo(connessione);
    connessione.close();
    return versione;
  } catch (const platform::Errore&) {
    return 0;
  }
}

void creaDatabase(const QString& file, const OpzioniDemo& opzioni) {
  // Built under a temporary name and put in place at the end, so an interrupted run never leaves
  // half a database behind.
  const QString temporaneo = file + QStringLiteral(".nuovo");
  QFile::remove(temporaneo);
  {
    platform::db::Connessione connessione;
    connessione.open({platform::db::Backend::Sqlite, temporaneo, {}, {}, {}});
    creaDatabaseDemo(connessione, opzioni);
    connessione.close();
  }
  if ((QFileInfo::exists(file) && !QFile::remove(file)) || !QFile::rename(temporaneo, file)) {
    QFile::remove(temporaneo);
    throw platform::Errore(platform::codici::ErroreAccessoPercorso,
                           QStringLiteral("Impossibile creare il Data Base dimostrativo <%1>").arg(file));
  }
}

}  // namespace

void scriviIniAreaDemo(const QString& cartella, const QString& area, const OpzioniDemo& opzioni) {
  const QString file = QDir(cartella).filePath(area.toUpper() + QStringLiteral(".INI"));
  const QString anno = QString::number(opzioni.annoScolastico);
  platform::ini::writeString(file, QStringLiteral("Application"), QStringLiteral("AppSelSc"),
                             Scuola_Demo_Selezionata);
  platform::ini::writeString(file, QStringLiteral("Application"), QStringLiteral("AppSelAnno"), anno);
  platform::ini::writeString(file, QStringLiteral("Application"), QStringLiteral("AppSelAnnoScol"),
                             anno + QLatin1Char('/') + QString::number(opzioni.annoScolastico + 1));
  platform::ini::writeString(file, QStringLiteral("File"), QStringLiteral("LibDataBasePath"),
                             QStringLiteral("C:\\VOVED\\DB\\"));
}

AmbienteDemo preparaAmbienteDemo(const QString& localIni, const QString& cartellaDati,
                                 const OpzioniDemo& opzioni) {
  AmbienteDemo demo;
  const QDir dati(cartellaDati);
  demo.fileDatabase = dati.filePath(QStringLiteral("demo/voved.db"));
  demo.cartellaVoved = dati.filePath(QStringLiteral("demo/voved"));

  const bool configurato =
      !platform::ini::readString(localIni, kAmbiente, QStringLiteral("Tipo_Data_Base")).isEmpty();
  if (configurato) {
    // Someone chose a database already: only a missing demo database that is still chosen is rebuilt.
    const QString tipo = platform::ini::readString(localIni, kAmbiente, QStringLiteral("Tipo_Data_Base"));
    const QString file = platform::ini::readString(localIni, kAmbiente, QStringLiteral("File_Data_Base"));
    if (tipo.compare(QStringLiteral("SQLITE"), Qt::CaseInsensitive) != 0 || file != demo.fileDatabase)
      return demo;
  }

  if (!QDir().mkpath(demo.cartellaVoved))
    throw platform::Errore(platform::codici::PercorsoNonTrovato,
                           QStringLiteral("Impossibile creare la cartella <%1>").arg(demo.cartellaVoved));
  if (!QFileInfo::exists(demo.fileDatabase) || versioneFile(demo.fileDatabase) < Versione_Generatore_Demo) {
    creaDatabase(demo.fileDatabase, opzioni);
    demo.creato = true;
  }
  for (const char* area : {"ALU", "LTS", "PER", "CNT", "RET", "MAG"}) {
    const QString file =
        QDir(demo.cartellaVoved).filePath(QString::fromLatin1(area) + QStringLiteral(".INI"));
    // A new database comes with its own selection: the year it was built for.
    if (demo.creato || !QFileInfo::exists(file))
      scriviIniAreaDemo(demo.cartellaVoved, QString::fromLatin1(area), opzioni);
  }
  if (!configurato) {
    platform::ini::writeString(localIni, kAmbiente, QStringLiteral("Tipo_Data_Base"),
                               QStringLiteral("SQLITE"));
    platform::ini::writeString(localIni, kAmbiente, QStringLiteral("File_Data_Base"), demo.fileDatabase);
    platform::ini::writeString(localIni, kAmbiente, QStringLiteral("Path_Voved"), demo.cartellaVoved);
  }
  return demo;
}

}  // namespace voved
