#pragma once

#include "output/array_stampa.h"
#include "output/dialogo_larghezze.h"
#include "platform/forms/form.h"

#include <array>

namespace platform {
class Ambiente;
}

namespace payroll {

// The dialog "Parametri definizione Stampe": the print width of every field of the general,
// withholding-field, salary-item and service-period sections of the payroll prints, each with a
// "Default" button. Its "&Ok" keeps them in the print arrays it is given and in the shared
// settings file; the close box writes nothing. The liquidation-summary window shows it too.
class ParStSt : public output::Dialogo_Larghezze {
 public:
  ParStSt(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frame1 =
      add<platform::Frame>({.name = QStringLiteral("Frame1"),
                            .caption = QStringLiteral("Lunghezza campi da Generale/Riepilogo"),
                            .grid = {.row = 0, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_A = larghezze(QStringLiteral("Lc_A"), Frame1, 39);
  platform::Button& Lc_A_Ok = predefinito(QStringLiteral("Lc_A_Ok"), Frame1, 39);

  platform::Frame& Frame2 = add<platform::Frame>({.name = QStringLiteral("Frame2"),
                                                  .caption = QStringLiteral("Lunghezza campi da ritenute"),
                                                  .grid = {.row = 1, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_B = larghezze(QStringLiteral("Lc_B"), Frame2, 9);
  platform::Button& Lc_B_Ok = predefinito(QStringLiteral("Lc_B_Ok"), Frame2, 9);

  platform::Frame& Frame3 =
      add<platform::Frame>({.name = QStringLiteral("Frame3"),
                            .caption = QStringLiteral("Lunghezza campi da voci retributive e Liquidazioni"),
                            .grid = {.row = 2, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_C = larghezze(QStringLiteral("Lc_C"), Frame3, 14);
  platform::Button& Lc_C_Ok = predefinito(QStringLiteral("Lc_C_Ok"), Frame3, 14);

  platform::Frame& Frame4 = add<platform::Frame>({.name = QStringLiteral("Frame4"),
                                                  .caption = QStringLiteral("Lunghezza campi da periodi"),
                                                  .grid = {.row = 3, .column = 0}});
  platform::ControlArray<platform::TextBox> Lc_D = larghezze(QStringLiteral("Lc_D"), Frame4, 9);
  platform::Button& Command1 = predefinito(QStringLiteral("Command1"), Frame4, 9);

  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"), .caption = QStringLiteral("&Ok"), .grid = {.row = 4, .column = 0}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // The widths a "Default" button puts in place, by section (general, withholding fields, salary
  // items, periods).
  static const std::array<QString, 4>& Larghezze_Default();

 protected:
  void onLoad() override;

 private:
  void conferma();

  platform::Ambiente& ambiente_;
  output::Array_Stampa& arrays_;
  std::array<platform::ControlArray<platform::TextBox>*, 4> sezioni_{};
};

// Shows ParStSt modally over the print arrays of a window.
void Mostra_ParStSt(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

}  // namespace payroll
