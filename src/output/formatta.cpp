#include "output/formatta.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "shell/messaggi.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace output {

namespace {

using platform::Errore;
namespace codici = platform::codici;

const QChar kBlank = QLatin1Char(' ');

// A plain number as the callers write it: sign, digits, at most one "." or "," and digits.
struct Numero_Testo {
  bool negativo = false;
  QString intera;    // without leading zeros; "" for zero
  QString decimali;  // as written
};

Errore nonLeggibile() {
  return Errore(codici::TipoNonCorrispondente);
}

Numero_Testo leggiNumero(const QString& testo) {
  const QString t = testo.trimmed();
  Numero_Testo n;
  qsizetype i = 0;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
    n.negativo = t[i] == QLatin1Char('-');
    ++i;
  }
  bool segno = false;
  int cifre = 0;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c.unicode() >= '0' && c.unicode() <= '9') {
      (segno ? n.decimali : n.intera).append(c);
      ++cifre;
    } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !segno) {
      segno = true;
    } else {
      throw nonLeggibile();
    }
  }
  if (cifre == 0) throw nonLeggibile();
  while (n.intera.startsWith(QLatin1Char('0'))) n.intera.remove(0, 1);
  return n;
}

QString testoSinistra(const QString& testo, int larghezza) {
  QString t = testo;
  while (t.endsWith(kBlank)) t.chop(1);
  return t.left(larghezza).leftJustified(larghezza, kBlank);
}

// A plain number as a text: sign, digits, and "." or "," only between digits.
bool testoNumerico(QStringView t) {
  t = t.trimmed();
  if (!t.isEmpty() && (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+'))) t = t.sliced(1);
  if (t.isEmpty()) return false;
  bool cifra = false;
  for (const QChar c : t) {
    if (platform::text::isAsciiDigit(c)) {
      cifra = true;
    } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && cifra) {
      cifra = false;
    } else {
      return false;
    }
  }
  return cifra;
}

// A right-aligned number that a printed cell would cut.
bool numeroTroppoLargo(QStringView t, int larghezza) {
  return t.trimmed().size() > larghezza && testoNumerico(t);
}

QString testoDestra(const QString& testo, int larghezza) {
  QString t = testo;
  while (t.startsWith(kBlank)) t.remove(0, 1);
  while (t.endsWith(kBlank)) t.chop(1);
  return t.right(larghezza).rightJustified(larghezza, kBlank);
}

// The value of a number read. Every amount of a print comes here: a short one (no more digits
// than a double can take without reaching its limits) is converted from its digits directly, with
// the same correctly rounded result as the general conversion that longer ones take.
double valoreNumero(const Numero_Testo& n) {
  constexpr qsizetype kCifreBrevi = 40;
  if (n.intera.size() + n.decimali.size() <= kCifreBrevi) {
    char cifre[kCifreBrevi + 4];
    char* fine = cifre;
    if (n.negativo) *fine++ = '-';
    if (n.intera.isEmpty()) *fine++ = '0';
    for (const QChar c : n.intera) *fine++ = char(c.unicode());
    *fine++ = '.';
    if (n.decimali.isEmpty()) *fine++ = '0';
    for (const QChar c : n.decimali) *fine++ = char(c.unicode());
    double valore = 0.0;
    const auto [dove, errore] = std::from_chars(cifre, fine, valore);
    if (errore == std::errc() && dove == fine && std::isfinite(valore)) return valore;
  }
  bool ok = false;
  const double valore =
      (QStringLiteral("%1%2.%3").arg(n.negativo ? QStringLiteral("-") : QString(),
                                     n.intera.isEmpty() ? QStringLiteral("0") : n.intera,
                                     n.decimali.isEmpty() ? QStringLiteral("0") : n.decimali))
          .toDouble(&ok);
  if (!ok || !std::isfinite(valore)) throw Errore(codici::Overflow);
  return valore;
}

// What numeroScritto made of its text.
enum class Cella_Semplice { Scritta, Stelle, Altro };

// The cell of a plain number of at most 15 significant digits, from its digits, written into the
// `larghezza` blanks at `cella`: a double gives such digits back exactly, so reading the value and
// rounding its decimal text (half away from zero) is rounding the digits as written. Stelle when it
// does not fit (the blanks are left for the caller to fill); Altro, with nothing written, for any
// other text, which takes the general way.
Cella_Semplice numeroScritto(QStringView t, int larghezza, int decimali, char16_t* cella) {
  constexpr qsizetype kCifreEsatte = 15;
  t = t.trimmed();
  if (t.isEmpty()) t = u"0";
  // Read and written as plain UTF-16 units: the listings make several such cells on every line.
  const char16_t* const s = t.utf16();
  const qsizetype n = t.size();
  const auto cifra = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  qsizetype i = 0;
  bool negativo = false;
  if (s[0] == u'-' || s[0] == u'+') {
    negativo = s[0] == u'-';
    ++i;
  }
  qsizetype inizioIntera = i;
  while (i < n && cifra(s[i])) ++i;
  const qsizetype fineIntera = i;
  qsizetype inizioFrazione = i;
  qsizetype fineFrazione = i;
  if (i < n && (s[i] == u'.' || s[i] == u',')) {
    inizioFrazione = ++i;
    while (i < n && cifra(s[i])) ++i;
    fineFrazione = i;
  }
  if (i != n || (fineIntera == inizioIntera && fineFrazione == inizioFrazione)) return Cella_Semplice::Altro;
  while (inizioIntera < fineIntera && s[inizioIntera] == u'0') ++inizioIntera;
  while (fineFrazione > inizioFrazione && s[fineFrazione - 1] == u'0') --fineFrazione;
  const qsizetype intere = fineIntera - inizioIntera;
  const qsizetype frazione = fineFrazione - inizioFrazione;
  qsizetype significative = intere + frazione;
  if (intere == 0)
    for (qsizetype k = 0; k < frazione && s[inizioFrazione + k] == u'0'; ++k) --significative;
  if (significative > kCifreEsatte) return Cella_Semplice::Altro;
  // Even the shortest cell, one digit and the decimals, does not fit.
  if (qsizetype(decimali) + 2 > larghezza) return Cella_Semplice::Stelle;

  // The integer digits and the cell's decimals, rounded on the first digit left out; one place is
  // kept before them for a digit carried out of the first.
  QVarLengthArray<char16_t, 48> spazio(1 + intere + decimali);
  char16_t* cifre = spazio.data() + 1;
  qsizetype quante = intere + decimali;
  for (qsizetype k = 0; k < intere; ++k) cifre[k] = s[inizioIntera + k];
  for (qsizetype k = 0; k < decimali; ++k) cifre[intere + k] = k < frazione ? s[inizioFrazione + k] : u'0';
  if (frazione > decimali && s[inizioFrazione + decimali] >= u'5') {
    qsizetype k = quante - 1;
    while (k >= 0 && cifre[k] == u'9') cifre[k--] = u'0';
    if (k < 0) {
      *--cifre = u'1';
      ++quante;
    } else {
      ++cifre[k];
    }
  }
  const qsizetype numeroIntere = quante - decimali;
  bool zero = true;
  for (qsizetype k = 0; k < quante && zero; ++k) zero = cifre[k] == u'0';
  const qsizetype cifreIntere = std::max<qsizetype>(numeroIntere, 1);
  const qsizetype segno = negativo && !zero ? 1 : 0;
  const qsizetype semplice = segno + cifreIntere + 1 + decimali;
  const qsizetype gruppi = (cifreIntere - 1) / 3;
  const bool raggruppa = semplice + gruppi <= larghezza;
  if (!raggruppa && semplice > larghezza) return Cella_Semplice::Stelle;
  char16_t* fine = cella + larghezza;
  // From the right: the decimals, the mark, the integer digits in groups of three, the sign.
  for (qsizetype k = quante - 1; k >= numeroIntere; --k) *--fine = cifre[k];
  *--fine = u',';
  if (numeroIntere == 0) *--fine = u'0';
  for (qsizetype k = numeroIntere - 1, m = 0; k >= 0; --k, ++m) {
    if (raggruppa && m > 0 && m % 3 == 0) *--fine = u'.';
    *--fine = cifre[k];
  }
  if (segno) *--fine = u'-';
  return Cella_Semplice::Scritta;
}

// The same as a cell of its own; nullopt for a text that takes the general way.
std::optional<QString> numeroSemplice(QStringView t, int larghezza, int decimali) {
  QString cella(larghezza, kBlank);
  switch (numeroScritto(t, larghezza, decimali, reinterpret_cast<char16_t*>(cella.data()))) {
    case Cella_Semplice::Scritta: return cella;
    case Cella_Semplice::Stelle: return QString(larghezza, QLatin1Char('*'));
    case Cella_Semplice::Altro: break;
  }
  return std::nullopt;
}

QString numero(const QString& testo, int larghezza, int decimali) {
  if (decimali >= 0)
    if (std::optional<QString> cella = numeroSemplice(testo, larghezza, decimali)) return *std::move(cella);
  const QString t = testo.trimmed().isEmpty() ? QStringLiteral("0") : testo;
  const Numero_Testo n = leggiNumero(t);
  if (decimali < 0) {
    // The integer part, truncated toward zero.
    const QString intera = n.intera.isEmpty() ? QStringLiteral("0") : n.intera;
    const bool meno = n.negativo && !n.intera.isEmpty();
    return testoDestra((meno ? QStringLiteral("-") : QString()) + intera, larghezza);
  }
  const double valore = valoreNumero(n);
  const QString raggruppato = platform::text::formatNumber(valore, decimali, true);
  if (raggruppato.size() <= larghezza) return raggruppato.rightJustified(larghezza, kBlank);
  const QString semplice = platform::text::formatNumber(valore, decimali, false);
  if (semplice.size() <= larghezza) return semplice.rightJustified(larghezza, kBlank);
  return QString(larghezza, QLatin1Char('*'));
}

bool soloCifre(const QString& t) {
  for (const QChar c : t)
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  return true;
}

// kind 3: "yyyymmdd"; kind 4: "ddmmyyyy".
QString data(const QString& testo, int tipo, int larghezza) {
  const QString t = testo.trimmed();
  if (t.isEmpty() || t == QStringLiteral("00000000")) return QString(larghezza, kBlank);
  if (t.size() != 8 || !soloCifre(t)) throw nonLeggibile();
  const bool annoPrima = tipo == Tipi_FormattaStringa::Data_Da_AAAAMMGG;
  const QString giorno = annoPrima ? t.mid(6, 2) : t.left(2);
  const QString mese = annoPrima ? t.mid(4, 2) : t.mid(2, 2);
  const QString anno = annoPrima ? t.left(4) : t.mid(4, 4);
  const bool lunga = annoPrima ? larghezza >= 7 : larghezza == 8;
  return giorno + QLatin1Char('/') + mese + QLatin1Char('/') + (lunga ? anno : anno.right(2));
}

// The fraction counts when above 0.499; the sign stays right before the digits, inside the zeros.
// The whole rounded number, before the cell's zeros.
QString valoreIntero(const QString& testo) {
  if (testo.trimmed().isEmpty()) throw nonLeggibile();
  const Numero_Testo n = leggiNumero(testo);
  QString cifre = n.intera;
  QString frazione = n.decimali;
  QString soglia = QStringLiteral("499");
  const qsizetype lunghezza = std::max(frazione.size(), soglia.size());
  frazione = frazione.leftJustified(lunghezza, QLatin1Char('0'));
  soglia = soglia.leftJustified(lunghezza, QLatin1Char('0'));
  if (frazione > soglia) {
    qsizetype i = cifre.size() - 1;
    while (i >= 0 && cifre[i] == QLatin1Char('9')) cifre[i--] = QLatin1Char('0');
    if (i < 0) {
      cifre.prepend(QLatin1Char('1'));
    } else {
      cifre[i] = QChar(cifre[i].unicode() + 1);
    }
  }
  if (cifre.isEmpty()) cifre = QStringLiteral("0");
  const bool meno = n.negativo && cifre != QStringLiteral("0");
  return (meno ? QStringLiteral("-") : QString()) + cifre;
}

QString intero(const QString& testo, int larghezza) {
  return (QString(larghezza, QLatin1Char('0')) + valoreIntero(testo)).right(larghezza);
}

void erroreFormato(platform::Ambiente& ambiente, const QString& testo, const Errore& e) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") +
                                 QStringLiteral("FormattaStringa") + QStringLiteral(" Sul valore<") + testo +
                                 QStringLiteral(">") + shell::ACapo + shell::Str(e.numero()) +
                                 QStringLiteral(" - ") + e.descrizione(),
                             platform::mb::Critical);
}

}  // namespace

QString Formatta_Cella(const QString& testo, int tipo, int larghezza, int& decimali) {
  if (larghezza <= 0) return QString();
  switch (tipo) {
    case Tipi_FormattaStringa::Testo_Sinistra: return testoSinistra(testo, larghezza);
    case Tipi_FormattaStringa::Testo_Destra: return testoDestra(testo, larghezza);
    case Tipi_FormattaStringa::Numero:
      if (decimali == 0) decimali = 2;
      return numero(testo, larghezza, decimali);
    case Tipi_FormattaStringa::Data_Da_AAAAMMGG:
    case Tipi_FormattaStringa::Data_Da_GGMMAAAA: return data(testo, tipo, larghezza);
    case Tipi_FormattaStringa::Intero: return intero(testo, larghezza);
    default: throw Errore(codici::ArgomentoNonValido);
  }
}

QString Formatta_Cella_Stampa(const QString& testo, int tipo, int larghezza, int& decimali) {
  if (larghezza > 0) {
    if (tipo == Tipi_FormattaStringa::Testo_Destra && numeroTroppoLargo(testo, larghezza))
      return QString(larghezza, QLatin1Char('*'));
    if (tipo == Tipi_FormattaStringa::Intero && valoreIntero(testo).size() > larghezza)
      return QString(larghezza, QLatin1Char('*'));
  }
  return Formatta_Cella(testo, tipo, larghezza, decimali);
}

double Valore_Numero(const QString& testo, bool* ok) {
  constexpr qsizetype kBreve = 40;
  if (testo.size() <= kBreve) {
    char cifre[kBreve];
    qsizetype n = 0;
    qsizetype prima = testo.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype punto = -1;
    bool semplice = testo.size() > prima;
    for (qsizetype i = 0; i < testo.size() && semplice; ++i) {
      const char16_t c = testo[i].unicode();
      if (c >= u'0' && c <= u'9') {
        cifre[n++] = char(c);
      } else if (c == u'-' && i == 0) {
        cifre[n++] = '-';
      } else if (c == u'.' && punto < 0 && i > prima && i + 1 < testo.size()) {
        punto = i;
        cifre[n++] = '.';
      } else {
        semplice = false;
      }
    }
    double valore = 0.0;
    if (semplice) {
      const auto [dove, errore] = std::from_chars(cifre, cifre + n, valore);
      if (errore == std::errc() && dove == cifre + n) {
        if (ok != nullptr) *ok = true;
        return valore;
      }
    }
  }
  return testo.toDouble(ok);
}

double Valore_Numero(const QString& testo) {
  return Valore_Numero(testo, nullptr);
}

QString FormattaStringa(platform::Ambiente& ambiente, QString& Testo, int Tipo, int Larghezza,
                        int& Decimali) {
  try {
    Testo = Formatta_Cella_Stampa(Testo, Tipo, Larghezza, Decimali);
  } catch (const Errore& e) {
    erroreFormato(ambiente, Testo, e);
    Testo.clear();
  }
  return Testo;
}

void Aggiungi_Cella(platform::Ambiente& ambiente, QString& riga, const QString& testo, int tipo,
                    int larghezza) {
  if (larghezza <= 0) return;
  // An amount with two decimals, as Formatta_Cella writes one, straight into the line: the listings
  // write several on each line. Only a text that needs more reading takes the whole way.
  if (tipo == Tipi_FormattaStringa::Numero && &riga != &testo) {
    const qsizetype prima = riga.size();
    riga.resize(prima + larghezza, kBlank);
    char16_t* const cella = reinterpret_cast<char16_t*>(riga.data()) + prima;
    switch (numeroScritto(testo, larghezza, 2, cella)) {
      case Cella_Semplice::Scritta: return;
      case Cella_Semplice::Stelle: std::fill(cella, cella + larghezza, u'*'); return;
      case Cella_Semplice::Altro: riga.truncate(prima); break;
    }
  }
  if (tipo != Tipi_FormattaStringa::Testo_Sinistra && tipo != Tipi_FormattaStringa::Testo_Destra) {
    riga += FormattaStringa(ambiente, testo, tipo, larghezza);
    return;
  }
  // A line that is its own cell grows under the text it copies: the text is copied first.
  if (&riga == &testo) {
    const QString copia = testo;
    Aggiungi_Cella(ambiente, riga, copia, tipo, larghezza);
    return;
  }
  // The same cuts as testoSinistra and testoDestra, the text's ends found on its UTF-16 units and
  // the cell made in place, blanks first: every line of a listing has a few dozen cells.
  const char16_t* inizio = reinterpret_cast<const char16_t*>(testo.constData());
  const char16_t* fine = inizio + testo.size();
  while (fine != inizio && fine[-1] == u' ') --fine;
  const qsizetype prima = riga.size();
  if (tipo == Tipi_FormattaStringa::Testo_Sinistra) {
    const qsizetype n = fine - inizio < larghezza ? fine - inizio : larghezza;
    riga.resize(prima + larghezza, kBlank);
    std::copy(inizio, inizio + n, reinterpret_cast<char16_t*>(riga.data()) + prima);
    return;
  }
  while (inizio != fine && *inizio == u' ') ++inizio;
  if (numeroTroppoLargo(QStringView(inizio, fine), larghezza)) {
    riga.resize(prima + larghezza, QLatin1Char('*'));
    return;
  }
  const qsizetype n = fine - inizio < larghezza ? fine - inizio : larghezza;
  riga.resize(prima + larghezza, kBlank);
  std::copy(fine - n, fine, reinterpret_cast<char16_t*>(riga.data()) + prima + larghezza - n);
}

QString FormattaStringa(platform::Ambiente& ambiente, const QString& Testo, int Tipo, int Larghezza) {
  QString testo = Testo;
  int decimali = 0;
  return FormattaStringa(ambiente, testo, Tipo, Larghezza, decimali);
}

QString Formatta_Campo_Record(platform::Ambiente& ambiente, const QString& Testo, int Tipo, int Larghezza) {
  int decimali = 0;
  try {
    return Formatta_Cella(Testo, Tipo, Larghezza, decimali);
  } catch (const Errore& e) {
    erroreFormato(ambiente, Testo, e);
    return QString();
  }
}

}  // namespace output
