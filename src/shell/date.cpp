#include "shell/date.h"

#include "platform/errors/errore.h"
#include "platform/text/italian.h"

#include <QDate>
#include <QDateTime>

namespace shell {

QString RovesciaData(const QString& data) {
  return data.mid(6, 4) + data.mid(3, 2) + data.mid(0, 2);
}

QString RaddrizzaData(const QString& data) {
  if (data.isEmpty()) return QString();
  return data.mid(6, 2) + QLatin1Char('/') + data.mid(4, 2) + QLatin1Char('/') + data.mid(0, 4);
}

QString Data_Da_Valore(const QVariant& valore) {
  QDate d;
  if (valore.metaType().id() == QMetaType::QDateTime) {
    d = valore.toDateTime().date();
  } else if (valore.metaType().id() == QMetaType::QDate) {
    d = valore.toDate();
  } else {
    const QString t = valore.toString().left(10);
    d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  }
  // By hand for the years of four digits: a date is written for every row of a listing or a file.
  if (QString testo = platform::text::formatDate(d); !testo.isEmpty() || !d.isValid()) return testo;
  return d.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace shell
