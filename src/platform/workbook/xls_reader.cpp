#include "platform/workbook/xls_reader.h"

#include "platform/errors/errore.h"
#include "platform/workbook/xls_limits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>

#include <csignal>

#include <optional>

namespace platform::workbook {

namespace {

namespace limits = xls_limits;

Errore notAWorkbook(const QString& path, const QString& why) {
  return Errore(codici::FormatoFileNonValido,
                QStringLiteral("Il file <%1> non è un foglio Excel leggibile: %2.")
                    .arg(QDir::toNativeSeparators(path), why),
                path);
}

QString tooMuch();

QString reason(int code) {
  switch (code) {
    case limits::kNotRecognised: return QStringLiteral("formato non riconosciuto");
    case limits::kNoWorkbook: return QStringLiteral("non contiene una cartella di lavoro");
    case limits::kOutOfMemory: return tooMuch();
    case limits::kCharacterSet: return QStringLiteral("codifica dei caratteri non supportata");
    case limits::kPasswordProtected: return QStringLiteral("è protetto da password");
    case limits::kNoSheets: return QStringLiteral("non contiene fogli");
    case limits::kTooManyCells:
      return QStringLiteral("dichiara più celle di quante il file ne possa contenere");
    case limits::kIncomplete: return QStringLiteral("è incompleto (il file finisce prima del foglio)");
    case limits::kDamaged: return QStringLiteral("è danneggiato (la sua struttura non è valida)");
    default: return QStringLiteral("file danneggiato (codice %1)").arg(code);
  }
}

// The three kinds of a date the reader's process hands back.
enum class DateKind { Date, DateTime, Time };

Cell dateCell(DateKind type, const QString& text) {
  if (type == DateKind::Date) {
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) return Cell::date(d);
  } else if (type == DateKind::DateTime) {
    const QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (dt.isValid()) return Cell::dateTime(dt);
  } else {
    // A time of day alone is the spreadsheet's day zero with that time, as a date variable holds it.
    const QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    if (t.isValid()) return Cell::dateTime(QDateTime(QDate(1899, 12, 30), t));
  }
  return Cell::text(text);
}

// A cell as the reader's process hands it back: its kind letter and its value as text.
std::optional<Cell> toCell(char kind, QByteArrayView text) {
  bool ok = true;
  switch (kind) {
    case 'i': {
      const int n = text.toInt(&ok);
      return ok ? std::optional<Cell>(Cell::number(n)) : std::nullopt;
    }
    case 'd': {
      const double d = text.toDouble(&ok);
      return ok ? std::optional<Cell>(Cell::number(d)) : std::nullopt;
    }
    case 't': return Cell::text(QString::fromUtf8(text));
    case 'D': return dateCell(DateKind::Date, QString::fromUtf8(text));
    case 'T': return dateCell(DateKind::DateTime, QString::fromUtf8(text));
    case 'H': return dateCell(DateKind::Time, QString::fromUtf8(text));
    default: return std::nullopt;
  }
}

// Whether toCell() makes a cell of `text`, without making it: a text or a date always does (a date
// the reader wrote wrong stays its text), a number when it is one.
bool validCell(char kind, QByteArrayView text) {
  bool ok = true;
  switch (kind) {
    case 'i': static_cast<void>(text.toInt(&ok)); return ok;
    case 'd': static_cast<void>(text.toDouble(&ok)); return ok;
    case 't':
    case 'D':
    case 'T':
    case 'H': return true;
    default: return false;
  }
}

// The errors of the two readers: the whole sentence, or the reason alone.
struct ReadErrors {
  bool reasonOnly = false;
  Errore notFound(const QString& path) const {
    return reasonOnly
               ? Errore(codici::FileNonTrovato, QStringLiteral("file non trovato"), path)
               : Errore(codici::FileNonTrovato,
                        QStringLiteral("Impossibile trovare il file %1.").arg(QDir::toNativeSeparators(path)),
                        path);
  }
  Errore denied(const QString& path) const {
    return reasonOnly ? Errore(codici::ErroreAccessoPercorso, QStringLiteral("accesso negato"), path)
                      : Errore(codici::ErroreAccessoPercorso,
                               QStringLiteral("Impossibile leggere il file %1: accesso negato.")
                                   .arg(QDir::toNativeSeparators(path)),
                               path);
  }
  Errore unreadable(const QString& path) const {
    return reasonOnly
               ? Errore(codici::ErroreAccessoPercorso, QStringLiteral("impossibile leggerlo"), path)
               : Errore(codici::ErroreAccessoPercorso,
                        QStringLiteral("Impossibile leggere il file %1.").arg(QDir::toNativeSeparators(path)),
                        path);
  }
  Errore invalid(const QString& path, const QString& why) const {
    return reasonOnly ? Errore(codici::FormatoFileNonValido, why, path) : notAWorkbook(path, why);
  }
};

// The reader's process: installed beside the program's own data, or where the build made it.
QString readerProgram() {
  if (QCoreApplication::instance()) {
    const QString installed =
        QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(QStringLiteral("../libexec/brondal-report/brondal-xls-reader"));
    if (QFileInfo(installed).isExecutable()) return QDir::cleanPath(installed);
  }
  return QStringLiteral(BRONDAL_XLS_READER_BUILT);
}

// Why the reader's process gave nothing usable.
QString crashed() {
  return QStringLiteral("è danneggiato (la lettura si è interrotta)");
}
QString tooLong() {
  return QStringLiteral("la lettura ha superato il tempo concesso");
}
QString tooMuch() {
  return QStringLiteral("la lettura richiede più memoria di quella concessa");
}
QString garbled() {
  return QStringLiteral("è danneggiato (il contenuto letto non è valido)");
}

// Starts the reader's process on `path` under its limits.
void startReader(QProcess& reader, const QString& path, const XlsReaderLimits& within, bool watched) {
  reader.setProgram(within.program.isEmpty() ? readerProgram() : within.program);
  reader.setArguments({path});
  reader.setStandardInputFile(QProcess::nullDevice());
  // Its standard error says how far it is; without a watch nobody asks.
  if (!watched) reader.setStandardErrorFile(QProcess::nullDevice());
  const rlim_t memoryBytes = within.memoryBytes;
  const rlim_t cpuSeconds = within.cpuSeconds;
  reader.setChildProcessModifier([memoryBytes, cpuSeconds] {
    // Only calls that are safe between fork and exec here.
    const rlimit memory{memoryBytes, memoryBytes};
    // The hard limit a second later: at the soft one the process is told (SIGXCPU) and ends, where at
    // the hard one it would be killed without a word that time was the reason.
    const rlimit cpu{cpuSeconds, cpuSeconds + 1};
    const rlimit core{0, 0};
    setrlimit(RLIMIT_AS, &memory);
    setrlimit(RLIMIT_CPU, &cpu);
    setrlimit(RLIMIT_CORE, &core);
  });
  reader.start(QIODevice::ReadOnly);
  if (!reader.waitForStarted())
    throw Errore(
        codici::ErroreAccessoPercorso,
        QStringLiteral("Impossibile leggere il file %1: il programma di lettura dei fogli Excel %2 non si "
                       "avvia.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(reader.program())),
        path);
}

// What the reader's process writes, taken as the reading of it needs it: only the part not read yet
// is held, so that a large sheet never sits whole in this process on its way. Positions count from
// the first byte the process wrote. How the process ends (a limit hit, a fault) is told before
// anything found wrong in what it wrote, as a process cut short writes anything.
class ReaderOutput {
 public:
  ReaderOutput(QProcess& reader, const QString& path, qint64 fileBytes, const ReadErrors& errors,
               const XlsReaderLimits& within, const ReadingWatch& watch)
      : reader_(reader),
        path_(path),
        errors_(errors),
        watch_(watch),
        most_(qint64(limits::maxOutputBytes(quint64(fileBytes)))),
        deadline_(within.waitMilliseconds) {}

  // The most bytes the process may write.
  qint64 most() const { return most_; }

  // Whether the `n` bytes from `from` are there: waits for the process to write them, false when it
  // ended before. Throws what the end of the process tells, and ReadingStopped.
  bool have(qint64 from, qint64 n) {
    while (base_ + held_.size() < from + n) {
      if (ended_) return false;
      pull();
    }
    return true;
  }
  // Bytes that have() said are there (a view valid up to the next have()).
  char at(qint64 position) const { return held_.at(qsizetype(position - base_)); }
  QByteArrayView bytes(qint64 from, qint64 n) const {
    return QByteArrayView(held_).sliced(qsizetype(from - base_), qsizetype(n));
  }
  // Everything before `position` has been read: let go of it once it is a good part of what is held.
  void read(qint64 position) {
    const qint64 gone = position - base_;
    if (gone < kLetGo || gone < held_.size() / 2) return;
    held_.remove(0, qsizetype(gone));
    base_ = position;
  }

  // What the reading found wrong, once the process has ended: waits for its end (keeping nothing more
  // of what it writes) and throws what that end tells, else gives `why`.
  Errore failed(const Errore& why) {
    keeping_ = false;
    base_ += held_.size();
    held_.clear();
    while (!ended_) pull();
    return why;
  }

 private:
  static constexpr qint64 kLetGo = qint64(1) << 20;

  Errore stop(const QString& why) {
    reader_.kill();
    reader_.waitForFinished();
    return errors_.invalid(path_, why);
  }

  // Waits a slice for what the process writes and takes it.
  void pull() {
    const bool running = reader_.state() != QProcess::NotRunning;
    if (running && deadline_.hasExpired()) throw stop(tooLong());
    if (running && reader_.bytesAvailable() == 0) {
      reader_.waitForReadyRead(
          int(qBound<qint64>(qint64(1), deadline_.remainingTime(), qint64(watch_ ? 100 : 200))));
    }
    take();
    if (taken_ > most_) throw stop(tooMuch());
    tell(false);
    if (reader_.state() == QProcess::NotRunning && reader_.bytesAvailable() == 0) end();
  }

  // What the process wrote, moved straight into what is held: no other copy of it is made.
  void take() {
    const qint64 n = reader_.bytesAvailable();
    if (n <= 0) return;
    if (!keeping_) {
      taken_ += qMax<qint64>(reader_.skip(n), 0);
      return;
    }
    const qsizetype had = held_.size();
    held_.resize(had + qsizetype(n));
    const qint64 got = qMax<qint64>(reader_.read(held_.data() + had, n), 0);
    held_.resize(had + qsizetype(got));
    taken_ += got;
  }

  void end() {
    ended_ = true;
    if (reader_.exitStatus() != QProcess::NormalExit)
      throw errors_.invalid(path_, reader_.exitCode() == SIGXCPU ? tooLong() : crashed());
    if (reader_.exitCode() != 0) throw errors_.invalid(path_, garbled());
    tell(true);
  }

  // How far the reading is, from the last whole "P<done> <total>" line of its standard error; at the
  // end, all of it, unless that was the last told.
  void tell(bool atEnd) {
    if (!watch_) return;
    told_ += reader_.readAllStandardError();
    qint64 done = -1;
    const qsizetype end = told_.lastIndexOf('\n');
    if (end >= 0) {
      const qsizetype start = told_.lastIndexOf('P', end);
      const QList<QByteArray> parts =
          start >= 0 ? told_.mid(start + 1, end - start - 1).split(' ') : QList<QByteArray>();
      bool okDone = false, okTotal = false;
      const qint64 d = parts.size() == 2 ? parts.at(0).toLongLong(&okDone) : 0;
      const qint64 t = parts.size() == 2 ? parts.at(1).toLongLong(&okTotal) : 0;
      if (okDone && okTotal && d >= 0 && t >= d) {
        done = d;
        total_ = qMax(total_, t);
      }
      told_.remove(0, end + 1);
    }
    if (told_.size() > (1 << 16)) told_.clear();
    if (atEnd) {
      if (wholeTold_) return;
      done = total_ = qMax<qint64>(total_, 1);
    }
    if (done < 0) return;
    wholeTold_ = done == total_;
    if (watch_(done, total_)) {
      reader_.kill();
      reader_.waitForFinished();
      throw ReadingStopped{};
    }
  }

  QProcess& reader_;
  const QString& path_;
  const ReadErrors& errors_;
  const ReadingWatch& watch_;
  const qint64 most_;
  const QDeadlineTimer deadline_;
  QByteArray held_;
  qint64 base_ = 0;   // the position of held_'s first byte
  qint64 taken_ = 0;  // all the process wrote so far
  bool keeping_ = true;
  bool ended_ = false;
  QByteArray told_;
  qint64 total_ = 0;
  bool wholeTold_ = false;
};

// Reads a held sheet's text (see xls_child/main.cpp).
class SheetText {
 public:
  explicit SheetText(const QByteArray& text, qsizetype at = 0) : text_(text), at_(at) {}

  char take() { return at_ < text_.size() ? text_.at(at_++) : '\0'; }
  // Digits up to `end`, an optional "-" before them.
  std::optional<qint64> number(char end) {
    const qsizetype stop = text_.indexOf(end, at_);
    if (stop < 0 || stop - at_ > 19 || stop == at_) return std::nullopt;
    bool ok = false;
    const qint64 n = QByteArrayView(text_).sliced(at_, stop - at_).toLongLong(&ok);
    if (!ok) return std::nullopt;
    at_ = stop + 1;
    return n;
  }
  // "<length>:<bytes>"
  std::optional<QByteArrayView> field() {
    const std::optional<qint64> n = number(':');
    if (!n || *n < 0 || *n > text_.size() - at_) return std::nullopt;
    const QByteArrayView bytes = QByteArrayView(text_).sliced(at_, qsizetype(*n));
    at_ += qsizetype(*n);
    return bytes;
  }

 private:
  const QByteArray& text_;
  qsizetype at_ = 0;
};

// Reads what the reader's process writes (see xls_child/main.cpp) as it comes, trusting none of it:
// as SheetText, where the end is the end of what the process wrote.
class StreamText {
 public:
  explicit StreamText(ReaderOutput& output) : output_(output) {}

  bool literal(const char* expected) {
    const qint64 n = qint64(qstrlen(expected));
    if (!output_.have(at_, n) || output_.bytes(at_, n) != QByteArrayView(expected, qsizetype(n)))
      return false;
    at_ += n;
    return true;
  }
  bool atEnd() { return !output_.have(at_, 1); }
  qint64 position() const { return at_; }
  char peek() { return output_.have(at_, 1) ? output_.at(at_) : '\0'; }
  char take() { return output_.have(at_, 1) ? output_.at(at_++) : '\0'; }
  // Digits up to `end` (at most 19 bytes on), an optional "-" before them.
  std::optional<qint64> number(char end) {
    qint64 stop = -1;
    for (qint64 i = 0; i <= 19 && stop < 0; ++i) {
      if (!output_.have(at_ + i, 1)) return std::nullopt;
      if (output_.at(at_ + i) == end) stop = at_ + i;
    }
    if (stop < 0 || stop == at_) return std::nullopt;
    bool ok = false;
    const qint64 n = output_.bytes(at_, stop - at_).toLongLong(&ok);
    if (!ok) return std::nullopt;
    at_ = stop + 1;
    return n;
  }
  // "<length>:<bytes>": a view valid up to the next reading. A length beyond what the process may
  // write is not waited for.
  std::optional<QByteArrayView> field() {
    const std::optional<qint64> n = number(':');
    if (!n || *n < 0 || *n > output_.most() - at_ || !output_.have(at_, *n)) return std::nullopt;
    const QByteArrayView bytes = output_.bytes(at_, *n);
    at_ += *n;
    return bytes;
  }

 private:
  ReaderOutput& output_;
  qint64 at_ = 0;
};

// The most rows the format holds: what is reserved ahead for a sheet's rows is never more.
constexpr qsizetype kFormatRows = 65'536;

// The empty cells "_<count>:" in a held sheet's text.
void appendEmpty(QByteArray& text, qint64 count) {
  if (count <= 0) return;
  text += '_';
  text += QByteArray::number(count);
  text += ':';
}

}  // namespace

HeldSheet holdSheet(const QString& path, bool reasonOnly, const XlsReaderLimits& within,
                    const ReadingWatch& watch, const RowKeep& keep) {
  const ReadErrors errors{.reasonOnly = reasonOnly};
  const QFileInfo info(path);
  if (!info.exists()) throw errors.notFound(path);
  if (info.isDir() || !info.isReadable()) throw errors.denied(path);

  QProcess reader;
  startReader(reader, path, within, bool(watch));
  ReaderOutput output(reader, path, info.size(), errors, within, watch);
  const auto garbledText = [&]() { return output.failed(errors.invalid(path, garbled())); };

  HeldSheet sheet;
  StreamText text(output);
  if (!text.literal("BRXLS 1\n")) throw garbledText();
  const auto refused = [&]() -> Errore {
    const std::optional<qint64> code = text.number('\n');
    if (!code || !text.atEnd()) return garbledText();
    if (*code == limits::kUnreadable) return output.failed(errors.unreadable(path));
    return output.failed(errors.invalid(path, reason(int(*code))));
  };
  if (text.peek() == 'X') {
    text.take();
    throw refused();
  }
  if (text.peek() == 'N') {
    text.take();
    const std::optional<QByteArrayView> name = text.field();
    if (!name) throw garbledText();
    sheet.name_ = QString::fromUtf8(*name);
  }
  if (text.peek() == 'X') {
    text.take();
    throw refused();
  }
  if (!text.literal("D")) throw garbledText();
  const std::optional<qint64> rowCount = text.number(' ');
  const std::optional<qint64> columnCount = text.number('\n');
  if (!rowCount || !columnCount || *rowCount < 0 || *columnCount < 0 || *rowCount > 0xFFFFFFFFll ||
      *columnCount > 0xFFFF)
    throw garbledText();
  // What the sheet claims is checked against what the file can hold before anything is reserved.
  if (quint64(*rowCount) * qMax<quint64>(quint64(*columnCount), 1) > limits::maxCells(quint64(info.size())))
    throw output.failed(errors.invalid(path, reason(limits::kTooManyCells)));
  sheet.rowCount_ = qsizetype(*rowCount);
  sheet.columns_ = qsizetype(*columnCount);

  const qint64 columns = *columnCount;
  const qint64 cells = *rowCount * columns;
  if (columns > 0) sheet.starts_.reserve(std::size_t(qMin<qint64>(*rowCount, kFormatRows)));
  // Held whole, the sheet's text takes about what the process writes: room for twice the file is
  // asked at once, so that a large sheet is not copied as it grows (room not written takes no memory).
  if (!keep) sheet.text_.reserve(qsizetype(qMin<qint64>(output.most(), 2 * info.size() + (qint64(1) << 20))));
  // Held whole: the rows whose first cell is among the `n` cells from `first` on, which the item at
  // `at` of the held text holds.
  const auto mark = [&](qsizetype at, qint64 first, qint64 n) {
    for (qint64 r = (first + columns - 1) / columns; r * columns < first + n; ++r)
      sheet.starts_.push_back({at, r * columns - first});
  };
  // Held as `keep` chooses: the row being read, its cells' items one after the other in `rowText`.
  struct Item {
    qsizetype column, at, length;
  };
  std::vector<Item> items;
  QByteArray rowText;
  qint64 rowColumn = 0;
  qsizetype rowNumber = 0;
  const auto endRow = [&] {
    Row row(static_cast<qsizetype>(columns));
    for (const Item& item : items) {
      SheetText t(rowText, item.at);
      const char kind = t.take();
      const std::optional<QByteArrayView> value = t.field();
      if (const std::optional<Cell> cell = value ? toCell(kind, *value) : std::nullopt)
        row[item.column] = *cell;
    }
    keep(rowNumber, row);
    sheet.starts_.push_back({sheet.text_.size(), 0});
    qsizetype next = 0;
    for (const Item& item : items) {
      if (item.column >= row.size() || row.at(item.column).isEmpty()) continue;
      appendEmpty(sheet.text_, item.column - next);
      sheet.text_.append(QByteArrayView(rowText).sliced(item.at, item.length));
      next = item.column + 1;
    }
    appendEmpty(sheet.text_, columns - next);
    items.clear();
    rowText.resize(0);
    rowColumn = 0;
    ++rowNumber;
  };
  qint64 done = 0;
  while (done < cells) {
    const qint64 at = text.position();
    const char kind = text.take();
    if (kind == '_') {
      const std::optional<qint64> n = text.number(':');
      if (!n || *n <= 0 || *n > cells - done) throw garbledText();
      if (!keep) {
        mark(sheet.text_.size(), done, *n);
        sheet.text_.append(output.bytes(at, text.position() - at));
      } else {
        for (qint64 left = *n; left > 0;) {
          const qint64 step = qMin(left, columns - rowColumn);
          rowColumn += step;
          left -= step;
          if (rowColumn == columns) endRow();
        }
      }
      done += *n;
    } else {
      if (kind == 'X') throw refused();
      const std::optional<QByteArrayView> value = text.field();
      if (!value || !validCell(kind, *value)) throw garbledText();
      const QByteArrayView item = output.bytes(at, text.position() - at);
      if (!keep) {
        mark(sheet.text_.size(), done, 1);
        sheet.text_.append(item);
      } else {
        items.push_back({qsizetype(rowColumn), rowText.size(), item.size()});
        rowText.append(item);
        if (++rowColumn == columns) endRow();
      }
      ++done;
    }
    output.read(text.position());
  }
  if (text.peek() == 'X') {
    text.take();
    throw refused();
  }
  if (!text.literal("Z\n") || !text.atEnd()) throw garbledText();
  return sheet;
}

Row HeldSheet::row(qsizetype r) const {
  Row cells;
  if (r < 0 || r >= rowCount_ || columns_ == 0 || std::size_t(r) >= starts_.size()) return cells;
  cells.reserve(columns_);
  SheetText text(text_, starts_[std::size_t(r)].at);
  qint64 skip = starts_[std::size_t(r)].skip;
  while (cells.size() < columns_) {
    const char kind = text.take();
    if (kind == '_') {
      const qint64 n = text.number(':').value_or(0);
      for (qint64 i = skip; i < n && cells.size() < columns_; ++i) cells.append(Cell());
      if (n <= 0) break;
    } else {
      const std::optional<QByteArrayView> value = text.field();
      const std::optional<Cell> cell = value ? toCell(kind, *value) : std::nullopt;
      if (!cell) break;
      cells.append(*cell);
    }
    skip = 0;
  }
  // Checked when read: a row is never short, but were it so it still has its width.
  while (cells.size() < columns_) cells.append(Cell());
  return cells;
}

namespace {

QList<Row> readFirstSheet(const QString& path, bool reasonOnly, QString* sheetName,
                          const XlsReaderLimits& within = {}) {
  const HeldSheet sheet = holdSheet(path, reasonOnly, within, {}, {});
  if (sheetName) *sheetName = sheet.name();
  QList<Row> rows;
  rows.reserve(qMin(sheet.rowCount(), kFormatRows));
  // A sheet with rows of no columns still has its rows.
  for (qsizetype r = 0; r < sheet.rowCount(); ++r) rows.append(sheet.row(r));
  return rows;
}

}  // namespace

QList<Row> readXlsFirstSheet(const QString& path) {
  return readFirstSheet(path, false, nullptr);
}

QList<Row> readXlsFirstSheetWithin(const QString& path, const XlsReaderLimits& within) {
  return readFirstSheet(path, false, nullptr, within);
}

NamedSheet readXlsFirstSheetNamed(const QString& path) {
  NamedSheet sheet;
  sheet.rows = readFirstSheet(path, true, &sheet.name);
  return sheet;
}

HeldSheet readXlsFirstSheetHeld(const QString& path, const ReadingWatch& watch, const RowKeep& keep) {
  return holdSheet(path, true, {}, watch, keep);
}

}  // namespace platform::workbook
