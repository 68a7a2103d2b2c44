#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleMagazzino(QList<Tabella>& t) {
  // Suppliers of the warehouse, and the creditors ("C") and debtors ("D") of the budget: one code may
  // stand for both kinds.
  t << Tabella{"tb_mag_fornit",
               {{"fs_fornit_id", "varchar(6)", true},
                {"fs_fornit_tipo", "varchar(1)", true},
                {"fs_fornit_ragsoc", "varchar(80)"},
                {"fs_fornit_indi", "varchar(60)"},
                {"fs_fornit_cap", "varchar(5)"},
                {"fs_fornit_citta_id", "varchar(6)"}},
               {"fs_fornit_id", "fs_fornit_tipo"}};
}

}  // namespace voved::schema
