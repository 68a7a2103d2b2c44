#include "shell/date.h"

namespace shell {

QString RovesciaData(const QString& data) {
  return data.mid(6, 4) + data.mid(3, 2) + data.mid(0, 2);
}

QString RaddrizzaData(const QString& data) {
  if (data.isEmpty()) return QString();
  return data.mid(6, 2) + QLatin1Char('/') + data.mid(4, 2) + QLatin1Char('/') + data.mid(0, 4);
}

}  // namespace shell
