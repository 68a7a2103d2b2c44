/*
 * Declares an employee schedule window whose whole screen is built by member initialisers, with
 * the working data kept in plain members beside the controls. The selection controls are gathered
 * by Selezioni() into one filter value for the search, whose result is held as the visible
 * Lista_Dip plus a parallel list of ids. The employee picked there leads to a second pair,
 * List_Orari and Orari_Listati, and to the fields that Salva_Badge_E_Orario() saves. The export
 * controls form a separate branch, chosen through Tp_Lv. Declaration order matters throughout: a
 * frame has to precede the controls placed in it, and controls are created before the state
 * members.
 */
#pragma once

#include "attendance/filtro_dipendenti.h"
#include "attendance/schedules/archivio.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
// A forward declaration is enough because the class takes and stores Ambiente by reference; code
// that calls its members needs the full definition.
class Ambiente;
}

namespace attendance::orari {

// The window "GESTIONE ORARI DIPENDENTI": the schedule modules assigned to each employee with their
// validity, the employee's badge, and the terminal and its referents for the export of the terminal
// files. Two jobs, chosen with Tp_Lv and proposed by the run mode of the menu entry: "0" the
// schedules and badges, "1" the export.
class QVORGEOR : public platform::Form {
 public:
  // By the time the constructor body runs, the base Form is complete and every control below
  // exists, because the default member initialisers run first. The body can therefore use the
  // controls, while the initialisers themselves cannot count on anything the body sets.
  QVORGEOR(platform::Ambiente& ambiente, const QString& modo);
  // The class holds its controls as references, so destroying it deletes none of them directly.
  // They were obtained through the base class, whose destructor runs after this one.
  ~QVORGEOR() override;

  // Being static inline, these texts are defined here once for the whole program; without inline,
  // a QString constant like this would need a separate definition in a source file.
  static inline const QString Manuale = QStringLiteral("QVORGEOR.pdf");
  static inline const QString Titolo = QStringLiteral("GESTIONE ORARI DIPENDENTI");
  // The bars fix the column widths of the employee list: 20 characters for surname, 20 for name, 6
  // for code and 10 for badge. Counting one bar after each column, the badge starts at offset
  // 20+1+20+1+6+1 = 49. Changing a width here without changing the text of the rows would put the
  // headings out of line.
  static inline const QString Intestazione_Dipendenti =
      QStringLiteral("Cognome             |Nome                |Codice|N.Badge   | ");
  static inline const QString Testo_Cognomi =
      QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale");
  static inline const QString Testo_Nessun_Dipendente =
      QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate.");

  // ---- Controls ---------------------------------------------------------------------------------

  platform::Frame& Frm_Sel = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Sel"), .caption = QStringLiteral("Selezioni"), .grid = {.row = 0, .column = 0}});
  // The entry text carries data as well as a description: its first four characters become
  // Cod_Scuola. Entries must therefore start with the site code, and putting anything before it
  // would change the site used for the assignments.
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                                                            .frame = &Frm_Sel,
                                                            .label = QStringLiteral("Sede"),
                                                            .statusHint = QString(),
                                                            .grid = {.row = 0, .column = 0, .columnSpan = 4, .width = 26}});
  // Despite the prefix of its name, this field holds a surname, the lower end of an alphabetical
  // range that Cod_Fi closes. It must not be compared with employee codes.
  platform::TextBox& Cod_In = add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                                                      .frame = &Frm_Sel,
                                                      .label = QStringLiteral("Da Cognome"),
                                                      .hint = QStringLiteral("Cognome iniziale del dipendente da trattare"),
                                                      .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                                                      .grid = {.row = 1, .column = 0, .columnSpan = 3, .width = 16}});
  platform::TextBox& Cod_Fi = add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                                                      .frame = &Frm_Sel,
                                                      .label = QStringLiteral("A  Cognome"),
                                                      .hint = QStringLiteral("Cognome finale del dipendente da trattare"),
                                                      .statusHint = QStringLiteral("Cognome Finale del Dipendente"),
                                                      .grid = {.row = 2, .column = 0, .columnSpan = 3, .width = 16}});
  // A frame nested in Frm_Sel. Grid positions are given relative to the enclosing frame, so the
  // option buttons inside start again from row 0 although this frame sits at row 3.
  platform::Frame& Frm_Dip = add<platform::Frame>({.name = QStringLiteral("Frm_Dip"),
                                                   .frame = &Frm_Sel,
                                                   .caption = QStringLiteral("Selezioni sui dipendenti"),
                                                   .grid = {.row = 3, .column = 0, .columnSpan = 4}});
  // The two numbers are the first and last index, both included, so 0, 2 makes three buttons. The
  // shared spec gives what they have in common and the lambda completes it for each index. Index
  // 1, for instance, gets the caption "Docenti" and column 1.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Dip, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        // Both tables are read by control index without a bounds check. Raising the last index of
        // the array means adding an entry to each table, otherwise the read runs past the end.
        static const char* const titoli[] = {"Ata", "Docenti", "Doc.+Ata"};
        static const char* const suggerimenti[] = {"Tratta solo il personale a.t.a.", "Tratta solo il personale docente",
                                                   "Tratta i docenti e il personale a.t.a."};
        spec.caption = QString::fromUtf8(titoli[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Ticked means leave out, the reverse of an "include" flag, so code that asks whether suspended
  // employees are wanted has to negate it.
  platform::CheckBox& Sospesi = add<platform::CheckBox>({.name = QStringLiteral("Sospesi"),
                                                         .frame = &Frm_Dip,
                                                         .caption = QStringLiteral("Escludi i  Sospesi"),
                                                         .hint = QStringLiteral("Esclude dalla lista i dipendenti Sospesi"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 1, .column = 0, .columnSpan = 3}});
  platform::Frame& Frm_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frm_Lavoro"),
                                                      .frame = &Frm_Sel,
                                                      .caption = QStringLiteral("Scelta Lavoro"),
                                                      .grid = {.row = 4, .column = 0, .columnSpan = 4}});
  // The index is the meaning here: button 0 is schedule management and button 1 is the export,
  // matching the run modes "0" and "1". Reordering the captions without the code that reads the
  // index would swap the two jobs.
  platform::ControlArray<platform::OptionButton> Tp_Lv = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Lv"), .frame = &Frm_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        static const char* const titoli[] = {"Gestione Orari dei Dipendenti", "Export verso i Terminali di Cardolite"};
        static const char* const suggerimenti[] = {
            "Consente di gestire l'associazione dei moduli orari ai dipendenti",
            "Consente di esportare i dipendi e tabelle orario verso i Terminali"};
        spec.caption = QString::fromUtf8(titoli[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::Button& Ricerca = add<platform::Button>(
      {.name = QStringLiteral("Ricerca"),
       .frame = &Frm_Sel,
       .caption = QStringLiteral("&Ricerca"),
       .hint = QStringLiteral("Consente di Ricercare i Dipendenti secondo le selezioni impostate"),
       .statusHint = QString(),
       .grid = {.row = 5, .column = 0}});
  platform::Button& Altre_Sel4 = add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                                                        .frame = &Frm_Sel,
                                                        .caption = QStringLiteral("&Parametri"),
                                                        .hint = QStringLiteral("Consente di variare i parametri della procedura"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 5, .column = 1}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frm_Sel,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale della procedura"),
                                                  .statusHint = QString(),
                                                  .grid = {.row = 5, .column = 2}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Sel,
                                                     .caption = QStringLiteral("&Fine Lavoro"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 5, .column = 3}});

  platform::Frame& Frm_Lista = add<platform::Frame>({.name = QStringLiteral("Frm_Lista"),
                                                     .caption = QStringLiteral("Lista Dipendenti selezionati (da trattare)"),
                                                     .grid = {.row = 0, .column = 1}});
  // The heading is a separate label above the list, so it lines up with the rows only while both
  // are shown in a font with equal character widths.
  platform::Label& Label2 = add<platform::Label>({.name = QStringLiteral("Label2"),
                                                  .frame = &Frm_Lista,
                                                  .caption = Intestazione_Dipendenti,
                                                  .grid = {.row = 0, .column = 0}});
  // The rows show text only; the id behind a row is found at the same position in Id_Lista_Dip.
  // Sorting or removing rows here alone would make a selection point to another employee.
  platform::ListBox& Lista_Dip = add<platform::ListBox>(
      {.name = QStringLiteral("Lista_Dip"),
       .frame = &Frm_Lista,
       .hint = QStringLiteral("Lista Dipendenti - Selezionare con un doppi Click il Dipendente da trattare"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0, .width = 60}});

  // No parent frame is given, so this frame is placed in the grid of the window itself, across
  // both columns under the selections and the employee list.
  platform::Frame& Lista_Scr = add<platform::Frame>({.name = QStringLiteral("Lista_Scr"),
                                                     .caption = QStringLiteral("Lista Orari del Dipendente "),
                                                     .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  // Created without a caption, so it has no text until code assigns one at run time.
  platform::Label& Label8 = add<platform::Label>(
      {.name = QStringLiteral("Label8"), .frame = &Lista_Scr, .grid = {.row = 0, .column = 0}});
  // Each row stands for the entry of Orari_Listati with the same index, so the dates and module of
  // a chosen row can be taken from there rather than parsed back from its text.
  platform::ListBox& List_Orari = add<platform::ListBox>(
      {.name = QStringLiteral("List_Orari"),
       .frame = &Lista_Scr,
       .hint = QStringLiteral("Lista Orari del Dipendenti - Selezionare con un doppi Click la riga da trattare"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0, .width = 64}});
  platform::Frame& Frm_Badge = add<platform::Frame>({.name = QStringLiteral("Frm_Badge"),
                                                     .frame = &Lista_Scr,
                                                     .caption = QStringLiteral("N.badge del dipend."),
                                                     .grid = {.row = 0, .column = 1}});
  // The badge belongs to the employee, not to one assignment, which is why it has its own frame
  // outside Frm_Orario. The hint promises F6 as a shortcut that uses the employee code as the
  // badge, so the key handling and this text must change together.
  platform::TextBox& N_Badge = add<platform::TextBox>(
      {.name = QStringLiteral("N_Badge"),
       .frame = &Frm_Badge,
       .hint = QStringLiteral("N.ro Badge associato al dipendente.Digitare <F6> se uguale al codice del dipendente"),
       .statusHint = QStringLiteral("Codice del Badge assegnato al dipendente <F6> se uguale al codice dipendente"),
       .grid = {.row = 0, .column = 0, .width = 11}});
  platform::Frame& Frm_Orario = add<platform::Frame>({.name = QStringLiteral("Frm_Orario"),
                                                      .frame = &Lista_Scr,
                                                      .caption = QStringLiteral("Caricamento/Variazione Orario dei Dipendenti"),
                                                      .grid = {.row = 1, .column = 1}});
  // More than a caption: its hint offers a click that opens the list of modules, a second way in
  // beside F6 in Id_Orario. Replacing it with the label property of the text box would lose that
  // click.
  platform::Label& Orario = add<platform::Label>({.name = QStringLiteral("Orario"),
                                                  .frame = &Frm_Orario,
                                                  .caption = QStringLiteral("Orario"),
                                                  .hint = QStringLiteral("Click per lista moduli orari"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::TextBox& Id_Orario = add<platform::TextBox>(
      {.name = QStringLiteral("Id_Orario"),
       .frame = &Frm_Orario,
       .statusHint = QStringLiteral("Indicare il codice dell'orario . <F6>=Lista Orari"),
       .grid = {.row = 0, .column = 1, .width = 6}});
  // Display only, for the description that goes with the number in Id_Orario. It is a separate
  // control, so a change of the number has to refresh it or the old description stays on screen.
  platform::Label& Des_Orario = add<platform::Label>({.name = QStringLiteral("Des_Orario"),
                                                      .frame = &Frm_Orario,
                                                      .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 30}});
  // Index 0 is the start of validity and index 1 the end, an order that the save depends on when
  // it refuses an end before the start.
  platform::ControlArray<platform::DateBox> DT = addArray<platform::DateBox>(
      {.name = QStringLiteral("DT"), .statusHint = QStringLiteral("<D> = Data del giorno")}, 0, 1,
      [this](platform::ControlSpec& spec) {
        // The frame is set here instead of in the shared spec, so the lambda has to capture this.
        // Frm_Orario is already bound at that point because it is declared earlier.
        spec.frame = &Frm_Orario;
        spec.label = spec.index == 0 ? QStringLiteral("Inizio Validità") : QStringLiteral("Fine Validità");
        spec.hint = spec.index == 0 ? QStringLiteral("Data di Inizio Validità") : QStringLiteral("Data di Fine Validità");
        // Rows 0 and 1 of the frame are taken by the module number and its description, so the
        // dates follow at 2 + 0 = 2 and 2 + 1 = 3.
        spec.grid = {.row = 2 + spec.index, .column = 0, .columnSpan = 2};
      });
  platform::Frame& Frm_Comandi_Orari = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Comandi_Orari"), .frame = &Lista_Scr, .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  platform::Button& Nuovo = add<platform::Button>({.name = QStringLiteral("Nuovo"),
                                                   .frame = &Frm_Comandi_Orari,
                                                   .caption = QStringLiteral("&Nuovo  Rec."),
                                                   .hint = QStringLiteral("Predispone per l'inserimento di un nuovo record"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 0, .column = 0}});
  platform::Button& Salva = add<platform::Button>({.name = QStringLiteral("Salva"),
                                                   .frame = &Frm_Comandi_Orari,
                                                   .caption = QStringLiteral("&Salva"),
                                                   .hint = QStringLiteral("Salva il Record in archivio"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 0, .column = 1}});
  platform::Button& Rimuovi = add<platform::Button>({.name = QStringLiteral("Rimuovi"),
                                                     .frame = &Frm_Comandi_Orari,
                                                     .caption = QStringLiteral("&Cancella"),
                                                     .hint = QStringLiteral("Rimuove Il record dalla Tabella"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 2}});
  // According to its hint this acts on the employees in the current list who have no badge code,
  // so its reach depends on the last search and not on the whole staff.
  platform::Button& Salva_Su_Tutti = add<platform::Button>(
      {.name = QStringLiteral("Salva_Su_Tutti"),
       .frame = &Frm_Comandi_Orari,
       .caption = QStringLiteral("&Salva su Tutti"),
       .hint = QStringLiteral("Propone di salvare le impostazioni correnti su tutti i dipendenti della lista che non "
                              "hanno il codice Badge"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 3}});

  platform::Frame& Frm_Esp = add<platform::Frame>({.name = QStringLiteral("Frm_Esp"),
                                                   .caption = QStringLiteral("Esportazione Archivi per terminali esterni Brondal"),
                                                   .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // Serves as the label of Terminale index 0, which is the one box of that array created without a
  // label of its own.
  platform::Label& Lb_Terminali = add<platform::Label>({.name = QStringLiteral("Lb_Terminali"),
                                                        .frame = &Frm_Esp,
                                                        .caption = QStringLiteral("N.ro Terminale"),
                                                        .grid = {.row = 0, .column = 0}});
  // One array holds three kinds of value: index 0 is the terminal number, 1 to 3 are the referents
  // and 4 is a site code. Code that loops over the referents must therefore run from 1 to 3, not
  // over the whole array.
  platform::ControlArray<platform::TextBox> Terminale = addArray<platform::TextBox>(
      {.name = QStringLiteral("Terminale")}, 0, 4, [this](platform::ControlSpec& spec) {
        // The empty first entry keeps each text at the index of its control; removing it would
        // shift the labels by one.
        static const char* const etichette[] = {"", "REFERENTI    1° Dip.", "2° Dip.", "3° Dip.",
                                                "Cod.della Sede su Voved"};
        spec.frame = &Frm_Esp;
        if (spec.index > 0) spec.label = QString::fromUtf8(etichette[spec.index]);
        // The nested choice tests the two special boxes first, so indexes 1, 2 and 3 share the
        // last branch. Index 4 gets an empty hint, and its explanation appears in the status hint
        // instead.
        spec.hint = spec.index == 0
                        ? QStringLiteral("Numero progressivo del Terminale per la esportazione delle anagrafiche del "
                                         "personale")
                        : spec.index == 4 ? QString()
                                          : QStringLiteral("Codice del dipendente su Voved con funzioni di Amministratore");
        spec.statusHint =
            spec.index == 0   ? QStringLiteral("Indicare il numero del terminale destinatario della tabella dipendenti <F6>=Lista")
            : spec.index == 4 ? QStringLiteral("Codice dell'ambiente di lavoro dal quale prelevare la rubrica telefonica "
                                               "dei Tuttori e degli Studenti")
                              : QStringLiteral("Indicare i codici dei Dipendenti referenti con mansioni di Amministratori");
        // Columns go up in twos from 1. Index 2, for example, is labelled "2° Dip.", goes to
        // column 5 and has width 6, while index 0 goes to column 1 with width 4.
        static const int colonne[] = {1, 3, 5, 7, 9};
        spec.grid = {.row = 0, .column = colonne[spec.index], .width = spec.index == 0 ? 4 : 6};
      });
  platform::Label& Des_Term = add<platform::Label>(
      {.name = QStringLiteral("Des_Term"), .frame = &Frm_Esp, .grid = {.row = 1, .column = 0, .columnSpan = 4, .width = 30}});
  // Ticked widens the export to all employees who have a badge number, so it works in the opposite
  // direction to Sospesi, which narrows its list.
  platform::CheckBox& Tutti = add<platform::CheckBox>(
      {.name = QStringLiteral("Tutti"),
       .frame = &Frm_Esp,
       .caption = QStringLiteral("Esporta tutti i dipendenti con numero di Badge"),
       .hint = QStringLiteral("Se attivo esporta tutti i dipendenti che hanno un numero di Badge associato"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 4, .columnSpan = 4}});
  platform::Button& Esporta = add<platform::Button>(
      {.name = QStringLiteral("Esporta"),
       .frame = &Frm_Esp,
       .caption = QStringLiteral("&Esporta"),
       .hint = QStringLiteral("Consente di Esportare Le anagrafiche del personale per il modulo di Rilevazione Esterno"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 8, .columnSpan = 2}});

  // Declared last among the controls and placed in row 3 of the window, below the three rows of
  // frames. The state members that follow are not yet initialised while the controls are being
  // created, so a control initialiser must not read them.
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});

  // ---- Form state -------------------------------------------------------------------------------

  QString Modo;              // the run mode of the menu entry
  QString Cod_Scuola;        // site of the assignments (first four characters of Scuola_Sel)
  // Kept apart from Cod_Scuola because modules can be filed under a different site from the
  // assignments. Looking up a module with the wrong one of the two could miss it or find another
  // with the same number.
  QString Sede_Moduli;       // site of the modules in the attendance parameters
  QString Tipo_Rilevatore;   // reader model of the attendance parameters
  // One more than the index in Tp_st: "Docenti" is button 1 and gives 2. Combining the values 1
  // and 2 gives 3 for both groups, and the initial 0 stands for none of them.
  int Tipo_Personale = 0;    // 1 ATA, 2 teachers, 3 both
  int Ata_Docenti_Proposti = 0;
  int StampatoQualcosa = 0;
  int Caricamento_In_Corso = 0;
  QString Cod_Dip_Corrente;
  // Must be cleared, filled and reordered together with Lista_Dip, since the shared position is
  // the sole link between a visible row and its employee.
  QStringList Id_Lista_Dip;  // the ids of Lista_Dip, in list order
  int Riga_Corrente = 0;
  int Ok_Esiste_Riga = 0;
  int Ult_Prog = 0;
  // Indexed with the row selected in List_Orari, so check for "no selection" first: -1 converted
  // to the unsigned index of a vector becomes a huge number and reads outside it.
  std::vector<Assegnazione> Orari_Listati;  // the assignments of List_Orari, in list order

  // ---- Procedures -------------------------------------------------------------------------------

  void Leggi_Scuole_Istituto();
  void leggi_Parametri_Area();
  // The job now chosen in Tp_Lv (-1 none).
  int Lavoro() const;
  // Returns the filter by value, so a search works on the choices as they were when it was called,
  // and being const it leaves the form's own members unchanged.
  Selezioni_Dipendenti Selezioni() const;
  void EsaminaRecord();
  void Azzera_Campi();
  // List_Orari and Orari_Listati describe the same assignments, so a reload has to replace both,
  // including when the employee has none and both must end up empty.
  void Carica_Lista_Orari(const QString& dipendente);
  // The save of the badge and of the assignment in the fields: 0 saved, 1 no module number, 2 end
  // before start, 3 badge refused (or the write failed), 4 no start date, 5 no employee.
  int Salva_Badge_E_Orario();

 protected:
  // A virtual call made while the base constructor runs would not reach this override, and the
  // controls would not exist yet either. Loading therefore belongs in this hook rather than in the
  // construction of Form.
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void info(const QString& testo);
  // The index is that of Tp_Lv, 0 for the schedules and 1 for the export, the same numbering that
  // Lavoro() returns.
  void sceltaLavoro(int indice);
  void lasciaScuola();
  void avvisaSedeModuli();
  void cliccaRicerca();
  void cliccaDipendente();
  void lasciaBadge();
  void lasciaModulo();
  void listaModuli();
  void cliccaOrario();
  void cliccaSalva();
  void cliccaRimuovi();
  void salvaSuTutti();
  void nuovo();
  void mostraParametri();
  // A single handler covers the five boxes of Terminale, so the index decides what the text means:
  // 0 a terminal, 1 to 3 a referent, 4 a site.
  void lasciaTerminale(int indice);
  void Scegli_Terminale();
  void cliccaEsporta();
  void mostraSede(const QString& codice, bool aggiornaSeManca);
  // The list line of the current employee, -1 when none.
  int rigaDipendente() const;
  // Takes a row position, not an employee id. A caller that gets it from rigaDipendente() has to
  // allow for -1, when the current employee has no line in the list.
  void scriviBadgeInLista(int riga, const QString& badge);

  // Held by reference and not owned, so the environment must outlive the form. It is declared
  // after the controls and is therefore still unbound while their initialisers run.
  platform::Ambiente& ambiente_;
  // Starts as a null string, which Qt treats as equal to an empty one in a comparison, so == alone
  // cannot tell the initial state from an empty site code.
  QString sede_avvisata_;
};

}  // namespace attendance::orari
