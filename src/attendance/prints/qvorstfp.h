/*
 * Declares the attendance print window, whose member initialisers also describe the screen layout.
 * What the operator selects goes through statoDaControlli into Stato, the state a print routine
 * such as Stampa_Riepilogo takes by reference together with an output object. Tasto_CmdOk drives a
 * run: it checks the input, prepares the output device, works through the staff with EsaminaRecord
 * or day by day with Stampa_Per_Giorno, and closes the output. Carry-over entries gather in
 * Scritture_Ripresa and are written by Registra_Ripresa_Saldi once the run is over. Declaration
 * order matters, because a control placed in a frame takes the address of that frame.
 */
#pragma once

#include "attendance/prints/intestazioni.h"
#include "attendance/prints/note.h"
#include "attendance/prints/pagina.h"
#include "attendance/prints/riepilogo.h"
#include "attendance/prints/stato_stampa.h"
#include "attendance/prints/timbrature.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace platform {
// A forward declaration is enough while this header only uses Ambiente by reference; a source that
// calls into it must include the full definition, as riepilogo.cpp does.
class Ambiente;
}

namespace attendance::prints {

// The attendance print window "STAMPA FOGLI PRESENZA": monthly sheets and summary, punch listings by
// employee and by day, notes and calls, for one month and a selection of the staff.
class QVORSTFP : public platform::Form {
 public:
  // The controls are initialised in declaration order before ambiente_, which stands near the end
  // of the class, so a control's initialiser must not read ambiente_. The environment is kept by
  // reference and has to outlive the window.
  explicit QVORSTFP(platform::Ambiente& ambiente);
  ~QVORSTFP() override;

  // These shared texts are static inline members: one definition serves every source that includes
  // the header, and they can be read without a window object.
  static inline const QString Titolo = QStringLiteral("STAMPA FOGLI PRESENZA");
  // A bare file name with no folder; the code that opens the manual has to supply the location.
  static inline const QString Manuale = QStringLiteral("QVORSTFP.PDF");
  static inline const QString Testo_Ora_Errata = QStringLiteral("Indicare l'ora nel formato hh:mm");
  static inline const QString Testo_Periodo_Errato =
      QStringLiteral("La Data di Fine del periodo deve essere superiore alla data di Inizio periodo");
  // Solo_Da_Utente is created with this caption and with the hint constant that follows, so a
  // change here shows on the box as soon as the window opens.
  static inline const QString Didascalia_Solo_Utente = QStringLiteral("Solo Scritture inserite da Utente ");
  static inline const QString Suggerimento_Solo_Utente =
      QStringLiteral("Se attivo stampa solo le timbrature inserite manualmente dall'utente.");
  static inline const QString Didascalia_Cellulari = QStringLiteral("Solo Telefonate verso Cellurari   ");
  static inline const QString Suggerimento_Cellulari =
      QStringLiteral("Se attivo stampa solo le tlefonate verso numeri cellulari.");

  // ---- Controls ---------------------------------------------------------------------------------

  platform::Frame& Frm_Tipo = add<platform::Frame>({.name = QStringLiteral("Frm_Tipo"),
                                                    .caption = QStringLiteral("Scelta Tipo Stampa"),
                                                    .grid = {.row = 0, .column = 0}});
  // The two numbers are the lowest and the highest index, both included, so 0 and 4 give five
  // buttons. The function completes the shared spec for one button at a time, and spec.index tells
  // which one is being built.
  platform::ControlArray<platform::OptionButton> Sce_St = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Sce_St"), .frame = &Frm_Tipo, .statusHint = QString()}, 0, 4,
      [](platform::ControlSpec& spec) {
        // The position in this table is the number of the print kind, from 0 for the monthly
        // sheets to 4 for the notes. Reordering the captions changes what a button says but not
        // which kind it selects. Raising the upper bound without adding a caption would read past
        // the end of the array.
        static const char* const captions[] = {"Fogli Presenza Mens.", "Riepilogo Mensile",
                                               "Timbr. per Dipendente", "Timbr. per Giorno",
                                               "Note/Rettifiche/Telefonate"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        // Only the last button gets a hint here; the other four keep what the shared spec gives
        // them.
        if (spec.index == 4)
          spec.hint = QStringLiteral(
              "Riporta la lista delle Note sulle uscite, le Rettifiche, le Segnalazioni e le "
              "Telefonate del periodo impostato");
        // Using the index as the row stacks the buttons vertically, whereas Tp_st and dstampa use
        // it as the column and run across.
        spec.grid = {.row = spec.index, .column = 0};
      });

  // Controls inside a frame count rows and columns from 0 again, so moving the frame in the
  // window's grid leaves the arrangement of its contents alone.
  platform::Frame& Frm_Sel = add<platform::Frame>({.name = QStringLiteral("Frm_Sel"),
                                                   .caption = QStringLiteral("Selezioni"),
                                                   .grid = {.row = 0, .column = 1}});
  // The spec is filled with designated initialisers, and C++ requires those in the order the
  // struct declares its fields. The order seen here (name, frame, label, hint, statusHint, grid)
  // has to be kept when a setting is added, or the code does not compile. The year itself arrives
  // as text and needs converting before it can be used as a number.
  platform::TextBox& Anno_Sel =
      add<platform::TextBox>({.name = QStringLiteral("Anno_Sel"),
                              .frame = &Frm_Sel,
                              .label = QStringLiteral("Anno :"),
                              .hint = QStringLiteral("Anno di riferimento per il servizio. "),
                              .statusHint = QStringLiteral("Anno di riferimento per i fogli di presenza"),
                              .grid = {.row = 0, .column = 0, .width = 5}});
  // No months are given here. Leggi_Mesi called with 0 fills the list, so that call has to come
  // before the chosen month is read.
  platform::ComboBox& Mese_Sel = add<platform::ComboBox>({.name = QStringLiteral("Mese_Sel"),
                                                          .frame = &Frm_Sel,
                                                          .label = QStringLiteral("Mese di"),
                                                          .statusHint = QString(),
                                                          .grid = {.row = 0, .column = 1, .width = 12}});
  platform::Label& Lb_Dt = add<platform::Label>({.name = QStringLiteral("Lb_Dt"),
                                                 .frame = &Frm_Sel,
                                                 .caption = QStringLiteral("Data di Stampa"),
                                                 .grid = {.row = 0, .column = 2}});
  // This date goes at the foot of the document and is independent of the period reported, which
  // comes from the year and the month.
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Sel,
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 3}});
  // A frame inside a frame: it belongs to Frm_Sel and takes all four columns of its row 1. Frm_Sel
  // must stay declared above it, since its reference has to be bound before its address is taken.
  platform::Frame& Frm_Ricerca = add<platform::Frame>({.name = QStringLiteral("Frm_Ricerca"),
                                                       .frame = &Frm_Sel,
                                                       .caption = QStringLiteral("Ricerca su:"),
                                                       .grid = {.row = 1, .column = 0, .columnSpan = 4}});
  // Indexes 0 and 1 are separate groups of staff and 2 is both together, so a test for one group
  // must also let 2 through.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Ricerca, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        // Captions and hints are parallel tables read with the same index; an entry added to one
        // needs its partner in the other, and the upper bound must grow with them.
        static const char* const captions[] = {"Ata", "Doc", "Doc.+Ata"};
        static const char* const hints[] = {"Tratta solo il personale a.t.a.",
                                            "Tratta solo il personale docente",
                                            "Tratta i docenti e il personale a.t.a."};
        // The conversion happens at run time because QStringLiteral accepts only a literal, not an
        // entry looked up in a table.
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Column 3 puts the box just after the three Tp_st buttons, which take columns 0 to 2. A fourth
  // button would fall into this same cell.
  platform::CheckBox& Sospesi = add<platform::CheckBox>({.name = QStringLiteral("Sospesi"),
                                                         .frame = &Frm_Ricerca,
                                                         .caption = QStringLiteral("Escludi i Sospesi"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 0, .column = 3}});
  // Surname and name share row 2, two columns each. Testo_Apostrofo is the refusal that covers
  // both fields when the text contains an apostrophe.
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frm_Sel,
                              .label = QStringLiteral("Cognome"),
                              .hint = QStringLiteral("Cognome del dipendente da trattare"),
                              .statusHint = QStringLiteral("Cognome del/i Dipendente/i da Trattare"),
                              .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 24}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frm_Sel,
                              .label = QStringLiteral(" e Nome"),
                              .hint = QStringLiteral("Nome del dipendente da trattare"),
                              .statusHint = QStringLiteral("Nome del Dipendente da trattare"),
                              .grid = {.row = 2, .column = 2, .columnSpan = 2, .width = 20}});
  // An optional restriction: while nothing is chosen, the place of service plays no part in
  // selecting the staff. The qualification and appointment boxes that follow work the same way,
  // and all three are created without entries, so their lists have to be loaded before use.
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Scuola_Sel"),
       .frame = &Frm_Sel,
       .label = QStringLiteral("Sede servizio"),
       .hint = QStringLiteral("Se impostato esamina solo il personale che è in servizio nella sede"),
       .grid = {.row = 3, .column = 0, .columnSpan = 4, .width = 50}});
  platform::ComboBox& Qualifica_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Qualifica_Sel"),
       .frame = &Frm_Sel,
       .label = QStringLiteral("Qualifica Retr."),
       .hint =
           QStringLiteral("Se impostato esamina solo il personale che ha la qualifica retributiva impostata"),
       .grid = {.row = 4, .column = 0, .columnSpan = 4, .width = 50}});
  platform::ComboBox& Tipo_Nomina_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Tipo_Nomina_Sel"),
       .frame = &Frm_Sel,
       .label = QStringLiteral("Tipo Nomina"),
       .hint = QStringLiteral("Se impostata esamina solo il personale che è ha il tipo di nomina scelto"),
       .grid = {.row = 5, .column = 0, .columnSpan = 4, .width = 50}});

  // These selections narrow the punches and notes that are read, while those in Frm_Sel decide
  // whose they are.
  platform::Frame& Frm_Timbra = add<platform::Frame>({.name = QStringLiteral("Frm_Timbra"),
                                                      .caption = QStringLiteral("Selezioni su Timbrature"),
                                                      .grid = {.row = 1, .column = 0}});
  // Element 0 is the start of the period and element 1 its end. Setta_Da_A_Data sets the period
  // from the month and year, so dates typed by hand last only until that method runs again.
  platform::ControlArray<platform::DateBox> Dt = addArray<platform::DateBox>(
      {.name = QStringLiteral("Dt"),
       .frame = &Frm_Timbra,
       .statusHint = QStringLiteral("<D> = Data del giorno")},
      0, 1, [](platform::ControlSpec& spec) {
        // The test is only for index 0, so any other index takes the end-of-period texts; a third
        // box would also be labelled as an end date.
        spec.label = spec.index == 0 ? QStringLiteral("Da Data") : QStringLiteral("A Data ");
        spec.hint = spec.index == 0 ? QStringLiteral("Data di Inizio lettura delle timbrature")
                                    : QStringLiteral("Data di fine lettura delle timbrature");
        spec.grid = {.row = 0, .column = spec.index};
      });
  // This label also acts as a button: its hint offers the list of operations on a click, the list
  // that F6 offers from inside Id_Op.
  platform::Label& Cod_Op = add<platform::Label>({.name = QStringLiteral("Cod_Op"),
                                                  .frame = &Frm_Timbra,
                                                  .caption = QStringLiteral("Codice Giustificativo:"),
                                                  .hint = QStringLiteral("Un Click per lista Operazioni"),
                                                  .grid = {.row = 1, .column = 0}});
  platform::TextBox& Id_Op = add<platform::TextBox>(
      {.name = QStringLiteral("Id_Op"),
       .frame = &Frm_Timbra,
       .hint = QStringLiteral("Se indicato, limita la stampa alle timbrature con il codice impostato"),
       .statusHint = QStringLiteral("Indicare il codice delle operazioni da Stampare. <F6>=Lista Codici"),
       .grid = {.row = 1, .column = 1, .width = 5}});
  // Created without a caption, so it shows nothing until code gives it a text.
  platform::Label& Des_Op = add<platform::Label>({.name = QStringLiteral("Des_Op"),
                                                  .frame = &Frm_Timbra,
                                                  .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // Works as a pair with Id_Ora: this box holds the comparison, the other the hour, and Passa_Ora
  // applies both to a time. The inclusive comparisons are written with the equals sign first, =>
  // and =<, so code that matches this text must look for those spellings rather than >= and <=.
  platform::TextBox& Segno = add<platform::TextBox>(
      {.name = QStringLiteral("Segno"),
       .frame = &Frm_Timbra,
       .label = QStringLiteral("Ora delle Timbrature"),
       .hint = QStringLiteral("Segni Ammessi: =;<;>;<>;=>;=<"),
       .statusHint = QStringLiteral("Segni Ammessi sulla selezione dell'ora: (=)-(<)-(>)-(<>)-(=>)-(=<)"),
       .grid = {.row = 2, .column = 0, .width = 3}});
  // The hour is kept as text in the form hh:mm; Testo_Ora_Errata is the message that asks for this
  // format.
  platform::TextBox& Id_Ora = add<platform::TextBox>(
      {.name = QStringLiteral("Id_Ora"),
       .frame = &Frm_Timbra,
       .hint = QStringLiteral("Orario di riferimento per le timbrature da stampare nel formato hh:mm"),
       .statusHint = QStringLiteral("Indicare l'ora di riferimento nel formato hh:mm"),
       .grid = {.row = 2, .column = 1, .width = 6}});
  platform::Label& Lb_Tp_T = add<platform::Label>({.name = QStringLiteral("Lb_Tp_T"),
                                                   .frame = &Frm_Timbra,
                                                   .caption = QStringLiteral("Scelta Tipo Timbrature (E-U)"),
                                                   .grid = {.row = 3, .column = 0}});
  // One letter picks one kind: E for entries, U for exits, N for notes, R for corrections, T for
  // phone calls. Leaving it empty does not mean everything: phone calls are left out and have to
  // be asked for with T.
  platform::TextBox& T_EU = add<platform::TextBox>(
      {.name = QStringLiteral("T_EU"),
       .frame = &Frm_Timbra,
       .hint =
           QStringLiteral("Solo Tipo timbrature: <E>= Entrate <U>= Uscite <N>= Note  <R>= Retifiche   <T>= "
                          "Telefonate <>= Tutte  escluse le telefonate"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 1, .width = 3}});
  platform::CheckBox& Solo_Da_Utente = add<platform::CheckBox>({.name = QStringLiteral("Solo_Da_Utente"),
                                                                .frame = &Frm_Timbra,
                                                                .caption = Didascalia_Solo_Utente,
                                                                .hint = Suggerimento_Solo_Utente,
                                                                .statusHint = QString(),
                                                                .grid = {.row = 4, .column = 0}});
  // This concerns the reports (Segnalazioni), which the hint of print kind 4 lists beside notes,
  // corrections and phone calls.
  platform::CheckBox& No_Prese_In_Carico = add<platform::CheckBox>(
      {.name = QStringLiteral("No_Prese_In_Carico"),
       .frame = &Frm_Timbra,
       .caption = QStringLiteral("Solo Segnalazioni non prese in carico"),
       .hint = QStringLiteral("Se attivo limita la stampa alle Segnalazioni non prese in carico da nessuno"),
       .statusHint = QString(),
       .grid = {.row = 4, .column = 1, .columnSpan = 2}});
  platform::TextBox& Filtro_su_Nota =
      add<platform::TextBox>({.name = QStringLiteral("Filtro_su_Nota"),
                              .frame = &Frm_Timbra,
                              .label = QStringLiteral("Testo da Ricercare sulle Scritture"),
                              .hint = QStringLiteral("indicare il testo da ricercare nelle scritture"),
                              .statusHint = QStringLiteral("Indicare il testo da ricercare nelle note"),
                              .grid = {.row = 5, .column = 0, .columnSpan = 3, .width = 30}});
  // This is a separate choice from Ok_Da_Contatori beside it: one has the punches of the month
  // examined, the other concerns the stored monthly totals.
  platform::CheckBox& Conta_Timb = add<platform::CheckBox>(
      {.name = QStringLiteral("Conta_Timb"),
       .frame = &Frm_Timbra,
       .caption = QStringLiteral("Conta Le Timbrature "),
       .hint = QStringLiteral("Se attivo la procedura esamina anche le timbrature del mese"),
       .statusHint = QString(),
       .grid = {.row = 6, .column = 0}});
  // The engine flag of the same name has two effects in Stampa_Riepilogo: the previous month's
  // running totals are read before the days are added up, and the new totals are saved after the
  // row is printed. A summary run with the flag on therefore changes stored data as well as
  // printing.
  platform::CheckBox& Ok_Da_Contatori =
      add<platform::CheckBox>({.name = QStringLiteral("Ok_Da_Contatori"),
                               .frame = &Frm_Timbra,
                               .caption = QStringLiteral("Salva Progressivi Mensili"),
                               .statusHint = QString(),
                               .grid = {.row = 6, .column = 1, .columnSpan = 2}});
  platform::CheckBox& Incoerenze =
      add<platform::CheckBox>({.name = QStringLiteral("Incoerenze"),
                               .frame = &Frm_Timbra,
                               .caption = QStringLiteral("Salta Timbrature incoerenti"),
                               .statusHint = QString(),
                               .grid = {.row = 7, .column = 0}});

  platform::Frame& Frm_Altre = add<platform::Frame>({.name = QStringLiteral("Frm_Altre"),
                                                     .caption = QStringLiteral("Altre Selezioni"),
                                                     .grid = {.row = 1, .column = 1}});
  // The holiday summary goes at the foot of the attendance sheet, so it belongs to the sheets and
  // is not a listing of its own.
  platform::CheckBox& Stampa_Riepilogo_Ferie = add<platform::CheckBox>(
      {.name = QStringLiteral("Stampa_Riepilogo_Ferie"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Stampa Riepilogo Ferie su Tabulato"),
       .hint = QStringLiteral(
           "Se attivo Riassume in calce al foglio di Presenza la situazione delle ferie del dipendente"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  // Ticking this box switches checks off: when it is on, the punches are printed as they are, with
  // no control on them.
  platform::CheckBox& Stampa_Tutto = add<platform::CheckBox>(
      {.name = QStringLiteral("Stampa_Tutto"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Non esegue controlli sulle timbrature"),
       .hint = QStringLiteral("Se attiva la procedura stampa le timbrature senza eseguire nessun controllo"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0}});
  // With the engine flag of the same name on, Stampa_Riepilogo turns each employee's balance into
  // opening entries and returns them. They are held in Scritture_Ripresa and stored together at
  // the end, so a run that stops halfway has written none of them.
  platform::CheckBox& Rip_Saldo = add<platform::CheckBox>(
      {.name = QStringLiteral("Rip_Saldo"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Ripresa Saldi"),
       .hint = QStringLiteral(
           "Se attiva la procedura riporta a nuovo i saldi dei debiti/crediti alla data indicata"),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 0}});
  // The notes meant here are the fixed ones kept in the parameters, not the employees' notes
  // listed by print kind 4.
  platform::CheckBox& St_Note = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Note"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Stampa Annotazioni in calce ai Fogli"),
       .hint = QStringLiteral("Se attiva stampa in calce ai fogli di presenza le note caricate in parametri"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 0}});
  // When on, the operator confirms which employees are printed. The carry-over locks this box, so
  // while Rip_Saldo is active its state need not be the operator's own choice; that one is
  // remembered in pilotaPrima_.
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Chiedi Conferma sui Dip.da Trattare"),
       .hint = QStringLiteral("Se attiva consente di scegliere i dipendenti da mettere in stampa"),
       .statusHint = QString(),
       .grid = {.row = 4, .column = 0}});
  // By the usual Windows and Qt convention the ampersand marks the next letter as the keyboard
  // shortcut. &Imposta, &OK and &Fine use I, O and F, so a new button needs a letter other than
  // these and P.
  platform::Button& Altre_Sel4 = add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                                                        .frame = &Frm_Altre,
                                                        .caption = QStringLiteral("&Parametri"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 5, .column = 0}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Altre,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 5, .column = 1}});

  platform::Frame& Frm_Dir_St = add<platform::Frame>({.name = QStringLiteral("Frm_Dir_St"),
                                                      .caption = QStringLiteral("Direzione Stampa"),
                                                      .grid = {.row = 2, .column = 0}});
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Dir_St, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        // The order gives the index its meaning: 0 is the printer, 1 the screen and 2 a file. Code
        // that branches on the device number depends on it.
        static const char* const captions[] = {"Stampa", "Video", "File"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // The box takes the character's decimal code, not the character itself: 124 stands for the
  // vertical bar and 9 for a tab. It sits in column 3 because the three device buttons fill
  // columns 0 to 2.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Dir_St,
       .label = QStringLiteral("Separat.di Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo nel "
                          "file Generato o stampato (consigliato 124 o 9)"),
       .grid = {.row = 0, .column = 3, .width = 4}});
  platform::Frame& Frm_Sce_St = add<platform::Frame>({.name = QStringLiteral("Frm_Sce_St"),
                                                      .caption = QStringLiteral("Stampante Scelta"),
                                                      .grid = {.row = 2, .column = 1}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Sce_St,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  // Has no caption at creation, like Des_Op, so the text has to be set at run time.
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Sce_St, .grid = {.row = 0, .column = 1}});

  // This frame has no title and serves only to keep the two closing buttons together.
  platform::Frame& Frm_Ok =
      add<platform::Frame>({.name = QStringLiteral("Frm_Ok"), .grid = {.row = 3, .column = 1}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .frame = &Frm_Ok,
                                                   .caption = QStringLiteral("&OK"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Ok,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 1}});
  // Spans both columns of the window's grid, below the frames.
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 4, .column = 0, .columnSpan = 2}});

  // ---- Window state -----------------------------------------------------------------------------

  Stato_Stampa Stato;
  int Caricamento_In_Corso = 0;

  // ---- Procedures -------------------------------------------------------------------------------

  // The period fields and Dt_In_T / Dt_Fi_T from the chosen month and year.
  void Setta_Da_A_Data();
  // With 0 fills the month list (the current month chosen when none is); with 1 to 12 gives that
  // month's name in `nome`.
  void Leggi_Mesi(int numero, QString& nome);
  void Leggi_Scuole_Istituto();
  void Leggi_Qual_Retrib();
  void Leggi_Tipi_Nomine();
  // The print kind switch: what the chosen kind opens and closes.
  void Scelta_Tipo_Stampa();
  // The index of the chosen print kind; -1 when none.
  int Tipo_Scelto() const;
  // The print kinds this version prints: the others stay closed in the window.
  static bool Tipo_Disponibile(int tipo) {
    // The test takes in both ends of a continuous range, so it works only while the printable
    // kinds are numbered one after another; closing a kind in the middle would need a test of its
    // own. It reads nothing from the window and can be called without one.
    return tipo >= Fogli_Presenza && tipo <= Note_Rettifiche;
  }
  // Passes the hour selection (Segno with Id_Ora) on a time "hh:mm": false when it fails.
  bool Passa_Ora(const QString& ora) const;

  // The run behind "&OK": checks, output device, the employee loop, the close.
  void Tasto_CmdOk();
  // The employees of the selections, each through the filter and the chosen print.
  void EsaminaRecord(Uscita_Stampa& uscita);
  // The punches of the period day by day, every employee the selections let through.
  void Stampa_Per_Giorno(Uscita_Stampa& uscita);
  // Closes the output: "Elaborazione terminata" after a printed or filed run.
  void Chiudi_dispositivo();

  static inline const QString Testo_Apostrofo =
      QStringLiteral("Non è consentito richiamare dipendenti con il caratte <'> nel Cognome o Nome");
  // For a run that ends without finding anyone or anything to print, as opposed to one refused for
  // wrong input.
  static inline const QString Testo_Nessun_Elemento =
      QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate.");
  // The daily figures that Stampa_Riepilogo adds up are indexed by day number, 1 to 31, with no
  // index for the month, so days of two different months would share the same places.
  static inline const QString Testo_Stesso_Mese =
      QStringLiteral("Attenzione, il periodo richiesto deve essere riferito allo stesso mese");
  // A fixed name without a folder; whoever opens the file decides where it goes.
  static inline const QString Nome_File_Stampa = QStringLiteral("Stampa_Fogli_Presenza.txt");
  static inline const QString Titolo_Ripresa = QStringLiteral("Ripresa Saldi");
  // Goes with Interrotta: when the loop stops before the last employee the carry-over is not
  // written at all, so balances are not brought forward for only part of the staff.
  static inline const QString Testo_Ripresa_Interrotta = QStringLiteral(
      "Ripresa Saldi non eseguita: l'elaborazione è stata interrotta prima dell'ultimo dipendente.");

  // The carry-over's opening-balance entries of the run, by employee, written at its end.
  std::vector<std::pair<QString, std::vector<Scrittura_Saldo>>> Scritture_Ripresa;
  // 1 when the employee loop stopped before the last employee.
  int Interrotta = 0;
  // Writes the carry-over's entries and the new start of the period in one transaction; false
  // (nothing written, the message shown) after a failure.
  bool Registra_Ripresa_Saldi();

 protected:
  // By the rules of C++ this override cannot be reached while the base form is still being
  // constructed, so start-up work that needs this window's controls belongs here and not in the
  // base constructor.
  void onLoad() override;

 private:
  void collegaEventi();
  void caricamento();
  // The two flags are both bool and stand side by side, so swapping them at a call still compiles;
  // check the order when adding a call.
  void applicaParametri(bool conLettore, bool lettoreAttivo);
  void lasciaAnno();
  void lasciaCognome();
  // The index follows the dstampa buttons: 0 printer, 1 screen, 2 file.
  void sceltaDispositivo(int indice);
  void lasciaSeparatore();
  void lasciaSegno();
  void lasciaOra();
  void lasciaTipoTimbratura();
  void lasciaCodice();
  // The hints offer the code list in two ways, a click on Cod_Op and F6 in Id_Op.
  void listaCodici(bool daEtichetta);
  // The index follows the Dt array: 0 for the start of the period, 1 for its end.
  void lasciaData(int indice);
  void sceltaContaTimb();
  void sceltaRipresaSaldi();
  void tastoParametri();
  // The window's selections into the engine's state, before a run.
  void statoDaControlli();
  // This method and the two selection readers after it are const and return their result by value,
  // so collecting the selections does not alter the window's own members.
  Selezioni_Intestazione selezioniIntestazione() const;
  // The punch selections of the listings.
  Selezioni_Timbrature selezioniTimbrature() const;
  // What the notes listing reads of the window (the employee is the run's).
  Selezioni_Note selezioniNote() const;
  int tipoDispositivo() const;

  // A reference cannot be pointed elsewhere later, so the window works with one environment for
  // its whole life and cannot be assigned from another window.
  platform::Ambiente& ambiente_;
  // Rip_Saldo's state as its last click left it, so that unticking runs its steps only once.
  bool ripresaAttiva_ = false;
  // "Chiedi Conferma sui Dip.da Trattare" as it was before the carry-over locked it.
  int pilotaPrima_ = 0;
};

}  // namespace attendance::prints
