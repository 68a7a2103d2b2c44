#pragma once

// The run behind "&OK" of the monthly-returns window: the checks of the choices and of the year's
// parameters, the listing's device, the payroll scan with its end, the offer to correct the INPS
// hours, and the device closed.

namespace returns::monthly {

class QVSTDM10;

// One run of the "DM10/M" job as the window is set.
void Esegui_Corsa_DM10(QVSTDM10& f);

// One run of the "EMENS" or "UniEMens" job as the window is set: the same run, with the element
// vocabulary checked, the calendar of the month, and each employee's XML return written when his
// rows are over.
void Esegui_Corsa_Xml(QVSTDM10& f);

}  // namespace returns::monthly
