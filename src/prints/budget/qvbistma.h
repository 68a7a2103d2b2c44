#pragma once

#include "output/array_stampa.h"
#include "output/conversione_xlsx.h"
#include "output/impaginazione.h"
#include "output/periodo_scelta.h"
#include "platform/db/connessione.h"
#include "platform/db/posizioni_campi.h"
#include "platform/forms/form.h"
#include "prints/budget/estensioni_bilancio.h"
#include "prints/budget/letture_anno.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Ambiente;
}

namespace output {
class Memo_Letture;
}

namespace prints::budget {

// Run modes of the control prints handed over by the menu.
inline const QString Modo_Entrate = QStringLiteral("E");
inline const QString Modo_Uscite = QStringLiteral("U");
inline const QString Modo_Documenti_Bilancio = QStringLiteral("D");
inline const QString Modo_Mandati = QStringLiteral("M");

// Data areas of the budget print, by their index in Campi_In_Stampa.
inline constexpr int Area_Principale = 0;
inline constexpr int Area_Ordini = 1;

// Columns of the main area (commitments or assessments) and of the orders.
inline constexpr int Colonne_Area = 24;

// Built-in width strings of the main area and of the orders, by run mode ("U" or any other).
QString Lunghezze_Predefinite(int area, const QString& modo);

// The caption of tick box n of the main area in a run mode.
QString Didascalia_Colonna(int n, const QString& modo);

// The budget report window "STAMPE DI CONTROLLO SU USCITE DI BILANCIO" (run mode "U", the
// commitments and their payment orders) or "... SU ENTRATE DI BILANCIO" (run mode "E", the
// assessments and their collection orders). It owns the print arrays it shares with its dialogs and
// the state of a run; the filters, line builders and dialogs reach that state through the public
// members below.
class QVBISTMA : public platform::Form {
 public:
  QVBISTMA(platform::Ambiente& ambiente, const QString& modo);
  QVBISTMA(platform::Ambiente& ambiente, const QString& modo, Estensioni_QVBISTMA estensioni);
  ~QVBISTMA() override;

  platform::Ambiente& ambiente() const { return ambiente_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni Principali"),
                                                         .grid = {.row = 0, .column = 0}});
  platform::ComboBox& Stampa_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Stampa_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Tipo Stampa"),
                               .hint = QStringLiteral("Lista delle stampe programmate"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0, .columnSpan = 4, .width = 48}});
  platform::TextBox& Anno_Sel = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Anno:"),
       .hint = QStringLiteral("Anno di competenza delle scritture contabili"),
       .statusHint = QStringLiteral("Anno fiscale di riferimento per le scritture contabili"),
       .grid = {.row = 1, .column = 0, .width = 4}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Data di stampa"),
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QStringLiteral("Data di Stampa"),
       .grid = {.row = 1, .column = 2}});
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Scuola:"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 0, .columnSpan = 4, .width = 48}});
  platform::DateBox& Da_Data =
      add<platform::DateBox>({.name = QStringLiteral("Da_Data"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Da Data:"),
                              .hint = QStringLiteral("Data di inizio della ricerca delle scritture"),
                              .statusHint = QString(),
                              .grid = {.row = 3, .column = 0}});
  platform::DateBox& A_Data =
      add<platform::DateBox>({.name = QStringLiteral("A_Data"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("A Data:"),
                              .hint = QStringLiteral("Data di fine della ricerca delle scritture"),
                              .statusHint = QString(),
                              .grid = {.row = 3, .column = 2}});
  platform::ComboBox& Aggregato_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Aggregato_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Conto:"),
                               .statusHint = QString(),
                               .grid = {.row = 4, .column = 0, .columnSpan = 4, .width = 48}});
  platform::Label& Lb_Tp = add<platform::Label>({.name = QStringLiteral("Lb_Tp"),
                                                 .frame = &Frm_Selezioni,
                                                 .caption = QStringLiteral("Tipo/Conto/Sot."),
                                                 .grid = {.row = 5, .column = 0}});
  // Type, account and sub-account of an account row; the panel shows the box's name.
  platform::ControlArray<platform::TextBox> Tp = addArray<platform::TextBox>(
      {.name = QStringLiteral("Tp"), .frame = &Frm_Selezioni}, 0, 2, [](platform::ControlSpec& spec) {
        static const char* const nomi[] = {"Tipo Conto", "Conto", "Sottoconto"};
        spec.statusHint = QString::fromUtf8(nomi[spec.index]);
        spec.grid = {.row = 5, .column = spec.index + 1, .width = 3};
      });
  platform::Label& Lb_Progetto = add<platform::Label>({.name = QStringLiteral("Lb_Progetto"),
                                                       .frame = &Frm_Selezioni,
                                                       .caption = QStringLiteral("Progetto/Attività"),
                                                       .grid = {.row = 6, .column = 0}});
  platform::ComboBox& Progetto_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Progetto_Sel"),
                               .frame = &Frm_Selezioni,
                               .statusHint = QString(),
                               .grid = {.row = 6, .column = 1, .columnSpan = 3, .width = 40}});
  platform::ComboBox& Filtro_su = add<platform::ComboBox>({.name = QStringLiteral("Filtro_su"),
                                                           .frame = &Frm_Selezioni,
                                                           .label = QStringLiteral("Filtro su"),
                                                           .statusHint = QString(),
                                                           .grid = {.row = 7, .column = 0, .width = 22}});
  platform::TextBox& Filtro_Su_Descr =
      add<platform::TextBox>({.name = QStringLiteral("Filtro_Su_Descr"),
                              .frame = &Frm_Selezioni,
                              .hint = QStringLiteral("Impostare il filtro"),
                              .statusHint = QString(),
                              .grid = {.row = 7, .column = 1, .columnSpan = 3, .width = 24}});

  platform::Frame& Frm_C_R = add<platform::Frame>({.name = QStringLiteral("Frm_C_R"),
                                                   .caption = QStringLiteral("Competenza/Residui"),
                                                   .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::OptionButton> C_R = addArray<platform::OptionButton>(
      {.name = QStringLiteral("C_R"), .frame = &Frm_C_R, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Competenza", "Residui", "Tutti"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::Frame& Frm_T_I = add<platform::Frame>({.name = QStringLiteral("Frm_T_I"),
                                                   .caption = QStringLiteral("Tipo Impegno"),
                                                   .grid = {.row = 2, .column = 0}});
  platform::ControlArray<platform::OptionButton> T_I = addArray<platform::OptionButton>(
      {.name = QStringLiteral("T_I"), .frame = &Frm_T_I, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Tutti", "Autom.", "Manuali"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });

  platform::Frame& Frm_Opzioni =
      add<platform::Frame>({.name = QStringLiteral("Frm_Opzioni"), .grid = {.row = 3, .column = 0}});
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Frm_Opzioni,
                               .caption = QStringLiteral("Stampa riga separazione"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0}});
  platform::CheckBox& St_Totali = add<platform::CheckBox>({.name = QStringLiteral("St_Totali"),
                                                           .frame = &Frm_Opzioni,
                                                           .caption = QStringLiteral("Stampa Totali"),
                                                           .statusHint = QString(),
                                                           .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Annullati =
      add<platform::CheckBox>({.name = QStringLiteral("Annullati"),
                               .frame = &Frm_Opzioni,
                               .caption = QStringLiteral("Stampa Solo Op. Annullate"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Ordina = add<platform::CheckBox>({.name = QStringLiteral("Ordina"),
                                                        .frame = &Frm_Opzioni,
                                                        .caption = QStringLiteral("Ordina x Sottoconto"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 1, .column = 1}});
  platform::CheckBox& Pilota =
      add<platform::CheckBox>({.name = QStringLiteral("Pilota"),
                               .frame = &Frm_Opzioni,
                               .caption = QStringLiteral("Stampa Movimenti a scelta"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 0}});

  platform::Frame& Frm_Direzione = add<platform::Frame>({.name = QStringLiteral("Frm_Direzione"),
                                                         .caption = QStringLiteral("Direzione Stampa"),
                                                         .grid = {.row = 4, .column = 0}});
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File Excel-Sep.Ca."};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Direzione,
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Tipo file generato: <9>=File Excel; <diverso da 9>(es.124<|>)=File txt."),
       .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frm_Stampante = add<platform::Frame>({.name = QStringLiteral("Frm_Stampante"),
                                                         .caption = QStringLiteral("Parametri di Stampa"),
                                                         .grid = {.row = 5, .column = 0}});
  platform::Button& scegli =
      add<platform::Button>({.name = QStringLiteral("scegli"),
                             .frame = &Frm_Stampante,
                             .caption = QStringLiteral("&Imposta"),
                             .hint = QStringLiteral("Consente di impostare la stampante"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Stampante, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Descrizione =
      add<platform::Frame>({.name = QStringLiteral("Frm_Descrizione"),
                            .caption = QStringLiteral("Descrizione della stampa"),
                            .grid = {.row = 6, .column = 0}});
  platform::TextBox& Intesta_Stampa = add<platform::TextBox>(
      {.name = QStringLiteral("Intesta_Stampa"),
       .frame = &Frm_Descrizione,
       .hint = QStringLiteral("Descrizione della stampa che comparirà nella lista dei tipi di stampa"),
       .statusHint = QStringLiteral("Descrizione della stampa"),
       .grid = {.row = 0, .column = 0, .width = 48}});

  // The 24 columns of the main area: tick and width box side by side, in three columns of eight.
  platform::Frame& Frm_Campi = add<platform::Frame>({.name = QStringLiteral("Frm_Campi"),
                                                     .caption = QStringLiteral("Dati in stampa da Impegni"),
                                                     .grid = {.row = 0, .column = 1}});
  platform::ControlArray<platform::CheckBox> Stampa1 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa1"), .frame = &Frm_Campi, .statusHint = QString()}, 0, Colonne_Area - 1,
      [](platform::ControlSpec& spec) {
        spec.caption = Didascalia_Colonna(spec.index, Modo_Uscite);
        if (spec.index == 10) spec.hint = QStringLiteral("Attivo o Annullato");
        if (spec.index == 11) spec.hint = QStringLiteral("impegno contemporaneo o manuale");
        spec.grid = {.row = spec.index % 8, .column = (spec.index / 8) * 2};
      });
  platform::ControlArray<platform::TextBox> Lc_A = addArray<platform::TextBox>(
      {.name = QStringLiteral("Lc_A"),
       .frame = &Frm_Campi,
       .hint = QStringLiteral("Numero caratteri riservati in stampa al campo"),
       .statusHint = QString()},
      0, Colonne_Area - 1, [](platform::ControlSpec& spec) {
        spec.grid = {.row = spec.index % 8, .column = (spec.index / 8) * 2 + 1, .width = 2};
      });
  platform::Button& Lc_A_Ok = add<platform::Button>(
      {.name = QStringLiteral("Lc_A_Ok"),
       .frame = &Frm_Campi,
       .caption = QStringLiteral("Default"),
       .hint = QStringLiteral("Riporta la lunghezza dei campi in stampa ai valori predefiniti"),
       .statusHint = QString(),
       .grid = {.row = 8, .column = 0}});
  platform::Button& Cmd_Ann =
      add<platform::Button>({.name = QStringLiteral("Cmd_Ann"),
                             .frame = &Frm_Campi,
                             .caption = QStringLiteral("Annulla"),
                             .hint = QStringLiteral("Annulla tutte le selezioni del quadro."),
                             .statusHint = QString(),
                             .grid = {.row = 8, .column = 2}});

  platform::Frame& Frm_Altri_Dati =
      add<platform::Frame>({.name = QStringLiteral("Frm_Altri_Dati"),
                            .caption = QStringLiteral("Altri Dati in Stampa da:"),
                            .grid = {.row = 1, .column = 1}});
  platform::Button& Altri_Dati1 =
      add<platform::Button>({.name = QStringLiteral("Altri_Dati1"),
                             .frame = &Frm_Altri_Dati,
                             .caption = QStringLiteral("Mandati"),
                             .hint = QStringLiteral("Consente di stampare notizie dagli ordini contabili "),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 0}});
  platform::Button& Altri_Dati2 = add<platform::Button>({.name = QStringLiteral("Altri_Dati2"),
                                                         .frame = &Frm_Altri_Dati,
                                                         .caption = QStringLiteral("Variazioni Bilancio"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 0, .column = 1}});
  platform::Label& Livello = add<platform::Label>({.name = QStringLiteral("Livello"),
                                                   .frame = &Frm_Altri_Dati,
                                                   .caption = QStringLiteral("Livello"),
                                                   .grid = {.row = 0, .column = 2}});
  // 0 and 1 show whether order or variation columns are chosen; 2 and 3 are the print levels of
  // the income and expense accounts of the variation print.
  platform::ControlArray<platform::TextBox> Vis_Sel = addArray<platform::TextBox>(
      {.name = QStringLiteral("Vis_Sel"), .frame = &Frm_Altri_Dati, .statusHint = QString()}, 0, 3,
      [](platform::ControlSpec& spec) {
        if (spec.index == 2)
          spec.statusHint =
              QStringLiteral("Livello di stampa conti delle Entrate: 1=Gruppo 2=Conto 3=Sottoconto");
        if (spec.index == 3)
          spec.statusHint =
              QStringLiteral("Livello di stampa conti delle Spese: 1=Gruppo 2=Conto 3=Sottoconto");
        spec.grid = {.row = 1, .column = spec.index, .width = 2};
      });

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 2, .column = 1}});
  platform::Button& Salva_Stampa = add<platform::Button>(
      {.name = QStringLiteral("Salva_Stampa"),
       .frame = &Frm_Comandi,
       .caption = QStringLiteral("Salva Stampa"),
       .hint = QStringLiteral("Consente di aggiungere la stampa alla lista delle stampe"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  platform::Button& Altre_Sel4 = add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                                                        .frame = &Frm_Comandi,
                                                        .caption = QStringLiteral("&Parametri"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 0, .column = 1}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale del programma"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 2}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .frame = &Frm_Comandi,
                                                   .caption = QStringLiteral("&OK"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 0, .column = 3}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 4}});
  // ---- The documents (run modes "D" and "M"; hidden in the other modes) --------------------------

  platform::Frame& Edit_Testo =
      add<platform::Frame>({.name = QStringLiteral("Edit_Testo"),
                            .caption = QStringLiteral("Scelta del file Immagine della stampa"),
                            .grid = {.row = 3, .column = 1}});
  platform::ComboBox& Lista_Img =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Img"),
                               .frame = &Edit_Testo,
                               .hint = QStringLiteral("Lista file immagini presenti in archivio"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0, .columnSpan = 3, .width = 40}});
  platform::TextBox& Nome_Testo =
      add<platform::TextBox>({.name = QStringLiteral("Nome_Testo"),
                              .frame = &Edit_Testo,
                              .hint = QStringLiteral("Nome del file da modificare/creare"),
                              .statusHint = QStringLiteral("Nome del file immagine della stampa"),
                              .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 30}});
  platform::Button& Cmd_Edit = add<platform::Button>(
      {.name = QStringLiteral("Cmd_Edit"),
       .frame = &Edit_Testo,
       .caption = QStringLiteral("Varia il Testo"),
       .hint = QStringLiteral("Consente di aprire il file matrice indicato a fianco per eventuali modifiche"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 2}});
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc1"),
       .frame = &Edit_Testo,
       .label = QStringLiteral("Anno Scolastico"),
       .hint = QStringLiteral("Anno Scolastico di Frequenza o di Iscrizione degli allievi"),
       .statusHint =
           QStringLiteral("Anno Scolastico di riferimento per il curricolo o l'iscrizione degli alunni"),
       .grid = {.row = 2, .column = 0, .width = 4}});
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc2"),
                                                        .frame = &Edit_Testo,
                                                        .statusHint = QString(),
                                                        .grid = {.row = 2, .column = 1, .width = 4}});
  platform::DateBox& Data_Riferimento = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Riferimento"),
       .frame = &Edit_Testo,
       .label = QStringLiteral("Data di riferimento"),
       .hint =
           QStringLiteral("Data di riferimento per la rilevazione (Es.15 Ottobre x Programma Annuale - 15 "
                          "Marzo x Conto Consuntivo"),
       .statusHint = QStringLiteral("Data di riferimento per alunni frequentanti e personale in servizio."),
       .grid = {.row = 3, .column = 0}});
  platform::CheckBox& Salva_File = add<platform::CheckBox>(
      {.name = QStringLiteral("Salva_File"),
       .frame = &Edit_Testo,
       .caption = QStringLiteral("Salva Documenti"),
       .hint = QStringLiteral("Salva i documenti generati con il numero dell'ultimo Mandato selezionato"),
       .statusHint = QString(),
       .grid = {.row = 4, .column = 0}});
  platform::CheckBox& Sostituisci = add<platform::CheckBox>(
      {.name = QStringLiteral("Sostituisci"),
       .frame = &Edit_Testo,
       .caption = QStringLiteral("Richiedi la sostituzionie delle variabili libere"),
       .hint = QStringLiteral(
           "Se attivo richiede a video la sostituzione delle variabili libere presenti nel testo."),
       .statusHint = QString(),
       .grid = {.row = 4, .column = 1, .columnSpan = 2}});
  platform::Label& Lb_Lista_Ord =
      add<platform::Label>({.name = QStringLiteral("Lb_Lista_Ord"),
                            .frame = &Edit_Testo,
                            .caption = QStringLiteral("|n.man|data man. |importo   |descrizione"),
                            .grid = {.row = 5, .column = 0, .columnSpan = 3}});
  // The payment orders to pick from, one fixed-column row each (Riga_Lista_Ordini).
  platform::ComboBox& Lista_Ord =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Ord"),
                               .frame = &Edit_Testo,
                               .statusHint = QString(),
                               .grid = {.row = 6, .column = 0, .columnSpan = 3, .width = 60}});
  platform::Button& Cmd_Azz =
      add<platform::Button>({.name = QStringLiteral("Cmd_Azz"),
                             .frame = &Edit_Testo,
                             .caption = QStringLiteral("&Cancella"),
                             .hint = QStringLiteral("Consenti di azzerare la lista dei mandati selezionati"),
                             .statusHint = QString(),
                             .grid = {.row = 7, .column = 0}});
  platform::Frame& Frm_Imp = add<platform::Frame>({.name = QStringLiteral("Frm_Imp"),
                                                   .caption = QStringLiteral("Importo Mandati Sel."),
                                                   .grid = {.row = 4, .column = 1}});
  platform::TextBox& Somma_boll =
      add<platform::TextBox>({.name = QStringLiteral("Somma_boll"),
                              .frame = &Frm_Imp,
                              .hint = QStringLiteral("Somma Complessiva dei Mandati Selezionati"),
                              .statusHint = QString(),
                              .grid = {.row = 0, .column = 0, .width = 14}});
  platform::Label& N_ro = add<platform::Label>(
      {.name = QStringLiteral("N_ro"), .frame = &Frm_Imp, .grid = {.row = 0, .column = 1}});
  platform::Frame& Frm_Man = add<platform::Frame>({.name = QStringLiteral("Frm_Man"),
                                                   .caption = QStringLiteral("Lista dei Mandati Selezionati"),
                                                   .grid = {.row = 5, .column = 1}});
  platform::ListBox& Lb_Man = add<platform::ListBox>(
      {.name = QStringLiteral("Lb_Man"),
       .frame = &Frm_Man,
       .hint = QStringLiteral("Mandati scelti per la stampa, nell'ordine della scelta"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0, .width = 60}});

  platform::StatusPanel& pannello =
      add<platform::StatusPanel>({.name = QStringLiteral("pannello"), .grid = {.row = 7, .column = 0}});

  // ---- Form state ---------------------------------------------------------------------------------

  // The run mode of the window, taken from the menu entry that opened it: "U" or "E".
  QString Test_E_U;
  output::Array_Stampa Arrays;
  // The date bounds as yyyymmdd, empty for no bound.
  std::unique_ptr<output::Periodo_Scelta> Periodo;
  QString Br = QStringLiteral("|");
  int OkVrCam = 0;
  int Stampa_Variazioni = 0;
  // The settings file and section of the saved selections.
  QString Archivio;
  QString Paragrafo;

  // The header lines of a control print (1-3 school box, 4 title, 5 column rule, 6 titles, 8 blank
  // columns), where each column of the main area and of the orders starts (1-based, 0 when not
  // printed), and the width of the run's lines (80 or 132, or a longer rule's own).
  output::Righe_Intestazione Intestazione{};
  // The kind of each column of the titles (line 6) of a control print, in their order, for its
  // workbook; a variations print gives none.
  QList<output::Tipo_Colonna> Tipi_Colonne;
  std::array<int, Colonne_Area> Pos_Campi_Area_1{};
  std::array<int, Colonne_Area> Pos_Campi_Area_2{};
  int Larghezza = 132;

  // A line waiting for the output sorted by account (its text kept in Testi_Ordinati), with the
  // amounts its columns show (slots 0 to 3 of Totali).
  struct Riga_Ordinata {
    QStringView riga;
    std::array<double, 4> importi{};
  };

  // The state of a run: records printed, lines left on the page, pages, whether a page was started,
  // the running totals (0-3 the whole print, 4-7 the current account of the sorted output), the
  // lines waiting for the sorted output by account key in filing order, and the commitment of the
  // previous line (its school, year, number, progressive and competence year).
  int PrRiga = 0;
  int Cr = 0;
  int npag = 0;
  int Primst = 0;
  std::array<double, 8> Totali{};
  std::map<QString, std::vector<Riga_Ordinata>> Ord_Righe;
  letture_anno::Testi_Tenuti Testi_Ordinati;
  // The room an order line is made in, kept from line to line.
  QString Linea_Ordine;
  QString ImpegnoPre;
  // The current commitment (or assessment) and its account rows; the orders of the current record
  // (payment orders with the account rows of the current one, or collection orders).
  platform::db::Recordset Gen;
  platform::db::Recordset Det;
  platform::db::Recordset Man;
  platform::db::Recordset Dtm;
  platform::db::Recordset Rev;
  // The value of field `nome` of the current row of `rs`, as rs.value(nome) gives it, found by name
  // once for each holder of the fields (Recordset::fields) of Gen, Det, Man and Dtm, whose fields
  // every line reads, and then by position; as rs.text(nome) gives it.
  const QVariant& Campo(const platform::db::Recordset& rs, const QString& nome) const;
  QString Testo_Campo(const platform::db::Recordset& rs, const QString& nome) const;
  // The fields of the commitments, their account rows, their payment orders and the orders' account
  // rows that every line of a run reads. For Gen, Det, Man and Dtm each is found by name (Campi_Letti)
  // once for each holder of their fields and then read by its position alone.
  enum class Campo_Corsa : std::uint8_t {
    fs_imp_sc,
    fs_imp_anno,
    fi_imp_num,
    fi_imp_prgcnt,
    fs_imp_annoc,
    fd_imp_data,
    fs_imp_desc,
    fs_imp_debcre,
    fs_imp_stato,
    fs_imp_impcont,
    fdc_imp_imp,
    fs_ipc_aggr_id,
    fi_ipc_prgatt_id,
    fi_ipc_aggr,
    fi_ipc_voce,
    fi_ipc_svoce,
    fs_ipc_note,
    fdc_ipc_imp,
    fs_pag_sc,
    fs_pag_anno,
    fi_pag_num,
    fi_pag_prgcnt,
    fd_pag_Data,
    fs_pag_desc,
    fs_pag_orgd_id,
    fs_pag_nota,
    fs_pag_mod,
    fs_pag_TpFin,
    fdc_pag_imp,
    fs_pcp_aggr_id,
    fi_pcp_prgatt_id,
    fi_pcp_aggr,
    fi_pcp_voce,
    fi_pcp_svoce,
    fs_pcp_note,
    fdc_pcp_imp,
  };
  static constexpr std::size_t Campi_Corsa = std::size_t(Campo_Corsa::fdc_pcp_imp) + 1;
  // The field's name.
  static const QString& Nome_Campo(Campo_Corsa campo);
  // As the same reads by the field's name.
  const QVariant& Campo(const platform::db::Recordset& rs, Campo_Corsa campo) const;
  QString Testo_Campo(const platform::db::Recordset& rs, Campo_Corsa campo) const;
  int Intero_Campo(const platform::db::Recordset& rs, Campo_Corsa campo) const;
  QStringView Vista_Campo(const platform::db::Recordset& rs, Campo_Corsa campo,
                          std::array<char16_t, 24>& cifre, QString& riserva) const;
  // The field's value as QVariant::toInt gives it, an integer of the int range taken as it is.
  int Intero_Campo(const platform::db::Recordset& rs, const QString& nome) const;

  // ---- The documents (run modes "D" and "M") -----------------------------------------------------

  // The highest position, from 0, of the picked orders that a mode-"M" template serves; with more
  // the run takes the template's "1" variant.
  int Max_Indice_Mandati = 9;
  // The document settings: the templates folder, the documents folder, the RTF editor, the
  // territorial area with its three representatives.
  QString Path_Testi;
  QString Path_File_Rtf;
  QString Editor_Rtf;
  std::array<QString, 4> Vet_Ambito;

  // Mode "M": opens Man on order `N_Man` of the chosen school and year, or on all of them by
  // number when `N_Man` is empty; Salta 1 when none is found.
  void Leggi_Mandati(int& salta, const QString& N_Man);
  // The creditor of the commitment that the current order of Man pays; unchanged when there is none.
  void Leggi_Impegno(QString& Creditore);
  // Mode "M": column `codice` (0 to 23) of the current order of Man, unformatted, with its kind;
  // "" and `tipo` unchanged when the order has no account rows.
  QString Valore_Colonna_Mandato(int codice, const QString& creditore, int& tipo);
  // Mode "M": the orders to pick from that pass the window's filters, into Lista_Ord.
  void Leggi_Lista_Mandati();
  // Empties the picked orders, their total and their count.
  void Azzera_Lista_Mandati();
  // The ".rtf" files of the templates folder into Lista_Img, the chosen one kept by its name.
  void Leggi_Lista_Testi();
  // The document settings, then the templates the suite ships where the folder lacks them. False
  // when the person gave up completing the settings.
  bool Leggi_Parametri_Documenti();
  // OK in modes "D" and "M": the checks, then the document run.
  void Tasto_CmdOk_Documenti();
  // Whether the window runs in a document mode.
  bool Modo_Documenti() const;

  QString DtIn() const;
  QString DtFi() const;

  // The school of the chosen entry of Scuola_Sel (its first four characters).
  QString Scuola_Scelta() const;

  // ---- Procedures -------------------------------------------------------------------------------

  void Personalizza_Form();
  void Leggi_Scuole_Istituto();
  void Leggi_Piano_Conti();
  void Leggi_Lista_Progetti();

  // The run.
  void Tasto_CmdOk();
  void Esamina_Rec_Ord_Con();
  void Chiudi_dispositivo();
  void Stampa_Riga(QString& riga);
  void Controlla_Lunghezza_Riga(QString& riga);
  void Output_Riga(const QString& riga);
  void StampaIntestazione();
  void Filtra_Impegni(int& salta);
  bool Passa_Tipo_Data_Parola(const QString& tipo, const QVariant& data, const QString& descrizione,
                              const QString& debitoreCreditore);
  // Inside a run: the rows of the record named `chiave` (as Chiave_Record names it), from the read
  // of rows `righe` of the year typed, kept for the run, with the read of records `records` for a record
  // without rows, none when the read of rows names every row the record can have (see
  // letture_anno.h); nullopt when they cannot answer for the record, which is then read on its own.
  std::optional<platform::db::Recordset> Righe_Della_Corsa(const letture_anno::Lettura& righe,
                                                           const letture_anno::Lettura* records,
                                                           const std::optional<QString>& chiave);
  // The same for the record named `nome` (as Righe_Per_Chiave::Chiave names its key) among the rows
  // `tutte` of the year.
  std::optional<platform::db::Recordset> Righe_Nominate(const letture_anno::Righe_Anno& tutte,
                                                        const letture_anno::Lettura* records,
                                                        const QString& nome);
  // An order row's key is named in two halves: the order's (school, year, number, progressive) and
  // the account row's (project letter and number, aggregate, item, sub-item), made once for each
  // account row whose orders are read (Leggi_Mandati); nullopt for a half with a Null part, whose rows are
  // read on their own.
  struct Parte_Nominata {
    bool fatta = false;
    std::optional<QString> nome;
  };
  Parte_Nominata Parte_Conto_Mandati;
  // The whole name of the order row asked for, made again in the same room for each order.
  QString Nome_Riga_Mandato;
  // The payment orders of the current commitment as the year's rows gave them, kept after its first
  // account row for the next ones, with the order half of each one's row key by position and the
  // year's order rows; dropped for each commitment.
  struct Mandati_Tenuti {
    bool dalle_righe = false;  // Man holds the year's rows of the commitment
    bool tenuti = false;       // `righe` holds them between two account rows
    int record = -1;           // of the commitment at this position of Gen
    platform::db::Recordset righe;
    std::vector<Parte_Nominata> parti;
    // By position, the orders the free filter kept on an account row before: kept on the next ones
    // (a byte each, set at once for every order of the commitment).
    std::vector<char> passati;
    bool cercate = false;
    const letture_anno::Righe_Anno* righe_mandati = nullptr;
  };
  Mandati_Tenuti Mandati_Record;
  // The key of the current commitment or assessment (school, year, number, progressive and
  // competence year, the texts in capitals) as the reads of the year name it (see letture_anno.h);
  // nullopt when a part is Null, which names no row there.
  std::optional<QString> Chiave_Record() const;
  // While Esamina_Rec_Ord_Con is on a record: its key, made the first time one of its reads asks
  // for it (every account row asks again).
  bool Tieni_Chiave_Record = false;
  mutable std::optional<std::optional<QString>> Chiave_Record_Corrente;
  // The rows of `lettura` for the year typed, read the first time the run under way asks for them
  // and kept by the run's memory `memo` until its end; nothing when they could not be read.
  const letture_anno::Righe_Anno* Gruppo_Della_Corsa(output::Memo_Letture& memo,
                                                     const letture_anno::Lettura& lettura);
  void Leggi_Lista_Dettaglio_Impegni(int& salta);
  void Filtra_Dettagli_Impegni(int& salta);
  double Leggi_Variazione_A_Residui();
  // The column codes of area `area` of Campi_In_Stampa, two digits each, as numbers: read again only
  // when the area's text changes, since every line of a run walks them.
  const std::vector<int>& Codici_Area(int area);
  struct Codici_Letti {
    QString testo;
    std::vector<int> codici;
  };
  std::array<Codici_Letti, 2> Codici_Delle_Aree;
  // The finished cells of the current commitment's own columns (00 to 11) by code, made on its first
  // line and given again on the lines of its next account rows; emptied for each commitment. With
  // them the amount of column 07.
  std::array<std::optional<QString>, Colonne_Area> Celle_Impegno;
  // The positions Campo found for the fields of each of the run's reads (Gen, Det, Man, Dtm), and
  // those of the fields of Campo_Corsa in the holder of the fields (Recordset::fields) each read had
  // when they were found (-2 for one not looked for yet).
  mutable std::array<platform::db::Posizioni_Campi, 4> Campi_Letti;
  struct Posizioni_Corsa {
    std::shared_ptr<const void> campi;
    std::array<int, Campi_Corsa> posizioni{};
  };
  mutable std::array<Posizioni_Corsa, 4> Posizioni_Lette;
  double Importo_Impegno = 0;
  // Its key as its lines compare it with the line before (school, year, number, progressive and
  // competence year joined by "|"), made on its first line.
  std::optional<QString> Chiave_Impegno;
  // Appends the commitment columns; gives the amounts the line shows for slots 0 and 1 of Totali.
  std::array<double, 2> RigaDiStampa_da_Impegni(QString& riga, double importo);
  QString Chiave_Conto() const;
  // Mode "E": the assessment filter, its residue variations, its columns (gives the amount the line
  // shows for slot 0 of Totali) and its account key.
  void Filtra_Accertamenti(int& salta);
  double Leggi_Variazione_Accertamento();
  double RigaDiStampa_da_Accertamenti(QString& riga, double importo);
  QString Chiave_Conto_Accertamento() const;
  // The orders of the current record: payment orders (mode "U", those of the current account row
  // only through their own rows) or collection orders (mode "E"), in number order, and the free
  // filter on the current one.
  void Leggi_Mandati(int& salta);
  void Leggi_Lista_Dettagli_Mandati(int& salta);
  void Leggi_Reversali(int& salta);
  void Filtra_Mandati(int& salta);
  void Filtra_Reversali(int& salta);
  // Whether the word of the free filter is tested on the orders rather than on the record.
  bool Parola_Su_Ordini() const;
  bool Passa_Filtro_Ordine(const QVariant& descrizione, const QVariant& modo, const QVariant& finanziamento);
  // Completes the record's line with the order columns of each order kept, one line an order, and
  // prints or queues them; `importi` are the record's own amounts (slots 0 and 1 of Totali), which
  // go with its first line only. False when nothing was printed for the record.
  bool Stampa_Ordini(QString& riga, const std::array<double, 2>& importi, const QString& chiave);
  // Appends the order columns of the current order; gives the amounts of its columns 07 and 15.
  std::array<double, 2> Colonne_Mandato(QString& riga);
  // One order column of the current order (Man, its account row in Dtm): the unformatted value,
  // its kind and, for columns 07 and 15, its amount (their text only for a document: a line writes
  // the amount itself). `documento`: the value of a document field (column 03 left-aligned, column
  // 13 joined by blanks, the lookups on the order's school).
  QString Cella_Mandato(int codice, const QString& creditore, bool documento, int& tipo,
                        std::array<double, 2>& importi);
  std::array<double, 2> Colonne_Reversale(QString& riga);
  // Prints a finished line and adds its amounts to the totals, or queues both for the output sorted
  // by account.
  void Emetti_Riga(QString& riga, const std::array<double, 4>& importi, const QString& chiave);
  // The order cells of a totals line: base 2 the whole print, 6 the account `chiave`.
  void Totali_da_Mandati(QString& riga, int base, const QString& chiave);
  // The account column: aggregate, item and sub-item right-aligned in 2, 2 and 3 characters, joined by
  // "|" ("/" in a file whose separator is "|").
  QString Testo_Conto(QStringView aggr, QStringView voce, QStringView svoce) const;
  // The text Testo_Campo gives a field's value, without a text of its own for a string or an
  // integer: an integer's digits go in `cifre`, a value of another kind in `riserva`.
  QStringView Vista_Campo(const platform::db::Recordset& rs, const QString& nome,
                          std::array<char16_t, 24>& cifre, QString& riserva) const;
  // shell::Arrotonda_Due_Decimali of `importo`: at once for an amount that already has two decimals
  // (the double nearest to its two-decimal text, below 1e13), as the database's amounts are.
  static double Arrotonda_Importo(double importo);
  // An amount of a line in its column of `larghezza`, as the number cell of its text with two
  // decimals gives it, without reading that text back.
  QString Cella_Importo(double importo, int larghezza);
  // The same cell appended to the line.
  void Aggiungi_Importo(QString& riga, double importo, int larghezza);
  // The message of a column that could not be built; the line goes on with the next one.
  void Errore_Campo(int codice, const QString& nomeSub, const std::exception& e);
  void Stampa_da_Ordinamento();
  void Stampa_Totali();
  void Stampa_Totali_Conto(const QString& chiave);
  void Regola_Sopra_Totali();
  void Totali_da_Impegni(QString& riga, int base, const QString& chiave);
  void Stampa_Fine_Pagina();
  QString Inizio_Riga() const;

  // ---- The budget-variation print -----------------------------------------------------------------
  // A run prints the variation headers of tb_cnt_var with their rows: in mode "E" the rows of the
  // annual programme (tb_cnt_varp) in one pass, in mode "U" the rows of the projects and activities
  // (tb_cnt_vars), the income side ("E") and the expense side ("U") each in a pass of its own.

  // The row sections: programme income, project income, project expense; the width and start of each
  // row column by section and code.
  std::array<std::array<int, 6>, 3> Lunghezze_Campi_Var{};
  std::array<std::array<int, 6>, 3> Pos_Campi_Var{};
  // The side of the running pass, and the variation (school, year, number, progressive) of the line
  // before, whose header columns the next line of the same variation leaves blank.
  QString Lato_Variazioni;
  QString RigaPre;

  // The row section of a side ("E" or "U") in the window's run mode.
  int Sezione_Variazioni(const QString& tipo) const;
  // The heading lines, column positions and width of the pass of side `tipo`.
  void PreparaIntestazione_Variazioni(const QString& tipo);
  // One pass: headers, their rows, lines, then the sorted output, totals and footer.
  void Esamina_Rec_Var_Bil(const QString& tipo);
  void Filtra_Testate_Variazioni(int& salta);
  void Leggi_Dettaglio_Variazioni(int& salta, const QString& tipo);
  // The row filters of the projects' rows (with the side of the pass) and of the programme's rows.
  void Filtra_Dett_Var_Spese(int& salta, const QString& tipo);
  void Filtra_Dett_Var_Entrate(int& salta);
  // Appends the header columns of the current variation, blanking them on a later row of the same
  // variation when the output is not sorted.
  void RigaDiStampa_Da_Testata(QString& riga);
  // Append the row columns of the current row; give the amount the line carries (0 without the
  // amount column).
  double Riga_Di_Stampa_Da_Var_Programma(QString& riga);
  double Riga_Di_Stampa_Da_Var_Progetto(const QString& sez, QString& riga);
  // The account key of the current row: aggregate, item and sub-item in 2, 2 and 3 digits.
  QString Chiave_Conto_Variazione() const;
  // The totals cells of the variation print: `inc` 0 the whole pass, 4 the account `conto` of side
  // `tipo`.
  void Totali_Da_Variazioni(QString& riga, int inc, QString conto, const QString& tipo);

 protected:
  void onLoad() override;

 private:
  void collegaEventi();
  void collegaCampi();
  void applicaLunghezze();
  void tastoFine();
  void Salva_Stampa_Click();
  void cambiaDispositivo(int indice);
  void cliccaColonna(int n);
  void lasciaLarghezza(int n);
  void apriVariazioni();

  void collegaDocumenti();
  void preparaDocumenti();
  void Personalizza_Documenti();
  void sceltaModello();
  void lasciaNomeTesto();
  void tastoVariaTesto();
  void tastoParametri();
  // The document settings dialog, then the settings read again.
  void Correggi_Parametri_Documenti();
  void sceltaMandato();
  void lasciaSommaBoll();

  platform::Ambiente& ambiente_;
  Estensioni_QVBISTMA estensioni_;
  // The document run and the sources of its fields, made when a document mode loads.
  struct Documenti;
  struct Elimina_Documenti {
    void operator()(Documenti* d) const;
  };
  std::unique_ptr<Documenti, Elimina_Documenti> documenti_;
};

}  // namespace prints::budget
