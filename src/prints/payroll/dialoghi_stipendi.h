/*
 * Declares four dialogs whose controls are created by the initialisers of their own members, and
 * the helper that three of them share. Members are initialised in the order they are declared, so
 * frames stand before the boxes placed in them, and boxes before the selectors and helpers that
 * the constructors build from them; moving a member can break this. A dialog is constructed,
 * filled by onLoad and then driven by its buttons. All of them work on an output::Array_Stampa
 * held by reference, which must outlive the dialog.
 */
#pragma once

// The pickers of the payroll print's sections: the withholdings with their fields and rates
// (`Ritenute`), the salary items or settlements (`VociRetr`), the paid service periods (`Periodi`)
// and the severance-pay details with their widths (`DetTfr`). Each opens with a tick for every
// code that will print, edits the window's working lists box by box and, at "&Ok", writes one
// "0"/"1" per box into the confirmed list.

#include "output/array_stampa.h"
#include "output/dialogo_larghezze.h"
#include "output/scelta_campi.h"
#include "platform/forms/form.h"

#include <QStringList>

namespace platform {
class Ambiente;
}

namespace prints::payroll {

// Declared only, as the functions at the end take it by reference; the source file includes its
// definition to reach the arrays.
class QVSTSTST;

// The captions of the withholding fields (0 to 9), of the salary-item and settlement fields (0 to
// 14), of the period fields (0 to 9) and of the severance-pay details (0 to 25, 24 and 25 the two
// options).
const QStringList& Didascalie_Campi_Ritenute();
const QStringList& Didascalie_Voci_Retributive();
const QStringList& Didascalie_Periodi();
const QStringList& Didascalie_Dettagli_Tfr();

// "Ritenute in stampa".
class Dialogo_Ritenute : public platform::Form {
 public:
  // Connects the handlers only; captions, ticks and rates are put in by onLoad.
  Dialogo_Ritenute(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  // Comes before Rit_Sti, Car_Dip and Car_Dat, whose initialisers store its address.
  platform::Frame& Frame1 = add<platform::Frame>(
      {.name = QStringLiteral("Frame1"),
       .caption = QStringLiteral("Scelta da ritenute previdenziali                  % Dip.        % Dat."),
       .grid = {.row = 0, .column = 0}});
  platform::Frame& Frame3 =
      add<platform::Frame>({.name = QStringLiteral("Frame3"),
                            .caption = QStringLiteral("Scelta da ritenute erariali e addizionali"),
                            .grid = {.row = 0, .column = 1}});
  platform::Frame& Frame4 = add<platform::Frame>({.name = QStringLiteral("Frame4"),
                                                  .caption = QStringLiteral("Scelta da altre ritenute"),
                                                  .grid = {.row = 1, .column = 1}});
  platform::Frame& Frame2 = add<platform::Frame>({.name = QStringLiteral("Frame2"),
                                                  .caption = QStringLiteral("Scelta campi da stampare"),
                                                  .grid = {.row = 0, .column = 2}});
  // Withholding number i; its caption is the withholding's description.
  platform::ControlArray<platform::CheckBox> Rit_Sti = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Rit_Sti")}, 0, 29, [this](platform::ControlSpec& spec) {
        const int i = spec.index;
        // Numbers 0 to 14 go to Frame1, 15 to 24 to Frame3 and 25 to 29 to Frame4, with rows
        // starting again at 0 in each: 17 lands on row 2 of Frame3 and 26 on row 1 of Frame4.
        // Leggi_Desc_Ritenute sets the captions later.
        spec.frame = i < 15 ? &Frame1 : i < 25 ? &Frame3 : &Frame4;
        spec.grid = {.row = i < 15 ? i : i < 25 ? i - 15 : i - 25, .column = 0, .width = 25};
      });
  // Employee's rate for withholding i, on the same row as its box. The numbers stop at 24, so the
  // withholdings of Frame4 have no rate. The status hint is left empty because the focus handlers
  // of the constructor write that text.
  platform::ControlArray<platform::TextBox> Car_Dip = addArray<platform::TextBox>(
      {.name = QStringLiteral("Car_Dip"), .statusHint = QString()}, 0, 24, [this](platform::ControlSpec& spec) {
        const int i = spec.index;
        spec.frame = i < 15 ? &Frame1 : &Frame3;
        spec.grid = {.row = i < 15 ? i : i - 15, .column = 1, .width = 6};
      });
  // Employer's rate, laid out like Car_Dip one column further on. The constructor walks the
  // indexes of Car_Dip to reach both arrays, so the two ranges must stay equal.
  platform::ControlArray<platform::TextBox> Car_Dat = addArray<platform::TextBox>(
      {.name = QStringLiteral("Car_Dat"), .statusHint = QString()}, 0, 24, [this](platform::ControlSpec& spec) {
        const int i = spec.index;
        spec.frame = i < 15 ? &Frame1 : &Frame3;
        spec.grid = {.row = i < 15 ? i : i - 15, .column = 2, .width = 6};
      });
  // The caption is taken with at(), so the caption list must have an entry for each index from 0
  // to 9.
  platform::ControlArray<platform::CheckBox> Cam_Sti = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Cam_Sti"), .frame = &Frame2}, 0, 9, [](platform::ControlSpec& spec) {
        spec.caption = Didascalie_Campi_Ritenute().at(spec.index);
        spec.grid = {.row = spec.index, .column = 0};
      });
  platform::Label& Label1 = add<platform::Label>(
      {.name = QStringLiteral("Label1"),
       .caption = QStringLiteral("Indicando le percentuali la procedura ricalcola i contributi e li stampa al "
                                 "posto  dei valori presenti in archivio, contrassegnando la % con (*)."),
       .grid = {.row = 2, .column = 0, .columnSpan = 3}});
  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"), .caption = QStringLiteral("&Ok"), .grid = {.row = 1, .column = 2}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 3, .column = 2}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

 protected:
  // Runs Leggi_Desc_Ritenute before loading the ticks, so visibility is settled first.
  void onLoad() override;

 private:
  // Hides a box without a description, together with its rate boxes where it has them.
  void Leggi_Desc_Ritenute();
  // Handler of "&Ok": the dialog unloads only if withholdings and fields are both chosen or both
  // left empty.
  void conferma();
  // Handler of "&Annulla": clears the choices and leaves the dialog open as far as its own code
  // goes.
  void annulla();

  // Needed for the database connection and for showing errors.
  platform::Ambiente& ambiente_;
  output::Array_Stampa& arrays_;
  // One selector for each section the dialog edits: this one follows Rit_Sti, the next Cam_Sti.
  // They are built from those arrays and so stay below them.
  output::Scelta_Campi ritenute_;
  output::Scelta_Campi campi_;
};

// What the three detail pickers share: the load from the working list, "&Ok" writing one "0"/"1"
// per box (`lunghezza` characters in all) and then the dialog's check, "&Annulla" emptying both
// lists.
class Famiglia_Dettagli {
 public:
  // `area` is the index of the section in the print arrays. `lunghezza` may be larger than the
  // number of boxes, as with 14 for the ten of Dialogo_Periodi; the places left over are written
  // as blanks.
  Famiglia_Dettagli(platform::Form& dialogo, platform::ControlArray<platform::CheckBox> caselle,
                    output::Array_Stampa& arrays, int area, int lunghezza);

  // Lets a dialog's onLoad ask for the ticks, since this class has no load event of its own.
  output::Scelta_Campi& scelta() { return scelta_; }
  // `prima`: runs at "&Ok" before the ticks are written; `controllo`: false keeps the dialog open.
  void Collega(platform::Button& ok, platform::Button& annulla, std::function<void()> prima,
               std::function<bool()> controllo, std::function<void(int)> dopoClic = {});

 private:
  platform::Form& dialogo_;
  // Kept beside the selector because "&Ok" reads the ticks straight from the boxes.
  platform::ControlArray<platform::CheckBox> caselle_;
  output::Array_Stampa& arrays_;
  int area_;
  int lunghezza_;
  // Must stay below caselle_: the constructor copies its parameter into caselle_ first and then
  // moves it into this member, and the order of declaration decides which happens first.
  output::Scelta_Campi scelta_;
};

// "Liquidazioni e Voci Retributive": salary items or settlements, never both.
class Dialogo_VociRetr : public platform::Form {
 public:
  Dialogo_VociRetr(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frame1 =
      add<platform::Frame>({.name = QStringLiteral("Frame1"),
                            .caption = QStringLiteral("Da Dettaglio/Voci Retributive"),
                            .grid = {.row = 0, .column = 0}});
  platform::Frame& Frame2 = add<platform::Frame>({.name = QStringLiteral("Frame2"),
                                                  .caption = QStringLiteral("Da Dettaglio/Liquidazioni"),
                                                  .grid = {.row = 0, .column = 1}});
  platform::ControlArray<platform::CheckBox> Voci_Ret = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Voci_Ret")}, 0, 14, [this](platform::ControlSpec& spec) {
        spec.caption = Didascalie_Voci_Retributive().at(spec.index);
        // The cut at 7 must match the one in the constructor's check, which tells items from
        // settlements by position. Box 9 goes to row 2 of Frame2.
        spec.frame = spec.index < 7 ? &Frame1 : &Frame2;
        spec.grid = {.row = spec.index < 7 ? spec.index : spec.index - 7, .column = 0};
      });
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 1, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 1, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

 protected:
  void onLoad() override;

 private:
  // Declared after Voci_Ret, which it is built from.
  Famiglia_Dettagli famiglia_;
};

// "Periodi di servizio liquidati".
class Dialogo_Periodi : public platform::Form {
 public:
  Dialogo_Periodi(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frame1 = add<platform::Frame>({.name = QStringLiteral("Frame1"),
                                                  .caption = QStringLiteral("Scelta campi da stampare"),
                                                  .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::ControlArray<platform::CheckBox> Per_Pag = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Per_Pag"), .frame = &Frame1}, 0, 9, [](platform::ControlSpec& spec) {
        spec.caption = Didascalie_Periodi().at(spec.index);
        // Two columns of five rows: box 7 goes to row 2 of column 1.
        spec.grid = {.row = spec.index % 5, .column = spec.index / 5};
      });
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 1, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 1, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

 protected:
  void onLoad() override;

 private:
  // Declared after Per_Pag, which it is built from.
  Famiglia_Dettagli famiglia_;
};

// "Dettaglio Servizi utili ai fini del TFR": the columns, their widths and two options.
class Dialogo_DetTfr : public output::Dialogo_Larghezze {
 public:
  // Wires the order check, the width boxes and the "Default" button; the widths themselves are
  // read in onLoad.
  Dialogo_DetTfr(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frame1 =
      add<platform::Frame>({.name = QStringLiteral("Frame1"),
                            .caption = QStringLiteral("Dati in stampa da Dettaglio Servizi per TFR"),
                            .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::Frame& Frame2 = add<platform::Frame>({.name = QStringLiteral("Frame2"),
                                                  .caption = QStringLiteral("Altre Selezioni"),
                                                  .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::CheckBox> Stampa1 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa1")}, 0, 25, [this](platform::ControlSpec& spec) {
        spec.caption = Didascalie_Dettagli_Tfr().at(spec.index);
        spec.frame = spec.index < 24 ? &Frame1 : &Frame2;
        // Columns 0 to 23 fill two blocks of twelve rows in grid columns 0 and 2, leaving 1 and 3
        // to the widths: box 15 sits at row 3, column 2. The two options, 24 and 25, go side by
        // side in Frame2.
        spec.grid = spec.index < 24 ? platform::GridHint{.row = spec.index % 12, .column = (spec.index / 12) * 2}
                                    : platform::GridHint{.row = 0, .column = spec.index - 24};
      });
  // Width of column i, just to the right of its tick: box 15 sits at row 3, column 3. The options
  // 24 and 25 print no column and have no width box.
  platform::ControlArray<platform::TextBox> Lc_A = addArray<platform::TextBox>(
      {.name = QStringLiteral("Lc_A"), .frame = &Frame1, .statusHint = QString()}, 0, 23,
      [](platform::ControlSpec& spec) {
        spec.grid = {.row = spec.index % 12, .column = (spec.index / 12) * 2 + 1, .width = 3};
      });
  // Row 12 is the first free one below the two blocks, which use rows 0 to 11.
  platform::Button& Lc_A_Ok = add<platform::Button>({.name = QStringLiteral("Lc_A_Ok"),
                                                     .frame = &Frame1,
                                                     .caption = QStringLiteral("Default"),
                                                     .grid = {.row = 12, .column = 3}});
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 1, .column = 1}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 2, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // 1 once a width box was changed or "Default" pressed.
  int Lunghezze_Modificate = 0;

 protected:
  // Resets Lunghezze_Modificate, so only changes made after loading are saved.
  void onLoad() override;

 private:
  // First step of "&Ok", before the ticks are written; does nothing while Lunghezze_Modificate is
  // 0.
  void scriviLarghezze();

  platform::Ambiente& ambiente_;
  output::Array_Stampa& arrays_;
  // Declared after Stampa1, which it is built from; onLoad reaches the ticks through it.
  Famiglia_Dettagli famiglia_;
};

// Show the pickers modally over the window's print arrays.
void Mostra_Ritenute(QVSTSTST& f);
void Mostra_VociRetr(QVSTSTST& f);
void Mostra_Periodi(QVSTSTST& f);
void Mostra_DetTfr(QVSTSTST& f);

}  // namespace prints::payroll
