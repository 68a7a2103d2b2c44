#pragma once

// The non-positional fields that the builders of record G append to the record text.

#include <QString>

#include <exception>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

// Formats `Valore` of type `Tipo` as the 16-character value of a non-positional field (length 0,
// rounding 0). Empty: nothing is to be written. `Resto` gets "+" and the rest of a text longer
// than 16 characters, else it is emptied.
QString Formatta_Campo_Non_Posizionale(platform::Ambiente& ambiente, QString& Valore, const QString& Tipo,
                                       QString& Resto);

// Appends the field `Codice` (8 characters) with `Valore` formatted by `Tipo`, followed by as many
// fields of the same code as a longer text needs. Nothing is appended for a value that formats to
// nothing. Returns whether anything was appended.
bool Aggiungi_Campo_Non_Posizionale(platform::Ambiente& ambiente, QString& Record, const QString& Codice,
                                    const QString& Valore, const QString& Tipo);

// The message of a builder that works field by field: "Si è verificato un errore sul campo " +
// the field number with its sign place + " della Sub " + `Sub` + ".L'elaboraz.ne riprende dal
// campo successivo:" + LF CR + the error number + "-" + the description (critical icon).
void Mostra_Errore_Campo(platform::Ambiente& ambiente, int Campo, const QString& Sub,
                         const std::exception& errore);
// The same for a procedure without a field number: "Si è verificato un errore nella Sub " + `Sub` ...
void Mostra_Errore_Nella_Sub(platform::Ambiente& ambiente, const QString& Sub, const std::exception& errore);

// Characters `da` to `a` (from 1) of `testo`, as much of them as there is.
QString Caratteri(const QString& testo, int da, int a);

}  // namespace returns::m770
