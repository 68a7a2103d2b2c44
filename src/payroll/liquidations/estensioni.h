#pragma once

#include <QString>

#include <functional>

namespace payroll::liquidations {

class QVSTEXLI;

// What the loop does with a pay summary after the hook of its SIDI type.
enum class Esito_Riga { Prendi, Scarta, Termina };

// A detail section of the prospect (salary items, service periods, TFR details): it prints the
// summary's own lines, the first one continuing the work line, and gives the cells of its totals.
struct Sezione_Dettaglio {
  std::function<void(QVSTEXLI&, QString& riga)> Riga;
  std::function<void(QVSTEXLI&, QString& riga)> Totali;
};

// The parts of the liquidation window that come with their own modules: the SIDI and SPT files,
// the withholding section, the totals, the closing page, Modello M and the detail sections. The
// window is given the table when it is made; a part that is missing leaves its step out.
struct Estensioni_QVSTEXLI {
  // Mode "X": the SIDI type of the current summary (Tipo_Liq_Sidi, Des_Liq_Sidi, the recoding);
  // missing, the summary is taken with an empty type.
  std::function<Esito_Riga(QVSTEXLI&)> Tipo_Sidi;
  // Mode "P" with "Escludi gli stipendi dalla rilevazione": true leaves the summary out; missing,
  // the condition is not applied.
  std::function<bool(QVSTEXLI&)> Prima_Liquidazione;
  // Mode "X": an amount of the general section with its withholding group ("LD", "ER", "NT",
  // "SI"), its VOVED code and the text of the warning up to the employee's name.
  std::function<void(QVSTEXLI&, const QString& gruppo, const QString& codice, const QString& importo,
                     const QString& avviso)>
      Importo_Sidi;
  // The SIDI file: kind 1 opens it (with the employee), 2 one amount block, 3 closes it; the close
  // gives whether the file is whole.
  std::function<bool(QVSTEXLI&, int tipo, const QString& dipendente, const QString& codice,
                     const QString& importo)>
      File_Sidi;
  // The register row of the SIDI file just closed.
  std::function<void(QVSTEXLI&)> Registra_File_Sidi;
  // The withholding section of the current summary, and its column titles in the heading.
  std::function<void(QVSTEXLI&, QString& riga)> Sezione_Ritenute;
  std::function<void(QVSTEXLI&)> Titoli_Ritenute;
  // The SPT file: "APF", "APD", "RIT", "END" with the employee.
  std::function<void(QVSTEXLI&, const QString& comando, const QString& dipendente)> File_Spt;
  // The totals of the run and the closing page.
  std::function<void(QVSTEXLI&, QString& riga)> Stampa_Totali;
  std::function<void(QVSTEXLI&)> Stampa_Fine_Pagina;
  // Modello M: its heading, the line of a group (key year + month + category + structure), the
  // figures of the current summary into a slot (3 to 6), and the month's rows of c_modm.txt.
  std::function<void(QVSTEXLI&)> Intestazione_Mod_M;
  std::function<void(QVSTEXLI&, const QString& chiave, QString& riga)> Riga_Mod_M;
  std::function<void(QVSTEXLI&, int slot)> Aggiorna_Progressivi_Mod_M;
  std::function<void(QVSTEXLI&, int contatore, const QString& annoMese)> Riga_C_Modm;
  // The end of a mode-"M" run: c_modm.txt is put in place whole.
  std::function<void(QVSTEXLI&)> Chiudi_C_Modm;
  // The detail sections, reached by the layouts of elements 3, 4 and 5.
  Sezione_Dettaglio Parziali;
  Sezione_Dettaglio Periodi;
  Sezione_Dettaglio Tfr;
};

// What the window gets when it is opened from the menu.
Estensioni_QVSTEXLI Estensioni_Predefinite();

}  // namespace payroll::liquidations
