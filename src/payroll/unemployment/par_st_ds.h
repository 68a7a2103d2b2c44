/*
 * Lays out the dialog for one year's unemployment parameters and keeps what it needs between
 * opening and closing. The controls are built by default member initialisers, which run in
 * declaration order, so each frame must stay above the controls that take its address. Arrays that
 * belong together are tied by index alone: a description to its code or row of codes, an end date
 * to its start date. The caller creates the form with a year and, once it has closed, asks
 * scritto() before relying on valoriScritti().
 */
#pragma once

#include "payroll/unemployment/parametri_disoccupazione.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
// A forward declaration is enough, since this header only holds and passes references to it.
class Ambiente;
}

namespace payroll::unemployment {

// "Parametri Anno <anno>": the year parameters of the unemployment declarations and the ministry's
// identifiers. Every close, "&Ok" or the close box, writes the year's fourteen keys in one locked
// rewrite, then the ministry values in another.
class ParStDs : public platform::Form {
 public:
  // `anno` is the year whose section is written; `codiciLetti` the absence codes the window read for
  // it (empty: the dialog shows the year before).
  ParStDs(platform::Ambiente& ambiente, QString anno, QString codiciLetti);

  // Nine rows, one per absence kind: caption in column 0, three codes in columns 1 to 3,
  // description in column 4.
  platform::Frame& Frm_Assenze = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Assenze"), .caption = QStringLiteral("Codici Assenze "), .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::Label> Id_Ass = addArray<platform::Label>(
      {.name = QStringLiteral("Id_Ass"), .frame = &Frm_Assenze}, 0, 8, [](platform::ControlSpec& spec) {
        // One caption per row, picked by index, so the list must keep as many entries as the array
        // has labels. The texts hold accented letters, hence fromUtf8.
        static const char* const righe[] = {"ML - Malattia",        "F   - Ferie",         "I    - Infortunio",
                                            "MT - Maternità",       "S -   Sciopero",      "P -   Permesso Pers.",
                                            "C -   CIG o CIGS",     "D -   Donaz. Sangue", "CM - Congedo Matr."};
        spec.caption = QString::fromUtf8(righe[spec.index]);
        spec.grid = {.row = spec.index, .column = 0};
      });
  // Boxes run row by row, three to an absence kind. The .cpp file relies on this when it divides
  // an index by 3 to find the description, so the layout and that division must change together.
  platform::ControlArray<platform::TextBox> Tot_Ass = addArray<platform::TextBox>(
      {.name = QStringLiteral("Tot_Ass"), .frame = &Frm_Assenze}, 0, 26, [](platform::ControlSpec& spec) {
        // Only the first and the last box have a hint, because their codes have a special use.
        if (spec.index == 0) spec.hint = QStringLiteral("Relativo ai totali");
        if (spec.index == 26) spec.hint = QStringLiteral("Codice Assenza da non rilevare (es. Riposo compensativo)");
        // Box 7 goes to row 7 / 3 = 2 and column 1 + 7 % 3 = 2; the last, 26, to row 8, column 3.
        spec.grid = {.row = spec.index / 3, .column = 1 + spec.index % 3, .width = 7};
      });
  // One label per row, not per box: the three codes of a row take turns in it.
  platform::ControlArray<platform::Label> Des_Ass = addArray<platform::Label>(
      {.name = QStringLiteral("Des_Ass"), .frame = &Frm_Assenze}, 0, 8, [](platform::ControlSpec& spec) {
        spec.grid = {.row = spec.index, .column = 4, .width = 22};
      });

  platform::Frame& Frm_Inps = add<platform::Frame>({.name = QStringLiteral("Frm_Inps"),
                                                    .caption = QStringLiteral("Dati di indentificazione sede INPS"),
                                                    .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::TextBox> Dati_INPS = addArray<platform::TextBox>(
      {.name = QStringLiteral("Dati_INPS"), .frame = &Frm_Inps}, 0, 3, [](platform::ControlSpec& spec) {
        // Both lists are read with the box index and need an entry for each of the four boxes.
        static const char* const etichette[] = {"MATRICOLA INPS", "C.S.C.", "COD. AUTORIZ.", "SEDE INPS"};
        static const char* const suggerimenti[] = {"Matricola INPS  per le competenze ordinarie",
                                                   "Codice Statistico (Es.30101)",
                                                   "Codice autorizzazione (es. 1Y6B6N6W8H)",
                                                   "Sede INPS competente per territorio"};
        spec.label = QString::fromUtf8(etichette[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        // Two boxes to a row: index 3 lands in row 1, column 1.
        spec.grid = {.row = spec.index / 2, .column = spec.index % 2, .width = 18};
      });

  platform::Frame& Frm_Sospensioni =
      add<platform::Frame>({.name = QStringLiteral("Frm_Sospensioni"),
                            .caption = QStringLiteral("Periodi di Sospensione Attività didattica"),
                            .grid = {.row = 2, .column = 0}});
  // Three headings, each spanning the two columns of a start and an end date, at columns 0, 2 and
  // 4.
  platform::ControlArray<platform::Label> Intesta_Periodi = addArray<platform::Label>(
      {.name = QStringLiteral("Intesta_Periodi"), .frame = &Frm_Sospensioni}, 0, 2, [](platform::ControlSpec& spec) {
        spec.caption = QStringLiteral("DAL       AL");
        spec.grid = {.row = 0, .column = spec.index * 2, .columnSpan = 2};
      });
  // Nine periods, filled downwards in three blocks of three. Period 4 starts in row 1 + 4 % 3 = 2,
  // column (4 / 3) * 2 = 2; row 0 is left to the headings.
  platform::ControlArray<platform::TextBox> So_Dt_I = addArray<platform::TextBox>(
      {.name = QStringLiteral("So_Dt_I"), .frame = &Frm_Sospensioni, .hint = QStringLiteral("Nel Formato GG/MM")}, 0, 8,
      [](platform::ControlSpec& spec) { spec.grid = {.row = 1 + spec.index % 3, .column = (spec.index / 3) * 2, .width = 5}; });
  platform::ControlArray<platform::TextBox> So_Dt_F = addArray<platform::TextBox>(
      {.name = QStringLiteral("So_Dt_F"), .frame = &Frm_Sospensioni, .hint = QStringLiteral("Nel Formato GG/MM")}, 0, 8,
      [](platform::ControlSpec& spec) {
        // The same place as the start date of equal index, one column to the right: period 4 ends
        // in row 2, column 3.
        spec.grid = {.row = 1 + spec.index % 3, .column = (spec.index / 3) * 2 + 1, .width = 5};
      });

  platform::Frame& Frm_Voci =
      add<platform::Frame>({.name = QStringLiteral("Frm_Voci"), .caption = QStringLiteral("Voci Retributive"),
                            .grid = {.row = 0, .column = 1}});
  // Eleven codes in four groups, told apart by index only: 0 to 3, 4 to 7, 8 and 9, and 10 alone.
  // The last is a paying body and is looked up in another table than the rest.
  platform::ControlArray<platform::TextBox> Cod_Comp = addArray<platform::TextBox>(
      {.name = QStringLiteral("Cod_Comp"), .frame = &Frm_Voci}, 0, 10, [](platform::ControlSpec& spec) {
        static const char* const gruppi[] = {"Voci Retributive per Tredicesima",
                                             "Voci Retributive da non rilevare (Ferie Ind.Miss.ecc.)",
                                             "Voci Retributive per Assegni Nucleo Familiare ",
                                             "Codice Ente Pagante  su Servizi corrispondente al Tesoro"};
        const int gruppo = spec.index < 4 ? 0 : spec.index < 8 ? 1 : spec.index < 10 ? 2 : 3;
        // Only the first box of a group carries the group's label. These indexes must move with
        // the limits in the line above.
        if (spec.index == 0 || spec.index == 4 || spec.index == 8 || spec.index == 10)
          spec.label = QString::fromUtf8(gruppi[gruppo]);
        spec.hint = QStringLiteral("Codice del compenso sulle voci retributive di Voved");
        spec.grid = {.row = spec.index, .column = 0, .width = 5};
      });
  // Same indexes and rows as Cod_Comp, so each code has its own description beside it.
  platform::ControlArray<platform::Label> Des_Voved = addArray<platform::Label>(
      {.name = QStringLiteral("Des_Voved"), .frame = &Frm_Voci}, 0, 10,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index, .column = 1, .width = 24}; });

  platform::Frame& Frm_Strutture =
      add<platform::Frame>({.name = QStringLiteral("Frm_Strutture"),
                            .caption = QStringLiteral("Strutture retributive da non rilevare (Arretrati ecc.)"),
                            .grid = {.row = 1, .column = 1}});
  // Shares the frame with the structure codes but is not one of them; it takes row 0, which is why
  // their rows start at 1.
  platform::TextBox& Cod_Ist =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Ist"),
                              .frame = &Frm_Strutture,
                              .label = QStringLiteral("Cod.Ist.Principale"),
                              .hint = QStringLiteral("Codice che la sede principale ha nell'ambiente di lavoro"),
                              .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 5}});
  // Thirteen boxes, seven to a row: index 6 closes row 1, index 7 opens row 2 and index 12 ends in
  // column 5.
  platform::ControlArray<platform::TextBox> Cod_Str = addArray<platform::TextBox>(
      {.name = QStringLiteral("Cod_Str"),
       .frame = &Frm_Strutture,
       .hint = QStringLiteral("Codice del compenso sulle voci retributive di Voved")},
      0, 12, [](platform::ControlSpec& spec) { spec.grid = {.row = 1 + spec.index / 7, .column = spec.index % 7, .width = 4}; });
  // A single description for all the structure boxes, in the row below them.
  platform::Label& Des_Str = add<platform::Label>({.name = QStringLiteral("Des_Str"),
                                                   .frame = &Frm_Strutture,
                                                   .grid = {.row = 3, .column = 0, .columnSpan = 7, .width = 30}});

  // These four values go to a section of their own, not the year's, so a change made here while
  // editing one year holds for the others too.
  platform::Frame& Frm_Mef =
      add<platform::Frame>({.name = QStringLiteral("Frm_Mef"),
                            .caption = QStringLiteral("Dati M.E.F. (validi per tutti gli anni)"),
                            .grid = {.row = 2, .column = 1}});
  platform::TextBox& Posizione_Inps_Mef = add<platform::TextBox>({.name = QStringLiteral("Posizione_Inps_Mef"),
                                                                  .frame = &Frm_Mef,
                                                                  .label = QStringLiteral("Posizione INPS M.E.F."),
                                                                  .grid = {.row = 0, .column = 0, .width = 18}});
  platform::TextBox& Cod_Fis_Mef = add<platform::TextBox>({.name = QStringLiteral("Cod_Fis_Mef"),
                                                           .frame = &Frm_Mef,
                                                           .label = QStringLiteral("Cod.Fisc. M.E.F."),
                                                           .grid = {.row = 0, .column = 1, .width = 16}});
  platform::TextBox& Sede_Inps_Mef = add<platform::TextBox>({.name = QStringLiteral("Sede_Inps_Mef"),
                                                             .frame = &Frm_Mef,
                                                             .label = QStringLiteral("Sede INPS M.E.F."),
                                                             .grid = {.row = 1, .column = 0, .width = 18}});
  platform::TextBox& Ufficio_Pagatore_Mef =
      add<platform::TextBox>({.name = QStringLiteral("Ufficio_Pagatore_Mef"),
                              .frame = &Frm_Mef,
                              .label = QStringLiteral("Ufficio Pagatore M.E.F."),
                              .grid = {.row = 1, .column = 1, .width = 30}});

  // Also the form's default button, as the constructor sets it.
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .caption = QStringLiteral("&Ok"),
                                                   .hint = QStringLiteral("Conferma i parametri inseriti"),
                                                   .grid = {.row = 3, .column = 1}});

  // After the close: whether the keys were written, and the five values written.
  bool scritto() const { return scritto_; }
  // Filled on closing even if a write failed; empty strings before that.
  const std::array<QString, 5>& valoriScritti() const { return valoriScritti_; }

  // The boxes as the dialog holds them.
  Valori_Dialogo valori() const;

 protected:
  // Reads the stored values and shows them; a read error is reported, and the dialog still opens.
  void onLoad() override;
  // Takes the boxes as they stand, without running the checks made on leaving a box.
  void onUnload() override;

 private:
  // Called once, by the constructor, when all the controls exist.
  void collegaCampi();
  // Fills the boxes and looks up the descriptions, so it needs the database connection as well as
  // the values.
  void mostraValori(const Valori_Dialogo& v);
  // `i` is the box index, 0 to 26, not the row. Refuses a code already present in another box.
  void lasciaAssenza(int i);
  // `i` is 0 to 10 and also picks the table in which the code is looked up.
  void lasciaVoce(int i);
  void lasciaStruttura(int i);
  // `i` is the period, 0 to 8; `fine` chooses its end box instead of its start box.
  void lasciaData(int i, bool fine);
  // The lookups: a description, "" when none.
  QString Leggi_Id_Tipo_Tot_Assenze(const QString& codice);
  // Reports a missing code itself, so callers need no message of their own.
  QString Leggi_Id_Voce_Retrib(const QString& codice);
  // A blank code returns "" at once, without a query or a message.
  QString Leggi_Id_Ente_Pagante(const QString& codice);
  QString Leggi_Id_Struttura_Retrib(const QString& codice);

  // Held by reference: the environment must outlive the form, which still uses it while closing.
  platform::Ambiente& ambiente_;
  // Names the section written on closing, even when the values shown were read from the year
  // before.
  QString anno_;
  QString codiciLetti_;
  // Note texts carried unchanged from load to save, since no control shows them.
  std::array<QString, 9> note_;
  // Stays false until the close has written both sections.
  bool scritto_ = false;
  std::array<QString, 5> valoriScritti_;
};

}  // namespace payroll::unemployment
