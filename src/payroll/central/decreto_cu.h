#pragma once

// The spending decree of a central-payroll list: an RTF document merged from the school's template
// with the values of the list on screen, written into the output folder of the parameters under
// the template's name and opened.

#include <QString>

namespace payroll::cedolino_unico {

class QVSTGECU;

inline const QString Messaggio_Cartelle_Decreto_Coincidenti =
    QStringLiteral("La cartella dei file generati coincide con quella del decreto matrice: il testo verrebbe "
                   "sovrascritto. Correggere i Parametri.");
// "Il testo richiamato in stampa nel percorso " + folder + name + " non esiste. Impossibile proseguire"
QString Messaggio_Decreto_Mancante(const QString& cartella, const QString& nome);

// The name of a month in capitals, "GENNAIO" to "DICEMBRE"; empty for any other number.
QString Leggi_Mese(int mese);

// The value of one field of the decree laid out to `larghezza` (left-aligned, cut or filled with
// blanks): 30 to 35 the titles and names of the signatories "0001" to "0003", 46 the print date, 71
// to 79 the list's file name, object, period, month, year, chapter, total in figures and in words
// and number. Any other code has no value: "" (the field goes).
QString Prepara_Riga_Documenti(QVSTGECU& f, int codice, int larghezza);

// The decree of the list on screen. Refused when the output would be the template itself; the
// shipped template is first copied where the school has none of its name; a missing template, one
// that cannot be read or an output that cannot be written is told and leaves nothing behind.
void Stampa_Decreto(QVSTGECU& f);

}  // namespace payroll::cedolino_unico
