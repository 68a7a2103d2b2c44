#pragma once

#include "output/array_stampa.h"
#include "output/conversione_xlsx.h"
#include "output/impaginazione.h"
#include "payroll/letture_stipendi.h"
#include "payroll/liquidations/estensioni.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/db/connessione.h"
#include "platform/forms/form.h"
#include "returns/monthly/elementi_xml.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Ambiente;
}

namespace payroll::liquidations {

struct File_Xml_Liquidazioni;

// The run modes of the window.
inline const QString Modo_Prospetto = QStringLiteral("X");
inline const QString Modo_Spt = QStringLiteral("P");
inline const QString Modo_Mod_M = QStringLiteral("M");

// The width strings a missing or empty key takes, by area, and Modello M's own general widths.
const std::array<QString, 5>& Larghezze_Predefinite_Liquidazioni();
inline const QString Larghezze_Mod_M = QStringLiteral("144504101010101010");

// The month names "GENNAIO" to "DICEMBRE".
const QStringList& Mesi_Liquidazioni();

// The state of a run that the window's procedures and its hooks share: counters, the heading, the
// pay summary in hand and the figures of the run. The loop clears it at the start of every run.
struct Stato_Run_Liquidazioni {
  // Counters are 32-bit; the printed page number keeps its last four digits.
  int PrRiga = 0;
  int Cr = 0;
  int npag = 0;
  int Primst = 0;
  int Stampato_Qualcosa = 0;
  int Scritture_Variate = 0;
  output::Righe_Intestazione Righe_Intestazione{};
  // The kind of each column of the titles (line 6), in their order, for the print's workbook.
  QList<output::Tipo_Colonna> Tipi_Colonne;
  // The pay register in the order of the mode, on the summary in hand.
  platform::db::Recordset Gen;
  // The summary in hand.
  QString Categoria_Corrente;
  QString Tipo_Liq_Sidi;
  QString Des_Liq_Sidi;
  QString Doc_Ata_Dip;
  // The institute's code (fixed at load) and the paying school's of the run.
  QString Cod_Mec_Istituto;
  QString Cod_Mec_Liquidatore;
  int Progressivo_Sidi = 0;
  // Amounts of the SPT file, 11 to 34.
  std::array<double, 35> Importi_Spt{};
  // The general section's totals by field code (0 the days of the period section).
  std::array<double, 31> Totali_Generale{};
  // Figures the withholding, totals, summary and detail sections keep.
  std::vector<double> Totali_Ritenute;
  std::array<std::array<double, 11>, 7> Progressivi_Mod_M{};
  std::vector<double> Totali_F24;
  // Regions and municipalities of the F24 break-down, each in the slot of its first appearance.
  QStringList Regioni_F24;
  std::vector<double> Importi_Regioni_F24;
  QStringList Comuni_F24;
  std::vector<double> Importi_Comuni_F24;
  // The salary items met in the run, each with its totals, in the order first met (no fixed
  // number), and the detail sections' column totals by field code.
  std::vector<payroll::Totale_Voce> Totali_Voci;
  std::array<double, 26> Totali_Parziali{};
  // The salary-item and settlement rows of the summary being printed.
  platform::db::Recordset voci;
  platform::db::Recordset Liq;
  // Flags of the TFR detail section, set by the heading.
  int Solo_Servizio_Utile = 0;
  int Solo_Scuole_Istituto = 0;
  int Totale_Tfr_Da_Voci = 0;

  // The element vocabulary of the XML files, read when the run starts.
  returns::monthly::Vocabolario_Emens Vocabolario;
  // The XML file of the run (SIDI or SPT), from its opening to its putting in place.
  std::shared_ptr<File_Xml_Liquidazioni> File_Xml_Corsa;
  // c_modm.txt of a mode-"M" run, put in place at its end.
  std::shared_ptr<File_Xml_Liquidazioni> File_C_Modm;
  // The person gave up at a disk fault: the run stops with nothing registered.
  bool Corsa_Interrotta = false;

  // What the loop clears at the start of a run: numbers 0, texts empty, the sizes kept.
  void Azzera_Figure();
};

// The position, from 1, of `etichetta` among `etichette`, a new label taking the next slot.
int Posizione_F24(QStringList& etichette, std::vector<double>& importi, const QString& etichetta);

// The liquidation prospect window "STAMPA PROSPETTO LIQUIDAZIONI E RITENUTE" in its three run modes:
// "X" the prospect with the SIDI file, "P" the SPT accessory pay, "M" Modello M. The mode is fixed
// when it is made.
class QVSTEXLI : public platform::Form {
 public:
  QVSTEXLI(platform::Ambiente& ambiente, const QString& modo);
  QVSTEXLI(platform::Ambiente& ambiente, const QString& modo, Estensioni_QVSTEXLI estensioni);
  ~QVSTEXLI() override;

  platform::Ambiente& ambiente() const { return ambiente_; }
  const Estensioni_QVSTEXLI& estensioni() const { return estensioni_; }
  const QString& Modo_Esecuzione() const { return modo_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frm_Selezioni = add<platform::Frame>({.name = QStringLiteral("Frm_Selezioni"),
                                                         .caption = QStringLiteral("Selezioni Principali"),
                                                         .grid = {.row = 0, .column = 0}});
  platform::TextBox& Anno_Sel = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sel"),
       .frame = &Frm_Selezioni,
       .label = QStringLiteral("Anno liquidaz.:"),
       .hint = QStringLiteral("Anno di liquidazione dei compensi"),
       .statusHint = QStringLiteral("Anno fiscale di riferimento per le retribuzioni liquidate"),
       .grid = {.row = 0, .column = 0, .width = 5}});
  platform::Frame& Frm_Tipo_Dip = add<platform::Frame>({.name = QStringLiteral("Frm_Tipo_Dip"),
                                                        .frame = &Frm_Selezioni,
                                                        .caption = QStringLiteral("Scelta tipo Dipendenti"),
                                                        .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  platform::ControlArray<platform::OptionButton> Tipo_dip = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tipo_dip"), .frame = &Frm_Tipo_Dip}, 0, 4, [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Tutti", "Docenti", "A.T.A", "Estranei Am.", "Doc+Ata"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Frm_Selezioni,
                               .label = QStringLiteral("Ist. Liquidatore"),
                               .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 50}});
  platform::ComboBox& Struttura_Sel = add<platform::ComboBox>({.name = QStringLiteral("Struttura_Sel"),
                                                               .frame = &Frm_Selezioni,
                                                               .label = QStringLiteral("Str.Retrib.va 1"),
                                                               .grid = {.row = 3, .column = 0, .width = 22}});
  platform::ComboBox& Struttura_Se2 = add<platform::ComboBox>({.name = QStringLiteral("Struttura_Se2"),
                                                               .frame = &Frm_Selezioni,
                                                               .label = QStringLiteral("Str.Retrib.va 2"),
                                                               .grid = {.row = 3, .column = 1, .width = 22}});
  platform::ComboBox& Nomina_Sel = add<platform::ComboBox>({.name = QStringLiteral("Nomina_Sel"),
                                                            .frame = &Frm_Selezioni,
                                                            .label = QStringLiteral("Tipo Nomina"),
                                                            .grid = {.row = 4, .column = 0, .width = 22}});
  platform::ComboBox& Gruppo_Sel = add<platform::ComboBox>({.name = QStringLiteral("Gruppo_Sel"),
                                                            .frame = &Frm_Selezioni,
                                                            .label = QStringLiteral("Gruppo Liquidaz."),
                                                            .grid = {.row = 4, .column = 1, .width = 22}});
  platform::Label& Lb_Da_Mese = add<platform::Label>({.name = QStringLiteral("Lb_Da_Mese"),
                                                      .frame = &Frm_Selezioni,
                                                      .caption = QStringLiteral("Mese di Liquid."),
                                                      .grid = {.row = 5, .column = 0}});
  platform::ComboBox& Da_Mese_Sel = add<platform::ComboBox>({.name = QStringLiteral("Da_Mese_Sel"),
                                                             .frame = &Frm_Selezioni,
                                                             .grid = {.row = 6, .column = 0, .width = 12}});
  platform::Label& Lb_A_Mese = add<platform::Label>({.name = QStringLiteral("Lb_A_Mese"),
                                                     .frame = &Frm_Selezioni,
                                                     .caption = QStringLiteral("A Mese di Liq."),
                                                     .grid = {.row = 5, .column = 1}});
  platform::ComboBox& A_Mese_Sel = add<platform::ComboBox>({.name = QStringLiteral("A_Mese_Sel"),
                                                            .frame = &Frm_Selezioni,
                                                            .grid = {.row = 6, .column = 1, .width = 12}});
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("Da Cognome"),
                              .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                              .grid = {.row = 7, .column = 0}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frm_Selezioni,
                              .label = QStringLiteral("A  Cognome"),
                              .statusHint = QStringLiteral("Cognome Finale del Dipendente"),
                              .grid = {.row = 7, .column = 1}});
  platform::Label& Lb_Nm_File = add<platform::Label>({.name = QStringLiteral("Lb_Nm_File"),
                                                      .frame = &Frm_Selezioni,
                                                      .caption = QStringLiteral("Nome File XML"),
                                                      .grid = {.row = 8, .column = 0}});
  platform::TextBox& File_XML =
      add<platform::TextBox>({.name = QStringLiteral("File_XML"),
                              .frame = &Frm_Selezioni,
                              .hint = QStringLiteral("nome del file XML che verrà generato dalla procedura"),
                              .grid = {.row = 9, .column = 0, .columnSpan = 2, .width = 40}});

  platform::Frame& Frm_Altre_Sel = add<platform::Frame>({.name = QStringLiteral("Frm_Altre_Sel"),
                                                         .caption = QStringLiteral("Altre Selezioni"),
                                                         .grid = {.row = 1, .column = 0}});
  platform::CheckBox& St_Totali = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Totali"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Stampa il Riepilogo delle Ritenute"),
       .hint = QStringLiteral("Se attivo riporta in calce alla tabella i riepiloghi per tipo ritenuta"),
       .grid = {.row = 0, .column = 0}});
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Frm_Altre_Sel,
                               .caption = QStringLiteral("Stampa una riga di Separazione"),
                               .hint = QStringLiteral("Separa i record con una riga di separazione"),
                               .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Scegli le Scritture da Esportare"),
       .hint = QStringLiteral("Se attiva consente di scegliere i dipendenti da mettere in stampa"),
       .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Simulazione = add<platform::CheckBox>(
      {.name = QStringLiteral("Simulazione"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Non Aggiorna Contatore dei File Generati"),
       .hint = QStringLiteral(
           "Se attivo la procedura genera il file ma non aggiorna il Contatore dei file inviati"),
       .grid = {.row = 1, .column = 1}});
  platform::CheckBox& Rileva_Altre_Rit = add<platform::CheckBox>(
      {.name = QStringLiteral("Rileva_Altre_Rit"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Rileva anche Ritenute Sindacali"),
       .hint = QStringLiteral("Se attivo la procedura rileva anche le ritenute sindacali"),
       .grid = {.row = 2, .column = 0}});
  platform::CheckBox& St_Riga_TpCo = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Riga_TpCo"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Stampa Riga Tipo di Compenso"),
       .hint = QStringLiteral(
           "Per ogni compenso stampa una riga aggiuntiva con la descrizione del compenso liquidato"),
       .grid = {.row = 2, .column = 1}});
  platform::CheckBox& Rit_Tfr_Su_Stato = add<platform::CheckBox>(
      {.name = QStringLiteral("Rit_Tfr_Su_Stato"),
       .frame = &Frm_Altre_Sel,
       .caption = QStringLiteral("Riporta Rit. Tfr Dipend. su Carico Stato"),
       .hint =
           QStringLiteral("Se attivo la procedura conteggia la Ritenuta TFR sulla colonna <Carico Stato>"),
       .grid = {.row = 3, .column = 0}});
  platform::CheckBox& Escludi_Stipendi =
      add<platform::CheckBox>({.name = QStringLiteral("Escludi_Stipendi"),
                               .frame = &Frm_Altre_Sel,
                               .caption = QStringLiteral("Escludi gli stipendi dalla rilevazione"),
                               .hint = QStringLiteral("Se attivo, esclude gli stipendi dalla rilevazione"),
                               .grid = {.row = 3, .column = 1}});
  platform::Label& Lb_su_Mesi = add<platform::Label>({.name = QStringLiteral("Lb_su_Mesi"),
                                                      .frame = &Frm_Altre_Sel,
                                                      .caption = QStringLiteral("Solo su mesi:"),
                                                      .grid = {.row = 4, .column = 0}});
  platform::TextBox& Solo_su_Mesi = add<platform::TextBox>(
      {.name = QStringLiteral("Solo_su_Mesi"),
       .frame = &Frm_Altre_Sel,
       .hint = QStringLiteral(
           "limita la scelta solo ai compensi liquidati nei mesi indicati (es. 0312 solo marzo e dicembre)"),
       .statusHint =
           QStringLiteral("Impostare i mesi sui quali richiedere conferma dei compensi da trattare"),
       .grid = {.row = 4, .column = 1, .width = 12}});

  platform::Frame& Frm_Var =
      add<platform::Frame>({.name = QStringLiteral("Frm_Var"),
                            .caption = QStringLiteral("Variazioni sulle Liquidazioni Selezionate"),
                            .grid = {.row = 0, .column = 1}});
  platform::ComboBox& Lista_Liq_Sidi =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Liq_Sidi"),
                               .frame = &Frm_Var,
                               .label = QStringLiteral("Da Codice Compenso"),
                               .grid = {.row = 0, .column = 0, .width = 40}});
  platform::ComboBox& Lista_Liq_FI = add<platform::ComboBox>({.name = QStringLiteral("Lista_Liq_FI"),
                                                              .frame = &Frm_Var,
                                                              .label = QStringLiteral("A Codice Compenso"),
                                                              .grid = {.row = 1, .column = 0, .width = 40}});
  platform::ComboBox& Sposta_Su_Mese =
      add<platform::ComboBox>({.name = QStringLiteral("Sposta_Su_Mese"),
                               .frame = &Frm_Var,
                               .label = QStringLiteral("Sposta liquidazione su mese"),
                               .grid = {.row = 2, .column = 0, .width = 12}});

  platform::Frame& FrmDS = add<platform::Frame>({.name = QStringLiteral("FrmDS"),
                                                 .caption = QStringLiteral("Direzione Stampa"),
                                                 .grid = {.row = 1, .column = 1}});
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &FrmDS, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File Excel-Separatore di Campo"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = spec.index, .column = 0};
      });
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &FrmDS,
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Tipo file generato: <9>=File Excel; <diverso da 9>(es.124<|>)=File txt."),
       .grid = {.row = 2, .column = 1, .width = 4}});

  platform::Frame& Frm_Parametri = add<platform::Frame>({.name = QStringLiteral("Frm_Parametri"),
                                                         .caption = QStringLiteral("Parametri di Stampa"),
                                                         .grid = {.row = 2, .column = 1}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Parametri,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Parametri, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 2, .column = 0}});
  platform::Button& Altre_Sel4 =
      add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral("&Parametri"),
                             .hint = QStringLiteral("Consente di definire la lunghezza dei campi in stampa"),
                             .grid = {.row = 0, .column = 0}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Comandi,
       .label = QStringLiteral("Data di Stampa"),
       .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
       .statusHint = QStringLiteral("Data di Stampa"),
       .grid = {.row = 0, .column = 1}});
  platform::Button& CmdOk =
      add<platform::Button>({.name = QStringLiteral("CmdOk"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral(" Stampa Elenco Compensi e Ritenute"),
                             .hint = QStringLiteral("Lancia l'esecuzione del Programma "),
                             .grid = {.row = 1, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .grid = {.row = 1, .column = 1}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .grid = {.row = 1, .column = 2}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // ---- Print arrays and state ---------------------------------------------------------------------

  output::Array_Stampa Arrays;
  Stato_Run_Liquidazioni Stato;
  // The field separator of the run.
  QString Br = QStringLiteral("|");
  // The staff kind chosen (0 "Tutti" to 4 "Doc+Ata").
  int Scelta_Tipo_Dip = 0;
  // The main school as the heading prints it: the shell's, or the window's own when the shell has
  // none.
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;
  // The withholdings by their list position.
  payroll::Elenco_Ritenute Lista_Ritenute{};
  QStringList Ritenute_Escluse;

  // ---- Procedures -------------------------------------------------------------------------------

  void leggi_Parametri_Area();
  void Lunghezza_Campi();
  void Leggi_Scuole_Istituto();
  // 0 fills the month lists; 1 to 12 the month's name; 13 "Tutti i mesi"; any other leaves `testo`.
  void Leggi_Mesi(int mese, QString& testo);
  void Leggi_Strutture_Ret();
  void Leggi_Gruppi();
  void Leggi_Tb_Sti_Liq_Sidi();
  // The name of the run's XML file into File_XML; in mode "X" also Progressivo_Sidi.
  void Prepara_Nome_file();
  // The description of a SIDI type: the text after the first "-" of the first Lista_Liq_FI entry
  // whose leading number is `tipo`.
  QString Descrizione_Tipo_Sidi(const QString& tipo) const;

  void Tasto_CmdOk();
  void EsaminaRecord();
  void FiltraSelezioni(int& Salta);
  void RigaDiStampa_da_Generale(QString& riga, QString& riga2);
  void PreparaIntestazione();
  // Adds one column of the heading: its rule, its title and its blanks, and its kind in the
  // print's workbook.
  void Aggiungi_Colonna(int larghezza, const QString& titolo,
                        output::Tipo_Colonna tipo = output::Tipo_Colonna::Non_Noto);

  void Stampa_Riga(QString& riga);
  void Stampa_Ordina(int numero, QString& riga);
  void Output_Riga(const QString& riga);
  void StampaIntestazione(output::Righe_Intestazione& righe);
  void Intestazione_Comune();
  void Controlla_Lunghezza_Riga(QString& riga);
  void Leggi_Id_Scuola_Istituto(const QString& id, QString& descrizione);
  void Chiudi_dispositivo();

  bool Su_File() const { return dstampa(2).value(); }
  bool Su_Stampante() const { return dstampa(0).value(); }

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void impostaModo();
  void cambiaDispositivo(int indice);
  void cliccaPilota();
  void lasciaSepCampo();
  // Refuses a typed name of the XML file that would leave the export folder; true when it is usable.
  bool nomeFileAmmesso();
  // The stops of the SIDI file before the device opens; true when the run may go on.
  bool controlliSidi();

  platform::Ambiente& ambiente_;
  QString modo_;
  Estensioni_QVSTEXLI estensioni_;
  // The next progressive would be beyond 999.
  bool progressivoEsaurito_ = false;
};

}  // namespace payroll::liquidations
