/*
 * Makes the final records of one person from the row of code-and-value fields. The length of the
 * row first decides whether two records can hold it; then one positional part is built and put in
 * front of the first 75 fields and, if there are more, of the rest. It must be built before
 * `Record` is overwritten, because the person's fiscal code comes from the row's first field.
 */
#include "returns/m770/parte_posizionale.h"

#include "returns/monthly/formatta_770.h"
#include "returns/record_telematico.h"

namespace returns::m770 {

namespace {

using monthly::Formatta_770;
using monthly::Larghezza_Campo_Non_Posizionale;
using monthly::Variante_Formato;

// A field of the positional part: its text formatted over its whole width, or blanks when it has no
// value or the value cannot be formatted.
QString campo(platform::Host& host, const QString& valore, const QString& tipo, int larghezza) {
  QString v = valore, resto;
  if (!v.isEmpty()) Formatta_770(host, v, tipo, Variante_Formato::Modello_770, larghezza, 0, resto);
  // Whatever the formatter leaves is brought to the exact width; a shorter text would shift every
  // field after it.
  if (v.size() != larghezza) v = (v + QString(larghezza, QLatin1Char(' '))).left(larghezza);
  return v;
}

}  // namespace

QString Parte_Posizionale(platform::Host& host, const QString& Record, const QString& Tipo_Record, int Modulo,
                          const Codici_Posizionali& Codici) {
  const QString an = QStringLiteral("AN");
  QString p;
  // The nine widths add up to 89: 1, 16, 8, 3, 1, 16, 8, 20, 16.
  p += campo(host, Tipo_Record, an, 1);
  p += campo(host, Codici.Cod_Fis_Istituto, an, 16);
  p += campo(host, QString::number(Modulo), QStringLiteral("NU"), 8);
  p += campo(host, QStringLiteral("   "), an, 3);
  p += campo(host, QStringLiteral(" "), an, 1);
  // Skips the 8 characters of the first field's code and takes its 16 of value.
  p += campo(host, Record.mid(8, 16), an, 16);
  p += campo(host, QString(8, QLatin1Char(' ')), an, 8);
  p += campo(host, QString(20, QLatin1Char(' ')), an, 20);
  p += campo(host, Codici.Cod_Fis_Brondal, an, 16);
  return p;
}

Esito_Record Prepara_Record_Campi_Posizionali(platform::Host& host, QString& Record, QString& Secondo,
                                              const QString& Tipo_Record, int Modulo,
                                              const Codici_Posizionali& Codici) {
  Secondo.clear();
  const qsizetype posto = static_cast<qsizetype>(Campi_Per_Record) * Larghezza_Campo_Non_Posizionale;
  if (Record.size() > 2 * posto) {
    Record.clear();
    return Esito_Record::Troppi_Campi;
  }
  const QString posizionale = Parte_Posizionale(host, Record, Tipo_Record, Modulo, Codici);
  // The fields beyond the 75th go, as whole fields, to the second record.
  QString primo = Record;
  // Exactly 75 fields stay in one record; the second begins with the 76th.
  if (primo.size() > posto) {
    Secondo = primo.mid(posto);
    primo.truncate(posto);
  }
  Record = Chiudi_Record_Telematico(posizionale + primo);
  if (Secondo.isEmpty()) return Esito_Record::Uno;
  Secondo = Chiudi_Record_Telematico(posizionale + Secondo);
  return Esito_Record::Due;
}

}  // namespace returns::m770
