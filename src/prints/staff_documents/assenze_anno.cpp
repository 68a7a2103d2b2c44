/*
 * Picks an employee's absences for a school year and turns them into fixed-width text rows.
 * Assenze_Anno passes each absence through Assenza_Dell_Anno and formats the accepted ones with
 * Riga_Assenza. Seconda_Assenza goes the other way and cuts single fields out of a list entry by
 * position.
 */
#include "prints/staff_documents/assenze_anno.h"

#include "prints/staff_documents/servizi_anno.h"

#include <QDate>

namespace prints::staff_documents {

namespace {

QString testoDataAssenza(const QVariant& v) {
  return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// A column as plain text: numbers without needless decimals, a comma before the decimals.
QString semplice(const QVariant& v) {
  if (v.isNull()) return {};
  bool ok = false;
  const double d = v.toDouble(&ok);
  // The type is checked as well as the conversion, so a text column such as "007" keeps its zeros,
  // while a Double 12.50 becomes "12,5".
  if (ok && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong))
    return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
  return v.toString();
}

// Cuts as well as pads: one longer value would otherwise shift the columns after it, which are
// read back by position.
QString largo(const QString& s, int n) {
  return s.leftJustified(n, QLatin1Char(' '), true);
}

}  // namespace

QString Riga_Assenza(const Assenza_Dipendente& a) {
  return largo(testoDataAssenza(a.inizio), 10) + largo(testoDataAssenza(a.fine), 10) +
         largo(semplice(a.codice), 10) + largo(semplice(a.gg1), 5) + largo(semplice(a.perc1), 5) +
         largo(semplice(a.gg2), 5) + largo(semplice(a.perc2), 5) + largo(semplice(a.gg3), 5) +
         largo(semplice(a.perc3), 5) + largo(semplice(a.protocollo), 10) +
         largo(testoDataAssenza(a.data_protocollo), 10);
}

bool Assenza_Dell_Anno(const Assenza_Dipendente& a, const QString& anno1, const QString& anno2) {
  if (a.fine.isNull()) return false;
  // Text comparison follows date order because year, month and day have fixed widths; "2023" and
  // "2024" accept 20230901 to 20240831, both included.
  const QString fine = a.fine.toDate().toString(QStringLiteral("yyyyMMdd"));
  return fine >= anno1 + QStringLiteral("0901") && fine <= anno2 + QStringLiteral("0831");
}

QStringList Assenze_Anno(const std::vector<Assenza_Dipendente>& assenze, const QString& anno1, const QString& anno2) {
  QStringList righe;
  for (const Assenza_Dipendente& a : assenze) {
    if (righe.size() == Massimo_Righe_Elenco) break;
    if (Assenza_Dell_Anno(a, anno1, anno2)) righe.append(Riga_Assenza(a));
  }
  return righe;
}

QString Seconda_Assenza(int campo, const QString& Valore_Lista) {
  // Positions count from 1 and differ from those of Riga_Assenza: here the end date starts at 13,
  // there at 11.
  const auto tratto = [&](int da, int quanti) { return Valore_Lista.mid(da - 1, quanti); };
  switch (campo) {
    case 19: return tratto(2, 10);
    case 20: return tratto(13, 10);
    case 21: return tratto(68, 10).remove(QLatin1Char(' '));
    case 22: {
      const QString data_protocollo = tratto(79, 10).remove(QLatin1Char(' '));
      // Without a protocol date the end date of the same absence, field 20, stands in.
      return data_protocollo.isEmpty() ? tratto(13, 10) : data_protocollo;
    }
    default: return {};
  }
}

}  // namespace prints::staff_documents
