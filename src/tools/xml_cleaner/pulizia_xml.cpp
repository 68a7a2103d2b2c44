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

namespace {

QByteArrayView testoSorgenteXml(const Sorgente_Xml& sorgente) {
  return QByteArrayView(sorgente.dati).sliced(sorgente.bom ? 3 : 0);
}

// The lines of `testo` as views into its bytes: a large file is not copied line by line.
QList<QByteArrayView> righeXml(QByteArrayView testo) {
  QList<QByteArrayView> righe;
  const char* const base = testo.data();
  const qsizetype n = testo.size();
  qsizetype inizio = 0;
  while (inizio < n) {
    const void* cr = std::memchr(base + inizio, '\r', static_cast<std::size_t>(n - inizio));
    if (cr == nullptr) {
      righe << testo.sliced(inizio);
      break;
    }
    const qsizetype i = static_cast<const char*>(cr) - base;
    righe << testo.sliced(inizio, i - inizio);
    inizio = (i + 1 < n && base[i + 1] == '\n') ? i + 2 : i + 1;
  }
  return righe;
}

}  // namespace

Sorgente_Xml Leggi_Sorgente_Xml(const QByteArray& dati) {
  Sorgente_Xml sorgente;
  sorgente.dati = dati;
  sorgente.bom = dati.startsWith("\xEF\xBB\xBF");
  const QByteArrayView testo = testoSorgenteXml(sorgente);
  const QString dichiarata = codificaDichiarata(testo);
  const bool dichiarataUtf8 = dichiarata.compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0 ||
                              dichiarata.compare(QStringLiteral("UTF8"), Qt::CaseInsensitive) == 0;
  if (!sorgente.bom && !dichiarataUtf8) {
    // A source declared in another encoding is read byte by byte whatever its bytes; an undeclared
    // one is UTF-8 when its bytes are valid UTF-8 with some above 127. A sequence cannot run across
    // a line end, so the whole text is valid exactly when each of its lines is.
    if (!dichiarata.isEmpty() || !haByteAlti(testo) || !rigaUtf8Valida(testo)) return sorgente;
    sorgente.codifica = Codifica_Xml::Utf8;
    sorgente.righe = righeXml(testo);
    return sorgente;
  }
  sorgente.codifica = Codifica_Xml::Utf8;
  sorgente.righe = righeXml(testo);
  for (qsizetype r = 0; r < sorgente.righe.size(); ++r) {
    if (rigaUtf8Valida(sorgente.righe.at(r))) continue;
    sorgente.rigaNonValida = static_cast<int>(r + 1);
    break;
  }
  return sorgente;
}

void Scrivi_Copia_Pulita_Xml(const Sorgente_Xml& sorgente, const QString& insieme, qint32& conta,
                             const std::function<void(QByteArrayView)>& scrivi) {
  // The copy goes out in pieces of about a megabyte through one buffer, which stays in the cache:
  // a whole copy in memory costs a fresh page for every 4 KB of a large file.
  constexpr qsizetype kPezzo = 1 << 20;
  QByteArray pezzo;
  pezzo.reserve(kPezzo + 4096);
  const auto svuota = [&](bool sempre) {
    if (pezzo.isEmpty() || (!sempre && pezzo.size() < kPezzo)) return;
    scrivi(pezzo);
    pezzo.resize(0);
  };
  if (sorgente.bom) pezzo += "\xEF\xBB\xBF";
  if (sorgente.codifica == Codifica_Xml::Utf8) {
    for (const QByteArrayView byte : sorgente.righe) {
      QString riga = QString::fromUtf8(byte);
      Ctrl_Car_Speciali(riga, insieme, conta);
      pezzo += riga.toUtf8();
      pezzo += "\r\n";
      svuota(false);
    }
    svuota(true);
    return;
  }
  // One character a byte: what the set does to each of the 256 bytes, and how many replacements
  // that takes, is worked out once by cleaning the byte alone; every byte decodes to one character
  // and back, so the bytes not replaced stay as they were.
  unsigned char finale[256];
  unsigned char volte[256];
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    QString carattere = platform::text::fromWindows1252(QByteArrayView(&byte, 1));
    qint32 n = 0;
    Ctrl_Car_Speciali(carattere, insieme, n);
    const QByteArray uscita = platform::text::toWindows1252(carattere);
    finale[b] = static_cast<unsigned char>(uscita.isEmpty() ? byte : uscita.at(0));
    volte[b] = static_cast<unsigned char>(n);
  }
  // One pass over the bytes, a line at a time: a CR, or a CR LF, ends a line and goes out as CR
  // LF; a lone LF stays inside its line. A piece of input grows at most to twice its size (every
  // byte a CR).
  const QByteArrayView testo = testoSorgenteXml(sorgente);
  const auto* p = reinterpret_cast<const unsigned char*>(testo.data());
  const qsizetype n = testo.size();
  pezzo.resize(2 * kPezzo + 8);
  char* const fuori = pezzo.data();
  qsizetype scritti = sorgente.bom ? 3 : 0;
  // The count is kept apart from the bytes written, so that no write into the buffer makes it be
  // read again from memory at every byte.
  qint64 sostituiti = 0;
  qsizetype i = 0;
  while (i < n) {
    const qsizetype fine = std::min(n, i + kPezzo);
    while (i < fine) {
      const void* cr = std::memchr(p + i, '\r', static_cast<std::size_t>(fine - i));
      const qsizetype fineRiga = cr != nullptr ? static_cast<const unsigned char*>(cr) - p : fine;
      char* scritto = fuori + scritti;
      const unsigned char* letto = p + i;
      const qsizetype quanti = fineRiga - i;
      quint32 volteRiga = 0;
      for (qsizetype k = 0; k < quanti; ++k) {
        scritto[k] = static_cast<char>(finale[letto[k]]);
        volteRiga += volte[letto[k]];
      }
      sostituiti += volteRiga;
      scritti += quanti;
      i = fineRiga;
      if (cr == nullptr) break;
      fuori[scritti++] = '\r';
      fuori[scritti++] = '\n';
      ++i;
      if (i < n && p[i] == '\n') ++i;
    }
    if (i < n) {
      scrivi(QByteArrayView(fuori, scritti));
      scritti = 0;
    }
  }
  // The last line without its end gets one.
  const bool finita = n == 0 || p[n - 1] == '\r' || (p[n - 1] == '\n' && n >= 2 && p[n - 2] == '\r');
  if (!finita) {
    fuori[scritti++] = '\r';
    fuori[scritti++] = '\n';
  }
  if (scritti > 0) scrivi(QByteArrayView(fuori, scritti));
  conta += static_cast<qint32>(sostituiti);
}

QByteArray Copia_Pulita_Xml(const Sorgente_Xml& sorgente, const QString& insieme, qint32& conta) {
  QByteArray copia;
  Scrivi_Copia_Pulita_Xml(sorgente, insieme, conta, [&](QByteArrayView pezzo) { copia += pezzo; });
  return copia;
}

}  // namespace tools
