/*
 * Formats single values for the fixed-width fields of the tax returns, appends them to a record
 * and reads them back. Formatta_770 picks the layout from the type code, with separate rules for
 * some types in the yearly variant; Aggiungi_Campo puts the field code in front of its result and
 * carries long text into a second field under the same code. Ricerca_Valore_Campo reverses that,
 * joining the pieces found under one code. A width of 0 asks for the free 16-character layout, and
 * outside the yearly variant most types write the width they used back to the caller.
 */
#include "returns/monthly/formatta_770.h"

#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include "platform/text/italian.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace returns::monthly {

namespace {

namespace codici = platform::codici;

// Fills on the left and keeps the last w characters, so a value that is too long loses its
// beginning: with width 3 and "0", "7" gives "007" and "12345" gives "345".
QString aDestra770(const QString& v, int w, QChar c) {
  return (QString(w, c) + v).right(w);
}

// The mirror case: fills on the right and keeps the first w characters, so a long value loses its
// end.
QString aSinistra(const QString& v, int w, QChar c) {
  return (v + QString(w, c)).left(w);
}

void primoPuntoInVirgola(QString& v) {
  const qsizetype p = v.indexOf(QLatin1Char('.'));
  if (p >= 0) v[p] = QLatin1Char(',');
}

// The decimals after the first "," cut or filled with "0" to `n`; "0" in front of a leading ",".
// Returns the 1-based position of the "," before any change, 0 when there is none.
int decimaliFissi(QString& v, int n) {
  const qsizetype p = v.indexOf(QLatin1Char(','));
  if (p < 0) return 0;
  // The decimals are cut, not rounded: with n = 2, "12,345" becomes "12,34" and "12,5" becomes
  // "12,50", both returning 3. For ",5" the text ends as "0,50" but the result is 1, the place
  // before the zero was added.
  v = aSinistra(v.left(p + 1) + v.mid(p + 1), static_cast<int>(p + 1 + n), QLatin1Char('0'));
  if (v.startsWith(QLatin1Char(','))) v.prepend(QLatin1Char('0'));
  return static_cast<int>(p + 1);
}

// A date as the returns accept it: d/m/yyyy, dd/mm/yyyy, or a date value of the database
// ("yyyy-mm-dd", with or without a time). Anything else is not a date.
QDate leggiData770(const QString& v) {
  static const QRegularExpression italiana(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
  static const QRegularExpression database(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})([T ].*)?$"));
  // An impossible day such as 31/2/2024 matches the pattern but gives an invalid QDate, which the
  // caller treats like any other text.
  if (const auto m = italiana.match(v); m.hasMatch())
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
  if (const auto m = database.match(v); m.hasMatch())
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  return {};
}

// The whole part, rounded toward minus infinity, of a decimal number written with "," (up to 18
// digits before it), exactly.
QString parteIntera(const QString& v) {
  static const QRegularExpression numero(QStringLiteral("^([+-]?)(\\d*)(?:,(\\d*))?$"));
  const auto m = numero.match(v);
  // The pattern alone would let through an empty text, a lone sign or a lone ",", so at least one
  // digit is asked for on either side.
  if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
    throw platform::Errore(codici::TipoNonCorrispondente);
  QString intero = m.captured(2);
  while (intero.size() > 1 && intero.startsWith(QLatin1Char('0'))) intero.remove(0, 1);
  // Eighteen digits always fit a qint64, with room for the increment below; leading zeros are gone
  // before the count.
  if (intero.size() > 18) throw platform::Errore(codici::Overflow);
  qint64 n = intero.isEmpty() ? 0 : intero.toLongLong();
  const bool negativo = m.captured(1) == QLatin1String("-");
  const bool frazione = m.captured(3).contains(QRegularExpression(QStringLiteral("[1-9]")));
  // Rounding toward minus infinity moves a negative number with decimals away from zero: "-3,2"
  // gives "-4", while "-3,0" stays "-3" and "3,9" gives "3".
  if (negativo && frazione) ++n;
  // Keeps "-0" from appearing as a signed zero.
  if (n == 0) return QStringLiteral("0");
  return (negativo ? QStringLiteral("-") : QString()) + QString::number(n);
}

// The yearly return's numbers: the value read by the Italian rules (an empty text or no number is
// an error), rounded as asked.
double numeroItaliano(const QString& v) {
  if (v.isEmpty()) throw platform::Errore(codici::TipoNonCorrispondente);
  const std::optional<double> n = platform::text::parseNumber(v);
  if (!n) throw platform::Errore(codici::TipoNonCorrispondente);
  return *n;
}

// Mode 1 rounds down and mode 2 to the nearest whole, going up when the fraction exceeds 0.499:
// 2.5 gives 3, 2.4 gives 2 and -2.5 gives -2. Any other mode leaves the number as it is.
double arrotonda(double n, int Arrotondamento) {
  if (Arrotondamento == 1) return std::floor(n);
  if (Arrotondamento == 2) {
    const double intero = std::floor(n);
    return n - intero > 0.499 ? intero + 1 : intero;
  }
  return n;
}

// A number as plain text: "." before the decimals, no grouping, no blank in front, no exponent;
// fifteen significant digits at most, so no trace of the binary value shows.
QString testoNumero770(double n) {
  if (n == 0) return QStringLiteral("0");
  QString s = QString::number(n, 'g', 15);
  // The 'g' format turns to an exponent for very small or very large numbers; these are written
  // again with fixed decimals. 0.00001 first comes as "1e-05" and ends as "0.00001". The decimal
  // point stops the loop, so zeros of the whole part are kept.
  if (s.contains(QLatin1Char('e'))) {
    s = QString::number(n, 'f', 15);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  }
  return s;
}

// Gives the digits of the types N1 to N16 and 0 for any other code, so a result above 0 also tells
// the caller that the type is of this family.
int cifreTipoN(const QString& tipo) {
  static const QRegularExpression n(QStringLiteral("^N([1-9]|1[0-6])$"));
  const auto m = n.match(tipo);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace

// Valore is both input and output: it is overwritten with the returned text, and on an error with
// an empty one, so a caller that still needs the original must keep a copy.
QString Formatta_770(platform::Host& host, QString& Valore, const QString& Tipo, int& Lunghezza_Chiamante,
                     int& Decimali_Chiamante, QString& Continua, Variante_Formato Variante) {
  Continua.clear();
  QString v = Valore.trimmed().toUpper();
  QString risultato;
  const int campo = Larghezza_Valore_Campo;
  const bool annuale = Variante == Variante_Formato::Modello_770;
  // The yearly return never changes the caller's width nor its rounding.
  int larghezzaPropria = Lunghezza_Chiamante;
  int decimaliPropri = Decimali_Chiamante;
  int& Lunghezza = annuale ? larghezzaPropria : Lunghezza_Chiamante;
  int& Decimali = annuale ? decimaliPropri : Decimali_Chiamante;
  // Decimali_Chiamante has two roles: in the yearly return it comes in as the rounding mode, in
  // the other variant it goes out as the position of the "," for the amount and percentage types.
  const int Arrotondamento = Decimali_Chiamante;
  try {
    const QString& t = Tipo;
    const auto e = [&t](const char* s) { return t == QLatin1String(s); };
    const int n = cifreTipoN(t);
    // A negative width would make the Qt cuts return the whole text instead of a field, so it ends
    // in the error message.
    if (Lunghezza < 0) throw platform::Errore(codici::ArgomentoNonValido);
    const auto allinea = [&](const QString& x) {
      return Lunghezza > 0 ? aDestra770(x, Lunghezza, QLatin1Char('0'))
                           : aDestra770(x, campo, QLatin1Char(' '));
    };
    // The yearly branches must stay ahead of the others, because codes such as CF, PC, VP and NU
    // return further down with different rules. Types without a yearly branch, such as AN or DT,
    // share the common one.
    if (annuale && e("CF")) {
      risultato = aSinistra(v, campo, QLatin1Char(' '));
    } else if (annuale && (e("PC") || e("QU"))) {
      risultato = aDestra770(v, Lunghezza > 0 ? Lunghezza : campo, QLatin1Char(' '));
    } else if (annuale && (e("VP") || e("VN"))) {
      if (v.trimmed().isEmpty()) {
        v = QStringLiteral("0");
      } else {
        // The number is read and written back before the rounding, so the later steps meet one
        // plain form. Without rounding, "1234,5" ends as "1234,50", and in a field of width 10 as
        // "0001234,50".
        v = testoNumero770(numeroItaliano(v)).replace(QLatin1Char('.'), QLatin1Char(','));
      }
      primoPuntoInVirgola(v);
      v = testoNumero770(arrotonda(numeroItaliano(v), Arrotondamento));
      primoPuntoInVirgola(v);
      if (v.startsWith(QLatin1Char(','))) v.prepend(QLatin1Char('0'));
      const qsizetype virgola = v.indexOf(QLatin1Char(','));
      if (virgola < 0) v += QStringLiteral(",00");
      else if (v.size() - virgola - 1 == 1) v += QLatin1Char('0');
      risultato = allinea(v);
    } else if (annuale && (e("NU") || e("NP") || n > 0)) {
      primoPuntoInVirgola(v);
      v = testoNumero770(arrotonda(numeroItaliano(v), Arrotondamento));
      // Two fillings follow each other: the type's own digits with zeros, then the field. For N3
      // without a width, "7" becomes "007" behind 13 blanks.
      if (n > 0) v = aDestra770(v, n, QLatin1Char('0'));
      risultato = allinea(v);
    } else if (e("AN") || e("PR")) {
      if (Lunghezza > 0) {
        risultato = aSinistra(v, Lunghezza, QLatin1Char(' '));
      } else {
        if (v.size() > campo) {
          // The "+" marks the rest as a continuation: a text of 20 characters leaves 16 here and
          // passes on "+" with the last 4. With a width given, the text is cut and nothing is
          // passed on.
          Continua = QLatin1Char('+') + v.mid(campo);
          v = v.left(campo);
        }
        Lunghezza = campo;
        risultato = aSinistra(v, campo, QLatin1Char(' '));
      }
    } else if (e("CB")) {
      // The size test keeps a lone quote, which both starts and ends with one, from being taken as
      // a quoted value.
      if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, 1);
      if (v != QLatin1String("1") && v != QLatin1String("0")) v = QStringLiteral("0");
      if (Lunghezza > 0) {
        risultato = aDestra770(v, Lunghezza, QLatin1Char(' '));
      } else {
        Lunghezza = campo;
        // A "0" in the free layout leaves the result empty, and Aggiungi_Campo then writes no
        // field for an unticked box.
        if (v == QLatin1String("1")) risultato = aDestra770(v, campo, QLatin1Char(' '));
      }
    } else if (e("CB12")) {
      for (QChar& c : v)
        if (c != QLatin1Char('0') && c != QLatin1Char('1')) c = QLatin1Char('0');
      if (Lunghezza <= 0) Lunghezza = campo;
      risultato = aDestra770(v, Lunghezza, QLatin1Char(' '));
    } else if (e("CF")) {
      if (Lunghezza <= 0) Lunghezza = campo;
      risultato = aSinistra(v, Lunghezza, QLatin1Char(' '));
    } else if (e("CN") || e("PI")) {
      if (Lunghezza > 0) {
        // Whatever width was asked for, these codes take 11 characters, and the caller's width is
        // changed to match.
        Lunghezza = 11;
        risultato = aSinistra(v, 11, QLatin1Char('0'));
      } else {
        Lunghezza = campo;
        risultato = aSinistra(v, campo, QLatin1Char(' '));
      }
    } else if (e("DT") || e("DN")) {
      // Only a date is rewritten as day, month and year; any other text goes on as it stands.
      if (!v.isEmpty()) {
        const QDate d = leggiData770(v);
        // "5/3/2024" and "2024-03-05" both become "05032024".
        if (d.isValid()) v = d.toString(QStringLiteral("ddMMyyyy"));
      }
      if (Lunghezza > 0) {
        Lunghezza = 8;
        // An empty date in a field with a width becomes eight zeros.
        risultato = aDestra770(v, 8, QLatin1Char('0'));
      } else {
        Lunghezza = campo;
        risultato = aDestra770(v, campo, QLatin1Char(' '));
      }
    } else if (e("DA") || e("D4") || e("D6")) {
      if (Lunghezza <= 0) Lunghezza = campo;
      risultato = aDestra770(v, Lunghezza, QLatin1Char(' '));
    } else if (e("PC") || e("QU")) {
      primoPuntoInVirgola(v);
      // Decimals are added only where a "," stands: "12.5" becomes "12,500" while "12" stays "12"
      // and Decimali is 0.
      Decimali = decimaliFissi(v, 3);
      if (Lunghezza <= 0) Lunghezza = campo;
      risultato = aDestra770(v, Lunghezza, QLatin1Char(' '));
    } else if (e("NU") || e("NP")) {
      if (v.isEmpty()) v = QStringLiteral("0");
      primoPuntoInVirgola(v);
      // NU drops the decimals and refuses text that is not a number; NP goes on as typed, so "3.5"
      // becomes "3,5".
      if (e("NU")) v = parteIntera(v);
      if (Lunghezza > 0) {
        risultato = aDestra770(v, Lunghezza, QLatin1Char('0'));
      } else {
        Lunghezza = campo;
        risultato = aDestra770(v, campo, QLatin1Char(' '));
      }
    } else if (e("VP") || e("VN")) {
      if (v.isEmpty()) v = QStringLiteral("0");
      primoPuntoInVirgola(v);
      Decimali = decimaliFissi(v, 2);
      // A whole amount gets its decimals here: "12" becomes "12,00", and Decimali still reports 0
      // because no "," was in the value.
      if (Decimali == 0) v += QStringLiteral(",00");
      if (Lunghezza > 0) {
        risultato = aDestra770(v, Lunghezza, QLatin1Char('0'));
      } else {
        Lunghezza = campo;
        risultato = aDestra770(v, campo, QLatin1Char(' '));
      }
    } else if (n > 0) {
      primoPuntoInVirgola(v);
      v = aDestra770(v, n, QLatin1Char('0'));
      if (Lunghezza > 0) {
        risultato = aDestra770(v, Lunghezza, QLatin1Char('0'));
      } else {
        Lunghezza = campo;
        risultato = aDestra770(v, campo, QLatin1Char(' '));
      }
    } else {
      // An unknown type is not an error: the trimmed, upper-case text goes on without filling.
      risultato = v;
    }
  } catch (const platform::Errore& err) {
    host.messageBox(QStringLiteral("Si è verificato un errore nella Sub Formatta_770 Sul valore<") + v +
                        QLatin1Char('>') + shell::ACapo + shell::Str(err.numero()) + QStringLiteral(" - ") +
                        err.descrizione(),
                    platform::mb::Critical);
    risultato.clear();
    Continua.clear();
  }
  Valore = risultato;
  return risultato;
}

// Three digits is a minimum width: "AA", 1 and 2 give "AA001002", while a number above 999 would
// lengthen the code and shift the fixed places that Ricerca_Valore_Campo counts on.
QString Codice_Campo(const QString& Quadro, int Modulo, int Campo) {
  return Quadro + QStringLiteral("%1").arg(Modulo, 3, 10, QLatin1Char('0')) +
         QStringLiteral("%1").arg(Campo, 3, 10, QLatin1Char('0'));
}

Esito_Campo Aggiungi_Campo(platform::Host& host, QString& Record, const QString& Quadro, int Modulo,
                           int Campo, const QString& Valore, const QString& Tipo, bool Vuoto_Se_Blank) {
  return Aggiungi_Campo(host, Record, Codice_Campo(Quadro, Modulo, Campo), Valore, Tipo, Vuoto_Se_Blank);
}

Esito_Campo Aggiungi_Campo(platform::Host& host, QString& Record, const QString& Codice,
                           const QString& Valore, const QString& Tipo, bool Vuoto_Se_Blank,
                           bool Continua_Testo) {
  QString Continua;
  int Lunghezza = 0;
  int Decimali = 0;
  // Without Vuoto_Se_Blank, a blank text of type AN is still written, as a field of 16 blanks.
  if (Valore.isEmpty() || (Vuoto_Se_Blank && Valore.trimmed().isEmpty())) return Esito_Campo::Saltato;
  QString v = Valore;
  Esito_Campo esito = Esito_Campo::Saltato;
  for (int giro = 0; giro < 2; ++giro) {
    const QString risultato = Formatta_770(host, v, Tipo, Lunghezza, Decimali, Continua);
    // An empty result comes from a reported error or an unticked CB; the record then gains nothing
    // in this round.
    if (risultato.isEmpty()) break;
    Record += Codice + risultato;
    if (esito == Esito_Campo::Saltato) esito = Esito_Campo::Scritto;
    if (Continua.isEmpty() || !Continua_Testo) break;
    // The continuation is formatted once more with the width now 16: it is cut there and gives no
    // further continuation.
    if (giro == 0) {
      v = Continua;
      // Two fields hold 16 + 15 characters, the "+" taking one place. A text of 31 leaves a
      // continuation of exactly 16 and fits; one of 40 leaves 25, of which 9 are lost, and the
      // caller is told so.
      if (Continua.trimmed().size() > Larghezza_Valore_Campo) esito = Esito_Campo::Troncato;
    }
  }
  return esito;
}

void Ricerca_Valore_Campo(const QString& Codice, const QString& Testo, QString& Valore) {
  Valore.clear();
  qsizetype p = Testo.indexOf(Codice);
  // An empty code would be found at each position, so it is refused before the loop below.
  if (Codice.isEmpty() || p < 0) return;
  Valore = Testo.mid(p + Codice.size(), Larghezza_Valore_Campo);
  qsizetype da = p + Larghezza_Campo_Non_Posizionale;
  while ((p = Testo.indexOf(Codice, da)) >= 0) {
    // A further field with the same code is taken as a continuation: its first character, the "+",
    // is skipped and the other 15 are joined on. Filling blanks are kept, so the caller trims if
    // needed.
    Valore += Testo.mid(p + Codice.size() + 1, Larghezza_Valore_Campo - 1);
    // Moving on by a whole field keeps the search from finding the code inside the value just
    // read.
    da = p + Larghezza_Campo_Non_Posizionale;
  }
}

}  // namespace returns::monthly
