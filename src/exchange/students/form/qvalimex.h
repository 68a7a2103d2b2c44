#pragma once

#include "exchange/luoghi.h"
#include "exchange/sidi_students/cartella_scambio.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace exchange {
class Registro_Segnalazioni;
}

namespace exchange::students {

inline const QString Programma_Scambio_Alunni = QStringLiteral("101");
inline const QString Area_Scambio_Alunni = QStringLiteral("ALU");

// The hamlets created by the imports of this program run, by the code the files gave them.
struct Frazioni_Create_Scambio {
  Mappa_Luoghi mappa;
};

// The student exchange window "IMPORT/EXPORT ALUNNI DA VOVED": exports the students of a school,
// with their tutors and curricula, into the file set of the exchange folder; imports such a set
// written by another installation; imports tutors only from another vendor's export.
class QVALIMEX : public platform::Form {
 public:
  explicit QVALIMEX(platform::Ambiente& ambiente);
  ~QVALIMEX() override;

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frame_Principali = add<platform::Frame>({.name = QStringLiteral("Frame_Principali"),
                                                            .caption = QStringLiteral("Selezioni Principali"),
                                                            .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sc1"),
       .frame = &Frame_Principali,
       .label = QStringLiteral("Anno Scol.:"),
       .hint = QStringLiteral("Anno Scolastico di riferimento per la Frequenza degli alunni"),
       .statusHint = QStringLiteral("Anno Scolastico di riferimento per il curricolo degli studenti"),
       .grid = {.row = 0, .column = 0, .width = 5}});
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc2"),
                                                        .frame = &Frame_Principali,
                                                        .label = QStringLiteral("/"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 0, .column = 1, .width = 5}});
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frame_Principali,
                               .label = QStringLiteral("Scuola:"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0, .columnSpan = 3, .width = 76}});
  platform::Label& Lb_Cla = add<platform::Label>({.name = QStringLiteral("Lb_Cla"),
                                                  .frame = &Frame_Principali,
                                                  .caption = QStringLiteral("Classe:"),
                                                  .grid = {.row = 2, .column = 0}});
  platform::ComboBox& Classe_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Classe_Sel"),
       .frame = &Frame_Principali,
       .hint = QStringLiteral("Normalmente va lasciata in bianco. Se indicata su Export estrapola solo gli alunni "
                              "della classe. Su import richiede la sezione della Classe di Origine da abbinare alla "
                              "classe scelta"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 0, .columnSpan = 3, .width = 60}});
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("Da Alunno:"),
                              .statusHint = QStringLiteral("Cognome Iniziale dello Studente da Importare"),
                              .grid = {.row = 4, .column = 0, .width = 22}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("A    Alunno:"),
                              .statusHint = QStringLiteral("Cognome Finale dello Studente da Importare"),
                              .grid = {.row = 5, .column = 0, .width = 22}});
  platform::Label& Lb_Sez = add<platform::Label>({.name = QStringLiteral("Lb_Sez"),
                                                  .frame = &Frame_Principali,
                                                  .caption = QStringLiteral("Sezione Orig."),
                                                  .grid = {.row = 6, .column = 0}});
  platform::TextBox& Sez_Or = add<platform::TextBox>(
      {.name = QStringLiteral("Sez_Or"),
       .frame = &Frame_Principali,
       .hint = QStringLiteral("Sezione della Classe Origine da cercare su File per abbinarla alla classe di "
                              "Destinazione"),
       .grid = {.row = 6, .column = 1, .width = 5}});

  platform::Frame& Frame_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frame_Lavoro"),
                                                        .frame = &Frame_Principali,
                                                        .caption = QStringLiteral("Scelta Lavoro"),
                                                        .grid = {.row = 4, .column = 1, .columnSpan = 2}});
  platform::ControlArray<platform::OptionButton> Opz = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Opz"), .frame = &Frame_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        spec.caption = spec.index == 0 ? QStringLiteral("Importa su Voved") : QStringLiteral("Esporta da Voved");
        if (spec.index == 1) spec.hint = QStringLiteral("Consente di iEsportare i dati anagrafici degli alunni");
        spec.grid = {.row = spec.index, .column = 0};
      });

  platform::Frame& Frame_Altre = add<platform::Frame>({.name = QStringLiteral("Frame_Altre"),
                                                       .caption = QStringLiteral("Altre Selezioni"),
                                                       .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Solo_Gen_Argo = add<platform::CheckBox>({.name = QStringLiteral("Solo_Gen_Argo"),
                                                               .frame = &Frame_Altre,
                                                               .caption = QStringLiteral("Import solo Genitori Argo"),
                                                               .statusHint = QString(),
                                                               .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::CheckBox& Imp_Silente = add<platform::CheckBox>(
      {.name = QStringLiteral("Imp_Silente"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Non Visualizza Messaggi"),
       .hint = QStringLiteral("Se attivo la procedura non visualizza i messaggi di avvertenza durante l'import"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  platform::CheckBox& St_Pilotata = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Pilotata"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Chiedi Conferma sugli Studenti"),
       .hint = QStringLiteral("Se attivo la procedura chiede conferma su ogni Studente da Importare"),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  platform::CheckBox& Solo_Anagrafica = add<platform::CheckBox>(
      {.name = QStringLiteral("Solo_Anagrafica"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Non Importare il Curricolo Alunni "),
       .hint = QStringLiteral("Se attivo la procedura non genera il curricolo degli Studenti Importati, sull'anno "
                              "scolastico impostato"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frame_Altre,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale della procedura"),
                                                  .statusHint = QString(),
                                                  .grid = {.row = 4, .column = 1}});
  platform::Button& Altre_Sel4 = add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                                                        .frame = &Frame_Altre,
                                                        .caption = QStringLiteral("&Parametri"),
                                                        .statusHint = QString(),
                                                        .grid = {.row = 4, .column = 0}});

  platform::Frame& Frame_Parametri = add<platform::Frame>({.name = QStringLiteral("Frame_Parametri"),
                                                           .caption = QStringLiteral("Parametri di Stampa"),
                                                           .grid = {.row = 1, .column = 1}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frame_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>({.name = QStringLiteral("Nome_Stampante"),
                                                          .frame = &Frame_Parametri,
                                                          .grid = {.row = 1, .column = 0, .width = 30}});

  platform::Frame& Frame_Direzione = add<platform::Frame>({.name = QStringLiteral("Frame_Direzione"),
                                                           .caption = QStringLiteral("Direzione Stampa"),
                                                           .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  platform::TextBox& Sep_Campo = add<platform::TextBox>({.name = QStringLiteral("Sep_Campo"),
                                                         .frame = &Frame_Direzione,
                                                         .label = QStringLiteral("Sep.Campo"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 0, .column = 3, .width = 4}});
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frame_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });

  platform::Frame& Frm_Comandi = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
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

  // The exchange folder as the settings give it, with its trailing "\".
  QString Path_File;
  QString Id_Scuola_Sel;
  QString Id_Classe_Sel;
  // The run log's full name, as the person knows it.
  QString File_di_Log;
  int PrRiga = 0;
  int Ok_Errori = 0;

  // ---- Procedures -----------------------------------------------------------------------------

  void leggi_Parametri_Area();
  void Leggi_Scuole_Istituto();
  void Leggi_Classi_Scuola(const QString& scuola);
  void Abilita_Campi();
  void Tasto_CmdOk();

  const sidi_students::Cartella_Scambio& cartella() const { return cartella_; }
  // The municipalities created by this window's imports, by the code the files gave them.
  const Mappa_Luoghi& comuniCreati() const { return comuni_; }

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void parametri();
  // The folder exists (made now when it was missing); otherwise the person is told.
  bool cartellaPronta();
  void informa(const QString& testo, platform::Control& campo);
  void esegui_Import();
  // The own file set, once its header and the window's choices agree.
  void esegui_Import_Set(Registro_Segnalazioni& registro);
  void esegui_Export();
  // After an import: the count, then the log opened when it holds warnings or answers.
  void fine_Import(int nuovi, bool logScritto);

  platform::Ambiente& ambiente_;
  sidi_students::Cartella_Scambio cartella_;
  Mappa_Luoghi comuni_;
  QString annoValido_;  // the school year before the person typed another
};

}  // namespace exchange::students
