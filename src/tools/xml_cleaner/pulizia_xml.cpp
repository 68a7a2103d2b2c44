#include "tools/xml_cleaner/pulizia_xml.h"

#include "platform/text/codec.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace tools {

namespace {

// Whether `riga` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool rigaUtf8Valida(QByteArrayView riga) {
  const auto* p = reinterpret_cast<const unsigned char*>(riga.data());
  const qsizetype n = riga.size();
  qsizetype i = 0;
  while (i < n) {
    const unsigned c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int seguito = 0;
    unsigned minimo = 0;
    unsigned valore = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      seguito = 1;
      minimo = 0x80;
      valore = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      seguito = 2;
      minimo = 0x800;
      valore = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      seguito = 3;
      minimo = 0x10000;
      valore = c & 0x07;
    } else {
      return false;
    }
    for (int k = 1; k <= seguito; ++k) {
      if (i + k >= n) return false;
      const unsigned s = p[i + k];
      if ((s & 0xC0) != 0x80) return false;
      valore = (valore << 6) | (s & 0x3F);
    }
    if (valore < minimo || valore > 0x10FFFF || (valore >= 0xD800 && valore <= 0xDFFF)) return false;
    i += seguito + 1;
  }
  return true;
}

bool haByteAlti(QByteArrayView riga) {
  for (const char c : riga)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// The encoding named by the XML declaration at the head of the text; empty when there is none.
QString codificaDichiarata(QByteArrayView testa) {
  static const QRegularExpression dichiarazione(
      QStringLiteral(R"(^\s*<\?xml\b[^>]*?\bencoding\s*=\s*["']([^"']*)["'])"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = dichiarazione.match(QString::fromLatin1(testa.first(std::min<qsizetype>(testa.size(), 512))));
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace

QChar Sostituto_Carattere_Xml(QChar carattere) {
  switch (carattere.unicode()) {
    case 0x00A3: return QLatin1Char('L');  // £
    case 0x00E9:                           // é
    case 0x00E8: return QLatin1Char('e');  // è
    case 0x00F2: return QLatin1Char('o');  // ò
    case 0x00E0: return QLatin1Char('a');  // à
    case 0x00F9: return QLatin1Char('u');  // ù
    case 0x00EC: return QLatin1Char('i');  // ì
    default: return QLatin1Char(' ');      // ( ° § ` and every added character
  }
}

void Ctrl_Car_Speciali(QString& riga, const QString& insieme, qint32& conta) {
  for (const QChar carattere : insieme) {
    const QChar sostituto = Sostituto_Carattere_Xml(carattere);
    for (qsizetype i = 0; i < riga.size(); ++i) {
      if (riga.at(i) != carattere) continue;
      riga[i] = sostituto;
      ++conta;
    }
  }
}

Sorgente_Xml Leggi_Sorgente_Xml(const QByteArray& dati) {
  Sorgente_Xml sorgente;
  sorgente.dati = dati;
  QByteArrayView testo(sorgente.dati);
  if (testo.startsWith("\xEF\xBB\xBF")) {
    sorgente.bom = true;
    testo = testo.sliced(3);
  }
  // The lines are views into the bytes: a large file is not copied line by line.
  const char* const base = testo.data();
  const qsizetype n = testo.size();
  qsizetype inizio = 0;
  while (inizio < n) {
    const void* cr = std::memchr(base + inizio, '\r', static_cast<std::size_t>(n - inizio));
    if (cr == nullptr) {
      sorgente.righe << testo.sliced(inizio);
      break;
    }
    const qsizetype i = static_cast<const char*>(cr) - base;
    sorgente.righe << testo.sliced(inizio, i - inizio);
    inizio = (i + 1 < n && base[i + 1] == '\n') ? i + 2 : i + 1;
  }

  const QString dichiarata = codificaDichiarata(testo);
  const bool dichiarataUtf8 = dichiarata.compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0 ||
                              dichiarata.compare(QStringLiteral("UTF8"), Qt::CaseInsensitive) == 0;
  // A source declared in another encoding is read byte by byte whatever its bytes.
  if (!sorgente.bom && !dichiarataUtf8 && !dichiarata.isEmpty()) return sorgente;
  int primaNonValida = 0;
  bool alti = false;
  for (qsizetype r = 0; r < sorgente.righe.size(); ++r) {
    const QByteArrayView riga = sorgente.righe.at(r);
    if (!alti && haByteAlti(riga)) alti = true;
    if (primaNonValida == 0 && !rigaUtf8Valida(riga)) primaNonValida = static_cast<int>(r + 1);
  }
  if (sorgente.bom || dichiarataUtf8) {
    sorgente.codifica = Codifica_Xml::Utf8;
    sorgente.rigaNonValida = primaNonValida;
  } else if (dichiarata.isEmpty() && alti && primaNonValida == 0) {
    sorgente.codifica = Codifica_Xml::Utf8;
  }
  return sorgente;
}

QByteArray Copia_Pulita_Xml(const Sorgente_Xml& sorgente, const QString& insieme, qint32& conta) {
  QByteArray copia;
  if (sorgente.bom) copia += "\xEF\xBB\xBF";
  if (sorgente.codifica == Codifica_Xml::Utf8) {
    for (const QByteArrayView byte : sorgente.righe) {
      QString riga = QString::fromUtf8(byte);
      Ctrl_Car_Speciali(riga, insieme, conta);
      copia += riga.toUtf8();
      copia += "\r\n";
    }
    return copia;
  }
  // One character a byte: what the set does to each of the 256 bytes, and how many replacements
  // that takes, is worked out once by cleaning the byte alone; every byte decodes to one character
  // and back, so the bytes not replaced stay as they were.
  unsigned char finale[256];
  int volte[256];
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    QString carattere = platform::text::fromWindows1252(QByteArrayView(&byte, 1));
    qint32 n = 0;
    Ctrl_Car_Speciali(carattere, insieme, n);
    const QByteArray fuori = platform::text::toWindows1252(carattere);
    finale[b] = static_cast<unsigned char>(fuori.isEmpty() ? byte : fuori.at(0));
    volte[b] = n;
  }
  qsizetype totale = copia.size();
  for (const QByteArrayView riga : sorgente.righe) totale += riga.size() + 2;
  const qsizetype inizio = copia.size();
  copia.resize(totale);
  char* scritto = copia.data() + inizio;
  for (const QByteArrayView riga : sorgente.righe) {
    for (const char c : riga) {
      const auto b = static_cast<unsigned char>(c);
      *scritto++ = static_cast<char>(finale[b]);
      conta += volte[b];
    }
    *scritto++ = '\r';
    *scritto++ = '\n';
  }
  return copia;
}

}  // namespace tools
