#pragma once

// The window "GENERAZIONE DETTAGLI PER TFR": for the staff chosen it generates the severance-pay
// detail rows of VOVED's tb_sti_tfr_triv month by month, or only simulates them, and lists every
// row handled in the "Prospetto Dettagli TFR".

#include "payroll/tfr_details/generazione_tfr.h"
#include "payroll/tfr_details/prospetto_tfr.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {
class Ambiente;
}

namespace payroll::tfr_details {

// The end of a generation stopped by the person or given up at another workstation's lock, with
// `registrati` detail rows stored.
QString Testo_Tfr_Interrotto(int registrati);

class SCSTGTFR : public platform::Form {
 public:
  explicit SCSTGTFR(platform::Ambiente& ambiente);
  ~SCSTGTFR() override;

  platform::Ambiente& ambiente() const { return ambiente_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni Principali"),
                                                         .grid = {.row = 0, .column = 0}});
  platform::TextBox& Anno_Sc1 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc1"),
                                                        .frame = &Frm_Selezioni,
                                                        .label = QStringLiteral("Anno Scolastico"),
                                                        .grid = {.row = 0, .column = 0, .width = 5}});
  platform::TextBox& Anno_Sc2 = add<platform::TextBox>({.name = QStringLiteral("Anno_Sc2"),
                                                        .frame = &Frm_Selezioni,
                                                        .label = QStringLiteral("/"),
                                                        .grid = {.row = 0, .column = 1, .width = 5}});
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Istituto che Elabora"),
                               .hint = QStringLiteral("Istituto che elabora il mod. TFR/1 "),
                               .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 48}});
  platform::ComboBox& Qualifica_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Qualifica_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Qualifica Retributiva"),
       .hint =
           QStringLiteral("Se impostato esamina solo il personale che ha la qualifica retributiva impostata"),
       .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 40}});
  platform::ComboBox& Tipo_Nomina_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Tipo_Nomina_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Tipo Nomina"),
       .hint = QStringLiteral("Se impostata esamina solo il personale che è ha il tipo di nomina scelto"),
       .grid = {.row = 3, .column = 0, .columnSpan = 2, .width = 36}});
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Da Cognome"),
                              .hint = QStringLiteral("Cognome iniziale del dipendente da trattare"),
                              .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                              .grid = {.row = 4, .column = 0, .columnSpan = 2, .width = 20}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("A  Cognome"),
                              .hint = QStringLiteral("Cognome finale del dipendente da trattare"),
                              .statusHint = QStringLiteral("Cognome Finale del Dipendente"),
                              .grid = {.row = 5, .column = 0, .columnSpan = 2, .width = 20}});
  platform::DateBox& Da_Dt =
      add<platform::DateBox>({.name = QStringLiteral("Da_Dt"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Da Data"),
                              .hint = QStringLiteral("Data Inizio dei servizzi da trattare"),
                              .statusHint = QStringLiteral("Da Data inizio servizio"),
                              .grid = {.row = 6, .column = 0, .width = 10}});
  platform::DateBox& A_Dt =
      add<platform::DateBox>({.name = QStringLiteral("A_Dt"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("A Data"),
                              .hint = QStringLiteral("Data Finale dei servizzi da trattare."),
                              .statusHint = QStringLiteral("A Data fine servizio"),
                              .grid = {.row = 6, .column = 1, .width = 10}});

  platform::Frame& Frm_Altre = add<platform::Frame>({.name = QStringLiteral("Frm_Altre"),
                                                     .caption = QStringLiteral("Altre Selezioni"),
                                                     .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Simula =
      add<platform::CheckBox>({.name = QStringLiteral("Simula"),
                               .frame = &Frm_Altre,
                               .caption = QStringLiteral("Simulazione scritture generate"),
                               .hint = QStringLiteral("Se attivo simula soltanto le scritture da generare."),
                               .grid = {.row = 0, .column = 0}});
  platform::CheckBox& Aggiorna = add<platform::CheckBox>(
      {.name = QStringLiteral("Aggiorna"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Aggiorna Scritture Esistenti"),
       .hint = QStringLiteral(
           "Se attivo, nel caso in cui la scrittura già esiste la sovrascrive senza richiedere la "
           "conferma"),
       .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Incl_Ria = add<platform::CheckBox>(
      {.name = QStringLiteral("Incl_Ria"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Include CIA/RPD nel TFR"),
       .hint = QStringLiteral("Se attivo genera le scritture anche per il Compenso Individuale Accessorio e "
                              "Retribuzionw Professionale Docenti"),
       .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Riduci_CIA = add<platform::CheckBox>(
      {.name = QStringLiteral("Riduci_CIA"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Riduci cia/rid art.71- ass.malattia"),
       .hint =
           QStringLiteral("Se attivo riduce i compensi Accessori in presenza di Assenze per motivi di salute "
                          "(Art.71 DL 25/06/08 n. 112)"),
       .grid = {.row = 1, .column = 1}});
  platform::CheckBox& No_Cnt = add<platform::CheckBox>(
      {.name = QStringLiteral("No_Cnt"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Esamina Servizi di altre scuole "),
       .hint = QStringLiteral(
           "Se attivo il programma tratta anche i servizi prestati presso scuole non dipendenti "
           "dall'Istituto."),
       .grid = {.row = 2, .column = 0}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Scegli i dipendenti da trattare"),
       .hint = QStringLiteral("Se attiva consente di scegliere i dipendenti da elaborare"),
       .grid = {.row = 2, .column = 1}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Altre,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .grid = {.row = 3, .column = 1}});

  platform::Frame& Frm_Stampa = add<platform::Frame>({.name = QStringLiteral("Frm_Stampa"),
                                                      .caption = QStringLiteral("Parametri di Stampa"),
                                                      .grid = {.row = 0, .column = 1}});
  platform::Button& scegli =
      add<platform::Button>({.name = QStringLiteral("scegli"),
                             .frame = &Frm_Stampa,
                             .caption = QStringLiteral("&Imposta"),
                             .hint = QStringLiteral("Consente di impostare la stampante"),
                             .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Stampa, .grid = {.row = 0, .column = 1}});
  platform::Frame& Frm_Direzione = add<platform::Frame>({.name = QStringLiteral("Frm_Direzione"),
                                                         .frame = &Frm_Stampa,
                                                         .caption = QStringLiteral("Direzione Stampa"),
                                                         .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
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
           QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo "
                          "nel file Generato o stampato (consigliato 124 o 9)"),
       .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 1, .column = 1}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .frame = &Frm_Comandi,
                                                   .caption = QStringLiteral("&OK"),
                                                   .hint = QStringLiteral("Lancia l'esecuzione della stampa"),
                                                   .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .grid = {.row = 0, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // ---- Form state -------------------------------------------------------------------------------

  QString Br = QStringLiteral("|");
  // The school of the headings when none is chosen: this window's own copy.
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;
  // The rows stored by the last run.
  int PrRiga = 0;
  // The rows of the last run that an error kept from being stored.
  QStringList Righe_Non_Scritte;
  // The last run was stopped by the person, or given up at another workstation's lock: it stored
  // `PrRiga` rows, those of the chunks committed before.
  bool Corsa_Interrotta = false;
  Prospetto_Tfr Prospetto;

  // ---- Procedures -------------------------------------------------------------------------------

  void Leggi_Scuole_Istituto();
  void Leggi_Qual_Retrib();
  void Leggi_Tipi_Nomine();
  void Tasto_CmdOk();
  void EsaminaRecord();
  void Chiudi_dispositivo();
  void Clic_dstampa(int indice);

  // The code of a list entry "code - description"; an entry that holds none (no "-", or one at
  // its start) throws platform::Errore 5.
  static QString Codice_Voce(const QString& voce);

 protected:
  void onLoad() override;

 private:
  void collegaEventi();
  // The filter of the current employee: 0 treat, 1 pass over, 2 end the run (the person stopped at
  // an error of a test). Fills his kept periods.
  int Filtra_Selezioni(const QString& id, const QString& cognome, const QString& nome, QStringList& Servizi);

  platform::Ambiente& ambiente_;
  bool caricamento_ = false;
};

}  // namespace payroll::tfr_details
