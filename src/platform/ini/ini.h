#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace platform::ini {

// Settings files with the semantics of the Windows profile functions. Sections and keys match
// without regard to case; values are trimmed (and one pair of enclosing quotes removed); a missing
// file, section or key gives `defaultValue`; a present but empty key gives "". Values have no
// length limit. The files are Windows-1252 (a character it cannot hold is written as "?"); lines
// end with CR LF, and a file whose lines end with LF keeps LF. Lines beginning with ";" are
// comments; when a section or key appears twice, the first one counts.
QString readString(const QString& file, const QString& section, const QString& key,
                   const QString& defaultValue = {});

// Writes one key. Creates the file, the section (at the end of the file) and the key as needed and
// keeps every other byte of the file as it was. The write takes a lock file beside the settings
// file, reads the file again, changes the key and puts the new file in place atomically, so a crash
// never leaves half a file and two workstations never lose each other's keys. Throws
// platform::Errore when the write fails (52, 70, 75, 76, 61, as for any file; 70 as well when
// another writer holds the lock for more than a few seconds), or with number 5 when the section,
// the key or the value holds a line break, or when the section or the key is empty, or the key
// holds "=" or begins with "[" or ";" (it could not be read back).
void writeString(const QString& file, const QString& section, const QString& key, const QString& value);

// Several keys of one section as one reading of the file finds them, in the order asked: each as
// readString gives it, so that no writer's change falls between two of them.
QStringList readStrings(const QString& file, const QString& section, const QStringList& keys,
                        const QString& defaultValue = {});

// Writes several keys of one section, in the order given, in one locked rewrite: the file takes
// all of them or, when the write fails, none. Same errors as writeString; the arguments are all
// checked before anything is written.
void writeStrings(const QString& file, const QString& section,
                  const QList<std::pair<QString, QString>>& values);

// One key of one section, for writeEntries.
struct Entry {
  QString section;
  QString key;
  QString value;
};

// Writes keys of several sections, in the order given, in one locked rewrite: the file takes all
// of them or, when the write fails, none. Same errors as writeString; the arguments are all checked
// before anything is written.
void writeEntries(const QString& file, const QList<Entry>& entries);

// Writes the key only when, in the file as it is under the lock, it is missing or empty; gives
// whether it wrote. Two writers that claim the same key at the same time: one of them gets it.
// Same errors as writeString.
bool writeStringIfEmpty(const QString& file, const QString& section, const QString& key,
                        const QString& value);

// Removes one key (nothing happens when it is missing); same locking and errors as writeString.
void deleteKey(const QString& file, const QString& section, const QString& key);

// The line (from 1) that readString reads the key from; none when it reads none.
std::optional<qsizetype> line(const QString& file, const QString& section, const QString& key);

// The section names and the key names of one section, in file order.
QStringList sections(const QString& file);
QStringList keys(const QString& file, const QString& section);
// The keys of one section with their values, in file order: what keys() and readStrings() give
// together, from one reading of the file.
QList<std::pair<QString, QString>> entries(const QString& file, const QString& section);

}  // namespace platform::ini
