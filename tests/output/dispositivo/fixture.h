#pragma once

#include "output/dispositivo.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace prova {

// The printer the device tests choose, as the printer list names it.
inline const QString kSegreteria = QStringLiteral("Segreteria,CUPS,Segreteria");

// The test environment with what the device tests read and write: the settings files and folders
// of the test's own folder.
class TestDispositivo : public support::TestConAmbiente {
 protected:
  output::Stato_Dispositivo& stato() { return output::dispositivo(ambiente()); }
  QString iniLocale() { return shell::File_Ini_Locale(ambiente()); }
  QString iniCondiviso() { return shell::File_Ini_Condiviso(ambiente()); }

  // A folder of the test (not created), with its final "/".
  QString cartella(const QString& nome) {
    return prova.cartella() + QLatin1Char('/') + nome + QLatin1Char('/');
  }
  QString creaCartella(const QString& nome) {
    QDir().mkpath(cartella(nome));
    return cartella(nome);
  }

  void impostaTemp(const QString& cartellaTemp) {
    platform::ini::writeString(iniCondiviso(), QStringLiteral("AMBIENTE"), QStringLiteral("PATH_FILE_TEMP"),
                               cartellaTemp);
  }
  QString leggiTemp() {
    return platform::ini::readString(iniCondiviso(), QStringLiteral("AMBIENTE"),
                                     QStringLiteral("PATH_FILE_TEMP"));
  }
  void impostaStampante(const QString& chiave) {
    platform::ini::writeString(iniLocale(), QStringLiteral("STAMPANTE"), QStringLiteral("Printer"), chiave);
  }

  static QByteArray leggiFile(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }
};

}  // namespace prova
