#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

// The engine's texts: clock times hh.mm.ss, durations "hh.mm", dates yyyymmdd.
namespace attendance::engine {

// The leading number of a text, as the engine reads numbers out of texts: blanks skipped, an
// optional sign, digits, at most one decimal point; 0 when none.
double Val(QStringView testo);
// A time of day as hh.mm.ss.
QString Testo_Orologio(const QTime& ora);
// The clock text of a stored time of day, "" when not set (Null or midnight).
QString Orologio_Memorizzato(const QVariant& valore);
// Minutes of a clock text: characters 1-2 as hours, 4-5 as minutes ("00.00" and "" give 0).
int Minuti_Orologio(const QString& testo);
// yyyymmdd back to "dd/mm/yyyy" (no check: "" gives "//").
QString Data_Dritta(const QString& data);
// A date as "dd/mm/yyyy" (the year in four digits); "" for an invalid date.
QString Data_Video(const QDate& data);
// "dd/mm/yyyy", exactly so, as a date; an invalid date for any other text or an impossible day.
QDate Data_Da_Video(const QString& testo);
// A stored date as yyyymmdd, "" for Null.
QString Data_Otto_Cifre(const QVariant& valore);
// yyyymmdd as a date to bind; an impossible date throws error 13.
QVariant Data_Da_Otto_Cifre(const QString& data);

}  // namespace attendance::engine
