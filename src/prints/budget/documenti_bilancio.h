#pragma once

#include <QString>
#include <QVariant>

namespace prints::budget {

// A row of the payment orders to pick (Lista_Ord): the number right-aligned in 5 characters, "|",
// the date "dd/mm/yyyy", "|", the amount in the fixed Italian form right-aligned in 10, "|", the
// description cut or padded to 54. A number or amount longer than its place is written whole.
QString Riga_Lista_Ordini(const QVariant& numero, const QVariant& data, const QVariant& importo,
                          const QVariant& descrizione);
// What a picked row keeps in the list of picked orders (Lb_Man): number, date, amount and the
// first 42 characters of the description.
QString Voce_Ordine_Scelto(const QString& riga);
// The order number of a row or picked entry, without blanks.
QString Numero_Ordine(const QString& riga);
// Whether the total of the picked orders may stand as typed: empty, or digits with at most one ",".
bool Importo_Ammesso(const QString& testo);
// The value of such a total; 0 when empty.
double Valore_Importo(const QString& testo);

}  // namespace prints::budget
