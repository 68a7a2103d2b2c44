/*
 * Gathers in one form the choices of a DMA return, the state of a run and the routines that scan
 * the liquidations, write the file and print the control listing. The controls are built together
 * with the window, frame by frame, and their contents are the choices for the run behind CmdOk.
 * Many routines take few arguments or none, so the period, the year's parameters, the page
 * position and the totals are shared as fields of the window. Outcomes come back as a bool, an int
 * code or an int reference that the caller passes in. The file writer is owned here and lent out
 * through uscita().
 */
#pragma once

// The accessory-pay DMA window "GENERAZIONE RILEVAZIONE DMA DA COMPENSI ACCESSORI": the INPDAP
// return of the accessory pay liquidated in one month (or of a past period, quadro V1) as a
// UniEmens ListaPosPA file, with its control print.

#include "output/impaginazione.h"
#include "platform/forms/form.h"
#include "returns/accessori/file_dma.h"
#include "returns/monthly/elementi_xml.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/parametri_anno.h"

#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace platform {
// Naming the class is enough because the window takes and keeps it by reference; a source file
// that calls its members needs the full definition.
class Ambiente;
namespace db {
// Needed for the const reference that FiltraSelezioni takes; nothing in this header looks inside
// it.
class Recordset;
}
}  // namespace platform

namespace returns::accessori {

// Outcomes of Controlla_Periodo_V1.
inline constexpr int Periodo_Valido = 0;
// The codes jump from 0 to 2, so they cannot serve as an index or be counted through. Compare with
// the names: a bare test of the result as a condition is true for the two refusals and false for
// Periodo_Valido.
inline constexpr int Periodo_Mese_Non_Precedente = 2;
inline constexpr int Periodo_Non_Confermato = 3;

// The four amounts of a liquidation or of a group: 1 pension taxable pay, 2 its contribution,
// 3 credit-fund taxable pay, 4 its contribution (element 0 unused).
using Importi = std::array<double, 5>;

// The run's column list of the control print and its widths.
inline const QString Campi_Stampa_Dma = QStringLiteral("000102030405060708");

// The order of declaration is part of the working code. The Form base is built first, which lets
// the initialisers below call add and addArray; then the members are set from top to bottom. A
// control with a .frame takes the address of a frame reference, so that frame must stand above it:
// moving Anno_Sel above Frm_Selezioni would read a reference that is not bound yet. The controls
// are held as references, so the window's fields only refer to them.
class QVST_DMA : public platform::Form {
 public:
  // The Ambiente is kept by reference in ambiente_, so it must outlive the window. The keyword
  // explicit stops an Ambiente from being turned into a window by an implicit conversion.
  explicit QVST_DMA(platform::Ambiente& ambiente);
  // With another way of showing the parameters dialog (the tests').
  QVST_DMA(platform::Ambiente& ambiente, monthly::Mostra_ParDm10 mostraParametri);
  // Overrides the virtual destructor of Form, so deleting the window through a Form pointer also
  // destroys the fields declared here, the writer held by uscita_ among them.
  ~QVST_DMA() override;

  // A const window still hands out a modifiable Ambiente: constness covers the reference held in
  // ambiente_, not the object it refers to.
  platform::Ambiente& ambiente() const { return ambiente_; }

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
  // Created here without entries. Leggi_Mesi fills this list and Mese_Pre together, so a choice in
  // either has a meaning only after it has run.
  platform::ComboBox& Mese_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Mese_Sel"),
       .frame = &Frm_Selezioni,
       .hint = QStringLiteral("Uguale al mese indicato in Variaziole Liquidazione Attuale su Voved"),
       .grid = {.row = 0, .column = 2, .width = 12}});
  // The three columns spanned are those of row 0: the year in column 0, Label8 in column 1 and
  // Mese_Sel in column 2. A further column in that row calls for a wider span here and in the rows
  // below.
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
  // Has its caption in a separate label, Lb_Tp_Nomina, which takes column 0. The list therefore
  // starts at column 1 and spans 2, ending level with the lists above that start at 0 and span 3.
  platform::ComboBox& Tipo_Nomina_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Tipo_Nomina_Sel"),
       .frame = &Frm_Selezioni,
       .hint = QStringLiteral("Se impostata esamina solo le liquidazioni che hanno il tipo di nomina scelto"),
       .grid = {.row = 3, .column = 1, .columnSpan = 2, .width = 36}});
  // Holds a surname, not a code, in spite of its name: it is the lower end of a range whose upper
  // end is Cod_Fi.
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
  // The hint promises that 00/00/0000 stands for a date not set, so code that reads this box must
  // accept a missing date as a choice of the person.
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"),
       .frame = &Frm_Selezioni,
       .hint = QStringLiteral("Data di stampa per DMA Inpdat e Emens. Data Esecutività per DM10/M e UniEMens "
                              "00/00/0000 = Data non impostata"),
       .statusHint = QStringLiteral("Data di Stampa o di Esecutività"),
       .grid = {.row = 6, .column = 1, .width = 10}});
  // A frame inside Frm_Selezioni: its own place is row 7 of that frame, while the controls it
  // holds count their rows and columns from 0 again.
  platform::Frame& Frm_Tipo = add<platform::Frame>({.name = QStringLiteral("Frm_Tipo"),
                                                    .frame = &Frm_Selezioni,
                                                    .caption = QStringLiteral("Tipo rilevazione/lavoro"),
                                                    .grid = {.row = 7, .column = 0, .columnSpan = 3}});
  // Both bounds are 3, so the array has one button and its index is 3, not 0. Code that reads the
  // choice must use Tp_st with 3; the initialiser can give a fixed caption and cell because it
  // runs for that button alone.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Tipo}, 3, 3, [](platform::ControlSpec& spec) {
        spec.caption = QStringLiteral("UniEMens-PosPa");
        spec.hint = QStringLiteral("Denuncia UniEMens PosPA per Compensi Accessori");
        spec.grid = {.row = 0, .column = 0};
      });
  platform::Label& Versione = add<platform::Label>({.name = QStringLiteral("Versione"),
                                                    .frame = &Frm_Tipo,
                                                    .caption = QStringLiteral("Rev. 02"),
                                                    .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Altre = add<platform::Frame>({.name = QStringLiteral("Frm_Altre"),
                                                     .caption = QStringLiteral("Altre Selezioni"),
                                                     .grid = {.row = 1, .column = 0}});
  // Marks a run for past periods, quadro V1. The month, year and kind of variation of such a run
  // are asked for in Frm_Ret, and Clic_Dma_Pregresse is the procedure for a click here.
  platform::CheckBox& Dma_Pregresse = add<platform::CheckBox>(
      {.name = QStringLiteral("Dma_Pregresse"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Dma da Periodi Pregressi (V1)"),
       .hint = QStringLiteral("Se attivo consente di acquisire retribuzioni relative a mesi pregressi"),
       .grid = {.row = 0, .column = 0}});
  platform::CheckBox& Riga_Sep =
      add<platform::CheckBox>({.name = QStringLiteral("Riga_Sep"),
                               .frame = &Frm_Altre,
                               .caption = QStringLiteral("Stampa riga separazine"),
                               .hint = QStringLiteral("Separa i record con una riga di separazione"),
                               .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Seleziona Dipendenti da trattare"),
       .hint = QStringLiteral("Se attiva consente di scegliere i dipendenti da trattare"),
       .grid = {.row = 1, .column = 0}});
  platform::Button& Altre_Sel4 = add<platform::Button>(
      {.name = QStringLiteral("Altre_Sel4"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("&Parametri"),
       .hint = QStringLiteral("Consente di definire alcuni parametri necessari alla procedura per funzionare "
                              "correttamente"),
       .grid = {.row = 1, .column = 1}});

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
  // The bounds 0 and 2 are both included and match the three captions, which are picked by
  // spec.index: 0 is the printer, 1 the screen, 2 the file. Raising the upper bound without adding
  // a caption would read past the end of the table. The index is also the grid column, so the
  // buttons fill columns 0 to 2.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Takes the number of the character, not the character itself: 124 for a vertical bar, 9 for a
  // tab. Typing the bar directly would not be a number. It stands in column 3 because dstampa
  // fills columns 0 to 2.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Direzione,
       .label = QStringLiteral("Sep.Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint =
           QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo "
                          "nel file Generato o stampato (consigliato 124 o 9)"),
       .grid = {.row = 0, .column = 3, .width = 4}});

  // Groups what only a past-period run needs: the earlier month and year and the kind of
  // variation.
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
  // The index of a button is not the code in its caption. Indexes 0 to 4 show the codes 1, 2, 5, 6
  // and 7, so index 1 is code 2 but index 2 is code 5; adding one to the index is right for the
  // first two only. The row is index + 1 because Mese_Pre and Anno_Pre hold row 0. The captions go
  // through fromUtf8 since one of them has an accented letter.
  platform::ControlArray<platform::OptionButton> Tp_Var = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Var"), .frame = &Frm_Ret}, 0, 4, [](platform::ControlSpec& spec) {
        static const char* const captions[] = {
            "1 - Integrazione di dati già comunicati",
            "2 - dati di retribuzioni non denunciati relativi a periodi pregressi",
            "5 - Sostituzione periodi pregressi trasmessi in precedenza",
            "6 - Annullamento periodi pregressi trasmessi in precedenza", "7 - Conguaglio previdenziale"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = spec.index + 1, .column = 0, .columnSpan = 2};
      });

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 2, .column = 1}});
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

  // The period reported: its year, its month ("13" every month of a past year), the quadro and the
  // variation of a past-period run.
  QString Anno_Ril;
  // Text and not a number, and its range goes beyond the calendar: with "13" it names no single
  // month, so it must be tested before it is used to build a date or to index Giorni_Mesi.
  QString Mese_Ril;
  // Starts as E0, so a new window is not in the V1 case until something sets it.
  QString Tq = QStringLiteral("E0");
  // Zero is none of the codes shown by Tp_Var (1, 2, 5, 6, 7) and so can stand for no variation
  // chosen.
  int TpV = 0;
  // The default is the character that Sep_Campo describes as 124. This field holds the character,
  // the box holds its number.
  QString Br = QStringLiteral("|");
  // Groups printed by the scan; the lines left on the page, the last page and the first-page flag.
  int PrRiga = 0;
  // Counts what is left rather than what was used, so the starting 0 means that no line is
  // available yet.
  int Cr = 0;
  int npag = 0;
  int Primst = 0;
  QString Desc_Denuncia;
  QString Nome_File_Xml;
  output::Righe_Intestazione Righe_Testata{};
  QString Campi_In_Stampa;
  // The braces set the five amounts to zero. An Importi declared as a local without them holds
  // indeterminate values, and adding to it would give a meaningless total.
  Importi Totali_Generali{};

  // The year's parameters (entries 1 to 4: Parametri_, Comp_Ordin, Comp_Acces, Path_Files) and
  // their pieces.
  std::array<QString, 5> Parametri_Form{};
  int Par_Dialogo = 0;
  std::array<QString, 5> Cod_Parametri{};
  std::array<std::array<QString, 6>, 2> Posizioni_Inps{};
  QString Codice_Ateco;
  QString Str_Su_V1;
  QString Cf_Brondal;
  // Valid indexes are 0 to 12, so a month number from 1 to 12 can be used as it is. The "13" that
  // Mese_Ril may hold is one past the end.
  std::array<int, 13> Giorni_Mesi{};

  // The school the headings and the file's element 020 name: this window's own copy.
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;
  QString Testo_Appoggio;

  // ---- Procedures -------------------------------------------------------------------------------

  // Fills both month lists and chooses their entries.
  void Leggi_Mesi(int Id, const QString& Stringa);
  // Reads the year's parameters (showing the dialog once when the year has none). False, with the
  // person told, when the year still has none or the reading failed: the values stay as they were.
  bool leggi_Parametri_Area(const QString& Anno);
  // Has neither arguments nor a result, so its effect shows only in the state of the form.
  // Parametri_Form starts with empty strings, and there is nothing in it to pass on until the
  // year's parameters have been read.
  void Passa_Par_A_Variabili();
  void Crea_Tot_Giorni_Mesi(const QString& Anno);

  void Leggi_Scuole_Istituto();
  void Leggi_Strutture_Ret();
  void Leggi_Tipi_Nomine();

  // Gives one of the Periodo_ constants; Periodo_Valido is the one for a period that can go ahead.
  int Controlla_Periodo_V1();

  // The name of the run's file from the window's choices.
  void Prepara_Nome_File_Xml();
  // Answers through Fine, which the caller must declare and set beforehand; EsaminaRecord uses the
  // same form.
  void Verifica_Esistenza_Path_Archivi(int& Fine);

  // Writers of the file (kinds 0 to 4) and of one group's period.
  void DMA_CA_Scrivi_Record_Vari(int Tipo, const QString& Cod_Dip);
  // Importo is a modifiable reference, unlike the const one of DMA_CA_Riga_Di_Stampa. The caller's
  // amounts may differ after the call, so the order of writing, printing and adding to the totals
  // matters.
  void DMA_CA_Scrive_Periodi_e_Retribuzioni(const QString& Cod_Dip, const QString& Tipo_Nomina,
                                            const QString& Qualifica, const QString& Quadro,
                                            const QString& Mese, const QString& Anno, Importi& Importo);

  // The control print.
  void DMA_CA_Intestazione_Stampa(int Tipo);
  // Cod_Dip is a copy, so changes to it stay inside the procedure, while Riga is the caller's own
  // string and carries text back.
  void DMA_CA_Riga_Di_Stampa(int Tipo, int Numero, QString Cod_Dip, const QString& Mese, const QString& Anno,
                             const Importi& Importo, QString& Riga);
  void Stampa_Riga(const QString& Riga);
  void Output_Riga(const QString& Riga);
  void StampaIntestazione();

  // The scan of the liquidations and its filter over the current row.
  void EsaminaRecord(int& Fine);
  // Gen is const, so the filter can read the current row only through const members; the verdict
  // goes back in Salta, not as a result.
  void FiltraSelezioni(const platform::db::Recordset& Gen, int& Salta);

  // The run behind "&OK".
  void Tasto_CmdOk();
  void Chiudi_dispositivo();

  void Clic_Tp_st();
  void Clic_Dma_Pregresse();
  // The index is that of the dstampa array, 0 to 2.
  void Clic_dstampa(int indice);

  // The writer of the run's file, while a run is on.
  Uscita_Xml* uscita() { return uscita_.get(); }

 protected:
  // The controls already exist when this hook runs, since the constructor builds them; filling and
  // wiring them can rely on every reference above.
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void lasciaAnnoSel();
  void lasciaAnnoPre();
  void lasciaSepCampo();
  void tastoParametri();
  // Receives the caller's list as a modifiable reference, while scriviRighe takes a const one:
  // lines are gathered first and handed over together. The list must outlive both calls.
  void riga(int Tp_Tb, const char* codice, int tipo, int livello, const QString& valore, QStringList& righe);
  void scriviRighe(const QStringList& righe);
  // The open employee and the amounts belong to the caller and are passed by reference, so they
  // carry over from one group to the next. The same two variables must be given at each call of
  // one scan; fresh ones would lose the employee still open.
  void gruppo(const QString& chiave, QString& dipendenteAperto, Importi& importi);
  QString nomeDipendente(const QString& id);

  // What the file says of the institute and its people, read once per run.
  struct Dati_Scuola {
    QString Nome;
    QString Cf;
    QString Comune;
    QString Cap;
    QString Cf_Mittente;
    QString Cf_Capo;
  };
  // Not const, so that it can fill datiScuola_ on first use. Do not keep the returned reference
  // beyond a run: resetting the optional ends the life of the value inside it.
  const Dati_Scuola& datiScuola();

  platform::Ambiente& ambiente_;
  // Holds the way of showing the parameters dialog, so that a test can put in its own and no
  // person has to answer.
  monthly::Mostra_ParDm10 mostraParametri_;
  bool caricamento_ = false;
  // Empty means not read yet, which differs from a value read with blank fields.
  std::optional<Dati_Scuola> datiScuola_;
  // False when the run's file could not be made whole.
  bool fileRiuscito_ = true;
  QString annoLetto_;
  monthly::Vocabolario_Emens vocabolario_;
  // Sole owner of the writer. The pointer from uscita() is null while this is empty and dangles
  // once the writer is replaced or reset, so callers must neither delete nor store it.
  std::unique_ptr<Uscita_Xml> uscita_;
  // The qualifications already told as without an INPDAP code, in this run.
  QSet<QString> qualificheSegnalate_;
};

}  // namespace returns::accessori
