#pragma once

// The saved rows of one employee across the stored lists: the walk that both the listing per
// employee and the holiday recount of the supply-teacher salaries go through.

#include "payroll/central/ricerca_lista_cu.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace payroll::cedolino_unico {

class QVSTGECU;

// The boxes of the window that select the saved lists, and the surname range of the print.
struct Selezione_Liste_CU {
  int area = 0;  // Tp_Opz: the lists of that run mode only
  QString anno;  // "9999" every year
  QString mese, capitolo, piano, compenso;
  QString da_nome, a_nome;  // T_Sel(23), T_Sel(24)

  static Selezione_Liste_CU Da_Finestra(const QVSTGECU& f);
  // Both ends of the range begin with "99999": the beneficiaries without employee record only.
  bool solo_non_codificati() const;
};

// One saved row of the employee, with the header of its list.
struct Riga_Salvata_CU {
  long numero = 0;  // prg_movimento
  QString dip_id;
  std::optional<QString> nota;  // nothing when the stored note is NULL
  QString importo;              // fdc_rig_importo as stored
  QVariant ferie_pagate;        // fdc_rig_num_col6: the holiday pay of a supply-teacher row, Null when never had
  // The header of its list, as long as the walk that hands the row over goes on (shared by every row
  // of that list: the run reads each header once).
  const Testata_Letta_CU* testata = nullptr;
  const Testata_Lista_CU& lista() const { return testata->testata; }
};

// The test of a list header against the run mode and the selection: 0 the row is taken, 1 it is
// skipped (also when there is no header). With `solo_anno` not 0 only the run mode and the year
// count.
short Filtra_Testate_CU(const Selezione_Liste_CU& s, int solo_anno, const Testata_Letta_CU* testata);

// The name range of the beneficiaries without employee record, when both ends begin with
// "99999" and say more than that: true when the note falls outside it.
bool Fuori_Nomi_Non_Codificati(const Selezione_Liste_CU& s, const QString& nota);

// The rows of `Cod_Dip` (or "99999") in order of list number whose list passes the filter, handed
// to `riga` with their count so far (from 1). The headers, and the rows of every beneficiary, are
// read once per run of output::Memo_Letture. An error reading a header asks whether to go on: No gives 2 and
// ends the walk; otherwise the result is 0. Other errors are shown with the procedure's name and end the
// walk.
short Cerca_Righe_CU_del_Dip(QVSTGECU& f, const Selezione_Liste_CU& s, int solo_anno, const QString& Cod_Dip,
                             const std::function<void(const Riga_Salvata_CU& riga, int n)>& riga);

// What the holiday recount does with one saved period: `Salta` as the walk has it, the count of rows
// taken, the period's row (its header in `riga.lista()`) and the day map of its list month (31
// characters "0"/"1", in and out).
using Ricalcolo_Periodo_CU = std::function<void(short& Salta, int n, const Riga_Salvata_CU& riga, QString& giorni_coperti)>;

// The salary computation's walk (the window's year and run mode, "9999" every year) over the saved
// periods of `Cod_Dip`: a row without a note or without service dates is passed over; the day map
// of its list month is kept for this walk (31 "0" at first); a list of the month being computed
// or later (its month not below T_Sel(1), as text) is told once per row ("Attenzione!! per il
// supplente <" + Des_Dip ...) and counts all the same; a list month not 1 to 12 is reported and its
// period recounted on a map that is not kept. Gives 2 when the person stopped at a header error.
short Ricalcola_Ferie_Righe_Dip(QVSTGECU& f, const QString& Cod_Dip, const Ricalcolo_Periodo_CU& ricalcola);

// The information message of a saved period counted again.
QString Messaggio_Periodo_Gia_Liquidato(const QString& nome, const QString& nota);

}  // namespace payroll::cedolino_unico
