#include "returns/dma/record_cd.h"

#include "returns/record_telematico.h"

#include "platform/forms/host.h"

namespace returns::dma {

QStringList Record_C_Dipendente(const QString& Parte_Pos, const QString& Dati) {
  QStringList record;
  QString dati = Dati;
  for (;;) {
    QString resto;
    if (dati.size() > Massimo_Dati_Record_C) {
      const qsizetype eccesso = dati.size() - Massimo_Dati_Record_C;
      const qsizetype taglio = std::min<qsizetype>(dati.size(), (eccesso + 23) / 24 * 24);
      resto = dati.right(taglio);
      dati.chop(taglio);
    }
    record << Chiudi_Record_Telematico(Parte_Pos + dati);
    if (resto.isEmpty()) break;
    dati = resto;
  }
  return record;
}

bool Record_Tipo_D(platform::Host& host, const QString& Titolo, const QString& Contenuto, QString& Record) {
  if (Contenuto.size() > Fine_Dati_Record_Telematico) {
    host.messageBox(
        QStringLiteral("La Riga dei totali della DMA è troppo lunga. Denuncia non valida. Si consiglia di "
                       "ridurre il numero delle distinte di versamento"),
        platform::mb::Information, Titolo);
    return false;
  }
  Record = Chiudi_Record_Telematico(Contenuto);
  return true;
}

}  // namespace returns::dma
