#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

#include <optional>

// Times of day in the host's date-time columns of the attendance area (tolerance, maximum duration
// of a justification code, the four times of a module's day row, the punch times). Only the time of
// day counts: the date part is whatever the writer gave it, and Null and midnight both mean "no
// time".
namespace attendance {

// The date under which the suite writes a time of day. A reader that skips the host's zero date
// (30/12/1899) still reads it back.
inline QDate Data_Delle_Ore() {
  return QDate(1900, 1, 1);
}

// The time of day of a stored value: a date-time of any date, a time, or a text that ends in
// "h:mm", "hh:mm" or "hh:mm:ss" (":" or "." between the parts, thousandths allowed). Null, midnight,
// a date without a time, and a text that holds no time give no time.
std::optional<QTime> Ora_Del_Giorno(const QVariant& valore);

// The same as "hh:mm", or "" for no time.
QString Testo_Ora(const QVariant& valore);

// The minutes of a time as the tolerance reads them: its minute part ("00:07" gives 7); no time
// gives no value.
std::optional<int> Minuti_Della_Ora(const QVariant& valore);

// A time as a person types it or the suite builds it: "hh:mm", "hh:mm:ss" or "hh.mm.ss" (one-digit
// hours allowed, thousandths allowed after the seconds). Anything else gives no value.
std::optional<QTime> Leggi_Testo_Ora(const QString& testo);

// The value to bind for a time of day: that time on Data_Delle_Ore().
QVariant Valore_Ora(const QTime& ora);
// Midnight on Data_Delle_Ore(): "no time" where it is written as midnight.
QVariant Valore_Mezzanotte();
// A typed time as a value to bind: "00:00" and an empty text give Null. A text that is not a time
// throws error 13.
QVariant Valore_Ora_O_Null(const QString& testo);
// A typed time as a value to bind: "00:00" and an empty text give midnight. A text that is not a
// time throws error 13.
QVariant Valore_Ora_O_Mezzanotte(const QString& testo);

// A date typed "dd/mm/yyyy" as a value to bind; an impossible date throws error 13.
QVariant Valore_Data(const QString& testo);
// True for an empty date box ("" or "  /  /    ").
bool Data_Vuota(const QString& testo);
// A stored date as "dd/mm/yyyy", or "" for Null.
QString Testo_Data(const QVariant& valore);

}  // namespace attendance
