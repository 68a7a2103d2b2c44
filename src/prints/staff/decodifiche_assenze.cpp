/*
 * Looks up the descriptions of absence types and of absence totals through Cerca_Codice, which
 * reports the errors that leave the lambdas.
 */
#include "prints/staff/decodifiche_assenze.h"

#include "prints/staff/decodifiche.h"
#include "prints/staff/decodifiche_lettura.h"
#include "shell/messaggi.h"

namespace prints::staff {

void Leggi_Id_Tipo_Assenza(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  detail::Cerca_Codice(decodifiche, QStringLiteral("Leggi_Id_Tipo_Assenza"), QStringLiteral("tb_per_assen"),
                       {QStringLiteral("fs_assen_cod")}, {id}, {QStringLiteral("fs_assen_desc")},
                       [&Descr](const Lettura_Codice& l) { Descr = l.testo(0); });
}

void Leggi_Id_Totali_Assenze(Decodifiche& decodifiche, const QString& id, const QString& Cod_Ass,
                             QString& Descr) {
  Q_UNUSED(Cod_Ass);
  detail::Cerca_Codice(decodifiche, QStringLiteral("Leggi_Id_Totali_Assenze"), QStringLiteral("tb_per_total"),
                       {QStringLiteral("fs_total_cod")}, {id}, {QStringLiteral("fs_total_desc")},
                       [&](const Lettura_Codice& l) {
                         // The missing row shows itself only when testo reads it, so it is caught
                         // here, before Cerca_Codice could report it: a code "X9" without a row
                         // prints as "X9". Any other error is thrown on, gets the common message
                         // and leaves Descr as it was.
                         try {
                           Descr = l.testo(0);
                         } catch (const platform::Errore& e) {
                           if (e.numero() != platform::codici::NessunRecordCorrente) throw;
                           Descr = id;
                         }
                       });
}

}  // namespace prints::staff
