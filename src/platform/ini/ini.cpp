#include "platform/ini/ini.h"

#include "platform/errors/errore.h"
#include "platform/ini/document.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>

#include <optional>

namespace platform::ini {

namespace {

// A write holds the lock for a few milliseconds: a lock older than this was left by a writer
// that died (on another workstation, where its process cannot be looked up).
constexpr int kStaleLockMs = 10'000;
constexpr int kLockWaitMs = 5'000;

std::optional<Document> load(const QString& file) {
  if (file.isEmpty()) return std::nullopt;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return Document(text::fromWindows1252(bytes));
}

Errore invalidArgument(const QString& file) {
  return Errore(codici::ArgomentoNonValido, descrizioneErrore(codici::ArgomentoNonValido), file);
}

// Names and values that would not read back as written, or would break the file, are refused.
void checkArguments(const QString& file, const QString& section, const QString& key, const QString* value) {
  const auto hasBreak = [](const QString& s) {
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
  };
  const QString k = key.trimmed();
  if (section.trimmed().isEmpty() || hasBreak(section) || k.isEmpty() || hasBreak(key) ||
      k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char('[')) || k.startsWith(QLatin1Char(';')) ||
      (value && hasBreak(*value))) {
    throw invalidArgument(file);
  }
}

// Waits for the lock in short random steps, so that a writer never starves behind another that
// writes often; the lock file of a writer that died is broken by QLockFile itself.
void acquire(QLockFile& lock, const QString& file) {
  lock.setStaleLockTime(kStaleLockMs);
  const QDeadlineTimer deadline(kLockWaitMs);
  while (!lock.tryLock(0)) {
    if (lock.error() != QLockFile::LockFailedError) {
      throw text::fileError(
          lock.error() == QLockFile::PermissionError ? codici::PermessoNegato : codici::ErroreAccessoPercorso,
          file);
    }
    if (deadline.hasExpired()) throw text::fileError(codici::PermessoNegato, file);
    QThread::msleep(QRandomGenerator::global()->bounded(2, 20));
  }
}

// Re-reads the file under the lock, applies `change` and puts the new text in place through a
// temporary file renamed over the old one.
template <class Change>
void update(const QString& file, Change change) {
  text::checkFileName(file);
  const QString folder = QFileInfo(file).absolutePath();
  if (!QFileInfo(folder).isDir()) throw text::fileError(codici::PercorsoNonTrovato, file);

  QLockFile lock(file + QStringLiteral(".lock"));
  acquire(lock, file);

  // Looked at only now: another writer may have created the file while this one waited.
  const QFileInfo info(file);
  QString before;
  if (info.exists()) {
    QFile current(file);
    if (!current.open(QIODevice::ReadOnly)) throw text::openFailure(file, false);
    const QByteArray bytes = current.readAll();
    if (current.error() != QFileDevice::NoError) throw text::fileError(codici::ErroreAccessoPercorso, file);
    before = text::fromWindows1252(bytes);
  }
  Document document(before);
  if (!change(document)) return;

  const QByteArray bytes = text::toWindows1252(document.text());
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) {
    const bool denied = !QFileInfo(folder).isWritable() || (info.exists() && !info.isWritable());
    throw text::fileError(denied ? codici::PermessoNegato : codici::ErroreAccessoPercorso, file);
  }
  // A buffered write that the disk cut short fails only at the flush, and the commit would put the
  // cut file in place: the whole text must be in the temporary file before it replaces the old one.
  if (out.write(bytes) != bytes.size() || !out.flush() || out.size() != bytes.size()) {
    out.cancelWriting();
    throw text::fileError(codici::DiscoPieno, file);
  }
  if (!out.commit()) {
    throw text::fileError(
        out.error() == QFileDevice::WriteError ? codici::DiscoPieno : codici::ErroreAccessoPercorso, file);
  }
}

}  // namespace

QString readString(const QString& file, const QString& section, const QString& key,
                   const QString& defaultValue) {
  const auto document = load(file);
  if (!document) return defaultValue;
  return document->value(section, key).value_or(defaultValue);
}

void writeString(const QString& file, const QString& section, const QString& key, const QString& value) {
  checkArguments(file, section, key, &value);
  update(file, [&](Document& d) { return d.set(section, key, value); });
}

QStringList readStrings(const QString& file, const QString& section, const QStringList& keys,
                        const QString& defaultValue) {
  const auto document = load(file);
  QStringList values;
  values.reserve(keys.size());
  for (const QString& key : keys)
    values << (document ? document->value(section, key).value_or(defaultValue) : defaultValue);
  return values;
}

void writeStrings(const QString& file, const QString& section,
                  const QList<std::pair<QString, QString>>& values) {
  for (const auto& [key, value] : values) checkArguments(file, section, key, &value);
  if (values.isEmpty()) return;
  update(file, [&](Document& d) {
    bool changed = false;
    for (const auto& [key, value] : values) changed = d.set(section, key, value) || changed;
    return changed;
  });
}

void writeEntries(const QString& file, const QList<Entry>& entries) {
  for (const Entry& e : entries) checkArguments(file, e.section, e.key, &e.value);
  if (entries.isEmpty()) return;
  update(file, [&](Document& d) {
    bool changed = false;
    for (const Entry& e : entries) changed = d.set(e.section, e.key, e.value) || changed;
    return changed;
  });
}

bool writeStringIfEmpty(const QString& file, const QString& section, const QString& key,
                        const QString& value) {
  checkArguments(file, section, key, &value);
  bool written = false;
  update(file, [&](Document& d) {
    if (!d.value(section, key).value_or(QString()).isEmpty()) return false;
    written = true;
    return d.set(section, key, value);
  });
  return written;
}

void deleteKey(const QString& file, const QString& section, const QString& key) {
  checkArguments(file, section, key, nullptr);
  if (!QFileInfo::exists(file)) return;
  update(file, [&](Document& d) { return d.remove(section, key); });
}

QStringList sections(const QString& file) {
  const auto document = load(file);
  return document ? document->sections() : QStringList();
}

QStringList keys(const QString& file, const QString& section) {
  const auto document = load(file);
  return document ? document->keys(section) : QStringList();
}

QList<std::pair<QString, QString>> entries(const QString& file, const QString& section) {
  const auto document = load(file);
  return document ? document->entries(section) : QList<std::pair<QString, QString>>();
}

}  // namespace platform::ini
