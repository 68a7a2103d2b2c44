/*
 * Builds a selection window from its member initialisers: each control is created through the base
 * class and kept as a reference, in order of declaration. The base is constructed first, then the
 * controls, and last the environment, the print arrays and the time fractions, so an initialiser
 * can use just what stands above it. The choices live in the controls until they are confirmed,
 * when they become one string of fixed places in the print arrays. The list of schools depends on
 * two other choices, the province and the school order.
 */
#pragma once

#include "output/array_stampa.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

namespace platform {
// A declaration is enough because the class keeps just a reference; code that calls the
// environment's methods needs platform/ambiente/ambiente.h.
class Ambiente;
}

namespace prints::students {

// "Selezione da Curricolo": the curriculum and enrolment data a student print is restricted to.
// It opens with nothing chosen; "&Ok" writes the whole selection, 78 characters, into
// Selezioni_Stampa(1) of the window's print arrays and closes; "&Annulla" resets the choices but the
// timetable, the date and the time fraction; closing the window writes nothing.
//
//   1 enrolled for the nth time   2 external students     3-4 province of origin   5-6 school order
//   7-16 school of origin         17-20 provided with     21-24 study plan         25-27 outcome
//   28-29 sign and 30-33 mark ("000000" for neither)      34-39 insured, sports group, canteen,
//   after-canteen, pre-school, post-school               40-43 "0000"             44-46 group
//   47-50 transport               51-60 optional activity 61-65 weekly timetable and hours
//   66-75 first day of attendance as typed ("0000000000" none)   76-78 time fraction
class Sel_Curr : public platform::Form {
 public:
  // `frazioniTemporali`: the items of the window's list of time fractions, each beginning with the
  // fraction's code.
  Sel_Curr(platform::Ambiente& ambiente, output::Array_Stampa& arrays, QStringList frazioniTemporali);

  // Must stay above the controls that take &Frame1: a reference cannot be used before it is bound.
  // Having no frame of its own, it is placed on the window's grid, while its controls have rows
  // and columns inside it.
  platform::Frame& Frame1 = add<platform::Frame>({.name = QStringLiteral("Frame1"), .grid = {.row = 0}});
  // The choice has a single place in the selection, so its value must be one character: "9" fits,
  // "10" does not.
  platform::ComboBox& N_Volta_Sel = add<platform::ComboBox>({.name = QStringLiteral("N_Volta_Sel"),
                                                             .frame = &Frame1,
                                                             .label = QStringLiteral("Iscritto per la"),
                                                             .grid = {.row = 0, .column = 0, .width = 4}});
  platform::Label& Lbl_Volta = add<platform::Label>({.name = QStringLiteral("Lbl_Volta"),
                                                     .frame = &Frame1,
                                                     .caption = QStringLiteral("^volta"),
                                                     .grid = {.row = 0, .column = 1}});
  platform::CheckBox& Esterni_Sel =
      add<platform::CheckBox>({.name = QStringLiteral("Esterni_Sel"),
                               .frame = &Frame1,
                               .caption = QStringLiteral("Alunni Esterni/Privatisti"),
                               .grid = {.row = 0, .column = 2}});
  // Two characters, places 3-4. With the two of the school order they form the first four
  // characters by which the schools are looked up.
  platform::ComboBox& Prov_Pr_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Prov_Pr_Sel"),
                               .frame = &Frame1,
                               .label = QStringLiteral("Provenienza PR"),
                               .hint = QStringLiteral("Provincia della Scuola di provenienza"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0, .width = 4}});
  platform::ComboBox& Prov_Tp_Sel = add<platform::ComboBox>({.name = QStringLiteral("Prov_Tp_Sel"),
                                                             .frame = &Frame1,
                                                             .label = QStringLiteral("Tipo"),
                                                             .hint = QStringLiteral("Ordine di Scuola"),
                                                             .statusHint = QString(),
                                                             .grid = {.row = 1, .column = 1, .width = 4}});
  // Its items depend on Prov_Pr_Sel and Prov_Tp_Sel: with province "MI" and order "EE" the list
  // holds the schools whose code begins "MIEE". A full code takes ten places, 7-16, so the
  // selection carries the province and the order a second time inside it.
  platform::ComboBox& Prov_Sc_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Prov_Sc_Sel"),
                               .frame = &Frame1,
                               .hint = QStringLiteral("Codice Meccanografico della Scuola di provenienza"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 2, .width = 50}});
  // The width on the window and the width in the selection are unrelated: the box is 40 wide, but
  // its choice takes four places, 17-20.
  platform::ComboBox& FornitoDi_Sel = add<platform::ComboBox>({.name = QStringLiteral("FornitoDi_Sel"),
                                                               .frame = &Frame1,
                                                               .label = QStringLiteral("Fornito di:"),
                                                               .grid = {.row = 2, .column = 0, .width = 40}});
  platform::ComboBox& Piano_Studi_Sel =
      add<platform::ComboBox>({.name = QStringLiteral("Piano_Studi_Sel"),
                               .frame = &Frame1,
                               .label = QStringLiteral("Piano Studio"),
                               .grid = {.row = 3, .column = 0, .width = 40}});
  platform::ComboBox& Esito_Sel = add<platform::ComboBox>({.name = QStringLiteral("Esito_Sel"),
                                                           .frame = &Frame1,
                                                           .label = QStringLiteral("Esito"),
                                                           .grid = {.row = 4, .column = 0, .width = 40}});
  // Sign and mark are two controls but one group of six places: two for the sign at 28-29, four
  // for the mark at 30-33, with "000000" when neither is given.
  platform::ComboBox& Segno_Voto_Sel = add<platform::ComboBox>({.name = QStringLiteral("Segno_Voto_Sel"),
                                                                .frame = &Frame1,
                                                                .label = QStringLiteral("Voto:"),
                                                                .grid = {.row = 5, .column = 0, .width = 4}});
  platform::ComboBox& Voto_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Voto_Sel"), .frame = &Frame1, .grid = {.row = 5, .column = 1, .width = 6}});

  // Must precede Altri_F and the other controls that take &Frame2, for the same reason as Frame1.
  platform::Frame& Frame2 = add<platform::Frame>(
      {.name = QStringLiteral("Frame2"), .caption = QStringLiteral("Altri Filtri"), .grid = {.row = 1}});
  // Creates the boxes with indices 0 to 3; 4 and 5 join the array further down. The lambda
  // captures nothing, which is why descriviAltriF is static, and it hands over the specification
  // alone, so whatever tells one box from another has to be read from there. The six boxes
  // correspond to the six places 34-39.
  platform::ControlArray<platform::CheckBox> Altri_F =
      addArray<platform::CheckBox>({.name = QStringLiteral("Altri_F"), .frame = &Frame2}, 0, 3,
                                   [](platform::ControlSpec& spec) { descriviAltriF(spec); });
  // Takes three places here, 44-46, whereas the group in "Altre Selezioni" takes four, so the two
  // strings cannot be read with the same positions.
  platform::TextBox& Gruppo = add<platform::TextBox>(
      {.name = QStringLiteral("Gruppo"),
       .frame = &Frame2,
       .label = QStringLiteral("Gruppo"),
       .hint = QStringLiteral("Limita la stampa ai soli alunni appartenenti al gruppo selelzionato"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 0, .width = 4}});
  // The five places 61-65 hold the timetable option and the weekly hours together.
  // Sostituisci_Campi splits a timetable value after its third character: "A0130" would give
  // option "A01" and 30 hours.
  platform::ComboBox& Orario = add<platform::ComboBox>(
      {.name = QStringLiteral("Orario"),
       .frame = &Frame2,
       .label = QStringLiteral("Orario Sett."),
       .hint = QStringLiteral("Limita la stampa ai soli alunni che svolgono l'orario selezionato. Fare "
                              "Attenzione all'Ordone Scuola a fianco del codice selezionato"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 1, .width = 42}});
  // Despite its name this is the first day of attendance. The text goes into the selection as
  // typed, and a full "dd/mm/yyyy" fills its ten places, 66-75, exactly.
  platform::DateBox& Data_Stampa = add<platform::DateBox>({.name = QStringLiteral("Data_Stampa"),
                                                           .frame = &Frame2,
                                                           .label = QStringLiteral("DT Inizio Freq."),
                                                           .hint = QStringLiteral("Data di Inizio Frequenza"),
                                                           .statusHint = QStringLiteral("Data di Stampa"),
                                                           .grid = {.row = 4, .column = 0}});
  platform::ComboBox& Lista_Fraz_Temp =
      add<platform::ComboBox>({.name = QStringLiteral("Lista_Fraz_Temp"),
                               .frame = &Frame2,
                               .label = QStringLiteral("Fraz.Temp."),
                               .hint = QStringLiteral("Lista Frazioni Temporali"),
                               .statusHint = QString(),
                               .grid = {.row = 4, .column = 1, .width = 30}});
  // The last two services come after the time fraction in the tab order.
  platform::CheckBox& Altri_F4 = Altri_F.add(add<platform::CheckBox>(altroF(4)));
  // The array must already exist here, since the new box is first created on the window and then
  // appended to it. Declaring this above Altri_F4 would swap the two in the array as well as in
  // the tab order.
  platform::CheckBox& Altri_F5 = Altri_F.add(add<platform::CheckBox>(altroF(5)));
  platform::ComboBox& Trasporto = add<platform::ComboBox>(
      {.name = QStringLiteral("Trasporto"),
       .frame = &Frame2,
       .label = QStringLiteral("Trasporto"),
       .hint = QStringLiteral("Limita la stampa ai soli alunni che utilizzano il mezzo selezionato"),
       .statusHint = QString(),
       .grid = {.row = 5, .column = 0, .width = 30}});
  // One choice here, in ten places, although a school situation has eight activity columns,
  // fs_sit_att1 to fs_sit_att8, as Sostituisci_Campi writes them.
  platform::ComboBox& Attivita_OF = add<platform::ComboBox>(
      {.name = QStringLiteral("Attivita_OF"),
       .frame = &Frame2,
       .label = QStringLiteral("Attività O/F"),
       .hint = QStringLiteral("Limita la stampa ai soli alunni che svolgono l'attività selezionata. Fare "
                              "Attenzione all'Ordone Scuola a fianco del codice selezionato"),
       .statusHint = QString(),
       .grid = {.row = 5, .column = 1, .width = 40}});
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 2, .column = 0}});
  // Not a full reset: pressing "&Ok" after it still writes the timetable, the date and the time
  // fraction chosen before.
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 2, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // The lists, each filled from its table of VOVED.
  void Leggi_Province();
  void Leggi_Tipi_Scuole();
  void Leggi_Fornito_Di();
  void Leggi_Piani_Studio();
  void Leggi_Esiti();
  void Leggi_Voti();
  void Leggi_Mezzi_Trasporto();
  void Leggi_Attivita_Opzionali();
  void Leggi_Orario();
  // The schools whose code begins with the province and the school order.
  void Leggi_Scuole(const QString& provincia, const QString& ordine);

 protected:
  void onLoad() override;

 private:
  static void descriviAltriF(platform::ControlSpec& spec);
  // Runs while the controls are still being built, for Altri_F4 and Altri_F5. It may use Frame2,
  // which is already bound, but not ambiente_, arrays_ or frazioniTemporali_, which are
  // initialised later.
  platform::ControlSpec altroF(int indice) const;
  void lasciaTipo();
  void aggiornaVoto();
  // The places are positional and must add up to 78. Widening one field moves every later one: a
  // fourth character for the outcome, 25-27, would push the group from 44 to 45 and break whoever
  // reads the old places. No control feeds places 40-43, which stay "0000".
  void conferma();
  void annulla();

  platform::Ambiente& ambiente_;
  // A reference to the caller's arrays, which must outlive the window. This selection takes
  // element 1 and that of "Altre Selezioni" element 2, so the two do not overwrite each other.
  output::Array_Stampa& arrays_;
  // The window's own list. The code stands at the beginning of an item here, unlike the lists of
  // "Altre Selezioni", where it is cut from the end.
  QStringList frazioniTemporali_;
};

}  // namespace prints::students
