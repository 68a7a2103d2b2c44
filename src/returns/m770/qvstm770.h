#pragma once

#include "platform/forms/form.h"
#include "returns/m770/parametri_770.h"
#include "returns/parametri_anno.h"

#include <QString>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

namespace returns::m770 {

// Job kinds, by the index of their `Tipo_Lav` option.
inline constexpr int Lavoro_Dipendenti = 0;
inline constexpr int Lavoro_Autonomi = 1;
inline constexpr int Lavoro_File = 2;
inline constexpr int Lavoro_Brogliaccio = 3;

// The only fiscal year the window accepts.
inline const QString Anno_Fiscale_770 = QStringLiteral("2013");

// The name the file device proposes for the prints.
inline const QString Nome_File_Stampa_770 = QStringLiteral("Stampa_Mod_770.txt");

// Shows the year's parameters dialog in its 770 layout; true when it wrote them.
using Mostra_ParDm10_770 = std::function<bool(int anno, int Modo_Chiamata, Parametri_Form& parametri)>;

class QVSTM770;

// The work behind "&OK" that the record builders, the file writer and the prints provide. A job
// whose operations are missing is refused with a message before anything is read or written.
struct Lavori_770 {
  // Makes the output folders and the job's LOG file of the year ready (deleting it when `Azzera`
  // is ticked); Stop 1 when the folder cannot be used (the message has been shown).
  std::function<void(QVSTM770&, int& Stop)> Verifica_Esistenza_Path_Archivi;
  // Treats the current staff row; adds 1 to PrRiga per CUD treated; Stop 2 ends the scan.
  std::function<void(QVSTM770&, const platform::db::Recordset& Dip, int& Stop)> EsaminaRecord;
  // Job 2: the final file, with its own messages.
  std::function<void(QVSTM770&)> Genera_File_Definitivo;
  // The control print of job 0: its heading, and the close of the device.
  std::function<void(QVSTM770&)> Prepara_Intestazione_Per_Errori;
  // Job 3: the heading and the print of a draft choice (0 to 5).
  std::function<void(QVSTM770&, int Scelta)> Prepara_Intestazione_Brogliaccio;
  std::function<void(QVSTM770&, int Scelta)> Stampa_Brogliaccio;
  // Ends the print of a run (printer job, preview or file).
  std::function<void(QVSTM770&)> Chiudi_dispositivo;
  // Opens the output device for lines of the given length (-1 or Risposta 2: nothing opened).
  std::function<int(QVSTM770&, int LunghezzaRiga, int& Risposta)> Init_Dispositivo;
};

// "Gestione Mod. 770 Semplificato Anno 2013": the simplified withholding-tax return of the fiscal
// year 2013, built from the CUDs kept in VOVED.
class QVSTM770 : public platform::Form {
 public:
  // The window as its menu entry opens it: the year's parameters dialog in its 770 layout and
  // every job on the real operations (Collega_Lavori_770).
  explicit QVSTM770(platform::Ambiente& ambiente);
  QVSTM770(platform::Ambiente& ambiente, Mostra_ParDm10_770 mostraParametri, Lavori_770 lavori = {});
  ~QVSTM770() override;

  platform::Ambiente& ambiente() const { return ambiente_; }
  Lavori_770& lavori() { return lavori_; }

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Par_Generali = add<platform::Frame>({.name = QStringLiteral("Par_Generali"),
                                                        .caption = QStringLiteral("Selezioni Principali"),
                                                        .grid = {.row = 0, .column = 0}});
  platform::TextBox& Anno_Sel =
      add<platform::TextBox>({.name = QStringLiteral("Anno_Sel"),
                              .frame = &Par_Generali,
                              .label = QStringLiteral("Anno:"),
                              .hint = QStringLiteral("Anno di liquidazione dei compensi"),
                              .statusHint = QStringLiteral("Anno di riferimento per la certificazione CUD"),
                              .grid = {.row = 0, .column = 0, .width = 5}});
  platform::ComboBox& Scuola_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                               .frame = &Par_Generali,
                               .label = QStringLiteral("Ist. Liquidatore"),
                               .grid = {.row = 1, .column = 0, .columnSpan = 3, .width = 30}});
  platform::ComboBox& Da_Mese_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Da_Mese_Sel"),
                               .frame = &Par_Generali,
                               .label = QStringLiteral("Mese di Rilascio del CUD"),
                               .grid = {.row = 0, .column = 1, .width = 12}});
  platform::ComboBox& Gruppo_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Gruppo_Sel"),
                               .frame = &Par_Generali,
                               .label = QStringLiteral("Gruppo Liquid."),
                               .grid = {.row = 2, .column = 0, .columnSpan = 3, .width = 30}});
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Par_Generali,
                              .label = QStringLiteral("Da Cognome"),
                              .statusHint = QStringLiteral("Cognome Iniziale del dipendente"),
                              .grid = {.row = 3, .column = 0, .columnSpan = 2, .width = 20}});
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Par_Generali,
                              .label = QStringLiteral("A    Cognome"),
                              .statusHint = QStringLiteral("Cognome Finale del Dipendente"),
                              .grid = {.row = 4, .column = 0, .columnSpan = 2, .width = 20}});
  platform::Label& Lb_Anno_Arr = add<platform::Label>({.name = QStringLiteral("Lb_Anno_Arr"),
                                                       .frame = &Par_Generali,
                                                       .caption = QStringLiteral("Comp.anni precedenti"),
                                                       .grid = {.row = 5, .column = 0}});
  platform::TextBox& Anno_Arr = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Arr"),
       .frame = &Par_Generali,
       .label = QStringLiteral("Riferiti all'anno:"),
       .hint = QStringLiteral("Anno di riferimento per i compensi soggetti a tassazione separata"),
       .statusHint = QStringLiteral("Anno di riferimento per i compensi a tassazione separata"),
       .grid = {.row = 6, .column = 0, .width = 5}});

  platform::Frame& Frm_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frm_Lavoro"),
                                                      .caption = QStringLiteral("Scelta Lavoro"),
                                                      .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::OptionButton> Tipo_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tipo_Lav"), .frame = &Frm_Lavoro}, 0, 3, [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Elab. Lav. Dipendenti", "Elab. Lav. Autonomi",
                                               "Genera File 770", "Stampa Brogliaccio"};
        static const char* const hints[] = {
            "Limita la elaborazione ai Lavoratori Dipendenti",
            "Limita la elaborazione agli estranei all'amministrazione",
            "Genera il file da inviare per via telematica tramite ENTRATEL",
            "Consente di Stampare i tabulati delle informazioni prelevate dai CUD."};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        spec.grid = {.row = spec.index / 2, .column = spec.index % 2};
      });
  platform::Label& Versione = add<platform::Label>({.name = QStringLiteral("Versione"),
                                                    .frame = &Frm_Lavoro,
                                                    .caption = QStringLiteral("Rev. 03/2014"),
                                                    .grid = {.row = 2, .column = 1}});

  platform::Frame& Frm_Altre = add<platform::Frame>({.name = QStringLiteral("Frm_Altre"),
                                                     .caption = QStringLiteral("Altre Selezioni"),
                                                     .grid = {.row = 2, .column = 0}});
  platform::CheckBox& Segnala_Err = add<platform::CheckBox>(
      {.name = QStringLiteral("Segnala_Err"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Rettifica i Campi obbligatori "),
       .hint = QStringLiteral(
           "Se attivo rettifica i campi obbligatori modificabili senza l'intervento dell'Utente"),
       .grid = {.row = 0, .column = 0}});
  platform::CheckBox& Integra_Inps = add<platform::CheckBox>(
      {.name = QStringLiteral("Integra_Inps"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Integra Dati Prev.li Inps"),
       .hint = QStringLiteral("Se attivo consente di modificare i dati relativi alle rilevazioni INPS"),
       .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Azzera = add<platform::CheckBox>(
      {.name = QStringLiteral("Azzera"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Azzera Precedente elaboraz. "),
       .hint = QStringLiteral(
           "Se attivo cancella i files della precedente elaborazione  prima di scrivere  nuovi record"),
       .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Scegli i Dipendenti da elab."),
       .hint = QStringLiteral("Se attivo consente di scegliere i dipendenti da elaborare"),
       .grid = {.row = 1, .column = 1}});
  platform::Button& Altre_Sel4 = add<platform::Button>(
      {.name = QStringLiteral("Altre_Sel4"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("&Parametri"),
       .hint = QStringLiteral(
           "Consente di definire alcuni parametri per la corretta gestione del flusso informatico"),
       .grid = {.row = 2, .column = 0}});
  platform::Button& Help =
      add<platform::Button>({.name = QStringLiteral("Help"),
                             .frame = &Frm_Altre,
                             .caption = QStringLiteral("?"),
                             .hint = QStringLiteral("Visualizza il manuale della procedura"),
                             .grid = {.row = 2, .column = 1}});

  platform::Frame& Par_Stampa =
      add<platform::Frame>({.name = QStringLiteral("Par_Stampa"),
                            .caption = QStringLiteral("Scelta Brogliaccio in stampa"),
                            .grid = {.row = 0, .column = 1}});
  platform::ControlArray<platform::OptionButton> St_Sce = addArray<platform::OptionButton>(
      {.name = QStringLiteral("St_Sce"), .frame = &Par_Stampa}, 0, 5, [](platform::ControlSpec& spec) {
        static const char* const captions[] = {
            "Personale Dipendente Parte B dati Fiscali",
            "Personale Dipendente Parte C Sez.1 Dati Previdenziali e Assistenziali INPS",
            "Personale Dipendente Parte C Sez.2 Collab. Coordinate e Continuative",
            "Personale Dipendente Parte C Dati Previdenziali e Assistenziali INPDAP - Anno ",
            "Filler ex 4 non utilizzato",
            "Lavoratori Autonomi "};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = spec.index, .column = 0, .columnSpan = spec.index == 3 ? 1 : 2};
      });
  platform::TextBox& Anno_St = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_St"),
       .frame = &Par_Stampa,
       .hint = QStringLiteral("Se impostato, limita la stampa ai compensi riferiti all'anno selezionato"),
       .statusHint = QStringLiteral("Anno da stampare"),
       .grid = {.row = 3, .column = 1, .width = 5}});
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Par_Stampa,
                               .caption = QStringLiteral("Stampa riga sep."),
                               .hint = QStringLiteral("Separa i record con una riga di separazione"),
                               .grid = {.row = 6, .column = 0}});
  platform::Label& Label8 = add<platform::Label>({.name = QStringLiteral("Label8"),
                                                  .frame = &Par_Stampa,
                                                  .caption = QStringLiteral("Data di Stampa"),
                                                  .grid = {.row = 7, .column = 0}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Par_Stampa,
       .hint = QStringLiteral("Data di stampa . Verrà stampata in testa al brogliaccio."),
       .statusHint = QStringLiteral("Data di Stampa"),
       .grid = {.row = 7, .column = 1}});

  platform::Frame& Par_Causale =
      add<platform::Frame>({.name = QStringLiteral("Par_Causale"),
                            .caption = QStringLiteral("Causale Pagamento Lavoratori Autonomi"),
                            .grid = {.row = 1, .column = 1}});
  platform::Label& Label4 =
      add<platform::Label>({.name = QStringLiteral("Label4"),
                            .frame = &Par_Causale,
                            .caption = QStringLiteral("Causale: <A>=Prest. Abituale  <M>=Prest. Occasionale"),
                            .grid = {.row = 0, .column = 0}});
  platform::TextBox& Causale_Pag = add<platform::TextBox>(
      {.name = QStringLiteral("Causale_Pag"),
       .frame = &Par_Causale,
       .hint = QStringLiteral("Causale di pagamento: Codici ammessi: A,B,C,D,E,F,L,M,Q,R,S,T,U,V,W,Z"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 1, .width = 2}});

  platform::Frame& Par_Correttiva =
      add<platform::Frame>({.name = QStringLiteral("Par_Correttiva"),
                            .caption = QStringLiteral("Dichiarazione correttiva nei termini"),
                            .grid = {.row = 2, .column = 1}});
  platform::CheckBox& Correttiva = add<platform::CheckBox>(
      {.name = QStringLiteral("Correttiva"),
       .frame = &Par_Correttiva,
       .caption = QStringLiteral("Dichiarazione Correttiva nei termini"),
       .hint =
           QStringLiteral("Da attivare se si tratta della presentazione integrale di una nuova dichiarazione "
                          "in sostituzione di una precedente già presentata"),
       .grid = {.row = 0, .column = 0}});

  platform::Frame& Par_Firma = add<platform::Frame>({.name = QStringLiteral("Par_Firma"),
                                                     .caption = QStringLiteral("Firma della Dichiarazione"),
                                                     .grid = {.row = 3, .column = 1}});
  platform::ControlArray<platform::TextBox> CF_Revisore = addArray<platform::TextBox>(
      {.name = QStringLiteral("CF_Revisore"), .frame = &Par_Firma}, 0, 1, [](platform::ControlSpec& spec) {
        spec.label = spec.index == 0 ? QStringLiteral("Cod.Fisc. 1° Firmatario")
                                     : QStringLiteral("Cod.Fisc. 2° Firmatario");
        spec.hint = QStringLiteral("Codice Fiscale dell'Incaricato del controllo contabile");
        spec.statusHint = QStringLiteral("Codice fiscale del ") +
                          QString::number(spec.index + 1).prepend(QLatin1Char(' ')) +
                          QStringLiteral("° incaricato al controllo");
        spec.grid = {.row = spec.index, .column = 0, .width = 16};
      });
  platform::TextBox& Tp_Revisore = add<platform::TextBox>(
      {.name = QStringLiteral("Tp_Revisore"),
       .frame = &Par_Firma,
       .label = QStringLiteral("Tp Sogg."),
       .hint = QStringLiteral(
           "Tipo soggetto che effettua il controllo: <1>=revisore contabile iscritto presso il "
           "Registro istituito presso il Ministero della giustizia <4>=Se Collegio Sindacale"),
       .statusHint = QStringLiteral("Tipo Soggetto che effettua il controllo: (1 o 2)"),
       .grid = {.row = 0, .column = 1, .width = 2}});
  platform::CheckBox& Firma_Rev = add<platform::CheckBox>(
      {.name = QStringLiteral("Firma_Rev"),
       .frame = &Par_Firma,
       .caption = QStringLiteral("Firma Incaricati controllo"),
       .hint = QStringLiteral(
           "Da spuntare se la dichiarazione è firmata dall'incaricato del controllo contabile"),
       .grid = {.row = 2, .column = 0}});
  platform::CheckBox& Firma_dich =
      add<platform::CheckBox>({.name = QStringLiteral("Firma_dich"),
                               .frame = &Par_Firma,
                               .caption = QStringLiteral("Firma del dichiarante"),
                               .hint = QStringLiteral("Da spuntare se la denuncia è firmata dal Dichiarante"),
                               .grid = {.row = 2, .column = 1}});

  platform::Frame& Frm_Stampa = add<platform::Frame>({.name = QStringLiteral("Frm_Stampa"),
                                                      .caption = QStringLiteral("Parametri di Stampa"),
                                                      .grid = {.row = 3, .column = 0}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Stampa,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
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
       .grid = {.row = 0, .column = 3, .width = 4}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 4, .column = 1}});
  platform::Button& CmdOk =
      add<platform::Button>({.name = QStringLiteral("CmdOk"),
                             .frame = &Frm_Comandi,
                             .caption = QStringLiteral("&OK"),
                             .hint = QStringLiteral("Lancia l'esecuzione del Programma"),
                             .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .grid = {.row = 0, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // ---- Form state -------------------------------------------------------------------------------

  QString Anno_Denuncia = Anno_Fiscale_770;
  int LRec770 = 1900;
  int LRecTmp = 10000;
  QString Cod_Modulo = QStringLiteral("0002");
  QString Cod_Key2 = QStringLiteral("0001");
  // The software producer's fiscal code: the setting "Cf_Brondal" of section "AMBIENTE" of the
  // shared settings, read with the year's parameters.
  QString Cod_Fis_Brondal;
  QString Br = QStringLiteral("|");

  // The year's parameters as read, and cut.
  returns::Parametri_Form Parametri_Form{};
  Parametri_770 Parametri;
  int Par_Dialogo = 0;
  int Modo_Chiamata = 0;
  int Caricamento_In_Corso = 0;
  QString Codice_Ateco;
  QString Data_Carica;

  // The state of a run.
  int PrRiga = 0;
  QString Id_Scuola;
  QString Mese;
  QString Codice_Inpdap;
  int npag = 0;
  int Cr = 0;
  int Primst = 0;
  int P_Anno = 0;
  // The heading lines of the running print; item 5 is the rule line whose length is the print's.
  std::array<QString, 10> Righe_Intestazione{};

  // The form's own shared lists. The INPS positions of the employee at hand, cell (position 0-2,
  // field 1-8); the INPS taxable pay of the ordinary (1) and of the other (2) liquidation codes.
  std::array<std::array<QString, 51>, 3> Elenco_Righe{};
  std::array<double, 3> Imponibili_Inps{};
  // The caption tail handed to the INPS dialog; the draft print's columns and widths (element 0);
  // the saved print definitions and widths are emptied at every reading of a year's settings.
  QString Valore_Lista;
  std::array<QString, 6> Campi_In_Stampa{};
  std::array<QString, 6> Stampe_Salvate{};
  std::array<QString, 6> Lunghezze_Campi_Aree{};

  // ---- Procedures -------------------------------------------------------------------------------

  // Reads the settings of year `Anno` into the window, showing the parameters dialog when they are
  // missing or incomplete. False, with the message shown, when the settings cannot be read.
  bool leggi_Parametri_Area(const QString& Anno);
  // The fields of the job chosen in Tipo_Lav.
  void Abilita_Campi();
  // The job chosen (index of the ticked Tipo_Lav).
  int Lavoro() const;
  // Whether the operations of a job are all there: "&OK" is enabled only then.
  bool Esecuzione_Disponibile(int lavoro) const;
  // The run of "&OK".
  void Tasto_CmdOk();

 protected:
  void onLoad() override;

 private:
  void collegaEventi();
  void lasciaAnnoSel();
  void lasciaAnnoSt();
  void lasciaRevisore(int i);
  void lasciaTpRevisore();
  void clicStSce(int i);
  void clicFirmaRev();
  void tastoParametri();
  void mostraParametri();
  // One check of the run: the message, the control that takes the focus; always false.
  bool ferma(const QString& testo, int stile, bool conTitolo, platform::Control& fuoco);
  bool controlliComuni(int lavoro);
  void scansione(int lavoro);
  void stampaBrogliaccio();

  platform::Ambiente& ambiente_;
  Mostra_ParDm10_770 mostraParametri_;
  Lavori_770 lavori_;
};

}  // namespace returns::m770
