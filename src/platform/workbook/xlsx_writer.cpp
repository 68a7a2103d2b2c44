#include "platform/workbook/xlsx_writer.h"

#include "platform/errors/errore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace platform::workbook {

namespace {


QString cellName(int row, int col) {
  char name[LXW_MAX_CELL_NAME_LENGTH];
  lxw_rowcol_to_cell(name, lxw_row_t(row), lxw_col_t(col));
  return QString::fromLatin1(name);
}

QString reason(lxw_error error) {
  switch (error) {
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
      return QStringLiteral("oltre i limiti del foglio (1.048.576 righe, 16.384 colonne)");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return QStringLiteral("testo di oltre 32.767 caratteri");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED: return QStringLiteral("più di 31 caratteri");
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
      return QStringLiteral("contiene uno dei caratteri [ ] : * ? / \\");
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE: return QStringLiteral("inizia o finisce con un apostrofo");
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return QStringLiteral("memoria insufficiente");
    default:
      return QStringLiteral("errore della libreria dei fogli di lavoro: ") +
             QString::fromLatin1(lxw_strerror(error));
  }
}

// Owns the library's workbook until it is closed; a workbook dropped on an error writes nothing.
class Book {
 public:
  explicit Book(const QByteArray& fileName) : book_(workbook_new(fileName.constData())) {}
  ~Book() {
    if (book_) lxw_workbook_free(book_);
  }
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  lxw_workbook* get() const { return book_; }
  lxw_error close() {
    lxw_error error = workbook_close(book_);
    book_ = nullptr;
    return error;
  }

 private:
  lxw_workbook* book_;
};

class SheetWriter {
 public:
  SheetWriter(lxw_workbook* book, lxw_worksheet* sheet, const QString& path)
      : book_(book), sheet_(sheet), path_(path) {}

  void write(int row, int col, const Cell& cell) {
    switch (cell.kind()) {
      case CellKind::Empty: return;
      case CellKind::Text: writeText(row, col, cell.toText()); return;
      case CellKind::Number: writeNumber(row, col, cell); return;
      case CellKind::Date: writeDate(row, col, cell); return;
    }
  }

 private:
  void writeText(int row, int col, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    check(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(col), utf8.constData(), nullptr), row,
          col);
  }

  void writeNumber(int row, int col, const Cell& cell) {
    const double value = cell.toNumber();
    // The library would write "nan"/"inf" into the sheet, which a spreadsheet refuses as corrupt.
    if (!std::isfinite(value)) {
      throw Errore(codici::Overflow,
                   QStringLiteral("Il valore della cella %1 non è un numero valido per il foglio di lavoro.")
                       .arg(cellName(row, col)),
                   path_);
    }
    check(worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(col), value, format(cell.numberFormat())),
          row, col);
  }

  void writeDate(int row, int col, const Cell& cell) {
    const QDateTime when = cell.toDateTime();
    if (!when.isValid()) return;
    if (when.date().year() < 1900 || when.date().year() > 9999) {
      writeText(row, col, cell.toText());
      return;
    }
    lxw_datetime dt{};
    dt.year = when.date().year();
    dt.month = when.date().month();
    dt.day = when.date().day();
    dt.hour = when.time().hour();
    dt.min = when.time().minute();
    dt.sec = when.time().second() + when.time().msec() / 1000.0;
    const QString code =
        cell.hasTime() ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : QStringLiteral("dd/mm/yyyy");
    check(worksheet_write_datetime(sheet_, lxw_row_t(row), lxw_col_t(col), &dt, format(code)), row, col);
  }

  lxw_format* format(const QString& code) {
    if (code.isEmpty()) return nullptr;
    auto it = formats_.constFind(code);
    if (it != formats_.constEnd()) return *it;
    lxw_format* f = workbook_add_format(book_);
    if (!f)
      throw Errore(codici::Overflow, QStringLiteral("Memoria insufficiente per il foglio di lavoro."), path_);
    format_set_num_format(f, code.toUtf8().constData());
    formats_.insert(code, f);
    return f;
  }

  void check(lxw_error error, int row, int col) const {
    if (error == LXW_NO_ERROR) return;
    throw Errore(codici::Overflow,
                 QStringLiteral("Impossibile scrivere la cella %1 del foglio di lavoro: %2.")
                     .arg(cellName(row, col), reason(error)),
                 path_);
  }

  lxw_workbook* book_;
  lxw_worksheet* sheet_;
  QString path_;
  QHash<QString, lxw_format*> formats_;
};

// Short and independent of the target's name, so that a name near the system's limit still works.
QString temporaryName(const QFileInfo& target) {
  return target.absolutePath() + QStringLiteral("/.~") +
         QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".xlsx.tmp");
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(QString path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!path_.isEmpty()) QFile::remove(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const QString& path() const { return path_; }
  void release() { path_.clear(); }

 private:
  QString path_;
};

Errore writeError(const QString& path, int savedErrno) {
  const QString file = QDir::toNativeSeparators(path);
  switch (savedErrno) {
    case ENOSPC:
    case EDQUOT:
      return Errore(codici::DiscoPieno,
                    QStringLiteral("Spazio su disco insufficiente per scrivere il file %1.").arg(file), path);
    case EACCES:
    case EPERM:
    case EROFS:
      return Errore(codici::ErroreAccessoPercorso,
                    QStringLiteral("Impossibile scrivere il file %1: accesso negato.").arg(file), path);
    default:
      return Errore(
          codici::ErroreAccessoPercorso,
          QStringLiteral("Impossibile scrivere il file %1 (errore di sistema %2).").arg(file).arg(savedErrno),
          path);
  }
}

}  // namespace

void writeXlsx(const QString& path, const QString& sheetName, const QList<Row>& rows,
               const QList<double>& columnWidths) {
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir()) {
    throw Errore(codici::PercorsoNonTrovato,
                 QStringLiteral("Impossibile trovare la cartella %1.")
                     .arg(QDir::toNativeSeparators(folder.filePath())),
                 path);
  }
  if (target.isDir()) {
    throw Errore(codici::ErroreAccessoPercorso,
                 QStringLiteral("Impossibile scrivere il file %1: esiste una cartella con questo nome.")
                     .arg(QDir::toNativeSeparators(path)),
                 path);
  }

  TemporaryFile temporary(temporaryName(target));
  {
    Book book(QFile::encodeName(temporary.path()));
    if (!book.get()) {
      throw Errore(
          codici::ErroreAccessoPercorso,
          QStringLiteral("Impossibile creare il foglio di lavoro %1.").arg(QDir::toNativeSeparators(path)),
          path);
    }
    const QString name = sheetName.isEmpty() ? QStringLiteral("Foglio1") : sheetName;
    const QByteArray nameUtf8 = name.toUtf8();
    const lxw_error nameError = workbook_validate_sheet_name(book.get(), nameUtf8.constData());
    if (nameError != LXW_NO_ERROR) {
      throw Errore(
          codici::ArgomentoNonValido,
          QStringLiteral("Nome del foglio di lavoro non valido: \"%1\" (%2).").arg(name, reason(nameError)),
          path);
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), nameUtf8.constData());
    if (!sheet) {
      throw Errore(codici::ArgomentoNonValido,
                   QStringLiteral("Nome del foglio di lavoro non valido: \"%1\".").arg(name), path);
    }

    for (qsizetype c = 0; c < columnWidths.size() && c < LXW_COL_MAX; ++c) {
      // A sheet's column is at most 255 characters wide.
      const double width = std::min(columnWidths.at(c), 255.0);
      if (width > 0) worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), width, nullptr);
    }

    SheetWriter writer(book.get(), sheet, path);
    for (int r = 0; r < rows.size(); ++r) {
      const Row& row = rows.at(r);
      for (int c = 0; c < row.size(); ++c) writer.write(r, c, row.at(c));
    }

    errno = 0;
    const lxw_error closeError = book.close();
    if (closeError != LXW_NO_ERROR) {
      const int saved = errno;
      if (saved != 0) throw writeError(path, saved);
      throw Errore(codici::ErroreAccessoPercorso,
                   QStringLiteral("Impossibile scrivere il file %1 (%2).")
                       .arg(QDir::toNativeSeparators(path), reason(closeError)),
                   path);
    }
  }

  // Keep the permissions of the file being replaced (a shared folder's workbook stays readable to all).
  if (target.exists()) QFile::setPermissions(temporary.path(), QFile::permissions(path));
  if (std::rename(QFile::encodeName(temporary.path()).constData(), QFile::encodeName(path).constData()) !=
      0) {
    throw writeError(path, errno);
  }
  temporary.release();
}

}  // namespace platform::workbook
