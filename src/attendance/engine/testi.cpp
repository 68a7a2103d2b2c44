#include "attendance/engine/testi.h"

#include "attendance/ora_del_giorno.h"
#include "platform/errors/errore.h"

#include <QDate>
#include <QDateTime>

#include <charconv>
#include <string>

namespace attendance::engine {

namespace {

// Val over a view, so that the parts of a clock text are read without copying them out.
double valDelTesto(QStringView testo) {
  // Read straight off the text: the engine reads every punch's clock through here, in parts ("7",
  // "08") or as hours and minutes ("08.30", "08.30.00"), which need nothing of what follows. The
  // number is made as below, so that it is the same to the last bit.
  const auto cifra = [&testo](qsizetype k) {
    const char16_t c = testo[k].unicode();
    return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
  };
  if (testo.size() == 1 && cifra(0) >= 0) return double(cifra(0));
  if (testo.size() >= 2 && cifra(0) >= 0 && cifra(1) >= 0) {
    const int prime = cifra(0) * 10 + cifra(1);
    if (testo.size() == 2) return double(prime);
    if (testo.size() >= 5 && testo[2] == QLatin1Char('.') && cifra(3) >= 0 && cifra(4) >= 0 &&
        (testo.size() == 5 || !testo[5].isDigit())) {
      const long long cifre = (prime * 10 + cifra(3)) * 10 + cifra(4);
      return double(cifre) / 1e2;
    }
  }
  qsizetype i = 0;
  while (i < testo.size() && (testo[i] == QLatin1Char(' ') || testo[i] == QLatin1Char('\t'))) ++i;
  bool negativo = false;
  if (i < testo.size() && (testo[i] == QLatin1Char('-') || testo[i] == QLatin1Char('+')))
    negativo = testo[i++] == QLatin1Char('-');
  // A few plain digits, with at most one point between them (the parts of a clock text): their
  // number is a whole one divided by a power of ten, both exact in a double, and the division rounds
  // as the reading of the decimal text does.
  {
    qsizetype k = i;
    long long cifre = 0;
    int interi = 0, decimali = 0;
    bool conPunto = false;
    while (k < testo.size() && interi + decimali < 15) {
      const char16_t c = testo[k].unicode();
      if (c >= u'0' && c <= u'9') {
        cifre = cifre * 10 + (c - u'0');
        (conPunto ? decimali : interi) += 1;
      } else if (c == u'.' && !conPunto) {
        conPunto = true;
      } else {
        break;
      }
      ++k;
    }
    const bool finito = k == testo.size() || (interi + decimali < 15 && !testo[k].isDigit() &&
                                              (conPunto || testo[k] != QLatin1Char('.')));
    if (finito && interi > 0 && (!conPunto || decimali > 0)) {
      constexpr double potenze[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
      const double v = double(cifre) / potenze[decimali];
      return negativo ? -v : v;
    }
  }
  // The digits go to a buffer on the stack; only a very long number takes the heap.
  char corto[64];
  std::string lungo;
  qsizetype lunghezza = 0;
  const auto aggiungi = [&](char c) {
    if (lunghezza < qsizetype(sizeof corto)) {
      corto[lunghezza++] = c;
      return;
    }
    if (lungo.empty()) lungo.assign(corto, corto + lunghezza);
    lungo += c;
    ++lunghezza;
  };
  bool punto = false;
  for (; i < testo.size(); ++i) {
    const QChar c = testo[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      aggiungi(char(c.unicode()));
    else if (c.isDigit())
      return 0.0;  // a digit of another script: not a number at all
    else if (c == QLatin1Char('.') && !punto) {
      punto = true;
      aggiungi('.');
    } else
      break;
  }
  const char* inizio = lungo.empty() ? corto : lungo.data();
  double v = 0;
  const auto [fine, errore] = std::from_chars(inizio, inizio + lunghezza, v);
  if (errore != std::errc() || fine != inizio + lunghezza) return 0.0;
  return negativo ? -v : v;
}

}  // namespace

double Val(QStringView testo) {
  return valDelTesto(testo);
}

QString Testo_Orologio(const QTime& ora) {
  if (!ora.isValid()) return {};
  const int h = ora.hour(), m = ora.minute(), sec = ora.second();
  const char16_t testo[8] = {char16_t(u'0' + h / 10), char16_t(u'0' + h % 10), u'.',
                             char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u'.',
                             char16_t(u'0' + sec / 10), char16_t(u'0' + sec % 10)};
  return QString(reinterpret_cast<const QChar*>(testo), 8);
}

QString Orologio_Memorizzato(const QVariant& valore) {
  const auto t = Ora_Del_Giorno(valore);
  return t ? Testo_Orologio(*t) : QString();
}

int Minuti_Orologio(const QString& testo) {
  const QStringView t(testo);
  return static_cast<int>(valDelTesto(t.mid(0, 2))) * 60 + static_cast<int>(valDelTesto(t.mid(3, 2)));
}

QString Data_Dritta(const QString& data) {
  return data.mid(6, 2) + QLatin1Char('/') + data.mid(4, 2) + QLatin1Char('/') + data.mid(0, 4);
}

QString Data_Video(const QDate& data) {
  int a = 0, m = 0, g = 0;
  data.getDate(&a, &m, &g);  // the calendar worked out once, not once for each part
  if (!data.isValid() || a < 1 || a > 9999) return data.toString(QStringLiteral("dd/MM/yyyy"));
  const QChar testo[10] = {QChar(u'0' + g / 10),        QChar(u'0' + g % 10),        QLatin1Char('/'),
                           QChar(u'0' + m / 10),        QChar(u'0' + m % 10),        QLatin1Char('/'),
                           QChar(u'0' + a / 1000),      QChar(u'0' + a / 100 % 10), QChar(u'0' + a / 10 % 10),
                           QChar(u'0' + a % 10)};
  return QString(testo, 10);
}

QDate Data_Da_Video(const QString& testo) {
  if (testo.size() != 10 || testo[2] != QLatin1Char('/') || testo[5] != QLatin1Char('/')) return {};
  int v[3] = {0, 0, 0};
  const int inizio[3] = {0, 3, 6}, cifre[3] = {2, 2, 4};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < cifre[k]; ++i) {
      const QChar c = testo[inizio[k] + i];
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
      v[k] = v[k] * 10 + (c.unicode() - u'0');
    }
  return QDate(v[2], v[1], v[0]);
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
  if (!d.isValid() || d.year() < 1 || d.year() > 9999) return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
  int y = 0, m = 0, g = 0;
  d.getDate(&y, &m, &g);
  const char16_t testo[8] = {char16_t(u'0' + y / 1000),    char16_t(u'0' + y / 100 % 10),
                             char16_t(u'0' + y / 10 % 10),  char16_t(u'0' + y % 10),
                             char16_t(u'0' + m / 10),       char16_t(u'0' + m % 10),
                             char16_t(u'0' + g / 10),       char16_t(u'0' + g % 10)};
  return QString(reinterpret_cast<const QChar*>(testo), 8);
}

QVariant Data_Da_Otto_Cifre(const QString& data) {
  const QDate d = QDate::fromString(data, QStringLiteral("yyyyMMdd"));
  if (!d.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return d;
}

}  // namespace attendance::engine
