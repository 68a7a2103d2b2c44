/*
 * Builds a form whose controls are made by member initialisers in declaration order, so a frame
 * must stand above the controls that take its address. The controls also serve as the parameters
 * of both runs: Tasto_CmdOk picks the run from the Opz buttons, and the run reads texts, ticks and
 * list entries straight from the window. Both runs write PrRiga and Classe_Id, and the voucher run
 * also uses N_Ultima_Ced as its counter. The lists of schools and classes and the folder in
 * Path_File have to be filled before a run can do useful work.
 */
#pragma once

#include "platform/forms/form.h"
#include "textbooks/cedola.h"
#include "textbooks/lettore_aie.h"

#include <QString>
#include <QStringList>

namespace platform {
// A forward declaration is enough, because this header only stores, takes and returns references
// to the type.
class Ambiente;
}

namespace textbooks {

// The program code and work area of the window, and its settings section.
inline const QString Programma_Libri = QStringLiteral("102");
inline const QString Area_Libri = QStringLiteral("LTS");
inline const QString Sezione_Libri = QStringLiteral("SELEZIONI SU STAMPE LIBRI DI TESTO");
// Handed to the output device together with the window's caption when the voucher run opens it,
// whichever of the three devices is chosen.
inline const QString Nome_File_Cedole = QStringLiteral("Stampa_Cedole.txt");

// The textbook window "STAMPA CEDOLE LIBRARIE": the vouchers of the pupils of one class with the books
// the class adopted, numbered on from the last one issued; or the import of an AIE adoption file into
// the school's library and adoptions.
class QVLISTLI : public platform::Form {
 public:
  // The environment is kept by reference, not copied, so it has to outlive the window.
  explicit QVLISTLI(platform::Ambiente& ambiente);
  ~QVLISTLI() override;

  platform::Ambiente& ambiente() const { return ambiente_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frm_Lavoro"),
                                                      .caption = QStringLiteral("Scelta Lavoro"),
                                                      .grid = {.row = 0, .column = 0}});
  // Index 0 is the voucher run and index 1 the import. Tasto_CmdOk tests index 1 alone, so the
  // vouchers are also what runs when neither button is set.
  platform::ControlArray<platform::OptionButton> Opz = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Opz"), .frame = &Frm_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        // Both tables are read with spec.index, so they need one text for each index from 0 to 1.
        // A wider array of buttons needs longer tables, or the lookup reads past their end.
        static const char* const captions[] = {"Stampa Cedole Librarie", "Importa Libri da AIE"};
        static const char* const hints[] = {
            "Consente di stampare le cedole librarie",
            "Consente di importare i libri adottati scaricati dal Sito dell'AIE"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });

  platform::Frame& Frm_Principali = add<platform::Frame>({.name = QStringLiteral("Frm_Principali"),
                                                          .caption = QStringLiteral("Selezioni Principali"),
                                                          .grid = {.row = 1, .column = 0}});
  // This half of the school year is the one that selects records. It is compared as text with
  // fs_sit_as in the pupil's curriculum and is passed on to the book table and to the writing of
  // the adoptions, so it must have the same form as the stored year.
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc1"),
       .frame = &Frm_Principali,
       .label = QStringLiteral("Anno Scol.:"),
       .hint = QStringLiteral("Anno Scolastico di riferimento per le adozioni e la Frequenza degli allievi"),
       .statusHint =
           QStringLiteral("Anno Scolastico di riferimento per il curricolo degli alunni e le adozioni"),
       .grid = {.row = 0, .column = 0, .width = 5}});
  // The second half of the year is for display in the two runs: it goes into the voucher settings
  // and into the question before the import, and selects no records there.
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc2"),
                                                        .frame = &Frm_Principali,
                                                        .label = QStringLiteral("/"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 0, .column = 1, .width = 5}});
  // An entry has a code of four characters, three characters of separator and then the name. From
  // "1234 - Centro", Codice_Scuola takes "1234" and the voucher takes "Centro", the text from
  // position 7 on. A change to the layout of the entries must be made in both places.
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frm_Principali,
                               .label = QStringLiteral("Scuola:"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 50}});
  // The voucher run splits the chosen entry into id and description with Chiave_Da_Voce_Classe.
  // The import instead copies the entries up to the first empty one, to offer them in its class
  // dialog.
  platform::ComboBox& Classe_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Classe_Sel"),
                               .frame = &Frm_Principali,
                               .label = QStringLiteral("Classe:"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 50}});
  // The import joins this text to Path_File to find the file. A blank text ends the run before the
  // disk is touched.
  platform::ComboBox& File_Origine =
      add<platform::ComboBox>({.name = QStringLiteral("File_Origine"),
                               .frame = &Frm_Principali,
                               .label = QStringLiteral("File Origine:"),
                               .statusHint = QString(),
                               .grid = {.row = 3, .column = 0, .columnSpan = 2, .width = 50}});
  // The lower bound works as a prefix: the pupil's key is cut to the length of this text before
  // the comparison. With "B", a key starting with "A" is left out and one starting with "BA" is
  // kept. Empty means no lower bound.
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frm_Principali,
                              .label = QStringLiteral("Da Alunno:"),
                              .statusHint = QStringLiteral("Cognome Iniziale dell'allievo"),
                              .grid = {.row = 4, .column = 0, .columnSpan = 2, .width = 30}});
  // The upper bound is a prefix too, and it is inclusive: with "M", a key starting with "MZ" is
  // cut to "M" and passes, while "NA" is cut to "N" and is left out. If a lower bound is given,
  // this box must be filled as well, because corsaCedole refuses an empty end that sorts before
  // the start.
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frm_Principali,
                              .label = QStringLiteral("A   Alunno:"),
                              .statusHint = QStringLiteral("Cognome Finale dell'allievo"),
                              .grid = {.row = 5, .column = 0, .columnSpan = 2, .width = 30}});
  platform::TextBox& Anno = add<platform::TextBox>({.name = QStringLiteral("Anno"),
                                                    .frame = &Frm_Principali,
                                                    .label = QStringLiteral("Anno:"),
                                                    .hint = QStringLiteral("Anno di Corso dell'allievo"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 6, .column = 0, .width = 2}});
  platform::TextBox& Sez = add<platform::TextBox>({.name = QStringLiteral("Sez"),
                                                   .frame = &Frm_Principali,
                                                   .label = QStringLiteral("Sez:"),
                                                   .hint = QStringLiteral("Sezione frequentata dall'allievo"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 6, .column = 1, .width = 3}});
  // Copied to the voucher settings exactly as typed; the voucher run never turns it into a date.
  platform::TextBox& DT_Stampa = add<platform::TextBox>(
      {.name = QStringLiteral("DT_Stampa"),
       .frame = &Frm_Principali,
       .label = QStringLiteral("Data di Stampa"),
       .statusHint =
           QStringLiteral("Data che comparirà sulle cedole librarie. Campo alfanumerico, senza controlli"),
       .grid = {.row = 7, .column = 0, .width = 12}});

  platform::Frame& Frm_Cedole =
      add<platform::Frame>({.name = QStringLiteral("Frm_Cedole"),
                            .caption = QStringLiteral("Selezioni per Stampa cedole librarie"),
                            .grid = {.row = 2, .column = 0}});
  // Belongs to the book selection and not to the voucher settings: it is applied once, when the
  // table of the class is read, and so holds for the whole run and not for single pupils.
  platform::CheckBox& St_Prezzi = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Prezzi"),
       .frame = &Frm_Cedole,
       .caption = QStringLiteral("Stampa Prezzi  dei libri sulle Cedole"),
       .hint =
           QStringLiteral("Se attivo, stampa i prezzi dei libri sulle cedole, altrimenti stampa 'minister.'"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  platform::CheckBox& St_Residenza = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Residenza"),
       .frame = &Frm_Cedole,
       .caption = QStringLiteral("Stampa dati Residenza  dell' Alunno"),
       .hint = QStringLiteral("Se attivo, stampa i dati relativi alla residenza dell'alunno sulla cedola"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 1}});
  // When ticked, the run first checks that the lines of one voucher stay within
  // Massimo_Righe_Testo_Cedola, and stops if they do not. Without the tick that check is not made.
  platform::CheckBox& St_x_Foglio =
      add<platform::CheckBox>({.name = QStringLiteral("St_x_Foglio"),
                               .frame = &Frm_Cedole,
                               .caption = QStringLiteral("Stampa Cedole su fogli distinti"),
                               .hint = QStringLiteral("Se attiva consente di stampare una cedolo per foglio"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0}});
  // One of three ticks, with St_InUso and St_NonObbligatori, that are passed to
  // Leggi_Tabella_Libri to choose the books. If the table comes back without books, the run stops
  // before the device is opened.
  platform::CheckBox& St_InPossesso =
      add<platform::CheckBox>({.name = QStringLiteral("St_InPossesso"),
                               .frame = &Frm_Cedole,
                               .caption = QStringLiteral("Stampa libri in possesso"),
                               .hint = QStringLiteral("Acquistati dagli alunni negli anni precedenti"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 1}});
  // The question comes for each pupil who has passed the filters. No skips that pupil without
  // using up a number; Cancel ends the walk, but vouchers already written stay written and keep
  // their numbers.
  platform::CheckBox& St_Pilotata = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Pilotata"),
       .frame = &Frm_Cedole,
       .caption = QStringLiteral("Stampa Pilotata"),
       .hint = QStringLiteral("Se attiva consente di scegliere gli alunni per i quali stampare le cedole "),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 0}});
  platform::CheckBox& St_InUso =
      add<platform::CheckBox>({.name = QStringLiteral("St_InUso"),
                               .frame = &Frm_Cedole,
                               .caption = QStringLiteral("Stampa libri già in uso"),
                               .hint = QStringLiteral("Già in uso nella classe sin dagli anni precedenti"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 1}});
  platform::CheckBox& St_NonObbligatori =
      add<platform::CheckBox>({.name = QStringLiteral("St_NonObbligatori"),
                               .frame = &Frm_Cedole,
                               .caption = QStringLiteral("Stampa libri non obbligatori "),
                               .hint = QStringLiteral("Sono i libri facoltativi non obbligatori"),
                               .statusHint = QString(),
                               .grid = {.row = 3, .column = 0}});
  // Has no caption of its own and stands on the same row as the Comune box.
  platform::CheckBox& St_Comune_Res = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Comune_Res"),
       .frame = &Frm_Cedole,
       .hint = QStringLiteral("Se attivo, Stampa il Comune di Residenza dell'alunno sulla Cedola"),
       .statusHint = QString(),
       .grid = {.row = 6, .column = 1}});
  // The text is turned into a whole number when the run starts, and a result below 1 stops the
  // run. The copies may be split over two pages, depending on the Correttivo of the prepared
  // voucher.
  platform::TextBox& N_Copie = add<platform::TextBox>(
      {.name = QStringLiteral("N_Copie"),
       .frame = &Frm_Cedole,
       .label = QStringLiteral("Numero Copie per Cedola"),
       .hint = QStringLiteral(
           "La procedura è predisposta per stampare n. 3 cedole su un foglio in formato A4 per "
           "un numero dei libri adottati fino a 5. Per numeri superiori la procedura stampa 3 "
           "cedole su due fogli. "),
       .statusHint = QStringLiteral("Numero copie della cedola per ogni alunno"),
       .grid = {.row = 4, .column = 0, .width = 3}});
  // The box itself is the counter of the run: it is raised by one before a voucher is prepared,
  // and the new text is the number printed. With 41 in it, the first pupil gets 42. A preview puts
  // the old text back at the end, while a print or a file run saves the new one in the settings.
  platform::TextBox& N_Ultima_Ced =
      add<platform::TextBox>({.name = QStringLiteral("N_Ultima_Ced"),
                              .frame = &Frm_Cedole,
                              .label = QStringLiteral("N.ro ultima cedola stampata"),
                              .statusHint = QStringLiteral("Numero attribuito all'ultima cedola stampata"),
                              .grid = {.row = 4, .column = 1, .width = 6}});
  // With separate sheets these lines count towards the limit of a voucher's text. The focus
  // returns here when the limit is passed, since this is the figure the person can lower.
  platform::TextBox& N_Int_Testa = add<platform::TextBox>(
      {.name = QStringLiteral("N_Int_Testa"),
       .frame = &Frm_Cedole,
       .label = QStringLiteral("N.ro interlinee di testa"),
       .hint = QStringLiteral(
           "Numero di interlinee da lasciare su ciascun foglio prima della stampa della cedola"),
       .statusHint = QStringLiteral("Numero di interlinee prima della stampa della cedola"),
       .grid = {.row = 5, .column = 0, .width = 3}});
  platform::TextBox& Firme_Su_Ced = add<platform::TextBox>(
      {.name = QStringLiteral("Firme_Su_Ced"),
       .frame = &Frm_Cedole,
       .label = QStringLiteral("Firmatari delle cedole"),
       .hint =
           QStringLiteral("Firme sulle Cedole 1=L'insegnante 2=Il Dirigente 3= Il Genitore  4= Il Libraio"),
       .statusHint =
           QStringLiteral("Firme in Calce alle Cedole: <1>=L'Insegnante <2>=Il Dirigente <3>=Il Genitore "
                          "<4>=Il Libraio"),
       .grid = {.row = 5, .column = 1, .width = 6}});
  platform::TextBox& Comune = add<platform::TextBox>(
      {.name = QStringLiteral("Comune"),
       .frame = &Frm_Cedole,
       .label = QStringLiteral("Comune obbligato alla fornitura"),
       .statusHint = QStringLiteral("Comune obbligato alla fornitura dei libri di testo"),
       .grid = {.row = 6, .column = 0, .width = 30}});

  platform::Frame& Frm_Direzione = add<platform::Frame>({.name = QStringLiteral("Frm_Direzione"),
                                                         .caption = QStringLiteral("Direzione Stampa"),
                                                         .grid = {.row = 0, .column = 1}});
  // Index 0 is the printer, 1 the preview and 2 the file. The run tests 0 and 1 and takes anything
  // else as the file. Index 2 also turns off the warning about lines that are too wide.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        // One caption for each index from 0 to 2, in the order in which corsaCedole maps the
        // buttons to devices.
        static const char* const captions[] = {"Stampa", "Video", "File"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Direzione,
       .label = QStringLiteral("Sep.Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo nel "
                          "file Generato o stampato (consigliato 124 o 9)"),
       .grid = {.row = 1, .column = 0, .width = 4}});

  platform::Frame& Frm_Parametri = add<platform::Frame>({.name = QStringLiteral("Frm_Parametri"),
                                                         .caption = QStringLiteral("Parametri di Stampa"),
                                                         .grid = {.row = 1, .column = 1}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Parametri, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Altre = add<platform::Frame>({.name = QStringLiteral("Frm_Altre"),
                                                     .caption = QStringLiteral("Altre Selezioni"),
                                                     .grid = {.row = 2, .column = 1}});
  platform::Button& Altre_Sel4 = add<platform::Button>(
      {.name = QStringLiteral("Altre_Sel4"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("&Parametri"),
       .hint =
           QStringLiteral("Consente di definire alcuni parametri della procedura adozioni libri di testo"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Altre,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 1}});
  platform::Button& CmdOk =
      add<platform::Button>({.name = QStringLiteral("CmdOk"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral("&OK"),
                             .hint = QStringLiteral("Lancia l'esecuzione del Programma"),
                             .statusHint = QString(),
                             .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 4, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  QString Classe_Id;
  // The voucher run sets this together with Classe_Id from the same list entry. The class answers
  // given during an import change Classe_Id alone.
  QString Classe_Des;
  // The count of the current run: pupils who passed the filters in the voucher run, adoptions
  // written in the import. It includes pupils turned down in the guided print, so zero means that
  // nobody was found, not that nobody was printed.
  int PrRiga = 0;
  // The field separator of the output lines. It goes into the book table, into the device state
  // and into each line written, so it must not change in the middle of a run.
  QString Br = QStringLiteral("|");
  // The folder of the AIE files as the settings keep it, with its final "\".
  QString Path_File;
  int Caricamento_In_Corso = 0;
  // The institute's codes as the school list found them (the window's own copy).
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;

  // The school code of the chosen school entry.
  QString Codice_Scuola() const { return Scuola_Sel.text().left(4); }

  // ---- Procedures -----------------------------------------------------------------------------

  void leggi_Parametri_Area();
  void Abilita_Campi();
  void Leggi_Scuole_Istituto();
  void Leggi_Classi_Scuola(const QString& Sc_Id);
  void Leggi_Lista_File();
  // Starts one of the two runs and returns when it is over; the runs tell the person about
  // refusals and errors themselves, so there is no result to test.
  void Tasto_CmdOk();
  // The town of the school entry into Comune.
  void Comune_Della_Scuola();

 protected:
  void onLoad() override;

 private:
  void collegaEventi();
  void tastoFine();
  void parametri();
  void cambiaDispositivo(int indice);
  void lasciaCampoNumero(platform::TextBox& casella, int cifre);

  // The voucher run.
  void corsaCedole();
  // Walks the pupils; gives the vouchers numbered.
  int EsaminaRecord(const Tabella_Libri& libri, const Impostazioni_Cedola& imp);
  // Copy numbers start at 1 and go on over a page change, so that the copies of one voucher are
  // numbered in a single series.
  void stampaCopia(Cedola& cedola, int copia);

  // The import run.
  void corsaImportazione();
  // The native path of the AIE file chosen, and its bytes; false when the run stops (told).
  bool leggiFileAie(const QString& nome, QByteArray& contenuto);
  // Shows the dialog and waits until it is closed. The mode decides between classes and subjects,
  // voci are the entries offered and origine is the text from the file that needs a match. The
  // answer can be empty or Risposta_Abbandono, so a caller must test it before using it as an id.
  QString rispostaDialogo(int modo, const QStringList& voci, const QString& origine);

  // Declared after the controls and therefore bound after them: an initialiser of a control must
  // not use it.
  platform::Ambiente& ambiente_;
  // The class entries offered while an import is mapped. The list is rebuilt at the start of each
  // mapping, so it follows the school and year shown at that moment.
  QStringList Classi_Scuola;
};

}  // namespace textbooks
