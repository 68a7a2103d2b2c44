#pragma once

#include "payroll/central/riga_lista_cu.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

class QVSTGECU;

// The header of a stored list, one row of tb_sti_cu_tes_brondal, its columns as text.
struct Testata_Lista_CU {
  long numero = 0;  // prg_movimento
  QString tp_tass, dt_in_comp, dt_fi_comp, cod_sottoc, oggetto;
  QString scuola, anno, mese, capitolo, piano, compenso, nome_file;
  std::array<QString, 8> des_col;  // titles of columns 1 to 8
  std::array<QString, 8> val_col;  // unit values of columns 1 to 8
  QString totale, autorizzato, prot, dt, flg1, flg2;
};

// The header of the list on screen as it is stored: the fields as they show, an empty date box, and
// the sub-compensation in run mode "S" (where the field holds the salary percentage), as empty texts.
Testata_Lista_CU Testata_Da_Finestra(const QVSTGECU& f);

// Writes the header of list `numero`: a new row when `caricata` is 0, else the update of the stored
// one. The taxation type, the two dates, the sub-compensation and the object are written only when
// not empty (an update keeps their stored values); the protocol and its date are never written. A
// table that lacks the later columns gets them (the header upgrades) and the write starts over.
// False, with nothing written, when the header of a loaded list is no longer stored. Throws on any
// other failure, to the caller's transaction.
bool Scrive_su_tb_sti_cu_tes_brondal(platform::Ambiente& ambiente, const Testata_Lista_CU& testata, int caricata,
                                     long numero);
// Deletes the header of list `numero` (none stored is no error). Throws on failure.
void Cancella_righe_da_tb_sti_cu_tes_brondal(platform::Ambiente& ambiente, long numero);

// Stores one row of list `numero` as row `riga`: the values of a list line, `area` "0" accessory pay
// or "1" supply-teacher salaries. A table without the later quantity columns gets them and the insert
// starts over. Throws when the row is refused.
void Scrive_su_tb_sti_cu_rig_brondal(platform::Ambiente& ambiente, long numero, int riga,
                                     const Riga_Lista_CU::Valori& valori, const QString& area);
// Deletes every stored row of list `numero` (none is no error). Throws on failure.
void Cancella_righe_da_tb_sti_cu_rig_brondal(platform::Ambiente& ambiente, long numero);

}  // namespace payroll::cedolino_unico
