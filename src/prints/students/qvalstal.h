/*
 * Declares the student print window: its controls with their texts and grid places, the state of a
 * run, and the procedures that work on both. Controls are created by the member initializers, in
 * the order they are declared, so a frame must stand above the controls that name it and `Arrays`
 * above the reference to its widths. The events set in the constructor lead to the private
 * handlers, while dialogs and line builders outside the class work on the public members directly.
 * Several public names are references to another member, so a change through either name is seen
 * through both.
 */
#pragma once

#include "output/array_stampa.h"
#include "output/conversione_xlsx.h"
#include "output/impaginazione.h"
#include "output/lunghezze.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"
#include "prints/students/campi_liberi.h"
#include "prints/students/codici_alunni.h"
#include "prints/students/estensioni_alunni.h"
#include "prints/students/stato_documento.h"

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class Ambiente;
}

namespace prints::students {

// Data areas of the student print, by their index in Campi_In_Stampa.
inline constexpr int Area_Anagrafico = 0;
// Its picker is opened by Altri_Dati1, and its S/N box is Vis_Sel(0): for areas 1 to 4 the box
// index is the area number less one.
inline constexpr int Area_Familiari = 1;
inline constexpr int Area_Curricolo = 2;
inline constexpr int Area_Iscrizioni = 3;
// The last area. The loops over areas elsewhere run from 0 to 4, so a further area means changing
// their bounds and the arrays of five.
inline constexpr int Area_Varie = 4;

// Run modes handed over by the menu.
inline const QString Modo_Elenchi = QStringLiteral("E");
// Also the mode a window falls back to when it is opened with an empty one.
inline const QString Modo_Documenti = QStringLiteral("D");

// The student report window "STAMPE PARAMETRICHE ALUNNI-TUTORI-CURRICOLO-ISCRIZIONI", in the run mode
// of the menu entry that opened it: "E" parametric lists, "D" school documents. It owns the print
// arrays it shares with its dialogs and the state of a run; the record filter, the line builders and
// the dialogs read and write that state through the public members below.
class QVALSTAL : public platform::Form {
 public:
  // Passes the default set of extensions to the constructor below; use that one to run the window
  // with other pickers, or with some left out.
  QVALSTAL(platform::Ambiente& ambiente, const QString& modo);
  // `estensioni` is taken by value and moved into the window. `ambiente` is kept as a reference,
  // so it must outlive the window.
  QVALSTAL(platform::Ambiente& ambiente, const QString& modo, Estensioni_QVALSTAL estensioni);
  ~QVALSTAL() override;

  // The method is const but the reference it returns is not: a caller holding a const window can
  // still change the environment.
  platform::Ambiente& ambiente() const { return ambiente_; }
  // Read access alone: the set is fixed at construction, since the buttons are switched on or off
  // from it there and at load.
  const Estensioni_QVALSTAL& estensioni() const { return estensioni_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni Principali"),
                                                         .grid = {.row = 0, .column = 0}});
  // Load selects entry 0 when there is one. Both a click and leaving the list run scegliStampa.
  platform::ComboBox& Stampa_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Stampa_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Tipo Stampa"),
                               .hint = QStringLiteral("Lista delle stampe programmate"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0, .columnSpan = 3, .width = 60}});
  // A frame inside Frm_Selezioni, so it has to be declared after that frame and before the options
  // it holds.
  platform::Frame& Frm_Ricerca = add<platform::Frame>({.name = QStringLiteral("Frm_Ricerca"),
                                                       .frame = &Frm_Selezioni,
                                                       .caption = QStringLiteral("Ricerca su:"),
                                                       .grid = {.row = 1, .column = 0, .columnSpan = 3}});
  // Indexes 0 to 3, where the index is not the search code in Tipo_Ricerca_Alunni: index 0
  // (attending) goes with "1" and index 1 (transferred) with "0", while 2 and 3 agree. Load ticks
  // index 0 and sets "1" together.
  platform::ControlArray<platform::OptionButton> Opz_I_F = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Opz_I_F"), .frame = &Frm_Ricerca, .statusHint = QString()}, 0, 3,
      [](platform::ControlSpec& spec) {
        // Captions and hints are picked by index, so both arrays need an entry for each index from
        // 0 to 3, in the same order.
        static const char* const captions[] = {"Frequentanti", "Trasferiti", "Iscritti", "Persi"};
        static const char* const hints[] = {
            "Limita la stampa agli alunni frequentanti nell'anno scolastico indicato",
            "Limita la stampa agli alunni che hanno interrotto la frequenza  nell'anno scolastico indicato",
            "Limita la stampa agli alunni iscritti e non frequentanti nell'anno scolastico indicato",
            "Limita la stampa agli alunni che non hanno il curricolo e non risultano iscritti nell'anno "
            "successivo a quello indicato"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // The first year of the school year, at most four characters. Load fills it from the shared
  // settings and then uses its text to read the time fractions.
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc1"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Anno Scol.:"),
       .hint = QStringLiteral("Anno Scolastico di Frequenza o di Iscrizione degli allievi"),
       .statusHint =
           QStringLiteral("Anno Scolastico di riferimento per il curricolo o l'iscrizione degli alunni"),
       .grid = {.row = 2, .column = 0}});
  // Follows from Anno_Sc1, being that year plus one, and is switched off at load so that the two
  // cannot be typed apart.
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc2"),
                                                        .frame = &Frm_Selezioni,
                                                        .label = QStringLiteral("/"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 2, .column = 1}});
  // Frazione_Scelta takes the fraction from the part of an entry before " - ", so the text put
  // into this list must keep that separator.
  platform::ComboBox& Lista_Fraz_Temp =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Fraz_Temp"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Fraz. Temporale"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 2, .width = 30}});
  // Filled before the classes and the time fractions, which are read for the selected school.
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Scuola:"),
                               .statusHint = QString(),
                               .grid = {.row = 3, .column = 0, .columnSpan = 3, .width = 60}});
  // Positions in this list are also positions in Id_Classi, so an entry added, removed or sorted
  // here without the same change there would select another class. Load turns Corso_Sel off when a
  // class is already selected.
  platform::ComboBox& Classe_Sel = add<platform::ComboBox>({.name = QStringLiteral("Classe_Sel"),
                                                            .frame = &Frm_Selezioni,
                                                            .label = QStringLiteral("Classe:"),
                                                            .statusHint = QString(),
                                                            .grid = {.row = 4, .column = 0, .width = 40}});
  // One character at most, and switched off at load together with Sez.
  platform::TextBox& Anno =
      add<platform::TextBox>({.name = QStringLiteral("Anno"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Anno:"),
                              .hint = QStringLiteral("Anno di Corso dell'allievo"),
                              .statusHint = QStringLiteral("Anno di corso dell'allievo"),
                              .grid = {.row = 4, .column = 1, .width = 2}});
  // Up to four characters.
  platform::TextBox& Sez =
      add<platform::TextBox>({.name = QStringLiteral("Sez"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Sez:"),
                              .statusHint = QStringLiteral("Sezione del corso frequentato dall'allievo"),
                              .grid = {.row = 4, .column = 2, .width = 5}});
  // Loaded from the position of the selected class. It is an alternative to the class: with one
  // selected at load, this list is off.
  platform::ComboBox& Corso_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Corso_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Corso:"),
                               .statusHint = QString(),
                               .grid = {.row = 5, .column = 0, .columnSpan = 3, .width = 60}});
  // Lower end of the surname range, up to twenty characters; Cod_Fi holds the upper end with the
  // same limit.
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Da Alunno:"),
                              .statusHint = QStringLiteral("Cognome Iniziale dell'allievo"),
                              .grid = {.row = 6, .column = 0}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("A  Alunno:"),
                              .statusHint = QStringLiteral("Cognome Finale dell'allievo"),
                              .grid = {.row = 6, .column = 1}});
  platform::ComboBox& Autorizzazione_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Autorizzazione_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Autoriz.ne"),
                               .statusHint = QString(),
                               .grid = {.row = 6, .column = 2, .width = 30}});
  // Set to the environment's current day at load, as day/month/year; the user can change it for
  // the print.
  platform::DateBox& Data_Stampa =
      add<platform::DateBox>({.name = QStringLiteral("Data_Stampa"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Data di stampa"),
                              .hint = QStringLiteral("Data di stampa . Verrà stampata in calce all'elenco"),
                              .statusHint = QStringLiteral("Data di Stampa"),
                              .grid = {.row = 7, .column = 0}});

  platform::Frame& Frm_Direzione = add<platform::Frame>({.name = QStringLiteral("Frm_Direzione"),
                                                         .caption = QStringLiteral("Direzione Stampa"),
                                                         .grid = {.row = 1, .column = 0}});
  // The index is the destination: 0 printer, 1 screen, 2 file. Load selects 0, and Sep_Campo,
  // which matters for a file, starts switched off.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File Excel-Separatore Campo"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        // The hint about the separator concerns the file option alone, so the other two are left
        // without one.
        if (spec.index == 2)
          spec.hint =
              QStringLiteral("Se selezionato con separatore di campo = 9, genera un file in formato excel");
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Holds the decimal code of a character and not the character: "124" stands for "|", and "9",
  // the tab, asks for an Excel file in place of a text file. Br holds the character itself, so the
  // two have to be kept in agreement; load sets them together.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Direzione,
       .hint =
           QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: Con 9=Tab Genera file "
                          "Excel; con altri separatori (es.124=|) genera file di testo"),
       .statusHint =
           QStringLiteral("Tipo file generato: <9>=File Excel; <diverso da 9>(es.124<|>)=File txt."),
       .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frm_Stampante = add<platform::Frame>({.name = QStringLiteral("Frm_Stampante"),
                                                         .caption = QStringLiteral("Scelta Stampante"),
                                                         .grid = {.row = 2, .column = 0}});
  platform::Button& scegli =
      add<platform::Button>({.name = QStringLiteral("scegli"),
                             .frame = &Frm_Stampante,
                             .caption = QStringLiteral("&Imposta"),
                             .hint = QStringLiteral("Consente di impostare la stampante"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 0}});
  // Gets the description of the printer in the last step of the load, so it stays empty if an
  // earlier step fails.
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Stampante, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Descrizione =
      add<platform::Frame>({.name = QStringLiteral("Frm_Descrizione"),
                            .caption = QStringLiteral("Descrizione della stampa"),
                            .grid = {.row = 3, .column = 0}});
  // Limited to 132 characters.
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
       .statusHint = QString(),
       .grid = {.row = 0, .column = 1}});

  // Hidden in the form's design; shown in mode "D".
  platform::Frame& Edit_Testo =
      add<platform::Frame>({.name = QStringLiteral("Edit_Testo"),
                            .caption = QStringLiteral("Scelta del file Immagine della stampa"),
                            .grid = {.row = 4, .column = 0}});
  // Entry 0 is blank and stands for no template; the names start at 1. Refilling the list selects
  // the earlier name again wherever it has moved to.
  platform::ComboBox& Lista_Img =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Img"),
                               .frame = &Edit_Testo,
                               .hint = QStringLiteral("Lista file immagini presenti in archivio"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 50}});
  platform::TextBox& Nome_Testo =
      add<platform::TextBox>({.name = QStringLiteral("Nome_Testo"),
                              .frame = &Edit_Testo,
                              .hint = QStringLiteral("Nome del file da modificare/creare"),
                              .statusHint = QStringLiteral("Nome del file immagine della stampa"),
                              .grid = {.row = 1, .column = 0, .width = 40}});
  // Switched off in the constructor, so something has to turn it on before a template can be
  // edited.
  platform::Button& Cmd_Edit = add<platform::Button>(
      {.name = QStringLiteral("Cmd_Edit"),
       .frame = &Edit_Testo,
       .caption = QStringLiteral("Varia il Testo"),
       .hint = QStringLiteral("Consente di aprire il file indicato a fianco per eventuali modifiche"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 1}});

  // Hidden in mode "D", where the template decides what is printed. The frame is hidden as a
  // whole, which takes the boxes and headings inside it along.
  platform::Frame& Frm_Anagrafico =
      add<platform::Frame>({.name = QStringLiteral("Frm_Anagrafico"),
                            .caption = QStringLiteral("Dati in stampa da Anagrafico Alunni"),
                            .grid = {.row = 0, .column = 1}});
  // The index of each box is its personal-data field code; the panel text is set by its GotFocus and
  // stays when it is left.
  platform::ControlArray<platform::CheckBox> Da_Anagrafico = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Da_Anagrafico"), .frame = &Frm_Anagrafico, .statusHint = QString()}, 0, 30,
      [](platform::ControlSpec& spec) {
        // The order is fixed by the field codes: the caption at position 10 belongs to code 10,
        // the birth date. Inserting one in the middle would shift the codes after it; there are 31
        // entries for the indexes 0 to 30.
        static const char* const captions[] = {"Progr.Riga",
                                               "Codice su Voved",
                                               "Matricola",
                                               "Cognome",
                                               "Nome",
                                               "Sesso",
                                               "Cod.Fiscale",
                                               "Comune Na.Cod.",
                                               "Comune Na.Des.",
                                               "Provincia Na.",
                                               "Data Nascita",
                                               "Cittadinanza",
                                               "Stato Civile",
                                               "Scuola Frequenza",
                                               "Comune Re.Cod.",
                                               "Comune Re.Des.",
                                               "C.A.P. Residen.",
                                               "Provincia Res.",
                                               "Indirizzo",
                                               "Fraz.ne Re.Cod.",
                                               "Fraz.ne Re.Des.",
                                               "Telefono 1",
                                               "Telefono 2",
                                               "E Mail",
                                               "L1",
                                               "L2",
                                               "L3",
                                               "L4",
                                               "Handicap",
                                               "Grado Handicap",
                                               "Codice su Sidi"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        // Three boxes to a row, except the free columns 24 to 27, which go one below the other in
        // rows 9 to 12 to leave room for their headings. Code 23 lands in row 7, column 2. Codes
        // 28 to 30 are moved back by 4 to close the gap: 28 counts as 24 and lands in row 8,
        // column 0.
        spec.grid = spec.index < 24 || spec.index > 27
                        ? platform::GridHint{.row = (spec.index < 24 ? spec.index : spec.index - 4) / 3,
                                             .column = (spec.index < 24 ? spec.index : spec.index - 4) % 3}
                        : platform::GridHint{.row = 9 + spec.index - 24, .column = 0};
      });
  // Headings of the free columns L1 to L4 (codes 24 to 27).
  platform::ControlArray<platform::TextBox> LR = addArray<platform::TextBox>(
      {.name = QStringLiteral("LR"),
       .frame = &Frm_Anagrafico,
       .hint = QStringLiteral("Intestazione del campo libero"),
       .statusHint = QStringLiteral("Intestazione del Campo")},
      0, 3,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 9, .column = 1, .columnSpan = 2}; });

  // Hidden in mode "D" together with the personal-data frame.
  platform::Frame& Frm_Altri_Dati = add<platform::Frame>({.name = QStringLiteral("Frm_Altri_Dati"),
                                                          .caption = QStringLiteral("Altri Dati da:"),
                                                          .grid = {.row = 1, .column = 1}});
  // Switched on in the constructor if the Familiar extension is present; without it the button
  // would have no dialog to open.
  platform::Button& Altri_Dati1 = add<platform::Button>(
      {.name = QStringLiteral("Altri_Dati1"),
       .frame = &Frm_Altri_Dati,
       .caption = QStringLiteral("Familiari"),
       .hint = QStringLiteral("Consente di Inserire nella stampa altre informazioni da Familiari"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  // Depends on the Curricul extension.
  platform::Button& Altri_Dati2 = add<platform::Button>(
      {.name = QStringLiteral("Altri_Dati2"),
       .frame = &Frm_Altri_Dati,
       .caption = QStringLiteral("Curriculum"),
       .hint = QStringLiteral("Consente di Inserire nella stampa altre informazioni dal curricolo"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 1}});
  // Depends on the Iscrizio extension.
  platform::Button& Altri_Dati3 = add<platform::Button>(
      {.name = QStringLiteral("Altri_Dati3"),
       .frame = &Frm_Altri_Dati,
       .caption = QStringLiteral("Iscrizioni"),
       .hint = QStringLiteral("Consente di Inserire nella stampa altre informazioni dalle Iscrizioni"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 2}});
  // Depends on the Varie extension, which covers the further curriculum data and the added fields.
  platform::Button& Altri_Dati4 = add<platform::Button>(
      {.name = QStringLiteral("Altri_Dati4"),
       .frame = &Frm_Altri_Dati,
       .caption = QStringLiteral("Varie"),
       .hint = QStringLiteral(
           "Consente di Inserire nella stampa altre informazioni da Varie del curricolo e campi aggiuntivi"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 3}});
  // Off after the load, unlike the four buttons before it, whose state depends on an extension.
  platform::Button& Altri_Dati5 = add<platform::Button>(
      {.name = QStringLiteral("Altri_Dati5"),
       .frame = &Frm_Altri_Dati,
       .caption = QStringLiteral("Note"),
       .hint = QStringLiteral("Consente di Inserire le note da stampare il calce agli elenchi"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 4}});
  // One box below each of the first four buttons, in the same order. They are display only: load
  // sets them to "N" and switches them off, and "S" tells that fields of that area are in the
  // print.
  platform::ControlArray<platform::TextBox> Vis_Sel = addArray<platform::TextBox>(
      {.name = QStringLiteral("Vis_Sel"), .frame = &Frm_Altri_Dati, .statusHint = QString()}, 0, 3,
      [](platform::ControlSpec& spec) {
        static const char* const hints[] = {
            "S= presenza di altri dati in stampa da Familiari",
            "S= presenza di altri dati in stampa da Curricolo",
            "S= presenza di altri dati in stampa da Iscrizionii",
            "S= presenza di altri dati in stampa da Varie e Campi aggiuntivi"};
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 1, .column = spec.index, .width = 3};
      });

  platform::Frame& Frm_Altre_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Altre_Selezioni"),
                                                               .caption = QStringLiteral("Altre Selezioni"),
                                                               .grid = {.row = 2, .column = 1}});
  // Opens the further filters on personal data. The three filter buttons match slots 0 to 2 of
  // Arrays.Selezioni_Stampa, which load sets to their empty selections.
  platform::Button& Altre_Sel1 = add<platform::Button>(
      {.name = QStringLiteral("Altre_Sel1"),
       .frame = &Frm_Altre_Selezioni,
       .caption = QStringLiteral("&Anagrafico"),
       .hint = QStringLiteral("Consente di Inserire ulteriori selezioni da Anagrafico Alunni"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  // Its filters are kept in slot 1 of Arrays.Selezioni_Stampa.
  platform::Button& Altre_sel2 =
      add<platform::Button>({.name = QStringLiteral("Altre_sel2"),
                             .frame = &Frm_Altre_Selezioni,
                             .caption = QStringLiteral("&Curriculum"),
                             .hint = QStringLiteral("Consente di Inserire ulteriori selezioni da Curricolo"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 1}});
  // Its filters are kept in slot 2 of Arrays.Selezioni_Stampa.
  platform::Button& Altre_Sel3 = add<platform::Button>(
      {.name = QStringLiteral("Altre_Sel3"),
       .frame = &Frm_Altre_Selezioni,
       .caption = QStringLiteral("&Varie"),
       .hint = QStringLiteral("Consente di Inserire ulteriori selezioni da Notizie varie"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 2}});
  // Serves two dialogs: the document settings in mode "D", where it stays on, and the field widths
  // in mode "E", where it needs the ParamSt extension.
  platform::Button& Altre_Sel4 =
      add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                             .frame = &Frm_Altre_Selezioni,
                             .caption = QStringLiteral("&Parametri"),
                             .hint = QStringLiteral("Consente di definire la lunghezza dei campi in stampa"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 3}});
  // Buttons whose caption is also their state: "N" to begin with, "S" when filters of that group
  // are active. The index follows the filter buttons above: 0 personal data, 1 curriculum, 2 other
  // data.
  platform::ControlArray<platform::Button> Vis_Filtri = addArray<platform::Button>(
      {.name = QStringLiteral("Vis_Filtri"),
       .frame = &Frm_Altre_Selezioni,
       .caption = QStringLiteral("N"),
       .statusHint = QString()},
      0, 2, [](platform::ControlSpec& spec) {
        static const char* const da[] = {"Anagrafico", "Curricolo", "Varie"};
        spec.hint = QStringLiteral("Visualizza le selezioni attive. S=Ci sono dei filtri attivi da ") +
                    QString::fromUtf8(da[spec.index]);
        spec.grid = {.row = 1, .column = spec.index};
      });
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Altre_Selezioni,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale del programma"),
                             .statusHint = QString(),
                             .grid = {.row = 1, .column = 3}});
  // Switched off in the constructor and hidden as well in mode "D".
  platform::CheckBox& Sost_Campi = add<platform::CheckBox>(
      {.name = QStringLiteral("Sost_Campi"),
       .frame = &Frm_Altre_Selezioni,
       .caption = QStringLiteral("Check1"),
       .hint = QStringLiteral(
           "Se attivo, il programma opera in modalità sostituzione valori sui campi selezioanati"),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});

  platform::Frame& Frm_Opzioni =
      add<platform::Frame>({.name = QStringLiteral("Frm_Opzioni"), .grid = {.row = 3, .column = 1}});
  platform::CheckBox& Pilota = add<platform::CheckBox>({.name = QStringLiteral("Pilota"),
                                                        .frame = &Frm_Opzioni,
                                                        .caption = QStringLiteral("Stampa pilotata"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 0, .column = 0}});
  // Concerns the lists alone: Personalizza_Form hides it in mode "D", along with
  // Stampa_Intestazione and St_Totali.
  platform::CheckBox& Riga_Sep = add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                                                          .frame = &Frm_Opzioni,
                                                          .caption = QStringLiteral("Stampa riga sep."),
                                                          .statusHint = QString(),
                                                          .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Stampa_Intestazione =
      add<platform::CheckBox>({.name = QStringLiteral("Stampa_Intestazione"),
                               .frame = &Frm_Opzioni,
                               .caption = QStringLiteral("Stampa Intestazione"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0}});
  platform::CheckBox& St_Totali = add<platform::CheckBox>({.name = QStringLiteral("St_Totali"),
                                                           .frame = &Frm_Opzioni,
                                                           .caption = QStringLiteral("Stampa totali"),
                                                           .statusHint = QString(),
                                                           .grid = {.row = 1, .column = 1}});
  platform::CheckBox& St_Note = add<platform::CheckBox>({.name = QStringLiteral("St_Note"),
                                                         .frame = &Frm_Opzioni,
                                                         .caption = QStringLiteral("Stampa Note"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 2, .column = 0}});
  // Chooses between the two texts a mark can have; Leggi_Id_Voti gives the numeric one for kind 0
  // and the letter one for kind 1.
  platform::CheckBox& Voti_in_Lettere =
      add<platform::CheckBox>({.name = QStringLiteral("Voti_in_Lettere"),
                               .frame = &Frm_Opzioni,
                               .caption = QStringLiteral("Stampa i voti in lettere"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 1}});

  // Hidden in the form's design; shown in mode "D".
  platform::Frame& Altre_Sel =
      add<platform::Frame>({.name = QStringLiteral("Altre_Sel"),
                            .caption = QStringLiteral("Altre selezioni per archivio valutazioni"),
                            .grid = {.row = 4, .column = 1}});
  // Changes which year the evaluations come from as well as which subjects are listed: with it,
  // the reading of a study plan uses the debts' year and keeps just the subjects with a "6*".
  platform::CheckBox& Solo_Materie_Con_Debito =
      add<platform::CheckBox>({.name = QStringLiteral("Solo_Materie_Con_Debito"),
                               .frame = &Altre_Sel,
                               .caption = QStringLiteral("Solo materie con debiti Formativi A.S."),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0}});
  // Up to four characters, and off after a load in mode "D", like Anno_Deb2; the year matters when
  // subjects with debts are asked for.
  platform::TextBox& Anno_Deb1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Deb1"),
       .frame = &Altre_Sel,
       .hint = QStringLiteral("Anno Scolastico di riferimento per la ricerca dei debiti formativi"),
       .statusHint = QStringLiteral("Anno Scolastico di riferimento per i debiti formativi"),
       .grid = {.row = 0, .column = 1}});
  platform::TextBox& Anno_Deb2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Deb2"),
                                                         .frame = &Altre_Sel,
                                                         .label = QStringLiteral("/"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 0, .column = 2}});
  // Ticking it shows Frm_Voti. The table behind that input is made when it is first switched on,
  // so until then the third-area reader finds no table.
  platform::CheckBox& Attiva_Input_3A = add<platform::CheckBox>(
      {.name = QStringLiteral("Attiva_Input_3A"),
       .frame = &Altre_Sel,
       .caption = QStringLiteral("Input valutaz. 3^ Area"),
       .hint = QStringLiteral("Se attivo, abilita l'inserimento della valutazione 3^ Area "),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0}});

  // Hidden at load; shown while Attiva_Input_3A is ticked.
  platform::Frame& Frm_Voti = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Voti"),
       .caption = QStringLiteral("Inserimento valutazione 3^ Area da sommarsi alla media dei voti"),
       .grid = {.row = 5, .column = 0, .columnSpan = 2}});
  // On if the record filter extension is there, since the filter chooses the students to list.
  platform::Button& Cmd_Ric = add<platform::Button>({.name = QStringLiteral("Cmd_Ric"),
                                                     .frame = &Frm_Voti,
                                                     .caption = QStringLiteral("&Ricerca"),
                                                     .hint = QStringLiteral("Carica nella lista gli alunni"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 0}});
  // A ruler over Lista_Sel, in fixed pitch like the list. The columns are 8, 18, 16, 5, 5 and 4
  // characters, each followed by a bar: 56 + 6 = 62, the width given to the list. A change to one
  // column has to be made in the rows and in that width too.
  platform::Label& Label15 = add<platform::Label>(
      {.name = QStringLiteral("Label15"),
       .frame = &Frm_Voti,
       .caption = QStringLiteral("Id. Alu.|Cognome           |Nome            |OreL.|OreA.|Voto|"),
       .grid = {.row = 0, .column = 1, .columnSpan = 3}});
  // A row has room for eight characters of the student's id, so the full id must be taken from
  // Id_Alunni_Voti at the same position and not cut out of the text.
  platform::ComboBox& Lista_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Sel"),
                               .frame = &Frm_Voti,
                               .hint = QStringLiteral("scegliere dalla lista il dipendente da trattare"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 1, .columnSpan = 3, .width = 62}});
  platform::Label& Lb_Alunno = add<platform::Label>(
      {.name = QStringLiteral("Lb_Alunno"), .frame = &Frm_Voti, .grid = {.row = 2, .column = 0}});
  // Lesson hours, hours of absence, score; the panel text is set by their GotFocus.
  platform::ControlArray<platform::TextBox> AreaT = addArray<platform::TextBox>(
      {.name = QStringLiteral("AreaT"), .frame = &Frm_Voti, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        // The index fixes the meaning: 0 lesson hours, 1 absences, 2 score. Their input limits of
        // 5, 4 and 4 characters equal the runs that Leggi_Id_Val_3_Area fills.
        static const char* const hints[] = {"Ore di lezione complessive nella 3^ Area",
                                            "Ore di Assenza 3^ Area",
                                            "Punteggio da sommarsi alla media dei voti"};
        spec.hint = QString::fromUtf8(hints[spec.index]);
        // Moved one column to the right, because Lb_Alunno takes column 0 of this row.
        spec.grid = {.row = 2, .column = spec.index + 1, .width = 6};
      });
  platform::Button& Cmd_Salva =
      add<platform::Button>({.name = QStringLiteral("Cmd_Salva"),
                             .frame = &Frm_Voti,
                             .caption = QStringLiteral("&Salva"),
                             .hint = QStringLiteral("Salva le valutazioni in archivio"),
                             .statusHint = QString(),
                             .grid = {.row = 3, .column = 0}});

  // The default button. It is on if the record filter is present and, in mode "D", the document
  // extension too; with the filter alone, lists can be printed but documents cannot.
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .caption = QStringLiteral("&OK"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 6, .column = 0}});
  // Leads to tastoFine; the closing of the recordsets and of the connection is left to onUnload.
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 6, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // ---- Print arrays shared with the dialogs, and the field widths -------------------------------

  output::Array_Stampa Arrays;
  // The widths by field code (Lunghezze_Area_1 to _5), kept in the print arrays.
  output::Lunghezze_Aree& Lunghezze = Arrays.Lunghezze;

  // ---- Form-level state -------------------------------------------------------------------------

  // "E" or "D" as the menu handed it over; the form's own copy, since another window may change the
  // shared one.
  QString Modo_Esecuzione;
  // Which students a print searches: "1" attending, "0" transferred, "2" enrolled, "3" lost.
  QString Tipo_Ricerca_Alunni = QStringLiteral("1");
  // A second name for Tipo_Ricerca_Alunni and not a copy. It is bound at construction, so it must
  // stay declared after the member it refers to.
  QString& Stato_Selezionato = Tipo_Ricerca_Alunni;
  // The field separator, the character of the code in Sep_Campo.
  QString Br = QStringLiteral("|");
  // The class id of each entry of Classe_Sel, at the same position.
  std::array<QString, 201> Id_Classi{};
  int Mlt_Ore = 0;

  // The run.
  int Rtf = 0;
  int PrRiga = 0;
  int Cr = 0;
  int npag = 0;
  int Primst = 0;
  // The print column handed to the device; text templates move it.
  int Xa = 0;
  int Punt_212 = 0;
  // Filled for the page header and handed by reference to StampaIntestazione.
  output::Righe_Intestazione Righe_Intestazione{};
  // The kind of each column of the titles (line 6), in their order, for the print's workbook.
  QList<output::Tipo_Colonna> Tipi_Colonne;
  // Set by the page header: the print is 80 columns wide (else 132 or the rule's length).
  bool Stampa_80_Colonne = false;
  // 1: each family member of a student gets a line of its own (the family picker's choice).
  int Tutti_I_Familiari = 0;
  // Second name for Tutti_I_Familiari: setting either one changes the number of lines printed for
  // a student.
  int& Stampa_Tutti_Familiari = Tutti_I_Familiari;
  // The current student's family: slot 0 father, 1 mother, 2 tutor, 3 to 10 the others; each the
  // member's id (8 characters) and the kinship digit, empty for a missing member.
  std::array<QString, 11> Id_Familiari{};
  // Second name for the family slots above, so both have to be read with the same order: 0 father,
  // 1 mother, 2 tutor.
  std::array<QString, 11>& Familiari_Alunno = Id_Familiari;
  // The footnotes of the end of a print.
  std::array<QString, 9> Note_In_Calce{};
  // Second name for the nine footnotes; emptying one empties both.
  std::array<QString, 9>& Note_Stampa = Note_In_Calce;
  // The labels of the free fields, kept here for the whole life of the window.
  Etichette_Campi_Liberi Etichette;
  // The scholastic credits of the selected school year and of the two before it, summed by the
  // curriculum reader for the current student.
  int Credito_Sco_Triennio = 0;

  // The settings file and section of the saved definitions and footnotes.
  QString Archivio;
  // The section within Archivio; the two are used as a pair and must be changed together.
  QString Paragrafo;

  // The document settings of mode "D".
  QString Editor_Testi;
  // Taken from the local settings file like Editor_Testi, so it can differ from one workstation to
  // another. The five settings after it come from the shared file.
  QString Editor_Rtf;
  // The folder as written in the settings. It goes through Cartella_Nativa before being used on
  // disk, and must have been read before the templates are copied or listed.
  QString Path_Testi;
  // Read from the key "Path_File_Temp".
  QString Path_Tmp;
  QString Path_File_Rtf;
  // Read from the key "Estens_files".
  QString Est_File;
  // Read from the key "Cod_Ist_Prin".
  QString Cod_Ist;
  // The folders of the documents of an RTF run, below Path_File_Rtf.
  QString Path_Sc;
  // Like Path_Sc, it lies below Path_File_Rtf, so a new base folder makes both out of date.
  QString Path_Cl;
  // The merge state of the school documents, and the values typed for the free fields 80 to 99,
  // kept for the whole run.
  Stato_Documento Documento;
  // Twenty slots for the twenty codes 80 to 99. As they last for the whole run, a value typed once
  // serves for the documents of the later students too.
  std::array<QString, 20> Valori_Campi_Variabili{};

  // The students of a run or of the third-area list, their school situation, enrolment, tutors,
  // family rows and free fields; Eso the stored third-area row being saved.
  platform::db::Recordset Alu;
  // Moved by RiLeggi_Id_Curricoli to the school situation of the slot asked for. It can end up on
  // no row, for an empty or unmatched slot, so a reader has to allow for that.
  platform::db::Recordset Sit;
  platform::db::Recordset Isc;
  platform::db::Recordset Tut;
  platform::db::Recordset Fam;
  platform::db::Recordset Cag;
  // Closed on unload like the six before it. A recordset added here must also be added to the list
  // in onUnload, or it would still be open when the connection is closed.
  platform::db::Recordset Eso;
  // The full id of the student of each row of Lista_Sel, at the same position: a row shows only the
  // first eight characters of it.
  QStringList Id_Alunni_Voti;

  // ---- Procedures -------------------------------------------------------------------------------

  // The current student as the field-value readers see it, over the window's own state.
  Contesto_Alunno contesto();

  // Lists.
  void Leggi_Scuole_Istituto();
  // Fills Classe_Sel and with it Id_Classi, whose 201 slots allow positions 0 to 200. Needs the
  // school, so it comes after Leggi_Scuole_Istituto in the load.
  void Leggi_Classi_Scuola(const QString& scuola);
  // Takes the position in Classe_Sel as text and not a class id; with no class selected the load
  // passes the list's own index for that case.
  void Leggi_Corsi_Scuola(const QString& posizione);
  // Depends on both the school year and the school, so the list goes stale when either of them
  // changes.
  void Leggi_Fraz_Temp(const QString& annoScolastico, const QString& scuola);
  void Leggi_Utilizzo_Dati();
  // Gives its result through `moltiplicatore`.
  void Leggi_Tb_Alu_Par(int& moltiplicatore);

  // Mode "D": the caption and frames of the documents, their settings and the template list.
  void Personalizza_Form();
  // Reads each setting on its own, so a failure leaves that member as it was and does not stop the
  // others.
  void Leggi_Par_Fl_Prg_D();
  // Can be called again at any time to pick up new files; the template selected before is found
  // again by name.
  void Leggi_Lista_Testi();
  // Existing templates of the school are left as they are, so it can run at each load in mode "D".
  // It has to run before Leggi_Lista_Testi for the new files to be listed.
  void Copia_Modelli_Alunni();

  // Saved definitions.
  void Riempi_Stampa_Sel();
  // Reports through `Annullato` whether the user gave up, which the caller has to test before
  // going on.
  void Verifica_Stampa_Corrente(int& Annullato);

  // Page layout.
  void PreparaIntestazione();
  // Takes the lines by reference, usually those PreparaIntestazione has made ready in the member
  // of the same name.
  void StampaIntestazione(output::Righe_Intestazione& righe);
  // May change `riga` in place, so the caller goes on with the adjusted text.
  void Controlla_Lunghezza_Riga(QString& riga);
  void Output_Riga(const QString& riga);

  // The run.
  void Tasto_CmdOk();
  void Esamina_Record();
  // Ends the output begun by a run.
  void Chiudi_dispositivo();

  // Third-area evaluations.
  void Crea_Tabella_Tb_alu_vad_brondal(int& esito);
  // Gives the last position through `ultimo`; rows of Lista_Sel and ids in Id_Alunni_Voti must be
  // filled side by side.
  void Carica_Alunni(int& ultimo);
  void Aggiorna_Riga_Alunno();
  // Works on the key of the stored evaluation: school, school year and time fraction, to which the
  // student's id is added. Leggi_Id_Val_3_Area looks the row up by the same four values, so both
  // must use the same codes.
  void Agg_Rec_3_Area(const QString& scuola, const QString& anno, const QString& frazione);

 protected:
  // Brings the window into use in a fixed order: settings, database, lists, saved prints, printer.
  // Errors are shown there and do not leave the method.
  void onLoad() override;
  // Closes the connection if the window was started on its own; under the menu it belongs to the
  // menu and stays open.
  void onUnload() override;

 private:
  // The four connecting methods are called once, from the constructor, before the optional event
  // extension.
  void collegaEventi();
  void collegaControlli();
  void collegaPulsanti();
  void collegaVoti();
  // Sets the starting values with Arrays.Caricamento_In_Corso at 1 and puts it back to 0 at the
  // end. Needs the mode and the shared school year to be known already.
  void caricaForm();
  // Must run again after a change to the width strings, because the widths by field are split from
  // them and do not follow by themselves.
  void applicaLunghezze();
  void cambiaDispositivo(int indice);
  void lasciaSepCampo();
  void cliccaAnagrafico(int indice);
  void aggiornaAnagrafico(int indice, bool mostraSelezioni);
  void cliccaOpzIF(int indice);
  void lasciaScuola();
  void lasciaClasse();
  void lasciaAnnoSc1();
  void entraAnnoDeb1();
  void lasciaAnnoDeb1();
  void lasciaCodIn();
  void lasciaCodFi();
  void lasciaNomeTesto();
  void scegliTesto();
  void tastoFine();
  void tastoSalvaStampa();
  // Reached from two events of Stampa_Sel, so choosing an entry and then leaving the list runs it
  // twice.
  void scegliStampa();
  void apriSelezione(int dialogo);
  void mostraSelezione(int dialogo);
  void apriParametri();
  void apriCampi(int area);
  void apriNote();
  void mostraFiltri(int dialogo);
  void spuntaInput3A();
  void tastoRicerca();
  void scegliRigaVoti();
  void entraAreaT(int indice);
  void lasciaAreaT(int indice);
  void tastoSalvaVoti();
  // Gives the school and time fraction through its parameters and returns whether they could be
  // had; `nomeSub` is the name under which a failure is reported.
  bool codiciVoti(QString& scuola, QString& frazione, const QString& nomeSub);

  // Declared after the controls and therefore set after them, so a control's initializer must not
  // use it. The base class gets its host from the constructor's parameter for the same reason.
  platform::Ambiente& ambiente_;
  // Set last of the members: it is ready in the constructor's body, where the buttons are switched
  // by it, but not in the initializers above.
  Estensioni_QVALSTAL estensioni_;
};

}  // namespace prints::students
