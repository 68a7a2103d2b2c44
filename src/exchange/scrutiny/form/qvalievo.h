/*
 * Declares a window that moves class scrutiny data to files and brings votes back, with the run
 * mode fixed at construction. Loading picks the matching option and fills the lists; the OK button
 * turns the selections into form state, and a private method packs that state into a run
 * description for the export or import functions. Controls are created by the member initialisers,
 * so the order of declaration matters. The lists shown and the vectors behind them form pairs that
 * have to be refilled together, and the exchange folder must be read before files are listed.
 */
#pragma once

#include "exchange/scrutiny/corsa_scrutinio.h"
#include "exchange/scrutiny/liste.h"
#include "exchange/sidi_students/cartella_scambio.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
// A forward declaration is enough here, since the class only takes and keeps a reference to it.
class Ambiente;
}

namespace exchange::scrutiny {

// The scrutiny exchange window "IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE", in one of its run
// modes: "E" exports a class to offline-scrutiny files, "I" imports the votes of a returned file,
// "S" (and an empty mode) imports the votes of an electronic register's file.
class QVALIEVO : public platform::Form {
 public:
  QVALIEVO(platform::Ambiente& ambiente, const QString& modo);
  ~QVALIEVO() override;

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frame_Principali = add<platform::Frame>({.name = QStringLiteral("Frame_Principali"),
                                                            .caption = QStringLiteral("Selezioni Principali"),
                                                            .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  // The initialiser takes the address of Frame_Principali, so the frame must be declared above its
  // controls: members are initialised in the order of their declaration. The same holds for the
  // other frames below.
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frame_Principali,
                               .label = QStringLiteral("Scuola:"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0, .columnSpan = 3, .width = 76}});
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc1"),
       .frame = &Frame_Principali,
       .label = QStringLiteral("Anno Scol.:"),
       .hint = QStringLiteral("Anno Scolastico di riferimento per la Frequenza degli Studenti"),
       .statusHint = QStringLiteral("Anno Scolastico di riferimento per il curricolo degli studenti"),
       .grid = {.row = 1, .column = 0, .width = 5}});
  // Never typed by the person: it is disabled at load and follows Anno_Sc1 plus one. It also
  // serves as the memory from which a wrongly typed first year is restored.
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc2"),
                                                        .frame = &Frame_Principali,
                                                        .label = QStringLiteral("/"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 1, .column = 1, .width = 5}});
  // The caption is only a starting value. Abilita_Campi changes it to "File" for the imports and
  // "Classe" for the export, to match what Classe_Sel holds.
  platform::Label& Lb_Cla = add<platform::Label>({.name = QStringLiteral("Lb_Cla"),
                                                  .frame = &Frame_Principali,
                                                  .caption = QStringLiteral("Classe:"),
                                                  .grid = {.row = 2, .column = 0}});
  // For an export the item data of an entry leads to classi_; for an import the entry's text is
  // itself the file name and is used as such.
  platform::ComboBox& Classe_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Classe_Sel"),
                               .frame = &Frame_Principali,
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 1, .columnSpan = 2, .width = 60}});
  platform::ComboBox& Lista_Fraz_Temp =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Fraz_Temp"),
                               .frame = &Frame_Principali,
                               .label = QStringLiteral("Fraz. Temp."),
                               .statusHint = QString(),
                               .grid = {.row = 3, .column = 0, .columnSpan = 3, .width = 40}});
  // Start of the student range. On leaving the field the text is upper-cased and a non-zero number
  // is padded to eight digits.
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("Da Alunno:"),
                              .statusHint = QStringLiteral("Cognome Iniziale dello Studente da Importare"),
                              .grid = {.row = 4, .column = 0, .columnSpan = 2, .width = 30}});
  // End of the student range. A run may alter this value, in which case the field shows the new
  // one afterwards.
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("A    Alunno:"),
                              .statusHint = QStringLiteral("Cognome Finale dello Studente da Importare"),
                              .grid = {.row = 5, .column = 0, .columnSpan = 2, .width = 30}});

  platform::Frame& Frame_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frame_Lavoro"),
                                                        .caption = QStringLiteral("Scelta Lavoro"),
                                                        .grid = {.row = 1, .column = 0}});
  // Index 0 imports a returned file, 1 exports a class and 2 imports a register's file. The rest
  // of the window tests these indexes directly, so reordering the options would change which run
  // is started.
  platform::ControlArray<platform::OptionButton> Opz = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Opz"), .frame = &Frame_Lavoro, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        // Both tables are read by index without a bounds check, so they need one entry for each
        // index from 0 to 2. Extending the array means extending both of them.
        static const char* const captions[] = {"Importa su Voved", "Esporta da Voved", "Kora"};
        static const char* const hints[] = {
            "Consente di Importare i voti dal modulo OffLine",
            "Consente di Esportare i dati anagrafici degli alunni ai fini dlla gestione degi Scrutini OffLine", ""};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = spec.index, .column = 0};
      });

  platform::Frame& Frame_Altre = add<platform::Frame>({.name = QStringLiteral("Frame_Altre"),
                                                       .caption = QStringLiteral("Altre Selezioni"),
                                                       .grid = {.row = 1, .column = 1}});
  // Revealed only in the register mode, like Imp_Silente. In the other modes it stays hidden,
  // although corsa_ still passes its value on.
  platform::CheckBox& Imp_Prova = add<platform::CheckBox>(
      {.name = QStringLiteral("Imp_Prova"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Import di Prova"),
       .hint = QStringLiteral("Se attivo la procedura verifica e segnala eventuali incoerenze sui dati da importare"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::CheckBox& Imp_Silente = add<platform::CheckBox>(
      {.name = QStringLiteral("Imp_Silente"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Non Visualizza Messaggi"),
       .hint = QStringLiteral("Se attivo la procedura non visualizza i messaggi di avvertenza durante l'import"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  // Unlike the two boxes above, this one is shown in every mode, and its state reaches the run as
  // sel.pilotata.
  platform::CheckBox& St_Pilotata = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Pilotata"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Chiedi Conferma sugli Studenti"),
       .hint = QStringLiteral("Se attivo la procedura chiede conferma su ogni Studente da Trattare"),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // Opens the parameters dialog, after which the exchange folder is read again. This is the way
  // out when the folder is not available.
  platform::Button& Altre_Sel4 =
      add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                             .frame = &Frame_Altre,
                             .caption = QStringLiteral("&Parametri"),
                             .hint = QStringLiteral("Consente di definire alcuni parametri della procedura "),
                             .statusHint = QString(),
                             .grid = {.row = 3, .column = 0}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frame_Altre,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale del programma"),
                             .statusHint = QString(),
                             .grid = {.row = 3, .column = 1}});

  // The common report frames, hidden: this window prints nothing.
  platform::Frame& Frame_Parametri = add<platform::Frame>({.name = QStringLiteral("Frame_Parametri"),
                                                           .caption = QStringLiteral("Parametri di Stampa"),
                                                           .grid = {.row = 2, .column = 0}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frame_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  // Filled at load with the description of the printer set up then, even though its frame is
  // hidden.
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frame_Parametri, .grid = {.row = 0, .column = 1}});
  platform::Frame& Frame_Direzione = add<platform::Frame>({.name = QStringLiteral("Frame_Direzione"),
                                                           .caption = QStringLiteral("Direzione Stampa"),
                                                           .grid = {.row = 2, .column = 1}});
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frame_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::TextBox& Sep_Campo = add<platform::TextBox>({.name = QStringLiteral("Sep_Campo"),
                                                         .frame = &Frame_Direzione,
                                                         .label = QStringLiteral("Sep.Campo"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frm_Comandi = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  // The default button of the window. It starts the run selected in Opz, and does nothing beyond
  // resetting the last results if no option is set.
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
  // Shows the progress text sent by a running export or import; it is emptied when a run starts
  // and again after an import.
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 4, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  QString Modo_Esecuzione;  // "E", "I", "S" (an empty mode is "S")
  QString Path_File;        // the exchange folder as the settings give it, with its trailing "\"
  // Number of students handled by the last run, zeroed when OK is pressed. It decides between the
  // message with the count and the one saying that nothing was done.
  int PrRiga = 0;
  // Error count of the last import. A value above zero makes the window open the log, if the
  // import left one.
  int Ok_Errori = 0;
  // Is 1 only while the load fills the options and years, and returns to 0 even if that step
  // fails.
  int Caricamento_In_Corso = 0;
  QStringList Nomi_File_Scr;  // the run's file names, elements 1 to 9 at 0 to 8
  // Copied from the lists when OK is pressed. The register mode skips the school and the period,
  // so in that mode these keep the values they had.
  QString Id_Scuola, Id_Classe, Id_Fraz_Temp, Ordine_Scuola_Sel;
  // Belongs to the period in Id_Fraz_Temp and is set and reset together with it.
  int Fraz_Con_Esito = 0;
  // The window's own school and the main school's codes: the program's selection is never changed.
  QString Scuola_Selezionata;
  // Written by Leggi_Scuole_Istituto alone, which the register mode does not call at load; there
  // they stay empty.
  QString Cod_Fis_Scuola, Cod_Mec_Scuola;

  // ---- Procedures -----------------------------------------------------------------------------

  void leggi_Parametri_Area();
  // Adapts the label to the chosen option and lists the classes or files again, so an option must
  // be set before it is called.
  void Abilita_Campi();
  void Leggi_Scuole_Istituto();
  void Leggi_Classi_o_File_Scuola(const QString& scuola);
  void Leggi_Fraz_Temp(const QString& anno, const QString& scuola);
  // False when the run must stop (the person said so, or the file is not there).
  bool Verifica_Esistenza_file();
  void Tasto_CmdOk();

  // Returns a reference to the member, so a caller that holds on to it sees the new folder after
  // the parameters are changed.
  const sidi_students::Cartella_Scambio& cartella() const { return cartella_; }
  // "La cartella <" + folder + "> non è disponibile. Impostarla con il tasto <Parametri>."
  static QString Testo_Cartella_Non_Disponibile(const QString& path);

 protected:
  void onLoad() override;

 private:
  void collegaEventi();
  void informa(const QString& testo);
  void parametri();
  void esporta();
  void importa();
  // Reads the controls and the form state without changing them; each call gives a separate copy
  // for one run.
  Corsa_Scrutinio corsa_();

  // Initialised after all the controls, as it is declared after them. The control initialisers
  // above therefore must not use it.
  platform::Ambiente& ambiente_;
  sidi_students::Cartella_Scambio cartella_;
  // The three vectors hold the data behind the combo boxes, whose item data are positions in them.
  // Refilling a vector without its list would make those positions point to the wrong entry, or
  // make at() throw.
  std::vector<Voce_Scuola> scuole_;
  std::vector<Voce_Classe> classi_;
  std::vector<Voce_Frazione> frazioni_;
  // The folder last found without files to import, told once: the load and the school's lost focus
  // list it again and would say the same each time.
  QString cartellaVuotaDetta_;
};

}  // namespace exchange::scrutiny
