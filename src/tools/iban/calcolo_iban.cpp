#include "tools/iban/calcolo_iban.h"

#include "platform/text/codec.h"

#include <algorithm>
#include <array>

namespace tools {

namespace {

// Entry i (from 0) is characters 5i to 5i + 4: the character, its even and its odd value.
const QString& letteraleTabellaCin() {
  static const QString tabella = QStringLiteral(
      "00001"
      "10100"
      "20205"
      "30307"
      "40409"
      "50513"
      "60615"
      "70717"
      "80819"
      "90921"
      "A0001"
      "B0100"
      "C0205"
      "D0307"
      "E0409"
      "F0513"
      "G0615"
      "H0717"
      "I0819"
      "J0921"
      "K1002"
      "L1104"
      "M1218"
      "N1320"
      "O1411"
      "P1503"
      "Q1606"
      "R1708"
      "S1812"
      "T1914"
      "U2016"
      "V2110"
      "W2222"
      "X2325"
      "Y2424"
      "Z2523");
  return tabella;
}

struct Valori_Cin {
  int pari = 0;
  int dispari = 0;
};

// The table's values by character, for the sum of a BBAN's characters.
const std::array<Valori_Cin, 128>& valoriCin() {
  static const std::array<Valori_Cin, 128> valori = [] {
    std::array<Valori_Cin, 128> v{};
    const QString& tabella = letteraleTabellaCin();
    for (int voce = 0; voce < 36; ++voce) {
      const char16_t c = tabella.at(5 * voce).unicode();
      v[c].pari = tabella.mid(5 * voce + 1, 2).toInt();
      v[c].dispari = tabella.mid(5 * voce + 3, 2).toInt();
    }
    return v;
  }();
  return valori;
}

// Whether the number a text begins with (blanks skipped, as the stored codes are read) is not 0;
// a text that does not begin with a number counts 0.
bool valoreNonNulloIban(const QString& testo) {
  bool segno = true;
  bool punto = false;
  for (const QChar c : testo) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) continue;
    if (segno && (c == QLatin1Char('+') || c == QLatin1Char('-'))) {
      segno = false;
      continue;
    }
    segno = false;
    if (c == QLatin1Char('.') && !punto) {
      punto = true;
      continue;
    }
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    if (c != QLatin1Char('0')) return true;
  }
  return false;
}

// The text without its blanks at either end, made `larghezza` long: zeros before a shorter one, the
// last characters of a longer one.
void aggiungiConZeriIban(QString& corpo, const QString& testo, qsizetype larghezza) {
  const QStringView t = QStringView(testo).trimmed();
  if (t.size() < larghezza) corpo.append(QString(larghezza - t.size(), QLatin1Char('0')));
  corpo.append(t.right(larghezza));
}

// The remainder mod 97 of the check text, the digits as they are and every other character as its
// Windows-1252 code less 55 (A = 10, ..., Z = 35), two digits of the number.
int restoIban(const QByteArray& testo) {
  int resto = 0;
  for (const char byte : testo) {
    const int codice = static_cast<unsigned char>(byte);
    if (codice >= '0' && codice <= '9')
      resto = (resto * 10 + (codice - '0')) % 97;
    else
      resto = ((resto * 100 + codice - 55) % 97 + 97) % 97;
  }
  return resto;
}

}  // namespace

QStringList Tabella_CIN() {
  QStringList voci;
  const QString& tabella = letteraleTabellaCin();
  for (int i = 0; i < 36; ++i) voci << tabella.mid(5 * i, 5);
  return voci;
}

void CalcolaIbanBban(QString& CODICEISO, const QString& NUMCC, const QString& BANABI, const QString& BANCAB,
                     QString& C_Iban, QString& C_Biban, QString& T) {
  T.clear();
  CODICEISO = CODICEISO.toUpper().trimmed();
  if (CODICEISO.isEmpty())
    T = QStringLiteral("Cod. ISO, ");
  else if (CODICEISO.size() != 2)
    T = QStringLiteral("Cod. ISO errato ");
  if (!valoreNonNulloIban(BANABI)) T += QStringLiteral(" Codice ABI, ");
  if (!valoreNonNulloIban(BANCAB)) T += QStringLiteral(" Codice CAB, ");
  const QString conto = NUMCC.trimmed();
  if (conto.isEmpty() || NUMCC.count(QLatin1Char('0')) == NUMCC.size()) T += QStringLiteral(" C/C ");

  QString corpo;
  corpo.reserve(22);
  aggiungiConZeriIban(corpo, BANABI, 5);
  aggiungiConZeriIban(corpo, BANCAB, 5);
  aggiungiConZeriIban(corpo, NUMCC, 12);
  const std::array<Valori_Cin, 128>& valori = valoriCin();
  int somma = 0;
  for (qsizetype i = 0; i < corpo.size(); ++i) {
    const char16_t c = corpo.at(i).unicode();
    // A character outside the table adds nothing.
    if (c >= valori.size()) continue;
    // Positions count from 1: an odd one takes the odd value.
    somma += (i % 2 == 0) ? valori[c].dispari : valori[c].pari;
  }
  C_Biban = QChar(QLatin1Char('A').unicode() + somma % 26) + corpo;

  QString controllo = C_Biban;
  controllo.append(CODICEISO).append(QLatin1String("00"));
  // An ASCII text is its own Windows-1252 bytes; any other goes through the code page.
  const bool ascii =
      std::all_of(controllo.cbegin(), controllo.cend(), [](const QChar c) { return c.unicode() < 0x80; });
  const int resto = restoIban(ascii ? controllo.toLatin1() : platform::text::toWindows1252(controllo));
  const int cifre = 98 - resto;
  C_Iban = CODICEISO;
  C_Iban.append(QLatin1Char('0' + cifre / 10)).append(QLatin1Char('0' + cifre % 10));
}

void Elimina_Punti(const QString& Old_Num, QString& New_Num) {
  New_Num = Old_Num;
  New_Num.remove(QLatin1Char('.'));
  New_Num.remove(QLatin1Char(','));
}

}  // namespace tools
