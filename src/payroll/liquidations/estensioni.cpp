/*
 * Fills the table of functions through which the liquidation window reaches the XML files,
 * withholdings, totals, Modello M and detail sections. The window's run calls them through this
 * table and tests most entries first, so an entry left empty drops its step.
 */
#include "payroll/liquidations/estensioni.h"

#include "payroll/liquidations/dettagli_liquidazioni.h"
#include "payroll/liquidations/file_xml_liquidazioni.h"
#include "payroll/liquidations/ritenute_liquidazioni.h"
#include "payroll/liquidations/totali_liquidazioni.h"
#include "payroll/liquidations/trascodifica_sidi.h"

namespace payroll::liquidations {

Estensioni_QVSTEXLI Estensioni_Predefinite() {
  Estensioni_QVSTEXLI e;
  e.Tipo_Sidi = Tipo_Sidi_Liquidazione;
  e.Prima_Liquidazione = Stipendio_Da_Escludere;
  e.Importo_Sidi = Importo_Sidi_Liquidazione;
  e.File_Sidi = File_Sidi_Liquidazioni;
  e.Registra_File_Sidi = Registra_File_Sidi_Liquidazioni;
  e.File_Spt = File_Spt_Liquidazioni;
  e.Sezione_Ritenute = RigaDiStampa_da_Ritenute_Liquidazioni;
  e.Titoli_Ritenute = Titoli_Ritenute_Liquidazioni;
  e.Stampa_Totali = Stampa_Totali_Liquidazioni;
  e.Stampa_Fine_Pagina = Stampa_Fine_Pagina_Liquidazioni;
  e.Intestazione_Mod_M = Intestazione_Mod_M;
  e.Riga_Mod_M = RigaDiStampa_Mod_M;
  e.Aggiorna_Progressivi_Mod_M = Aggiorna_Progressivi_Mod_M;
  e.Riga_C_Modm = Riga_C_Modm;
  e.Chiudi_C_Modm = Chiudi_C_Modm;
  e.Parziali = {RigaDiStampa_da_Parziali_Liquidazioni, Totali_da_Parziali_Liquidazioni};
  // The service periods have no totals: the empty braces leave a std::function that tests false,
  // and calling it without that test would throw.
  e.Periodi = {RigaDiStampa_da_Periodi_Liquidazioni, {}};
  e.Tfr = {RigaDiStampa_da_TFR_Liquidazioni, Totali_da_TFR_Liquidazioni};
  return e;
}

}  // namespace payroll::liquidations
