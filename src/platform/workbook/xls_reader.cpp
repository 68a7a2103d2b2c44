#include "platform/workbook/xls_reader.h"

#include "platform/errors/errore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace platform::workbook {

namespace {


// Closes the library's handle whatever happens; the library wants it closed even after a failed open.
class XlsHandle {
 public:
  XlsHandle() = default;
  ~XlsHandle() {
    if (handle_) freexl_close(handle_);
  }
  XlsHandle(const XlsHandle&) = delete;
  XlsHandle& operator=(const XlsHandle&) = delete;
  const void** out() { return &handle_; }
  const void* get() const { return handle_; }

 private:
  const void* handle_ = nullptr;
};

Errore notAWorkbook(const QString& path, const QString& why) {
  return Errore(codici::FormatoFileNonValido,
                QStringLiteral("Il file %1 non è una cartella di lavoro Excel (.xls) leggibile: %2.")
                    .arg(QDir::toNativeSeparators(path), why),
                path);
}

QString reason(int code) {
  switch (code) {
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE: return QStringLiteral("formato non riconosciuto");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return QStringLiteral("non contiene una cartella di lavoro");
    case FREEXL_INSUFFICIENT_MEMORY: return QStringLiteral("memoria insufficiente");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER: return QStringLiteral("codifica dei caratteri non supportata");
    default: return QStringLiteral("file danneggiato (codice %1)").arg(code);
  }
}

Cell dateCell(int type, const QString& text) {
  if (type == FREEXL_CELL_DATE) {
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) return Cell::date(d);
  } else if (type == FREEXL_CELL_DATETIME) {
    const QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (dt.isValid()) return Cell::dateTime(dt);
  } else {
    // A time of day alone is the spreadsheet's day zero with that time, as a date variable holds it.
    const QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    if (t.isValid()) return Cell::dateTime(QDateTime(QDate(1899, 12, 30), t));
  }
  return Cell::text(text);
}

Cell toCell(const FreeXL_CellValue& v) {
  switch (v.type) {
    case FREEXL_CELL_INT: return Cell::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return Cell::number(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return Cell::text(QString::fromUtf8(v.value.text_value));
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return dateCell(v.type, QString::fromUtf8(v.value.text_value));
    default: return Cell();
  }
}

// The errors of the two readers: the whole sentence, or the reason alone.
struct ReadErrors {
  bool reasonOnly = false;
  Errore notFound(const QString& path) const {
    return reasonOnly ? Errore(codici::FileNonTrovato, QStringLiteral("file non trovato"), path)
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
    return reasonOnly ? Errore(codici::ErroreAccessoPercorso, QStringLiteral("impossibile leggerlo"), path)
                      : Errore(codici::ErroreAccessoPercorso,
                               QStringLiteral("Impossibile leggere il file %1.").arg(QDir::toNativeSeparators(path)),
                               path);
  }
  Errore invalid(const QString& path, const QString& why) const {
    return reasonOnly ? Errore(codici::FormatoFileNonValido, why, path) : notAWorkbook(path, why);
  }
};

QList<Row> readFirstSheet(const QString& path, const ReadErrors& errors, QString* sheetName) {
  const QFileInfo info(path);
  if (!info.exists()) throw errors.notFound(path);
  if (info.isDir() || !info.isReadable()) throw errors.denied(path);

  XlsHandle xls;
  const int opened = freexl_open(QFile::encodeName(path).constData(), xls.out());
  if (opened == FREEXL_FILE_NOT_FOUND) throw errors.unreadable(path);
  if (opened != FREEXL_OK) throw errors.invalid(path, reason(opened));

  unsigned int protection = 0;
  if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK &&
      protection == FREEXL_BIFF_OBFUSCATED) {
    throw errors.invalid(path, QStringLiteral("è protetto da password"));
  }
  unsigned int sheets = 0;
  if (freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) {
    throw errors.invalid(path, QStringLiteral("non contiene fogli"));
  }
  if (sheetName) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(xls.get(), 0, &name) == FREEXL_OK && name) *sheetName = QString::fromUtf8(name);
  }

  int rc = freexl_select_active_worksheet(xls.get(), 0);
  if (rc != FREEXL_OK) throw errors.invalid(path, reason(rc));
  unsigned int rowCount = 0;
  unsigned short columnCount = 0;
  rc = freexl_worksheet_dimensions(xls.get(), &rowCount, &columnCount);
  if (rc != FREEXL_OK) throw errors.invalid(path, reason(rc));

  QList<Row> rows;
  rows.reserve(qsizetype(rowCount));
  for (unsigned int r = 0; r < rowCount; ++r) {
    Row row;
    row.reserve(columnCount);
    for (unsigned short c = 0; c < columnCount; ++c) {
      FreeXL_CellValue value;
      rc = freexl_get_cell_value(xls.get(), r, c, &value);
      if (rc != FREEXL_OK) throw errors.invalid(path, reason(rc));
      row.append(toCell(value));
    }
    rows.append(std::move(row));
  }
  return rows;
}

}  // namespace

QList<Row> readXlsFirstSheet(const QString& path) {
  return readFirstSheet(path, ReadErrors{}, nullptr);
}

NamedSheet readXlsFirstSheetNamed(const QString& path) {
  NamedSheet sheet;
  sheet.rows = readFirstSheet(path, ReadErrors{.reasonOnly = true}, &sheet.name);
  return sheet;
}

}  // namespace platform::workbook
