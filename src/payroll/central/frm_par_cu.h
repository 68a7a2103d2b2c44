/*
 * Declares the parameter dialog, building its controls through member initialisers. The form base
 * exists first, then the frames and control arrays are added in declaration order, and the plain
 * state fields come last. A frame must therefore be declared before the controls that point to it,
 * and the control initialisers cannot rely on ambiente_ or stipendi_. Callers normally go through
 * the static mostra, which creates the form, shows it and returns the outcome.
 */
#pragma once

#include "payroll/central/parametri_cu.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

class QVSTGECU;

// The dialog "Parametri per Cedolino Unico": record 1 of the central-payroll parameters. Its OK
// checks the fields and writes the record; closing it any other way writes nothing. In the
// supply-teacher mode it also shows the salary switches, the two reference dates and the holiday
// counters.
class FrmParCU : public platform::Form {
 public:
  // The environment is kept by reference and must outlive the dialog. `stipendi` decides whether
  // the salary and holiday frames are shown and whether a compensation switch is required.
  FrmParCU(platform::Ambiente& ambiente, bool stipendi);
  ~FrmParCU() override;

  static inline const QString Titolo = QStringLiteral("Parametri per Cedolino Unico");
  static inline const QString Messaggio_Percorso = QStringLiteral("Il percorso indicato non è corretto");
  static inline const QString Messaggio_Rtf = QStringLiteral("Il file deve essere di tipo rtf");
  static inline const QString Messaggio_Voci = QStringLiteral("Occorre scegliere almeno un compenso da trattare");
  // One message for each box that may not be left blank, indexed as Tx_Cu(0) to Tx_Cu(5); the
  // holiday counters have none and may stay empty.
  static const QString Messaggi_Vuoti[6];

  // Shows the dialog modally over the list window, in its run mode; true when an OK was accepted
  // (the record is then written).
  static bool mostra(QVSTGECU& form, platform::Ambiente& ambiente);
  // The same dialog for a caller that has no list window and states the mode itself.
  static bool mostra(platform::Ambiente& ambiente, bool stipendi);

  // Stays false after a close, an Escape or a failed write.
  bool accettato() const { return accettato_; }

  platform::Frame& Frame1 = add<platform::Frame>({.name = QStringLiteral("Frame1"),
                                                  .caption = QStringLiteral("Parametri Generali"),
                                                  .grid = {.row = 0, .column = 0}});
  // The three text box arrays share the control name "Tx_Cu" and divide the indexes 0 to 8 among
  // them, so their ranges must stay disjoint. The constructor gathers them into the member Tx_Cu,
  // which the rest of the code uses.
  platform::ControlArray<platform::TextBox> Tx_Generali = addArray<platform::TextBox>(
      {.name = QStringLiteral("Tx_Cu"), .frame = &Frame1}, 0, 2, [](platform::ControlSpec& s) {
        const char* const etichette[] = {"Codice Ente", "Codice Ufficio Responsabile", "Codice Ufficio di Servizio"};
        const char* const suggerimenti[] = {"Per il settore Scuola è = a 0022", "uguale alla sigla della provincia",
                                            "Reperibile anche dal Cedolino unico di un dipendente"};
        // The captions are narrow literals with accented letters, hence the conversion from UTF-8.
        s.label = QString::fromUtf8(etichette[s.index]);
        s.hint = QString::fromUtf8(suggerimenti[s.index]);
        s.grid = {.row = s.index, .column = 0, .width = 6};
      });
  platform::Frame& Frame2 = add<platform::Frame>({.name = QStringLiteral("Frame2"),
                                                  .caption = QStringLiteral("Parametri per file generati"),
                                                  .grid = {.row = 1, .column = 0}});
  // Indexes 3 to 5 are path, file name, path. okClick relies on these places: 3 and 5 are checked
  // as folders and 4 must end in ".rtf".
  platform::ControlArray<platform::TextBox> Tx_File = addArray<platform::TextBox>(
      {.name = QStringLiteral("Tx_Cu"), .frame = &Frame2}, 3, 5, [](platform::ControlSpec& s) {
        const char* const etichette[] = {"Path Decreto Matrice", "Nome File Matrice", "Path File Generati"};
        const char* const suggerimenti[] = {"Percorso completo del file matrice di tipo rtf",
                                            "Nome del file matrice di tipo rtf",
                                            "Percorso completo dove verranno generati i file xml e rtf"};
        // The index runs on from the first group, so 3 is taken off to reach the captions and the
        // frame's rows: box 4 takes caption 1 and row 1.
        s.label = QString::fromUtf8(etichette[s.index - 3]);
        s.hint = QString::fromUtf8(suggerimenti[s.index - 3]);
        s.grid = {.row = s.index - 3, .column = 0, .width = 50};
      });
  // Hidden outside the salary mode, though its controls still exist and are loaded and saved.
  platform::Frame& Frm_Par_Sti = add<platform::Frame>({.name = QStringLiteral("Frm_Par_Sti"),
                                                       .caption = QStringLiteral("Parametri per Stipendi "),
                                                       .grid = {.row = 2, .column = 0}});
  // Seven switches, 0 to 6. Their order is that of the voci values in campi_, so moving a caption
  // would change the meaning of the stored settings.
  platform::ControlArray<platform::CheckBox> Par_St_Voci = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Par_St_Voci"), .frame = &Frm_Par_Sti, .statusHint = QString()}, 0, 6,
      [](platform::ControlSpec& s) {
        // The first six are compensations, of which the salary mode requires at least one; the
        // last is an option of the nomination protocol.
        const char* const voci[] = {"Calcola lo Stipendio del periodo",
                                    "Calcola la Ind.Integrativa speciale del periodo",
                                    "Calcola la Ind. di Vacanza Contrattuale del periodo",
                                    "Calcola la 13^ Mensilità Maturata nel periodo",
                                    "Calcola l'Assegno al Nucleo Familiare del periodo",
                                    "Calcola il Compenso per Ferie Maturate e non godute",
                                    "Richiedi sempre in input il protocollo della nomina"};
        const char* const suggerimenti[] = {
            "Se attivato la procedura calcola  Lo stipendio Spettante",
            "Se attivato la procedura calcola la  Indennità Integrativa Speciale per il periodo",
            "Se attivato la procedura calcola anche la  Indennità di Vacanza Contrattuale",
            "Se attivato la procedura calcola anche  Calcola la 13^ Mensilità Maturata nel periodo",
            "Se attivato la procedura calcola anche  l'assegno del nucleo Familiare maturato nel periodo",
            "",
            "Se attivato la procedura chiede la conferma del protocollo della nomina alla chiusura della tabella"};
        s.caption = QString::fromUtf8(voci[s.index]);
        s.hint = QString::fromUtf8(suggerimenti[s.index]);
        s.grid = {.row = s.index, .column = 0, .columnSpan = 2};
      });
  platform::ControlArray<platform::DateBox> Dt_Ass = addArray<platform::DateBox>(
      {.name = QStringLiteral("Dt_Ass"), .frame = &Frm_Par_Sti}, 0, 1, [](platform::ControlSpec& s) {
        s.label = s.index == 0 ? QStringLiteral("Data decorrenza ultimo contratto di Lavoro")
                               : QStringLiteral("Data decorrenza ultima Ind.Vacanza Contrattuale");
        s.hint = s.index == 0
                     ? QStringLiteral("Data di riferimento dell'ultimo Stipendio, diverso dagli aumenti per Vacanza "
                                      "Contrattuale")
                     : QStringLiteral("Data di riferimento dell'ultima Indennità di Vacanza Contrattuale riconosciuta");
        // Rows 0 to 6 of this frame belong to the switches, so the dates take rows 7 and 8.
        s.grid = {.row = 7 + s.index, .column = 0};
      });
  platform::Frame& Frm_par_ferie = add<platform::Frame>({.name = QStringLiteral("Frm_par_ferie"),
                                                         .caption = QStringLiteral("Contatori Ferie"),
                                                         .grid = {.row = 3, .column = 0}});
  // Boxes 6 to 8 stand side by side on one row, as columns 0 to 2, and share one label and hint.
  // They map to contatori 0 to 2 in campi_.
  platform::ControlArray<platform::TextBox> Tx_Ferie = addArray<platform::TextBox>(
      {.name = QStringLiteral("Tx_Cu"),
       .frame = &Frm_par_ferie,
       .label = QStringLiteral("Contatore Ferie Fruite"),
       .hint = QStringLiteral("Codice del Contatore che identifica le ferie fruite ")},
      6, 8, [](platform::ControlSpec& s) { s.grid = {.row = 0, .column = s.index - 6, .width = 10}; });
  // The constructor makes it the default button; its click is the only path that writes the
  // record.
  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"), .caption = QStringLiteral("&Ok"), .statusHint = QString(),
       .grid = {.row = 4, .column = 0}});

  // Tx_Cu(0) to Tx_Cu(8).
  platform::ControlArray<platform::TextBox> Tx_Cu;

 protected:
  // Reads record 1 and fills the controls, setting esistente_ and campi_, on which okClick
  // depends.
  void onLoad() override;

 private:
  // Stops at the first failing check with a message and the focus on the control concerned;
  // otherwise writes and closes.
  void okClick();
  // Reports the message, puts the focus on Tx_Cu(indice) and returns false in all cases.
  bool controlla(int indice, const QString& messaggio);
  // May change the box: a missing final backslash is added before the folder is checked.
  bool verificaCartella(int indice);
  void informa(const QString& testo);

  platform::Ambiente& ambiente_;
  bool stipendi_;
  // Whether record 1 was found at load; handed to the write together with the values.
  bool esistente_ = false;
  bool accettato_ = false;
  // The fields as loaded. okClick works on a copy, so a rejected OK leaves them unchanged.
  Campi_Par_CU campi_;
};

}  // namespace payroll::cedolino_unico
