/*
 * Reads the number at the start of a text, rounds amounts and spells them in Italian words. For
 * the words, the amount is first formatted with two decimals and split at the comma. The whole
 * part then goes to intero, which peels off billions, millions and thousands and leaves what is
 * below 1000 to centinaia. Both helpers give "" for zero, so the caller writes "zero" itself, and
 * it adds the final accent only once the word is complete.
 */
#include "shell/numeri.h"

#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"

#include <cmath>

namespace shell {

double Valore_Iniziale(const QString& testo) {
  qsizetype i = 0;
  while (i < testo.size() && (testo.at(i) == QLatin1Char(' ') || testo.at(i) == QLatin1Char('\t'))) ++i;
  const qsizetype inizio = i;
  if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+'))) ++i;
  bool cifre = false;
  // isDigit() also accepts the digits of other scripts; the limit of 128 keeps ASCII ones only.
  while (i < testo.size() && testo.at(i).isDigit() && testo.at(i).unicode() < 128) {
    ++i;
    cifre = true;
  }
  if (i < testo.size() && testo.at(i) == QLatin1Char('.')) {
    ++i;
    while (i < testo.size() && testo.at(i).isDigit() && testo.at(i).unicode() < 128) {
      ++i;
      cifre = true;
    }
  }
  // A lone sign or point, as in "-" or ".", holds no digit and counts as 0, while ".5" passes.
  if (!cifre) return 0;
  bool ok = false;
  // Only the scanned part is converted: " -3.5kg" hands over "-3.5", and "1e5" gives 1 because
  // exponents are not scanned.
  const double valore = platform::text::toDouble(QStringView(testo).sliced(inizio, i - inizio), &ok);
  return ok ? valore : 0;
}

namespace {

// The largest currency amount of the host's data.
constexpr double kMassimoImporto = 922337203685477.5807;

// The index is the number itself; the empty first entry lets 20 or 100 add nothing after the tens
// or hundreds.
const char* const kUnita[] = {"",         "uno",    "due",         "tre",      "quattro",
                              "cinque",   "sei",    "sette",       "otto",     "nove",
                              "dieci",    "undici", "dodici",      "tredici",  "quattordici",
                              "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
const char* const kDecine[] = {"",          "",         "venti",    "trenta",  "quaranta",
                               "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};

// 1 to 999 in words; "" for 0.
QString centinaia(int n) {
  QString parole;
  const int cento = n / 100;
  const int resto = n % 100;
  if (cento > 0) {
    // One hundred is plain "cento", two hundred "duecento".
    if (cento > 1) parole += QLatin1String(kUnita[cento]);
    parole += QLatin1String("cento");
    // "centottanta", but "centouno" and "centootto".
    if (resto / 10 == 8) parole.chop(1);
  }
  if (resto < 20) {
    parole += QLatin1String(kUnita[resto]);
  } else {
    QString decina = QLatin1String(kDecine[resto / 10]);
    const int unita = resto % 10;
    // "ventuno", "trentotto".
    if (unita == 1 || unita == 8) decina.chop(1);
    parole += decina + QLatin1String(kUnita[unita]);
  }
  return parole;
}

// A whole number in words, joined into one word; "" for 0.
QString intero(quint64 n) {
  struct Ordine {
    quint64 valore;
    const char* uno;
    const char* molti;
  };
  // Largest first, because the loop stops at the first order that fits.
  static const Ordine ordini[] = {{1000000000ULL, "unmiliardo", "miliardi"},
                                  {1000000ULL, "unmilione", "milioni"},
                                  {1000ULL, "mille", "mila"}};
  for (const Ordine& o : ordini) {
    if (n >= o.valore) {
      const quint64 quanti = n / o.valore;
      // The count can itself exceed 999, hence the recursion: 21000 gives "ventuno" + "mila".
      const QString testa = quanti == 1 ? QLatin1String(o.uno) : intero(quanti) + QLatin1String(o.molti);
      return testa + intero(n % o.valore);
    }
  }
  return centinaia(int(n));
}

}  // namespace

double Arrotonda_Due_Decimali(double valore) {
  return platform::text::roundDecimal(valore, 2);
}

QString Converte_Importo_In_Lettere(double importo) {
  // NaN compares false with everything, so the range test alone would let it through.
  if (!std::isfinite(importo) || std::fabs(importo) > kMassimoImporto)
    throw platform::Errore(platform::codici::Overflow);
  // The Italian text rounds the cents and never writes "-" for an amount that rounds to zero.
  QString cifre = platform::text::formatNumber(importo, 2);
  const bool negativo = cifre.startsWith(QLatin1Char('-'));
  if (negativo) cifre.remove(0, 1);
  const qsizetype virgola = cifre.indexOf(QLatin1Char(','));
  const quint64 parteIntera = cifre.left(virgola).toULongLong();
  const QString centesimi = cifre.mid(virgola + 1);

  QString parole = parteIntera == 0 ? QStringLiteral("zero") : intero(parteIntera);
  // "ventitré", "centotré", "milletré": a final "tre" after other words takes the accent.
  if (parteIntera > 3 && parole.endsWith(QLatin1String("tre"))) {
    // The accent replaces the last letter: 1003 turns "milletre" into "milletré", while 3 alone
    // stays "tre".
    parole.chop(1);
    parole += QChar(0x00E9);
  }
  return (negativo ? QStringLiteral("meno ") : QString()) + parole + QLatin1Char('/') + centesimi;
}

}  // namespace shell
