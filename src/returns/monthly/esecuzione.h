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

// One run of the "Dma1" or "UniEMens-Dma2" job as the window is set, with a DMA branch made by the
// factory the window registered: "Dma1" runs the DMA pass; "UniEMens-Dma2" the UniEmens pass and
// then the DMA pass on the same device (only the DMA pass with "Dma da Periodi Pregressi (V1)").
void Esegui_Corsa_Dma(QVSTDM10& f);

}  // namespace returns::monthly
