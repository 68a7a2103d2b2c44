#pragma once

#include "output/array_stampa.h"
#include "output/conversione_xlsx.h"
#include "output/impaginazione.h"
#include "payroll/letture_stipendi.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"
#include "prints/payroll/estensioni_stipendi.h"
#include "prints/payroll/sezioni_qvststst.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace platform {
class Ambiente;
}

namespace prints::payroll {

using ::payroll::Elenco_Ritenute;
using ::payroll::Totale_Voce;

// The captions of the general fields, by field code (00 to 39).
const QStringList& Didascalie_Generale();
// The month names "GENNAIO" to "DICEMBRE".
const QStringList& Nomi_Mesi();

// The payroll parametric prints window "STAMPE PARAMETRICHE DA AREA RETRIBUZIONI". It owns the print
// arrays it shares with its dialogs and the state of a run.
class QVSTSTST : public platform::Form {
 public:
  explicit QVSTSTST(platform::Ambiente& ambiente);
  QVSTSTST(platform::Ambiente& ambiente, Estensioni_QVSTSTST estensioni);
  ~QVSTSTST() override;

  platform::Ambiente& ambiente() const { return ambiente_; }
  const Estensioni_QVSTSTST& estensioni() const { return estensioni_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni Principali"),
                                                         .grid = {.row = 0, .column = 0}});
  platform::TextBox& Anno_Sel = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Anno:"),
       .hint = QStringLiteral("Anno di liquidazione dei compensi"),
       .statusHint = QStringLiteral("Anno fiscale di riferimento per le retribuzioni liquidate"),
       .grid = {.row = 0, .column = 0, .width = 5}});
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Ist. Liquidatore"),
                               .grid = {.row = 1, .column = 0, .columnSpan = 2, .width = 50}});
  platform::ComboBox& Da_Mese_Sel = add<platform::ComboBox>({.name = QStringLiteral("Da_Mese_Sel"),
                                                             .frame = &Frm_Selezioni,
                                                             .label = QStringLiteral("Da Mese"),
                                                             .grid = {.row = 2, .column = 0, .width = 12}});
  platform::ComboBox& A_Mese_Sel = add<platform::ComboBox>({.name = QStringLiteral("A_Mese_Sel"),
                                                            .frame = &Frm_Selezioni,
                                                            .label = QStringLiteral("A    Mese"),
                                                            .grid = {.row = 2, .column = 1, .width = 12}});
  platform::ComboBox& Nomina_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Nomina_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Tipo Nomina"),
                               .grid = {.row = 3, .column = 0, .columnSpan = 2, .width = 40}});
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Da Cognome"),
                              .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                              .grid = {.row = 4, .column = 0}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("A  Cognome"),
                              .statusHint = QStringLiteral("Cognome Finale del Dipendente"),
                              .grid = {.row = 4, .column = 1}});
  platform::ComboBox& Struttura_Sel = add<platform::ComboBox>({.name = QStringLiteral("Struttura_Sel"),
                                                               .frame = &Frm_Selezioni,
                                                               .label = QStringLiteral("Strut. Retrib.ve"),
                                                               .grid = {.row = 5, .column = 0, .width = 22}});
  platform::ComboBox& Struttura_Se2 =
      add<platform::ComboBox>({.name = QStringLiteral("Struttura_Se2"),
                               .frame = &Frm_Selezioni,
                               .hint = QStringLiteral("Seconda struttura retributiva"),
                               .statusHint = QString(),
                               .grid = {.row = 5, .column = 1, .width = 22}});
  platform::ComboBox& Stampa_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Stampa_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Tipo Stampa"),
                               .hint = QStringLiteral("Lista delle stampe programmate"),
                               .grid = {.row = 6, .column = 0, .columnSpan = 2, .width = 50}});

  platform::Frame& Frm_Tipo = add<platform::Frame>({.name = QStringLiteral("Frm_Tipo"),
                                                    .caption = QStringLiteral("Scelta tipo stampa"),
                                                    .grid = {.row = 1, .column = 0}});
  platform::CheckBox& St_Std = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Std"),
       .frame = &Frm_Tipo,
       .caption = QStringLiteral("Stampa standard"),
       .hint =
           QStringLiteral("Predispone la stampa predefinita (Tabella di liquidazione o Registro Stipendi"),
       .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::OptionButton> Tipo_Reg = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tipo_Reg"), .frame = &Frm_Tipo}, 0, 1, [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Tabella di liquidazione", "Registro Stipendi"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index + 1};
      });

  platform::Frame& Frm_Altre_Sel = add<platform::Frame>({.name = QStringLiteral("Frm_Altre_Sel"),
                                                         .caption = QStringLiteral("Altre Selezioni"),
                                                         .grid = {.row = 2, .column = 0}});
  platform::CheckBox& St_Totali =
      add<platform::CheckBox>({.name = QStringLiteral("St_Totali"),
                               .frame = &Frm_Altre_Sel,
                               .caption = QStringLiteral("Stampa Totali"),
                               .hint = QStringLiteral("Se attivo riporta in calce alla tabella i totali"),
                               .grid = {.row = 0, .column = 0}});
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Frm_Altre_Sel,
                               .caption = QStringLiteral("Stampa riga separazione"),
                               .hint = QStringLiteral("Separa i record con una riga di separazione"),
                               .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Stampa Scritture a Scelta"),
       .hint = QStringLiteral("Se attiva consente di scegliere i dipendenti da mettere in stampa"),
       .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Conguaglio = add<platform::CheckBox>(
      {.name = QStringLiteral("Conguaglio"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Conguaglio CCNL"),
       .hint = QStringLiteral("Se attivo unitamente alla stampa delle voci retributive consente di calcolare "
                              "l'importo del conguaglio delle retribuzioni in applicazione del CCNL del "
                              "biennio 2004/2005"),
       .grid = {.row = 1, .column = 1}});
  platform::CheckBox& Solo_Totali = add<platform::CheckBox>(
      {.name = QStringLiteral("Solo_Totali"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Stampa Solo i Totali"),
       .hint = QStringLiteral("Se attivo stampa solo i totali finali della tabella o del registro"),
       .grid = {.row = 2, .column = 0}});

  platform::Button& Par_Cnl =
      add<platform::Button>({.name = QStringLiteral("Par_Cnl"),
                             .frame = &Frm_Altre_Sel,
                             .caption = QStringLiteral("Parametri CCNL"),
                             .hint = QStringLiteral("Parametri per il calcolo degli arretrati C.C.N.L. 2005"),
                             .grid = {.row = 2, .column = 1}});

  platform::Frame& Frm_Direzione = add<platform::Frame>({.name = QStringLiteral("Frm_Direzione"),
                                                         .caption = QStringLiteral("Direzione Stampa"),
                                                         .grid = {.row = 3, .column = 0}});
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File Excel-Separatore di Campo"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Direzione,
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Tipo file generato: <9>=File Excel; <diverso da 9>(es.124<|>)=File txt."),
       .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frm_Parametri = add<platform::Frame>({.name = QStringLiteral("Frm_Parametri"),
                                                         .caption = QStringLiteral("Parametri di Stampa"),
                                                         .grid = {.row = 4, .column = 0}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>({.name = QStringLiteral("Nome_Stampante"),
                                                          .frame = &Frm_Parametri,
                                                          .grid = {.row = 0, .column = 1, .columnSpan = 2}});
  platform::Button& Altre_Sel4 =
      add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                             .frame = &Frm_Parametri,
                             .caption = QStringLiteral("&Parametri"),
                             .hint = QStringLiteral("Consente di definire la lunghezza dei campi in stampa"),
                             .grid = {.row = 1, .column = 0}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Parametri,
       .label = QStringLiteral("Data di Stampa"),
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QStringLiteral("Data di Stampa"),
       .grid = {.row = 1, .column = 1}});

  platform::Frame& Frame4 = add<platform::Frame>(
      {.name = QStringLiteral("Frame4"),
       .caption = QStringLiteral("Dati in stampa da Generale/Riepilogo Registro Stipendi"),
       .grid = {.row = 0, .column = 1}});
  // The index of each box is its general field code.
  platform::ControlArray<platform::CheckBox> Stampa1 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa1"), .frame = &Frame4}, 0, 39, [](platform::ControlSpec& spec) {
        spec.caption = Didascalie_Generale().at(spec.index);
        spec.grid = {.row = spec.index / 4, .column = spec.index % 4};
      });
  // Headings of the free columns L01 to L04 (codes 30 to 33).
  platform::ControlArray<platform::TextBox> LR = addArray<platform::TextBox>(
      {.name = QStringLiteral("LR"),
       .frame = &Frame4,
       .hint = QStringLiteral("Intestazione del campo libero"),
       .statusHint = QStringLiteral("Intestazione del Campo")},
      0, 3, [](platform::ControlSpec& spec) { spec.grid = {.row = 10, .column = spec.index, .width = 10}; });

  platform::Frame& Frm_Altri_Dati = add<platform::Frame>({.name = QStringLiteral("Frm_Altri_Dati"),
                                                          .caption = QStringLiteral("Altri Dati da:"),
                                                          .grid = {.row = 1, .column = 1}});
  platform::Button& Altri_Dati1 = add<platform::Button>({.name = QStringLiteral("Altri_Dati1"),
                                                         .frame = &Frm_Altri_Dati,
                                                         .caption = QStringLiteral("Ritenute Operate"),
                                                         .grid = {.row = 0, .column = 0}});
  platform::Button& Altri_Dati2 = add<platform::Button>({.name = QStringLiteral("Altri_Dati2"),
                                                         .frame = &Frm_Altri_Dati,
                                                         .caption = QStringLiteral("Parziali Liquidaz."),
                                                         .grid = {.row = 0, .column = 1}});
  platform::Button& Altri_Dati3 = add<platform::Button>({.name = QStringLiteral("Altri_Dati3"),
                                                         .frame = &Frm_Altri_Dati,
                                                         .caption = QStringLiteral("Periodi Retribuiti"),
                                                         .grid = {.row = 0, .column = 2}});
  platform::Button& Altri_Dati4 = add<platform::Button>({.name = QStringLiteral("Altri_Dati4"),
                                                         .frame = &Frm_Altri_Dati,
                                                         .caption = QStringLiteral("Dettagli da Tfr    "),
                                                         .grid = {.row = 0, .column = 3}});
  platform::ControlArray<platform::TextBox> Vis_Sel = addArray<platform::TextBox>(
      {.name = QStringLiteral("Vis_Sel"), .frame = &Frm_Altri_Dati}, 0, 3,
      [](platform::ControlSpec& spec) { spec.grid = {.row = 1, .column = spec.index, .width = 3}; });

  platform::Frame& Frm_Descrizione =
      add<platform::Frame>({.name = QStringLiteral("Frm_Descrizione"),
                            .caption = QStringLiteral("Descrizione della stampa"),
                            .grid = {.row = 2, .column = 1}});
  platform::TextBox& Intesta_Stampa = add<platform::TextBox>(
      {.name = QStringLiteral("Intesta_Stampa"),
       .frame = &Frm_Descrizione,
       .hint = QStringLiteral("Descrizione della stampa che comparirà nella lista dei tipi di stampa"),
       .statusHint = QStringLiteral("Descrizione della stampa"),
       .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 70}});
  platform::Button& Salva_Stampa = add<platform::Button>(
      {.name = QStringLiteral("Salva_Stampa"),
       .frame = &Frm_Descrizione,
       .caption = QStringLiteral("Salva Stampa"),
       .hint = QStringLiteral("Consente di aggiungere la stampa alla lista delle stampe"),
       .grid = {.row = 1, .column = 0}});
  platform::Button& Command1 = add<platform::Button>(
      {.name = QStringLiteral("Command1"),
       .frame = &Frm_Descrizione,
       .caption = QStringLiteral("Stampe Predef."),
       .hint = QStringLiteral("Sostituisce le stampe attuali con le stampe predefinite"),
       .grid = {.row = 1, .column = 1}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 1}});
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
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .grid = {.row = 0, .column = 2}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // ---- Print arrays shared with the dialogs ---------------------------------------------------

  output::Array_Stampa Arrays;

  // ---- Form-level state -------------------------------------------------------------------------

  // The 2007 tax-field correction switch, 1 when on.
  int Aggiorna = 0;
  // The field separator of the run.
  QString Br = QStringLiteral("|");
  QString Archivio;
  QString Paragrafo;
  // The main school's codes as the heading prints them.
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;
  // The run: the page heading of the pass (lines 1 to 8), the page counter, the lines left on the
  // page (0 starts a new one), the first page started, anything printed, the summaries taken in
  // the pass, the end of the title line before the employee's name.
  output::Righe_Intestazione Intestazione{};
  // The kind of each column of the titles (line 6), in their order, for the print's workbook.
  QList<output::Tipo_Colonna> Tipi_Colonne;
  int npag = 0;
  int Cr = 0;
  int Primst = 0;
  int Stampato_Qualcosa = 0;
  int PrRiga = 0;
  int Pos_Dip = 0;
  // Set by the heading: the run prints 80 columns.
  bool Stampa_80_Colonne = false;
  // The width of the run's lines (80, 132 or the rule's length when longer).
  int Larghezza_Riga = 132;
  // The TFR-detail section's flags, set by the heading.
  int Importi_Tfr = 0;
  int Solo_Servizi_Utili = 0;
  int Solo_Scuole_Dipendenti = 0;
  // True while the totals block prints: its lines pass also in the totals-only mode.
  bool Totali_In_Corso = false;

  // The pay summaries of the pass, and the employee of the register's pass.
  platform::db::Recordset Gen;
  platform::db::Recordset Dip;
  // The general section's totals by field code; element 0 the days of the period section.
  std::array<double, 31> Totali_Generale{};

  // The withholding section's totals: field c of the n-th chosen withholding in slot
  // (n - 1) x 10 + c, as many as the chosen withholdings need.
  std::vector<double> Totali_Ritenute;
  // The salary-item section's column totals by field code (15 the arrears, 16 their reduction),
  // and the totals of each salary item in the order first met.
  std::array<double, 26> Totali_Parziali{};
  std::vector<Totale_Voce> Totali_Voci;
  // The salary-item and settlement rows of the pay summary being printed.
  platform::db::Recordset voci;
  platform::db::Recordset Liq;
  // The salary-item (0), settlement (1) and service-period (2) rows of the employee last printed,
  // as a run's memory gave them, with what the filter of a pay summary reads of each; for that run
  // and employee only.
  using Dettagli_Dipendente = ::payroll::Dettagli_Dipendente;
  std::array<Dettagli_Dipendente, 3> Dettagli_Corsa;

  // The months already counted by the cumulative arrears (13th month, holidays, 13th month on
  // extra hours: characters "0"/"1" for January to December) of each employee, paying school and
  // structure in the pass.
  std::map<QString, std::array<QString, 3>> Mesi_Liquidati;
  // The pay summaries met by the record loop, counted from 1 and never reset: what the arrears
  // work out once for the salary items of a summary is kept under its number.
  long long Riepiloghi_Esaminati = 0;

  // The withholdings by their number, and the codes that could not be numbered.
  Elenco_Ritenute Lista_Ritenute{};
  QStringList Ritenute_Escluse;

  // ---- Procedures -------------------------------------------------------------------------------

  // Number 0 fills the month lists; 1 to 12 gives the month's name, 13 "Tutti i mesi"; any other
  // number leaves `testo` alone.
  void Leggi_Mesi(int mese, QString& testo);
  // The month defaults of the register type chosen.
  void Personalizza_Form();

  // Saved definitions.
  void leggi_Parametri_Area();
  void Aggiorna_Stampe_Default();
  void Passa_A_Form_La_Selezione(int indice);
  // Splits a definition into the section lists and the description; `definizione` keeps what
  // follows the sixth section.
  void Prepara_Vett_Selezioni(QString& definizione);
  void Lunghezza_Campi();
  void Par_St_Std();
  void Salva_Stampa_Corrente(int& Annullato);
  // The run of "&OK", one pass of the record loop (Esco 2: the person stopped the register), and
  // the filter of the current pay summary (Salta 1: left out).
  void Tasto_CmdOk();
  void EsaminaRecord(int& Esco);
  void FiltraSelezioni(int& Salta);

  // The general section of the current pay summary, its totals cells and the totals block.
  void RigaDiStampa_da_Generale(QString& Riga);
  void Totali_da_Generale(QString& Riga);
  void Stampa_Totali(QString& Riga, const QString& Altro);

  // Page heading of a pass.
  void PreparaIntestazione();
  // "type - name - " + testo + " - Cod.Mec.:" + code of the school `id`.
  void Leggi_Id_Scuola_Istituto(const QString& id, QString& testo);

  // Page engine.
  void Stampa_Riga(QString& riga);
  // A detail row of a pay summary (`numero` from 1): printed exactly as Stampa_Riga.
  void Stampa_Ordina(int numero, QString& riga);
  void Output_Riga(const QString& riga);
  void StampaIntestazione(output::Righe_Intestazione& righe);
  void Controlla_Lunghezza_Riga(QString& riga);
  void Stampa_Fine_Pagina();
  void Chiudi_dispositivo();
  // The page frame's view of the form's output choice and totals-only box.
  bool Su_File() const { return dstampa(2).value(); }
  bool Su_Stampante() const { return dstampa(0).value(); }
  bool Solo_Totali_Attivo() const { return Solo_Totali.isTicked() && !Totali_In_Corso; }

  // The "Si"/"No" indicator of a section picker after its dialog (index 0 to 3).
  void Aggiorna_Indicatore(int indicatore, int sezione, int caratteri);

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void collegaCampi();
  void caricaForm();
  void cambiaDispositivo(int indice);
  void lasciaSepCampo();
  void tastoFine();
  void tastoSalvaStampa();
  void tastoStampePredefinite();
  void cliccaGenerale(int codice);
  void apriSezione(int pulsante);
  void aggiornaListaStampe();

  platform::Ambiente& ambiente_;
  Estensioni_QVSTSTST estensioni_;
};

}  // namespace prints::payroll
