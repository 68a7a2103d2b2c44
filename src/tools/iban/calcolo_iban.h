#pragma once

// The check characters of an Italian bank account: the CIN that heads the BBAN and the two IBAN
// check digits of ISO 13616 (ISO 7064 MOD 97-10).

#include <QString>
#include <QStringList>

namespace tools {

// The conversion table of the CIN: 36 entries "0" to "9" then "A" to "Z", each the character, its
// value at an even position and its value at an odd position (two digits each).
QStringList Tabella_CIN();

// Computes the BBAN `C_Biban` (CIN, ABI, CAB, account: 23 characters) and `C_Iban` (the country
// code and its two check digits) and lists in `T` the parts that are missing (empty when none).
// `CODICEISO` comes back upper-cased and trimmed; the results are computed in every case.
void CalcolaIbanBban(QString& CODICEISO, const QString& NUMCC, const QString& BANABI, const QString& BANCAB,
                     QString& C_Iban, QString& C_Biban, QString& T);

// `Old_Num` without its "." and "," characters.
void Elimina_Punti(const QString& Old_Num, QString& New_Num);

}  // namespace tools
