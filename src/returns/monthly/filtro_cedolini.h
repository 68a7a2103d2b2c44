#pragma once

// Which monthly payroll rows (tb_sti_rst_mas) belong to a run of the monthly returns: the year and
// month of the return, the institute, the surname range, the pay structure, the structures the
// DMA leaves out and the appointment type. It only answers: nothing is moved or written.

#include "returns/monthly/scelte_elenco.h"

#include <QString>

#include <functional>

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

namespace returns {

// The columns of a payroll row the filter tests.
struct Riga_Cedolino {
  QString fs_rst_anno;
  QString fs_rst_mese;
  QString fs_rst_istl_id;
  QString fs_rst_dip_id;
  QString fs_rst_strl_id;
  QString fs_rst_cat;
};

// The columns of the current row of `Gen`; 3021 when there is none.
Riga_Cedolino Riga_Da_Gen(const platform::db::Recordset& Gen);

// The code of the chosen structure: the entry's text before its first "-", trimmed.
QString Codice_Struttura_Scelta(const Scelte_Elenco& scelte);

// 0 when the row belongs to the run, 1 when the scan must pass it over. The employee's name is read
// only while a surname limit is set; an employee who is not there has the empty name.
int Filtra_Riga(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, const Riga_Cedolino& riga);

// The same for the current row of the scan's recordset: without a current row the answer is 1,
// silently; another error reading it is told and the row passed over.
void FiltraSelezioni(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                     const platform::db::Recordset& Gen, int& salta);
// The same for the row that `leggi` reads off the current row (a reader that knows where the fields
// stand, in the order of Riga_Da_Gen and with its errors).
void FiltraSelezioni(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                     const std::function<Riga_Cedolino()>& leggi, int& salta);

}  // namespace returns
