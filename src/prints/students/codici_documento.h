#pragma once

#include <QString>

namespace prints::students {

class QVALSTAL;

// The text of one field of a school document for the current student of the window: field `codice`
// of `larghezza` characters, the template line merged so far in `finora`. Codes that stand in no
// range give "" (the field takes no room); every other code is laid out in its width.
QString Prepara_Riga_Documenti(QVALSTAL& f, int codice, int larghezza, const QString& finora);

// The school and signature fields (codes 10 to 35) of the school chosen, or of the institute of the
// setting Cod_Ist_Prin when it is a number other than 0.
void Select_Da_Anagrafe_Scuola(QVALSTAL& f, int codice, QString& valore, int& tipo);

// The signatory of signature `id` ("0001" to "0003") for code 30 to 35: the odd codes the name, the
// even ones the role. A missing signature is said and leaves the value empty.
void Leggi_Id_Firme(QVALSTAL& f, const QString& id, QString& valore, int codice);

// The part of the training credit `testo` that the code-212 field of `larghezza` starting at
// `Punt_212` takes: cut after its last "." or blank, when it holds one; Punt_212 moves past it.
// Empty once the text is used up.
QString Parte_Credito(const QString& testo, int larghezza, int& Punt_212);

}  // namespace prints::students
