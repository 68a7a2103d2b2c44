#pragma once

// The window "FUNZIONI SPECIALI DA AREA NUOVO BILANCIO": the links of the payroll withholdings to
// the budget accounts (tb_cnt_ritcnt). It copies the links of an origin year, appointment type and
// settlement into a destination, removes a selection of links, or completes the ATA accounts of a
// selection from the teachers' ones; the copy and the completion print each link they write as the
// control listing "Tabella collegamenti Ritenute/conti".

#include "output/impaginazione.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace payroll::collegamenti {

// The jobs of Scelta_Lavoro.
inline constexpr int Lavoro_Creazione = 0;
inline constexpr int Lavoro_Rimozione = 1;
inline constexpr int Lavoro_Ribaltamento = 2;

// The listing's columns in print order and their widths, two digits each.
inline const QString Campi_Collegamenti = QStringLiteral("00010203040506070809");
inline const QString Larghezze_Collegamenti = QStringLiteral("09090909090909111109");

class QVBISTBI : public platform::Form {
 public:
  explicit QVBISTBI(platform::Ambiente& ambiente);
  ~QVBISTBI() override;

  platform::Ambiente& ambiente() const { return ambiente_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Principali = add<platform::Frame>({.name = QStringLiteral("Frm_Principali"),
                                                          .caption = QStringLiteral("Selezioni principali"),
                                                          .grid = {.row = 0, .column = 0}});
  platform::TextBox& Anno_Sel = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sel"),
       .frame = &Frm_Principali,
       .label = QStringLiteral("Anno:"),
       .hint = QStringLiteral("Esercizio Finanziario Impostato su area Nuovo bilancio"),
       .statusHint = QStringLiteral("Anno fiscale di riferimento per il bilancio"),
       .grid = {.row = 0, .column = 0, .width = 5}});
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frm_Principali,
                               .label = QStringLiteral("Istituto:"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0, .columnSpan = 3, .width = 60}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Principali,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .grid = {.row = 0, .column = 2}});
  platform::Frame& Frm_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frm_Lavoro"),
                                                      .frame = &Frm_Principali,
                                                      .caption = QStringLiteral("Scelta Tipo lavoro"),
                                                      .grid = {.row = 2, .column = 0, .columnSpan = 3}});
  platform::ControlArray<platform::OptionButton> Scelta_Lavoro = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Scelta_Lavoro"), .frame = &Frm_Lavoro, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Creazione Collegamenti Ritenute/Conti",
                                               "Rimozione Collegamenti Ritenute/Conti",
                                               "Ribaltamento dei Conti Docenti su ATA"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        if (spec.index == 2)
          spec.hint = QStringLiteral(
              "Consente di ribaltare i conti indicati per le liquidazioni dei Docenti sulle liquidazioni "
              "degli ATA");
        spec.grid = {.row = spec.index, .column = 0};
      });

  platform::Frame& Frm_Generazione =
      add<platform::Frame>({.name = QStringLiteral("Frm_Generazione"),
                            .caption = QStringLiteral("Generazione Collegamenti Ritenute/Conti"),
                            .grid = {.row = 1, .column = 0}});
  platform::Label& Lb_Tipo = add<platform::Label>({.name = QStringLiteral("Lb_Tipo"),
                                                   .frame = &Frm_Generazione,
                                                   .caption = QStringLiteral("Cod.Tipo Tabella"),
                                                   .grid = {.row = 0, .column = 0}});
  platform::Label& Lb_Origine =
      add<platform::Label>({.name = QStringLiteral("Lb_Origine"),
                            .frame = &Frm_Generazione,
                            .caption = QStringLiteral("********************Origine**********************"),
                            .grid = {.row = 0, .column = 1}});
  platform::Label& Lb_Destinazione =
      add<platform::Label>({.name = QStringLiteral("Lb_Destinazione"),
                            .frame = &Frm_Generazione,
                            .caption = QStringLiteral("****************Destinazione*******************"),
                            .grid = {.row = 0, .column = 2}});
  platform::Label& Lb_Anno = add<platform::Label>({.name = QStringLiteral("Lb_Anno"),
                                                   .frame = &Frm_Generazione,
                                                   .caption = QStringLiteral("Anno:"),
                                                   .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::TextBox> Anno = addArray<platform::TextBox>(
      {.name = QStringLiteral("Anno"), .frame = &Frm_Generazione}, 0, 1, [](platform::ControlSpec& spec) {
        spec.hint = spec.index == 0 ? QStringLiteral("Anno Origine dei collegamenti Ritenute/Conti")
                                    : QStringLiteral("Anno di Destinazione dei collegamenti Ritenute/Conti");
        spec.statusHint = spec.index == 0
                              ? QStringLiteral("Anno fiscale di riferimento per l'esercizio di origine")
                              : QStringLiteral("Anno fiscale di riferimento per l'esercizio di destinazione");
        spec.grid = {.row = 1, .column = 1 + spec.index, .width = 5};
      });
  platform::Label& Lb_Liquidazione = add<platform::Label>({.name = QStringLiteral("Lb_Liquidazione"),
                                                           .frame = &Frm_Generazione,
                                                           .caption = QStringLiteral("Cod. Liquidazione"),
                                                           .grid = {.row = 2, .column = 0}});
  platform::ControlArray<platform::ComboBox> Liquidazione = addArray<platform::ComboBox>(
      {.name = QStringLiteral("Liquidazione"), .frame = &Frm_Generazione, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) { spec.grid = {.row = 2, .column = 1 + spec.index, .width = 34}; });
  platform::Label& Lb_Nomina = add<platform::Label>({.name = QStringLiteral("Lb_Nomina"),
                                                     .frame = &Frm_Generazione,
                                                     .caption = QStringLiteral("Cod. Tipo Nomina"),
                                                     .grid = {.row = 3, .column = 0}});
  platform::ControlArray<platform::ComboBox> Nomina = addArray<platform::ComboBox>(
      {.name = QStringLiteral("Nomina"), .frame = &Frm_Generazione, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) { spec.grid = {.row = 3, .column = 1 + spec.index, .width = 34}; });
  platform::CheckBox& Crea_Tutti = add<platform::CheckBox>(
      {.name = QStringLiteral("Crea_Tutti"),
       .frame = &Frm_Generazione,
       .caption = QStringLiteral("Crea Tutti i Collegamenti   "),
       .hint = QStringLiteral(
           "Se impostato genera tutti i collegamenti dell'anno di origine sull'anno di destinazione"),
       .grid = {.row = 4, .column = 1}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Generazione,
       .caption = QStringLiteral("Creazione Pilotata"),
       .hint = QStringLiteral("Se impostato chiede conferma prima di generare la scrittura su destinazione"),
       .grid = {.row = 4, .column = 2}});

  platform::Frame& Frm_Direzione = add<platform::Frame>({.name = QStringLiteral("Frm_Direzione"),
                                                         .caption = QStringLiteral("Direzione Stampa"),
                                                         .grid = {.row = 2, .column = 0}});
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

  platform::Frame& Frm_Stampa = add<platform::Frame>({.name = QStringLiteral("Frm_Stampa"),
                                                      .caption = QStringLiteral("Parametri di Stampa"),
                                                      .grid = {.row = 3, .column = 0}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Stampa,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>({.name = QStringLiteral("Nome_Stampante"),
                                                          .frame = &Frm_Stampa,
                                                          .grid = {.row = 0, .column = 1, .width = 50}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 4, .column = 0}});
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

  // Origin (0) and destination (1): the year's text, the settlement and appointment-type codes.
  std::array<QString, 2> Sel_Anno{};
  std::array<QString, 2> Sel_Liq{};
  std::array<QString, 2> Sel_Nom{};
  // The links the last job created or changed; 0 between runs.
  int PrRiga = 0;
  QString Br = QStringLiteral("|");
  // Page number, first-page flag and lines left on the page of the listing.
  int npag = 0;
  int Primst = 0;
  int Cr = 0;
  output::Righe_Intestazione Intestazione{};
  QString Campi_In_Stampa;
  std::array<int, 40> Lunghezze_Area_1{};
  // The origin rows of a run and the destination row of one origin row.
  platform::db::Recordset Rit_Or;
  platform::db::Recordset Rit_De;

  // ---- Procedures -------------------------------------------------------------------------------

  void Leggi_Scuole_Istituto();
  void Leggi_Liquidazioni();
  void Leggi_Tipi_Nomina();
  void Personalizza_Scelta_Lavoro();
  void Personalizza_Crea_Tutti();
  // The job chosen (Lavoro_Creazione, ...).
  int Lavoro() const;

  // The click of "&OK": the checks, then the removal or the printing job.
  void Tasto_CmdOk();
  void Chiudi_dispositivo();

  // The listing.
  void PreparaIntestazione();
  void Leggi_Id_Scuola_Istituto(const QString& id, QString& Descr);
  // The line of the current row of `rs` (Rit_De for a link created, Rit_Or for one flipped).
  void Prepara_Riga(const platform::db::Recordset& rs, QString& riga);
  void Stampa_Riga(QString& riga);
  void Controlla_Lunghezza_Riga(QString& riga);
  void Output_Riga(const QString& riga);
  void StampaIntestazione();

  // The creation and its two readers.
  void EsaminaRecord();
  void Leggi_Tab_Ritenute_Conti_Su_Ori(int& Salta, const QString& Anno_, const QString& Id_Nom,
                                       const QString& Id_Liq);
  void Leggi_Id_Tab_Ritenute_Conti_su_Des(int& Salta, const QString& Anno_, const QString& Id_Nom,
                                          const QString& Id_Liq);
  // The flip of the teachers' accounts onto the ATA ones.
  void EsaminaRecord_2();

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void lasciaAnnoSel();
  void lasciaSepCampo();
  void Clic_dstampa(int indice);
  // False, with the person told and the focus on the box, when a check of "&OK" fails.
  bool Controlla_Selezioni();
  void Rimuovi_Collegamenti();
  // One origin row copied into the destination; true when it was stored.
  bool Scrivi_Collegamento();
  // The piloted question for the current origin row: mb::Yes, mb::No or mb::Cancel.
  int Chiedi_Collegamento();

  platform::Ambiente& ambiente_;
  bool caricamento_ = false;
};

}  // namespace payroll::collegamenti
