/*
 * Looks up the descriptions of payroll groups and paying offices through Cerca_Codice, and sets
 * Descr in the lambda only after the row has been read.
 */
#include "prints/staff/decodifiche_contabili.h"

#include "prints/staff/decodifiche.h"
#include "prints/staff/decodifiche_lettura.h"

namespace prints::staff {

void Leggi_Id_Gruppo_Liq(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  detail::Cerca_Codice(decodifiche, QStringLiteral("Leggi_Id_Gruppo_Liq"), QStringLiteral("tb_sti_cod_liq"),
                       {QStringLiteral("fs_cod_liq_id")}, {id}, {QStringLiteral("fs_cod_liq_des")},
                       [&Descr](const Lettura_Codice& l) { Descr = l.testo(0); });
}

void Leggi_Id_Uff_Liquidazione(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  // Spaces alone count as blank here, and Descr is emptied so that no text of an earlier employee
  // stays in it.
  if (detail::Codice_Vuoto(id)) {
    Descr.clear();
    return;
  }
  detail::Cerca_Codice(decodifiche, QStringLiteral("Leggi_Id_Uff_Liquidazione"),
                       QStringLiteral("tb_sti_uff_liq"), {QStringLiteral("fs_uff_liq_id")}, {id},
                       {QStringLiteral("fs_uff_liq_des")},
                       [&Descr](const Lettura_Codice& l) { Descr = l.testo(0); });
}

}  // namespace prints::staff
