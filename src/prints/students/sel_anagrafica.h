/*
 * Declares a dialog whose controls are built by the member initialisers, in the order in which
 * they are declared. The controls hold what the user sees, while three strings hold the
 * citizenship area and the two birth-date bounds in the form the selection text needs. Events keep
 * those strings in step with the controls, and the confirm handler combines both into the text.
 * The reading methods refill one list each, except the municipality one, which fills two.
 */
#pragma once

#include "output/array_stampa.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace prints::students {

// "Altre Selezioni da Anagrafico": the students' personal data a student print is restricted to.
// It opens with nothing chosen; "&Ok" writes the whole selection, 46 characters, into
// Selezioni_Stampa(0) of the window's print arrays and closes; "&Annulla" only resets the choices;
// closing the window writes nothing.
//
//   1 sex ("0" none)            2 citizenship area (Opz_Naz)   3-6 country of citizenship
//   7-10 municipality of birth  11-14 of residence             15-19 postcode, zero-filled
//   20-23 hamlet                24-31, 32-39 birth dates yyyymmdd ("00000000" none)
//   40 "1" disabled students    41 marital status (blank none) 42-45 district   46 "*"
class Sel_Anag : public platform::Form {
 public:
  // Both arguments are kept as references, so they must outlive the dialog.
  Sel_Anag(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  // Must stay ahead of the controls that name it as their frame: members are initialised in
  // declaration order, and its address is taken while the later ones are built.
  platform::Frame& Frame1 = add<platform::Frame>({.name = QStringLiteral("Frame1"), .grid = {.row = 0}});
  // Its entries are "", "M" and "F", and the chosen one is written as it stands.
  platform::ComboBox& Sesso_Sel = add<platform::ComboBox>({.name = QStringLiteral("Sesso_Sel"),
                                                           .frame = &Frame1,
                                                           .label = QStringLiteral("Sesso:"),
                                                           .grid = {.row = 0, .column = 0, .width = 4}});
  // Lies inside Frame1 and holds the option buttons, so it has to be declared between the two.
  platform::Frame& Frame_Nazione = add<platform::Frame>({.name = QStringLiteral("Frame_Nazione"),
                                                         .frame = &Frame1,
                                                         .caption = QStringLiteral("Area Nazione"),
                                                         .grid = {.row = 1, .column = 0, .columnSpan = 3}});
  // Indexes run from 0 to 4, and the index is also the stored value: choosing "Italia", index 3,
  // makes Opz_Naz "3". Reordering the captions would therefore change the meaning of the
  // selection.
  platform::ControlArray<platform::OptionButton> Opz_Cee = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Opz_Cee"), .frame = &Frame_Nazione, .grid = {.row = 0}}, 0, 4,
      [](platform::ControlSpec& spec) {
        // Both tables are read with the control's index, so they need an entry for each index of
        // the array, in the same order.
        static const char* const didascalie[] = {"Tutte", "Cee", "Extra Cee", "Italia", "No Italia"};
        static const char* const suggerimenti[] = {"", "Nazioni dell'area Cee, Inclusa l'Italia",
                                                   "Nazioni dell'area extra Cee", "solo Nazione Italia",
                                                   "Nazioni dell'area Cee e Extra Cee, escluso l'Italia"};
        spec.caption = QString::fromUtf8(didascalie[spec.index]);
        spec.hint = QString::fromUtf8(suggerimenti[spec.index]);
        spec.statusHint = QString();
        // One column per index puts the buttons side by side in a single row.
        spec.grid.column = spec.index;
      });
  // Entries read "citizenship - code"; the last four characters are stored. States without a
  // citizenship description are not listed.
  platform::ComboBox& Cittadinanza_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Cittadinanza_Sel"),
                               .frame = &Frame1,
                               .label = QStringLiteral("Cittadinanza:"),
                               .grid = {.row = 2, .column = 0, .columnSpan = 2, .width = 40}});
  // Empty until Leggi_Comuni runs; with no entry chosen, the selection keeps the template's
  // characters for it.
  platform::ComboBox& Com_Na_Sel = add<platform::ComboBox>({.name = QStringLiteral("Com_Na_Sel"),
                                                            .frame = &Frame1,
                                                            .label = QStringLiteral("Comune Nascita"),
                                                            .grid = {.row = 3, .column = 0, .width = 40}});
  // Filled together with Com_Na_Sel from the same rows, but chosen independently of it.
  platform::ComboBox& Com_Re_Sel = add<platform::ComboBox>({.name = QStringLiteral("Com_Re_Sel"),
                                                            .frame = &Frame1,
                                                            .label = QStringLiteral("Comune Residenza"),
                                                            .grid = {.row = 4, .column = 0, .width = 40}});
  // Its click reads the municipalities into both lists, and each further click reads them again
  // and clears the two choices.
  platform::Button& Car_Com =
      add<platform::Button>({.name = QStringLiteral("Car_Com"),
                             .frame = &Frame1,
                             .caption = QStringLiteral("Leggi Comuni"),
                             .hint = QStringLiteral("Carica la lista dei comuni d'Italia"),
                             .statusHint = QString(),
                             .grid = {.row = 3, .column = 1}});
  // Limited to five characters by the constructor; a shorter postcode gets zeros on its left when
  // the selection is written.
  platform::TextBox& Cap_Re_Sel =
      add<platform::TextBox>({.name = QStringLiteral("Cap_Re_Sel"),
                              .frame = &Frame1,
                              .label = QStringLiteral("C.A.P."),
                              .statusHint = QStringLiteral("Cap del comune di residenza"),
                              .grid = {.row = 4, .column = 1, .width = 6}});
  // Entries read "description - code", and the code is taken from the last four characters.
  platform::ComboBox& Frazioni_Sel = add<platform::ComboBox>({.name = QStringLiteral("Frazioni_Sel"),
                                                              .frame = &Frame1,
                                                              .label = QStringLiteral("Quartiere"),
                                                              .grid = {.row = 5, .column = 0, .width = 40}});
  // Leaving this box stores Data_Da without comparing it with the upper bound.
  platform::DateBox& Da_Data =
      add<platform::DateBox>({.name = QStringLiteral("Da_Data"),
                              .frame = &Frame1,
                              .label = QStringLiteral("Da Data di Nascita"),
                              .hint = QStringLiteral("Formati ammessi:gg/mm/aaaa - gg/mm/0000 - 00/mm/0000"),
                              .statusHint = QString(),
                              .grid = {.row = 6, .column = 0}});
  // Leaving this box stores Data_A and, when both bounds are set, warns if it comes before
  // Data_Da.
  platform::DateBox& A_Data =
      add<platform::DateBox>({.name = QStringLiteral("A_Data"),
                              .frame = &Frame1,
                              .label = QStringLiteral("A Data di Nascita"),
                              .hint = QStringLiteral("Formati ammessi:gg/mm/aaaa - gg/mm/0000 - 00/mm/0000"),
                              .statusHint = QString(),
                              .grid = {.row = 6, .column = 1}});
  // The digit that opens the chosen entry is stored: "2 - Separato/a" gives "2".
  platform::ComboBox& Stato_Civ_Sel = add<platform::ComboBox>({.name = QStringLiteral("Stato_Civ_Sel"),
                                                               .frame = &Frame1,
                                                               .label = QStringLiteral("Stato Civile"),
                                                               .grid = {.row = 7, .column = 0, .width = 24}});
  // Ticked writes "1" and unticked "0", so its place is overwritten in both cases.
  platform::CheckBox& Handicap_Sel =
      add<platform::CheckBox>({.name = QStringLiteral("Handicap_Sel"),
                               .frame = &Frame1,
                               .caption = QStringLiteral("Solo Alunni Handicappati"),
                               .grid = {.row = 8, .column = 0}});
  // Holds up to four characters; shorter text is filled with blanks on the right.
  platform::TextBox& Distretto_Sel = add<platform::TextBox>({.name = QStringLiteral("Distretto_Sel"),
                                                             .frame = &Frame1,
                                                             .label = QStringLiteral("Distretto"),
                                                             .hint = QStringLiteral("Distretto di Residenza"),
                                                             .grid = {.row = 8, .column = 1, .width = 5}});
  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"), .caption = QStringLiteral("&Ok"), .grid = {.row = 1, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 1, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // The chosen citizenship area, "0" to "4"; the birth-date bounds as yyyymmdd, "00000000" for a
  // field holding "00/00/0000", empty before the field is first left.
  QString Opz_Naz;
  // Kept as text so that the two bounds can be compared directly: with the year first,
  // alphabetical order is date order.
  QString Data_Da;
  QString Data_A;

  // The lists, each filled from its table of VOVED (marital status from a fixed list).
  void Leggi_Stati();
  // Not part of onLoad: the button calls it, so opening the dialog does not wait for this query.
  void Leggi_Comuni();
  void Leggi_Frazioni();
  // Needs no query, so it works whatever the state of the database.
  void Leggi_Stato_Civile();

 protected:
  // Fills the lists before choosing their first entries and sets the strings beside the controls;
  // a failure is shown in a message and does not leave this method.
  void onLoad() override;

 private:
  // Shared by both date boxes, told apart by address: `campo` must be Da_Data or A_Data itself, as
  // anything but Da_Data is treated as the upper bound.
  void lasciaData(platform::DateBox& campo);
  // Reads the controls and the three strings, so it must run before the dialog is unloaded.
  void conferma();
  // Leaves the dialog open and the print arrays as they were.
  void annulla();

  platform::Ambiente& ambiente_;
  // Owned by the caller; conferma changes element 0 of its Selezioni_Stampa.
  output::Array_Stampa& arrays_;
};

}  // namespace prints::students
