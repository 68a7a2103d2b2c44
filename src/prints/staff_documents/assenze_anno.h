#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace prints::staff_documents {

// The columns of one absence ("tb_per_assdip") that its row holds; dates are QDate, Null columns
// null QVariants.
struct Assenza_Dipendente {
  QVariant inizio, fine, codice, gg1, perc1, gg2, perc2, gg3, perc3, protocollo, data_protocollo;
};

// An absence as a row of 80 characters: start and end date, code, days and percentage of the three
// periods (5 each), protocol number, protocol date (10 blanks when Null).
QString Riga_Assenza(const Assenza_Dipendente& a);

// Whether the absence belongs to the school year: its end date lies between 1 September of anno1
// and 31 August of anno2; the start date is not looked at.
bool Assenza_Dell_Anno(const Assenza_Dipendente& a, const QString& anno1, const QString& anno2);

// The rows of the absences (given in start-date order) of the school year, at most the first 50.
QStringList Assenze_Anno(const std::vector<Assenza_Dipendente>& assenze, const QString& anno1, const QString& anno2);

// Fields 19 to 22 of an absence: the second absence chosen in the two-step choice, from the list
// entry that the choice hands back; other fields give "".
QString Seconda_Assenza(int campo, const QString& Valore_Lista);

}  // namespace prints::staff_documents
