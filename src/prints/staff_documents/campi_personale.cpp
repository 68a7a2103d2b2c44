/*
 * Works out the field texts of staff documents that need no database access. Fonte_Codice sorts a
 * field code by its source, and Campo_Finestra answers the codes that depend on the employee's sex
 * or on the window. The remaining functions turn raw column values into printable text and keep no
 * state between calls.
 */
#include "prints/staff_documents/campi_personale.h"

namespace prints::staff_documents {

namespace {

QString testo(const QVariant& v) {
  return v.isNull() ? QString() : v.toString();
}

// Goes through text so that a decimal comma is read too: "1200,50" gives 1200.5. Null and text
// that is not a number count as 0.
double numero(const QVariant& v) {
  if (v.isNull()) return 0;
  bool ok = false;
  const double d = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? d : 0;
}

QString numeroTesto(double d) {
  return QString::number(d, 'g', 15);
}

QString dueCaratteri(const QString& s) {
  return s.leftJustified(2, QLatin1Char(' '), true);
}

}  // namespace

Fonte Fonte_Codice(int codice) {
  if (codice >= 1 && codice <= 3) return Fonte::Articolo;
  if (codice >= 10 && codice <= 35) return Fonte::Scuola;
  if (codice >= 40 && codice <= 50) return Fonte::Finestra;
  if (codice == 79) return Fonte::Badge;
  if (codice >= 80 && codice <= 99) return Fonte::Libero;
  if (codice >= 100 && codice <= 149) return Fonte::Dipendente;
  if (codice >= 150 && codice <= 199) return Fonte::Servizio;
  if (codice >= 200 && codice <= 249) return Fonte::Assenza;
  return Fonte::Nessuna;
}

void Leggi_Mese(int id, QString& Stringa) {
  static const char* const mesi[] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                     "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
  // The range test guards the table index; a caller that passes an empty string gets it back empty
  // for a month outside 1 to 12.
  if (id >= 1 && id <= 12) Stringa = QString::fromLatin1(mesi[id - 1]);
}

std::optional<Testo_Campo> Campo_Finestra(int codice, const QVariant& sesso, const Valori_Finestra& f) {
  // A Null sex takes the masculine forms, like any value other than exactly "F".
  const bool donna = !sesso.isNull() && sesso.toString() == QLatin1String("F");
  switch (codice) {
    case 1: return Testo_Campo{donna ? QStringLiteral("a") : QStringLiteral("o")};
    case 2: return Testo_Campo{donna ? QStringLiteral("la") : QStringLiteral("il")};
    // Differs from code 2 only for men, who get no article here.
    case 3: return Testo_Campo{donna ? QStringLiteral("la") : QString()};
    case 40: return Testo_Campo{f.Anno_Sc1};
    case 41: return Testo_Campo{f.Anno_Sc2};
    case 42: return Testo_Campo{f.Qualifica};
    case 43: return Testo_Campo{f.Tipo_Nomina};
    case 44: return Testo_Campo{f.Anno_Sc1.right(2)};
    case 45: return Testo_Campo{f.Anno_Sc2.right(2)};
    case 46: return Testo_Campo{f.Data_Stampa};
    case 47: return Testo_Campo{f.Data_Stampa.mid(0, 2)};
    case 48: return Testo_Campo{f.Data_Stampa.mid(3, 2)};
    case 49: return Testo_Campo{f.Data_Stampa.mid(6, 4)};
    case 50: {
      QString mese;
      // "15/03/2024" gives "03", then 3, then "MARZO"; text that is not a number converts to 0 and
      // leaves the month empty.
      Leggi_Mese(f.Data_Stampa.mid(3, 2).toInt(), mese);
      return Testo_Campo{mese};
    }
    default: return std::nullopt;
  }
}

QString Testa_Iban(const QVariant& paese, const QVariant& controllo, const QVariant& cin) {
  return dueCaratteri(testo(paese)) + QLatin1Char('-') + dueCaratteri(testo(controllo)) + QLatin1Char('-') +
         testo(cin);
}

QString Sospensione_Retribuzione(const QVariant& valore) {
  // Compared as text without trimming, so "1 " is not recognised and comes back as it is.
  const QString v = testo(valore);
  if (v == QLatin1String("0")) return QStringLiteral("Attivo");
  if (v == QLatin1String("1")) return QStringLiteral("Sosp.Retrib.");
  if (v == QLatin1String("2")) return QStringLiteral("Sosp.Totale");
  return v;
}

QString Modalita_Pagamento(const QVariant& valore) {
  const QString v = testo(valore).trimmed();
  bool ok = false;
  const double d = QString(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  const double n = ok ? d : 0;
  // Compared as numbers, so "1", "1,0" and " 1 " all mean the bank; an unlisted number such as 4
  // is returned as stored.
  if (n == 0) return QStringLiteral("Quietanza del medesimo");
  if (n == 1) return QStringLiteral("Istituto Bancario");
  if (n == 2) return QStringLiteral("Ufficio Postale");
  if (n == 3) return QStringLiteral("Altro");
  return testo(valore);
}

Importi_Annui Calcola_Importi_Annui(const QVariant& stipendio, const QVariant& integrativa) {
  const double annuo = numero(stipendio) + numero(integrativa);
  // Nothing is rounded to cents here: 25000 plus 1000 gives "26000", "2166.66666666667" and
  // "20800", with a decimal point.
  return {numeroTesto(annuo), numeroTesto(annuo / 12), numeroTesto(annuo * 80 / 100)};
}

}  // namespace prints::staff_documents
