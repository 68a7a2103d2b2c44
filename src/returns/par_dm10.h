/*
 * Declares the modal form that edits one year's parameters for the telematic returns, with helpers
 * that normalise a typed rate and list the codes to try for an employee. The values read enter
 * through the constructor; Valori() gives the fields back in the same structure, and after "&Ok"
 * the outcome is available through confermato() and scritti(). The screen is built by the default
 * member initialisers, so the order of declaration is the order of construction. Frames therefore
 * stand before the boxes that point to them, and the form's own data comes last, after the
 * controls.
 */
#pragma once

#include "platform/forms/form.h"
#include "returns/parametri_anno.h"

#include <QString>

namespace platform {
// A forward declaration is enough here because this header uses the type only by reference; code
// that calls its members needs the full definition.
class Ambiente;
}

namespace returns {

// The year's parameters of the telematic returns, "PARAMETRI PER INVII TELEMATICI ANNO " + year.
// Modo_Chiamata 0 shows the monthly-returns layout, 1 the Modello 770 layout. Shown modally on the
// context's host; true when closed with "&Ok": the year's two sections are written and `parametri`
// holds what was written. Any other close writes nothing and leaves `parametri` as it was.
bool Apri_ParDm10(platform::Ambiente& ambiente, int Par_Dialogo, int Modo_Chiamata,
                  Parametri_Form& parametri);

// The message of a failed reading of the year's parameters: "Si è verificato l'errore <n> in
// leggi_Parametri_Anno".
QString Testo_Errore_Lettura_Parametri(long numero);

// A collaborators' rate as the rate box stores it: the number typed ("," as the decimal sign; an
// empty box is 0) times 100 when below 100, itself otherwise, rounded and zero-filled to four
// digits ("24,72" and "2472" give "2472", "9" gives "0900"). Empty when the text is not such a
// number or the value is above 9999.
QString Testo_Aliquota(const QString& testo);

// The employee codes tried for a code typed: as typed, then zero-filled to 4, 5 and 6 characters,
// each only when longer than the text typed ("123": 123, 0123, 00123, 000123).
QStringList Codici_Dipendente_Da_Provare(const QString& codice);

// The control members are references to what add() returns, so the class names controls it does
// not hold by value. Each one is bound when the form is constructed and cannot be pointed at
// another control later.
class ParDm10 : public platform::Form {
 public:
  // The trailing space is part of the text: the year is appended directly after it. The inline
  // static members let this header define the strings once for the whole program, whichever
  // sources include it.
  static inline const QString Titolo = QStringLiteral("PARAMETRI PER INVII TELEMATICI ANNO ");
  static inline const QString Non_Ammesso = QStringLiteral("Valore non ammesso.");
  // Goes with Controllo_x_V1, which returns 1 for a structure that also stands in the excluding
  // group.
  static inline const QString Struttura_Su_Due_Quadri =
      QStringLiteral("Non è possibile indicare una struttura su entrambi i quadri");
  static inline const QString Codice_Non_Esiste = QStringLiteral("Il codice indicato non Esiste");

  // `valori`: the parameters as read from year `annoLetto` (the dialog's year, or the year before
  // when the dialog's year has none).
  ParDm10(platform::Ambiente& ambiente, int Par_Dialogo, int Modo_Chiamata, const Parametri_Anno& valori,
          int annoLetto);

  // Whether "&Ok" wrote the year's sections; what it wrote for the forms.
  bool confermato() const { return confermato_; }
  // Returns a reference into the form, so copy the value if it must outlive the dialog. Until
  // "&Ok" has written, it is just the default-constructed structure; check confermato() first.
  const Parametri_Form& scritti() const { return scritti_; }
  // The fields as "&Ok" writes them.
  Parametri_Anno Valori() const;
  // 1 when the structure in str_V1(Indice) also stands in the group that excludes it.
  int Controllo_x_V1(int Indice) const;

  // Left column.
  platform::Frame& Frm_Gen =
      add<platform::Frame>({.name = QStringLiteral("Frm_Gen"),
                            .caption = QStringLiteral("Parametri Generari di Istituto"),
                            .grid = {.row = 0, .column = 0}});
  // The two position frames take rows 1 and 2 of the left column, and each is passed to
  // posizione() further down. They must stay declared above Par_Cor and Par_Cac, or those calls
  // would receive a reference not yet bound.
  platform::Frame& Frm_Cor =
      add<platform::Frame>({.name = QStringLiteral("Frm_Cor"),
                            .caption = QStringLiteral("Matricola INPS Competenze  Ordinarie"),
                            .grid = {.row = 1, .column = 0}});
  platform::Frame& Frm_Cac =
      add<platform::Frame>({.name = QStringLiteral("Frm_Cac"),
                            .caption = QStringLiteral("Matricola INPS Competenze  Accessorie"),
                            .grid = {.row = 2, .column = 0}});
  // Middle column.
  platform::Frame& Frm_770 = add<platform::Frame>(
      {.name = QStringLiteral("Frm_770"),
       .caption = QStringLiteral("Codici delle liquidazioni relative alle competenze ordinarie su Mod. 770"),
       .grid = {.row = 0, .column = 1}});
  platform::Frame& Frm_Altre = add<platform::Frame>({.name = QStringLiteral("Frm_Altre"),
                                                     .caption = QStringLiteral("Altre Notizie"),
                                                     .grid = {.row = 1, .column = 1}});
  platform::Frame& Frm_Espero = add<platform::Frame>({.name = QStringLiteral("Frm_Espero"),
                                                      .caption = QStringLiteral("Ritenute Fondo Espero"),
                                                      .grid = {.row = 2, .column = 1}});
  // The caption ends with "Anno" after a run of spaces, which moves the word to the right, towards
  // the last box of the row, Al_Cococo(8), where the reference year goes. Changing the text or the
  // number of boxes shifts that match.
  platform::Frame& Frm_Aliquote = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Aliquote"),
       .caption = QStringLiteral(
           "Aliquote Inps Ammesse per i collaboratori (moltiplicate x 100)               Anno"),
       .grid = {.row = 3, .column = 1}});
  // The pay structures, under the two columns.
  platform::Frame& Frm_V1 = add<platform::Frame>(
      {.name = QStringLiteral("Frm_V1"),
       .caption = QStringLiteral("Strutture Retributive da Rilevare su quadro V1 della DMA "),
       .grid = {.row = 3, .column = 0}});
  platform::Frame& Frm_No_Dma =
      add<platform::Frame>({.name = QStringLiteral("Frm_No_Dma"),
                            .caption = QStringLiteral("Strutture Retributive da Non Rilevare sulla DMA"),
                            .grid = {.row = 4, .column = 0}});
  // Holds two groups of str_V1 on two rows, each headed by an Anno label in column 0.
  platform::Frame& Frm_Arretrati = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Arretrati"),
       .caption = QStringLiteral(
           "Strutture Retributive utilizzate per la liquidazione degli arretrati degli anni indicati"),
       .grid = {.row = 4, .column = 1}});

  // Five boxes, as both bounds are inclusive (0 to 4). The callback runs per element with
  // spec.index telling which one is being described.
  platform::ControlArray<platform::TextBox> Par_Gen = addArray<platform::TextBox>(
      {.name = QStringLiteral("Par_Gen"), .frame = &Frm_Gen}, 0, 4, [](platform::ControlSpec& spec) {
        // Both tables are read by spec.index without a bounds check, so a higher upper bound in
        // addArray needs a new entry in each of them, in the same position.
        static const char* const etichette[] = {"Codice Istituto Principale", "Codice del Capo Istituto",
                                                "Codice Contributi INPS", "Codice del Mittente Inps",
                                                "Path File Generati"};
        static const char* const suggerimenti[] = {
            "Codice dell'ambiente di lavore dal quale prendere i dati di indentificazione dell'Istituto",
            "Codice del rappresentante legale del'Istituto  che sottoscrive le denunce",
            "Codice della ritenuta INPS nella base dati di Voved",
            "Codice del soggetto abilitato alla trasmissione dei flussi UniEmens Individuali",
            "Percorso dove generare i files per l'invio telematico (Esempio: C:\\EXPORT\\"};
        const int i = spec.index;
        spec.label = QString::fromUtf8(etichette[i]);
        spec.hint = QString::fromUtf8(suggerimenti[i]);
        // Boxes 0 to 3 take the even rows 0, 2, 4 and 6, leaving the odd rows for Des_Gen; box 3,
        // for example, is on row 6 with its description on row 7. The path, box 4, has no
        // description, so it goes on row 8 and is wide. GridHint is spelled out because a
        // conditional expression cannot choose between bare braced lists.
        spec.grid = i < 4 ? platform::GridHint{.row = 2 * i, .column = 0, .width = 6}
                          : platform::GridHint{.row = 8, .column = 0, .columnSpan = 3, .width = 40};
      });
  platform::ControlArray<platform::Label> Des_Gen = addArray<platform::Label>(
      {.name = QStringLiteral("Des_Gen"), .frame = &Frm_Gen}, 0, 3, [](platform::ControlSpec& spec) {
        // Under the code, what it names: a whole row, as an institute's name is long.
        spec.grid = {.row = 2 * spec.index + 1, .column = 0, .columnSpan = 3};
      });
  platform::TextBox& Cod_Ateco = add<platform::TextBox>(
      {.name = QStringLiteral("Cod_Ateco"),
       .frame = &Frm_Gen,
       .label = QStringLiteral("Cod. Ateco Ist."),
       .hint = QStringLiteral("Codice Ateco dell'Istituto, utile sulle rilevazioni DMA e 770"),
       .grid = {.row = 9, .column = 0, .width = 6}});
  // Shares row 9 with Cod_Ateco, one column to the right; the row follows the path box on row 8.
  platform::TextBox& Tp_Contr = add<platform::TextBox>(
      {.name = QStringLiteral("Tp_Contr"),
       .frame = &Frm_Gen,
       .label = QStringLiteral("Tipo Contribuzione"),
       .hint = QStringLiteral(
           "Utile su rilevazione Emens:<00>=Come da Matricola Inps - <71>=Retribuzione soggetta "
           "al solo contributo <DS>"),
       .grid = {.row = 9, .column = 1, .width = 2}});
  platform::DateBox& Data_Carica =
      add<platform::DateBox>({.name = QStringLiteral("Data_Carica"),
                              .frame = &Frm_Gen,
                              .label = QStringLiteral("Data Carica"),
                              .hint = QStringLiteral("Data di nomina del Dirigente"),
                              .grid = {.row = 10, .column = 0, .width = 10}});
  // Both arrays come from the same builder, which is told the frame and whether the position is
  // the accessory one. posizione() runs here during construction, before modo_, anno_ and valori_
  // are initialised, so it must not depend on them.
  platform::ControlArray<platform::TextBox> Par_Cor = posizione(QStringLiteral("Par_Cor"), Frm_Cor, false);
  platform::ControlArray<platform::TextBox> Par_Cac = posizione(QStringLiteral("Par_Cac"), Frm_Cac, true);
  // 0-12 the liquidations (9-12 those of the thirteenth month), 13-14 the fiscal codes.
  platform::ControlArray<platform::TextBox> Altre_770 = addArray<platform::TextBox>(
      {.name = QStringLiteral("Altre_770")}, 0, 14, [this](platform::ControlSpec& spec) {
        const int i = spec.index;
        const QString base = QStringLiteral(
            "Codice del compenso sulle liquidazioni di Voved da considerarsi competenze ordinarie");
        if (i < 13) {
          spec.frame = &Frm_770;
          spec.hint = i < 9 ? base : base + QStringLiteral(" (13^ mensilità)");
          // Five boxes to a row: index 7 gives row 1, column 2, and index 12 gives row 2, column
          // 2. Rows 0 to 2 are thus taken, and the check box and label below start from row 3.
          // More liquidations would need those rows moved.
          spec.grid = {.row = i / 5, .column = i % 5, .width = 4};
        } else if (i == 13) {
          spec.frame = &Frm_Altre;
          spec.label = QStringLiteral("Cod. Fisc. Dicastero di  Appartenenza");
          spec.hint = QStringLiteral(
              "Codice Fiscale del Dicastero di Appartenenza (Campo 48 record B mod 770 - Campo 6 Record B "
              "mod. DMA)");
          spec.grid = {.row = 0, .column = 0, .width = 11};
        } else {
          // The branch for index 14, the last one. Its row 1 follows the row of index 13, and the
          // check boxes of the same frame continue from row 2.
          spec.frame = &Frm_Altre;
          spec.label = QStringLiteral("Cod. Fisc. Amm.ne Versante Retrib. Fissa");
          spec.hint = QStringLiteral(
              "Cod. Fiscale della Amm.ne che versa i contributi, dichiarati <da non versare> sulle "
              "liquidazioni, per "
              "conto della Scuola (campo 95 record G Dati Prev.INPDAP)");
          spec.grid = {.row = 1, .column = 0, .width = 11};
        }
      });
  platform::CheckBox& Si_Inps =
      add<platform::CheckBox>({.name = QStringLiteral("Si_Inps"),
                               .frame = &Frm_770,
                               .caption = QStringLiteral("Proponi sempre in input i dati Prev.li INPS"),
                               .hint = QStringLiteral("Propone sempre l'integrazione a video dei dati INPS "),
                               .grid = {.row = 3, .column = 0, .columnSpan = 5}});
  // Has no caption of its own here, so its text has to be set at run time. It spans the same five
  // columns as the liquidation boxes above it.
  platform::Label& Des_Voved = add<platform::Label>({.name = QStringLiteral("Des_Voved"),
                                                     .frame = &Frm_770,
                                                     .grid = {.row = 4, .column = 0, .columnSpan = 5}});
  platform::CheckBox& Si_Retr_Eff = add<platform::CheckBox>(
      {.name = QStringLiteral("Si_Retr_Eff"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Rileva su campo 44 retr.effett.percepita"),
       .hint = QStringLiteral(
           "Se attivo, rileva sul campo 44 della DMA la retribuzione Effettiva percepita al posto "
           "della retribuzione presente sui dettagli del TFR"),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  platform::CheckBox& Non_Rileva_Enti_Versanti = add<platform::CheckBox>(
      {.name = QStringLiteral("Non_Rileva_Enti_Versanti"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Non rilevare contributi da non versare"),
       .hint = QStringLiteral(
           "Se attivo la procedura non rileva i contributi dichiarati da non versare su area Nuovo Bilancio"),
       .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::CheckBox& Ordina_x_Struttura = add<platform::CheckBox>(
      {.name = QStringLiteral("Ordina_x_Struttura"),
       .frame = &Frm_Altre,
       .caption = QStringLiteral("Ordina su Dma per struttura retributiva"),
       .hint = QStringLiteral(
           "Predispone l'odinamento sulla DMA per Struttura retributiva e non per codice dipendente"),
       .grid = {.row = 4, .column = 0, .columnSpan = 2}});
  // Three boxes side by side, with the index used as the column; they have no label, so the hint
  // is what tells fixed amount, variable amount and one-off apart.
  platform::ControlArray<platform::TextBox> Rit_Espero = addArray<platform::TextBox>(
      {.name = QStringLiteral("Rit_Espero"), .frame = &Frm_Espero}, 0, 2, [](platform::ControlSpec& spec) {
        static const char* const suggerimenti[] = {"Codice della ritenuta Espero Importo Fisso",
                                                   "Codice della ritenuta Espero Importo Variabile",
                                                   "Codice della ritenuta Espero Una Tantum"};
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.grid = {.row = 0, .column = spec.index, .width = 4};
      });
  // Nine boxes with two meanings: 0 to 7 hold rates and 8 holds the year they refer to. Code that
  // loops over the array must treat index 8 apart, since a year is not a rate to be normalised to
  // four digits.
  platform::ControlArray<platform::TextBox> Al_Cococo = addArray<platform::TextBox>(
      {.name = QStringLiteral("Al_Cococo"), .frame = &Frm_Aliquote}, 0, 8, [](platform::ControlSpec& spec) {
        const int i = spec.index;
        // The split is 0-1, 2-7 and 8: the first two boxes are for people already covered by
        // another pension scheme, the next six for those who are not.
        spec.hint = i < 2 ? QStringLiteral(
                                "Pensionati o iscritti ad altra forma pensionistica obbligatoria su "
                                "imponibile inferiore al massimale di € 87.187,00")
                    : i < 8 ? QStringLiteral(
                                  "Soggetti non assicurati presso altre forme pensionistiche "
                                  "obbligatorie su imponibile inferire al massimale di € 87.187,00")
                            : QStringLiteral("Anno di riferimento per le aliquote");
        spec.grid = {.row = 0, .column = i, .width = 4};
      });
  // 0-9 on quadro V1, 10-19 arrears of the year before, 20-29 not on the DMA, 30-39 arrears of two
  // years before.
  platform::ControlArray<platform::TextBox> str_V1 = addArray<platform::TextBox>(
      {.name = QStringLiteral("str_V1")}, 0, 39, [this](platform::ControlSpec& spec) {
        const int i = spec.index;
        // The tens digit is the group and the units digit the place: index 27 is group 2, place 7.
        // Changing the size of a group means changing both divisors and the upper bound of 39
        // together.
        const int gruppo = i / 10;
        const int posto = i % 10;
        // Groups 1 and 3 fall through to the arrears frame, while 0 and 2 have a frame each.
        spec.frame = gruppo == 0 ? &Frm_V1 : gruppo == 2 ? &Frm_No_Dma : &Frm_Arretrati;
        spec.hint =
            gruppo == 0 ? QStringLiteral("Il codice della struttura indicata verrà rilevato come quadro V1")
            : gruppo == 2 ? QStringLiteral("Il codice della struttura indicata Non verrà rilevato sulla DMA")
                          : QStringLiteral(
                                "Ai fini dell'aggiornamento dei quadri INPDAP sui Cud da Stampa "
                                "Riepilogo");
        // In the shared arrears frame, group 1 uses row 0 and group 3 row 1; the other groups have
        // a single row.
        const int riga = gruppo == 3 ? 1 : 0;
        // The arrears boxes start one column to the right because column 0 holds the Anno label.
        // Index 35 lands on row 1, column 6, while index 25 stays on row 0, column 5.
        const int colonna = (gruppo == 1 || gruppo == 3 ? 1 : 0) + posto;
        spec.grid = {.row = riga, .column = colonna, .width = 4};
      });
  // Label 0 stands before boxes 10-19 and label 1 before boxes 30-39, so they need the year before
  // and two years before, in that order. The text is not set here.
  platform::ControlArray<platform::Label> Anno = addArray<platform::Label>(
      {.name = QStringLiteral("Anno"), .frame = &Frm_Arretrati}, 0, 1,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index, .column = 0, .width = 4}; });
  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"), .caption = QStringLiteral("&Ok"), .grid = {.row = 5, .column = 0}});
  platform::Button& CmdAnnulla = add<platform::Button>({.name = QStringLiteral("CmdAnnulla"),
                                                        .caption = QStringLiteral("&Annulla"),
                                                        .grid = {.row = 5, .column = 1}});

 protected:
  // Overrides the hook of the base form; by then the constructor can have completed, so the
  // controls and the data fields below are both usable, unlike in the member initialisers.
  void onLoad() override;

 private:
  // The six fields of an INPS position.
  platform::ControlArray<platform::TextBox> posizione(const QString& nome, platform::Frame& cornice,
                                                      bool accessoria);
  void lasciaGenerale(int i);
  void lasciaLiquidazione(int i);
  void lasciaAliquota(int i);
  void lasciaStruttura(int i);
  void lasciaEspero(int i);
  // The path that leads to confermato_ being true; scritti_ must be filled along with it, because
  // callers take the two together.
  void ok();
  // Takes the control concerned along with the message, so the caller must say which field the
  // text is about.
  void informa(const QString& testo, platform::Control& campo);
  // Empties a field and puts the focus back in it.
  static void rifiuta(platform::TextBox& campo);

  // Held by reference, so the context must outlive the form. C++ initialises members in
  // declaration order, whatever the constructor's list says, so this field and those after it are
  // not yet set while the control initialisers above run.
  platform::Ambiente& ambiente_;
  int anno_;
  int modo_;
  // The form's own copy, so the structure passed to the constructor may go away or change without
  // affecting the dialog.
  Parametri_Anno valori_;
  // Starts false, so a form closed without "&Ok" reports that nothing was written.
  bool confermato_ = false;
  Parametri_Form scritti_;
};

}  // namespace returns
