#include "attendance/engine/testi.h"

#include "attendance/ora_del_giorno.h"
#include "platform/errors/errore.h"

#include <QDate>
#include <QDateTime>

namespace attendance::engine {

double Val(const QString& testo) {
  int i = 0;
  while (i < testo.size() && (testo[i] == QLatin1Char(' ') || testo[i] == QLatin1Char('\t'))) ++i;
  QString numero;
  if (i < testo.size() && (testo[i] == QLatin1Char('-') || testo[i] == QLatin1Char('+')))
    numero += testo[i++];
  bool punto = false;
  for (; i < testo.size(); ++i) {
    const QChar c = testo[i];
    if (c.isDigit())
      numero += c;
    else if (c == QLatin1Char('.') && !punto) {
      punto = true;
      numero += c;
    } else
      break;
  }
  bool ok = false;
  const double v = numero.toDouble(&ok);
  return ok ? v : 0.0;
}

QString Testo_Orologio(const QTime& ora) {
  return ora.toString(QStringLiteral("hh.mm.ss"));
}

QString Orologio_Memorizzato(const QVariant& valore) {
  const auto t = Ora_Del_Giorno(valore);
  return t ? Testo_Orologio(*t) : QString();
}

int Minuti_Orologio(const QString& testo) {
  return static_cast<int>(Val(testo.mid(0, 2))) * 60 + static_cast<int>(Val(testo.mid(3, 2)));
}

QString Data_Dritta(const QString& data) {
  return data.mid(6, 2) + QLatin1Char('/') + data.mid(4, 2) + QLatin1Char('/') + data.mid(0, 4);
}

QString Data_Otto_Cifre(const QVariant& valore) {
  if (!valore.isValid() || valore.isNull()) return {};
  QDate d;
  if (valore.typeId() == QMetaType::QDateTime)
    d = valore.toDateTime().date();
  else if (valore.typeId() == QMetaType::QDate)
    d = valore.toDate();
  else
    d = QDate::fromString(valore.toString().left(10), QStringLiteral("yyyy-MM-dd"));
  return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QVariant Data_Da_Otto_Cifre(const QString& data) {
  const QDate d = QDate::fromString(data, QStringLiteral("yyyyMMdd"));
  if (!d.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return d;
}

}  // namespace attendance::engine
