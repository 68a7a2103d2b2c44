// The totals block of a printed liquidation run: one line laid out like the detail lines, between
// dashed rules.

#include "payroll/liquidations/totali_liquidazioni.h"
#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/scelta_campi.h"
#include "payroll/liquidations/qvstexli.h"
#include "payroll/liquidations/ritenute_liquidazioni.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"

namespace payroll::liquidations {

namespace {

// Prints the totals block of a run by letting each chosen section append its cells to one line,
// which is then written with a dashed rule under it. `Stato.Cr` counts the lines left on the page
// and is lowered before writing, so that a new page with its headings opens in time. The general
// cells are made here from `Totali_Generale`; other sections add theirs through their own
// functions or hooks.
QString numeroSemplice(double valore) {
  QString testo = QString::number(valore, 'f', 2);
  // Stops once the point is gone, so whole figures keep their zeros: "12.50" becomes "12.5" and
  // "100.00" becomes "100".
  while (testo.contains(QLatin1Char('.')) && (testo.endsWith(QLatin1Char('0')) || testo.endsWith(QLatin1Char('.'))))
    testo.chop(1);
  // A tiny negative such as -0.001 is first written "-0.00" and then cut to "-0", which must not
  // show a sign.
  return testo == QLatin1String("-0") ? QStringLiteral("0") : testo;
}

// The line reserved for the next write: a new page with its headings when none is left.
void riservaRigaTotali(QVSTEXLI& f) {
  --f.Stato.Cr;
  if (f.Stato.Cr < 0) {
    f.StampaIntestazione(f.Stato.Righe_Intestazione);
    // The reserved line is counted again, this time on the page just opened.
    --f.Stato.Cr;
  }
}

}  // namespace

void Totali_da_Generale(QVSTEXLI& f, QString& riga) {
  const auto& l = f.Arrays.Lunghezze.Lunghezze_Area_1;
  for (const int codice : output::Codici_Lista(f.Arrays.Campi_In_Stampa[0])) {
    // Takes no column in the headings either.
    if (codice == 39) continue;
    QString valore;
    int tipo = 0;
    int larghezza = 0;
    try {
      if (codice < 0 || std::size_t(codice) >= l.size()) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
      larghezza = std::max(l[std::size_t(codice)], 0);
      const double totale = std::size_t(codice) < f.Stato.Totali_Generale.size()
                                ? f.Stato.Totali_Generale[std::size_t(codice)]
                                : 0.0;
      if (codice == 1) {
        // Set against the right edge: width 10 gives four blanks and the word, width 4 only
        // "TALE".
        valore = (QString(larghezza, QLatin1Char(' ')) + QStringLiteral("TOTALE")).right(larghezza);
      } else if (codice >= 6 && codice <= 11) {
        tipo = 1;
        valore = numeroSemplice(totale);
      } else if ((codice >= 13 && codice <= 17) || (codice >= 19 && codice <= 25)) {
        tipo = 2;
        valore = QString::number(totale, 'f', 2);
      }
    } catch (const std::exception& e) {
      // The cell is still appended after an error, blank and as wide as known; for a code outside
      // the width table that is 0.
      valore.clear();
      tipo = 0;
      payroll::Errore_Campo(f.ambiente(), codice, QStringLiteral("Totali_da_Generale"), e);
    }
    riga += output::FormattaStringa(f.ambiente(), valore, tipo, larghezza) + f.Br;
  }
}

void Stampa_Totali_Liquidazioni(QVSTEXLI& f, QString& riga) {
  Stato_Run_Liquidazioni& s = f.Stato;
  riservaRigaTotali(f);
  if (!f.Riga_Sep.isTicked()) f.Output_Riga(s.Righe_Intestazione[5]);
  riga = output::dispositivo(f.ambiente()).Tipo_Dispositivo == output::Dispositivo_Stampante ? f.Br : QString();
  s.Stampato_Qualcosa = 1;
  const auto& campi = f.Arrays.Campi_In_Stampa;
  if (f.Modo_Esecuzione() == Modo_Mod_M) {
    // Without the tick the block ends here, after the reserved line and the optional rule, with
    // `riga` holding no totals.
    if (!f.St_Totali.isTicked()) return;
    Totali_da_Mod_M(f, riga);
  } else {
    if (!campi[0].isEmpty()) Totali_da_Generale(f, riga);
    if (!campi[1].isEmpty()) Totali_da_Ritenute_Liquidazioni(f, riga);
    if (!campi[4].isEmpty()) {
      const auto& l4 = f.Arrays.Lunghezze.Lunghezze_Area_4;
      // The periods section gets a single totals cell, as wide as its field 0.
      const int larghezza = l4.empty() ? 0 : std::max(l4[0], 0);
      riga += output::FormattaStringa(f.ambiente(), numeroSemplice(s.Totali_Generale[0]), 1, larghezza) + f.Br;
    }
    if (!campi[5].isEmpty() && f.estensioni().Tfr.Totali) f.estensioni().Tfr.Totali(f, riga);
    if (!campi[3].isEmpty()) {
      // The salary-item section prints the line and its own lines under it.
      if (f.estensioni().Parziali.Totali) f.estensioni().Parziali.Totali(f, riga);
      return;
    }
    riservaRigaTotali(f);
  }
  f.Output_Riga(riga);
  f.Output_Riga(s.Righe_Intestazione[5]);
  --s.Cr;
}

}  // namespace payroll::liquidations
