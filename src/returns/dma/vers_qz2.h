/*
 * Lays out the slip dialog and declares the handlers behind it. The controls are built by member
 * initializers, in frames or directly on the form, and the constructor attaches the handlers once
 * they exist. A slip goes from storage through leggiDistinta into the Z2_1 boxes, and from these
 * through salva back to storage. Fund options, fund amounts and account rows are tied together by
 * position, so their orders have to change together. The month and the contribution totals come
 * from the key given at opening and stay the same while the dialog is open.
 */
#pragma once

// "Inserimento/Variazione Distinte di Versamento": the dialog in which the person enters, reviews,
// changes and deletes the payment slips of quadro Z2 of the month whose DMA file is being made, and
// keeps the default accounts per fund. What it produces is stored: the slips in tb_sti_st_mod_t,
// the accounts in the shared settings file.

#include "platform/forms/form.h"
#include "returns/dma/conti_predefiniti.h"
#include "returns/dma/distinte_z2.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::dma {

// The boxes are the model: there is no separate slip object between one event and the next, so a
// handler that changes a text changes what will be saved.
class VersQZ2 : public platform::Form {
 public:
  static inline const QString Titolo = QStringLiteral("Inserimento/Variazione Distinte di Versamento");

  // `chiave`: 40 characters, the institute code (4), the year (4), the month (2) and the month's
  // contribution totals of funds 1, 7 and 9, each right-aligned in 10.
  VersQZ2(platform::Ambiente& ambiente, const QString& chiave);

  // The fund choice: fund option `k` (0 fund 1, 1 fund 7, 2 fund 9).
  void Abilita_Campi(int k);
  // The accounts frame open to changes while "Varia_conti" is ticked.
  void Personalizza();
  // Fills the two lists and chooses their first entries.
  void Leggi_Tp_Ver_Mod_Pag();

  // Members are initialized in declaration order, so a frame must stay declared above the controls
  // that take its address.
  platform::Frame& Frm_Dist =
      add<platform::Frame>({.name = QStringLiteral("Frm_Dist"),
                            .caption = QStringLiteral("Distinta di Versamento (estremi del versamento)"),
                            .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  // One label heads a whole row of fields, its column titles split by bars. Index 0, 1 and 2 go to
  // grid rows 0, 2 and 4, just above the field rows 1, 3 and 5.
  platform::ControlArray<platform::Label> LbZ2_1 = addArray<platform::Label>(
      {.name = QStringLiteral("LbZ2_1"), .frame = &Frm_Dist}, 0, 2, [](platform::ControlSpec& spec) {
        static const char* const intestazioni[] = {
            "Ca| Periodo |Tipologia del versamento|Dt Versam.|Mod.Pagam.|Riferimento del Conto Corrente",
            "Riferim.del pagamento|Contributi INPDAP|Contributi TFR|Contributi Fondo Cred.|Numero Ruolo",
            "Vers.Non.rif.a Imponib.|Sanzioni|Utilizzo di Eccedenze|Somme Anticipate|Campo non utilizzato"};
        // The captions must stay plain ASCII: fromLatin1 would turn an accented letter stored as
        // UTF-8 into two wrong characters.
        spec.caption = QString::fromLatin1(intestazioni[spec.index]);
        spec.grid = {.row = spec.index * 2, .column = 0, .columnSpan = 6};
      });
  // The index of a box is the position of its field in the stored slip, so boxes cannot be
  // renumbered for the layout alone. Box 15 is disabled at load and takes no part in the checks of
  // salva.
  platform::ControlArray<platform::TextBox> Z2_1 = addArray<platform::TextBox>(
      {.name = QStringLiteral("Z2_1"), .frame = &Frm_Dist}, 0, 15, [](platform::ControlSpec& spec) {
        static const char* const suggerimenti[] = {
            "",
            "02 - Periodo di riferimento dei contributi nel formato mmaaaa",
            "",
            "04 - Data di versamento del contributo nel formato ggmmaaaa",
            "",
            "06 - Numero di conto corrente. Per pagamento tipo 3 indicare il codice IBAN",
            "07 - Numero della quietanza..Obbligatorio per Tipo Pagamento 1=Tesoreria",
            "8 - Contributi INPDAP",
            "17A - Contributi per TFR",
            "18 - Contributi per Fondo Credito",
            "26 - Numero del ruolo cui si riferisce il versamento",
            "27  - Versamenti ",
            "28 - Ammontare delle sanzioni",
            "29 - Somme versate in eccedenza nei mesi precedenti utilizzate nel mese corrente",
            "30 - Somme versate nel mese corrente in conto anticipazioni",
            ""};
        // Widths by field index. The period (6 characters) and the date (8) get one column more
        // than their text.
        static constexpr int larghezze[] = {2, 7, 3, 9, 2, 27, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16};
        const int i = spec.index;
        spec.hint = QString::fromLatin1(suggerimenti[i]);
        // Row 1 holds 0-5 (2 and 4 hidden where the lists stand), row 3 holds 6-10, row 5 11-15.
        const int riga = i <= 5 ? 1 : (i <= 10 ? 3 : 5);
        // The column restarts at 0 in each row: field 8 lands in row 3, column 2, and field 13 in
        // row 5, column 2.
        const int colonna = i <= 5 ? i : (i <= 10 ? i - 6 : i - 11);
        spec.grid = {.row = riga, .column = colonna, .width = larghezze[i]};
      });
  // Shares its grid cell with hidden field 2. The choice reaches that field when the list loses
  // the focus, as position plus 16.
  platform::ComboBox& Tv = add<platform::ComboBox>(
      {.name = QStringLiteral("Tv"), .frame = &Frm_Dist, .grid = {.row = 1, .column = 2, .width = 30}});
  // Shares its grid cell with hidden field 4, which receives the position plus 1. Leaving the list
  // can also fill in the account of the chosen fund.
  platform::ComboBox& Mp = add<platform::ComboBox>(
      {.name = QStringLiteral("Mp"), .frame = &Frm_Dist, .grid = {.row = 1, .column = 4, .width = 10}});
  platform::Button& Salva =
      add<platform::Button>({.name = QStringLiteral("Salva"),
                             .frame = &Frm_Dist,
                             .caption = QStringLiteral("&Salva Distinta + --->"),
                             .hint = QStringLiteral("Salva la distinta e passa alla successiva"),
                             .grid = {.row = 6, .column = 0, .columnSpan = 2}});
  // The amount is cut from the key received at opening; no table is read when the button is
  // pressed.
  platform::Button& Leggi = add<platform::Button>(
      {.name = QStringLiteral("Leggi"),
       .frame = &Frm_Dist,
       .caption = QStringLiteral("&Leggi Ritenuta selezionata da Quadri E0"),
       .hint =
           QStringLiteral("Legge il contributo versato dalla somma delle dichiarazioni E0 presenti nel mese"),
       .grid = {.row = 6, .column = 2, .columnSpan = 2}});
  // Acts on the slips of the whole month, not just the one shown, and asks first.
  platform::Button& Azzera = add<platform::Button>(
      {.name = QStringLiteral("Azzera"),
       .frame = &Frm_Dist,
       .caption = QStringLiteral("&Cancella Distinte"),
       .hint = QStringLiteral("Rimuove tuute le distinte di pagamento esistenti nel mese"),
       .grid = {.row = 6, .column = 4, .columnSpan = 2}});

  platform::Frame& Frm_Cassa =
      add<platform::Frame>({.name = QStringLiteral("Frm_Cassa"),
                            .caption = QStringLiteral("Scelta del Contributo versato da rfilevare"),
                            .grid = {.row = 1, .column = 0}});
  // Option k belongs to the fund at position k, and its accounts are in row k + 1 of the accounts
  // frame.
  platform::ControlArray<platform::OptionButton> Cassa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Cassa"), .frame = &Frm_Cassa}, 0, 2, [](platform::ControlSpec& spec) {
        static const char* const voci[] = {"1 - Contributi INPDAP ", "7 - Contributi TFR",
                                           "9 - Contributi Fondo Credito"};
        spec.caption = QString::fromLatin1(voci[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });

  platform::Frame& Frm_Num = add<platform::Frame>({.name = QStringLiteral("Frm_Num"),
                                                   .caption = QStringLiteral("N.ro Distinta"),
                                                   .grid = {.row = 1, .column = 1}});
  platform::Button& Indietro =
      add<platform::Button>({.name = QStringLiteral("Indietro"),
                             .frame = &Frm_Num,
                             .caption = QStringLiteral("<---"),
                             .hint = QStringLiteral("Consente di passare alla distinta precedente"),
                             .grid = {.row = 0, .column = 0}});
  // Number of the slip on the screen and the one salva writes to. It is disabled at load, so it
  // moves through the buttons and not by typing.
  platform::TextBox& N_Dis = add<platform::TextBox>(
      {.name = QStringLiteral("N_Dis"), .frame = &Frm_Num, .grid = {.row = 0, .column = 1, .width = 5}});
  platform::Label& Lb_Barra = add<platform::Label>({.name = QStringLiteral("Lb_Barra"),
                                                    .frame = &Frm_Num,
                                                    .caption = QStringLiteral("/"),
                                                    .grid = {.row = 0, .column = 2}});
  // For display only: the code sets it at load, at the end of the slips, after saving a new last
  // slip and after a deletion, but does not read it back.
  platform::TextBox& Tot = add<platform::TextBox>(
      {.name = QStringLiteral("Tot"), .frame = &Frm_Num, .grid = {.row = 0, .column = 3, .width = 5}});
  platform::Button& Avanti =
      add<platform::Button>({.name = QStringLiteral("Avanti"),
                             .frame = &Frm_Num,
                             .caption = QStringLiteral("--->"),
                             .hint = QStringLiteral("consente di passare alla distinta successiva"),
                             .grid = {.row = 0, .column = 4}});

  platform::CheckBox& Varia_conti = add<platform::CheckBox>(
      {.name = QStringLiteral("Varia_conti"),
       .caption = QStringLiteral("Varia i Conti Correnti predefiniti per il versamento dei contributi"),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // Disabled together with its boxes and its save button while Varia_conti is not ticked. The
  // accounts remain readable and are still used to fill slips.
  platform::Frame& Lista_Conti =
      add<platform::Frame>({.name = QStringLiteral("Lista_Conti"),
                            .caption = QStringLiteral("Conti Correnti da utilizzare per i pagamenti"),
                            .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::Label& Lb_Conti = add<platform::Label>(
      {.name = QStringLiteral("Lb_Conti"),
       .frame = &Lista_Conti,
       .caption = QStringLiteral("Tipo Contributo|1 - Vers.Tesoreria|2 - C/C Postale|3 -  Banca (Cod.IBAN)"),
       .grid = {.row = 0, .column = 0, .columnSpan = 4}});
  platform::ControlArray<platform::Label> Lb_Fondo = addArray<platform::Label>(
      {.name = QStringLiteral("Lb_Fondo"), .frame = &Lista_Conti}, 1, 3, [](platform::ControlSpec& spec) {
        // The array runs from 1 to 3, so entry 0 is a filler that keeps index and text aligned.
        static const char* const voci[] = {"", "1 - INPDAP Pensione", "7 - Contributi TFR ",
                                           "9 - Contrib. CREDITO"};
        spec.caption = QString::fromLatin1(voci[spec.index]);
        spec.grid = {.row = spec.index, .column = 0};
      });
  // The three account arrays share the row index: row 1 is fund 1, row 2 fund 7, row 3 fund 9. The
  // column stands for the payment mode, 1 here, 2 for Ccp and 3 for Iban.
  platform::ControlArray<platform::TextBox> Teso = addArray<platform::TextBox>(
      {.name = QStringLiteral("Teso"), .frame = &Lista_Conti}, 1, 3,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index, .column = 1, .width = 11}; });
  platform::ControlArray<platform::TextBox> Ccp = addArray<platform::TextBox>(
      {.name = QStringLiteral("Ccp"), .frame = &Lista_Conti}, 1, 3,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index, .column = 2, .width = 11}; });
  platform::ControlArray<platform::TextBox> Iban = addArray<platform::TextBox>(
      {.name = QStringLiteral("Iban"), .frame = &Lista_Conti}, 1, 3,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index, .column = 3, .width = 28}; });
  // Stores the accounts alone; the slip on the screen is not saved by it.
  platform::Button& Cmd_Salva =
      add<platform::Button>({.name = QStringLiteral("Cmd_Salva"),
                             .frame = &Lista_Conti,
                             .caption = QStringLiteral("&Salva"),
                             .hint = QStringLiteral("Salva in archivio i conti correnti impostati"),
                             .grid = {.row = 4, .column = 3}});

  // Closes the form without saving the slip on the screen; onUnload then warns if the month has
  // none.
  platform::Button& CmdOK =
      add<platform::Button>({.name = QStringLiteral("CmdOK"),
                             .caption = QStringLiteral("&Fine Inserimento"),
                             .hint = QStringLiteral("Consente di proseguire nella elaborazione della DMA"),
                             .grid = {.row = 4, .column = 0, .columnSpan = 2}});

 protected:
  void onLoad() override;
  // Has no way to refuse the closing, so it can do no more than inform.
  void onUnload() override;

 private:
  // Reads slip `numero` and shows it; false when it does not exist (nothing changes then).
  bool leggiDistinta(const QString& numero);
  // Empties the slip fields from index `da` up: 0 takes the fund code too, 1 keeps it. The fund
  // options and the lists are not touched.
  void svuota(int da);
  // Shows the next slip or, past the end, comes back to the last stored one and corrects the
  // total.
  void avanti();
  void indietro();
  // Checks and stores the slip, then opens the next one. On a failed check or write the number
  // stays the same and the slip can be corrected and saved again.
  void salva();
  void leggiTotale();
  void azzera();
  void salvaConti();
  // Brings a field into its stored form: a wrong period or date is replaced by a default, not
  // refused.
  void lasciaCampo(int i);
  void entraCampo(int i);
  void lasciaTipo();
  void lasciaModo();
  // Shows the message first and sets the focus after it, so the person lands on the control to be
  // filled.
  void informa(const QString& testo, platform::Control& fuoco);
  void erroreSub(const QString& testo, const std::exception& e);
  // Gives 0 for empty or non-numeric text. avanti uses 0 as its stopping point and leggiTotale as
  // the sign that no fund is set.
  int numero(const platform::TextBox& casella) const { return casella.text().trimmed().toInt(); }

  // Held by reference, so the environment must outlive the dialog.
  platform::Ambiente& ambiente_;
  // Kept whole after the month is taken from it, because leggiTotale cuts the fund totals out of
  // it later.
  QString chiave_;
  Mese_Z2 mese_;
  // Last valid date left in the date field, proposed when an empty date field is entered. It lasts
  // as long as the dialog and spares retyping the date from slip to slip.
  QString ultimaData_;
};

// Shows the dialog modally for the month of `chiave`.
void Apri_VersQZ2(platform::Ambiente& ambiente, const QString& chiave);

}  // namespace returns::dma
