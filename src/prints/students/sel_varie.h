/*
 * Gathers miscellaneous print filters in a window and turns them into one string of fixed places.
 * The constructor sets limits and connects the handlers, and loading then fills the lists. Codes
 * travel inside the list items as their last characters, so the text built by a reader and the
 * number of characters cut at confirmation must agree. The cause of leaving also governs whether a
 * destination school can be typed.
 */
#pragma once

#include "output/array_stampa.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace prints::students {

// "Altre Selezioni": the miscellaneous data a student print is restricted to. It opens with nothing
// chosen; "&Ok" writes the whole selection, 40 characters, into Selezioni_Stampa(2) of the window's
// print arrays and closes; "&Annulla" resets the choices; closing the window writes nothing.
//
//   1-4 group                5 not insured   6 sports group   7 canteen   8-13 exemption subject
//   14-19 alternative activity   20-21 compulsory training   22-25 contribution situation
//   26-29 contribution exemption   30 cause of leaving (list number)   31-40 destination school
class Sel_Vari : public platform::Form {
 public:
  // Reads no table: the lists stay empty until onLoad. The handlers capture this, so the window
  // must stay at the address where it was built.
  Sel_Vari(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frame1 = add<platform::Frame>(
      {.name = QStringLiteral("Frame1"), .caption = QStringLiteral("Varie"), .grid = {.row = 0}});
  platform::TextBox& Gruppo_Sel =
      add<platform::TextBox>({.name = QStringLiteral("Gruppo_Sel"),
                              .frame = &Frame1,
                              .label = QStringLiteral("Gruppo"),
                              .statusHint = QStringLiteral("Gruppo di appartenenza dell'alunni"),
                              .grid = {.row = 0, .column = 0, .width = 5}});
  platform::CheckBox& No_Assicur_Sel = add<platform::CheckBox>({.name = QStringLiteral("No_Assicur_Sel"),
                                                                .frame = &Frame1,
                                                                .caption = QStringLiteral("Non Assicurati"),
                                                                .grid = {.row = 1, .column = 0}});
  platform::CheckBox& Gruppo_Sport_Sel =
      add<platform::CheckBox>({.name = QStringLiteral("Gruppo_Sport_Sel"),
                               .frame = &Frame1,
                               .caption = QStringLiteral("Gruppo_Sportivo"),
                               .grid = {.row = 1, .column = 1}});
  platform::CheckBox& Serv_Mensa_Sel = add<platform::CheckBox>({.name = QStringLiteral("Serv_Mensa_Sel"),
                                                                .frame = &Frame1,
                                                                .caption = QStringLiteral("Mensa"),
                                                                .grid = {.row = 1, .column = 2}});
  // A code of two to six characters ends up in exactly six: "ITA" is stored as "ITA" and three
  // blanks, and the last six characters of the item give it back.
  platform::ComboBox& Esonero_Sel = add<platform::ComboBox>({.name = QStringLiteral("Esonero_Sel"),
                                                             .frame = &Frame1,
                                                             .label = QStringLiteral("Esoneri"),
                                                             .grid = {.row = 2, .column = 0, .width = 50}});
  // Filled in the same pass and with the same items as Esonero_Sel, so a change to that query or
  // item format affects both.
  platform::ComboBox& Attivita_Alt_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Attivita_Alt_Sel"),
                               .frame = &Frame1,
                               .label = QStringLiteral("Attività alternativa"),
                               .grid = {.row = 3, .column = 0, .width = 50}});
  // The last two characters of the item are taken, so the code must have two: "Assolto - 01" gives
  // "01". The two contribution lists work alike with four.
  platform::ComboBox& Obbligo_Form_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Obbligo_Form_Sel"),
                               .frame = &Frame1,
                               .label = QStringLiteral("Assolv.Obbligo Form."),
                               .grid = {.row = 4, .column = 0, .width = 40}});
  platform::ComboBox& Contrib_Sit_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Contrib_Sit_Sel"),
                               .frame = &Frame1,
                               .label = QStringLiteral("Contributi Situazione"),
                               .grid = {.row = 5, .column = 0, .width = 40}});
  platform::ComboBox& Contrib_Ese_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Contrib_Ese_Sel"),
                               .frame = &Frame1,
                               .label = QStringLiteral("Contributi Esenzioni"),
                               .grid = {.row = 6, .column = 0, .width = 40}});
  platform::Frame& Frame2 = add<platform::Frame>(
      {.name = QStringLiteral("Frame2"), .caption = QStringLiteral("Trasferimenti"), .grid = {.row = 1}});
  // Stored by list number, not by code, in one place. The numbers now run from 0 to 4; a number 10
  // would be cut to "1" and read as a transfer.
  platform::ComboBox& Causa_Cess_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Causa_Cess_Sel"),
                               .frame = &Frame2,
                               .label = QStringLiteral("Causa Trasferimento"),
                               .grid = {.row = 0, .column = 0, .width = 40}});
  platform::TextBox& Scuola_Dest_Sel = add<platform::TextBox>({.name = QStringLiteral("Scuola_Dest_Sel"),
                                                               .frame = &Frame2,
                                                               .label = QStringLiteral("Scuola Destinazione"),
                                                               .grid = {.row = 1, .column = 0, .width = 12}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 2, .column = 0}});
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 2, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // The lists, each filled from its table of VOVED (the causes of leaving from a fixed list).
  void Leggi_Esoneri();
  void Leggi_Obbligo_Formativo();
  // A failure on the first list leaves the second unread. A list is emptied once its query has
  // opened, so a query that cannot open leaves the old items.
  void Leggi_Sit_Contrib_Esoneri();
  // The order is part of the stored data: item 1, the transfer, is also the one
  // aggiornaDestinazione tests for.
  void Leggi_Causa_Cessaz();

 protected:
  void onLoad() override;

 private:
  // Trims, then pads to four characters: " A1" becomes "A1" and two blanks, while a blank entry
  // becomes empty rather than four blanks.
  void lasciaGruppo();
  // Clears the status text last, so that a change raised by setting the box cannot leave its hint
  // standing.
  void lasciaScuola();
  // Any cause other than item 1 erases the school before disabling the box, so a code typed for a
  // transfer is not stored with another cause.
  void aggiornaDestinazione();
  void conferma();
  // Leaves the print arrays alone and the window open, so a selection confirmed earlier stays in
  // force until "&Ok" replaces it.
  void annulla();

  platform::Ambiente& ambiente_;
  output::Array_Stampa& arrays_;
};

}  // namespace prints::students
