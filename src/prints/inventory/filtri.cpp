/*
 * Decides whether an item is left out of a run. Bene_Escluso goes through the window's choices and
 * passes the year and the state to Anno_Bene and Escluso_Per_Stato, which work on plain values;
 * the costlier lookups arrive as functions and are called only when a choice needs them.
 * Bene_Escluso_Per_Valore is a separate test on the price, and it also hands a date back to its
 * caller.
 */
#include "prints/inventory/filtri.h"

#include "inventory/valori.h"
#include "platform/text/italian.h"

namespace prints::inventory {

using ::inventory::Calcola_Valore;
using ::inventory::Valore_Selezionato;

QString Lettera_Stato(Stato_Scelto stato) {
  return stato == Stato_Scelto::Scaricati ? QStringLiteral("U") : QStringLiteral("E");
}

QString Anno_Bene(bool filtroSuData, Stato_Scelto stato, const QString& carScar, const QString& data,
                  const QString& annoCarico, const std::optional<QString>& dataScarico) {
  if (filtroSuData) {
    if (stato == Stato_Scelto::Scaricati && carScar == QLatin1String("U") && dataScarico)
      return dataScarico->right(4);
    // "15/03/2021" gives "2021"; an empty date gives an empty year.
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
      // The two flags are joined and compared at once: a load record "E" with "S" gives "ES".
      return haScarico || carScar + scSn != QLatin1String("ES");
  }
  // Reached only by a value outside the enumeration, which drops the item.
  return true;
}

bool Bene_Escluso(const Scelte_Beni& scelte, const Bene_In_Esame& bene) {
  // Null reads as empty text, so a record without a school or inventory never matches a chosen
  // one.
  const auto testo = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
  if (!scelte.scuola.isEmpty() && testo(bene.fs_inv_sc) != scelte.scuola) return true;
  if (!scelte.inventario.isEmpty() && testo(bene.fs_inv_quale) != scelte.inventario) return true;
  if (!scelte.categoria.isEmpty()) {
    const std::optional<QString> categoria = bene.categoriaArticolo ? bene.categoriaArticolo() : std::nullopt;
    // A missing article, or no lookup function at all, drops the item once a category is chosen.
    if (!categoria || *categoria != scelte.categoria) return true;
  }
  // Both limits at 0 mean no range, while 0 to 50 is a range and keeps the numbers up to 50.
  if (scelte.daN + scelte.adN != 0) {
    if (bene.fn_inv_num.isNull()) return true;
    const double numero = bene.fn_inv_num.toDouble();
    if (numero < static_cast<double>(scelte.daN) || numero > static_cast<double>(scelte.adN)) return true;
  }
  const QString carScar = testo(bene.fs_inv_carscar);
  if (scelte.anno != QLatin1String("9999")) {
    std::optional<QString> dataScarico;
    // The same conditions under which Anno_Bene uses the unload date, so the lookup is not made in
    // vain.
    if (scelte.filtroAnnoSuData && scelte.stato == Stato_Scelto::Scaricati && carScar == QLatin1String("U") &&
        bene.dataScarico)
      dataScarico = bene.dataScarico();
    const QString anno = Anno_Bene(scelte.filtroAnnoSuData, scelte.stato, carScar, testo(bene.fd_inv_data),
                                   testo(bene.fs_inv_car_anno), dataScarico);
    if (anno != scelte.anno) return true;
  }
  // The state is tested first, so the unload lookup runs for Passati alone.
  const bool scarico = scelte.stato == Stato_Scelto::Passati && bene.haScarico && bene.haScarico();
  if (Escluso_Per_Stato(scelte.stato, carScar, testo(bene.fs_inv_sc_sn), scarico)) return true;
  if (scelte.ubicazione) {
    if (bene.fi_inv_rep_id.isNull()) return true;
    bool ok = false;
    const int id = bene.fi_inv_rep_id.toString().trimmed().toInt(&ok);
    if (!ok || id != *scelte.ubicazione) return true;
  }
  return false;
}

bool Bene_Escluso_Per_Valore(Stato_Scelto stato, const QString& Segno, double riferimento, double Importo,
                             QString& Dt_Rif, const QVariant& iva,
                             const std::function<std::optional<QString>()>& dataCarico) {
  if (stato == Stato_Scelto::Scaricati) {
    const std::optional<QString> data = dataCarico ? dataCarico() : std::nullopt;
    if (!data) return true;
    // The caller's date is replaced even when the price then drops the item.
    Dt_Rif = *data;
  }
  return !Valore_Selezionato(Segno, Calcola_Valore(Importo, Dt_Rif, iva).Val_T, riferimento);
}

std::optional<double> Costo_Di_Riferimento(const QString& Costo) {
  return platform::text::parseNumber(Costo);
}

}  // namespace prints::inventory
