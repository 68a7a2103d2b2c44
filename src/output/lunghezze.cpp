/*
 * Converts print widths between strings of two digits per field code and arrays of numbers, and
 * moves those strings to and from the keys of a settings section. Loading takes two steps in
 * order: Leggi_Lunghezze_Campi fills the strings, then Carica_Lunghezze_Aree parses them. Index k
 * means the same area in the key list, the strings and the arrays.
 */
#include "output/lunghezze.h"

#include "platform/errors/errore.h"
#include "shell/impostazioni.h"

namespace output {

namespace {

// The leading number of a pair, as the width boxes are read: blanks skipped, 0 without digits.
int valoreCoppia(QStringView coppia) {
  // " 5" and "5 " both give 5, "1x" gives 1 and "x1" gives 0.
  int valore = 0;
  for (const QChar c : coppia) {
    if (c == QLatin1Char(' ')) continue;
    if (c.unicode() < '0' || c.unicode() > '9') break;
    valore = valore * 10 + (c.unicode() - '0');
  }
  return valore;
}

}  // namespace

// The span views the member array itself: writing through it changes this object, and it must not
// outlive it. Sizes differ, 51 entries for area 2 and 40 for the others, so loop on the span's
// size.
std::span<int> Lunghezze_Aree::area(int k) {
  switch (k) {
    case 0: return Lunghezze_Area_1;
    case 1: return Lunghezze_Area_2;
    case 2: return Lunghezze_Area_3;
    case 3: return Lunghezze_Area_4;
    case 4: return Lunghezze_Area_5;
    default: throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
  }
}

QString Sezione_Lunghezze(const QString& parolaArea) {
  return QStringLiteral("LUNGHEZZA CAMPI SU STAMPE ") + parolaArea;
}

// The underscores are part of the key looked up, and its place in the list is its area index; a
// change to either loses the link to widths already stored.
QStringList Chiavi_Lunghezze_Dipendenti() {
  return {QStringLiteral("Anagrafico"), QStringLiteral("Servizi___"), QStringLiteral("Assenze___"),
          QStringLiteral("Contabili_"), QStringLiteral("Varie_____")};
}

QStringList Chiavi_Lunghezze_Alunni() {
  return {QStringLiteral("Anagrafico"), QStringLiteral("Familiari_"), QStringLiteral("Curriculum"),
          QStringLiteral("Iscrizioni"), QStringLiteral("Varie_____")};
}

QStringList Chiavi_Lunghezze_Retribuzioni() {
  return {QStringLiteral("Principale"), QStringLiteral("Ritenute__"), QStringLiteral("Parziali__"),
          QStringLiteral("Periodi___"), QStringLiteral("Dett___TFR")};
}

void Leggi_Stringa_Lunghezze(const QString& stringa, std::span<int> larghezze) {
  for (std::size_t c = 0; c < larghezze.size(); ++c) {
    const qsizetype inizio = qsizetype(2 * c);
    // An odd length leaves a last pair of one character: "105" gives 10, then 5, then zeros.
    larghezze[c] = inizio < stringa.size() ? valoreCoppia(QStringView(stringa).mid(inizio, 2)) : 0;
  }
}

QString Stringa_Lunghezze(std::span<const int> larghezze, int codici) {
  QString stringa;
  // Stops at the shorter of `codici` and the array, so the string can hold fewer pairs than asked
  // for.
  for (int c = 0; c < codici && std::size_t(c) < larghezze.size(); ++c) {
    const int larghezza = larghezze[std::size_t(c)];
    if (larghezza < 0 || larghezza > 99)
      throw platform::Errore(
          platform::codici::Overflow,
          QStringLiteral("Larghezza %1 del campo %2 fuori dai limiti (0-99)").arg(larghezza).arg(c));
    // The leading zero keeps the pairs aligned: 5 and 10 give "0510", while "510" would read back
    // as 51 and 0.
    stringa += QStringLiteral("%1").arg(larghezza, 2, 10, QLatin1Char('0'));
  }
  return stringa;
}

void Carica_Lunghezze_Aree(const std::array<QString, 5>& Lunghezze_Campi_Aree, Lunghezze_Aree& lunghezze) {
  for (int k = 0; k < 5; ++k)
    Leggi_Stringa_Lunghezze(Lunghezze_Campi_Aree[std::size_t(k)], lunghezze.area(k));
}

void Leggi_Lunghezze_Campi(const QString& fileIni, const QString& sezione, const QStringList& chiavi,
                           std::array<QString, 5>& Lunghezze_Campi_Aree) {
  // With fewer than five keys the remaining strings stay empty, and parse as widths of 0.
  Lunghezze_Campi_Aree.fill(QString());
  for (qsizetype k = 0; k < chiavi.size() && k < 5; ++k)
    Lunghezze_Campi_Aree[std::size_t(k)] = shell::Leggi_Ini(chiavi.at(k), QString(), sezione, fileIni);
}

bool Scrive_Lunghezze_Campi(platform::Ambiente& ambiente, const QString& fileIni, const QString& sezione,
                            const QStringList& chiavi, const std::array<QString, 5>& Lunghezze_Campi_Aree) {
  bool ok = true;
  for (qsizetype k = 0; k < chiavi.size() && k < 5; ++k) {
    const QString& stringa = Lunghezze_Campi_Aree[std::size_t(k)];
    // The write stands before `&& ok`, so one failure does not stop the later keys. An empty
    // string is skipped and leaves the stored entry as it was.
    if (!stringa.isEmpty()) ok = shell::Scrive_Ini(ambiente, sezione, chiavi.at(k), stringa, fileIni) && ok;
  }
  return ok;
}

}  // namespace output
