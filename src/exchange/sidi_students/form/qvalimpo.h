/*
 * Builds the student import window, where each control is a reference bound by an add call in its
 * own initialiser. Members are built in the order they are written, so a frame must stand before
 * the controls that take its address. The load fills the lists and the folder, the lost focus
 * handlers keep the years, the classes and the name range in step, and Tasto_CmdOk checks the
 * fields and starts the import. The file list, the existence check and the run all use the folder
 * last read into cartella_.
 */
#pragma once

#include "exchange/sidi_students/cartella_scambio.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace exchange::sidi_students {

// onLoad writes this and Area_Import_Sidi into the shell's globals before the general parameters
// are read. inline gives one definition to all the sources that include this header.
inline const QString Programma_Import_Sidi = QStringLiteral("101");
inline const QString Area_Import_Sidi = QStringLiteral("ALU");

// The student import window "IMPORT ALUNNI DA SIDI": imports into the student tables of the chosen
// school, school year and class the workbook of enrolled or attending students downloaded from
// SIDI into the exchange folder.
class QVALIMPO : public platform::Form {
 public:
  // The form keeps a reference to ambiente and uses it in its handlers, so ambiente must outlive
  // the form.
  explicit QVALIMPO(platform::Ambiente& ambiente);
  ~QVALIMPO() override;

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frame_Principali = add<platform::Frame>({.name = QStringLiteral("Frame_Principali"),
                                                            .caption = QStringLiteral("Selezioni Principali"),
                                                            .grid = {.row = 0, .column = 0}});
  // The text can also be typed. Codice_Scuola_Da_Voce takes the school's code out of it each time
  // it is needed, so the entries must keep the form that function reads.
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frame_Principali,
                               .label = QStringLiteral("Scuola:"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0, .columnSpan = 3, .width = 76}});
  // Takes four characters at most, and Tasto_CmdOk wants exactly four digits. Leaving it sets
  // Anno_Sc2 and, when the year differs from annoClassi_, reads the classes again.
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc1"),
       .frame = &Frame_Principali,
       .label = QStringLiteral("Anno Scol.:"),
       .hint = QStringLiteral("Anno Scolastico di riferimento per la Frequenza degli alunni"),
       .statusHint = QStringLiteral("Anno Scolastico di riferimento per il curricolo degli studenti"),
       .grid = {.row = 1, .column = 0, .width = 5}});
  // Disabled by onLoad: its text comes from Anno_Sc1 through shell::Anno_Seguente, at load and
  // whenever that box is left.
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc2"),
                                                        .frame = &Frame_Principali,
                                                        .label = QStringLiteral("/"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 1, .column = 1, .width = 5}});
  // The run receives the whole entry as voceClasse, not a code taken out of it. An empty text
  // stops the import.
  platform::ComboBox& Classe_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Classe_Sel"),
                               .frame = &Frame_Principali,
                               .label = QStringLiteral("Classe:"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 0, .columnSpan = 3, .width = 60}});
  // Offers the ".xls" names of the folder, but a typed name is accepted too when such a file
  // exists there.
  platform::ComboBox& File_Origine =
      add<platform::ComboBox>({.name = QStringLiteral("File_Origine"),
                               .frame = &Frame_Principali,
                               .label = QStringLiteral("File Origine"),
                               .statusHint = QString(),
                               .grid = {.row = 3, .column = 0, .columnSpan = 3, .width = 60}});
  // Start of the name range. On leaving it is put in capitals without trailing blanks, and a text
  // that starts with 1 to 9 is filled with zeros to eight characters.
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("Da Alunno:"),
                              .statusHint = QStringLiteral("Cognome Iniziale dello Studente da Importare"),
                              .grid = {.row = 4, .column = 0, .width = 22}});
  // End of the name range, put in capitals like Cod_In but without the zeros. Tasto_CmdOk writes
  // here the value the run used when it differs.
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("A   Alunno:"),
                              .statusHint = QStringLiteral("Cognome Finale dello Studente da Importare"),
                              .grid = {.row = 5, .column = 0, .width = 22}});
  // onLoad fills it with the current day of ambiente_ as dd/MM/yyyy, the same form Tasto_CmdOk
  // checks before passing the text on as dataIscrizione.
  platform::DateBox& DT_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("DT_Stampa"),
       .frame = &Frame_Principali,
       .label = QStringLiteral("Data di Iscrizione su Curricolo"),
       .hint = QStringLiteral("Data di Iscrizione asul Curricolo degli Studenti"),
       .statusHint = QStringLiteral("Data di iscrizione da indicare sul curricolo degli Studenti importati"),
       .grid = {.row = 6, .column = 0}});

  platform::Frame& Frame_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frame_Lavoro"),
                                                        .caption = QStringLiteral("Scelta Lavoro"),
                                                        .grid = {.row = 0, .column = 1}});
  // The bounds are the first and last index. Tasto_CmdOk tests only index 0, for Iscritti, and
  // takes anything else as Frequentanti, so a third option would need its own case there.
  platform::ControlArray<platform::OptionButton> Opz = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Opz"), .frame = &Frame_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        spec.caption = spec.index == 0 ? QStringLiteral("Import Studenti Iscritti")
                                       : QStringLiteral("Import Studenti Frequentanti");
        spec.hint = spec.index == 0 ? QStringLiteral("Consente di Importare gli alunni Iscritti su Sidi")
                                    : QStringLiteral("Consente di importare gli studenti frequentanti");
        spec.grid = {.row = spec.index, .column = 0};
      });

  platform::Frame& Frame_Altre = add<platform::Frame>({.name = QStringLiteral("Frame_Altre"),
                                                       .caption = QStringLiteral("Altre Selezioni"),
                                                       .grid = {.row = 1, .column = 0}});
  // Only handed to the run as pilotata; the window itself asks nothing for the single students.
  platform::CheckBox& St_Pilotata = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Pilotata"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Chiedi Conferma sugli Studenti"),
       .hint = QStringLiteral("Se attivo la procedura chiede conferma su ogni Studente da Importare"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  // Handed to the run as soloAnagrafica. The class and the enrolment date must still be filled in
  // when it is ticked.
  platform::CheckBox& Solo_Anagrafica = add<platform::CheckBox>(
      {.name = QStringLiteral("Solo_Anagrafica"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Non Genera il Curricolo "),
       .hint = QStringLiteral(
           "Se attivo la procedura non genera il curricolo degli Studenti Importati, sull'anno "
           "scolastico impostato"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  // Also receives the focus when the import is refused because the folder is not ready, since its
  // dialog is where another folder is set.
  platform::Button& Altre_Sel4 = add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                                                        .frame = &Frame_Altre,
                                                        .caption = QStringLiteral("&Parametri"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 2, .column = 0}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frame_Altre,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 2, .column = 1}});

  platform::Frame& Frame_Direzione = add<platform::Frame>({.name = QStringLiteral("Frame_Direzione"),
                                                           .caption = QStringLiteral("Direzione Stampa"),
                                                           .grid = {.row = 1, .column = 1}});
  // cambiaDispositivo counts on 0 being Stampa and 2 being File, so the order of the options must
  // not change alone.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frame_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        // Read by index without a check: a higher last bound needs another caption here.
        static const char* const captions[] = {"Stampa", "Video", "File"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Holds the code of the character and not the character: "124" stands for "|" and "9" for a tab.
  // It starts as "124", disabled until the File option is chosen.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frame_Direzione,
       .label = QStringLiteral("Sep.Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo nel "
                          "file Generato o stampato (consigliato 124 o 9)"),
       .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frame_Parametri = add<platform::Frame>({.name = QStringLiteral("Frame_Parametri"),
                                                           .caption = QStringLiteral("Parametri di Stampa"),
                                                           .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // Its click puts in Nome_Stampante the text that output::Scegli_Stampante gives back. It is
  // disabled when Video or File is chosen.
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frame_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frame_Parametri, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Comandi = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  // The default button of the form, so Enter starts it as well; Tasto_CmdOk still asks before
  // importing.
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
  // Shows the progress texts the run sends through its callback; Tasto_CmdOk empties it before the
  // first question and after the run.
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 4, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  // The exchange folder as the settings give it, with its trailing "\".
  QString Path_File;
  // Students imported by the last run. It goes to 0 as soon as OK is pressed, so a refused or
  // undone run leaves 0.
  int PrRiga = 0;
  // 1 while onLoad gives the controls their first values, otherwise 0.
  int Caricamento_In_Corso = 0;

  // ---- Procedures -----------------------------------------------------------------------------

  void leggi_Parametri_Area();
  // Works on cartella_ as it stands, so leggi_Parametri_Area must have read the folder before.
  void Leggi_Lista_File();
  // Also keeps the entries in vociScuole_ and selects the one given for the shell's current
  // school.
  void Leggi_Scuole_Istituto();
  // The years come from the two boxes and not from a parameter, so both must be set before the
  // call. The selection goes back to the first class.
  void Leggi_Classi_Scuola(const QString& scuola);
  void Tasto_CmdOk();
  // Gives false (and tells the person) when the workbook is not in the exchange folder.
  bool Verifica_Esistenza_file(const QString& nome);

  // The reference stays valid as long as the form and shows the new folder after the settings are
  // read again.
  const Cartella_Scambio& cartella() const { return cartella_; }

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  // Shows the reason of a refusal, then moves the focus to campo; it does not stop the caller,
  // which must return by itself.
  void informa(const QString& testo, platform::Control& campo);
  void parametri();
  void cambiaDispositivo(int indice);

  platform::Ambiente& ambiente_;
  // Replaced as a whole by leggi_Parametri_Area. Path_File is a copy of its path and must change
  // with it.
  Cartella_Scambio cartella_;
  // The school entries as last put in Scuola_Sel, handed to the run as a list beside the chosen
  // code.
  QStringList vociScuole_;
  QString annoClassi_;  // the school year the class list was read for
};

}  // namespace exchange::sidi_students
