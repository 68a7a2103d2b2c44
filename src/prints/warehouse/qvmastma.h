/*
 * Lays out the window for the warehouse print and holds the state its procedures share. The
 * controls are built by member initialisers, so constructing the object already creates the whole
 * form. The chosen school comes first in the flow: its code filters the lists of categories, macro
 * articles, sectors and locations. During a run Gen stands on the current article, while the line,
 * the figures and the location pass between procedures through members and reference parameters.
 * An article's location text goes through a lookup, then a search by description, then a creation,
 * and a failed creation stops the later ones.
 */
#pragma once

#include "output/conversione_xlsx.h"
#include "output/definizioni.h"
#include "output/impaginazione.h"
#include "output/periodo_scelta.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"
#include "prints/warehouse/movimenti_magazzino.h"

#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
// A forward declaration is enough here because the form just stores and returns a reference. A
// source that calls into Ambiente has to include its header, as qvmastma_liste.cpp does.
class Ambiente;
}

namespace prints::warehouse {

// The 24 article columns of the print, code 00 to 23.
inline constexpr int Numero_Campi_Articoli = 24;
// The built-in width string of the article columns.
inline const QString Lunghezze_Predefinite_Articoli =
    QStringLiteral("040513303030050303040506101010101010101010160313");
// The program code and work area of the window.
inline const QString Programma_Magazzino = QStringLiteral("501");
inline const QString Area_Magazzino = QStringLiteral("MAG");
// The settings of the window in the shared settings file.
QString Sezione_Selezioni_Magazzino();  // "SELEZIONI SU STAMPE MAGAZZINO"
QString Sezione_Lunghezze_Magazzino();  // "LUNGHEZZA CAMPI SU STAMPE MAGAZZINO"
inline const QString Chiave_Lunghezze_Articoli = QStringLiteral("Articoli__");
inline const QString Sezione_Lunghezze_Inventario = QStringLiteral("LUNGHEZZA CAMPI SU STAMPE INVENTARIO");
inline const QString Chiave_Filtro_Ubicazione = QStringLiteral("Filtro_Su_Sede_Ubicazione_Inventario");
// The three definitions written into an empty section.
const std::array<QString, 3>& Stampe_Predefinite_Magazzino();

// Caption of the check box and title of the heading of each article column.
QString Didascalia_Campo_Articolo(int codice);
QString Titolo_Campo_Articolo(int codice);
// The kind of an article field's column in the print's workbook: rates, costs, stocks and quantities
// numbers, the count a number, ids, codes, bar codes and descriptions text.
output::Tipo_Colonna Tipo_Campo_Articolo(int codice);

// The warehouse report window "STAMPE PARAMETRICE DA AREA MAGAZZINO": one line per article of the
// chosen school with its stock figures of the year, then the totals and the summary of loads and
// unloads by movement type. With "Verifica ubicazione" the same run creates the storage locations
// that the articles name and the location table lacks, and writes their numbers into the articles.
class QVMASTMA : public platform::Form {
 public:
  // The environment is kept by reference, not copied, so it must outlive the form. The base Form
  // is constructed before the member initialisers below, which is why they can already call add
  // and addArray.
  explicit QVMASTMA(platform::Ambiente& ambiente);
  ~QVMASTMA() override;

  // Hands out a non-const reference even from a const form, because constness of the form does not
  // reach through a reference member.
  platform::Ambiente& ambiente() const { return ambiente_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni"),
                                                         .grid = {.row = 0, .column = 0}});
  // The parent is passed by address and the members are initialised in the order of declaration. A
  // frame must therefore stay above the controls that name it; moving one below them would pass an
  // address read from a reference that is not yet bound.
  platform::TextBox& Anno_Sel = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Anno :"),
       .hint = QStringLiteral("Anno di competenza delle scritture contabili"),
       .statusHint = QStringLiteral("Anno fiscale di riferimento per le scritture di magazzino"),
       .grid = {.row = 0, .column = 0, .width = 5}});
  // An entry reads "id - type - name - code", built by Leggi_Scuole_Istituto, and the school code
  // of the queries is cut from its first four characters. The id must therefore stay at the front.
  // The last entry is blank and gives an empty school code.
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Istituto"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 50}});
  // Entries read "code-description" under a blank first row. The content depends on both the
  // school and the N_I buttons, so a change of either makes the list stale until
  // Leggi_Lista_Categorie runs again. Reloading selects the blank row, and the earlier choice is
  // lost.
  platform::ComboBox& Cat_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Cat_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Categoria"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 40}});
  platform::ComboBox& Macro_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Macro_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Macro Articolo"),
                               .statusHint = QString(),
                               .grid = {.row = 3, .column = 0, .columnSpan = 2, .width = 40}});
  platform::ComboBox& Settori_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Settori_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Settore Merc."),
                               .statusHint = QString(),
                               .grid = {.row = 4, .column = 0, .columnSpan = 2, .width = 40}});
  // Unlike the other filter lists, the entries here read "description-number". The number is what
  // follows the last "-", so a description may itself contain dashes: "Aula-2-15" gives location
  // 15, whereas cutting at the first dash would give "2-15".
  platform::ComboBox& Ubicazione_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Ubicazione_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Ubicazione"),
                               .statusHint = QString(),
                               .grid = {.row = 5, .column = 0, .columnSpan = 2, .width = 40}});
  platform::ComboBox& Stampa_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Stampa_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Scelta Stampa"),
                               .hint = QStringLiteral("Lista delle stampe programmate"),
                               .statusHint = QString(),
                               .grid = {.row = 6, .column = 0, .columnSpan = 2, .width = 50}});
  platform::DateBox& Da_Data = add<platform::DateBox>({.name = QStringLiteral("Da_Data"),
                                                       .frame = &Frm_Selezioni,
                                                       .label = QStringLiteral("Da Data"),
                                                       .statusHint = QString(),
                                                       .grid = {.row = 7, .column = 0}});
  platform::DateBox& A_Data = add<platform::DateBox>({.name = QStringLiteral("A_Data"),
                                                      .frame = &Frm_Selezioni,
                                                      .label = QStringLiteral("A Data"),
                                                      .statusHint = QString(),
                                                      .grid = {.row = 7, .column = 1}});

  platform::Frame& Frm_N_I =
      add<platform::Frame>({.name = QStringLiteral("Frm_N_I"),
                            .caption = QStringLiteral("Non Inventariabili/Inventariabili"),
                            .grid = {.row = 1, .column = 0}});
  // The bounds are inclusive, so 0 to 2 makes three buttons, and the caption array must have an
  // entry for each index. The positions carry meaning for the category list: 0 asks for type "N",
  // 1 for type "I", and 2 drops the type condition.
  platform::ControlArray<platform::OptionButton> N_I = addArray<platform::OptionButton>(
      {.name = QStringLiteral("N_I"), .frame = &Frm_N_I, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Non Invent.", "Inventariabili", "Tutti"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::Frame& Frm_T_E = add<platform::Frame>({.name = QStringLiteral("Frm_T_E"),
                                                   .caption = QStringLiteral("Stampa articoli con esistenza"),
                                                   .grid = {.row = 2, .column = 0}});
  // The position is the meaning: 0 is "tutti" and 1, 2 and 3 stand for stock above, equal to and
  // below zero. Reordering the captions would change what a given index says to the user without
  // changing the code that tests it.
  platform::ControlArray<platform::OptionButton> T_E = addArray<platform::OptionButton>(
      {.name = QStringLiteral("T_E"), .frame = &Frm_T_E, .statusHint = QString()}, 0, 3,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"tutti", ">0", "=0", "<0"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });

  platform::Frame& Frm_Altre = add<platform::Frame>({.name = QStringLiteral("Frm_Altre"),
                                                     .caption = QStringLiteral("Altre Selezioni"),
                                                     .grid = {.row = 3, .column = 0}});
  // Captions and hints are two parallel arrays read with the same index. Index 0 is the minimum
  // stock and index 1 the maximum, so an entry added to one array needs its partner in the other
  // and a higher upper bound.
  platform::ControlArray<platform::CheckBox> Scorta = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Scorta"), .frame = &Frm_Altre, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Sotto Scorta", "Sopra Scorta"};
        static const char* const hints[] = {"Stampa solo gli articoli sotto la scorta minima",
                                            "Stampa solo gli articoli sopra la scorta massima"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::CheckBox& Solo_Carichi =
      add<platform::CheckBox>({.name = QStringLiteral("Solo_Carichi"),
                               .frame = &Frm_Altre,
                               .caption = QStringLiteral("Esamina solo Carichi"),
                               .hint = QStringLiteral("Se attivo valorizza le giacenze solo con i carichi"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 2}});
  // With this ticked the print also writes to the database: a location text that is not a number
  // is searched for in tb_mag_rep, created there if absent, and replaced by its number in the
  // article. Without the tick the text is printed as it stands and nothing is written.
  platform::CheckBox& Ver_Ubicaz = add<platform::CheckBox>(
      {.name = QStringLiteral("Ver_Ubicaz"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Verifica ubicazione"),
       .hint = QStringLiteral(
           "Se attiva verifica se le ubicazioni sugli articoli sono presenti nella tabella Ubicazioni"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0}});
  platform::CheckBox& St_Riepilogo =
      add<platform::CheckBox>({.name = QStringLiteral("St_Riepilogo"),
                               .frame = &Frm_Altre,
                               .caption = QStringLiteral("Stampa riepilogo"),
                               .hint = QStringLiteral("Se attiva stampa un riepilogo per tipo di operazione"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 1}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Stampa Articoli a Scelta"),
       .hint = QStringLiteral("Se attiva consente di scegliere le scritture  da mettere in stampa"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 2}});
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Frm_Altre,
                               .caption = QStringLiteral("Stampa riga di separazione"),
                               .hint = QStringLiteral("Separa i record con una riga di separazione"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 0}});
  platform::CheckBox& St_Totali =
      add<platform::CheckBox>({.name = QStringLiteral("St_Totali"),
                               .frame = &Frm_Altre,
                               .caption = QStringLiteral("Stampa Totali"),
                               .hint = QStringLiteral("Se attivo riporta in calce alla tabella i totali"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 1}});

  platform::Frame& Frm_Descrizione =
      add<platform::Frame>({.name = QStringLiteral("Frm_Descrizione"),
                            .caption = QStringLiteral("Descrizione della stampa"),
                            .grid = {.row = 4, .column = 0}});
  // The initialisers are designated ones, and C++ requires them in the order in which the
  // structure declares its fields. A new property has to be put in its proper place among them, or
  // the code does not compile.
  platform::TextBox& Intesta_Stampa = add<platform::TextBox>(
      {.name = QStringLiteral("Intesta_Stampa"),
       .frame = &Frm_Descrizione,
       .hint = QStringLiteral("Descrizione della stampa che comparirà nella lista dei tipi di stampa"),
       .statusHint = QStringLiteral("Descrizione della stampa"),
       .grid = {.row = 0, .column = 0, .width = 45}});
  platform::Button& Salva_Stampa = add<platform::Button>(
      {.name = QStringLiteral("Salva_Stampa"),
       .frame = &Frm_Descrizione,
       .caption = QStringLiteral("Salva Stampa"),
       .hint = QStringLiteral("Consente di aggiungere la stampa alla lista delle stampe"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Campi = add<platform::Frame>({.name = QStringLiteral("Frm_Campi"),
                                                     .caption = QStringLiteral("Dati in stampa da Articoli"),
                                                     .grid = {.row = 0, .column = 1}});
  // The fields fill two blocks of twelve rows: the remainder gives the row and the quotient the
  // block, doubled to leave a column for the width boxes. Code 13 lands on row 1, column 2, since
  // 13 % 12 is 1 and 13 / 12 is 1. The index is the field code passed to
  // Didascalia_Campo_Articolo.
  platform::ControlArray<platform::CheckBox> Stampa1 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa1"), .frame = &Frm_Campi, .statusHint = QString()}, 0,
      Numero_Campi_Articoli - 1, [](platform::ControlSpec& spec) {
        spec.caption = Didascalia_Campo_Articolo(spec.index);
        spec.grid = {.row = spec.index % 12, .column = (spec.index / 12) * 2};
      });
  // Uses the same formula as Stampa1 with one more column, so that each width box sits to the
  // right of its check box: code 13 goes to row 1, column 3. The two formulas and the two ranges
  // must change together, because the shared index is what ties a width to its field.
  platform::ControlArray<platform::TextBox> Lc_A = addArray<platform::TextBox>(
      {.name = QStringLiteral("Lc_A"),
       .frame = &Frm_Campi,
       .hint = QStringLiteral("Numero caratteri riservati in stampa al campo"),
       .statusHint = QString()},
      0, Numero_Campi_Articoli - 1, [](platform::ControlSpec& spec) {
        spec.grid = {.row = spec.index % 12, .column = (spec.index / 12) * 2 + 1, .width = 3};
      });
  // Row 12 is the first free one, as the check boxes and widths take rows 0 to 11. Column 3 puts
  // the button under the second block of widths.
  platform::Button& Lc_A_Ok = add<platform::Button>(
      {.name = QStringLiteral("Lc_A_Ok"),
       .frame = &Frm_Campi,
       .caption = QStringLiteral("Default"),
       .hint = QStringLiteral("Riporta la lunghezza dei campi in stampa ai valori predefiniti"),
       .statusHint = QString(),
       .grid = {.row = 12, .column = 3}});

  platform::Frame& Frm_Altri_Dati = add<platform::Frame>({.name = QStringLiteral("Frm_Altri_Dati"),
                                                          .caption = QStringLiteral("Altri Dati da:"),
                                                          .grid = {.row = 1, .column = 1}});
  // The index is not the area number: box 0 covers areas 2 and 3 together, box 1 covers area 4 and
  // box 2 area 5, while box 3 is a reserve. Code that goes from an area to its box has to allow
  // for that shift.
  platform::ControlArray<platform::TextBox> Vis_Sel = addArray<platform::TextBox>(
      {.name = QStringLiteral("Vis_Sel"), .frame = &Frm_Altri_Dati, .statusHint = QString()}, 0, 3,
      [](platform::ControlSpec& spec) {
        // What each mark says is in the print: the areas of the definition applied.
        static const char* const areas[] = {
            "Altri dati in stampa dalle aree 2 e 3", "Altri dati in stampa dall'area 4",
            "Altri dati in stampa dall'area 5", "Altri dati in stampa: riserva"};
        spec.hint = QString::fromUtf8(areas[spec.index]);
        spec.grid = {.row = 0, .column = spec.index, .width = 3};
      });

  platform::Frame& Frm_Direzione = add<platform::Frame>({.name = QStringLiteral("Frm_Direzione"),
                                                         .caption = QStringLiteral("Direzione Stampa"),
                                                         .grid = {.row = 2, .column = 1}});
  // Three exclusive destinations, told apart by index: 0 printer, 1 screen, 2 file. The separator
  // in Sep_Campo concerns the last one.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File Excel-Sep.Ca."};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Takes the numeric code of the separator, not the character itself: 124 means "|" and 9 means a
  // tab. The value also decides the kind of file, since the status text ties 9 to an Excel file
  // and other codes to a text file.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Direzione,
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Tipo file generato: <9>=File Excel; <diverso da 9>(es.124<|>)=File txt."),
       .grid = {.row = 0, .column = 3, .width = 4}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Direzione,
       .label = QStringLiteral("Data di stampa"),
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0, .columnSpan = 2}});

  platform::Frame& Frm_Parametri = add<platform::Frame>({.name = QStringLiteral("Frm_Parametri"),
                                                         .caption = QStringLiteral("Parametri di Stampa"),
                                                         .grid = {.row = 3, .column = 1}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Parametri, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 4, .column = 1}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .frame = &Frm_Comandi,
                                                   .caption = QStringLiteral("&OK"),
                                                   .hint = QStringLiteral("Lancia l'esecuzione della stampa"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 1}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 2}});
  // Row 5 lies under both columns of frames, which use rows 0 to 4, and the span of 2 stretches
  // the panel across them. A frame added at row 5 would collide with it.
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 5, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  QString Br = QStringLiteral("|");
  int OkVrCam = 0;
  // The location number chosen in Ubicazione_Sel (the text after its last "-"); "0" for none.
  QString Cod_Ubicaz = QStringLiteral("0");
  // The place whose locations Leggi_Lista leaves out of Ubicazione_Sel; empty means no filter. It
  // is read while the list is being filled, so it must be set before Leggi_Lista_Ubicazioni, and a
  // later change has no effect until the list is read again.
  QString Filtro_Su_Ubicazione;
  int npag = 0;
  int PrRiga = 0;
  int Primst = 0;
  int Cr = 0;
  QString Archivio;
  QString Paragrafo;
  // The recordset of the articles, standing on the one being printed. Verifica_Ubicazione and
  // Crea_Ubicazione take fn_art_id from it to know which article to update. Its query must
  // therefore include that column, and the cursor must not move while an article's location is
  // being resolved.
  platform::db::Recordset Gen;
  output::Righe_Intestazione Righe_Intestazione;
  // The kind of each column of the titles (line 6), in their order, for the print's workbook.
  QList<output::Tipo_Colonna> Tipi_Colonne;
  int Caricamento_In_Corso = 0;

  output::Elenco_Stampe_Salvate Stampe_Salvate;
  std::array<QString, 5> Campi_Selezionati;
  // Entry 0 is the field list of the article line, and the decoded form of that text is kept in
  // Codici_Riga_Articoli.
  std::array<QString, 6> Campi_In_Stampa;
  // The codes of the article line's fields, worked out from Campi_In_Stampa[0] once for each text.
  struct Codici_Campi {
    QString testo;
    bool letti = false;
    std::vector<int> codici;
  };
  // A cache of the decoded field list. It is good for as long as testo matches Campi_In_Stampa[0];
  // another text calls for new codes. The flag letti starts false, so that a cache not yet filled
  // can be told from one worked out for an empty text, which testo alone could not show.
  Codici_Campi Codici_Riga_Articoli;
  QString Lunghezze_Campi_Articoli;
  // The empty braces set all 40 entries to zero. Without them a plain int array would start with
  // indeterminate values.
  std::array<int, 40> Lunghezze_Area_1{};

  // The figures of the article and the per-type values of the run.
  Somme_Magazzino Somme;
  // The movement period: DtIn and DtFi as yyyymmdd, empty for no bound.
  output::Periodo_Scelta Periodo;
  // This accessor and the next return references into Periodo, so a caller that keeps one sees
  // later changes of the period. The yyyymmdd form sorts as text in date order: "20240131" comes
  // before "20240201". An empty bound must be tested apart, because it would compare as lower than
  // every date.
  const QString& DtIn() const { return Periodo.Data_Iniziale; }
  const QString& DtFi() const { return Periodo.Data_Finale; }

  // The school code of every query: the first four characters of the chosen school entry.
  QString Codice_Scuola() const;

  // ---- Procedures -----------------------------------------------------------------------------

  // Definitions and widths.
  void leggi_Parametri_Area();
  void Verifica_Stampa_Corrente(int& Annullato);
  void Passa_A_Form_La_Selezione(int indice);
  void Salva_Len_Campi();
  QString Definizione_Corrente() const;

  // Lists.
  void Leggi_Scuole_Istituto();
  // Refills the four lists that depend on the school. The school list must already have its
  // selection, because the queries take their school code from it.
  void Leggi_Tabelle();
  // Must run again when the N_I choice changes, not just when the school does, since the article
  // type is part of its query.
  void Leggi_Lista_Categorie();
  void Leggi_Lista_MacroArticoli();
  void Leggi_Lista_SettoriMerce();
  // Reads the place of each location as well as its number and description, because the filter on
  // Filtro_Su_Ubicazione needs it.
  void Leggi_Lista_Ubicazioni();

  // The run.
  void Tasto_CmdOk();
  void PreparaIntestazione();
  void EsaminaRecord();
  void Filtra_Articoli(int& salta);
  void Leggi_Id_Scuola_Istituto(const QString& id, QString& testo);
  void StampaIntestazione();
  // The line is passed by non-const reference here and in Controlla_Lunghezza_Riga, so the
  // caller's text may be different after the call. Output_Riga takes it as const and leaves it
  // alone.
  void Stampa_Riga(QString& riga);
  void Controlla_Lunghezza_Riga(QString& riga);
  void Output_Riga(const QString& riga);
  void Stampa_Fine_Pagina();
  void Chiudi_dispositivo();
  void RigaDiStampa_da_Articoli(QString& riga);
  void Stampa_Totali(QString& riga);
  void Totali_da_Articoli(QString& riga);
  void Stampa_Riepilogo(QString& riga);
  // Reads and sums the movements of the article under Gen; false when it has none.
  bool Movimenti_Articolo();
  // Inside a run: the movements of the article `articolo` of school `scuola` in the year chosen, from
  // the year's movements read once for the run; nothing outside a run or when the article's own read
  // must answer.
  std::optional<platform::db::Recordset> Movimenti_Della_Corsa(const QVariant& articolo,
                                                               const QVariant& scuola);

  // Locations.
  void Leggi_Id_Rep_Ubicazioni(const QString& testo, QString& descrizione);
  // Looks a location up by its exact description and falls back to Crea_Ubicazione when there is
  // none. If the search itself fails, numero keeps the value the caller gave it, so the caller
  // must set it to 0 beforehand to recognise that case.
  void Verifica_Ubicazione(const QString& descrizione, int& numero);
  // Sets numero to 0 at the start and to the new number after the commit, so 0 on return means
  // that no location was made. Once a creation has failed, further calls return at once with 0
  // until Creazione_Fermata is cleared.
  void Crea_Ubicazione(const QString& descrizione, int& numero);

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void tastoFine();
  void tastoSalvaStampa();
  void cliccaCampo(int codice);
  void lasciaLarghezza(int codice);
  void predefinite();
  void cambiaDispositivo(int indice);
  void Riempi_Stampa_Sel();
  void Leggi_Id_Codice(const QString& tabella, const QStringList& chiavi, const QStringList& valori,
                       const QString& colonna, const QString& nomeSub, bool mancanteSegnalato,
                       QString& descrizione);
  // Shared by the four filter lists. The SQL must return the columns named in codice and
  // descrizione, and valori fills its "?" marks in order. codicePrima chooses "code-description"
  // or the reverse; false also turns on the place filter, so such a query must return fs_rep_luogo
  // too.
  void Leggi_Lista(platform::ComboBox& lista, const QString& sql, const QVariantList& valori,
                   const QString& codice, const QString& descrizione, const QString& nomeSub,
                   bool codicePrima);

  // Being declared after the controls, this reference is bound after all of them are built. The
  // initialisers above must therefore not use ambiente_ or ambiente().
  platform::Ambiente& ambiente_;
  // Per run of the location check: a creation failed (no more are made), the missing counter was
  // told.
  bool Creazione_Fermata = false;
  // Affects the message and nothing else: a missing counter does not prevent a location from being
  // created, so without this flag the same notice would appear again for later creations of the
  // run.
  bool Contatore_Mancante_Detto = false;
};

}  // namespace prints::warehouse
