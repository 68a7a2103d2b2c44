/*
 * Appends the descriptions of five central-payroll tables to the list the caller passes in,
 * leaving what is already there in place. Three are written out as literals; the two with numbered
 * columns are built up in a local column list first, because loops generate those names. The
 * tables form header and row pairs that share leading key columns, plus one table of parameters.
 * Amounts are declared as text of up to 13 characters, not as numeric columns like those of the
 * budget tables.
 */
#include "voved/schema_tabelle.h"

namespace voved::schema {

// The suite's own central-payroll tables (Cedolino Unico), which the list window and the funding
// ledger create in the host database when they are missing; described here so that the demo
// database holds them, with the same columns and keys.
void aggiungiTabelleCedolino(QList<Tabella>& t) {
  // Several columns outside the key also carry true as their third value, so that value does not
  // define the key: the key is the separate list after the columns.
  t << Tabella{"tb_sti_cu_par_brondal",
               {{"fi_par_prg", "integer", true},
                {"fs_par_cod_ente", "varchar(10)", true},
                {"fs_par_cod_uff_resp", "varchar(10)", true},
                {"fs_par_cod_uff_serv", "varchar(10)", true},
                {"fs_par_path_matr", "varchar(250)", true},
                {"fs_par_path_dest", "varchar(250)", true},
                {"fs_par_nome_file_matr", "varchar(250)", true},
                {"fs_par_flg_vari", "varchar(250)"}},
               {"fi_par_prg"},
               true};
  // The amounts are varchar, so the database compares them as text, where "9" sorts after "10";
  // convert them before ordering or adding up.
  t << Tabella{"tb_sti_cu_fi_tes_brondal",
               {{"fs_fi_tes_anno", "varchar(4)", true},
                {"fs_fi_tes_capitolo", "varchar(5)", true},
                {"fs_fi_tes_sottoconto", "varchar(2)", true},
                {"fs_fi_tes_des_cap", "varchar(256)"},
                {"fdc_fi_tes_val_stanziato", "varchar(13)"},
                {"fdc_fi_tes_val_richiesto", "varchar(13)"},
                {"fdc_fi_tes_val_autorizzato", "varchar(13)"},
                {"fs_fi_tes_flg1", "varchar(1)"},
                {"fs_fi_tes_flg2", "varchar(1)"}},
               {"fs_fi_tes_anno", "fs_fi_tes_capitolo", "fs_fi_tes_sottoconto"},
               true};
  // The key repeats the year, capitolo and sottoconto of the table above and adds a line number,
  // so one heading can hold many lines.
  t << Tabella{"tb_sti_cu_fi_rig_brondal",
               {{"fs_fi_rig_anno", "varchar(4)", true},
                {"fs_fi_rig_capitolo", "varchar(5)", true},
                {"fs_fi_rig_sottoconto", "varchar(2)", true},
                {"fi_fi_rig_riga", "integer", true},
                {"fs_fi_rig_desc", "varchar(256)"},
                {"fdc_fi_rig_importo", "varchar(13)", true},
                {"fs_fi_rig_flg1", "varchar(1)"},
                {"fs_fi_rig_flg2", "varchar(1)"}},
               {"fs_fi_rig_anno", "fs_fi_rig_capitolo", "fs_fi_rig_sottoconto", "fi_fi_rig_riga"},
               true};
  {
    // Columns keep the order in which they are appended, 35 in all once the loops below have run.
    QList<Colonna> c{{"prg_movimento", "integer", true},         {"fs_tes_sc", "varchar(4)", true},
                     {"fs_tes_anno", "varchar(4)", true},          {"fs_tes_mese", "varchar(2)", true},
                     {"fs_tes_capitolo", "varchar(5)", true},      {"fs_tes_sottoconto", "varchar(2)", true},
                     {"fs_tes_Str_Retr", "varchar(4)", true},      {"fs_tes_nome_file", "varchar(256)"}};
    // The number replaces %1, giving fs_tes_des_col1 to fs_tes_des_col5.
    for (int i = 1; i <= 5; ++i) c << Colonna{QStringLiteral("fs_tes_des_col%1").arg(i), "varchar(20)"};
    for (int i = 1; i <= 5; ++i) c << Colonna{QStringLiteral("fdc_tes_val_col%1").arg(i), "varchar(13)"};
    c << Colonna{"fdc_tes_val_Tot", "varchar(13)"} << Colonna{"fs_tes_flg_aut", "varchar(1)"}
      << Colonna{"fs_tes_prot", "varchar(10)"} << Colonna{"fs_tes_dt", "varchar(10)"}
      << Colonna{"fs_tes_flg1", "varchar(1)"} << Colonna{"fs_tes_flg2", "varchar(1)"}
      << Colonna{"fs_tes_tp_tass", "varchar(2)"} << Colonna{"fs_tes_dt_in_comp", "varchar(10)"}
      << Colonna{"fs_tes_dt_fi_comp", "varchar(10)"} << Colonna{"fs_tes_cod_sottoc", "varchar(4)"}
      << Colonna{"fs_tes_oggetto", "varchar(256)"};
    // Columns 6 to 8 follow the fixed ones and alternate description and value, unlike the first
    // five, which come as two separate runs.
    for (int i = 6; i <= 8; ++i)
      c << Colonna{QStringLiteral("fs_tes_des_col%1").arg(i), "varchar(20)"}
        << Colonna{QStringLiteral("fdc_tes_val_col%1").arg(i), "varchar(13)"};
    t << Tabella{"tb_sti_cu_tes_brondal", c, {"prg_movimento"}, true};
  }
  {
    // prg_movimento ties each row to its movement in the table above, and prg_riga tells apart the
    // rows of one movement.
    QList<Colonna> c{{"prg_movimento", "integer", true},
                     {"prg_riga", "integer", true},
                     {"fs_rig_dip_id", "varchar(16)", true},
                     {"fs_rig_nota", "varchar(256)"}};
    for (int i = 1; i <= 5; ++i) c << Colonna{QStringLiteral("fdc_rig_num_col%1").arg(i), "varchar(13)"};
    c << Colonna{"fdc_rig_importo", "varchar(13)", true} << Colonna{"fs_rig_flg1", "varchar(1)"}
      << Colonna{"fs_rig_flg2", "varchar(1)"};
    // These continue the numbering after the amount and flags; the range must match the header's,
    // so that each fdc_rig_num_col has its fs_tes_des_col.
    for (int i = 6; i <= 8; ++i) c << Colonna{QStringLiteral("fdc_rig_num_col%1").arg(i), "varchar(13)"};
    t << Tabella{"tb_sti_cu_rig_brondal", c, {"prg_movimento", "prg_riga"}, true};
  }
}

}  // namespace voved::schema
