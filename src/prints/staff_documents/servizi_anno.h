#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace prints::staff_documents {

// The columns of one service period ("tb_per_scol") that the service rows hold; Null columns stay
// null QVariants, dates are QDate.
struct Periodo_Servizio {
  QVariant prog, sede, inizio, fine, qualifica, nomina, anno1;
};

// The most rows (services, absences) a document offers for one school year.
inline constexpr int Massimo_Righe_Elenco = 50;

// A service row of 60 characters: progressive (ten "0" when empty or Null), seat, start date, end
// date (ten "0" for an open service), pay grade and appointment type, each padded and cut to 10.
QString Riga_Servizio(const Periodo_Servizio& s);

// Whether the period counts for the school year anno1/anno2 (four digits each): its own first year
// is anno1; or it is open and began in an earlier school year; or it ended between 1 September of
// anno1 and 31 August of anno2.
bool Conta_Per_Anno(const Periodo_Servizio& s, const QString& anno1, const QString& anno2);

// The rows of the periods (given in start-date order) that count for the school year, at most the
// first 50.
QStringList Servizi_Anno(const std::vector<Periodo_Servizio>& periodi, const QString& anno1, const QString& anno2);

}  // namespace prints::staff_documents
