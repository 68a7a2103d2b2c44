/*
 * Builds a data-entry window whose controls are created by the member initializers themselves and
 * whose run keeps its working values, counters and totals in plain members. Tasto_CmdOk drives a
 * run: it turns the fields into working values, has PreparaIntestazione build the heading rows,
 * then has EsaminaRecord walk the recordset Gen. For the current asset EsaminaRecord calls
 * Filtra_Beni, then Rivaluta_Bene when the job is a revaluation, then the row builder and
 * Stampa_Riga. These steps pass much of their state through shared members such as Gen, Cr, PrRiga
 * and ultimoValutato_, so they depend on that order and on Gen standing on a record.
 */
#pragma once

#include "inventory/revaluation/calcolo.h"
#include "output/impaginazione.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"

#include <QString>

#include <array>
#include <optional>

namespace platform {
// A forward declaration is enough because the class holds no more than a reference; a source that
// calls members of Ambiente must include its full header.
class Ambiente;
}

namespace inventory::revaluation {

// Inline, so several sources can include this header and still share one definition of each
// constant.
inline const QString Programma_Rivalutazione = QStringLiteral("500");
inline const QString Area_Rivalutazione = QStringLiteral("MAG");
// The listing's thirteen columns, codes 00 to 12, and their widths.
inline const QString Campi_Rivalutazione = QStringLiteral("00010203040506070809101112");
// Two digits per column, at the same position as its code above: 04, 06, 40, six times 10, then
// 05, 02, 06 and 30. Both strings are 26 characters long and must change together, or later
// columns would pair with the wrong width. The widths add up to 153; with one separator in front
// and one after each of the thirteen columns, a full row takes 167 characters.
inline const QString Lunghezze_Rivalutazione = QStringLiteral("04064010101010101005020630");

// The asset revaluation window "RINNOVO DEGLI INVENTARI": revalues the assets of one inventory of a
// school at the renewal date, by the coefficients of a revaluation table, by a yearly amortisation
// rate or by an estimate asset by asset, stores each result in tb_mag_riv_brondal and prints the
// list of revalued assets; or prints that list again from the stored results.
class QVMARIIN : public platform::Form {
 public:
  // The window keeps a reference to the argument, not a copy, so the Ambiente must outlive the
  // window.
  explicit QVMARIIN(platform::Ambiente& ambiente);
  ~QVMARIIN() override;

  // Usable once the member initializers have finished: ambiente_ is declared after the controls,
  // so it is still unbound while they are being created, and no control initializer may call this.
  platform::Ambiente& ambiente() const { return ambiente_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frame_Inventario = add<platform::Frame>({.name = QStringLiteral("Frame_Inventario"),
                                                            .caption = QStringLiteral("Inventario di Lavoro"),
                                                            .grid = {.row = 0, .column = 0}});
  // Members are initialized in the order they are declared, and this initializer takes the address
  // of Frame_Inventario, so a frame has to stay above the controls placed in it. The final 0, 0
  // are the lowest and highest index, which gives a single box reached as Scuola_Sel(0). A run
  // takes the first four characters of its text as the school code, so entries must start with it.
  platform::ControlArray<platform::ComboBox> Scuola_Sel =
      addArray<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                                    .frame = &Frame_Inventario,
                                    .label = QStringLiteral("Istituto"),
                                    .statusHint = QString(),
                                    .grid = {.row = 0, .column = 0, .columnSpan = 3, .width = 50}},
                                   0, 0);
  // The first two characters of the text are the inventory code. An empty box is accepted and
  // means that the run is not limited to one inventory.
  platform::ControlArray<platform::ComboBox> Inv_Sel = addArray<platform::ComboBox>(
      {.name = QStringLiteral("Inv_Sel"),
       .frame = &Frame_Inventario,
       .label = QStringLiteral("Inventario Orig."),
       .hint = QStringLiteral("Se indicato limita la eleborazione all'Inventario scelto"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 30}},
      0, 0);
  // Filtra_Beni compares this text as it stands with the asset's four-digit year, so "2004"
  // matches and "04" does not; 9999 switches the year test off.
  platform::TextBox& Anno_Sel = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sel"),
       .frame = &Frame_Inventario,
       .label = QStringLiteral("Anno :"),
       .hint = QStringLiteral(
           "Anno di carico/acquisto dei beni da trattare. Digitare 9999 per operare su tutto l'inventario"),
       .statusHint = QStringLiteral("Anno di presa in carico del bene sull'inventario. 9999 = Tutti i beni"),
       .grid = {.row = 1, .column = 2, .width = 5}});
  // Works as a pair with Ad_N: both bounds are inclusive, and when both come out as zero the
  // number filter is off. Tasto_CmdOk refuses a first number greater than the last, while 15 to 15
  // is accepted and picks one number.
  platform::TextBox& Da_N =
      add<platform::TextBox>({.name = QStringLiteral("Da_N"),
                              .frame = &Frame_Inventario,
                              .label = QStringLiteral("Da Numero"),
                              .hint = QStringLiteral("Numero iniziale dell'inventario da stampare"),
                              .statusHint = QStringLiteral("Numero iniziale dell'inventario da trattare"),
                              .grid = {.row = 2, .column = 0, .width = 7}});
  platform::TextBox& Ad_N =
      add<platform::TextBox>({.name = QStringLiteral("Ad_N"),
                              .frame = &Frame_Inventario,
                              .label = QStringLiteral("A Numero"),
                              .hint = QStringLiteral("Numero finale dell'inventario da stampare"),
                              .statusHint = QStringLiteral("Numero finale dell'inventario da trattare"),
                              .grid = {.row = 2, .column = 1, .width = 7}});
  // The filter compares what stands before the first hyphen of the entry with the asset's
  // category. Entries must therefore start with the bare category followed directly by the hyphen;
  // a blank before the hyphen would become part of the compared text.
  platform::ComboBox& Cat_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Cat_Sel"),
       .frame = &Frame_Inventario,
       .label = QStringLiteral("Cat."),
       .hint = QStringLiteral("Se indicata limita la eleborazione alla categoria scelta"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 0, .columnSpan = 3, .width = 40}});
  // The filter does not read the text of the entry but the id that Ubicazione_Scelta returns for
  // it; the text itself goes into the heading of the listing.
  platform::ComboBox& Ubicazione_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Ubicazione_Sel"),
       .frame = &Frame_Inventario,
       .label = QStringLiteral("Rep."),
       .hint = QStringLiteral("Se indicato limita la eleborazione alla ubicazione scelta"),
       .statusHint = QString(),
       .grid = {.row = 4, .column = 0, .columnSpan = 3, .width = 40}});

  platform::Frame& Frame_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frame_Lavoro"),
                                                        .caption = QStringLiteral("Scelta Lavoro"),
                                                        .grid = {.row = 1, .column = 0}});
  // Index 0 revalues and stores, index 1 lists stored results again. The run reads Tipo_Lav(0) in
  // several places to tell the two jobs apart, so the indexes must keep these roles.
  platform::ControlArray<platform::OptionButton> Tipo_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tipo_Lav"), .frame = &Frame_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        // Called with the specification of each button, whose index is already set; that index
        // picks the caption and the column.
        spec.caption = spec.index == 0 ? QStringLiteral("Rivalutazione Beni")
                                       : QStringLiteral("Stampa Brogliaccio Beni Rivalutati");
        spec.grid = {.row = 0, .column = spec.index};
      });

  platform::Frame& Frame_Esame = add<platform::Frame>({.name = QStringLiteral("Frame_Esame"),
                                                       .caption = QStringLiteral("Esame beni"),
                                                       .grid = {.row = 2, .column = 0}});
  platform::Label& Lb_Esame = add<platform::Label>({.name = QStringLiteral("Lb_Esame"),
                                                    .frame = &Frame_Esame,
                                                    .caption = QStringLiteral("Esame dei beni acquistati:"),
                                                    .grid = {.row = 0, .column = 0}});
  // Read by the filter and the heading in a revaluation; the second job ignores both buttons and
  // the date beside them.
  platform::ControlArray<platform::OptionButton> Tp_Beni = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Beni"), .frame = &Frame_Esame, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        spec.caption = spec.index == 0 ? QStringLiteral("A - Prima della data")
                                       : QStringLiteral("B - A partire dalla data");
        spec.hint =
            spec.index == 0
                ? QStringLiteral(
                      "Da selezionare per esaminare solo i beni acquistati prima della data impostata")
                : QStringLiteral("Da selezionare per esaminare solo i beni acquistati dalla data impostata");
        spec.grid = {.row = 1, .column = spec.index};
      });
  // Required for a revaluation, where it may not be later than Dt_Rinnovo; the job that lists
  // stored results does not check it.
  platform::DateBox& Dt_Acquisto =
      add<platform::DateBox>({.name = QStringLiteral("Dt_Acquisto"),
                              .frame = &Frame_Esame,
                              .hint = QStringLiteral("Data di riferimento per la selezione dei beni"),
                              .statusHint = QString(),
                              .grid = {.row = 1, .column = 2}});

  platform::Frame& Frame_Date = add<platform::Frame>({.name = QStringLiteral("Frame_Date"),
                                                      .caption = QStringLiteral("Riferimenti temporali"),
                                                      .grid = {.row = 3, .column = 0}});
  // Required by both jobs. It is part of the key under which a result is stored, so listing
  // results again finds them under the same date as the run that wrote them and under no other.
  platform::DateBox& Dt_Rinnovo =
      add<platform::DateBox>({.name = QStringLiteral("Dt_Rinnovo"),
                              .frame = &Frame_Date,
                              .label = QStringLiteral("Nuovo Inventario dei beni esistenti alla data "),
                              .hint = QStringLiteral("Data alla quale verrà generato il nuovo inventario"),
                              .statusHint = QString(),
                              .grid = {.row = 0, .column = 0}});
  // Also required by both jobs, but Filtra_Beni does not look at it: it is handed to
  // Calcola_Rivalutazione together with the asset, which has already passed the filter by then.
  platform::DateBox& Dt_No_Rinnovo =
      add<platform::DateBox>({.name = QStringLiteral("Dt_No_Rinnovo"),
                              .frame = &Frame_Date,
                              .label = QStringLiteral("Data di acquisto dalla quale non rivalutare "),
                              .hint = QStringLiteral("Data dalla quale i beni non verranno rivalutati"),
                              .statusHint = QString(),
                              .grid = {.row = 1, .column = 0}});

  platform::Frame& Cri_Val = add<platform::Frame>(
      {.name = QStringLiteral("Cri_Val"),
       .caption = QStringLiteral("Scelta del metodo di valutazione per l'aggiornamento dei valori"),
       .grid = {.row = 0, .column = 1}});
  // Three buttons, matching in order the values Coefficienti, Ammortamento and Stima that
  // Rivaluta_Bene derives from them. None needs to be chosen to list stored results, but a
  // revaluation is refused without one.
  platform::ControlArray<platform::OptionButton> Tp_Val = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Val"), .frame = &Cri_Val, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Coefficienti - Tabella rivalutazione",
                                               "Quote Ammortamento - Quota Scelta", "Stima Prudenziale"};
        static const char* const hints[] = {
            "Richiede di selezionare la tabella di rivalutazione da applicare.",
            "Richiede la % di ammortamento da applicare sui beni",
            "Richiederà per tutti i beni il nuovo valore da attribuire"};
        // The captions and hints are plain char arrays, so they are decoded here as UTF-8; the
        // accented letter in the third hint needs the source file to be saved in that encoding.
        // Both arrays need one entry for every index from 0 to 2, as nothing checks the bounds.
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        // Index times two puts the buttons in rows 0, 2 and 4 and leaves rows 1 and 3 free for the
        // two lists that belong to the first and second method.
        spec.grid = {.row = spec.index * 2, .column = 0, .columnSpan = 2};
      });
  // Applies to the coefficient method. With the empty entry each asset uses the table number in
  // its own fi_inv_tbriv_id, and Filtra_Beni leaves out, with a message, an asset that has none.
  platform::ComboBox& Tab_Ri_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Tab_Ri_Sel"),
                               .frame = &Cri_Val,
                               .hint = QStringLiteral("Se omesso applica la tabella codificata sui beni"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 40}});
  // The entry at position 0 counts as no choice, so a real rate has to start at position 1.
  // Aliquota_Classe takes the rate out of the entry's text, which ties the wording of the entries
  // to that function.
  platform::ComboBox& Quote_Amm_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Quote_Amm_Sel"),
       .frame = &Cri_Val,
       .hint = QStringLiteral("Identifica l'aliquota di ammortamento che verrà applicata."),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 0, .columnSpan = 2, .width = 45}});
  platform::CheckBox& Dec_conv_dal = add<platform::CheckBox>(
      {.name = QStringLiteral("Dec_conv_dal"),
       .frame = &Cri_Val,
       .caption = QStringLiteral("Data Iniziale di riferimento per il calcolo delle Quote di Ammortamento"),
       .hint =
           QStringLiteral("Se attivato La procedura assume la data impostata come data di riferimento per "
                          "il calcolo delle quote di ammortamento"),
       .statusHint = QString(),
       .grid = {.row = 5, .column = 0}});
  // Tasto_CmdOk does not require this date. When it is empty or not a real day, the calculation
  // receives an empty string.
  platform::DateBox& Dt_Rif_Default =
      add<platform::DateBox>({.name = QStringLiteral("Dt_Rif_Default"),
                              .frame = &Cri_Val,
                              .hint = QStringLiteral("Data di riferimento per il calcolo delle quote di "
                                                     "amm.to per i beni acquistati in data precedente"),
                              .statusHint = QString(),
                              .grid = {.row = 5, .column = 1}});
  // Matters for the estimate method alone: when ticked, ValStima is not opened and the current
  // value becomes the estimate, so the run does not stop at each asset.
  platform::CheckBox& Su_Tutti = add<platform::CheckBox>(
      {.name = QStringLiteral("Su_Tutti"),
       .frame = &Cri_Val,
       .caption = QStringLiteral("Valore Attuale"),
       .hint = QStringLiteral("attribuisce a tutti i beni il valore attuale quale valore di Stima"),
       .statusHint = QString(),
       .grid = {.row = 4, .column = 1}});
  platform::CheckBox& Arr_Euro =
      add<platform::CheckBox>({.name = QStringLiteral("Arr_Euro"),
                               .frame = &Cri_Val,
                               .caption = QStringLiteral("Arrotonda a euro"),
                               .hint = QStringLiteral("Arrotonda il valore del Bene all'unità di euro"),
                               .statusHint = QString(),
                               .grid = {.row = 6, .column = 0}});
  // Ticking it brings up a question of its own before the general one. The deletion itself waits
  // until the output device has been opened, so refusing a question or cancelling the device
  // leaves the stored results in place.
  platform::CheckBox& Azzera_Tb_Riv = add<platform::CheckBox>(
      {.name = QStringLiteral("Azzera_Tb_Riv"),
       .frame = &Cri_Val,
       .caption = QStringLiteral("Azzera le precedenti elaborazioni "),
       .hint = QStringLiteral("Se attivato Elimina totalmente eventuali precedenti rivalutazioni"),
       .statusHint = QString(),
       .grid = {.row = 6, .column = 1}});
  platform::CheckBox& Val_Minimo =
      add<platform::CheckBox>({.name = QStringLiteral("Val_Minimo"),
                               .frame = &Cri_Val,
                               .caption = QStringLiteral("Applica valore minimo"),
                               .hint = QStringLiteral("Se attivato, attribuisce il valore minimo previsto "
                                                      "anche ai beni soggetti a quota di ammortamento"),
                               .statusHint = QString(),
                               .grid = {.row = 7, .column = 0}});
  // Handed to the calculation as text. Tasto_CmdOk writes "0" into an empty box first, so the user
  // sees the value the run works with.
  platform::TextBox& Val_Min = add<platform::TextBox>(
      {.name = QStringLiteral("Val_Min"),
       .frame = &Cri_Val,
       .hint = QStringLiteral("Valore Minimo di riferimento, Iva compresa, espresso in Euro"),
       .statusHint = QStringLiteral("Valore minimo da applicare ai beni"),
       .grid = {.row = 7, .column = 1, .width = 6}});
  // When it is not ticked, the filter leaves out an asset that already has a stored result for the
  // same renewal date; a result under another renewal date does not hold the asset back.
  platform::CheckBox& Rielabora = add<platform::CheckBox>(
      {.name = QStringLiteral("Rielabora"),
       .frame = &Cri_Val,
       .caption = QStringLiteral("Elabora anche i beni già rivalutati"),
       .hint =
           QStringLiteral("Consente di trattare anche i beni che sono già stati rivalutati, sovrasrivendo "
                          "la precedente elaborazione"),
       .statusHint = QString(),
       .grid = {.row = 8, .column = 0, .columnSpan = 2}});

  platform::Frame& Frame_Altre = add<platform::Frame>({.name = QStringLiteral("Frame_Altre"),
                                                       .caption = QStringLiteral("Altre Selezioni"),
                                                       .grid = {.row = 1, .column = 1}});
  // The filter goes by the position of the entry, not by its text: positions 0, 1 and 2 each have
  // their own test and any other position lets all assets through, so the order of the entries is
  // part of the logic.
  platform::ComboBox& Tp_sce = add<platform::ComboBox>({.name = QStringLiteral("Tp_sce"),
                                                        .frame = &Frame_Altre,
                                                        .label = QStringLiteral("Stato Beni"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 0, .column = 0, .width = 12}});
  // Used when stored results are listed. Position 0 means no restriction, position 4 stands for
  // assets without a result, and the first letter of the other entries is compared with the stored
  // type, so order and first letters both matter.
  platform::ComboBox& Tp_Riv = add<platform::ComboBox>({.name = QStringLiteral("Tp_Riv"),
                                                        .frame = &Frame_Altre,
                                                        .label = QStringLiteral("Tipo ammor."),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 0, .column = 1, .width = 10}});
  // Works with Costo: a sign without a cost is refused, and an empty sign switches the comparison
  // off whatever Costo holds.
  platform::TextBox& Segno =
      add<platform::TextBox>({.name = QStringLiteral("Segno"),
                              .frame = &Frame_Altre,
                              .label = QStringLiteral("Costo Beni"),
                              .hint = QStringLiteral("Segni Ammessi: =;<;>;<>;=>;=<"),
                              .statusHint = QStringLiteral("Segni Ammessi: (=)-(<)-(>)-(<>)-(=>)-(=<)"),
                              .grid = {.row = 1, .column = 0, .width = 3}});
  platform::TextBox& Costo = add<platform::TextBox>(
      {.name = QStringLiteral("Costo"),
       .frame = &Frame_Altre,
       .hint = QStringLiteral("Valore di riferimento, Iva compresa, espresso in Euro"),
       .statusHint = QStringLiteral("Valore del bene come riferimento espresso in Euro"),
       .grid = {.row = 1, .column = 1, .width = 11}});
  // The separators use up lines of the page too, and when they are on the totals need no ruled
  // line of their own because the last asset has already left one.
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Frame_Altre,
                               .caption = QStringLiteral("Stampa riga separazione"),
                               .hint = QStringLiteral("Separa i record con una riga di separazione"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 0}});
  // Asks about each asset that passed the filter. Yes treats it, No goes on to the next, and
  // Cancel ends the examination while the totals of the rows already listed are still printed.
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Scegli i Beni da Trattare"),
       .hint = QStringLiteral("Se attiva consente di scegliere le scritture  da mettere in stampa"),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 1}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frame_Altre,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 2, .column = 2}});

  platform::Frame& Frame_Parametri = add<platform::Frame>({.name = QStringLiteral("Frame_Parametri"),
                                                           .caption = QStringLiteral("Parametri di Stampa"),
                                                           .grid = {.row = 2, .column = 1}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frame_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frame_Parametri, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frame_Direzione = add<platform::Frame>({.name = QStringLiteral("Frame_Direzione"),
                                                           .caption = QStringLiteral("Direzione Stampa"),
                                                           .grid = {.row = 3, .column = 1}});
  // Index 0 is the printer, 1 the screen and 2 a file. A file gets a single row of titles and no
  // pages, school lines, totals or closing line, which is why dstampa(2) is tested throughout the
  // run.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frame_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frame_Direzione,
       .label = QStringLiteral("Sep.Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo "
                          "nel file Generato o stampato (consigliato 124 o 9)"),
       .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frm_Comandi = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 4, .column = 0, .columnSpan = 2}});
  // Printed in the closing line under the totals; an empty or impossible date does not stop the
  // run and simply leaves that place blank.
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Comandi,
       .label = QStringLiteral("Data di Stampa"),
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .frame = &Frm_Comandi,
                                                   .caption = QStringLiteral("&OK"),
                                                   .hint = QStringLiteral("Lancia l'esecuzione della stampa"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 0, .column = 1}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 2}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 5, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  std::array<QString, 2> Scuola_Lavoro;
  // Element 0 holds the two-character inventory code of the current run, or an empty string for
  // all inventories.
  std::array<QString, 2> Inventario_Lavoro;
  // The renewal date turned round with the year first, so that comparing two such strings with <
  // and > compares the days. Tasto_CmdOk sets it before the filter, the calculation and the
  // reading of stored results use it.
  QString Dt_Rif_Rinnovo;
  QString Dt_Rif_No_Rinnovo;
  // Set by a revaluation and left as it was by the other job, which is harmless as long as it is
  // read in the revaluation branch of the filter alone.
  QString Dt_Rif_Acquisto;
  // Stands before the first column and after each one. The same text goes to the output functions
  // and into the device state, so it must not change between the heading and the last row.
  QString Br = QStringLiteral("|");
  // Raised before a page is numbered, so starting from 0 the first sheet gets number 1.
  int npag = 0;
  // Number of assets listed so far. It is printed as the first column and, being still 0 at the
  // end, tells Tasto_CmdOk that nothing matched.
  int PrRiga = 0;
  // 0 until output has begun; for a file it makes sure the row of titles is written once.
  int Primst = 0;
  // Lines still free on the current page. Stampa_Riga takes one off by itself, whereas code that
  // writes through Output_Riga has to do it by hand.
  int Cr = 0;
  int Caricamento_In_Corso = 0;
  // The three sums cover the listed assets and start from zero in EsaminaRecord, so they belong to
  // one run.
  double Tot_Carico = 0;
  double Tot_Rivalutato = 0;
  double Tot_Storico = 0;
  long Tot_Beni = 0;
  // The rows used by the run are 2 for the page number, 4 for the selections, 5 for the ruled line
  // and 6 for the column titles.
  output::Righe_Intestazione Righe_Intestazione;
  // The window's own print arrays: no other window can empty them.
  std::array<QString, 11> Parametri_Form;
  // The two-digit codes of the columns, in printing order. The heading, the asset rows and the
  // totals all walk this one string, which is what keeps them aligned.
  std::array<QString, 1> Campi_In_Stampa;
  // Indexed by column code, not by printed position, so leaving out or moving a code in
  // Campi_In_Stampa does not disturb the other widths.
  std::array<int, 13> Lunghezze_Area_1{};
  // The school's revaluation tables by number, as the list of tables shows them.
  Coeff_Riv Tabelle;
  // The cursor over tb_mag_inv. EsaminaRecord opens, advances and closes it, while Filtra_Beni,
  // Rivaluta_Bene and RigaDiStampa_da_Rivalutazioni read the current record from it and must not
  // move it.
  platform::db::Recordset Gen;

  // ---- Procedures -----------------------------------------------------------------------------

  void Leggi_Scuole_Istituto();
  void Leggi_Tabelle(int indice);
  void Leggi_Lista_Inventari(int indice);
  void Leggi_Lista_Categorie();
  void Leggi_Lista_Ubicazioni();
  void Leggi_Tab_Rivalutazioni();
  void Leggi_Tab_Coefficienti();
  void Abilita_Campi();
  void Abilita_TP_Val();

  void Tasto_CmdOk();
  void PreparaIntestazione();
  void EsaminaRecord();
  // The result tells whether the output was completed; the closing messages about the run depend
  // on it.
  bool Chiudi_dispositivo();
  // `Fine` 1 when the person abandoned the run in the estimate dialog.
  void Rivaluta_Bene(int& Fine, double Val_partenza, const QString& Dat_Partenza, int Gia_Rivalutato);
  // Sets `Salta` to 0 when the asset is to be treated and to 1 when it is left out, which includes
  // the case of an error. The value and date passed in are the historical ones, which can differ
  // from those in the record.
  void Filtra_Beni(int& Salta, double Inv_imp, const QString& Inv_Data);
  // Appends to `Riga`, which must already hold the leading separator, and adds the asset to the
  // totals. Calling it twice for one asset would therefore count it twice.
  void RigaDiStampa_da_Rivalutazioni(QString& Riga, double Val_Storico, const QString& Dt_Acq_Storico,
                                     int Gia_Riv);
  // Replaces the content of `Riga`, unlike the builder of the asset rows.
  void RigaDiStampa_Da_Totali(QString& Riga);
  // Takes a line off the page and opens a new page or writes the titles when needed; `Riga` may be
  // changed, as it is completed in place.
  void Stampa_Riga(QString& Riga);
  // Writes at once, without counting the line or looking at the page.
  void Output_Riga(const QString& Riga);
  void Stampa_Fine_Pagina();

  // The table number chosen in Tab_Ri_Sel; 0 for the empty entry.
  int Tabella_Scelta() const;
  // The location id of the chosen entry of Ubicazione_Sel; nothing for the empty entry.
  std::optional<int> Ubicazione_Scelta() const;

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  // Tasto_CmdOk does not use the result and returns by itself after each call; the control passed
  // is the one the message is about.
  bool informa(const QString& testo, platform::Control& campo, bool bip = false);
  void lasciaSegno();
  void cambiaDispositivo(int indice);
  // Writes the two reference dates into the parameter row they came from, when they are real dates
  // that changed.
  void Scrivi_Date_Riferimento();

  platform::Ambiente& ambiente_;
  // Runs parallel to the entries of Tab_Ri_Sel, so filling or reordering the list means doing the
  // same here.
  std::vector<int> numeriTabelle_;  // the table number of each entry of Tab_Ri_Sel (0 for entry 0)
  QList<std::optional<int>> idUbicazioni_;
  // The school and year of the parameter row that supplied the dates, and the dates as read.
  QString scuolaDate_;
  QString annoDate_;
  QString rivDataLetta_;
  QString rivDataLmLetta_;
  bool dateLette_ = false;
  // Per run: assets not valued, factors fitted; the first number of each.
  int nonValutati_ = 0;
  QString primoNonValutato_;
  // Set when Agg_Rec_Rivalutazione reports that it had to adapt a factor; later cases in the same
  // run leave the first number untouched.
  bool fattoreAdattato_ = false;
  QString primoAdattato_;
  // Set after the first successful store, so the reference dates are written back just when a run
  // has really produced results.
  bool risultatiScritti_ = false;
  // Carries the outcome of Rivaluta_Bene to EsaminaRecord, which lists an asset after a
  // revaluation when this is true.
  bool ultimoValutato_ = false;
  bool stampaOttanta_ = false;
};

}  // namespace inventory::revaluation
