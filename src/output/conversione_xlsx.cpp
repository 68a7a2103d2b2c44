#include "output/conversione_xlsx.h"

#include "platform/errors/errore.h"
#include "platform/text/fileerror.h"
#include "platform/text/italian.h"
#include "platform/text/textfile.h"
#include "platform/workbook/xlsx_writer.h"

#include <QFile>
#include <QRegularExpression>

namespace output {

using platform::workbook::Cell;

namespace {

// Sign, digits (grouped by "." in threes or not), "," and decimals.
const QRegularExpression kImporto(QStringLiteral("^-?(?:\\d{1,3}(?:\\.\\d{3})+|\\d+),(\\d+)$"));
// Up to 15 digits keep their exact value in a spreadsheet; "0" alone is a number too.
const QRegularExpression kIntero(QStringLiteral("^-?(?:[1-9]\\d{0,14}|0)$"));

}  // namespace

Cell Cella_Da_Testo(const QString& testo) {
  const QString t = testo.trimmed();
  if (t.isEmpty()) return Cell();
  if (const QRegularExpressionMatch m = kImporto.match(t); m.hasMatch()) {
    if (const std::optional<double> valore = platform::text::parseNumber(t)) {
      const QString formato = QStringLiteral("#,##0.") + QString(m.capturedLength(1), QLatin1Char('0'));
      return Cell::number(*valore, formato);
    }
  }
  if (kIntero.match(t).hasMatch()) return Cell::number(t.toDouble());
  if (const std::optional<QDate> data = platform::text::parseDate(t)) return Cell::date(*data);
  return Cell::text(t);
}

void Converti_Tab_In_Xlsx(const QString& fileTesto, const QString& fileXlsx) {
  QList<platform::workbook::Row> righe;
  for (const QString& linea : platform::text::readLines(fileTesto)) {
    QStringList campi = linea.split(QLatin1Char('\t'));
    if (campi.size() > 1 && campi.last().isEmpty()) campi.removeLast();
    platform::workbook::Row riga;
    for (const QString& campo : campi) riga.append(Cella_Da_Testo(campo));
    righe.append(riga);
  }
  platform::workbook::writeXlsx(fileXlsx, QString(), righe);
  if (!QFile::remove(fileTesto))
    throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, fileTesto);
}

}  // namespace output
