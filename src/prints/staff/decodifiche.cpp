#include "prints/staff/decodifiche.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/text/value.h"

namespace prints::staff {

using platform::Errore;
namespace codici = platform::codici;

QVariant Lettura_Codice::valore(int colonna) const {
  if (colonna < 0 || colonna >= static_cast<int>(valori_.size())) throw Errore(codici::ElementoNonTrovato);
  const Valore& v = valori_[static_cast<size_t>(colonna)];
  if (v.errore) throw *v.errore;
  return v.valore;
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

  QStringList condizioni;
  QVariantList parametri;
  for (qsizetype i = 0; i < chiavi.size(); ++i) {
    condizioni << chiavi[i] + QStringLiteral(" = ?");
    parametri << valori.value(i);
  }
  ++memo_.queryEseguite_;
  platform::db::Recordset rs =
      ambiente_.connessione().query(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") +
                                        condizioni.join(QStringLiteral(" AND ")),
                                    parametri);
  std::vector<Lettura_Codice::Valore> letti;
  letti.reserve(static_cast<size_t>(colonne.size()));
  for (const QString& colonna : colonne) {
    Lettura_Codice::Valore v;
    try {
      v.valore = rs.value(colonna);
    } catch (const Errore& e) {
      v.errore = e;
    }
    letti.push_back(std::move(v));
  }
  rs.close();
  Lettura_Codice lettura(std::move(letti));
  memo_.letture_.insert(chiave, lettura);
  return lettura;
}

}  // namespace prints::staff
