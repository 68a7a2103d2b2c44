#include "app/feature_forms.h"
#include "app/main_menu.h"
#include "gui/italian.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "gui/qt_printer.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/avvio.h"
#include "shell/fine_programma.h"
#include "shell/menu.h"
#include "voved/ambiente_demo.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The install's data folder (manuals, templates, element vocabulary): beside the program when
// installed, the build's own copy when run from the build.
QString cartellaDatiInstallazione() {
  const QString installata = QDir(QCoreApplication::applicationDirPath())
                                 .absoluteFilePath(QStringLiteral("../share/brondal-report"));
  if (QFileInfo(installata).isDir()) return QDir::cleanPath(installata);
  return QStringLiteral(BRONDAL_BUILD_DATA_DIR);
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

}  // namespace

int main(int argc, char** argv) {
  // Without TZ the C library reads the zone file again for every local date-time Qt builds.
  if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
  QApplication app(argc, argv);
  // The suite's title names the message boxes that have no title of their own. It is the
  // application's name, not its display name: a display name would be appended to every caption.
  QApplication::setApplicationName(shell::Titolo_Suite);
  gui::installItalianTranslations(app);

  gui::MainWindow finestra;
  finestra.setWindowTitle(shell::Titolo_Suite);
  gui::QtHost host(std::make_unique<gui::QtPrinter>());
  host.setMainWindow(&finestra);
  // A window's action that ends with Fine_Programma, or given up while the database was in use by
  // another workstation, has told the person why: it ends there.
  host.setUnknownExceptionHandler([](const std::exception_ptr& errore) {
    return shell::E_Fine_Programma(errore) || platform::db::isDatabaseInUse(errore);
  });

  const platform::Cartelle cartelle = cartelleUtente();
#ifdef Q_OS_WIN
  // An older installation kept its settings in the Windows folder.
  if (const QString windows = qEnvironmentVariable("SystemRoot"); !windows.isEmpty())
    shell::Recupera_Ini_Vecchio(host, QDir(windows).filePath(QStringLiteral("BrondalReport.ini")),
                                cartelle.localIni);
#endif
  try {
    // A demo built today holds the school year under way and the ones before it.
    const voved::OpzioniDemo demo = voved::opzioniDemoProgramma(QDate::currentDate());
    voved::preparaAmbienteDemo(cartelle.localIni, cartelle.userDataDir, demo, cartelle.dataDir);
  } catch (const platform::Errore& e) {
    host.messageBox(QStringLiteral("Impossibile preparare l'ambiente dimostrativo:\n") + e.descrizione(),
                    platform::mb::Critical);
    return 1;
  }

  platform::Ambiente ambiente(host, cartelle);
  shell::Menu_Principale menu(ambiente);
  app::registerFeatureForms(menu);
  app::MainMenu barra(finestra, menu, ambiente);

  if (!shell::Avvio(ambiente)) return 1;
  finestra.setWindowTitle(shell::Caption_Finestra_Principale(ambiente));
  finestra.show();
  return app.exec();
}
