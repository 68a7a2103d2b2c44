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

// Runs the reader's process on `path` under its limits and gives what it wrote, whole.
QByteArray runReader(const QString& path, qint64 fileBytes, const ReadErrors& errors,
                     const XlsReaderLimits& within, const ReadingWatch& watch) {
  QProcess reader;
  reader.setProgram(within.program.isEmpty() ? readerProgram() : within.program);
  reader.setArguments({path});
  reader.setStandardInputFile(QProcess::nullDevice());
  // Its standard error says how far it is; without a watch nobody asks.
  if (!watch) reader.setStandardErrorFile(QProcess::nullDevice());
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

  const qint64 most = qint64(limits::maxOutputBytes(quint64(fileBytes)));
  const QDeadlineTimer deadline(within.waitMilliseconds);
  QByteArray out;
  // The text of a sheet is about as long as its file: room for twice that is asked at once, so that
  // a large sheet is not copied as it grows (room not written takes no memory).
  out.reserve(qsizetype(qMin<qint64>(most, 2 * fileBytes + (qint64(1) << 20))));
  const auto stop = [&reader, &errors, &path](const QString& why) {
    reader.kill();
    reader.waitForFinished();
    return errors.invalid(path, why);
  };
  // How far the reading is, from the last whole "P<done> <total>" line of its standard error; at the
  // end, all of it, unless that was the last told.
  QByteArray told;
  qint64 total = 0;
  bool wholeTold = false;
  const auto tell = [&](bool atEnd) {
    if (!watch) return;
    told += reader.readAllStandardError();
    qint64 done = -1;
    const qsizetype end = told.lastIndexOf('\n');
    if (end >= 0) {
      const qsizetype start = told.lastIndexOf('P', end);
      const QList<QByteArray> parts =
          start >= 0 ? told.mid(start + 1, end - start - 1).split(' ') : QList<QByteArray>();
      bool okDone = false, okTotal = false;
      const qint64 d = parts.size() == 2 ? parts.at(0).toLongLong(&okDone) : 0;
      const qint64 t = parts.size() == 2 ? parts.at(1).toLongLong(&okTotal) : 0;
      if (okDone && okTotal && d >= 0 && t >= d) {
        done = d;
        total = qMax(total, t);
      }
      told.remove(0, end + 1);
    }
    if (told.size() > (1 << 16)) told.clear();
    if (atEnd) {
      if (wholeTold) return;
      done = total = qMax<qint64>(total, 1);
    }
    if (done < 0) return;
    wholeTold = done == total;
    if (watch(done, total)) {
      reader.kill();
      reader.waitForFinished();
      throw ReadingStopped{};
    }
  };
  // What the process wrote, moved straight into the text: no copy of it is made on the way.
  const auto take = [&reader, &out] {
    const qint64 n = reader.bytesAvailable();
    if (n <= 0) return;
    const qsizetype had = out.size();
    out.resize(had + qsizetype(n));
    const qint64 got = reader.read(out.data() + had, n);
    out.resize(had + qsizetype(qMax<qint64>(got, 0)));
  };
  // Waiting in slices, taking what the process wrote after each: what it holds is never more than
  // a slice's worth beyond the bound.
  while (reader.state() != QProcess::NotRunning) {
    if (deadline.hasExpired()) throw stop(tooLong());
    reader.waitForFinished(
        int(qBound<qint64>(qint64(1), deadline.remainingTime(), qint64(watch ? 100 : 200))));
    take();
    if (out.size() > most) throw stop(tooMuch());
    tell(false);
  }
  take();
  if (out.size() > most) throw errors.invalid(path, tooMuch());
  if (reader.exitStatus() != QProcess::NormalExit)
    throw errors.invalid(path, reader.exitCode() == SIGXCPU ? tooLong() : crashed());
  if (reader.exitCode() != 0) throw errors.invalid(path, garbled());
  tell(true);
  return out;
}

// Reads what the reader's process wrote (see xls_child/main.cpp), trusting none of it.
class SheetText {
 public:
  explicit SheetText(const QByteArray& text, qsizetype at = 0) : text_(text), at_(at) {}

  bool literal(const char* expected) {
    const qsizetype n = qsizetype(qstrlen(expected));
    if (text_.size() - at_ < n || QByteArrayView(text_).sliced(at_, n) != QByteArrayView(expected, n))
      return false;
    at_ += n;
    return true;
  }
  bool atEnd() const { return at_ == text_.size(); }
  qsizetype position() const { return at_; }
  char peek() const { return at_ < text_.size() ? text_.at(at_) : '\0'; }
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

// The most rows the format holds: what is reserved ahead for a sheet's rows is never more.
constexpr qsizetype kFormatRows = 65'536;

}  // namespace

HeldSheet holdSheet(const QString& path, bool reasonOnly, const XlsReaderLimits& within,
                    const ReadingWatch& watch) {
  const ReadErrors errors{.reasonOnly = reasonOnly};
  const QFileInfo info(path);
  if (!info.exists()) throw errors.notFound(path);
  if (info.isDir() || !info.isReadable()) throw errors.denied(path);

  HeldSheet sheet;
  sheet.text_ = runReader(path, info.size(), errors, within, watch);
  SheetText text(sheet.text_);
  if (!text.literal("BRXLS 1\n")) throw errors.invalid(path, garbled());
  const auto refused = [&]() -> Errore {
    const std::optional<qint64> code = text.number('\n');
    if (!code || !text.atEnd()) return errors.invalid(path, garbled());
    if (*code == limits::kUnreadable) return errors.unreadable(path);
    return errors.invalid(path, reason(int(*code)));
  };
  if (text.peek() == 'X') {
    text.take();
    throw refused();
  }
  if (text.peek() == 'N') {
    text.take();
    const std::optional<QByteArrayView> name = text.field();
    if (!name) throw errors.invalid(path, garbled());
    sheet.name_ = QString::fromUtf8(*name);
  }
  if (text.peek() == 'X') {
    text.take();
    throw refused();
  }
  if (!text.literal("D")) throw errors.invalid(path, garbled());
  const std::optional<qint64> rowCount = text.number(' ');
  const std::optional<qint64> columnCount = text.number('\n');
  if (!rowCount || !columnCount || *rowCount < 0 || *columnCount < 0 || *rowCount > 0xFFFFFFFFll ||
      *columnCount > 0xFFFF)
    throw errors.invalid(path, garbled());
  // What the sheet claims is checked against what the file can hold before anything is reserved.
  if (quint64(*rowCount) * qMax<quint64>(quint64(*columnCount), 1) > limits::maxCells(quint64(info.size())))
    throw errors.invalid(path, reason(limits::kTooManyCells));
  sheet.rowCount_ = qsizetype(*rowCount);
  sheet.columns_ = qsizetype(*columnCount);

  const qint64 columns = *columnCount;
  const qint64 cells = *rowCount * columns;
  if (columns > 0) sheet.starts_.reserve(std::size_t(qMin<qint64>(*rowCount, kFormatRows)));
  // The rows whose first cell is among the `n` cells from `first` on, which the item at `at` holds.
  const auto mark = [&](qsizetype at, qint64 first, qint64 n) {
    for (qint64 r = (first + columns - 1) / columns; r * columns < first + n; ++r)
      sheet.starts_.push_back({at, r * columns - first});
  };
  qint64 done = 0;
  while (done < cells) {
    const qsizetype at = text.position();
    const char kind = text.take();
    if (kind == '_') {
      const std::optional<qint64> n = text.number(':');
      if (!n || *n <= 0 || *n > cells - done) throw errors.invalid(path, garbled());
      mark(at, done, *n);
      done += *n;
      continue;
    }
    if (kind == 'X') throw refused();
    const std::optional<QByteArrayView> value = text.field();
    if (!value || !validCell(kind, *value)) throw errors.invalid(path, garbled());
    mark(at, done, 1);
    ++done;
  }
  if (text.peek() == 'X') {
    text.take();
    throw refused();
  }
  if (!text.literal("Z\n") || !text.atEnd()) throw errors.invalid(path, garbled());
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
  const HeldSheet sheet = holdSheet(path, reasonOnly, within, {});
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

HeldSheet readXlsFirstSheetHeld(const QString& path, const ReadingWatch& watch) {
  return holdSheet(path, true, {}, watch);
}

}  // namespace platform::workbook
