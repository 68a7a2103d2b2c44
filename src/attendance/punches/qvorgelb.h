/*
 * Declares a window whose controls are built by the member initialisers themselves, so
 * constructing the object lays out the whole form before the constructor body runs. The person
 * picks a period, a work mode and filters on the staff; the matching employees go into one list,
 * and the punches of the chosen employee into a second list with entry fields beside it. Handlers,
 * checks and the two passes of the coherence check share their data through the form's fields
 * rather than through return values, apart from a few int result codes. Declaration order matters
 * throughout, because a control takes the address of its frame and the frame must already exist.
 * List rows and employee ids are held apart and have to stay in step.
 */
#pragma once

#include "attendance/filtro_dipendenti.h"
#include "attendance/punches/parametri_timbrature.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
// A forward declaration is enough here because the class only holds and receives a reference. A
// source file that calls members of Ambiente needs its full definition.
class Ambiente;
}

namespace attendance::gestione {

// The window "GESTIONE TIMBRATURE": the punches of the staff, typed by hand, read from the files of
// the time clocks, checked for alternating entries and exits, and removed by period. Four works,
// chosen with Tp_Lav: 0 manual entry, 1 acquisition, 2 coherence check, 3 removal.
class QVORGELB : public platform::Form {
 public:
  // The reference is kept in ambiente_ for the life of the form, so the object passed in must
  // outlive the window. Being explicit, the constructor cannot turn an Ambiente into a form by
  // implicit conversion.
  explicit QVORGELB(platform::Ambiente& ambiente);
  ~QVORGELB() override;

  // A bare file name with no folder, so the code that opens the manual has to supply the location.
  // Like the texts below it is static inline: one object shared by every source file that includes
  // this header, with no separate definition in a .cpp file.
  static inline const QString Manuale = QStringLiteral("QVORGELB.pdf");
  // The accented letters sit directly in a QStringLiteral, so the compiler must read this header
  // as UTF-8 or the message comes out garbled.
  static inline const QString Testo_Anno_Non_Valido = QStringLiteral("L'anno indicato non è valido");
  static inline const QString Testo_Periodo_Non_Valido =
      QStringLiteral("Il periodo indicato non è valido. Impossibile proseguire");
  static inline const QString Testo_Fine_Prima_Inizio =
      QStringLiteral("La Data di Fine del periodo deve essere superiore alla data di Inizio periodo");
  static inline const QString Testo_Cognomi =
      QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale");
  static inline const QString Testo_Nessun_Dipendente =
      QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate.");
  // Fixed columns of 20, 20, 6 and 10 characters parted by bars, then one blank column. Rows meant
  // to line up under this heading need the same widths and a fixed-pitch font; a change here has
  // to be matched where the rows of Lista_Dip are composed.
  static inline const QString Intestazione_Dipendenti =
      QStringLiteral("Cognome             |Nome                |Codice|N.Badge   | ");

  // ---- Controls ---------------------------------------------------------------------------------

  platform::Frame& Frm_Periodo = add<platform::Frame>({.name = QStringLiteral("Frm_Periodo"),
                                                       .caption = QStringLiteral("Periodo e Tipo Rilevazioni da Trattare"),
                                                       .grid = {.row = 0, .column = 0}});
  // Members are initialised in the order they are declared, so Frm_Periodo is already bound when
  // its address is taken here. Moving a control above its frame would use a reference that is not
  // yet bound. The designated initialisers also have an order to keep: C++20 wants them in the
  // order in which the struct declares its fields.
  platform::TextBox& Anno_Sel = add<platform::TextBox>({.name = QStringLiteral("Anno_Sel"),
                                                        .frame = &Frm_Periodo,
                                                        .label = QStringLiteral("Anno :"),
                                                        .statusHint = QStringLiteral("Anno di riferimento per i fogli di presenza"),
                                                        .grid = {.row = 0, .column = 0, .width = 5}});
  // The two numbers are the first and last index, both included, so this makes Dt 1 and Dt 2 and
  // no Dt 0. The lambda completes the shared description for each element.
  platform::ControlArray<platform::DateBox> Dt = addArray<platform::DateBox>(
      {.name = QStringLiteral("Dt"), .statusHint = QStringLiteral("<D> = Data del giorno")}, 1, 2,
      [this](platform::ControlSpec& spec) {
        // The frame is a member, which is why this lambda captures this. The lambdas of Tp_Lav and
        // Tp_st need no capture, as their frame is given once in the shared description.
        spec.frame = &Frm_Periodo;
        // Index 1 is the start of the period and anything else the end, which holds only while the
        // array runs from 1 to 2. A third element would also be labelled as an end date.
        spec.label = spec.index == 1 ? QStringLiteral("Da Data ") : QStringLiteral("A Data");
        spec.hint = spec.index == 1 ? QStringLiteral("Data di Inizio ricerca Timbrature per il dip. selezionato")
                                    : QStringLiteral("Data di Fine ricerca timbrature per il dip. selezionato");
        // The index doubles as the row: 1 and 2 fall just below Anno_Sel in row 0 and above the
        // exclusion label in row 3.
        spec.grid = {.row = spec.index, .column = 0};
      });
  platform::Label& Lbl_Escludi = add<platform::Label>({.name = QStringLiteral("Lbl_Escludi"),
                                                       .frame = &Frm_Periodo,
                                                       .caption = QStringLiteral("Escludi Ril.Tipo:"),
                                                       .grid = {.row = 3, .column = 0}});
  // The sense is negative: ticked means that corrections are left out. Escludi_Note works the same
  // way for notes, and the two boxes are independent, so both kinds can be left out together.
  platform::CheckBox& Escludi_Rett = add<platform::CheckBox>(
      {.name = QStringLiteral("Escludi_Rett"),
       .frame = &Frm_Periodo,
       .caption = QStringLiteral("Rettifica"),
       .hint = QStringLiteral("Se attivo, esclude dalla gestione le rilevazioni di tipo Rettifica"),
       .statusHint = QString(),
       .grid = {.row = 4, .column = 0}});
  platform::CheckBox& Escludi_Note = add<platform::CheckBox>(
      {.name = QStringLiteral("Escludi_Note"),
       .frame = &Frm_Periodo,
       .caption = QStringLiteral("Note"),
       .hint = QStringLiteral("Se attivo, esclude dalla gestione le rilevazioni di tipo Note"),
       .statusHint = QString(),
       .grid = {.row = 5, .column = 0}});

  platform::Frame& Frame6 = add<platform::Frame>({.name = QStringLiteral("Frame6"),
                                                  .caption = QStringLiteral("Scelta Lavoro su Timbrature"),
                                                  .grid = {.row = 0, .column = 1}});
  // The indexes 0 to 3 are the work mode numbers themselves, as Lavoro returns them, so the order
  // of the options is part of their meaning. Lavoro can also give -1 when none is chosen, a value
  // that must not be used as an index.
  platform::ControlArray<platform::OptionButton> Tp_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Lav"), .frame = &Frame6, .statusHint = QString()}, 0, 3,
      [](platform::ControlSpec& spec) {
        // The position of a caption decides its mode: titoli[2], "Verifica Coerenza", belongs to
        // mode 2. Swapping two captions would leave the modes as they are and put the wrong name
        // on each.
        static const char* const titoli[] = {"Caricamento/Variazione", "Acquisizione ", "Verifica Coerenza",
                                             "Cancellazione"};
        // Runs parallel to titoli, so both arrays need the same length and order. The hint for
        // mode 2 states the rule of the check: a day with 08:00, 13:00, 14:00 and 18:00 has four
        // punches and passes, while one with only the first three is odd and is reported.
        static const char* const suggerimenti[] = {
            "Consente di caricare o variare le registrazioni esistenti",
            "Consente di acquisire le timbrature scaricate dal Lettore",
            "Verifica che il numero delle timbrature per ogni giorno sia pari",
            "Consente di rimuovere dall'archivio tutte le timbrature del periodo selezionato"};
        // Plain array access without a bounds check: raising the last index of the control array
        // without adding a string to both tables would read past their end.
        spec.caption = QString::fromUtf8(titoli[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.grid = {.row = spec.index, .column = 0};
      });

  platform::Frame& Frm_Timbra = add<platform::Frame>({.name = QStringLiteral("Frm_Timbra"),
                                                      .caption = QStringLiteral("Acquisizione Timbrature da file"),
                                                      .grid = {.row = 0, .column = 2}});
  // The hint's example, 2009-11, is year and month with a dash, seven characters that fit the
  // width of ten. This is a folder name and not a period: the dates to be handled are those in Dt.
  platform::TextBox& Mese_File = add<platform::TextBox>(
      {.name = QStringLiteral("Mese_File"),
       .frame = &Frm_Timbra,
       .label = QStringLiteral("Cartella Timbrature"),
       .hint = QStringLiteral("Nome della cartella contenente il file da elaborare (normalmente uguale al mese del "
                              "periodo di lettura. Es. 2009-11)"),
       .statusHint = QStringLiteral("Nome della cartella che contiene i file da elaborare"),
       .grid = {.row = 0, .column = 0, .width = 10}});
  // One row per punch file. The chosen row matters to Acquisisci when a single file is read; with
  // Importa_tutti ticked the whole list is read instead.
  platform::ListBox& Lista_File =
      add<platform::ListBox>({.name = QStringLiteral("Lista_File"),
                              .frame = &Frm_Timbra,
                              .hint = QStringLiteral("File delle timbrature presenti nella cartella"),
                              .statusHint = QString(),
                              .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 22}});
  platform::CheckBox& Importa_tutti = add<platform::CheckBox>(
      {.name = QStringLiteral("Importa_tutti"),
       .frame = &Frm_Timbra,
       .caption = QStringLiteral("Importa tutti i file della lista"),
       .hint = QStringLiteral("Se attivo, acquisisce le timbrature da tutti i file della lista"),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // By the usual Qt convention the ampersand marks the shortcut letter. The captions of this
  // window use A, R, N, S, C, V, P and F, each once; a new button should take a letter that is
  // still free.
  platform::Button& Cmd_Acq = add<platform::Button>({.name = QStringLiteral("Cmd_Acq"),
                                                     .frame = &Frm_Timbra,
                                                     .caption = QStringLiteral("&Acquisisci le Timbrature"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::Label& Lbl_Lettore = add<platform::Label>({.name = QStringLiteral("Lbl_Lettore"),
                                                       .frame = &Frm_Timbra,
                                                       .caption = QStringLiteral("Rilevatore"),
                                                       .grid = {.row = 4, .column = 0}});
  // Declared without a caption, so it has no text from here and code must set it at run time. The
  // same goes for Ultima_Acq, Nome_Dip and Des_Op; being labels, they show values and take no
  // typing.
  platform::Label& Tp_Lettore = add<platform::Label>(
      {.name = QStringLiteral("Tp_Lettore"), .frame = &Frm_Timbra, .grid = {.row = 4, .column = 1, .width = 14}});
  platform::Label& Lbl_Ultima = add<platform::Label>({.name = QStringLiteral("Lbl_Ultima"),
                                                      .frame = &Frm_Timbra,
                                                      .caption = QStringLiteral("Data Ult. Acquisizione"),
                                                      .grid = {.row = 5, .column = 0}});
  platform::Label& Ultima_Acq = add<platform::Label>(
      {.name = QStringLiteral("Ultima_Acq"), .frame = &Frm_Timbra, .grid = {.row = 5, .column = 1, .width = 10}});

  // The controls in this frame are the criteria for the employee list. Changing one does not by
  // itself alter rows already in Lista_Dip, which are filled by EsaminaRecord.
  platform::Frame& Frm_Sel = add<platform::Frame>({.name = QStringLiteral("Frm_Sel"),
                                                   .caption = QStringLiteral("Selezioni sui Dipendenti"),
                                                   .grid = {.row = 1, .column = 0}});
  // Holds a surname, as its label and hint say, and not an employee code. It is the lower end of
  // the range that Cod_Fi closes.
  platform::TextBox& Cod_In = add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                                                      .frame = &Frm_Sel,
                                                      .label = QStringLiteral("Da Cognome"),
                                                      .hint = QStringLiteral("Cognome iniziale del dipendente da trattare"),
                                                      .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                                                      .grid = {.row = 0, .column = 0, .columnSpan = 3, .width = 16}});
  platform::TextBox& Cod_Fi = add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                                                      .frame = &Frm_Sel,
                                                      .label = QStringLiteral("A  Cognome"),
                                                      .hint = QStringLiteral("Cognome finale del dipendente da trattare"),
                                                      .statusHint = QStringLiteral("Cognome Finale del Dipendente"),
                                                      .grid = {.row = 1, .column = 0, .columnSpan = 3, .width = 16}});
  // Three options for the kind of staff: 0 for a.t.a., 1 for teachers, 2 for both. The value 2 is
  // a choice of its own and not a sum of the others, so code testing for teachers must accept both
  // 1 and 2.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Sel, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const titoli[] = {"Pers. Ata", "Docenti", "Doc.+Ata"};
        static const char* const suggerimenti[] = {"Tratta solo il personale a.t.a.", "Tratta solo il personale docente",
                                                   "Tratta i docenti e il personale a.t.a."};
        spec.caption = QString::fromUtf8(titoli[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        // The options lie side by side, with the index as column 0 to 2. That is why the surname
        // boxes, the school box and the search button in this frame span three columns.
        spec.grid = {.row = 2, .column = spec.index};
      });
  // Ticked means that suspended employees are left out, the opposite of what the member name
  // suggests. Reading the value as "include the suspended" would invert the filter.
  platform::CheckBox& Sospesi = add<platform::CheckBox>({.name = QStringLiteral("Sospesi"),
                                                         .frame = &Frm_Sel,
                                                         .caption = QStringLiteral("Escluso Sospesi"),
                                                         .hint = QStringLiteral("Esclude dalla lista i dipendenti Sospesi"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                                                            .frame = &Frm_Sel,
                                                            .label = QStringLiteral("Sede"),
                                                            .statusHint = QString(),
                                                            .grid = {.row = 4, .column = 0, .columnSpan = 3, .width = 24}});
  platform::Button& Ricerca = add<platform::Button>({.name = QStringLiteral("Ricerca"),
                                                     .frame = &Frm_Sel,
                                                     .caption = QStringLiteral("&Ricerca"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 5, .column = 0, .columnSpan = 3}});

  platform::Frame& Lista_Pers = add<platform::Frame>({.name = QStringLiteral("Lista_Pers"),
                                                      .caption = QStringLiteral("Lista Dipendenti selezionati (da trattare)"),
                                                      .grid = {.row = 1, .column = 1, .columnSpan = 2}});
  // The caption is taken from the static text, so heading and constant cannot drift apart.
  platform::Label& Testata_Dip = add<platform::Label>({.name = QStringLiteral("Testata_Dip"),
                                                       .frame = &Lista_Pers,
                                                       .caption = Intestazione_Dipendenti,
                                                       .grid = {.row = 0, .column = 0}});
  // The ids belonging to these rows are not read from the row text but kept in Id_Lista_Dip, at
  // the same position.
  platform::ListBox& Lista_Dip = add<platform::ListBox>({.name = QStringLiteral("Lista_Dip"),
                                                         .frame = &Lista_Pers,
                                                         .statusHint = QString(),
                                                         .grid = {.row = 1, .column = 0, .width = 60}});

  platform::Frame& Lista_Scr = add<platform::Frame>({.name = QStringLiteral("Lista_Scr"),
                                                     .caption = QStringLiteral("Lista Timbrature del Dipendente "),
                                                     .grid = {.row = 2, .column = 0, .columnSpan = 3}});
  platform::Label& Nome_Dip = add<platform::Label>(
      {.name = QStringLiteral("Nome_Dip"), .frame = &Lista_Scr, .grid = {.row = 0, .column = 0, .width = 40}});
  platform::ListBox& List_Cred =
      add<platform::ListBox>({.name = QStringLiteral("List_Cred"),
                              .frame = &Lista_Scr,
                              .hint = QStringLiteral("Timbrature del dipendente nel periodo"),
                              .statusHint = QString(),
                              .grid = {.row = 1, .column = 0, .width = 54}});
  // A frame inside a frame: its parent is Lista_Scr, so it has to come after it. The span of four
  // columns matches the four buttons at columns 1 to 4 of the row below.
  platform::Frame& Frame2 = add<platform::Frame>(
      {.name = QStringLiteral("Frame2"), .frame = &Lista_Scr, .grid = {.row = 1, .column = 1, .columnSpan = 4}});
  // Shares the control name Dt with the period dates but carries index 0, which the array leaves
  // free by starting at 1. In code it is a separate member: the date of the punch being edited is
  // Dt0 and is not an element of the array Dt.
  platform::DateBox& Dt0 = add<platform::DateBox>({.name = QStringLiteral("Dt"),
                                                   .index = 0,
                                                   .frame = &Frame2,
                                                   .label = QStringLiteral("Data"),
                                                   .statusHint = QStringLiteral("<D> = Data del giorno"),
                                                   .grid = {.row = 0, .column = 0}});
  // Only the name is shared here, because the three boxes differ in frame, label and width. Index
  // 0 is the time, 1 the kind of punch, and 2 the kind to be removed, which has no part in editing
  // a punch.
  platform::ControlArray<platform::TextBox> Ora = addArray<platform::TextBox>(
      {.name = QStringLiteral("Ora")}, 0, 2, [this](platform::ControlSpec& spec) {
        // This box is placed among the work modes in Frame6: the four options fill rows 0 to 3, so
        // it takes row 4. Its hint offers N, R and T to limit a removal to one kind, a different
        // set from the E, U, N and R of the entry box, so the two cannot share one list of valid
        // letters.
        if (spec.index == 2) {
          spec.frame = &Frame6;
          spec.label = QStringLiteral("Tipo");
          spec.hint = QStringLiteral(
              "digitare <N>ota o <R>ettifica o <T>elefonate per cancellare solo il tipo di scritture corrispondenti");
          spec.grid = {.row = 4, .column = 0, .width = 3};
        } else {
          // Both remaining boxes go beside the punch list in Frame2, along with the date, the code
          // and its description.
          spec.frame = &Frame2;
          spec.label = spec.index == 0 ? QStringLiteral("Ora") : QStringLiteral("E/U/N/R");
          // Row 0 of Frame2 holds the date, hence the 1 added to the index: the time lands in row
          // 1 and the kind in row 2, with Id_Op following in row 3. Eight characters leave room
          // for a time written hh:mm:ss.
          spec.grid = {.row = 1 + spec.index, .column = 0, .width = spec.index == 0 ? 8 : 3};
        }
      });
  platform::TextBox& Id_Op = add<platform::TextBox>({.name = QStringLiteral("Id_Op"),
                                                     .frame = &Frame2,
                                                     .label = QStringLiteral("Codice"),
                                                     .grid = {.row = 3, .column = 0, .width = 6}});
  platform::Label& Des_Op = add<platform::Label>(
      {.name = QStringLiteral("Des_Op"), .frame = &Frame2, .grid = {.row = 4, .column = 0, .width = 24}});
  platform::Button& Nuovo = add<platform::Button>({.name = QStringLiteral("Nuovo"),
                                                   .frame = &Lista_Scr,
                                                   .caption = QStringLiteral("&Nuovo  Rec."),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 2, .column = 1}});
  platform::Button& Salva = add<platform::Button>({.name = QStringLiteral("Salva"),
                                                   .frame = &Lista_Scr,
                                                   .caption = QStringLiteral("&Salva"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 2, .column = 2}});
  platform::Button& Rimuovi = add<platform::Button>({.name = QStringLiteral("Rimuovi"),
                                                     .frame = &Lista_Scr,
                                                     .caption = QStringLiteral("&Cancella"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 2, .column = 3}});
  platform::Button& Cmd_Ret = add<platform::Button>({.name = QStringLiteral("Cmd_Ret"),
                                                     .frame = &Lista_Scr,
                                                     .caption = QStringLiteral("&Visualizza Rettifiche"),
                                                     .hint = QStringLiteral("Visualizza le rettifiche del dipendente in esame"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 2, .column = 4}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 0, .columnSpan = 3}});
  platform::Button& Altre_Sel4 = add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                                                        .frame = &Frm_Comandi,
                                                        .caption = QStringLiteral("&Parametri"),
                                                        .hint = QStringLiteral("Consente di variare i parametri della procedura"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 0, .column = 0}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frm_Comandi,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale della procedura"),
                                                  .statusHint = QString(),
                                                  .grid = {.row = 0, .column = 1}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine Lavoro"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 2}});
  // Explains a mark that appears in the punch rows. If the code composing those rows changes its
  // mark, this caption and the one of Nota have to change with it, or the legend misleads.
  platform::Label& Label16 = add<platform::Label>({.name = QStringLiteral("Label16"),
                                                   .frame = &Frm_Comandi,
                                                   .caption = QStringLiteral("(#)=Vedi nota/rettifica collegata"),
                                                   .grid = {.row = 0, .column = 3}});
  platform::Label& Nota = add<platform::Label>({.name = QStringLiteral("Nota"),
                                                .frame = &Frm_Comandi,
                                                .caption = QStringLiteral("(*)=Scritture inserite da utente"),
                                                .grid = {.row = 0, .column = 4}});
  // Closes the outer grid, which is three columns wide: three frames in row 0, the selections plus
  // a list of two columns in row 1, then full-width rows 2, 3 and 4. A frame added at the top
  // level has to respect these spans.
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 4, .column = 0, .columnSpan = 3}});

  // ---- Form state -------------------------------------------------------------------------------

  QString Dt_In_R;  // first and last day of the period, yyyymmdd
  // Written as yyyymmdd, dates compare correctly as plain text: "20091130" sorts before
  // "20091201". Esamina_Rettifiche wants its days with dashes, so these values must be converted
  // before being passed on, 20091105 becoming 2009-11-05.
  QString Dt_Fi_R;
  // Held by value, so the full type has to be known here and its header is included, where a
  // forward declaration would not do.
  Parametri_Timbrature Parametri;
  // Ten slots, indexes 0 to 9, each an empty string at first. Access with square brackets is
  // unchecked, so a number coming from stored data has to be tested against this range before it
  // is used.
  std::array<QString, 10> Nomi_Rilevatori;
  QString Cod_Os_Assb = QStringLiteral("SS");
  QString Cod_Doc_Ata_Assb = QStringLiteral("1");
  // The int members here carry explicit starting values because an int without an initialiser
  // would begin with an indeterminate value.
  int Tipo_Personale = 0;
  int Categoria_Proposta = 0;
  QString Cod_Dip;          // the employee whose punches are listed
  // Parallel to Lista_Dip: the row at position 3 is the employee with the id at position 3. The
  // two must be cleared, filled and reordered together; if one slips, a click on a row would bring
  // up the punches of somebody else.
  QStringList Id_Lista_Dip; // the ids of Lista_Dip, in list order
  int In_Variazione = 0;
  QString Ultima_Timbratura_Incoerente;
  QString Tipo_Da_Rimuovere;
  // Thirteen slots let the month numbers 1 to 12 serve directly as indexes, leaving slot 0 over.
  // The empty braces set all of them to zero, so the array has no useful content until it is
  // filled.
  std::array<int, 13> Giorni_Mesi{};
  int Caricamento_In_Corso = 0;
  int StampatoQualcosa = 0;

  // ---- Procedures -------------------------------------------------------------------------------

  void leggi_tb_peo_parm();
  void Crea_Tot_Giorni_Mesi();
  void Leggi_Scuole_Istituto();
  void leggi_Parametri_Area();
  // The work mode now chosen in Tp_Lav (-1 none).
  int Lavoro() const;
  // Fills Lista_Dip with the employees of the selections.
  void EsaminaRecord();
  // The selections of the employee filter as the window holds them.
  Selezioni_Dipendenti Selezioni() const;
  // Lists the punch files; `fine` 1 when the exchange folder cannot be used.
  void Leggi_Lista_File(int& fine);
  // False, after telling the person, when a date of the period is empty or the end is before the start.
  bool Periodo_Valido();
  void Azzera_Campi();
  // The punch list of the employee: returns the stop flag of the coherence check (1 at a day with
  // an odd count, which it reports and prepares for a new punch).
  int Carica_Lista_Operazioni(const QString& dipendente);
  void Carica_Orario_Su_Form();
  void Prepara_X_Nuovo_Rec();
  // Checks the entry fields and saves the punch: 0 saved, 1 no date, 2 no time, 3 no valid kind,
  // 4 already stored (or, in the coherence check, every second of the minute taken).
  int Verifica_E_Salva_Timbratura();
  // Writes "Vista_Ret.log" with the employee's corrections and notes of the period (days
  // yyyy-mm-dd); `tp_vis` 0 opens it at once, 1 (the coherence check) asks first, once an employee
  // per check.
  void Esamina_Rettifiche(int tp_vis, const QString& dipendente, const QString& dt_i, const QString& dt_f,
                          const QString& nome);
  // Remembers for which employees the coherence check has already asked about showing the
  // corrections. As the question is put once an employee per check, the list has to be empty when
  // a new check starts, otherwise employees from the previous one would be passed over.
  QStringList Dip_Rettifiche;
  // The coherence check: the first pass stops at an odd day (1), else the second pass renumbers.
  int Ciclo_x_Verifica_Coerenza();
  // Its int result can carry the stop flag out of a pass, which Esamina_x_T_EU, returning nothing,
  // cannot do. Stopping has to come before any renumbering: with 08:00, 13:00 and 14:00,
  // alternating entry and exit would leave the last entry without its exit.
  int Esamina_X_Controllo();
  void Esamina_x_T_EU();  // the employees already offered their corrections during a check
  // "&Acquisisci le Timbrature": reads the chosen file, or every file of the list.
  void Acquisisci();
  // The native path of a punch file of the list.
  QString Percorso_File(const QString& nome) const;

 protected:
  // The base class reaches this by a virtual call. Such a call made from the base constructor
  // would not arrive here, since the derived part does not exist yet at that point.
  void onLoad() override;

 private:
  void collegaEventi();
  // The parameter is an index of Tp_Lav, so it has the range 0 to 3 and the same meaning as the
  // value of Lavoro.
  void sceltaLavoro(int indice);
  void lasciaAnno();
  void lasciaData(int indice);
  void cliccaRicerca();
  void lasciaMeseFile();
  void mostraParametri();
  void info(const QString& testo);
  void offriRinomina(const QString& nome);
  void cliccaDipendente();
  void cliccaTimbratura();
  void lasciaOra();
  void lasciaTipo();
  void lasciaCodice();
  void lasciaTipoDaRimuovere();
  void cliccaSalva();
  void cliccaRimuovi();
  void notaTimbratura();
  void rimuovi();
  bool offriTurnoNotturno();
  void dopoCoerenza(int fine);
  // The code list of F6 in the code field, or of a click on its label "Codice".
  void listaCodici(bool daEtichetta);
  // Takes a complete path, whereas percorsoLog takes a name such as "Vista_Ret.log" and gives the
  // path. A bare name has to go through percorsoLog first. The bool result lets the caller tell
  // success from failure.
  bool apriLog(const QString& percorso);
  QString percorsoLog(const QString& nome) const;

  // A reference member cannot be bound again, so a form stays with the Ambiente it was built with
  // and cannot be assigned from another form.
  platform::Ambiente& ambiente_;
  bool anno_rifiutato_ = false;
};

}  // namespace attendance::gestione
