#include "prints/staff/decodifiche.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/text/value.h"

namespace prints::staff {

using platform::Errore;
namespace codici = platform::codici;

QVariant Lettura_Codice::valore(int colonna) const {
  return output::Valore_Colonna(valori_, colonna);
}

QString Lettura_Codice::testo(int colonna) const {
  const QVariant v = valore(colonna);
  return platform::text::valueToText(v);
}

QString Lettura_Codice::testoNonNullo(int colonna) const {
  const QVariant v = valore(colonna);
  if (v.isNull()) throw Errore(codici::UsoNonValidoNull);
  return platform::text::valueToText(v);
}

Lettura_Codice Decodifiche::leggi(const QString& tabella, const QStringList& chiavi,
                                  const QStringList& valori, const QStringList& colonne) {
  const QChar sep(0x1f);
  const QString chiave = tabella + sep + colonne.join(QLatin1Char(',')) + sep + valori.join(sep);
  const auto trovata = memo_.letture_.constFind(chiave);
  if (trovata != memo_.letture_.constEnd()) return *trovata;

  ++memo_.queryEseguite_;
  Lettura_Codice lettura(output::Leggi_Colonne(ambiente_.connessione(), tabella, chiavi, valori, colonne));
  memo_.letture_.insert(chiave, lettura);
  return lettura;
}

}  // namespace prints::staff
