/*
 * Lays out the export window and holds the state its handlers share. onLoad reads the settings and
 * fills the lists, where each row carries a position in a matching vector of records; the handlers
 * follow it back to the ids. Leaving the school box or entering a valid year rebuilds the proposed
 * file name, which also refreshes the school code used by the run. Tasto_CmdOk checks the choices,
 * gathers them into one selection and hands it to the export routine together with the output
 * file.
 */
#pragma once

#include "exchange/scrutiny/liste.h"
#include "exchange/sidi_students/cartella_scambio.h"
#include "platform/forms/form.h"

#include <QString>

#include <vector>

namespace platform {
// A forward declaration is enough, as the class only takes and keeps a reference.
class Ambiente;
}

namespace exchange::scrutiny {

// The final evaluations export "EXPORT VALUTAZIONI ALUNNI": writes for SIDI the final evaluations
// of the students of one school, school year and time fraction (optionally one class, some course
// years, a surname range) into one delimited file of the exchange folder.
class QVALEXVA : public platform::Form {
 public:
  // Static, so it can be handed to the Form constructor before any member of this object exists.
  static inline const QString Codice = QStringLiteral("QVALEXVA");

  // Keeps the reference for the whole life of the window, so the environment must outlive it.
  explicit QVALEXVA(platform::Ambiente& ambiente);
  ~QVALEXVA() override;

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frame_Principali = add<platform::Frame>({.name = QStringLiteral("Frame_Principali"),
                                                            .caption = QStringLiteral("Selezioni Principali"),
                                                            .grid = {.row = 0, .column = 0}});
  // Controls are initialised in the order they are declared, and each takes the address of its
  // frame. A frame must therefore stay declared above the controls that name it, or its reference
  // would be used before it is bound.
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc1"),
       .frame = &Frame_Principali,
       .label = QStringLiteral("Anno Scol.:"),
       .hint = QStringLiteral("Anno Scolastico di riferimento per la Frequenza degli alunni"),
       .statusHint = QStringLiteral("Anno Scolastico di riferimento per il curricolo degli studenti"),
       .grid = {.row = 0, .column = 0, .width = 5}});
  // Never typed by the person: it is disabled at load and follows Anno_Sc1. The last two
  // characters of its text go into the file name.
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc2"),
                                                        .frame = &Frame_Principali,
                                                        .label = QStringLiteral("/"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 0, .column = 1, .width = 5}});
  // Editable, so its text may match no row; idScuolaScelta then goes by the selected row alone.
  // Losing the focus reloads the classes and fractions and rebuilds the file name.
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frame_Principali,
                               .label = QStringLiteral("Scuola Scelta:"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0, .columnSpan = 5, .width = 76}});
  // May be left without a choice, in which case the run gets an empty class id. Its text also
  // decides whether the course year boxes can be used.
  platform::ComboBox& Classe_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Classe_Sel"),
                               .frame = &Frame_Principali,
                               .label = QStringLiteral("Classe in Elab.:"),
                               .statusHint = QString(),
                               .grid = {.row = 2, .column = 0, .columnSpan = 5, .width = 60}});
  // Five boxes with indexes 0 to 4. The index is a place on the row, not a course year: any box
  // may hold any digit from 1 to 5, so "5" in the first box is valid.
  platform::ControlArray<platform::TextBox> An_Cso = addArray<platform::TextBox>(
      {.name = QStringLiteral("An_Cso"),
       .frame = &Frame_Principali,
       .hint = QStringLiteral("Anno di corso da esportare (da 1 a 5)"),
       .statusHint = QStringLiteral("Anno di corso da esportare (da 1 a 5)")},
      0, 4, [](platform::ControlSpec& spec) {
        // Only the first box is labelled, so the row reads as one field.
        if (spec.index == 0) spec.label = QStringLiteral("Anno di corso.:");
        spec.grid = {.row = 3, .column = spec.index, .width = 2};
      });
  // The run needs a selected row here whose record carries a SIDI code ending in 1 to 7; otherwise
  // Tasto_CmdOk sends the focus back to this list.
  platform::ComboBox& Fraz_Temp_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Fraz_Temp_Sel"),
                               .frame = &Frame_Principali,
                               .label = QStringLiteral("Frazione Temp:"),
                               .statusHint = QString(),
                               .grid = {.row = 4, .column = 0, .columnSpan = 5, .width = 60}});
  // Holds the bare name, without the folder. The window proposes one and the person may change it,
  // but a later change of school or year proposes a new one. A name of blanks alone is refused.
  platform::TextBox& File_Destinazione =
      add<platform::TextBox>({.name = QStringLiteral("File_Destinazione"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("File da generare"),
                              .statusHint = QStringLiteral("Nome del file da generare"),
                              .grid = {.row = 5, .column = 0, .columnSpan = 5, .width = 50}});
  // The lower end of the surname range. It is put in upper case without trailing blanks when the
  // focus leaves, and may stay empty.
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("Da Cognome:"),
                              .statusHint = QStringLiteral("Cognome Iniziale dello Studente da Trattare"),
                              .grid = {.row = 6, .column = 0, .columnSpan = 5, .width = 30}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("A   Cognome:"),
                              .statusHint = QStringLiteral("Cognome Finale dello Studente da Trattare"),
                              .grid = {.row = 7, .column = 0, .columnSpan = 5, .width = 30}});

  platform::Frame& Frame_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frame_Lavoro"),
                                                        .caption = QStringLiteral("Scelta Lavoro"),
                                                        .grid = {.row = 0, .column = 1}});
  // Hidden by the constructor, yet the first button is still switched on at load.
  platform::ControlArray<platform::OptionButton> Opz = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Opz"), .frame = &Frame_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index, .column = 0}; });

  platform::Frame& Frame_Altre = add<platform::Frame>({.name = QStringLiteral("Frame_Altre"),
                                                       .caption = QStringLiteral("Altre Selezioni"),
                                                       .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  // Read when OK is pressed, and passed on as the selection's pilotata.
  platform::CheckBox& St_Pilotata = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Pilotata"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Chiedi Conferma sugli Studenti"),
       .hint = QStringLiteral("Se attivo la procedura chiede conferma su ogni Studente da Importare"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  // Also the control that gets the focus when OK is pressed without a usable folder, since the
  // folder is set from here.
  platform::Button& Altre_Sel4 =
      add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                             .frame = &Frame_Altre,
                             .caption = QStringLiteral("&Parametri"),
                             .hint = QStringLiteral("Consente di definire alcuni parametri"),
                             .statusHint = QString(),
                             .grid = {.row = 1, .column = 0}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frame_Altre,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 1, .column = 1}});

  // Two frames nobody reaches: the printer and the output direction of the suite's report forms.
  platform::Frame& Frame_Parametri = add<platform::Frame>({.name = QStringLiteral("Frame_Parametri"),
                                                           .caption = QStringLiteral("Parametri di Stampa"),
                                                           .grid = {.row = 2, .column = 0}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frame_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frame_Parametri, .grid = {.row = 0, .column = 1}});
  platform::Frame& Frame_Direzione = add<platform::Frame>({.name = QStringLiteral("Frame_Direzione"),
                                                           .caption = QStringLiteral("Direzione Stampa"),
                                                           .grid = {.row = 2, .column = 1}});
  // The index picks the caption, so the range 0 to 2 and the three entries of the array must
  // change together.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frame_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Shows the separator as its decimal code, 124 for '|', and stays disabled.
  platform::TextBox& Sep_Campo = add<platform::TextBox>({.name = QStringLiteral("Sep_Campo"),
                                                         .frame = &Frame_Direzione,
                                                         .label = QStringLiteral("Sep.Campo"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frm_Comandi = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});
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
  // During a run it shows the progress texts the export routine sends through its callback. It is
  // cleared when OK is pressed and again when the run ends, even after an error.
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 4, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  QString Path_File;  // the folder as the settings hold it; the file name is joined to it directly
  QChar Br = QLatin1Char('|');
  // Back to 0 at each press of OK and set only after a finished run, so a refused or cancelled one
  // leaves 0.
  int PrRiga = 0;
  QString Suffisso_Nome_File;
  // Filled by Prepara_Nome_File_Sidi, not by Tasto_CmdOk, which only copies it. It belongs to the
  // school for which the name was last built.
  QString Cod_Mec_Sel;
  // This id and the three fields after it are taken afresh from the lists at each press of OK.
  // Between presses they may lag behind what the window shows.
  QString Id_Scuola_Sel;
  QString Id_Classe_Sel;
  QString Id_Fraz_Temp;
  // At most one character, the last of the fraction's SIDI code; empty when no fraction is
  // selected.
  QString Cod_Fraz_Sidi;
  // 1 while onLoad puts the defaults into the controls, 0 otherwise, also after a failed load.
  int Caricamento_In_Corso = 0;
  // The window's own school codes (the program's are never changed by it).
  QString Cod_Fis_Scuola;
  QString Cod_Mec_Scuola;

  // ---- Procedures -----------------------------------------------------------------------------

  void leggi_Parametri_Area();
  // Not a plain getter: it also rewrites Cod_Mec_Sel. It reads the chosen school and both year
  // boxes, so those must be up to date first.
  QString Prepara_Nome_File_Sidi();
  void Leggi_Scuole_Istituto();
  void Leggi_Classi_Scuola(const QString& scuola);
  // Takes the school from its caller but the years from the boxes. It selects the first fraction
  // when there is one.
  void Leggi_Frazioni_Temporali_Scuola(const QString& scuola);
  // Leaves `Fine` as it is when the file may be written; 1 when the person keeps the old one.
  void Verifica_Esistenza_file(const QString& File_Org, int& Fine);
  void Tasto_CmdOk();

  // Refers to the live member, so the caller sees a new folder as soon as the settings are read
  // again, and must not keep the reference beyond the window.
  const sidi_students::Cartella_Scambio& cartella() const { return cartella_; }

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  // Shows the message first and moves the focus once the box has been answered.
  void informa(const QString& testo, platform::Control& campo);
  void parametri();
  void cambioScuola();
  QString idScuolaScelta() const;

  // Declared after the controls and so bound after them: a control's initialiser must not use it.
  platform::Ambiente& ambiente_;
  // Replaced whole by leggi_Parametri_Area. Its pronta is the first thing Tasto_CmdOk checks, as
  // it stood at that last reading.
  sidi_students::Cartella_Scambio cartella_;
  // This vector and the two below hold the records behind the three lists. List rows keep
  // positions in them, so a vector must not be reordered or replaced without refilling its list.
  std::vector<Voce_Scuola> scuole_;
  std::vector<Voce_Classe> classi_;
  std::vector<Voce_Frazione> frazioni_;
  QString annoPrecedente_;  // the year the box held before it was changed
};

}  // namespace exchange::scrutiny
