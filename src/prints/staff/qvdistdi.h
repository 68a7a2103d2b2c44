/*
 * Declares the window that gathers the choices for a staff print and holds the state of its run.
 * Controls are created by member initialisers in declaration order, and the constructor then
 * attaches their handlers. Choices pass from the controls and the dialogs into Arrays, from which
 * the run and the period filter take them. Recordsets, totals, column positions and export lines
 * are public because code outside the class works on them directly, so a change of index or size
 * here reaches that code too. The database must be open before the lists are read, and the
 * recordsets are closed before it is.
 */
#pragma once

#include "output/array_stampa.h"
#include "output/conversione_xlsx.h"
#include "output/lunghezze.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"
#include "prints/staff/estensioni.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace platform {
class Ambiente;
}

namespace prints::staff {

// Data areas of the staff print, by their index in Campi_In_Stampa.
inline constexpr int Area_Anagrafico = 0;
inline constexpr int Area_Servizi = 1;
// Also the value of Sel for which Filtra_X_Data tests the current row of Asse as well as the
// dates. For the other areas the form's version passes no recordset.
inline constexpr int Area_Assenze = 2;
// The accounting area has no conflict with the other two and no period to bring back, so
// apriDialogo just opens its dialog and updates the indicator.
inline constexpr int Area_Contabili = 3;
// The same index holds the export's text in Selezioni_Stampa, where onLoad puts
// Export_Non_Impostato.
inline constexpr int Area_Export = 4;

// The value of Selezioni_Stampa(4) that means that no export is set.
inline const QString Export_Non_Impostato = QStringLiteral("0000000000000000110");

// The staff parametric prints window "STAMPE PARAMETRICHE DA AREA PERSONALE". It owns the print
// arrays it shares with its dialogs and the state of a run; the line builders of every data area
// read and write that state through the public members below.
class QVDISTDI : public platform::Form {
 public:
  // Delegates to the constructor below with the set given by Estensioni_Predefinite().
  explicit QVDISTDI(platform::Ambiente& ambiente);
  // Takes the extensions as an argument, so a caller can supply its own dialogs or leave some out.
  // One left empty keeps its button disabled, and the handler for it returns without doing
  // anything.
  QVDISTDI(platform::Ambiente& ambiente, Estensioni_QVDISTDI estensioni);
  ~QVDISTDI() override;

  // Constant, yet it gives a modifiable reference: the environment belongs to the caller, and free
  // functions such as Filtra_X_Data need it to reach the per-run memory and to show messages.
  platform::Ambiente& ambiente() const { return ambiente_; }
  const Estensioni_QVDISTDI& estensioni() const { return estensioni_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni Principali"),
                                                         .grid = {.row = 0, .column = 0}});
  // A control takes the address of its frame while it is being built, and members are initialised
  // in the order they are declared. Every frame therefore has to stand above the controls that
  // name it; moving one below would use a reference not yet bound.
  platform::ComboBox& Stampa_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Stampa_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Tipo Stampa"),
                               .hint = QStringLiteral("Lista delle stampe programmate"),
                               .grid = {.row = 0, .column = 0, .columnSpan = 3, .width = 60}});
  // Four characters at most. The value 9999 stands for all staff regardless of year, and the
  // export switch writes it here. After writing the box from code, tastoMediaSoft calls
  // Scelta_Anno itself to bring the rest of the window into line.
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc1"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Anno Scol.:"),
       .hint = QStringLiteral("Anno Scolastico di riferimento per il servizio. Se impostato prende in esame "
                              "solo il personale che ha almeno un servizio nell'anno selezionato. Con 9999 "
                              "prende in esame tutti"),
       .statusHint = QStringLiteral(
           "Anno di riferimento per il personale in servizio. Con 9999 prende in esame tutto il personale"),
       .grid = {.row = 1, .column = 0}});
  // Never typed by the user at load: caricaForm disables it and fills it with the first year plus
  // one, so 2023 in Anno_Sc1 gives 2024 here.
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc2"),
                                                        .frame = &Frm_Selezioni,
                                                        .label = QStringLiteral("/"),
                                                        .grid = {.row = 1, .column = 1}});
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Scuola_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Sede servizio"),
       .hint = QStringLiteral("Se impostato esamina solo il personale che è in servizio nella sede"),
       .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 50}});
  platform::ComboBox& Ord_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Ord_Sel"),
       .frame = &Frm_Selezioni,
       .hint = QStringLiteral("Ordine Scuola. Se impostato limita la stampa ai soli dipendenti in servizio "
                              "nell'ordine di Scuola Impostata."),
       .grid = {.row = 2, .column = 2, .width = 6}});
  platform::ComboBox& Qualifica_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Qualifica_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Qualifica Retr."),
       .hint =
           QStringLiteral("Se impostato esamina solo il personale che ha la qualifica retributiva impostata"),
       .grid = {.row = 3, .column = 0, .width = 30}});
  platform::ComboBox& Tipo_Nomina_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Tipo_Nomina_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Tipo Nomina"),
       .hint = QStringLiteral("Se impostata esamina solo il personale che è ha il tipo di nomina scelto"),
       .grid = {.row = 3, .column = 1, .width = 30}});
  // Disabled by the constructor, since it reverses the choice made in Tipo_Nomina_Sel and has no
  // meaning until a type is chosen there.
  platform::CheckBox& Escludi_Tp_No = add<platform::CheckBox>(
      {.name = QStringLiteral("Escludi_Tp_No"),
       .frame = &Frm_Selezioni,
       .caption = QStringLiteral("Escludi"),
       .hint = QStringLiteral(
           "Se attivo esamina solo il personale con tipo nomina diversa da quella selezionata"),
       .grid = {.row = 3, .column = 2}});
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Da Cognome"),
                              .hint = QStringLiteral("Cognome iniziale del dipendente da trattare"),
                              .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                              .grid = {.row = 4, .column = 0}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("A  Cogn."),
                              .hint = QStringLiteral("Cognome finale del dipendente da trattare"),
                              .statusHint = QStringLiteral("Cognome Finale del dipendente"),
                              .grid = {.row = 4, .column = 1}});
  // Filled by onLoad with three entries, blank, "M" and "F", in that order. The blank one is
  // selected at the start.
  platform::ComboBox& Sesso_Sel = add<platform::ComboBox>({.name = QStringLiteral("Sesso_Sel"),
                                                           .frame = &Frm_Selezioni,
                                                           .label = QStringLiteral("Sesso"),
                                                           .grid = {.row = 4, .column = 2, .width = 4}});
  // At load the box reads "00/00/0000" while its digit form, Data_Nascita_Dal, is empty. Code that
  // tests for "no date" has to accept both the empty text and "00000000".
  platform::DateBox& Da_Data_N =
      add<platform::DateBox>({.name = QStringLiteral("Da_Data_N"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Da Data di Nascita"),
                              .hint = QStringLiteral("Formati ammessi:gg/mm/aaaa - gg/mm/0000 - 00/mm/0000"),
                              .statusHint = QString(),
                              .grid = {.row = 5, .column = 0}});
  platform::DateBox& A_Data_N =
      add<platform::DateBox>({.name = QStringLiteral("A_Data_N"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("A Data di Nascita"),
                              .hint = QStringLiteral("Formati ammessi:gg/mm/aaaa - gg/mm/0000 - 00/mm/0000"),
                              .statusHint = QString(),
                              .grid = {.row = 5, .column = 1}});
  platform::Frame& Frm_Ricerca = add<platform::Frame>({.name = QStringLiteral("Frm_Ricerca"),
                                                       .frame = &Frm_Selezioni,
                                                       .caption = QStringLiteral("Ricerca su:"),
                                                       .grid = {.row = 6, .column = 0, .columnSpan = 3}});
  // Scelta_P holds the index of the chosen option plus one: at load option 2, "Doc.+Ata", is
  // switched on and Scelta_P is set to 3. Reordering the options would change the meaning of that
  // number.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Ricerca}, 0, 3, [](platform::ControlSpec& spec) {
        // Both tables are read with the control's index without a check, so they need one entry
        // for each index from 0 to 3. Extending the range of the array means extending both.
        static const char* const captions[] = {"Doc.", "Ata", "Doc.+Ata", "Estranei"};
        static const char* const hints[] = {"Tratta solo i docenti", "Tratta solo il personale a.t.a.",
                                            "Tratta i docenti e il personale a.t.a.",
                                            "Tratta Solo gli estranei all'amministrazione"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::CheckBox& Sospesi =
      add<platform::CheckBox>({.name = QStringLiteral("Sospesi"),
                               .frame = &Frm_Ricerca,
                               .caption = QStringLiteral("Sosp."),
                               .hint = QStringLiteral("Se spuntato prende in esame esclusivamente i sospesi"),
                               .grid = {.row = 0, .column = 4}});

  // The frame starts disabled. Its two dates are also set from the services and absences dialogs,
  // because apriDialogo calls periodoDalDialogo after either one returns.
  platform::Frame& Frm_Periodo = add<platform::Frame>({.name = QStringLiteral("Frm_Periodo"),
                                                       .caption = QStringLiteral("Periodo di Stampa"),
                                                       .grid = {.row = 1, .column = 0}});
  platform::DateBox& Da_Data = add<platform::DateBox>({.name = QStringLiteral("Da_Data"),
                                                       .frame = &Frm_Periodo,
                                                       .label = QStringLiteral("Da Data"),
                                                       .statusHint = QString(),
                                                       .grid = {.row = 0, .column = 0}});
  platform::DateBox& A_Data = add<platform::DateBox>({.name = QStringLiteral("A_Data"),
                                                      .frame = &Frm_Periodo,
                                                      .label = QStringLiteral("A  Data"),
                                                      .statusHint = QString(),
                                                      .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Filtra_x_Prot = add<platform::CheckBox>(
      {.name = QStringLiteral("Filtra_x_Prot"),
       .frame = &Frm_Periodo,
       .caption = QStringLiteral("Filtra per data di protocollo della nomina"),
       .hint =
           QStringLiteral("Se attivo, il periodo impostato si riferisce alle date del protocollo e in sua "
                          "assenza alla data di inizio della nomina."),
       .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  platform::CheckBox& Stampo_Anno_Precedente = add<platform::CheckBox>(
      {.name = QStringLiteral("Stampo_Anno_Precedente"),
       .frame = &Frm_Periodo,
       .caption = QStringLiteral("Stampa anche stesso periodo anno precedente"),
       .hint = QStringLiteral("Se attivo, stampa le anche le notizie stesso periodo anno prececente"),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});

  platform::Frame& Frm_Data_Stampa =
      add<platform::Frame>({.name = QStringLiteral("Frm_Data_Stampa"), .grid = {.row = 2, .column = 0}});
  // Set to today's date at load. It also closes an open-ended period: when the end in a selection
  // is "00000000", Filtra_X_Data uses this date instead. With 31/08/2024 here, a selection
  // starting 20230901 ends at 20240831; if the print date came before the start, the start would
  // serve as the end.
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Data_Stampa,
       .label = QStringLiteral("Data di Stampa"),
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QStringLiteral("Data di Stampa")});

  platform::Frame& Frm_Parametri = add<platform::Frame>({.name = QStringLiteral("Frm_Parametri"),
                                                         .caption = QStringLiteral("Parametri di Stampa"),
                                                         .grid = {.row = 3, .column = 0}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .grid = {.row = 0, .column = 0}});
  // Shows the text that comes from Imposta_Stampante at load and from Scegli_Stampante after each
  // use of the button beside it.
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Parametri, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Direzione = add<platform::Frame>({.name = QStringLiteral("Frm_Direzione"),
                                                         .caption = QStringLiteral("Direzione Stampa"),
                                                         .grid = {.row = 4, .column = 0}});
  // The index is the device number handed to cambiaDispositivo: 0 printer, 1 screen, 2 file. A
  // click while Caricamento_In_Corso is 1 is ignored.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File Excel-Sep.Ca."};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Holds the separator as a decimal character code, while Br holds the character itself: 124 here
  // goes with "|" there. Br follows when the device changes or when this box loses the focus, so
  // code that writes the box must also update Br.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Direzione,
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Tipo file generato: <9>=File Excel; <diverso da 9>(es.124<|>)=File txt."),
       .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frm_Descrizione =
      add<platform::Frame>({.name = QStringLiteral("Frm_Descrizione"),
                            .caption = QStringLiteral("Descrizione della stampa"),
                            .grid = {.row = 3, .column = 1}});
  // Besides being the name in the list of prints, this text decides what the exit button does:
  // blank, or blanks only, closes without saving, anything else leads to Salva_Definizione_Stampa
  // first. The constructor limits it to 132 characters.
  platform::TextBox& Intesta_Stampa = add<platform::TextBox>(
      {.name = QStringLiteral("Intesta_Stampa"),
       .frame = &Frm_Descrizione,
       .hint = QStringLiteral("Descrizione della stampa che comparirà nella lista dei tipi di stampa"),
       .statusHint = QStringLiteral("Descrizione della stampa"),
       .grid = {.row = 0, .column = 0, .width = 60}});
  platform::Button& Salva_Stampa = add<platform::Button>(
      {.name = QStringLiteral("Salva_Stampa"),
       .frame = &Frm_Descrizione,
       .caption = QStringLiteral("Salva Stampa"),
       .hint = QStringLiteral("Consente di aggiungere la stampa alla lista delle stampe"),
       .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Anagrafico =
      add<platform::Frame>({.name = QStringLiteral("Frm_Anagrafico"),
                            .caption = QStringLiteral("Dati in stampa da Anagrafico"),
                            .grid = {.row = 0, .column = 1}});
  // The index of each box is its personal-data field code.
  platform::ControlArray<platform::CheckBox> Da_Anagrafico = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Da_Anagrafico"), .frame = &Frm_Anagrafico}, 0, 31,
      [](platform::ControlSpec& spec) {
        // One caption for each of the 32 codes from 0 to 31. The position is the field code, and
        // the widths of area 1 use the same numbers, so an entry put in the middle would shift the
        // widths and the saved meaning of all the codes after it. New captions can replace old
        // ones in place only.
        static const char* const captions[] = {"Progr.Riga",
                                               "Id Dipendente",
                                               "N.Partita Spes.",
                                               "Cognome",
                                               "Nome",
                                               "Sesso",
                                               "Cod.Fiscale",
                                               "Comune Nascita",
                                               "Prov. Nascita",
                                               "Data Nascita",
                                               "Stato Civile",
                                               "Comune Resid.",
                                               "Prov. di Resid.",
                                               "Cap. Residenza",
                                               "Fraz. Residenza",
                                               "Indirizzo Residen.",
                                               "Telefono Resid.",
                                               "Comune Domic.",
                                               "Prov. Domicilio",
                                               "Cap. Domicilio",
                                               "Fraz. Domicilio",
                                               "Indirizzo Domic.",
                                               "Telefono Domic.",
                                               "Test Doc/Ata",
                                               "A.S.L. Compet.",
                                               "Cod. Dip.Statali",
                                               "E-Mail",
                                               "L1",
                                               "L2",
                                               "L3",
                                               "L4",
                                               "L5"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        // The code is padded to two digits: box 5 shows "05 - selezionare ".
        spec.statusHint = QStringLiteral("%1 - selezionare ").arg(spec.index, 2, 10, QLatin1Char('0'));
        // Codes 0 to 26 fill nine rows of three, so 26 lands in row 8, column 2. From 27 each box
        // has a row to itself, 27 in row 9 and 31 in row 13, which leaves columns 1 and 2 free for
        // the heading box of the same row in LR.
        spec.grid = spec.index < 27 ? platform::GridHint{.row = spec.index / 3, .column = spec.index % 3}
                                    : platform::GridHint{.row = spec.index - 18, .column = 0};
      });
  // Headings of the free columns L1 to L5 (codes 27 to 31).
  platform::ControlArray<platform::TextBox> LR = addArray<platform::TextBox>(
      {.name = QStringLiteral("LR"),
       .frame = &Frm_Anagrafico,
       .hint = QStringLiteral("Intestazione del campo libero"),
       .statusHint = QStringLiteral("Intestazione del Campo")},
      0, 4,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 9, .column = 1, .columnSpan = 2}; });

  // Hidden while the export is on, together with Frm_Anagrafico and Frm_Descrizione, since the
  // export fixes those choices itself.
  platform::Frame& Frm_Altri_Dati = add<platform::Frame>({.name = QStringLiteral("Frm_Altri_Dati"),
                                                          .caption = QStringLiteral("Altri Dati da:"),
                                                          .grid = {.row = 1, .column = 1}});
  // Refused with a message while the absences indicator reads "Si", as the absences button is
  // while the services one does: one print takes details from one of the two areas.
  platform::Button& Altri_Dati1 =
      add<platform::Button>({.name = QStringLiteral("Altri_Dati1"),
                             .frame = &Frm_Altri_Dati,
                             .caption = QStringLiteral("Servizi"),
                             .hint = QStringLiteral("Consente di Inserire nella stampa i servizi prestati"),
                             .grid = {.row = 0, .column = 0}});
  platform::Button& Altri_Dati2 = add<platform::Button>(
      {.name = QStringLiteral("Altri_Dati2"),
       .frame = &Frm_Altri_Dati,
       .caption = QStringLiteral("Assenze"),
       .hint = QStringLiteral("Consente di Inserire nella stampa le assenze del personale"),
       .grid = {.row = 0, .column = 1}});
  platform::Button& Altri_Dati3 = add<platform::Button>(
      {.name = QStringLiteral("Altri_Dati3"),
       .frame = &Frm_Altri_Dati,
       .caption = QStringLiteral("Contabili"),
       .hint = QStringLiteral("Consente di Inserire nella stampa altre informazioni dalla sezione contabili "
                              "della anagrafe del personale"),
       .grid = {.row = 0, .column = 2}});
  // This button opens no dialog; its handler shows a message that the function is not available at
  // the moment.
  platform::Button& Altri_Dati4 = add<platform::Button>({.name = QStringLiteral("Altri_Dati4"),
                                                         .frame = &Frm_Altri_Dati,
                                                         .caption = QStringLiteral("Varie"),
                                                         .hint = QStringLiteral("Scelta non attiva"),
                                                         .grid = {.row = 0, .column = 3}});
  // The index is the data area minus one: box 0 belongs to Area_Servizi, box 2 to Area_Contabili.
  // At load the boxes read "N", after a dialog "No" or "Si". The check for conflicting areas
  // compares with "Si" exactly, so the first two texts count the same there and a change of
  // wording must be made in both places.
  platform::ControlArray<platform::TextBox> Vis_Sel = addArray<platform::TextBox>(
      {.name = QStringLiteral("Vis_Sel"), .frame = &Frm_Altri_Dati}, 0, 3, [](platform::ControlSpec& spec) {
        // One hint for each index from 0 to 3, read without a range check.
        static const char* const hints[] = {
            "S= presenza di altri dati in stampa da Servizi",
            "S= presenza di altri dati in stampa da Assenze",
            "S= presenza di altri dati in stampa dalla sezione Contabili dell'are retribuzioni",
            "S= presenza di altri dati in stampa da Varie e Campi aggiuntivi"};
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 1, .column = spec.index, .width = 3};
      });

  platform::Frame& Frm_Altre_Sel = add<platform::Frame>({.name = QStringLiteral("Frm_Altre_Sel"),
                                                         .caption = QStringLiteral("Altre Selezioni"),
                                                         .grid = {.row = 2, .column = 1, .columnSpan = 1}});
  platform::Button& Altre_Sel1 = add<platform::Button>(
      {.name = QStringLiteral("Altre_Sel1"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("&MediaSoft"),
       .hint = QStringLiteral("Consente di esportare i servizi e le assenze del personale verso la procedura "
                              "TFR ON LINE della MEDIASOFT"),
       .grid = {.row = 0, .column = 0}});
  platform::Button& Altre_Sel4 =
      add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                             .frame = &Frm_Altre_Sel,
                             .caption = QStringLiteral("&Parametri di Stampa"),
                             .hint = QStringLiteral("Consente di definire la lunghezza dei campi in stampa"),
                             .grid = {.row = 0, .column = 1}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Altre_Sel,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .grid = {.row = 0, .column = 2}});
  platform::CheckBox& St_Totali = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Totali"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Stampa riga dei Totali"),
       .hint = QStringLiteral("Se attivo riporta in calce alla stampa il totale dei dipendenti distinti in "
                              "maschi femmine,doc. ata ecc."),
       .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  // An array of a single button whose caption serves as the export indicator: tastoMediaSoft sets
  // "S" when an export is set and "N" when it is not. The state that code tests is Ok_Export, not
  // this caption.
  platform::ControlArray<platform::Button> Vis_Filtri =
      addArray<platform::Button>({.name = QStringLiteral("Vis_Filtri"),
                                  .frame = &Frm_Altre_Sel,
                                  .caption = QStringLiteral("N"),
                                  .hint = QStringLiteral("S = Attivo Exporto Dati  N=Non attivo "),
                                  .grid = {.row = 1, .column = 2}},
                                 0, 0);
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Stampa dipendenti a scelta"),
       .hint = QStringLiteral("Se attiva consente di scegliere il personale da stampare"),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Frm_Altre_Sel,
                               .caption = QStringLiteral("Stampa riga separazione"),
                               .hint = QStringLiteral("Separa i record con una riga di separazione"),
                               .grid = {.row = 3, .column = 0, .columnSpan = 2}});

  // Made the default button by the constructor; its click starts Tasto_CmdOk.
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .caption = QStringLiteral("&OK"),
                                                   .hint = QStringLiteral("Lancia l'esecuzione della stampa"),
                                                   .grid = {.row = 5, .column = 0}});
  // May save before it closes: the click goes to tastoFine, and a cancelled save leaves the window
  // open.
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .grid = {.row = 5, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // ---- Print arrays shared with the dialogs, and the field widths -------------------------------

  output::Array_Stampa Arrays;
  // The widths by field code, kept in the print arrays where the widths dialog sets them.
  output::Lunghezze_Aree& Lunghezze = Arrays.Lunghezze;

  // ---- Form-level state -------------------------------------------------------------------------

  int PrRiga = 0;
  int Primst = 0;
  int Cr = 0;
  int npag = 0;
  // 1 while the export is set, 0 otherwise, written by tastoMediaSoft along with the year, the
  // widths and the hidden frames. tastoFine reads it to close without saving the definition, so
  // setting it alone would leave the rest of the window out of step.
  int Ok_Export = 0;
  int OkStampato = 0;
  int StampatoQualcosa = 0;
  int OkNotaDecGiu = 0;
  QString Archivio;
  QString Paragrafo;
  // 1 "Doc.", 2 "Ata", 3 "Doc.+Ata", 4 "Estranei".
  int Scelta_P = 3;
  int StampaXDip = 0;
  int Pos_Dip = 0;
  // 0 one line per employee, 1 services, 2 absences.
  int TipoStampa = 0;
  // The separator character in use. Its starting value matches the code 124 that caricaForm writes
  // into Sep_Campo.
  QString Br = QStringLiteral("|");

  // This recordset and the four after it belong to the window and may stay open between calls.
  // onUnload closes those still open; a recordset added here has to be added to that list too.
  platform::db::Recordset Dip;
  // Leggi_Qualifica_inpdap works on the current row, so the recordset must be placed on the
  // service in question before that call.
  platform::db::Recordset Serv;
  // The form's version of Filtra_X_Data reads the current row for the absences area. It must be
  // the row whose dates are passed; when the recordset is closed, or before its first or past its
  // last row, a period that passes the date test is answered with Filtro_Fine.
  platform::db::Recordset Asse;
  platform::db::Recordset Use;
  platform::db::Recordset Us2;

  // yyyymmdd; "00000000" for a field reading "00/00/0000"; empty until the field is first left.
  QString Data_Dal;
  // Year first, so two of these texts compare as dates do: "20240831" is less than "20240901".
  QString Data_Al;
  QString Data_Nascita_Dal;
  QString Data_Nascita_Al;

  // Page-header lines 1 to 10 (element 0 unused).
  std::array<QString, 11> Righe_Intestazione{};
  // The kind of each column of the titles (line 6), in their order, for the print's workbook.
  QList<output::Tipo_Colonna> Tipi_Colonne;
  // Set by the page header: the print is 80 columns wide (else 132 or the rule's length).
  bool Stampa_80_Colonne = false;

  // The lines of the four TFR export files, collected by the export run: element 0 the file's full
  // path, lines from 1. Conta_Righe_Export counts the lines held: 0 staff records, 1 appointments,
  // 2 absences without pay, 3 absences with reduced pay. A maximum never exceeds its array.
  int Max_Dipendenti_Export = 200;
  // 900 lines fit the 901 elements of Righe_Nomine because element 0 is taken by the path. onLoad
  // assigns the four maxima again, so a new limit has to be written there, here and in the size of
  // the array.
  int Max_Nomine_Export = 900;
  int Max_Assenze_Zero = 400;
  int Max_Assenze_Ridotte = 400;
  // Valid lines run from 1 to 200. A loop has to start at 1, or the path of the file would be
  // written as a record.
  std::array<QString, 201> Righe_Dipendenti{};
  std::array<QString, 901> Righe_Nomine{};
  std::array<QString, 401> Righe_Assenze_Zero{};
  std::array<QString, 401> Righe_Assenze_Ridotte{};
  // Each element gives the last line in use of its array, so the next line goes to that number
  // plus one, once it has been checked against the maximum. With 200 staff records held, element 0
  // is 200 and there is no room for another.
  std::array<int, 4> Conta_Righe_Export{};

  // 1 days of service, 2 hours in class, 3 employee cost, 4 state charges.
  std::array<double, 5> Totali_Servizi{};
  // Element 0 the number of absence-totals types met, as text; 1 to that number their codes.
  std::array<QString, 51> Tipi_Totali_Assenze{};
  // This array and the three after it have the same 51 elements as Tipi_Totali_Assenze. The sizes
  // have to change together if more types are to be held.
  std::array<double, 51> Totali_GP1{};
  std::array<double, 51> Totali_GP2{};
  std::array<double, 51> Totali_GP3{};
  std::array<double, 51> Totali_GG_Lavorativi{};

  int Col_GG_Servizio = 0;
  int Col_Lordo_Dipendente = 0;
  int Col_Oneri_Stato = 0;
  int Col_Ore_Classe = 0;
  int Col_Tipo_Assenza = 0;
  int Col_GP1 = 0;
  int Col_GP2 = 0;
  int Col_GP3 = 0;
  int Col_GG_Lavorativi = 0;

  // Detail rows 1 to 20 of the service being printed.
  std::array<QString, 21> Righe_Dettaglio{};

  // Days of months 1 to 12 of the year being walked (element 0 unused).
  std::array<int, 13> Giorni_Mesi{};
  // The holidays of tb_usr_holiday as "day/month/id" (at most 50); only "dd/mm" is compared.
  QStringList Giorni_Festivi;

  // Empties the running totals (at the start of a run and of each employee's block).
  void Azzera_Totali();

  // ---- Procedures the line builders call ---------------------------------------------------------

  // Page layout.
  void PreparaIntestazione();
  void StampaIntestazione(std::array<QString, 11>& righe);
  void Stampa_Riga(QString& riga);
  void Controlla_Lunghezza_Riga(QString& riga);
  void Output_Riga(const QString& riga);
  void Stampa_Fine_Pagina();
  void Tipo_Stampa();

  // Year, calendar and qualification services of the window.
  void Scelta_Anno();
  void Leggi_Giorni_Festivi();
  // Fills Giorni_Mesi for the year (four digits).
  void Crea_Tot_Giorni_Mesi(const QString& Anno);
  // 1 when the day and month of Data (dd/mm/yyyy) are among the holidays, else 0.
  void Verifica_Se_Festivo(const QString& Data, int& Risultato) const;
  // Days from Inizio to Fine (dd/mm/yyyy, both included) that are neither Sundays nor holidays.
  void Calcola_GG_Lavorativi(const QString& Inizio, const QString& Fine, int& Tot_G);
  // Reference weekly hours of the current row of Serv for its pay qualification.
  void Leggi_Qualifica_inpdap(QString& Qualifica, QString& Codice, QString& Ore);

  // ---- The rest of the window --------------------------------------------------------------------

  // The run (the Click of CmdOk), one pass, and the closing of the device.
  void Tasto_CmdOk();
  // Separate from Tasto_CmdOk because a run can take two passes, the second for the same period of
  // the previous year.
  void EsaminaRecord();
  void Chiudi_dispositivo();

  // Saved definitions.
  void leggi_Parametri_Area();
  void Riempi_Stampa_Sel();
  // Takes the position in Stampa_Sel. Errors are left to the caller: the list's handler shows them
  // as a message, while during onLoad they end the program.
  void Passa_A_Form_La_Selezione(int indice);
  // Annullato is an output. tastoFine sets it to 0 before the call and keeps the window open only
  // if it comes back as 1.
  void Salva_Definizione_Stampa(int& Annullato);

  // Record filter and selection lists.
  void Filtra_Selezioni(int& esito);
  // The employee's services of the school year as 30-character entries (school, level, type, order).
  void Leggi_Servizi_Anno(int& salta, QStringList& Servizi_Anno, int& conta);
  // Needs an open connection, as do the two readers below; onLoad calls them right after the
  // database is opened.
  void Leggi_Scuole_Istituto();
  void Leggi_Qual_Retrib();
  void Leggi_Tipi_Nomine();

  // Enablers of the service filters.
  void Scuola(int abilita);
  void Qualifica(int abilita);
  void Tipo_Nomina(int abilita);

 protected:
  // Any failure is shown to the user and then turned into shell::Fine_Programma, so a window that
  // has not loaded fully is not left in use.
  void onLoad() override;
  void onUnload() override;

 private:
  // Runs once, from the constructor, when all the controls exist. The handlers capture the
  // window's address, so the object must not be moved or copied elsewhere.
  void collegaEventi();
  void collegaCampi();
  void caricaForm();
  // Called straight after leggi_Parametri_Area and before the controls are filled;
  // applicaDefaultParametri follows once the selection texts have their starting values.
  void applicaDefaultLunghezze();
  void applicaDefaultParametri();
  // Ignored while the form is being loaded. Otherwise the result of Separatore_Per_Dispositivo for
  // the device becomes Br.
  void cambiaDispositivo(int indice);
  // Br changes only when Lascia_Separatore returns a value; with none, the separator already in
  // use is kept.
  void lasciaSepCampo();
  // Checks for a conflicting area before opening the dialog, then refreshes the indicator and, for
  // services and absences, the period. An area outside these three is ignored.
  void apriDialogo(int area);
  // Applies the on or off state in full each time the dialog returns, so opening it twice with the
  // same choice gives the same result.
  void tastoMediaSoft();
  void tastoFine();
  void tastoSalvaStampa();
  void lasciaPeriodo(platform::DateBox& campo);
  // The window and the services and absences pickers show one period, the one last chosen in
  // either place: the one that prints.
  void periodoDalDialogo(int area);
  void periodoAiDialoghi();
  void lasciaNascita(platform::DateBox& campo);
  void lasciaCodIn();
  void lasciaCodFi();
  void cliccaTpSt(int indice);
  void aggiornaCampoAnagrafico(int codice, bool mostraSelezioni);
  void eseguiPassate();
  // The second pass writes other years and dates into the visible boxes, which is why their texts
  // are set aside in primoPassaggio_.
  void annoPrecedente(bool& secondaPassata);

  // A reference, so the environment must outlive the window. It is declared after the controls and
  // therefore bound after them: control initialisers above cannot use it.
  platform::Ambiente& ambiente_;
  Estensioni_QVDISTDI estensioni_;

  // The boxes of the first pass, kept while the previous year's pass runs.
  struct Testi_Primo_Passaggio {
    // Copies of the texts, not references to the boxes, because the boxes themselves change during
    // the second pass.
    QString Anno_Sc1, Anno_Sc2, Da_Data, A_Data;
  };
  // Starts empty. The optional tells "nothing set aside" from texts that were set aside and happen
  // to be blank.
  std::optional<Testi_Primo_Passaggio> primoPassaggio_;
};

}  // namespace prints::staff
