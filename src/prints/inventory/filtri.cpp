#include "prints/inventory/filtri.h"

namespace prints::inventory {

QString Lettera_Stato(Stato_Scelto stato) {
  return stato == Stato_Scelto::Scaricati ? QStringLiteral("U") : QStringLiteral("E");
}

QString Anno_Bene(bool filtroSuData, Stato_Scelto stato, const QString& carScar, const QString& data,
                  const QString& annoCarico, const std::optional<QString>& dataScarico) {
  if (filtroSuData) {
    if (stato == Stato_Scelto::Scaricati && carScar == QLatin1String("U") && dataScarico)
      return dataScarico->right(4);
    return data.right(4);
  }
  if (annoCarico.trimmed().isEmpty()) return data.right(4);
  return annoCarico;
}

bool Filtro_Anno_Su_Data_Attivo(const QString& valore) {
  return valore.compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

bool Escluso_Per_Stato(Stato_Scelto stato, const QString& carScar, const QString& scSn, bool haScarico) {
  switch (stato) {
    case Stato_Scelto::Tutti:
      return carScar != QLatin1String("E");
    case Stato_Scelto::In_Carico:
      return scSn != QLatin1String("N");
    case Stato_Scelto::Scaricati:
      return carScar != QLatin1String("U");
    case Stato_Scelto::Passati:
      return haScarico || carScar + scSn != QLatin1String("ES");
  }
  return true;
}

}  // namespace prints::inventory
