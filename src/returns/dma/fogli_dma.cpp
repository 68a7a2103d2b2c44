/*
 * Prints the closing sheets of the control listing and builds their totals lines. The E1 sheet
 * goes back to the month's log, the Z2 sheet to the text of slips handed in, and the totals lines
 * to Totali_DM10, which must still hold the sums when they are asked for. The sheets keep their
 * row counter, PrRiga, in the run's state, which they pass on to the routines that build the
 * single lines. Generation and sheets take the log's path from the same Nome_Log.
 */
#include "returns/dma/fogli_dma.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/dma/archivi_dma.h"
#include "returns/dma/stampa_dma.h"
#include "returns/letture_invii.h"
#include "returns/m770/archivi_log.h"
#include "shell/messaggi.h"

#include <exception>

namespace returns::dma {

namespace {

namespace tipo = output::Tipi_FormattaStringa;

// Nine decimals and a point, so that the final rounding is left to the formatting of the cell:
// 12.5 becomes "12.500000000".
QString numeroFoglio(double v) {
  return QString::number(v, 'f', 9);
}

// A cell of a totals line: a value its kind cannot read prints as 0; any other fault is told with
// the field and the procedure, and the cell stays empty.
QString cellaFoglio(platform::Ambiente& ambiente, const QString& testo, int kind, int larghezza, int campo,
                    const char* sub) {
  int decimali = 0;
  try {
    return output::Formatta_Cella(testo, kind, larghezza, decimali);
  } catch (const platform::Errore& e) {
    decimali = 0;
    if (e.numero() == platform::codici::TipoNonCorrispondente)
      return output::Formatta_Cella(QStringLiteral("0"), kind, larghezza, decimali);
    ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(campo) +
                                   QStringLiteral(" della Sub ") + QString::fromLatin1(sub) +
                                   QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                   shell::ACapo + shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
                               platform::mb::Critical);
    return {};
  }
}

// "Si è verificato il seguente errore nella Sub <nome> :" with the error, after a beep.
void erroreFoglio(platform::Ambiente& ambiente, const QString& sub, const std::exception& e) {
  ambiente.host().beep();
  shell::Mostra_Errore_Sub(ambiente, sub, e);
}

// A line of a sheet, with the rule after it when "Stampa riga separazine" is ticked.
void stampa(Contesto_DMA& c, QString& riga) {
  Stampa_Riga(c.ambiente, c.scelte, c.stato, riga);
  if (c.scelte.Riga_Sep) {
    Output_Riga(c.ambiente, c.scelte, c.stato.Righe_Intestazione[5]);
    --c.stato.Cr;
  }
}

}  // namespace

int Mese_DMA(const Contesto_DMA& c) {
  // The index counts from 0: 0 gives month 1 and 11 gives month 12.
  return c.corsa.parametri().Mese_Indice + 1;
}

QString Nome_Log(const Contesto_DMA& c) {
  Archivi_DMA a;
  a.Path_Files = c.Path_Files;
  a.Anno = c.corsa.parametri().Anno;
  a.Mese = Mese_DMA(c);
  return Nome_Log_DMA(a);
}

QString Nome_File_DMA(const Contesto_DMA& c) {
  // Path_Files is joined without a separator and so has to end with one. With month "03" and year
  // "2009" the name is DMA_03_2009.TXT; the generation passes the path through nativo before
  // opening it.
  return c.Path_Files + QStringLiteral("DMA\\DMA_") + c.corsa.Mese() + QLatin1Char('_') +
         c.corsa.parametri().Anno + QStringLiteral(".TXT");
}

void Stampa_Righe_Fondo_Pensione(Contesto_DMA& c) {
  // Reset before the summary test, so the counter is 0 on return even when nothing is printed.
  c.stato.PrRiga = 0;
  if (c.scelte.Riepilogo) return;
  QStringList righe;
  try {
    righe = m770::Record_File_Log(c.ambiente.percorsi().toNative(Nome_Log(c)));
  } catch (const std::exception& e) {
    // The log was written earlier in the run: it has gone. Told once, and the sheet ends.
    erroreFoglio(c.ambiente, QStringLiteral("Stampa_Righe_Fondo_Pensione"), e);
    return;
  }
  for (QString riga : righe) {
    // The try stands inside the loop so that a line that fails is told and the next ones are still
    // printed.
    try {
      const qsizetype stella = riga.lastIndexOf(QLatin1Char('*'));
      if (stella >= 0) riga.truncate(stella);
      if (!riga.contains(QStringLiteral("E1001001"))) continue;
      const qsizetype sotto = riga.indexOf(QLatin1Char('_'));
      const QString id = (sotto >= 0 ? riga.left(sotto) : riga).left(5);
      const QString campi = riga.mid(15);
      // Counts the records that have a quadro E1, not the lines of the log.
      ++c.stato.PrRiga;
      // One record can give several rows: nr asks for the first, the second and so on until
      // trovata stays 0.
      for (int nr = 1;; ++nr) {
        QString linea;
        int trovata = 0;
        Crea_Riga_Di_Stampa_da_FP(c.ambiente, c.scelte, c.stato, id, campi, linea, nr, trovata);
        if (trovata == 0) break;
        stampa(c, linea);
      }
    } catch (const std::exception& e) {
      erroreFoglio(c.ambiente, QStringLiteral("Stampa_Righe_Fondo_Pensione"), e);
    }
  }
}

void Stampa_Righe_Distinte_Z2(Contesto_DMA& c, const QString& Z2) {
  if (c.scelte.Riepilogo) return;
  try {
    Prepara_Intestazione_DMA(c.ambiente, c.scelte, c.stato, Foglio_Z2, c.Da_Log);
    c.stato.PrRiga = 0;
    for (;;) {
      // The counter is also the slip number: from 0 it gives "001", looked for as "Z2001001". It
      // is advanced only when the slip is found, so after the loop it tells how many were found.
      const QString n = QStringLiteral("%1").arg(c.stato.PrRiga + 1, 3, 10, QLatin1Char('0'));
      if (!Z2.contains(QStringLiteral("Z2") + n + QStringLiteral("001"))) break;
      c.stato.PrRiga = n.toInt();
      QString linea;
      Crea_Riga_Di_Stampa_da_Z2(c.ambiente, c.scelte, c.stato, Z2, linea, n);
      stampa(c, linea);
    }
    if (c.stato.PrRiga > 0) Output_Riga(c.ambiente, c.scelte, c.stato.Righe_Intestazione[5]);
  } catch (const std::exception& e) {
    erroreFoglio(c.ambiente, QStringLiteral("Stampa_Righe_Distinte_Z2"), e);
  }
}

void Prepara_Riga_Totali_da_DMA(Contesto_DMA& c, const QString& cod_dip, QString& riga) {
  const QString& Br = c.scelte.Br;
  const monthly::Tabella_Totali_DM10& T = c.totali.Totali_DM10;
  const auto somma = [&](int r) {
    double s = 0;
    for (int col = 0; col <= 3; ++col) s += T[static_cast<std::size_t>(col)][static_cast<std::size_t>(r)];
    return s;
  };
  // Two digits for each field, in print order: "003233" gives 0, 32 and 33. A single character
  // left at the end is ignored.
  const QString campi = c.stato.Campi_In_Stampa[0];
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
    const int f = campi.mid(i, 2).toInt();
    QString testo;
    int kind = tipo::Numero;
    int larghezza = 8;
    switch (f) {
      case 0: {
        kind = tipo::Testo_Sinistra;
        larghezza = 110;
        testo = Br + QStringLiteral("TOTALI") + Br;
        // The path that rebuilds the return from an existing log names no employee: no fiscal code.
        if (!cod_dip.isEmpty()) {
          QString id = cod_dip;
          QString cf;
          Leggi_Id_Dipendente(c.ambiente, id, cf, 13);
          testo += cf;
        }
        break;
      }
      case 32: testo = numeroFoglio(somma(1)); break;
      case 33: testo = numeroFoglio(somma(2)); break;
      // The employer's share is 8.8 % of the pension taxable pay, whatever field 37 sums.
      case 37: testo = numeroFoglio(somma(1) * 8.8 / 100); break;
      case 38: testo = numeroFoglio(somma(4)); break;
      case 39: testo = numeroFoglio(somma(5)); break;
      case 40: testo = numeroFoglio(somma(6)); break;
      // A field outside this list adds nothing to the line, not even an empty cell.
      default: continue;
    }
    riga += cellaFoglio(c.ambiente, testo, kind, larghezza, f, "Prepara_Riga_Totali_da_DMA") + Br;
  }
  // The section is taken from the same totals, so this has to run while they hold this employee
  // alone; Generazione clears them after each one.
  if (c.scelte.Riepilogo && c.Cud.Ok_Cud && !cod_dip.isEmpty())
    monthly::Aggiorna_Cud_Da_DMA(c.ambiente, c.Cud, c.Mese_Cud, cod_dip, c.totali.Totali_DM10);
}

void Prepara_Riga_Totali_da_Espero(Contesto_DMA& c, QString& riga) {
  const QString& Br = c.scelte.Br;
  const auto& colonna = c.totali.Totali_DM10[5];
  const QString campi = c.stato.Campi_In_Stampa[0];
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
    const int f = campi.mid(i, 2).toInt();
    QString testo;
    // Fields that match neither case below keep this kind and an empty text, so they still get a
    // cell 8 wide.
    int kind = tipo::Testo_Sinistra;
    int larghezza = 8;
    if (f == 0) {
      larghezza = 20;
      testo = QStringLiteral("   ") + Br + QStringLiteral("TOTALI").rightJustified(16, QLatin1Char(' '));
    } else if (f >= 12 && f <= 21) {
      kind = tipo::Numero;
      // Fields 12 to 21 are rows 0 to 9 of the column: field 15 takes row 3.
      testo = numeroFoglio(colonna[static_cast<std::size_t>(f - 12)]);
    }
    riga += cellaFoglio(c.ambiente, testo, kind, larghezza, f, "Prepara_Riga_Totali_da_Espero") + Br;
  }
}

}  // namespace returns::dma
