/*
 * Turns inventory values into the field texts of the SIDI files, and takes apart the origin note
 * kept inside a description. The functions share no state and can be called in any order. They
 * differ in how they treat a value they don't know: the location type passes through unchanged,
 * the condition becomes empty, and the other recodings fall back to a fixed code. The recodings
 * compare exact text, so a lower case letter or a surrounding blank counts as unknown.
 */
#include "exchange/inventory/righe_sidi.h"

#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/numeri.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace exchange::inventory {

// Slot 0 is a filler, so that the File_ constants, which start from 1, index the array directly.
const std::array<QString, 10>& Nome_File_Export() {
  static const std::array<QString, 10> nomi = {QString(),
                                               QStringLiteral("TESTATA.TXT"),
                                               QStringLiteral("ANAGSEDE.TXT"),
                                               QStringLiteral("ANAGUBICAZIONE.TXT"),
                                               QStringLiteral("TIPOLMACROARTIC.TXT"),
                                               QStringLiteral("ARTBENINVENT.TXT"),
                                               QStringLiteral("BENINVMOBILI.TXT"),
                                               QStringLiteral("BENINVVALMOB.TXT"),
                                               QStringLiteral("BENINVMATBIBLIO.TXT"),
                                               QStringLiteral("BENINVIMMOBILI.TXT")};
  return nomi;
}

// An index outside the set also gives 0, the same answer as a file without a key.
int Campo_Chiave(int indice) {
  switch (indice) {
    case File_Testata:
    case File_Sede:
    case File_Tipologie:
      return 1;
    case File_Ubicazioni:
      return 2;
    default:
      return 0;
  }
}

namespace {

bool carattereSpeciale(QChar c) {
  switch (c.unicode()) {
    case u'_': case u'\'': case u'!': case u'$': case u'&': case u'(': case u')': case u'?':
    case u'^': case u']': case u'[': case u'*': case u'|':
    case 0x20AC: case 0x201D: case 0x00A3:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString Campo_Con_Car_Speciali(const QString& testo) {
  // A text without any of them is given back as it is, without a copy.
  const QChar* inizio = testo.constData();
  // The search runs on constData(), which does not detach the shared string, so a text with
  // nothing to replace costs no allocation.
  const QChar* fine = inizio + testo.size();
  const QChar* primo = std::find_if(inizio, fine, carattereSpeciale);
  if (primo == fine) return testo;
  // The copy detaches at begin(). The offset of the first match still holds in it, and the
  // characters before that point need no second look. "Dell'Aula (1)" becomes "Dell Aula  1 ",
  // still 13 characters.
  QString out = testo;
  for (auto it = out.begin() + (primo - inizio); it != out.end(); ++it)
    if (carattereSpeciale(*it)) *it = QLatin1Char(' ');
  return out;
}

QString Importo_Sidi(double valore) {
  return platform::text::roundedNumberText(valore, 2);
}

std::optional<double> Numero_Italiano(const QString& testo) {
  return platform::text::parseNumber(testo);
}

QString Numero_Testo(const QString& codice) {
  return platform::text::valueToText(QVariant(shell::Valore_Iniziale(codice)));
}

// Apply this once to a value: the codes going in and coming out overlap, so "2" gives "1", and a
// second pass would turn that into "5".
QString Tipo_Ubicazione_Sidi(const QString& tipo) {
  if (tipo == QLatin1String("1")) return QStringLiteral("5");
  if (tipo == QLatin1String("2")) return QStringLiteral("1");
  if (tipo == QLatin1String("3") || tipo == QLatin1String("4")) return QStringLiteral("6");
  return tipo;
}

// An empty or unlisted causale gives "1", so the result is never empty.
QString Causale_Sidi(const QString& causale) {
  if (causale == QLatin1String("40")) return QStringLiteral("2");
  if (causale == QLatin1String("41")) return QStringLiteral("3");
  if (causale == QLatin1String("50")) return QStringLiteral("4");
  if (causale == QLatin1String("51")) return QStringLiteral("5");
  return QStringLiteral("1");
}

QString Condizione_Sidi(const QString& condizione) {
  if (condizione == QLatin1String("N")) return QStringLiteral("1");
  if (condizione == QLatin1String("U")) return QStringLiteral("2");
  if (condizione == QLatin1String("I")) return QStringLiteral("3");
  return QString();
}

int Tipo_Bene(const QString& categoria) {
  return categoria == QLatin1String("5") || categoria == QLatin1String("E") ? 4 : 1;
}

QString Codice_Categoria_Tipo(const QString& categoria) {
  return categoria == QLatin1String("3") || categoria == QLatin1String("C") ? QStringLiteral("2")
                                                                              : QStringLiteral("1");
}

// Each category is accepted as a digit or as its letter. For "3" or "C" this gives "9" while
// Codice_Categoria_Tipo gives "2"; for "5" or "E" it gives "16" while that one stays at "1".
QString Codice_Categoria_Voce(const QString& categoria) {
  if (categoria == QLatin1String("2") || categoria == QLatin1String("B") || categoria == QLatin1String("4") ||
      categoria == QLatin1String("D"))
    return QStringLiteral("6");
  if (categoria == QLatin1String("3") || categoria == QLatin1String("C")) return QStringLiteral("9");
  if (categoria == QLatin1String("5") || categoria == QLatin1String("E")) return QStringLiteral("16");
  return QStringLiteral("1");
}

// Tests only that both marks are present, not their order or what stands between them.
bool Ha_Nota_Origine(const QString& descrizione) {
  return descrizione.contains(QLatin1String("Inv.Origine:")) && descrizione.contains(QLatin1String(". Valore:"));
}

std::optional<QString> Valore_Nota_Origine(const QString& descrizione) {
  static const QString valore = QStringLiteral(". Valore:");
  const qsizetype inizio = descrizione.indexOf(valore);
  if (inizio < 0) return std::nullopt;
  // In "Inv.Origine:01. Valore:1.500,00. Data:12/03/2001-Sedia" the mark starts at 14 and is 9
  // long, so the value starts at 23; the date mark is at 31, which leaves the 8 characters
  // "1.500,00".
  const qsizetype da = inizio + valore.size();
  const qsizetype fine = descrizione.indexOf(QLatin1String(". Data:"));
  // A note whose date stands before its value, or is missing, gives the rest of the text.
  if (fine < da) return descrizione.mid(da);
  return descrizione.mid(da, fine - da);
}

std::optional<QString> Data_Nota_Origine(const QString& descrizione) {
  static const QString data = QStringLiteral(". Data:");
  const qsizetype inizio = descrizione.indexOf(data);
  if (inizio < 0) return std::nullopt;
  // Takes ten characters by position, without checking that they form a date; a text that ends
  // sooner gives fewer.
  return descrizione.mid(inizio + data.size(), 10);
}

QString Data_Sidi(const QVariant& data) {
  if (data.isNull()) return QString();
  // A date with a time is cut to its day.
  const QDate d = data.metaType().id() == QMetaType::QDateTime ? data.toDateTime().date() : data.toDate();
  // A value that cannot be read as a date is written as its own text rather than dropped.
  if (!d.isValid()) return platform::text::valueToText(data);
  return platform::text::formatDate(d);
}

QString Data_Digitata_Sidi(const QString& testo) {
  const QStringList parti = testo.split(QLatin1Char('/'));
  // Anything without exactly two "/" is given back untouched, an empty text included.
  if (parti.size() != 3) return testo;
  const QString g = parti.at(0).trimmed(), m = parti.at(1).trimmed(), a = parti.at(2).trimmed();
  // Padding only widens: a day or month of two or more characters stays as it is, and the year is
  // not padded, so "1/2/24" gives "01/02/24".
  return g.rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') + m.rightJustified(2, QLatin1Char('0')) +
         QLatin1Char('/') + a;
}

}  // namespace exchange::inventory
