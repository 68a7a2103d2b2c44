#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The records and lines of the files that the attendance terminals load, built from plain data.
// Every text is first brought to what Windows-1252 holds (any other character becomes "?"), so
// that a record counted in characters is the same record counted in bytes.
namespace attendance::terminali {

inline constexpr int Lunghezza_Record = 254;
inline constexpr int Caratteri_Cifrati = 51;

// `testo` as it will be written: a character that Windows-1252 cannot hold becomes "?".
QString Testo_Ansi(const QString& testo);

// `testo` in capitals, character by character: a character whose capital Windows-1252 cannot hold
// (or that has none of its own) stays as it is, so the length never changes.
QString Maiuscolo(const QString& testo);

// The first record of a new list of employees: "Release", the version (6) and its date (15), the
// site's description (30), a blank, the school year, blanks up to 254.
QString Record_Testata(const QString& versione, const QString& data_versione, const QString& descrizione_sede,
                       const QString& anno_scolastico);
// The record of an employee: "surname name" (40), the badge zero-filled to 10 (its rightmost 10
// characters), the role ("1", "2", "3" or "N"), blanks up to 254.
QString Record_Dipendente(const QString& cognome, const QString& nome, const QString& badge, QChar ruolo);
// The record as it goes into the file: its first 51 characters scrambled, then the rest, 254 in all.
QString Record_Scritto(const QString& record);

// The two heading lines of the readable listing, and its line of an employee record.
QString Intestazione_Listato(const QString& terminale, const QString& descrizione_sede, const QDate& oggi);
inline const QString Intestazione_Listato_Colonne =
    QStringLiteral("COGNOME E NOME                          |N.BADGE   |R|");
QString Riga_Listato(const QString& record);

// A line of Lista_Ora.txt: the module number (3), "|", the description (38), "|".
QString Riga_Modulo(const QVariant& modulo, const QVariant& descrizione);
// A line of Lista_Per.txt: the keypad code (3), "|", the description (up to 38), "|", the note flag, "|".
QString Riga_Giustificativo(const QVariant& codice, const QVariant& descrizione, const QVariant& nota);

// A phone number with its first blank made "-".
QString Formatta_Telefono(const QString& numero);
// A phone-book line of 58 characters: the name (25), "|", two numbers (15 each, after
// Formatta_Telefono; an empty one is blanks), each followed by "|".
QString Riga_Rubrica(const QString& nome, const QString& numero1, const QString& numero2);

}  // namespace attendance::terminali
