#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace payroll::cedolino_unico {

// What the header fields of a list make of their text when they are left.

// A month from 1 to 12 in two digits ("7" gives "07"); nothing for anything else.
std::optional<QString> Mese_Lista(const QString& testo);
// The first and last day of the month of the year ("dd/mm/yyyy", 29/02 in a leap year); nothing
// when the year is not four digits.
std::optional<std::pair<QString, QString>> Periodo_Del_Mese(const QString& mese, const QString& anno);
// The plan of a chapter in two digits; an empty text stays empty.
QString Piano_Gestionale(const QString& testo);
// The NoiPA file name: ".xml" appended when the name does not end with it; in the supply-teacher
// mode an empty name with a month becomes "Sti_<month>_<year>.xml".
QString Nome_File_Lista(const QString& testo, bool stipendi, const QString& mese, const QString& anno);
// The object of the spending: in the supply-teacher mode an empty one with a month is proposed.
QString Oggetto_Lista(const QString& testo, bool stipendi, const QString& mese, const QString& anno);
// "TC" or "TS"; anything else becomes "TC".
QString Tipo_Tassazione(const QString& testo);
// The percentage of the salary: empty or "0" becomes "100".
QString Percentuale_Stipendio(const QString& testo);
// A unit value opens its column's quantity field unless it is empty or exactly "0".
bool Colonna_Aperta(const QString& valore_unitario);

// The surname range of the per-employee print: 0 inside, 1 outside. Both ends compare on the
// prefix of the name (surname, a blank and name) in upper case, by character code, inclusive.
short Filtra_Dipendenti(const QString& cognome, const QString& nome, const QString& da_nome, const QString& a_nome);

}  // namespace payroll::cedolino_unico
