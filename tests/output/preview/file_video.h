#pragma once

#include "output/dispositivo.h"
#include "platform/text/textfile.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <ostream>
#include <stdexcept>

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace provavideo {

// The records of a preview of `righe` lines: "RIGA n è" and a column rule at the far right.
inline QStringList records(int righe) {
  QStringList r;
  for (int i = 1; i <= righe; ++i) {
    QString riga = QStringLiteral("RIGA %1 è").arg(i, 3, 10, QLatin1Char('0'));
    riga = platform::text::fitToWidth(riga, 131) + QLatin1Char('|');
    r << riga;
  }
  return r;
}

// The bytes of `testo` in the preview file, as many characters as it has.
inline QByteArray byte(const QString& testo) {
  QByteArray b;
  output::Codifica_Record_Video(b, testo, testo.size());
  return b;
}

// Writes the records as the device does: 132 characters each, no line ends.
inline void scrivi(const QString& percorso, const QStringList& records, const QByteArray& coda = {}) {
  QFile file(percorso);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("cannot write the preview");
  QByteArray record;
  for (const QString& r : records) {
    output::Codifica_Record_Video(record, r, 132);
    file.write(record);
  }
  file.write(coda);
}

}  // namespace provavideo
