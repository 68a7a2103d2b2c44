/*
 * Plugs six builders of records G and H into the operations of the scan, each as a lambda that
 * hands on the environment, the scan and the record text. The lambdas keep references, so the
 * environment and the scan must outlive the operations.
 */
#include "returns/m770/costruttori_770.h"

#include "returns/m770/record_g_familiari.h"
#include "returns/m770/record_g_inpdap.h"
#include "returns/m770/record_g_sez2.h"
#include "returns/m770/record_h.h"
#include "returns/m770/scansione_770.h"

namespace returns::m770 {

void Collega_Costruttori_770(platform::Ambiente& ambiente, Scansione_770& s, Dati_Costruttori dati) {
  Operazioni_Scansione& o = s.Operazioni;
  o.Prepara_Record_G_Annotazioni = [&ambiente, &s](QString& r) {
    Prepara_Record_G_Annotazioni(ambiente, s, r);
  };
  o.Prepara_Record_G_Familiari = [&ambiente, &s](QString& r) { Prepara_Record_G_Familiari(ambiente, s, r); };
  o.Prepara_Record_G_Parte_C_Sez2 = [&ambiente, &s](QString& r) {
    Prepara_Record_G_Parte_C_Sez2(ambiente, s, r);
  };
  o.Prepara_Record_G_Parte_C_Inpdap = [&ambiente, &s, f = dati.Codice_Inpdap](QString& r) {
    Prepara_Record_G_Parte_C_Inpdap(ambiente, s, f ? f() : QString(), r);
  };
  o.Prepara_Record_H_Anagrafe = [&ambiente, &s, f = dati.Via_Residenza](QString& r) {
    Prepara_Record_H_Anagrafe(ambiente, s, f ? f() : QVariant(), r);
  };
  // The callback is copied here but runs at each build, so the record takes the value of that
  // moment; without a callback "M" is passed.
  o.Prepara_Record_H_Compensi = [&ambiente, &s, f = dati.Causale_Pag](QString& r) {
    Prepara_Record_H_Compensi(ambiente, s, f ? f() : QStringLiteral("M"), r);
  };
}

}  // namespace returns::m770
