#pragma once

// What the tests of the XML returns share: a vocabulary of test names, the rows of an institute
// and its staff, and checks of a written file made without the writers' code.

#include "returns/monthly/elementi_xml.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace prova_xml {

// Every code of the EMENS section named "E" + code, of the DMA section "D" + code, but "001"
// "ListaPosPA"; the codes in `senzaNome` have none.
inline returns::monthly::Vocabolario_Emens Vocabolario(const QStringList& senzaNome = {}) {
  using namespace returns::monthly;
  Vocabolario_Emens v;
  for (int n = 1; n <= 170; ++n) {
    const QString c = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    if (senzaNome.contains(c)) continue;
    v.Imposta(Tabella_Emens, c, QStringLiteral("E") + c);
    v.Imposta(Tabella_Dma, c,
              c == QLatin1String("001") ? QStringLiteral("ListaPosPA") : QStringLiteral("D") + c);
  }
  return v;
}

inline QByteArray Leggi(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

inline QByteArray Golden(const QString& nome) {
  return Leggi(QStringLiteral(BRONDAL_TEST_DATA "/returns/uniemens/") + nome);
}

// Every line ends with CR LF and is TABs followed by one opening, closing or value element; the
// elements nest by name from the root to its closing; every byte is printable ASCII or TAB. Empty
// lines (elements without a name) are allowed only when `vuote`.
inline void ControllaStruttura(const QByteArray& byte, bool vuote = false) {
  ASSERT_FALSE(byte.isEmpty());
  ASSERT_TRUE(byte.endsWith("\r\n"));
  for (qsizetype i = 0; i < byte.size(); ++i) {
    const char c = byte[i];
    if (c == '\n') {
      ASSERT_TRUE(i > 0 && byte[i - 1] == '\r') << "LF senza CR al byte " << i;
    } else if (c == '\r') {
      ASSERT_TRUE(i + 1 < byte.size() && byte[i + 1] == '\n') << "CR senza LF al byte " << i;
    } else {
      ASSERT_TRUE(c == '\t' || (c >= 0x20 && c < 0x7f))
          << "byte " << int(static_cast<unsigned char>(c)) << " al " << i;
    }
  }
  static const QRegularExpression riga(QStringLiteral(
      R"(^\t*(?:<([A-Za-z_][\w.-]*)(?: [A-Za-z]+="[^"<>]*")?>|</([A-Za-z_][\w.-]*)>|<([A-Za-z_][\w.-]*)>[^<>]*</([A-Za-z_][\w.-]*)>)$)"));
  QStringList pila;
  bool chiuso = false;
  const QList<QByteArray> righe = byte.left(byte.size() - 2).split('\n');
  for (const QByteArray& r : righe) {
    const QString testo = QString::fromLatin1(r.endsWith('\r') ? r.left(r.size() - 1) : r);
    if (testo.isEmpty()) {
      ASSERT_TRUE(vuote) << "riga vuota";
      continue;
    }
    ASSERT_FALSE(chiuso) << "dopo la radice: " << testo.toStdString();
    const QRegularExpressionMatch m = riga.match(testo);
    ASSERT_TRUE(m.hasMatch()) << testo.toStdString();
    if (!m.captured(1).isEmpty()) {
      pila << m.captured(1);
    } else if (!m.captured(2).isEmpty()) {
      ASSERT_FALSE(pila.isEmpty()) << testo.toStdString();
      ASSERT_EQ(pila.takeLast(), m.captured(2)) << testo.toStdString();
      chiuso = pila.isEmpty();
    } else {
      ASSERT_EQ(m.captured(3), m.captured(4)) << testo.toStdString();
      ASSERT_FALSE(pila.isEmpty()) << testo.toStdString();
    }
  }
  ASSERT_TRUE(pila.isEmpty()) << "elementi aperti: " << pila.join(QLatin1Char(' ')).toStdString();
}

// xmllint accepts the file as well-formed XML.
inline bool XmlBenFormato(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
  if (!p.waitForFinished(30000)) return false;
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The value of the first element named `nome` of the file.
inline QString Valore(const QByteArray& byte, const QString& nome) {
  const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(nome));
  return re.match(QString::fromLatin1(byte)).captured(1);
}

}  // namespace prova_xml
