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
#include <QSet>
#include <QThread>

#include <functional>
#include <optional>

namespace platform::ini {

namespace {

// A write holds the lock for a few milliseconds: a lock older than this was left by a writer
// that died (on another workstation, where its process cannot be looked up).
constexpr int kStaleLockMs = 10'000;
constexpr int kLockWaitMs = 5'000;

// How much of a file the readers hold at a time, beside the line being read.
constexpr qint64 kBlock = 256 * 1024;

// One line of a file as the readers go through it, parsed only when it can matter.
struct RawLine {
  QByteArrayView bytes;
  // Only a line whose first character after the blanks is "[" can open a section.
  bool maybeSection() const {
    for (const char c : bytes) {
      if (c == ' ' || c == '\t' || c == '\v' || c == '\f') continue;
      return c == '[';
    }
    return false;
  }
  Document::Line parse() const { return Document::parse(text::fromWindows1252(bytes), QString()); }
};

// Goes through the lines of `file` as Document splits them, a block of the file at a time, until
// `each` gives false: a reader keeps only what it looks for, whatever the size of the file. False
// when the file cannot be opened or read (the reader then gives its defaults, as for no file).
bool scan(const QString& file, const std::function<bool(const RawLine&)>& each) {
  if (file.isEmpty()) return false;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray buffer;
  qsizetype start = 0;
  qsizetype looked = 0;  // where the search for the line's end goes on from
  bool atEnd = false;
  for (;;) {
    const char* const data = buffer.constData();
    const qsizetype size = buffer.size();
    qsizetype i = looked;
    while (i < size && data[i] != '\r' && data[i] != '\n') ++i;
    // A CR at the end of what is read may be the first half of a CR LF.
    if (i < size && (data[i] == '\n' || i + 1 < size || atEnd)) {
      const qsizetype endLength = data[i] == '\r' && i + 1 < size && data[i + 1] == '\n' ? 2 : 1;
      if (!each(RawLine{QByteArrayView(data + start, i - start)})) return true;
      start = looked = i + endLength;
      continue;
    }
    if (atEnd) {
      if (start < size) each(RawLine{QByteArrayView(data + start, size - start)});
      return true;
    }
    buffer.remove(0, start);
    looked = i - start;
    start = 0;
    const qsizetype had = buffer.size();
    buffer.resize(had + kBlock);
    const qint64 read = f.read(buffer.data() + had, kBlock);
    if (read < 0) return false;
    buffer.resize(had + read);
    if (read == 0) atEnd = true;
  }
}

bool sameName(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Follows the sections of a scan: whether its lines are in the first section named `section`,
// and whether that section has ended (the reading of it may stop). Each line is parsed only when
// it can open a section or is inside the one looked for.
class InSection {
 public:
  explicit InSection(const QString& section) : wanted_(Document::trimmedName(section)) {}
  // The line parsed when it is a line of the section (not its header); none otherwise.
  std::optional<Document::Line> next(const RawLine& raw) {
    if (!inside_ && !raw.maybeSection()) return std::nullopt;
    Document::Line line = raw.parse();
    if (line.kind == Document::Kind::Section) {
      if (inside_) ended_ = true;
      inside_ = !ended_ && sameName(line.name, wanted_);
      return std::nullopt;
    }
    if (!inside_) return std::nullopt;
    return line;
  }
  bool ended() const { return ended_; }

 private:
  QStringView wanted_;
  bool inside_ = false;
  bool ended_ = false;
};

// The key lines of the first section named `section`, up to the next section, each given to
// `each` until it gives false. False as scan() is.
bool scanSection(const QString& file, const QString& section,
                 const std::function<bool(const Document::Line&)>& each) {
  InSection where(section);
  return scan(file, [&](const RawLine& raw) {
    const std::optional<Document::Line> line = where.next(raw);
    if (where.ended()) return false;
    return !line || line->kind != Document::Kind::Key || each(*line);
  });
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
  return readStrings(file, section, {key}, defaultValue).value(0);
}

void writeString(const QString& file, const QString& section, const QString& key, const QString& value) {
  checkArguments(file, section, key, &value);
  update(file, [&](Document& d) { return d.set(section, key, value); });
}

QStringList readStrings(const QString& file, const QString& section, const QStringList& keys,
                        const QString& defaultValue) {
  // The first line of each key counts; the reading ends when every key is found.
  QList<std::optional<QString>> found(keys.size());
  qsizetype missing = keys.size();
  const bool read = scanSection(file, section, [&](const Document::Line& line) {
    for (qsizetype k = 0; k < keys.size(); ++k)
      if (!found.at(k) && sameName(line.name, Document::trimmedName(keys.at(k)))) {
        found[k] = Document::valueOf(line);
        --missing;
      }
    return missing > 0;
  });
  QStringList values;
  values.reserve(keys.size());
  for (const std::optional<QString>& v : found) values << (read && v ? *v : defaultValue);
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

std::optional<qsizetype> line(const QString& file, const QString& section, const QString& key) {
  const QStringView wantedKey = Document::trimmedName(key);
  InSection where(section);
  qsizetype number = 0;
  std::optional<qsizetype> found;
  scan(file, [&](const RawLine& raw) {
    ++number;
    const std::optional<Document::Line> l = where.next(raw);
    if (where.ended()) return false;
    if (l && l->kind == Document::Kind::Key && sameName(l->name, wantedKey)) {
      found = number;
      return false;
    }
    return true;
  });
  return found;
}

QStringList sections(const QString& file) {
  QStringList names;
  QSet<QString> seen;
  const bool read = scan(file, [&](const RawLine& raw) {
    if (!raw.maybeSection()) return true;
    const Document::Line line = raw.parse();
    if (line.kind != Document::Kind::Section) return true;
    const QString folded = line.name.toCaseFolded();
    if (!seen.contains(folded)) {
      seen.insert(folded);
      names.append(line.name);
    }
    return true;
  });
  return read ? names : QStringList();
}

QStringList keys(const QString& file, const QString& section) {
  QStringList names;
  for (const auto& [name, value] : entries(file, section)) names << name;
  return names;
}

QList<std::pair<QString, QString>> entries(const QString& file, const QString& section) {
  QList<std::pair<QString, QString>> found;
  QSet<QString> seen;
  const bool read = scanSection(file, section, [&](const Document::Line& line) {
    const QString folded = line.name.toCaseFolded();
    if (!seen.contains(folded)) {
      seen.insert(folded);
      found.append({line.name, Document::valueOf(line)});
    }
    return true;
  });
  return read ? found : QList<std::pair<QString, QString>>();
}

}  // namespace platform::ini
