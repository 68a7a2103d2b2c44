#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace prova {

// A service row of 39 characters: start and end "dd/mm/yyyy", days (2), weekly hours (5), full-time
// hours (5), level (4), the flag of position 37 and the service kind (2).
inline QString Riga(const char* inizio, const char* fine, const char* giorni, const char* ore,
                    const char* ore_intere, char segno = ' ', const char* tipo = "04") {
  const auto campo = [](const char* v, int w) {
    return (QString(w, QLatin1Char(' ')) + QString::fromLatin1(v)).right(w);
  };
  return QString::fromLatin1(inizio) + QString::fromLatin1(fine) + campo(giorni, 2) + campo(ore, 5) +
         campo(ore_intere, 5) + QStringLiteral("0001") + QLatin1Char(segno) + campo(tipo, 2);
}

}  // namespace prova

namespace prova {

// One code-and-value field: the code and the value right-aligned in 16 characters.
inline QString Campo(const char* codice, const char* valore) {
  return QString::fromLatin1(codice) +
         (QString(16, QLatin1Char(' ')) + QString::fromLatin1(valore)).right(16);
}

// The fields of a record text, 24 characters each, as "code|value" with the value trimmed.
inline QStringList Campi(const QString& testo) {
  QStringList campi;
  for (qsizetype i = 0; i + 24 <= testo.size(); i += 24)
    campi << testo.mid(i, 8) + QLatin1Char('|') + testo.mid(i + 8, 16).trimmed();
  return campi;
}

}  // namespace prova

#include <ostream>

// Texts shown as text in the tests' failures.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

#include <QFile>

#include <gtest/gtest.h>

namespace prova {

// Compares a record text with tests/data/returns/dma_quadri/<nome>, which holds its fields one per
// line (24 characters each, the record being their concatenation); with BRONDAL_AGGIORNA_ORO set
// the file is written instead.
inline void ConfrontaOro(const QString& nome, const QString& record) {
  ASSERT_EQ(record.size() % 24, 0) << nome.toStdString();
  QByteArray byte;
  for (qsizetype i = 0; i < record.size(); i += 24) byte += record.mid(i, 24).toUtf8() + '\n';
  const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/returns/dma_quadri/") + nome;
  QFile f(percorso);
  if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(byte);
    return;
  }
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
  const QByteArray attesi = f.readAll();
  const QList<QByteArray> a = attesi.split('\n');
  const QList<QByteArray> o = byte.split('\n');
  for (qsizetype i = 0; i < std::max(a.size(), o.size()); ++i)
    ASSERT_EQ(a.value(i).toStdString(), o.value(i).toStdString()) << nome.toStdString() << " riga " << i + 1;
  ASSERT_EQ(attesi, byte);
}

}  // namespace prova
