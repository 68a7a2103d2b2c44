#include "gui/italian.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "gui/qt_printer.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "voved/ambiente_demo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

namespace {

// The install's data folder (manuals, templates, element vocabulary): beside the program when
// installed, the source tree's data folder when run from the build.
QString cartellaDatiInstallazione() {
  const QString installata = QDir(QCoreApplication::applicationDirPath())
                                 .absoluteFilePath(QStringLiteral("../share/brondal-report"));
  if (QFileInfo(installata).isDir()) return QDir::cleanPath(installata);
  return QStringLiteral(BRONDAL_SOURCE_DATA_DIR);
}

platform::Cartelle cartelleUtente() {
  platform::Cartelle c;
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QString dati = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  c.localIni = QDir(config).filePath(QStringLiteral("BrondalReport/BrondalReport.ini"));
  c.userDataDir = QDir(dati).filePath(QStringLiteral("BrondalReport"));
  c.dataDir = cartellaDatiInstallazione();
  QDir().mkpath(QFileInfo(c.localIni).path());
  QDir().mkpath(c.userDataDir);
  return c;
}

platform::db::ConnectionSettings impostazioniConnessione(const QString& localIni) {
  const QString sezione = QStringLiteral("AMBIENTE");
  platform::db::ConnectionSettings s;
  const QString tipo = platform::ini::readString(localIni, sezione, QStringLiteral("Tipo_Data_Base"),
                                                 QStringLiteral("SQLITE"));
  if (tipo.compare(QStringLiteral("ODBC"), Qt::CaseInsensitive) == 0) {
    s.backend = platform::db::Backend::Odbc;
    s.odbcSource =
        platform::ini::readString(localIni, sezione, QStringLiteral("Origine_Dati"), QStringLiteral("voved"));
  } else {
    s.backend = platform::db::Backend::Sqlite;
    s.sqliteFile = platform::ini::readString(localIni, sezione, QStringLiteral("File_Data_Base"));
  }
  return s;
}

QString numeroConSegno(long n) {
  return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n);
}

}  // namespace

int main(int argc, char** argv) {
  // Without TZ the C library reads the zone file again for every local date-time Qt builds.
  if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("BrondalReport"));
  QApplication::setApplicationDisplayName(QStringLiteral("Brondal Report"));
  gui::installItalianTranslations(app);

  gui::MainWindow finestra;
  finestra.setWindowTitle(QStringLiteral("Brondal Report"));
  gui::QtHost host(std::make_unique<gui::QtPrinter>());
  host.setMainWindow(&finestra);

  const platform::Cartelle cartelle = cartelleUtente();
  try {
    voved::preparaAmbienteDemo(cartelle.localIni, cartelle.userDataDir);
  } catch (const platform::Errore& e) {
    host.messageBox(QStringLiteral("Impossibile preparare l'ambiente dimostrativo:\n") + e.descrizione(),
                    platform::mb::Critical);
    return 1;
  }

  platform::Ambiente ambiente(host, cartelle);
  try {
    ambiente.connessione().open(impostazioniConnessione(cartelle.localIni));
  } catch (const platform::Errore& e) {
    host.messageBox(
        QStringLiteral("Per accedere al Data Base di Voved occorre configurare correttamente la sezione "
                       "<login> dell'origine dati ODBC. Vedere le note di istallazione \n\r") +
            numeroConSegno(e.numero()) + QLatin1Char('-') + e.descrizione(),
        platform::mb::Critical);
    return 1;
  }

  finestra.resize(1100, 760);
  if (const QScreen* schermo = finestra.screen()) {
    const QRect area = schermo->availableGeometry();
    finestra.move(area.center() - finestra.rect().center());
  }
  finestra.show();
  const int esito = app.exec();
  ambiente.connessione().close();
  return esito;
}
