#pragma once

// The outside checks of the tests run in the system's interpreter, which has Debian's
// python3-stdnum (a python3 of one's own earlier on the PATH may lack it).

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace support {

inline QString pythonDiSistema() {
  return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                           : QStringLiteral("python3");
}

// Runs the checker `script` on `file`: empty when the file passes, else what it printed (or that it
// did not run).
inline QString controllaConScript(const QString& script, const QString& file) {
  QProcess p;
  p.start(pythonDiSistema(), {script, file});
  if (!p.waitForFinished(60000)) return QStringLiteral("checker did not run");
  const QString uscita = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
  return p.exitCode() == 0 ? QString() : uscita;
}

// The answer of python3-stdnum's `modulo`.is_valid for each value: "True"/"False".
inline QStringList stdnum(const QString& modulo, const QStringList& valori) {
  QProcess p;
  p.start(pythonDiSistema(),
          QStringList{QStringLiteral("-c"),
                      QStringLiteral("import sys, importlib\nm = importlib.import_module('stdnum.%1')\n"
                                     "for v in sys.argv[1:]: print(m.is_valid(v))")
                          .arg(modulo)} +
              valori);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace support
