#pragma once

#include "output/array_stampa.h"
#include "platform/forms/form.h"
#include "returns/monthly/calendario_mese.h"
#include "returns/monthly/cud_inpdap.h"
#include "returns/monthly/giorni_pensione.h"
#include "returns/monthly/letture_cedolino.h"
#include "returns/monthly/ramo_dma.h"
#include "returns/monthly/riepilogo_emens.h"
#include "returns/monthly/variabili_anno.h"
#include "returns/parametri_anno.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The month names "GENNAIO" to "DICEMBRE".
const QStringList& Nomi_Mesi();

// Job kinds, by the index of their option.
inline constexpr int Lavoro_DM10 = 0;
inline constexpr int Lavoro_Emens = 1;
inline constexpr int Lavoro_Dma1 = 2;
inline constexpr int Lavoro_UniEmens_Dma2 = 3;
inline constexpr int Lavoro_UniEmens = 4;

// Results of Controlla_Periodo_V1.
inline constexpr int Periodo_Valido = 0;
inline constexpr int Periodo_Mese_Non_Precedente = 2;
inline constexpr int Periodo_Non_Confermato = 3;
inline constexpr int Periodo_Cf_Dicastero_Errato = 4;

// Shows the year's parameters dialog: the year, the layout (0 the monthly returns'), the texts the
// dialog works on; true when it wrote them.
using Mostra_ParDm10 = std::function<bool(int anno, int Modo_Chiamata, Parametri_Form& parametri)>;

class QVSTDM10;

// Makes the DMA branch of one run of the window.
using Fabbrica_Ramo_DMA = std::function<std::unique_ptr<Ramo_DMA>(QVSTDM10&)>;

// The runs behind "&OK", by job kind (index of Tp_st); a kind without one keeps the button off. The
// DMA jobs ("Dma1", "UniEMens-Dma2") get their run when a DMA branch is registered.
struct Esecuzioni_QVSTDM10 {
  std::array<std::function<void(QVSTDM10&)>, 5> Lavori{};
  Fabbrica_Ramo_DMA Ramo;
  // Registers the DMA branch and with it the runs of the two DMA jobs.
  void Registra_Ramo_DMA(Fabbrica_Ramo_DMA fabbrica);
};

// The monthly-returns window "GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10": the year's
// parameters, the month, the filters and the options of the five job kinds.
class QVSTDM10 : public platform::Form {
 public:
  explicit QVSTDM10(platform::Ambiente& ambiente);
  // With another way of showing the parameters dialog (the tests').
  QVSTDM10(platform::Ambiente& ambiente, Mostra_ParDm10 mostraParametri, Esecuzioni_QVSTDM10 esecuzioni = {});
  ~QVSTDM10() override;

  platform::Ambiente& ambiente() const { return ambiente_; }
  const Esecuzioni_QVSTDM10& esecuzioni() const { return esecuzioni_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni Principali"),
                                                         .grid = {.row = 0, .column = 0}});
  platform::TextBox& Anno_Sel = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Anno :"),
       .hint = QStringLiteral("Anno di riferimento per le Retribuzioni"),
       .statusHint = QStringLiteral("Anno di riferimento per le retribuzioni da rilevare"),
       .grid = {.row = 0, .column = 0, .width = 5}});
  platform::Label& Label8 = add<platform::Label>({.name = QStringLiteral("Label8"),
                                                  .frame = &Frm_Selezioni,
                                                  .caption = QStringLiteral("Mese di Liquidazione"),
                                                  .grid = {.row = 0, .column = 1}});
  platform::ComboBox& Mese_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Mese_Sel"),
       .frame = &Frm_Selezioni,
       .hint = QStringLiteral("Uguale al mese indicato in Variaziole Liquidazione Attuale su Voved"),
       .grid = {.row = 0, .column = 2, .width = 12}});
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Scuola_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Sede servizio"),
       .hint = QStringLiteral("Se impostato esamina solo le liquidazioni fatte nella sede scelta"),
       .grid = {.row = 1, .column = 0, .columnSpan = 3, .width = 48}});
  platform::ComboBox& Struttura_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Struttura_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Struttura Retribributiva"),
       .hint = QStringLiteral(
           "Se impostata, limita la stampa alle liquidazioni fatte con la struttura selezionata"),
       .grid = {.row = 2, .column = 0, .columnSpan = 3, .width = 40}});
  platform::Label& Lb_Tp_Nomina = add<platform::Label>({.name = QStringLiteral("Lb_Tp_Nomina"),
                                                        .frame = &Frm_Selezioni,
                                                        .caption = QStringLiteral("Tipo Nomina"),
                                                        .grid = {.row = 3, .column = 0}});
  platform::ComboBox& Tipo_Nomina_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Tipo_Nomina_Sel"),
       .frame = &Frm_Selezioni,
       .hint = QStringLiteral("Se impostata esamina solo le liquidazioni che hanno il tipo di nomina scelto"),
       .grid = {.row = 3, .column = 1, .columnSpan = 2, .width = 36}});
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Da Cognome Dipendente"),
                              .hint = QStringLiteral("Cognome iniziale del dipendente da trattare"),
                              .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                              .grid = {.row = 4, .column = 0, .columnSpan = 3, .width = 20}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("A   Cognome Dipendente"),
                              .hint = QStringLiteral("Cognome finale del dipendente da trattare"),
                              .statusHint = QStringLiteral("Cognome Finale del Dipendente"),
                              .grid = {.row = 5, .column = 0, .columnSpan = 3, .width = 20}});
  platform::Label& Lb_Data = add<platform::Label>({.name = QStringLiteral("Lb_Data"),
                                                   .frame = &Frm_Selezioni,
                                                   .caption = QStringLiteral("Data di stampa"),
                                                   .grid = {.row = 6, .column = 0}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Selezioni,
       .hint = QStringLiteral("Data di stampa per DMA Inpdat e Emens. Data Esecutività per DM10/M e UniEMens "
                              "00/00/0000 = Data non impostata"),
       .statusHint = QStringLiteral("Data di Stampa o di Esecutività"),
       .grid = {.row = 6, .column = 1}});
  platform::Frame& Frm_Tipo = add<platform::Frame>({.name = QStringLiteral("Frm_Tipo"),
                                                    .frame = &Frm_Selezioni,
                                                    .caption = QStringLiteral("Tipo rilevazione/lavoro"),
                                                    .grid = {.row = 7, .column = 0, .columnSpan = 3}});
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Tipo}, 0, 4, [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"DM10/M", "EMENS", "Dma1", "UniEMens-Dma2", "UniEMens"};
        static const char* const hints[] = {"Denuncia DM10/M INPS", "Denuncia mensile retributiva INPS",
                                            "Denuncia mensile retributiva INPDAP",
                                            "Denuncia UniEMens Individuale Integrata con DMA",
                                            "Denuncia mensile retributiva INPS "};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::Label& Versione = add<platform::Label>({.name = QStringLiteral("Versione"),
                                                    .frame = &Frm_Tipo,
                                                    .caption = QStringLiteral("Rev. 16"),
                                                    .grid = {.row = 1, .column = 4}});

  platform::Frame& Frm_Altre = add<platform::Frame>({.name = QStringLiteral("Frm_Altre"),
                                                     .caption = QStringLiteral("Altre Selezioni"),
                                                     .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Chiedi_GG_Lavorati = add<platform::CheckBox>(
      {.name = QStringLiteral("Chiedi_GG_Lavorati"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Chiedi In Input i Giorni Lavorati"),
       .hint = QStringLiteral("Se attivo, Richiede in Input i giorni lavorati nel mese"),
       .grid = {.row = 0, .column = 0}});
  platform::CheckBox& UniEmens_Ind = add<platform::CheckBox>(
      {.name = QStringLiteral("UniEmens_Ind"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("UniEMens Individuale"),
       .hint = QStringLiteral("Se attivo la procedura genera il flusso Uniemens di tipo individuale"),
       .grid = {.row = 0, .column = 1}});
  platform::CheckBox& VerContr = add<platform::CheckBox>(
      {.name = QStringLiteral("VerContr"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Varia Contributi Calcolati"),
       .hint =
           QStringLiteral("Se attivo la procedura consente di modificare l'importo dei contributi versati"),
       .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Serv_Utente = add<platform::CheckBox>(
      {.name = QStringLiteral("Serv_Utente"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Anche Servizi Inseriti da Utente"),
       .hint = QStringLiteral(
           "Se attivo la proceura esamina anche i periodi caricati in Gestione TFR dall'Utente"),
       .grid = {.row = 1, .column = 1}});
  platform::CheckBox& Elimina = add<platform::CheckBox>(
      {.name = QStringLiteral("Elimina"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Elimina Denuncia"),
       .hint = QStringLiteral("Da attivare per richiedere la eliminazione di una denuncia precedentemente "
                              "inviata nello stesso mese di trasmissione"),
       .grid = {.row = 2, .column = 0}});
  platform::CheckBox& Dma_Pregresse = add<platform::CheckBox>(
      {.name = QStringLiteral("Dma_Pregresse"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Dma da Periodi Pregressi (V1)"),
       .hint = QStringLiteral("Se attivo consente di acquisire retribuzioni relative a mesi pregressi"),
       .grid = {.row = 2, .column = 1}});
  platform::CheckBox& Azzera =
      add<platform::CheckBox>({.name = QStringLiteral("Azzera"),
                               .frame = &Frm_Altre,
                               .caption = QStringLiteral("Azzera Dma già elaborata nel mese"),
                               .hint = QStringLiteral("Se attiva cancella eventuali elaborazioni precedenti"),
                               .grid = {.row = 3, .column = 0}});
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Frm_Altre,
                               .caption = QStringLiteral("Stampa riga separazine"),
                               .hint = QStringLiteral("Separa i record con una riga di separazione"),
                               .grid = {.row = 3, .column = 1}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Seleziona Dipendenti"),
       .hint = QStringLiteral("Se attiva consente di scegliere i dipendenti da trattare"),
       .grid = {.row = 4, .column = 0}});
  platform::Button& Altre_Sel4 = add<platform::Button>(
      {.name = QStringLiteral("Altre_Sel4"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("&Parametri"),
       .hint = QStringLiteral("Consente di definire alcuni parametri necessari alla procedura per funzionare "
                              "correttamente"),
       .grid = {.row = 4, .column = 1}});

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

  platform::Frame& Frm_Ret = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Ret"),
       .caption =
           QStringLiteral("Rilevazione retribuzioni e contributi per i periodi pregressi su DMA (mod.V1)"),
       .grid = {.row = 1, .column = 1}});
  platform::ComboBox& Mese_Pre = add<platform::ComboBox>(
      {.name = QStringLiteral("Mese_Pre"),
       .frame = &Frm_Ret,
       .label = QStringLiteral("Periodo precedente da rilevare"),
       .hint = QStringLiteral("Periodo precedente da rilevare sul mese di liquidazione"),
       .grid = {.row = 0, .column = 0, .width = 12}});
  platform::TextBox& Anno_Pre = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Pre"),
       .frame = &Frm_Ret,
       .hint = QStringLiteral("Anno di riferimento per le Retribuzioni dei periodi pregressi"),
       .statusHint = QStringLiteral("Anno di riferimento per le retribuzioni da rilevare dei mesi pregressi"),
       .grid = {.row = 0, .column = 1, .width = 5}});
  platform::CheckBox& Cambia_Segno =
      add<platform::CheckBox>({.name = QStringLiteral("Cambia_Segno"),
                               .frame = &Frm_Ret,
                               .caption = QStringLiteral("Storno delle retribuzioni"),
                               .hint = QStringLiteral("Se attivo inverte il segno agli importi rilevati"),
                               .grid = {.row = 0, .column = 2}});
  platform::ControlArray<platform::OptionButton> Tp_Var = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Var"), .frame = &Frm_Ret}, 0, 4, [](platform::ControlSpec& spec) {
        static const char* const captions[] = {
            "1 - Variazione di dati già comunicati con precedenti denunce",
            "2 - Retribuzioni e periodi non denunciati con versamento contributi",
            "3 - Retribuzioni e periodi non denunciati senza versamento contributi",
            "6 - Annullamento periodi pregressi trasmessi in precedenza", "7 - Conguaglio previdenziale"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = spec.index + 1, .column = 0, .columnSpan = 3};
      });

  platform::Frame& FrmTp_D = add<platform::Frame>({.name = QStringLiteral("FrmTp_D"),
                                                   .caption = QStringLiteral("Tipo Denuncia"),
                                                   .grid = {.row = 2, .column = 1}});
  platform::ControlArray<platform::OptionButton> Tp_D = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_D"), .frame = &FrmTp_D}, 0, 2, [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Completa (CP)", "Solo Denunce Individuali (FP)",
                                               "Solo Denuncia Aziendale (FC)"};
        static const char* const hints[] = {
            "Il flusso contiene tutte le denunce del mese e la Denuncia Aziendale",
            "Il flusso contiene solo denunce Individuali del mese",
            "Il flusso contiene solo la Denuncia Aziendale del mese a completamento di precedenti invii"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });

  platform::Frame& Frm_Riepiloghi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Riepiloghi"), .grid = {.row = 2, .column = 0}});
  platform::CheckBox& Ok_Cud = add<platform::CheckBox>(
      {.name = QStringLiteral("Ok_Cud"),
       .frame = &Frm_Riepiloghi,
       .caption = QStringLiteral("Aggiorna CUD Dipendenti"),
       .hint = QStringLiteral("Se attivo aggiorna parte C Dati previdenziali del CUD"),
       .grid = {.row = 0, .column = 0}});
  platform::CheckBox& Da_Log = add<platform::CheckBox>(
      {.name = QStringLiteral("Da_Log"),
       .frame = &Frm_Riepiloghi,
       .caption = QStringLiteral("Riepilogo da File di Log"),
       .hint =
           QStringLiteral("Se attivo ricostruisce i totali dalla lettura delle denunce mensili  DMA salvate "
                          "sui files di log"),
       .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Riepilogo = add<platform::CheckBox>(
      {.name = QStringLiteral("Riepilogo"),
       .frame = &Frm_Riepiloghi,
       .caption = QStringLiteral("Riepilogo Intero Anno"),
       .hint = QStringLiteral("Se attivo stampa il riepilogo delle retribuzioni dell'anno selezionato"),
       .grid = {.row = 0, .column = 2}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 1}});
  platform::Button& CmdOk =
      add<platform::Button>({.name = QStringLiteral("CmdOk"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral("&OK"),
                             .hint = QStringLiteral("Lancia l'esecuzione del programma"),
                             .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .grid = {.row = 0, .column = 1}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .grid = {.row = 0, .column = 2}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // ---- Form state -------------------------------------------------------------------------------

  // Record lengths of the DMA file, the DMA log and the EMENS temporary records.
  int LRecDma = 1900;
  int LRecTmp = 10000;
  int LRecTmp_Ems = 50;
  // 1: the control listing prints totals.
  int St_Totali = 1;
  // The listing's field separator, kept in step with Sep_Campo.
  QString Br = QStringLiteral("|");
  // The job kind: the index of the chosen Tp_st option.
  int Tipo_Rilevazione = Lavoro_UniEmens_Dma2;
  // 0 a run of one return, 1 the UniEmens pass, 2 the DMA pass of a "UniEMens-Dma2" run.
  int Fase_UniEmens_Dma2 = 0;
  // The period reported ("13" the month of a whole-year summary), the past-period quadro and
  // variation, the liquidation month kept during a whole-year summary.
  QString Anno_Ril;
  QString Mese_Ril;
  QString Mese_Cud;
  QString Tq;
  int TpV = 0;

  // The year's parameters as read and as cut into working values.
  returns::Parametri_Form Parametri_Form{};
  int Par_Dialogo = 0;
  int Modo_Chiamata = 0;
  Variabili_Anno Variabili;
  QString Codice_Ateco;
  int No_Ril_Con = 0;
  int Ord_x_Stru = 0;
  QString Tipo_Contribuzione;
  // Structures on quadro V1 (1-40) and left out of the DMA (41-80); those paying the arrears of the
  // year before (0) and of two years before (1).
  QString Str_Su_V1;
  std::array<QString, 2> Strutture_Arretrati{};
  QString Dt_Rif_Esterna;
  std::array<QString, 3> Codici_Ritenute_Espero{};
  int Si_Ret_Per = 1;
  QString Voci_Acces;
  QString Voci_Fisse;
  QString Campo_RsvS;
  QString Cf_Brondal;
  QString Pi_Brondal;

  // The amounts of the payroll row being examined (its own, those already given to earlier service
  // rows, those paid through notes), the employee's INPS figures by service kind and DMA totals.
  Importi_Riga Pro{};
  Importi_Riga Pru{};
  Importi_Riga P_n{};
  Vettori_Emens Emens;
  Tabella_Totali_DM10 Totali_DM10{};
  // Shows the supply-period dialog with a caller code; none: the proposed dates stand.
  Mostra_Cococo Mostra_Dialogo_Cococo;

  // The holidays, read at the load; the calendar of the month of a monthly run: its days, the
  // weekday digit of each day ("1" Monday to "7" Sunday) and its holiday flag ("1" or "0").
  QList<Festivo> Festivi;
  int Giorni_Mese = 0;
  QString Giorni_Settimana_Mese;
  QString Festivi_Mese;

  // The institutes' 10-character mechanographic codes, for the collaborators' dialog.
  QString Valore_Lista;
  // The institute the listings' headers name.
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;

  // Built-in widths of the control listing: elements 0-3 by area (parsed into Arrays.Lunghezze),
  // element 5 the widths of the individual UniEmens listing's columns (Arrays.Campi_In_Stampa[5]).
  std::array<QString, 6> Lunghezze_Campi_Aree{};
  output::Array_Stampa Arrays;

  // ---- Procedures -------------------------------------------------------------------------------

  // 0 fills both month lists and chooses their months; 1 to 12 gives the month's name; any other
  // number leaves `Stringa` alone.
  void Leggi_Mesi(int Id, QString& Stringa);
  void Leggi_Scuole_Istituto();
  void Leggi_Tipi_Nomine();
  void Leggi_Strutture_Ret();
  // Reads the parameters of year `Anno`, showing the dialog when the year has none. False, with
  // the person told why and the window's values as they were, when the year still has none after
  // the dialog or the reading failed.
  bool leggi_Parametri_Area(const QString& Anno);
  // The past-period check of the DMA runs (Periodo_Valido, ..._Mese_Non_Precedente,
  // ..._Non_Confermato, ..._Cf_Dicastero_Errato).
  int Controlla_Periodo_V1();
  // Whether a run is there for the job kind chosen: "&OK" is enabled only then.
  bool Esecuzione_Disponibile() const;

  // Handlers of the options, as the person's clicks and the code's changes run them.
  void Scegli_Lavoro();
  void Clic_Dma_Pregresse();
  void Clic_Riepilogo();
  void Clic_Ok_Cud();
  void Clic_Tp_Var(int indice);
  void Clic_UniEmens_Ind();
  void Clic_Elimina();
  void Clic_dstampa(int indice);

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void collegaCampi();
  void impostaLarghezze();
  void caricaOpzioni();
  void lasciaAnnoSel();
  void lasciaAnnoPre();
  void tastoParametri();
  void lasciaSepCampo();

  platform::Ambiente& ambiente_;
  Mostra_ParDm10 mostraParametri_;
  Esecuzioni_QVSTDM10 esecuzioni_;
  // The year whose parameters are loaded.
  QString annoLetto_;
};

}  // namespace returns::monthly
