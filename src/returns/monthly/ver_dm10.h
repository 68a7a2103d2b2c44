#pragma once

// "Riepilogo Contributi a Debito DM10": the review of the month's DM10 totals before the totals
// block prints them and the DM10/M files carry them. The user may correct the contributions due and
// the counts of men and women of full-time, part-time and accessory pay; each kind changed is
// marked for the listing.

#include "platform/forms/form.h"
#include "returns/monthly/totali_elenco.h"

#include <QString>

#include <array>
#include <optional>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

class VerDm10 : public platform::Form {
 public:
  static inline const QString Titolo = QStringLiteral("Riepilogo Contributi a Debito DM10");

  VerDm10(platform::Ambiente& ambiente, Totali_Elenco& totali);

  // The "TOTALI" row: 0 pay, 1 contributions due, 2 men, 3 women.
  const std::array<double, 4>& Totali_Colonna() const { return totaliColonna_; }
  // Recomputes the "TOTALI" cell of column 2 (contributions), 3 (men) or 4 (women) from the boxes.
  void Agg_Totali(int colonna);

  platform::Frame& frm_Dm10 = add<platform::Frame>({.name = QStringLiteral("frm_Dm10"), .grid = {.row = 0, .column = 0}});
  // 0-4 the column titles, 5-8 the row titles, 9-12 the cells of the "TOTALI" row.
  platform::ControlArray<platform::Label> des_Lb = addArray<platform::Label>(
      {.name = QStringLiteral("des_Lb"), .frame = &frm_Dm10}, 0, 12, [](platform::ControlSpec& spec) {
        static const char* const titoli[] = {"Tipo compenso", "Retribuzione", "Contrib.a Debito", "Maschi",
                                             "Femmine",       "Full-Time",    "Part-Time",        "Comp.Accessori",
                                             "TOTALI"};
        if (spec.index <= 8) spec.caption = QString::fromUtf8(titoli[spec.index]);
        if (spec.index <= 4) {
          spec.grid = {.row = 0, .column = spec.index};
        } else if (spec.index <= 8) {
          spec.grid = {.row = spec.index - 4, .column = 0};
        } else {
          spec.grid = {.row = 4, .column = spec.index - 8, .width = 12};
        }
      });
  platform::ControlArray<platform::TextBox> Dm10_R = addArray<platform::TextBox>(
      {.name = QStringLiteral("Dm10_R"), .frame = &frm_Dm10}, 0, 2,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 1, .column = 1, .width = 12}; });
  platform::ControlArray<platform::TextBox> DM10_C = addArray<platform::TextBox>(
      {.name = QStringLiteral("DM10_C"), .frame = &frm_Dm10, .hint = QStringLiteral("Importo dei contributi a debito")},
      0, 2, [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 1, .column = 2, .width = 12}; });
  platform::ControlArray<platform::TextBox> DM10_M = addArray<platform::TextBox>(
      {.name = QStringLiteral("DM10_M"), .frame = &frm_Dm10, .hint = QStringLiteral("Numero dipendenti Maschi")}, 0, 2,
      [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 1, .column = 3, .width = 5}; });
  platform::ControlArray<platform::TextBox> DM10_F = addArray<platform::TextBox>(
      {.name = QStringLiteral("DM10_F"), .frame = &frm_Dm10, .hint = QStringLiteral("Numero dipendenti Femmine")},
      0, 2, [](platform::ControlSpec& spec) { spec.grid = {.row = spec.index + 1, .column = 4, .width = 5}; });
  platform::Button& CmdOK = add<platform::Button>({.name = QStringLiteral("CmdOK"),
                                                   .caption = QStringLiteral("&Ok"),
                                                   .hint = QStringLiteral("Conferma le variazioni apportate"),
                                                   .grid = {.row = 1, .column = 0}});

 protected:
  void onLoad() override;

 private:
  platform::TextBox& casella(int colonna, int riga);
  bool lascia(int colonna, int riga);
  void ok();

  platform::Ambiente& ambiente_;
  Totali_Elenco& totali_;
  std::array<double, 4> totaliColonna_{};
  // The values the boxes showed at the load, by column (2 to 4) and row.
  std::array<std::array<double, 3>, 5> mostrati_{};
};

// Shows the review modally over `totali`; "&Ok" stores the boxes and the marks, any other close
// changes nothing.
void Mostra_VerDm10(platform::Ambiente& ambiente, Totali_Elenco& totali);

// A box's text as a number: empty is 0; digits with at most one "," (the key filter lets "+" and
// more "," through); nothing for any other text.
std::optional<double> Valore_Casella_DM10(const QString& testo);

}  // namespace returns::monthly
