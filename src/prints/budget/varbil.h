#pragma once

#include "output/dialogo_larghezze.h"
#include "platform/forms/form.h"

#include <QString>

#include <array>

namespace prints::budget {

class QVBISTMA;

// Areas of the budget-variation print in Campi_In_Stampa and Campi_Selezionati: the variation
// headers, the income rows, the expense rows.
inline constexpr int Area_Testate = 2;
inline constexpr int Area_Entrate = 3;
inline constexpr int Area_Uscite = 4;
// Columns of the headers and of each row group; width boxes in all.
inline constexpr int Colonne_Testate = 9;
inline constexpr int Colonne_Righe = 6;
inline constexpr int Caselle_Variazioni = 27;
// The first width box of each group: headers, programme income, project income, project expense.
inline constexpr int Primo_Lc_Testate = 0;
inline constexpr int Primo_Lc_Programma = 9;
inline constexpr int Primo_Lc_Entrate = 15;
inline constexpr int Primo_Lc_Uscite = 21;

// The caption of tick box n of a group (1 the headers, 2 the programme income, 3 the project income,
// 4 the project expense).
QString Didascalia_Variazione(int gruppo, int n);

// The budget-variation column dialog "Variazioni di Bilancio": which columns of the variation headers
// and of their rows the variation print shows, in the order they are ticked, and their widths. Run
// mode "E" shows the rows of the annual programme, run mode "U" the income and expense rows of the
// projects and activities. Its "&Ok" keeps one "0"/"1" flag per box in Campi_Selezionati(2) to (4);
// closing the window without it leaves the window's variation columns as they were.
class VarBil : public output::Dialogo_Larghezze {
 public:
  explicit VarBil(QVBISTMA& finestra);

  platform::Frame& Frm_Testate = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Testate"),
       .caption = QStringLiteral("Dati in stampa dalla Sezione Dati di Voved delle Variazioni di Bilancio"),
       .grid = {.row = 0, .column = 0, .columnSpan = 3}});
  platform::Frame& Frm_Programma =
      add<platform::Frame>({.name = QStringLiteral("Frm_Programma"),
                            .caption = QStringLiteral("Variazioni Entrate Pr.Annuale"),
                            .grid = {.row = 1, .column = 0}});
  platform::Frame& Frm_Entrate =
      add<platform::Frame>({.name = QStringLiteral("Frm_Entrate"),
                            .caption = QStringLiteral("Variazioni Entrate Prog.Attiv."),
                            .grid = {.row = 1, .column = 1}});
  platform::Frame& Frm_Uscite =
      add<platform::Frame>({.name = QStringLiteral("Frm_Uscite"),
                            .caption = QStringLiteral("Variazioni Uscite Prog.Attiv."),
                            .grid = {.row = 1, .column = 2}});

  platform::ControlArray<platform::CheckBox> Stampa1 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa1"), .frame = &Frm_Testate, .statusHint = QString()}, 0,
      Colonne_Testate - 1, [](platform::ControlSpec& spec) {
        spec.caption = Didascalia_Variazione(1, spec.index);
        spec.grid = {.row = spec.index % 3, .column = (spec.index / 3) * 2};
      });
  platform::ControlArray<platform::CheckBox> Stampa2 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa2"), .frame = &Frm_Programma, .statusHint = QString()}, 0,
      Colonne_Righe - 1, [](platform::ControlSpec& spec) {
        spec.caption = Didascalia_Variazione(2, spec.index);
        spec.grid = {.row = spec.index, .column = 0};
      });
  platform::ControlArray<platform::CheckBox> Stampa3 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa3"), .frame = &Frm_Entrate, .statusHint = QString()}, 0,
      Colonne_Righe - 1, [](platform::ControlSpec& spec) {
        spec.caption = Didascalia_Variazione(3, spec.index);
        spec.grid = {.row = spec.index, .column = 0};
      });
  platform::ControlArray<platform::CheckBox> Stampa4 = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Stampa4"), .frame = &Frm_Uscite, .statusHint = QString()}, 0,
      Colonne_Righe - 1, [](platform::ControlSpec& spec) {
        spec.caption = Didascalia_Variazione(4, spec.index);
        spec.grid = {.row = spec.index, .column = 0};
      });
  // Box n sits beside the tick of its column: 0-8 the headers, 9-14, 15-20 and 21-26 the row groups.
  platform::ControlArray<platform::TextBox> Lc_A = addArray<platform::TextBox>(
      {.name = QStringLiteral("Lc_A"),
       .hint = QStringLiteral("Numero caratteri riservati in stampa al campo"),
       .statusHint = QString()},
      0, Caselle_Variazioni - 1, [this](platform::ControlSpec& spec) {
        const int n = spec.index;
        if (n < Primo_Lc_Programma) {
          spec.frame = &Frm_Testate;
          spec.grid = {.row = n % 3, .column = (n / 3) * 2 + 1, .width = 2};
          return;
        }
        spec.frame = n < Primo_Lc_Entrate ? &Frm_Programma : n < Primo_Lc_Uscite ? &Frm_Entrate : &Frm_Uscite;
        spec.grid = {.row = (n - Primo_Lc_Programma) % Colonne_Righe, .column = 1, .width = 2};
      });
  platform::Button& Lc_A_Ok = add<platform::Button>(
      {.name = QStringLiteral("Lc_A_Ok"),
       .caption = QStringLiteral("Default"),
       .hint = QStringLiteral("Riporta la lunghezza dei campi in stampa ai valori predefiniti"),
       .statusHint = QString(),
       .grid = {.row = 2, .column = 0}});
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .caption = QStringLiteral("&Ok"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 2, .column = 1}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 2, .column = 2}});
  platform::StatusPanel& pannello =
      add<platform::StatusPanel>({.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0}});

  int OkVrCam = 0;

  // Keeps the widths as the boxes show them, in the window and in the shared settings.
  void Salva_Len_Campi();

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  // The ticks of a group, the list they edit and the first width box of the group.
  platform::ControlArray<platform::CheckBox>& gruppo(int g);
  static int area(int g);
  void clic(int g, int n);
  void spunta(int g, const QString& selezionati, const QString& codici);
  QString flag(int g);
  void ok();
  void annulla();

  QVBISTMA& finestra_;
  bool uscite_ = false;
  bool confermato_ = false;
  // The window's variation columns when the dialog opened, given back when it closes without "&Ok".
  std::array<QString, 3> campiInStampa_;
  std::array<QString, 3> campiSelezionati_;
};

// "Variazioni Bilancio": shows the dialog modally over the window.
void Apri_VarBil(QVBISTMA& finestra);

}  // namespace prints::budget
