#include "shell/date.h"

#include "platform/errors/errore.h"
#include "platform/text/italian.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace shell {

QString RovesciaData(const QString& data) {
  // The three pieces written straight into one text: the engines turn a date around on every day.
  if (data.isNull()) return QString();
  const QStringView testo(data);
  const QStringView pezzi[3] = {testo.mid(6, 4), testo.mid(3, 2), testo.mid(0, 2)};
  QString rovesciata(pezzi[0].size() + pezzi[1].size() + pezzi[2].size(), Qt::Uninitialized);
  QChar* fine = rovesciata.data();
  for (const QStringView& pezzo : pezzi) fine = std::copy(pezzo.begin(), pezzo.end(), fine);
  return rovesciata;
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
  // Four-digit years by hand, as every date cell of a listing asks; the rest as Qt writes them.
  if (d.isValid() && d.year() >= 1000 && d.year() <= 9999) return platform::text::formatDate(d);
  return d.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace shell
