#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabellePresenze(QList<Tabella>& t) {
  // Justification codes of the time clocks, per staff category and school order.
  t << Tabella{"tb_peo_assb",
               {{"fs_assb_doc_ata", "varchar(1)", true},
                {"fs_assb_os", "varchar(2)", true},
                {"fs_assb_id", "varchar(4)", true},
                {"fs_assb_desc", "varchar(40)"},
                {"ft_assb_max", "datetime"},  // maximum duration as a time of day; midnight: none
                {"fs_assb_tp_int", "varchar(1)"},
                {"fi_assb_int", "integer"},  // keypad code on the time clock; 0: none
                {"fs_assb_tp_cum", "varchar(1)"},
                {"fi_assb_cumul", "integer"},
                {"fs_assb_recupero", "varchar(1)"},
                {"fi_assb_mesi_rec", "integer"},
                {"fs_assb_tp_riga", "varchar(1)"},  // kind letter: P, S, Z, R, A, U, T, L, X
                {"fs_assb_sti", "varchar(10)"}},
               {"fs_assb_doc_ata", "fs_assb_os", "fs_assb_id"}};

  // Headers of the weekly schedule modules of a site; the description is a coded 50-character text.
  t << Tabella{"tb_peo_orariom",
               {{"fs_orariom_sc", "varchar(4)", true},
                {"fi_orariom_id", "integer", true},
                {"fs_orariom_desc", "varchar(50)"}},
               {"fs_orariom_sc", "fi_orariom_id"}};
}

}  // namespace voved::schema
