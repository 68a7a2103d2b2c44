#pragma once

// The DMA path of a run's preparation: the DMA folders under the output folder, the log of the
// month (or of the year) and, on request, a month started afresh. The output folder itself is made
// by the run's own preparation before this.

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::dma {

struct Archivi_DMA {
  QString Path_Files;  // the output folder as the parameters write it ("C:\EXPORT\")
  QString Istituto;    // the institute id of the parameters
  QString Anno;        // the year as typed
  int Mese = 1;        // 1 to 12, or 13 for the whole year
  bool Azzera = false;
  bool Riepilogo = false;
  QString Titolo;  // the window's caption
};

// "DMA_MM_YYYY.LOG" under the DMA log folder, as the parameters write paths.
QString Nome_Log_DMA(const Archivi_DMA& a);

// Makes "DMA\" and "DMA\TMP\" under the output folder (one level each), creates the log when
// missing (an existing one keeps its records) and, with `Azzera` or `Riepilogo`, starts afresh: a
// whole-year summary deletes only the year's log; `Azzera` alone deletes the institute's rows of the
// month from tb_sti_st_mod_dma and tb_sti_st_mod_t, but the payment slips (group "0014"), in one
// transaction, and then the log. A disk that is protected or full is told with "Riprova" and
// "Annulla"; giving up, or a delete that fails (told, nothing deleted, the log kept), gives 1 and
// the run stops. 0 when the run may go on.
int Verifica_Archivi_DMA(platform::Ambiente& ambiente, const Archivi_DMA& a);

}  // namespace returns::dma
