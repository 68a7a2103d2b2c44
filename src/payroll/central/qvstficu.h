/*
 * Declares a window that builds itself while it is constructed: the controls are reference members
 * whose initialisers call add(), addArray(), sel() or com(), so the order of the declarations is
 * the order of creation. The mode, the environment and the totals stand before the controls and
 * are ready when those initialisers run. A frame has to be declared above what it holds, because
 * its address is taken there. The arrays T_Sel and R_Com come last and give access by index to
 * boxes that already exist. The public procedures move data between boxes, list and totals, and
 * the private ones react to events.
 */
#pragma once

#include "output/array_stampa.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

namespace platform {
// Declaring the name is enough here, because the header holds and passes Ambiente by reference.
// Code that calls a method of it needs the full type.
class Ambiente;
}

namespace payroll::cedolino_unico {

// The funding ledger of the central payroll, in run mode "A" (accessory pay) or "S"
// (supply-teacher salaries), fixed when it is made: the chapters of the ministry's funds per year,
// spending chapter and plan, with their allocation rows, their total and what is still available,
// the five work kinds and the output options.
class Pagine_CU;
// Used below in reference parameters, so the incomplete type will do. A member or parameter by
// value would need the definition at this point.
struct Selezioni_Stampa_FI;

// Moving members around changes the construction order. Tp_Opz and ambiente_ must stay above the
// controls, since sel() and com() run on a half-built object and may read just the members
// initialised before them.
class QVSTFICU : public platform::Form {
 public:
  // The mode has to be settled in the initialiser list, as Tp_Opz is const. A window therefore
  // keeps one mode for its whole life, and the other mode needs another window.
  QVSTFICU(platform::Ambiente& ambiente, const QString& modo);
  ~QVSTFICU() override;

  // Being static inline, the texts exist once for the whole program. They are built at start-up,
  // so the initialiser of a global object in another source must not rely on them being ready.
  static inline const QString Codice = QStringLiteral("QVSTFICU");
  static inline const QString Manuale = QStringLiteral("QVSTFICU.pdf");
  static inline const QString Titolo_Accessori =
      QStringLiteral("GESTIONE FINANZIAMENTI MINISTERIALI SU CED. UNICO PER COMPENSI ACCESSORI");
  static inline const QString Titolo_Stipendi =
      QStringLiteral("GESTIONE FINANZIAMENTI MINISTERIALI SU CED. UNICO PER STIPENDI");

  // The messages from here on are public constants, so code outside the class can compare a
  // displayed text with the constant instead of with a copy. Blanks and accents count in such a
  // comparison.
  static inline const QString Messaggio_Descrizione_Riga =
      QStringLiteral("Occorre inserire la descrizione del finanziamento");
  static inline const QString Messaggio_Importo_Riga =
      QStringLiteral("Occorre compilare l'importo del finanziamento assegnato");
  static inline const QString Messaggio_Riga_Da_Variare = QStringLiteral("Scegliere la riga da variare");
  static inline const QString Messaggio_Oggetto_Variato =
      QStringLiteral("Occorre indicare l'oggetto del finanziamento");
  static inline const QString Messaggio_Importo_Variato =
      QStringLiteral("Occorre indicare l'importo del finanziamento");
  static inline const QString Messaggio_Riga_Da_Cancellare =
      QStringLiteral("Scegliere la riga da Cancellare");
  static inline const QString Messaggio_Capitolo = QStringLiteral("Indicare il capitolo di spesa");
  static inline const QString Messaggio_Piano = QStringLiteral("Indicare il piano di riparto");
  static inline const QString Messaggio_Descrizione_Capitolo =
      QStringLiteral("Indicare la descrizione del Capitolo");
  static inline const QString Messaggio_Almeno_Una_Riga =
      QStringLiteral("Inserire almeno una riga nella tabella");
  // The blank after the question mark belongs to the text; a comparison with a trimmed copy would
  // fail.
  static inline const QString Domanda_Lista_Vuota =
      QStringLiteral("Non sono presenti righe nella lista. Confermi la cancellazione della lista ? ");
  static inline const QString Messaggio_Nessun_Capitolo_Attivo =
      QStringLiteral("Non c'è un capitolo attivo da cancellare");
  static inline const QString Domanda_Cancella_Capitolo =
      QStringLiteral("Confermi la cancellazione di tutto il Capitolo ? ");
  static inline const QString Messaggio_Valore = QStringLiteral("Valore non ammesso.");
  static inline const QString Messaggio_Nuovo_Anno = QStringLiteral("Occorre Impostare il nuovo Anno");
  static inline const QString Messaggio_Nessun_Dato =
      QStringLiteral("Non è stato trovato nessun dato da Trattare");
  static inline const QString Messaggio_Capitolo_Da_Stampare =
      QStringLiteral("Occorre Selezionare il capitolo di spesa da Stampare");
  // A function and not a constant, like the next ones, because the text depends on a value known
  // at the time of the question.
  static QString Domanda_Cancella_Riga(int posizione);
  // Both parameters are strings and the new year comes first. Swapping them still compiles and
  // would exchange the two years in the question.
  static QString Domanda_Ripresa(const QString& nuovo_anno, const QString& anno);
  static QString Messaggio_Aperti(int aperti, const QString& nuovo_anno);
  // The end of a "Ripresa Saldi" given up at another workstation's lock, `aperti` chapters stored.
  static QString Messaggio_Ripresa_Interrotta(int aperti, const QString& nuovo_anno);

 private:
  // Held by reference and not owned: the Ambiente must outlive the window. The reference is bound
  // before the controls below are initialised.
  platform::Ambiente& ambiente_;

 public:
  // 0 accessory pay, 1 supply-teacher salaries.
  const int Tp_Opz;
  int Tipo_Lavoro = 0;
  int Capitolo_Attivo = 0;
  // Amounts are doubles, which cannot hold most cent values exactly: 0.1 + 0.2 gives
  // 0.30000000000000004. Sums need rounding to two decimals before they are compared with each
  // other or with zero.
  double Tot_Autorizzato = 0;
  // The allocated total of the chapter on the window, as a number (the field shows it).
  double Tot_Finanziamento = 0;
  // Starts as the character with code 124, the one the hint of Sep_Campo gives as its first
  // example.
  QString Br = QStringLiteral("|");
  int Caricamento_In_Corso = 0;
  // The description of the school for the headings of the prints.
  QString Descrizione_Scuola;
  // The print layouts: area 0 the chapter details, area 2 the general summary.
  output::Array_Stampa Array;

  // The method is const but hands out a changeable Ambiente: const protects the members of the
  // window, and not the object that a reference member refers to.
  platform::Ambiente& ambiente() const { return ambiente_; }
  // Gives the mode as text, "0" for accessory pay and "1" for supply-teacher salaries, where a
  // string is wanted instead of the number.
  QString area() const { return QString::number(Tp_Opz); }

  // ---- Controls --------------------------------------------------------------------------------

  platform::Frame& Frm_Sel = add<platform::Frame>({.name = QStringLiteral("Frm_Sel"),
                                                   .caption = QStringLiteral("Selezioni sulle Assegnazioni"),
                                                   .grid = {.row = 0, .column = 0, .columnSpan = 5}});
  // The boxes of the series go through sel(), a member function called during construction. That
  // works as long as sel() touches nothing declared further down, such as the array T_Sel.
  platform::TextBox& T_Sel0 = sel(0, QStringLiteral("Anno :"), {.row = 0, .column = 0, .width = 5});
  platform::TextBox& T_Sel1 = sel(1, QStringLiteral("Capitolo :"), {.row = 0, .column = 1, .width = 5});
  platform::TextBox& T_Sel2 = sel(2, QStringLiteral("Piano gestionale"), {.row = 0, .column = 2, .width = 3});
  // Shown with its label only in "Ripresa Saldi".
  platform::TextBox& T_Sel6 =
      sel(6, QStringLiteral("Nuovo Esercizio da Aprire:"), {.row = 0, .column = 3, .width = 5});
  platform::Button& Ricerca =
      add<platform::Button>({.name = QStringLiteral("Ricerca"),
                             .frame = &Frm_Sel,
                             .caption = QStringLiteral("&Ricerca"),
                             .hint = QStringLiteral("Consente di ricercare i finanziamenti in linea"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 5}});
  // Created after T_Sel6 and Ricerca, so the order of creation differs from the order of the
  // indexes. Code that depends on the number should go through the index and not through the
  // position in this list.
  platform::TextBox& T_Sel3 =
      sel(3, QStringLiteral("Oggetto Capitolo"), {.row = 1, .column = 0, .columnSpan = 6, .width = 100});

  platform::Frame& Frm_Righe =
      add<platform::Frame>({.name = QStringLiteral("Frm_Righe"),
                            .caption = QStringLiteral("Lista Scritture dell'elenco assegnazioni"),
                            .grid = {.row = 1, .column = 0, .columnSpan = 5}});
  // The name given to the control is R_Lb, while the member is called Intestazione. The two names
  // must not be mixed up where a control is identified by its name.
  platform::Label& Intestazione = add<platform::Label>({.name = QStringLiteral("R_Lb"),
                                                        .frame = &Frm_Righe,
                                                        .grid = {.row = 0, .column = 0, .columnSpan = 4}});
  platform::ListBox& List_Comp =
      add<platform::ListBox>({.name = QStringLiteral("List_Comp"),
                              .frame = &Frm_Righe,
                              .hint = QStringLiteral("Fare un doppi Click sulla scrittura da Trattare"),
                              .statusHint = QString(),
                              .grid = {.row = 1, .column = 0, .columnSpan = 4, .width = 104}});
  // A frame inside another frame. Frm_Righe has to be declared above it: using a reference member
  // before it is bound is undefined behaviour, and the compiler need not report it.
  platform::Frame& Frm_Input =
      add<platform::Frame>({.name = QStringLiteral("Frm_Input"),
                            .frame = &Frm_Righe,
                            .caption = QStringLiteral("Caricamento/Variazione Assegnazione Fondi"),
                            .grid = {.row = 2, .column = 0, .columnSpan = 4}});
  // The row has the fields 1 and 2. No box with index 0 is declared, so a loop over R_Com must
  // start at 1 or walk the indexes that exist.
  platform::TextBox& R_Com1 =
      com(1, QStringLiteral("Descrizione"), {.row = 0, .column = 0, .columnSpan = 3, .width = 85});
  platform::TextBox& R_Com2 = com(2, QStringLiteral("Importo"), {.row = 0, .column = 3, .width = 11});
  platform::Button& Ins_Riga = add<platform::Button>({.name = QStringLiteral("Ins_Riga"),
                                                      .frame = &Frm_Input,
                                                      .caption = QStringLiteral("&Ins.  Riga"),
                                                      .hint = QStringLiteral("Inserisce la riga nella lista"),
                                                      .statusHint = QString(),
                                                      .grid = {.row = 1, .column = 0}});
  platform::Button& Var_Riga =
      add<platform::Button>({.name = QStringLiteral("Var_Riga"),
                             .frame = &Frm_Input,
                             .caption = QStringLiteral("&Varia Riga"),
                             .hint = QStringLiteral("Salva la riga modificata nella lista"),
                             .statusHint = QString(),
                             .grid = {.row = 1, .column = 1}});
  platform::Button& Canc_Riga =
      add<platform::Button>({.name = QStringLiteral("Canc_Riga"),
                             .frame = &Frm_Input,
                             .caption = QStringLiteral("&Canc.Riga"),
                             .hint = QStringLiteral("Rimuove la riga selezionata dalla lista"),
                             .statusHint = QString(),
                             .grid = {.row = 1, .column = 2}});
  // This total and T_Sel5 belong to the T_Sel series by index but sit under the list, hence the
  // explicit Frm_Righe. The other boxes of the series leave the frame at its null default.
  platform::TextBox& T_Sel4 =
      sel(4, QStringLiteral("Tot. Finanziamento"), {.row = 3, .column = 0, .width = 12}, &Frm_Righe);
  platform::TextBox& T_Sel5 =
      sel(5, QStringLiteral("Tot. Disponibilità"), {.row = 3, .column = 1, .width = 12}, &Frm_Righe);

  platform::Frame& Frm_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frm_Lavoro"),
                                                      .caption = QStringLiteral("Scelta Lavoro "),
                                                      .grid = {.row = 2, .column = 0}});
  // The bounds 0 and 4 are both included and make five options. The function is called with the
  // specification of an option and fills in what depends on its index.
  platform::ControlArray<platform::OptionButton> Tp_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Lav"), .frame = &Frm_Lavoro, .statusHint = QString()}, 0, 4,
      [](platform::ControlSpec& s) {
        // One caption for each index from 0 to 4. A further option needs the upper bound, this
        // table and the next one changed together, or the lookup reads past the end of an array.
        const char* const voci[] = {"Caricamento", "Variazione/Vis.ne Capitoli", "Stampa Dettagli x Capitolo",
                                    "Ripresa Saldi", "Stampa Riepilogo Generale"};
        // In the same order as the captions: entry 3 explains "Ripresa Saldi". Reordering one
        // table alone would put the wrong hint on an option.
        const char* const suggerimenti[] = {
            "Consente di caricare una nuovo Capitolo di finanziamento",
            "Consenti di Variare/Visualizzare la lista delle assegnazioni per il capitolo selezionato",
            "Consente di stampare la lista dei finanziamento del capitolo selezionato",
            "Consente di ribaltare i sadi dei capitoli sull'es. Successivo",
            "Consente di stampare il riepilogo dei capitoli finanziati"};
        // The tables hold plain char texts, so they are converted as UTF-8 to keep accented
        // letters. Index 2 gives "Stampa Dettagli x Capitolo", placed in row 2 by the line that
        // sets the grid.
        s.caption = QString::fromUtf8(voci[s.index]);
        s.hint = QString::fromUtf8(suggerimenti[s.index]);
        s.grid = {.row = s.index, .column = 0};
      });
  platform::Frame& Frm_Dir_St = add<platform::Frame>({.name = QStringLiteral("Frm_Dir_St"),
                                                      .caption = QStringLiteral("Direzione Stampa"),
                                                      .grid = {.row = 2, .column = 1}});
  // Indexes 0 to 2 fill the rows 0 to 2 of the frame; Sep_Campo follows in row 3. A fourth output
  // option would land on the separator unless that box moves down.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Dir_St, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& s) {
        // The position is the meaning of the option: 0 "Stampa", 1 "Video", 2 "File Excel". Code
        // that tests dstampa by number depends on this order.
        const char* const voci[] = {"Stampa", "Video", "File Excel"};
        s.caption = QString::fromUtf8(voci[s.index]);
        s.grid = {.row = s.index, .column = 0};
      });
  // Takes the decimal code of the separator and not the character itself: 9 stands for a tab,
  // which could hardly be typed into a box.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Dir_St,
       .label = QStringLiteral("Separatore di Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .grid = {.row = 3, .column = 0, .width = 4}});
  platform::Frame& Frm_Sce_St = add<platform::Frame>({.name = QStringLiteral("Frm_Sce_St"),
                                                      .caption = QStringLiteral("Parametri di Stampa"),
                                                      .grid = {.row = 2, .column = 2}});
  platform::Button& scegli =
      add<platform::Button>({.name = QStringLiteral("scegli"),
                             .frame = &Frm_Sce_St,
                             .caption = QStringLiteral("&Imposta"),
                             .hint = QStringLiteral("Consente di impostare la stampante"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Sce_St, .grid = {.row = 1, .column = 0}});
  platform::Frame& Frm_Salva =
      add<platform::Frame>({.name = QStringLiteral("Frm_Salva"), .grid = {.row = 2, .column = 3}});
  platform::Button& Stampa =
      add<platform::Button>({.name = QStringLiteral("Stampa"),
                             .frame = &Frm_Salva,
                             .caption = QStringLiteral("&Stampa"),
                             .hint = QStringLiteral("Lancia l'esecuzione della stampa"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 0}});
  platform::Button& Salva_Lista =
      add<platform::Button>({.name = QStringLiteral("Salva_Lista"),
                             .frame = &Frm_Salva,
                             .caption = QStringLiteral("&Salva Capitolo"),
                             .hint = QStringLiteral("Salva la lista dei finanziamenti assegnati"),
                             .statusHint = QString(),
                             .grid = {.row = 1, .column = 0}});
  platform::Button& Rimuovi_Lista =
      add<platform::Button>({.name = QStringLiteral("Rimuovi_Lista"),
                             .frame = &Frm_Salva,
                             .caption = QStringLiteral("&Canc. Capitolo"),
                             .hint = QStringLiteral("Cancella  l'intera lista dei finanziamenti"),
                             .statusHint = QString(),
                             .grid = {.row = 2, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Salva,
                                                     .caption = QStringLiteral("&Fine Lavoro"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 3, .column = 0}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Salva,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 4, .column = 0}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0, .columnSpan = 5}});

  // Constructed after the boxes, so sel() cannot add a box to it: at that moment the array does
  // not exist yet. It starts empty, and filling it is work for the constructor body, before the
  // first access by index.
  platform::ControlArray<platform::TextBox> T_Sel;
  // The same rule holds for com() and the row fields: they are added after construction of the
  // members, not while the boxes are being made.
  platform::ControlArray<platform::TextBox> R_Com;

  // ---- Procedures ------------------------------------------------------------------------------

  void Azzera_Riga();
  void Azzera_Capitolo();
  void Ins_Riga_Su_Lista();
  void Var_Riga_Su_Lista();
  // Takes the text of a row and not its position, so it can be given a row that is not the
  // selected one.
  void Legge_Riga_da_Lista(const QString& riga);
  void Calcola_Totale_Lista();
  void Calcola_Disponibilita();
  // The header of the chapter of the key fields in the running area onto the window; `non_trovato`
  // 1 when there is none (the window unchanged).
  void Leggi_Testata_Capitolo(short& non_trovato);
  // The chapter of the key fields onto the window: header, totals and rows.
  void Carica_Capitolo();
  // Returns a list of its own; changing the result leaves the rows in the window as they are.
  QStringList Righe_Lista() const;
  // Selects a work kind, as its option does.
  void Scegli_Lavoro(int indice);

  // The handlers of the buttons, also run by the tests.
  void Ricerca_Click();
  void Salva_Lista_Click();
  void Rimuovi_Lista_Click();
  void Stampa_Click();

 protected:
  // Overrides the loading step of Form, which is separate from construction: the constructor alone
  // does not give a loaded window.
  void onLoad() override;

 private:
  // A null frame is the default, so a box meant for a particular frame must name it as the last
  // argument.
  platform::TextBox& sel(int indice, const QString& etichetta, platform::GridHint griglia,
                         platform::Frame* frame = nullptr);
  platform::TextBox& com(int indice, const QString& etichetta, platform::GridHint griglia);
  void collegaEventi();
  void lasciaSel(int indice);
  void lasciaImporto();
  void lavoro(int indice);
  void insRiga();
  void varRiga();
  void cancRiga();
  void clickLista();
  void ripresaSaldi();
  // Both print procedures receive the pages by changeable reference and the selections as const,
  // so the pages can be built up while the choices stay fixed during a print.
  void stampaDettagli(Pagine_CU& pagine, const Selezioni_Stampa_FI& selezioni);
  void stampaRiepilogo(Pagine_CU& pagine, const Selezioni_Stampa_FI& selezioni);
  // An amount that does not read as a number: the message, and the focus back into the field.
  bool importoAmmesso();
  void informa(const QString& testo);
  void fuoco(platform::Control& c);
  // Const, so asking for the new year cannot alter the plain members of the window.
  QString nuovoAnno() const;
};

}  // namespace payroll::cedolino_unico
