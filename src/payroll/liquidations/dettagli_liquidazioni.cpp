// The salary-item and settlement, service-period and TFR detail sections of the liquidation
// prospect: the payroll print's builders, given the liquidation window's run.

#include "payroll/liquidations/dettagli_liquidazioni.h"

#include "payroll/liquidations/qvstexli.h"

namespace payroll::liquidations {

// Gathers the window's run into the context that the shared builders take. The printing callbacks
// hold a reference to `f`, so the context must not outlive the window. The named initialisers have
// to follow the order in which Contesto_Sezioni declares its members.
payroll::Contesto_Sezioni Contesto_Liquidazioni(QVSTEXLI& f) {
  Stato_Run_Liquidazioni& s = f.Stato;
  QStringList scuole;
  // Copies every entry in list order, an empty one included, so positions in `scuole` match those
  // of the window's list.
  for (int i = 0; i < f.Scuola_Sel.listCount(); ++i) scuole << f.Scuola_Sel.list(i);
  return payroll::Contesto_Sezioni{
      .ambiente = f.ambiente(),
      .Gen = s.Gen,
      .Arrays = f.Arrays,
      .Br = f.Br,
      .Intestazione = s.Righe_Intestazione,
      .PrRiga = s.PrRiga,
      .Cr = s.Cr,
      .Stampato_Qualcosa = s.Stampato_Qualcosa,
      .Stampa_Riga = [&f](QString& riga) { f.Stampa_Riga(riga); },
      .Stampa_Ordina = [&f](int numero, QString& riga) { f.Stampa_Ordina(numero, riga); },
      .Output_Riga = [&f](const QString& riga) { f.Output_Riga(riga); },
      .Su_Stampante = f.Su_Stampante(),
      .Totali_Generale = s.Totali_Generale,
      .Totali_Parziali = s.Totali_Parziali,
      .Totali_Voci = s.Totali_Voci,
      .voci = s.voci,
      .Liq = s.Liq,
      .Anno_Sel = f.Anno_Sel.text(),
      .Nome_Lettura_Voci = QStringLiteral("Leggi_Voci_Retributive"),
      // The window has no contract arrears, and reads the rows of each summary.
      .Conguaglio = false,
      .Calcola_Conguaglio = {},
      .Dettagli_Corsa = nullptr,
      .Importi_Tfr = s.Totale_Tfr_Da_Voci,
      .Solo_Servizi_Utili = s.Solo_Servizio_Utile,
      .Solo_Scuole_Dipendenti = s.Solo_Scuole_Istituto,
      .Scuole = scuole,
  };
}

// The context is built anew at each call, here and in the wrappers below, so the year and the
// schools are those the window shows at that moment.
void RigaDiStampa_da_Parziali_Liquidazioni(QVSTEXLI& f, QString& riga) {
  payroll::RigaDiStampa_da_Parziali(Contesto_Liquidazioni(f), riga);
}

void Totali_da_Parziali_Liquidazioni(QVSTEXLI& f, QString& riga) {
  payroll::Totali_da_Parziali(Contesto_Liquidazioni(f), riga);
}

void RigaDiStampa_da_Periodi_Liquidazioni(QVSTEXLI& f, QString& riga) {
  payroll::RigaDiStampa_da_Periodi(Contesto_Liquidazioni(f), riga);
}

void RigaDiStampa_da_TFR_Liquidazioni(QVSTEXLI& f, QString& riga) {
  payroll::RigaDiStampa_da_TFR(Contesto_Liquidazioni(f), riga);
}

// `riga` is handed on by reference, so whatever the builder does to the line is what the caller
// finds in it.
void Totali_da_TFR_Liquidazioni(QVSTEXLI& f, QString& riga) {
  payroll::Totali_da_TFR(Contesto_Liquidazioni(f), riga);
}

}  // namespace payroll::liquidations
