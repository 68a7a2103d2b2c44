/*
 * Declares the window's controls together with the texts, the state and the procedures that work
 * on them. Each control is a reference member bound by its own initializer, so the window is laid
 * out while the object is being constructed, in the order of declaration. A frame therefore has to
 * stand before the controls that name it. The handlers, wired afterwards by the constructor, pass
 * data to each other through the state members and also through the controls: captions and list
 * rows are read back as data.
 */
#pragma once

#include "attendance/filtro_dipendenti.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class Ambiente;
}

namespace attendance::crediti {

// The window "GESTIONE DEBITI/CREDITI DI LAVORO": for one employee at a time the register of his
// permits, overtime, rest days, credits and debits of working time, which the monthly attendance
// sheets count; and the removal of every entry of a period for the staff of the selections.
class QVORGECD : public platform::Form {
 public:
  // Keeps a reference to ambiente and not a copy, so it must outlive the window.
  explicit QVORGECD(platform::Ambiente& ambiente);
  ~QVORGECD() override;

  static inline const QString Manuale = QStringLiteral("QVORGECD.pdf");
  // Shown when Cognomi_In_Ordine refuses the two surnames; neither the search nor the removal
  // starts then.
  static inline const QString Testo_Cognomi =
      QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale");
  // Follows a search that listed nobody. The scan made by onLoad does not show it, so the window
  // can open with an empty list and no message.
  static inline const QString Testo_Nessun_Dipendente =
      QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate.");
  // Concerns the list of one employee's entries, and appears only when the end comes before the
  // start: equal dates pass.
  static inline const QString Testo_Fine_Prima_Inizio =
      QStringLiteral("La Data di Fine del periodo deve essere superiore alla data di Inizio periodo");
  // The stricter check made before a removal: here an empty or impossible date is refused too,
  // whereas the list of entries accepts an empty bound.
  static inline const QString Testo_Periodo_Non_Valido =
      QStringLiteral("Il periodo indicato non è valido. Impossibile proseguire");
  static inline const QString Testo_Rimozione_Fatta = QStringLiteral("La rimozione è avvenuta regolarmente");
  // Closes a removal that stopped early or failed, after the message about the error itself. A
  // user who answers no to the question does not see it.
  static inline const QString Testo_Rimozione_Annullata =
      QStringLiteral("La rimozione non è stata eseguita: nessuna scrittura è stata rimossa.");
  // The columns are 20, 20, 6 and 10 characters wide. The rows come from Riga_Dipendente and stay
  // under their headings only while it uses the same widths.
  static inline const QString Intestazione_Dipendenti =
      QStringLiteral("Cognome             |Nome                |Codice|N.Badge   | ");
  // The bars mark the positions by which a row is cut again when it is chosen: the date starts at
  // 7, the start hour at 18, the duration at 30, the description at 36. Moving a column here means
  // changing Carica_Orario_Su_Form and the row builder as well.
  static inline const QString Intestazione_Scritture =
      QStringLiteral("|Progr|Data      |Ora in.fine|HH:MM|Descrizione Operazione|Note");

  // ---- Controls ---------------------------------------------------------------------------------

  platform::Frame& Frm_Sel = add<platform::Frame>({.name = QStringLiteral("Frm_Sel"),
                                                   .caption = QStringLiteral("Selezioni sui Dipendenti"),
                                                   .grid = {.row = 0, .column = 0}});
  // Its text supplies the year of the default end date when the window loads. Typing another year
  // later does not move DT(2).
  platform::TextBox& Anno_Sel = add<platform::TextBox>({.name = QStringLiteral("Anno_Sel"),
                                                        .frame = &Frm_Sel,
                                                        .label = QStringLiteral("Anno :"),
                                                        .hint = QStringLiteral("Anno di riferimento per le presenze. "),
                                                        .statusHint = QStringLiteral("Anno di riferimento per i fogli di presenza"),
                                                        .grid = {.row = 0, .column = 0, .width = 5}});
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                                                            .frame = &Frm_Sel,
                                                            .label = QStringLiteral("Sede"),
                                                            .statusHint = QString(),
                                                            .grid = {.row = 0, .column = 1, .columnSpan = 2, .width = 24}});
  // With Cod_Fi it bounds the scan by surname; both texts go to Selezioni as typed.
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
  // The two numbers are the first and the last index, so there are three options, one for each
  // title below. The index is also the column on the form, and index plus one is the value kept in
  // Tipo_Personale.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Sel, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const titoli[] = {"Ata", "Doc", "Doc.+Ata"};
        static const char* const suggerimenti[] = {"Tratta solo il personale a.t.a.", "Tratta solo il personale docente",
                                                   "Tratta i docenti e il personale a.t.a."};
        spec.caption = QString::fromUtf8(titoli[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.grid = {.row = 3, .column = spec.index};
      });
  // Ticked by onLoad before the first scan, so suspended staff are left out until the user clears
  // it.
  platform::CheckBox& Sospesi = add<platform::CheckBox>({.name = QStringLiteral("Sospesi"),
                                                         .frame = &Frm_Sel,
                                                         .caption = QStringLiteral("Escluso Sospesi"),
                                                         .hint = QStringLiteral("Esclude dalla lista i dipendenti Sospesi"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 4, .column = 0, .columnSpan = 2}});
  // One button for two jobs: sceltaLavoro changes its caption and hint, while cliccaRicerca looks
  // at Tp_Lav(1) to decide between searching and deleting. The caption alone decides nothing.
  platform::Button& Ricerca = add<platform::Button>({.name = QStringLiteral("Ricerca"),
                                                     .frame = &Frm_Sel,
                                                     .caption = QStringLiteral("&Ricerca"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 4, .column = 2}});

  platform::Frame& Frm_Periodo = add<platform::Frame>({.name = QStringLiteral("Frm_Periodo"),
                                                       .caption = QStringLiteral("Scritture del periodo in esame"),
                                                       .grid = {.row = 0, .column = 1}});
  // Holds only the period, index 1 for the start and index 2 for the end. Index 0 is DT0, declared
  // further down because its frame does not exist yet at this point; the constructor adds it to
  // the array.
  platform::ControlArray<platform::DateBox> DT = addArray<platform::DateBox>(
      {.name = QStringLiteral("DT"), .statusHint = QStringLiteral("<D> = Data del giorno")}, 1, 2,
      [this](platform::ControlSpec& spec) {
        spec.frame = &Frm_Periodo;
        spec.label = spec.index == 1 ? QStringLiteral("dal") : QStringLiteral("al");
        spec.hint = spec.index == 1 ? QStringLiteral("Data di Inizio scritture per i dipendenti selezionato")
                                    : QStringLiteral("Data di Fine scritture per i dipendenti selezionato");
        // The indexes start at 1 and the rows at 0, so "dal" lands on row 0 and "al" on row 1.
        spec.grid = {.row = spec.index - 1, .column = 0};
      });
  platform::Frame& Frm_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frm_Lavoro"),
                                                      .caption = QStringLiteral("Scelta Lavoro su Crediti/Debiti "),
                                                      .grid = {.row = 0, .column = 2}});
  // Index 0 edits the entries of one employee, index 1 deletes those of a period. onLoad starts
  // from 0, and a removal that the user declines returns there.
  platform::ControlArray<platform::OptionButton> Tp_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Lav"), .frame = &Frm_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        static const char* const titoli[] = {"Caricamento/Variazione", "Cancellazione Debiti/Crediti"};
        static const char* const suggerimenti[] = {
            "Consente di caricare o variare le registrazioni esistenti",
            "Consente di rimuovere dall'archivio tutte le scritture del periodo selezionato"};
        spec.caption = QString::fromUtf8(titoli[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.grid = {.row = spec.index, .column = 0};
      });

  // Disabled in removal mode, where the staff is taken from the selections and not from a row of
  // this list.
  platform::Frame& Lista_Pers = add<platform::Frame>({.name = QStringLiteral("Lista_Pers"),
                                                      .caption = QStringLiteral("Lista Dipendenti selezionati (da trattare)"),
                                                      .grid = {.row = 0, .column = 3}});
  platform::Label& Label2 = add<platform::Label>({.name = QStringLiteral("Label2"),
                                                  .frame = &Lista_Pers,
                                                  .caption = Intestazione_Dipendenti,
                                                  .grid = {.row = 0, .column = 0}});
  // Rows carry no id that the code reads back: the selected position is looked up in Id_Lista_Dip.
  // Sorting or removing rows here alone would open the wrong employee.
  platform::ListBox& Lista_Dip = add<platform::ListBox>({.name = QStringLiteral("Lista_Dip"),
                                                         .frame = &Lista_Pers,
                                                         .statusHint = QString(),
                                                         .grid = {.row = 1, .column = 0, .width = 60}});

  // Contains the list of entries, the editing fields and the buttons Nuovo, Salva and Rimuovi, so
  // disabling this one frame closes all editing. It opens only after an employee is clicked.
  platform::Frame& Lista_Scr = add<platform::Frame>({.name = QStringLiteral("Lista_Scr"),
                                                     .caption = QStringLiteral("Lista Scritture del Dipendente "),
                                                     .grid = {.row = 1, .column = 0, .columnSpan = 4}});
  platform::Frame& Frm_Lista =
      add<platform::Frame>({.name = QStringLiteral("Frm_Lista"), .frame = &Lista_Scr, .grid = {.row = 0, .column = 0}});
  platform::Label& Label_Scritture = add<platform::Label>({.name = QStringLiteral("Label_Scritture"),
                                                           .frame = &Frm_Lista,
                                                           .caption = Intestazione_Scritture,
                                                           .grid = {.row = 0, .column = 0}});
  // Its rows are data as well as display: number, date, hours, code and type are cut out of the
  // text of the chosen row, and only the note is read again from the archive.
  platform::ListBox& List_Cred = add<platform::ListBox>({.name = QStringLiteral("List_Cred"),
                                                         .frame = &Frm_Lista,
                                                         .statusHint = QString(),
                                                         .grid = {.row = 1, .column = 0, .width = 97}});
  platform::Frame& Frame2 = add<platform::Frame>(
      {.name = QStringLiteral("Frame2"),
       .frame = &Lista_Scr,
       .caption = QStringLiteral("Caricamento/Variazione Debiti/Crediti di Lavoro"),
       .grid = {.row = 0, .column = 1, .columnSpan = 3}});
  // Shares the name DT with the period's array and takes index 0, which the array leaves free. The
  // code reaches it as DT(0) once the constructor has added it.
  platform::DateBox& DT0 = add<platform::DateBox>({.name = QStringLiteral("DT"),
                                                   .index = 0,
                                                   .frame = &Frame2,
                                                   .label = QStringLiteral("Data"),
                                                   .hint = QStringLiteral("Data della operazione"),
                                                   .statusHint = QStringLiteral("<D> = Data del giorno"),
                                                   .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  // A label that also works as a button: a click opens the full list of codes.
  platform::Label& Cod_Op = add<platform::Label>({.name = QStringLiteral("Cod_Op"),
                                                  .frame = &Frame2,
                                                  .caption = QStringLiteral("Codice"),
                                                  .hint = QStringLiteral("Ul Click per lista Codici ammessi"),
                                                  .grid = {.row = 1, .column = 0}});
  // Leaving the field looks the code up and fills Tp_Op and Des_Op; an unknown code is wiped from
  // the field. Saving requires it to be filled.
  platform::TextBox& Id_Op = add<platform::TextBox>(
      {.name = QStringLiteral("Id_Op"),
       .frame = &Frame2,
       .hint = QStringLiteral("Codice del tipo di Permesso/Prestazione"),
       .statusHint = QStringLiteral("Indicare il codice del Debito o Credito di lavoro da Registrare. <F6>=Lista Codici"),
       .grid = {.row = 1, .column = 1, .width = 6}});
  // The caption is stored, not just shown: Controlla_Dati_Operazione writes it as the type of the
  // entry. It is set from the code's lookup, from the chosen row or from the list of codes.
  platform::Label& Tp_Op = add<platform::Label>(
      {.name = QStringLiteral("Tp_Op"), .frame = &Frame2, .grid = {.row = 1, .column = 2, .width = 2}});
  platform::Label& Des_Op = add<platform::Label>(
      {.name = QStringLiteral("Des_Op"), .frame = &Frame2, .grid = {.row = 2, .column = 0, .columnSpan = 3, .width = 24}});
  // Start, end and duration, at the indexes 0, 1 and 2 on the rows 3 to 5. Normally the duration
  // is closed and computed from the other two; for the codes in Codici_Cre_Deb_Detr it is the
  // reverse, and the duration typed gives start and end.
  platform::ControlArray<platform::TextBox> Ora = addArray<platform::TextBox>(
      {.name = QStringLiteral("Ora"), .statusHint = QString()}, 0, 2, [this](platform::ControlSpec& spec) {
        static const char* const etichette[] = {"Ora In", "Ora Fi", "Durata"};
        static const char* const suggerimenti[] = {"Ora inizio", "Ora fine",
                                                   "Ore da conteggiare espresse in HH:MM (ore e minuti primi)"};
        spec.frame = &Frame2;
        spec.label = QString::fromUtf8(etichette[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.grid = {.row = 3 + spec.index, .column = 0, .columnSpan = 2, .width = 6};
      });
  // For a new entry lasciaCodice replaces the text with what Nota_Proposta returns for the code,
  // given the note already typed.
  platform::TextBox& Nota = add<platform::TextBox>({.name = QStringLiteral("Nota"),
                                                    .frame = &Frame2,
                                                    .label = QStringLiteral("Nota su Operazione"),
                                                    .hint = QStringLiteral("Nota su operazione"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 6, .column = 0, .columnSpan = 3, .width = 26}});
  // Empties the fields and sets the mode to a new entry; nothing is written until Salva.
  platform::Button& Nuovo = add<platform::Button>({.name = QStringLiteral("Nuovo"),
                                                   .frame = &Lista_Scr,
                                                   .caption = QStringLiteral("&Nuovo  Rec."),
                                                   .hint = QStringLiteral("Predispone per l'inserimento di un nuovo record"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 1, .column = 1}});
  platform::Button& Salva = add<platform::Button>({.name = QStringLiteral("Salva"),
                                                   .frame = &Lista_Scr,
                                                   .caption = QStringLiteral("&Salva"),
                                                   .hint = QStringLiteral("salva il Record in archivio"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 1, .column = 2}});
  // Enabled by choosing an entry or by a code that exists, disabled by an unknown code. With an
  // empty code a click only moves the focus.
  platform::Button& Rimuovi = add<platform::Button>({.name = QStringLiteral("Rimuovi"),
                                                     .frame = &Lista_Scr,
                                                     .caption = QStringLiteral("&Cancella"),
                                                     .hint = QStringLiteral("Rimuove Il record dalla Tabella"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 1, .column = 3}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 2, .column = 0, .columnSpan = 4}});
  platform::Button& Altre_Sel4 = add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                                                        .frame = &Frm_Comandi,
                                                        .caption = QStringLiteral("&Parametri"),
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
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0, .columnSpan = 4}});

  // ---- Form state -------------------------------------------------------------------------------

  QString Cod_Os = QStringLiteral("SS");
  // Passed with Cod_Os to every lookup of a code and to the list of codes, so both search the same
  // group. onLoad sets it again to the same value.
  QString Cod_Doc_Ata = QStringLiteral("1");
  // Filled once by onLoad from the parameter row; a slot whose column is null stays empty. A new
  // entry with one of these codes is typed as a duration.
  std::array<QString, 3> Codici_Cre_Deb_Detr;  // opening credit, opening debit, credits to deduct
  // Both bounds are taken again from DT(1) and DT(2) at each search and at each list with a full
  // period, so a date changed by the user counts from the next of these.
  QString Data_Inizio_Periodo;                 // yyyymmdd
  QString Data_Fine_Periodo;
  // 1 for a.t.a. staff, 2 for teachers, 3 for both. It is 0 only until onLoad selects the first
  // option.
  int Tipo_Personale = 0;
  // An option index from 0, one less than the matching Tipo_Personale.
  int Tp_St_Proposto = 0;
  // 1 once a scan has listed at least one employee. The caller clears it beforehand, as
  // EsaminaRecord does not.
  int StampatoQualcosa = 0;
  // While it is 1, cliccaDipendente, cliccaScrittura and lasciaCodice return without acting. Code
  // that raises it must lower it again, or the lists stop answering clicks.
  int Caricamento_In_Corso = 0;
  QStringList Id_Lista_Dip;  // the ids of Lista_Dip, in list order
  // Set by a click on the employee list and used by every read, write and deletion of an entry. A
  // new search leaves it as it was but closes Lista_Scr, so it is not used for editing until the
  // next click.
  QString Cod_Dip_Corrente;
  // Number of the stored entry shown in the fields; empty when they hold none. Azzera_Campi clears
  // it, so it has to be assigned afterwards.
  QString Progr_Scrittura;
  // 1 after an entry has been chosen, 0 after Nuovo. It does not return to 0 on saving or
  // deleting, so a change is written only if Progr_Scrittura is filled too.
  int Modo_Variazione = 0;

  // ---- Procedures -------------------------------------------------------------------------------

  void Leggi_Scuole_Istituto();
  // Sets the start of the period from the parameters, and leaves the box alone if they have none.
  void leggi_tb_peo_parm();
  // 0, or 1 when the parameter row is missing.
  int Leggi_Parametri_Orario_Brondal();
  void leggi_Parametri_Area();
  // Takes the selections from the form at the moment of the call, so search and removal work on
  // the same criteria, whatever the list currently shows.
  Selezioni_Dipendenti Selezioni() const;
  void EsaminaRecord();
  // Rebuilds the list from the archive and empties the fields, which is why it follows each
  // successful save or deletion. An end before the start leaves the list empty.
  void Carica_Lista_Operazioni(const QString& dipendente);
  // Works on the selected row of List_Cred and on Cod_Dip_Corrente, and puts the form in change
  // mode. With no row selected it changes nothing.
  void Carica_Orario_Su_Form();
  void Azzera_Campi();
  void Calcola_Durata();
  // 0 written, 1 no code, 2 no date, 3 no start, 4 no end, 5 start not before end, 6 not written.
  int Controlla_Dati_Operazione();
  // True when the entry was deleted (or there was none to delete).
  bool Delete_Su_tb_peo_assbdip();
  // The removal of the period for the staff of the selections.
  void Esamina_x_Rimozione();

 protected:
  // Errors are reported here and not passed on, except the one that ends the program.
  void onLoad() override;

 private:
  // Called once, at the end of the constructor, when all the controls exist and DT0 is part of DT.
  void collegaEventi();
  void info(const QString& testo);
  void sceltaLavoro(int indice);
  void cliccaRicerca();
  void cliccaDipendente();
  void cliccaScrittura();
  void nuovo();
  void lasciaCodice();
  // Index 0 or 1 recomputes the duration; index 2 goes the other way and sets start and end from
  // it.
  void lasciaOra(int indice);
  // With tutti true the list opens without a starting code; with false it receives the one in
  // Id_Op.
  void listaCodici(bool tutti);
  void cliccaSalva();
  void cliccaRimuovi();
  void mostraParametri();
  // Shows the message and moves the focus to the start date itself, so the caller only has to
  // stop.
  bool periodoValido();

  platform::Ambiente& ambiente_;
};

}  // namespace attendance::crediti
