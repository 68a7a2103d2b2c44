/*
 * Lays out a form in which each control is a member created by its own initializer, with its grid
 * position beside it. Controls of the same index form one row: ten rows of salary items above,
 * nine of qualifications below. The constructor attaches the handlers, onLoad fills the rows from
 * the print arrays and onUnload carries them back there and to the ini file. Mostra_ParCnl03 runs
 * the whole cycle in one call, and the caller finds the result in the arrays it passed.
 */
#pragma once

// "Parametri per il calcolo degli arretrati su Retribuzioni": the salary items that make up the pay
// on which the 2005 contract arrears are due, the VOVED code of each of nine staff qualifications
// and their monthly increases from 01-01-04 and 01-02-05. Every closing writes the four keys.

#include "output/array_stampa.h"
#include "platform/forms/form.h"

namespace platform {
class Ambiente;
}

namespace prints::payroll {

// The row index is also the position in the stored strings: codes start at i * 4 and increases at
// i * 6. Swapping two captions would therefore give saved values another meaning. Ambiente and the
// arrays are held by reference and must outlive the dialog.
class Dialogo_ParCnl03 : public platform::Form {
 public:
  // Only attaches limits and handlers; the boxes stay empty until onLoad.
  Dialogo_ParCnl03(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  // The salary items above, the qualifications below: one column each for the captions, the codes,
  // the descriptions (a qualification's may be long) and the two increases.
  platform::Label& Intesta_Voci = add<platform::Label>({.name = QStringLiteral("Intesta_Voci"),
                                                        .caption = QStringLiteral("Voce retributiva"),
                                                        .grid = {.row = 0}});
  platform::Label& Intesta_Cod_Voci = add<platform::Label>({.name = QStringLiteral("Intesta_Cod_Voci"),
                                                            .caption = QStringLiteral("Codice"),
                                                            .grid = {.row = 0, .column = 1}});
  platform::Label& Intesta_Des_Voci = add<platform::Label>({.name = QStringLiteral("Intesta_Des_Voci"),
                                                            .caption = QStringLiteral("Descrizione"),
                                                            .grid = {.row = 0, .column = 2}});
  // Both bounds are included, so 0 to 9 makes ten labels, and testi needs a text for each index.
  platform::ControlArray<platform::Label> Des_Comp =
      addArray<platform::Label>({.name = QStringLiteral("Des_Comp")}, 0, 9, [](platform::ControlSpec& spec) {
        // Rows 7 to 9 show just their number, yet their codes are loaded and saved like the
        // others.
        static const char* const testi[] = {"0 - Stipendio",
                                            "1 - 13^ su Stipendio",
                                            "2 - Ferie",
                                            "3 - Ore Eccedenti",
                                            "4 - 13^ su Ore Ecced.",
                                            "5 - Ore Supplenza",
                                            "6 - Ind. di Maternità",
                                            "7 - ",
                                            "8 - ",
                                            "9 - "};
        // Read as UTF-8 because of the accented letter in "Ind. di Maternità".
        spec.caption = QString::fromUtf8(testi[spec.index]);
        // Row 0 has the headings, so item i stands in row i + 1 and item 9 in row 10.
        spec.grid = {.row = spec.index + 1, .column = 0, .width = 22};
      });
  // Item codes are kept as four digits with leading zeros; "0000" marks a row not in use.
  platform::ControlArray<platform::TextBox> Cod_Comp = addArray<platform::TextBox>(
      {.name = QStringLiteral("Cod_Comp")}, 0, 9,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 1, .column = 1, .width = 5}; });
  // Filled by the lookup on loading and whenever the code box is left.
  platform::ControlArray<platform::Label> Des_Voved = addArray<platform::Label>(
      {.name = QStringLiteral("Des_Voved")}, 0, 9,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 1, .column = 2, .width = 30}; });

  // Row 11 is the first one free under the items. Adding an item means moving this block and the
  // button down, and widening the stored string.
  platform::Label& Intesta_Qualifiche =
      add<platform::Label>({.name = QStringLiteral("Intesta_Qualifiche"),
                            .caption = QStringLiteral("Qualifica retributiva"),
                            .grid = {.row = 11}});
  platform::Label& Intesta_Cod_Qual = add<platform::Label>({.name = QStringLiteral("Intesta_Cod_Qual"),
                                                            .caption = QStringLiteral("Codice"),
                                                            .grid = {.row = 11, .column = 1}});
  platform::Label& Intesta_Des_Qual =
      add<platform::Label>({.name = QStringLiteral("Intesta_Des_Qual"),
                            .caption = QStringLiteral("Descrizione qualifica"),
                            .grid = {.row = 11, .column = 2}});
  // The year in the name is not the one on screen: this column holds the increases from 01-01-04,
  // saved as Aum_010104.
  platform::Label& Intesta_Aum_2002 = add<platform::Label>({.name = QStringLiteral("Intesta_Aum_2002"),
                                                            .caption = QStringLiteral("dal 01-01-04"),
                                                            .grid = {.row = 11, .column = 3}});
  // Likewise the column from 01-02-05, saved as Aum_010205.
  platform::Label& Intesta_Aum_2003 = add<platform::Label>({.name = QStringLiteral("Intesta_Aum_2003"),
                                                            .caption = QStringLiteral("01-02-05"),
                                                            .grid = {.row = 11, .column = 4}});
  platform::ControlArray<platform::Label> Des_Qual =
      addArray<platform::Label>({.name = QStringLiteral("Des_Qual")}, 0, 8, [](platform::ControlSpec& spec) {
        // These nine texts follow the order of the codes in Parametri_Form[3].
        static const char* const testi[] = {
            "Coll. Scolastico",      "Coll. Scol.Istruttore", "Assistente Amm.vo",
            "Coord. Amministrativo", "Direttore S.G.A.",      "Doc. Scuola Mat./Ele",
            "Doc. Dipl. II Grado",   "Doc. Scuola Media",     "Doc.Laureato II Grad"};
        spec.caption = QString::fromUtf8(testi[spec.index]);
        // Qualification i stands in row i + 12, the last one in row 20.
        spec.grid = {.row = spec.index + 12, .column = 0, .width = 22};
      });
  // Text codes, saved with blanks on the right up to four characters.
  platform::ControlArray<platform::TextBox> Cod_Qual = addArray<platform::TextBox>(
      {.name = QStringLiteral("Cod_Qual")}, 0, 8,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 12, .column = 1, .width = 5}; });
  platform::ControlArray<platform::Label> Des_Q_Voved = addArray<platform::Label>(
      {.name = QStringLiteral("Des_Q_Voved")}, 0, 8,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 12, .column = 2, .width = 30}; });
  // Nine values of six characters make the 54 of Parametri_Form[4].
  platform::ControlArray<platform::TextBox> Apm_2002 = addArray<platform::TextBox>(
      {.name = QStringLiteral("Apm_2002")}, 0, 8,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 12, .column = 3, .width = 7}; });
  // Same format, in Parametri_Form[5].
  platform::ControlArray<platform::TextBox> Apm_2003 = addArray<platform::TextBox>(
      {.name = QStringLiteral("Apm_2003")}, 0, 8,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 12, .column = 4, .width = 7}; });
  // Row 21 is just below the last qualification.
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 21, .column = 4}});

  // The descriptions of a salary item and of a qualification; "" with "Il codice indicato non
  // Esiste" when the code is not there.
  QString Leggi_Id_Voce_Retrib(const QString& codice);
  QString Leggi_Id_Qual_Retrib(const QString& codice);

 protected:
  // A stored code that is no longer in its table brings up the message during loading; the code
  // stays in its box with an empty description.
  void onLoad() override;
  // Codes are saved without another lookup; increases are checked once more.
  void onUnload() override;

 private:
  // Common part of the two lookups; nomeSub is the name shown with an error.
  QString leggi(const QString& sql, const QString& codice, const QString& nomeSub);

  platform::Ambiente& ambiente_;
  // Elements 2 to 5 are read on loading and replaced on closing.
  output::Array_Stampa& arrays_;
};

// An increase as the dialog takes it: digits with at most one ",".
bool Aumento_Ammesso(const QString& testo);

// Closing the dialog has changed arrays by the time this returns.
void Mostra_ParCnl03(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

}  // namespace prints::payroll
