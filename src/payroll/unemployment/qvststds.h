/*
 * Lays out the window where the operator picks the employees, the model and the print options, and
 * holds the state and procedures of the print run. The member initialisers build the controls, so
 * they are in place before the constructor body starts. Choices enter through the controls and are
 * gathered by selezioni(), while the print procedures take the employee from the row a Recordset
 * stands on. Year, parameters, holidays and calendar are plain members shared by the procedures,
 * so what one leaves there is what the next one finds.
 */
#pragma once

#include "payroll/unemployment/calendario.h"
#include "payroll/unemployment/modello_dl86.h"
#include "payroll/unemployment/modello_ds22.h"
#include "payroll/unemployment/parametri_disoccupazione.h"
#include "payroll/unemployment/servizi.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

namespace platform {
// Only references to Ambiente appear in this header, so the forward declaration is enough. A
// source that calls something on it has to include platform/ambiente/ambiente.h itself.
class Ambiente;
}

namespace payroll::unemployment {

// With inline, the program has one object for each of these constants, however many sources
// include the header.
inline const QString Caption_QVSTSTDS = QStringLiteral("DICHIARAZIONE PER INDENNITA' DI DISOCCUPAZIONE");
// A bare file name: no folder is fixed here.
inline const QString File_DL86 = QStringLiteral("Modello_86_88_BIS.txt");
inline const QString File_DS22 = QStringLiteral("Modello_DS22.txt");

// "DICHIARAZIONE PER INDENNITA' DI DISOCCUPAZIONE": the declarations for the unemployment benefit,
// "Mod. DL 86/88 bis" for one year up to a month and "Mod. DS22" over the 24 months ending with it.
class QVSTSTDS : public platform::Form {
 public:
  // The environment is kept as a reference, not copied, so it must outlive the form. Members are
  // initialised in the order they are declared below, whatever order the constructor's own list
  // uses.
  explicit QVSTSTDS(platform::Ambiente& ambiente);
  // The single controls are reference members, so the end of the form does not delete them through
  // these names; their lifetime is a matter for whatever add() registers them with. The references
  // also rule out assigning one form to another.
  ~QVSTSTDS() override;

  // The method is const but hands out a modifiable environment, because the constness of the form
  // does not extend to what a reference member refers to.
  platform::Ambiente& ambiente() const { return ambiente_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni"),
                                                         .grid = {.row = 0, .column = 0}});
  // A frame has to be declared above the controls that name it: initialisers run from top to
  // bottom, and &Frm_Selezioni used earlier would read a reference not yet bound. The same holds
  // for the other frames of the form.
  platform::TextBox& Anno_Sel =
      add<platform::TextBox>({.name = QStringLiteral("Anno_Sel"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Anno :"),
                              .hint = QStringLiteral("Anno di riferimento della dichiarazione. "),
                              .statusHint = QStringLiteral("Anno di riferimento per i servizi e le assenze"),
                              .grid = {.row = 0, .column = 0, .width = 5}});
  // The combo boxes of this frame span two grid columns because the surname row below fills both,
  // with Cod_In in column 0 and Cod_Fi in column 1.
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Scuola_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Sede servizio"),
       .hint = QStringLiteral("Se impostato esamina solo il personale che è in servizio nella sede"),
       .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 40}});
  // Designated initialisers must follow the order of the fields in their struct: name, frame,
  // label, hint, statusHint, grid. A field may be left out, but swapping two of them does not
  // compile.
  platform::ComboBox& Qualifica_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Qualifica_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Qualifica Retr."),
       .hint = QStringLiteral("Se impostato esamina solo il personale che ha la qualifica retributiva impostata"),
       .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 40}});
  platform::ComboBox& Tipo_Nomina_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Tipo_Nomina_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Tipo Nomina"),
       .hint = QStringLiteral("Se impostata esamina solo il personale che è ha il tipo di nomina scelto"),
       .grid = {.row = 3, .column = 0, .columnSpan = 2, .width = 40}});
  platform::TextBox& Cod_In = add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                                                      .frame = &Frm_Selezioni,
                                                      .label = QStringLiteral("Da Cognome"),
                                                      .hint = QStringLiteral("Cognome iniziale del dipendente da trattare"),
                                                      .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                                                      .grid = {.row = 4, .column = 0, .width = 20}});
  // Shares row 4 with Cod_In, the two ends of the surname range side by side. A further selection
  // would go to row 5.
  platform::TextBox& Cod_Fi = add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                                                      .frame = &Frm_Selezioni,
                                                      .label = QStringLiteral("A  Cogn."),
                                                      .hint = QStringLiteral("Cognome finale del dipendente da trattare"),
                                                      .statusHint = QStringLiteral("Cognome Finale del Dipendente"),
                                                      .grid = {.row = 4, .column = 1, .width = 20}});

  // The grid of a frame is its place on the form, while the grid of a control counts within its
  // frame. Frames take column 0 in rows 0 to 2 and column 1 in rows 0 to 3, so a new one needs a
  // cell outside these.
  platform::Frame& Frm_Modello = add<platform::Frame>({.name = QStringLiteral("Frm_Modello"),
                                                       .caption = QStringLiteral("Scelta Modello"),
                                                       .grid = {.row = 1, .column = 0}});
  // Both bounds are included: 0 and 1 give two buttons, and the lambda fills in what differs
  // between them. The index identifies the model, 0 for DL 86/88 bis and 1 for DS22, so changing
  // the order means changing the code that tests it too.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Modello}, 0, 1, [](platform::ControlSpec& spec) {
        spec.caption = spec.index == 0 ? QStringLiteral("Mod. DL 86/88 bis") : QStringLiteral("Mod. DS22");
        spec.hint = spec.index == 0 ? QStringLiteral("Tipo di modello da stampare")
                                    : QStringLiteral("Predispone per la stampa del mod. DS 22");
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Where the chosen month is passed on as text it needs two digits, because
  // Esamina_Retrib_Percepite compares months as strings: "9" would sort after "10", "09" does not.
  platform::ComboBox& Mese_Sel = add<platform::ComboBox>({.name = QStringLiteral("Mese_Sel"),
                                                          .frame = &Frm_Modello,
                                                          .label = QStringLiteral("Fino a Mese"),
                                                          .hint = QStringLiteral("Mese fino al quale stampare"),
                                                          .grid = {.row = 1, .column = 0, .width = 12}});
  // The hint holds an accented letter. QStringLiteral keeps it as UTF-16, provided the compiler
  // reads the source in its real encoding.
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Modello,
       .label = QStringLiteral("Data stampa"),
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QStringLiteral("Data di Stampa"),
       .grid = {.row = 1, .column = 1}});

  platform::Frame& Frm_Giorni = add<platform::Frame>({.name = QStringLiteral("Frm_Giorni"),
                                                      .caption = QStringLiteral("Giorni della settimana lavorati"),
                                                      .grid = {.row = 2, .column = 0}});
  // Indexes 0 to 5 stand for Monday to Saturday; Sunday has no box. Code that goes from a weekday
  // number to a box must allow for the start at 0 and for the missing seventh day.
  platform::ControlArray<platform::CheckBox> gg_p_time = addArray<platform::CheckBox>(
      {.name = QStringLiteral("gg_p_time"), .frame = &Frm_Giorni}, 0, 5, [](platform::ControlSpec& spec) {
        // One entry for each index from 0 to 5. Raising the upper bound of the array without
        // adding a caption here would read past the end of the table.
        static const char* const giorni[] = {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab"};
        // fromLatin1 takes each byte as one character, which suits these plain ASCII names; an
        // accented caption in a UTF-8 source would come out garbled.
        spec.caption = QString::fromLatin1(giorni[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Spans six columns to run under all six day boxes; the span follows their number.
  platform::Label& Nota_Giorni = add<platform::Label>(
      {.name = QStringLiteral("Nota_Giorni"),
       .frame = &Frm_Giorni,
       .caption = QStringLiteral("(Per i part-time verticali contrassegnare solo le giornate di effettiva presenza)"),
       .grid = {.row = 1, .column = 0, .columnSpan = 6}});

  // First frame of the right-hand column. Its controls are not declared in the order they appear:
  // the grid cells decide, two to a row over four rows.
  platform::Frame& Frm_Altre = add<platform::Frame>({.name = QStringLiteral("Frm_Altre"),
                                                     .caption = QStringLiteral("Altre Selezioni"),
                                                     .grid = {.row = 0, .column = 1}});
  // Calcola_Retrib_Lorda_Giornaliera has a flag of the same name. There the extra amount joins the
  // daily pay after the thirteenth-month share has been worked out, so it raises the former and
  // leaves the latter unchanged.
  platform::CheckBox& Incl_Ria = add<platform::CheckBox>(
      {.name = QStringLiteral("Incl_Ria"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Include CIA/RPD"),
       .hint = QStringLiteral(
           "Se attivo, per il personale retribuito dal MEF include anche il Compenso Individuale accessorio"),
       .grid = {.row = 0, .column = 0}});
  platform::CheckBox& St_Note = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Note"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Stampa Note"),
       .hint = QStringLiteral("Se attivo, stampa in calce al documento le note codificate nella tabella Note"),
       .grid = {.row = 0, .column = 1}});
  // Placed in row 1, column 1, straight below St_Note, so the button for entering the notes sits
  // under the check that prints them.
  platform::Button& Altri_Dati5 = add<platform::Button>(
      {.name = QStringLiteral("Altri_Dati5"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Input Note"),
       .hint = QStringLiteral(
           "Consente di Inserire/Variare le note da stampare nella Sezione G della dichiarazione"),
       .grid = {.row = 1, .column = 1}});
  platform::CheckBox& Ds22Int = add<platform::CheckBox>(
      {.name = QStringLiteral("Ds22Int"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("DS 22 integrativo"),
       .hint = QStringLiteral("Se attivo stampa il modello DS. 22 integrativo in coda la mod. DS 22"),
       .grid = {.row = 1, .column = 0}});
  // The sense is negative: a tick switches the check of the service seat off, and the unticked box
  // leaves it on. A condition on this control is easily written the wrong way round.
  platform::CheckBox& No_Cnt = add<platform::CheckBox>(
      {.name = QStringLiteral("No_Cnt"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Escludi Controllo "),
       .hint = QStringLiteral("Se attivo il programma non verifica che la sede di servizio sia inclusa nella "
                              "lista delle Scuole dell'Istituto"),
       .grid = {.row = 2, .column = 0}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Stampa Pilotata"),
       .hint = QStringLiteral("Se attiva consente di scegliere i dipendenti da mettere in stampa"),
       .grid = {.row = 2, .column = 1}});
  // The & marks the letter used as keyboard shortcut. P, I, O and F are taken by this button,
  // scegli, CmdOk and CmdExit, so another caption needs a different letter.
  platform::Button& Altre_Sel4 = add<platform::Button>(
      {.name = QStringLiteral("Altre_Sel4"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("&Parametri"),
       .hint = QStringLiteral(
           "Consente di definire alcuni parametri necessari alla procedura per funzionare correttamente"),
       .grid = {.row = 3, .column = 0}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frm_Altre,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale della procedura"),
                                                  .grid = {.row = 3, .column = 1}});

  platform::Frame& Frm_Parametri = add<platform::Frame>({.name = QStringLiteral("Frm_Parametri"),
                                                         .caption = QStringLiteral("Parametri di Stampa"),
                                                         .grid = {.row = 1, .column = 1}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostare la stampante"),
                                                    .grid = {.row = 0, .column = 0}});
  // Created without a caption: the text has to be set at run time.
  platform::Label& Nome_Stampante = add<platform::Label>({.name = QStringLiteral("Nome_Stampante"),
                                                          .frame = &Frm_Parametri,
                                                          .grid = {.row = 0, .column = 1, .width = 30}});

  platform::Frame& Frm_Direzione = add<platform::Frame>({.name = QStringLiteral("Frm_Direzione"),
                                                         .caption = QStringLiteral("Direzione Stampa"),
                                                         .grid = {.row = 2, .column = 1}});
  // Three buttons, with index 0 for the printer, 1 for the screen and 2 for the file. The index,
  // not the caption, tells the outputs apart in code, so a new one belongs at the end.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        // Indexed directly by spec.index, so the table needs as many entries as the bounds 0 to 2
        // allow.
        static const char* const captions[] = {"Stampa", "Video", "File"};
        spec.caption = QString::fromLatin1(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Takes the decimal code of the character, not the character itself: typing | is not the same as
  // typing 124. Column 3 is the first one free after the three output buttons in columns 0 to 2.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Direzione,
       .label = QStringLiteral("Sep.Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint = QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo nel "
                                    "file Generato o stampato (consigliato 124 o 9)"),
       .grid = {.row = 0, .column = 3, .width = 4}});

  // The only frame without a caption, as it just holds the two command buttons together.
  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 1}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .frame = &Frm_Comandi,
                                                   .caption = QStringLiteral("&OK"),
                                                   .hint = QStringLiteral("Lancia l'esecuzione della stampa"),
                                                   .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .grid = {.row = 0, .column = 1}});
  // Given neither frame nor grid cell: it belongs to the form as a whole, not to one of the
  // groups.
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // ---- Form-level state -------------------------------------------------------------------------

  QString Anno_Lav;
  QString Br = QStringLiteral("|");
  // The zero is set once, when the form is built, and not at each run. A second run on the same
  // open form starts from what the first one left unless the code resets it.
  int StampatoQualcosa = 0;
  int Primst = 0;
  // The main school's texts as the models print them: empty at the load, set by the school list.
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;
  Parametri_Disoccupazione Parametri;
  QList<Giorno_Festivo> Giorni_Festivi;
  Calendario Calendario_Anno;

  // ---- Procedures -------------------------------------------------------------------------------

  // Reads the year's parameters of the year in Anno_Sel, through ParStDs when the year has none;
  // false when the dialog could not write them (the message has been shown).
  bool leggi_Parametri_Area(const QString& anno);
  void Tasto_CmdOk();
  // The declarations of every employee chosen.
  void EsaminaRecord();
  void Chiudi_dispositivo();
  void Output_Riga(const QString& riga);
  void Cambio_Font(const QString& tipo);
  // The town `id` as "name (province)"; "" for an empty code or a missing town (told).
  QString Leggi_Id_Comune(const QString& id, const QString& cognome);

 protected:
  // Overrides the hook of platform::Form. By then the constructor has finished, so controls and
  // state members can all be used.
  void onLoad() override;

 private:
  void collegaEventi();
  void Personalizza_Form();
  void cambiaDispositivo(int indice);
  void lasciaAnno();
  bool annoValido();
  void inputNote();
  void mostraParametri();
  void Leggi_Scuole_Istituto();
  void Leggi_Qual_Retrib();
  void Leggi_Tipi_Nomine();
  // Returns the choices by value: a run that holds the result is not affected by later changes in
  // the controls.
  Selezioni selezioni() const;
  void stampaPassi(const Passi_Modello& passi);

  // The DS22 run, and the DS22 of the employee of the current staff row.
  void EsaminaRecord_DS22();
  // The staff row is const here, so moving on to the next employee is the caller's task. The state
  // comes by plain reference and can carry values back to the caller and into the next call.
  void Stampa_Mod_DS22(const platform::db::Recordset& Dip, Stato_DS22& stato, int Fl_Ata);
  Anagrafica_Dichiarazione anagrafica(const platform::db::Recordset& Dip);
  // The declaration of the employee of the current staff row.
  void Stampa_ModDL86_88bis(const platform::db::Recordset& Dip, const Servizi_Anno& servizi,
                            const Retribuzioni_Percepite& retribuzioni, Paga_Giornaliera_Anno& paga);

  // Declared after the controls, so it is still unbound while their initialisers run; none of them
  // may call ambiente().
  platform::Ambiente& ambiente_;
  // Also set only after the controls have been built, so an event raised during their creation
  // must not rely on it.
  bool caricamento_ = false;
};

}  // namespace payroll::unemployment
