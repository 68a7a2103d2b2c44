#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace platform {
class Ambiente;
}

namespace shell {

// Reads one key of a settings file: the default only when the key is missing, the value trimmed,
// no length cap. Note the order: key, default, section, file.
QString Leggi_Ini(const QString& chiave, const QString& predefinito, const QString& sezione,
                  const QString& fileIni);

// Writes one key of a settings file (section, key, value, file). A failed write is reported to the
// person once per run of the program, and the function gives false; it never throws.
bool Scrive_Ini(platform::Ambiente& ambiente, const QString& sezione, const QString& chiave,
                const QString& valore, const QString& fileIni);

// Writes several keys of one section in one locked rewrite (all or none), reported as Scrive_Ini
// reports a failed write; gives false when nothing was written.
bool Scrive_Ini_Chiavi(platform::Ambiente& ambiente, const QString& sezione,
                       const QList<std::pair<QString, QString>>& valori, const QString& fileIni);

}  // namespace shell
