#pragma once

#include <QString>

#include <functional>

namespace prints::staff {

class QVDISTDI;

// The parts of the staff print window that come with the field dialogs and the TFR export: the
// pickers of the services, absences and accounting fields, the widths dialog, the export dialog and
// the export run. A button whose dialog is missing stays disabled; a run without the export hooks
// never enters the export mode.
struct Estensioni_QVDISTDI {
  // Each shows its dialog modally over the window; the dialog talks to it through its print arrays.
  std::function<void(QVDISTDI&)> Servizi;
  std::function<void(QVDISTDI&)> Assenze;
  std::function<void(QVDISTDI&)> Contabi;
  std::function<void(QVDISTDI&)> ParStDi;
  std::function<void(QVDISTDI&)> MediaSof;

  // The export run: header lines 5, 6 and 8 of its control list, one employee (puts "Fine" in the
  // line when the export cannot go on), and the files at the end of the pass.
  std::function<void(QVDISTDI&)> Intesta_x_Export;
  std::function<void(QVDISTDI&, QString& riga)> Export_Servizi_Assenze;
  std::function<void(QVDISTDI&)> Scrivi_Files_Export;
};

// What the window gets when it is opened from the menu.
Estensioni_QVDISTDI Estensioni_Predefinite();

}  // namespace prints::staff
