#pragma once

#include <QString>
#include <QStringList>

namespace platform::ini {

// Settings files with the semantics of the Windows profile functions. Sections and keys match
// without regard to case; values are trimmed (and one pair of enclosing quotes removed); a missing
// file, section or key gives `defaultValue`; a present but empty key gives "".
QString readString(const QString& file, const QString& section, const QString& key,
                   const QString& defaultValue = {});

// Writes one key. Creates the file, the section (at the end of the file) and the key as needed and
// keeps every other byte of the file as it was. The write takes a lock file beside the settings
// file, reads the file again, changes the key and puts the new file in place atomically, so a crash
// never leaves half a file and two workstations never lose each other's keys. Throws
// platform::Errore when the write fails, or when the value holds a line break.
void writeString(const QString& file, const QString& section, const QString& key, const QString& value);

// Removes one key (nothing happens when it is missing); same locking and errors as writeString.
void deleteKey(const QString& file, const QString& section, const QString& key);

// The section names and the key names of one section, in file order.
QStringList sections(const QString& file);
QStringList keys(const QString& file, const QString& section);

}  // namespace platform::ini
