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

  // The day rows of a module: up to two shifts per weekday (1 Sunday to 7 Saturday), each time a
  // date-time of which only the time of day counts; Null or midnight: no time.
  t << Tabella{"tb_peo_orario",
               {{"fs_orario_sc", "varchar(4)", true},
                {"fi_orario_id", "integer", true},
                {"fi_orario_day", "integer", true},
                {"ft_orario_e", "datetime"},
                {"ft_orario_u", "datetime"},
                {"ft_orario_er", "datetime"},
                {"ft_orario_ur", "datetime"}},
               {"fs_orario_sc", "fi_orario_id", "fi_orario_day"}};

  // The modules assigned to each employee at a site, from a start date.
  t << Tabella{"tb_peo_dipor",
               {{"fs_dipor_dip", "varchar(10)", true},
                {"fs_dipor_sc", "varchar(4)", true},
                {"fi_dipor_id", "integer", true},
                {"fi_dipor_prog", "integer", true},
                {"fd_dipor_ini", "datetime"},
                {"fd_dipor_end", "datetime"}},
               {"fs_dipor_dip", "fs_dipor_sc", "fi_dipor_id", "fi_dipor_prog"}};

  // The attendance parameters of the host, one row "0001".
  t << Tabella{"tb_peo_parm",
               {{"fs_parm_id", "varchar(10)", true},
                {"fi_parm_h_scgg", "integer"},
                {"fs_parm_cod_scgg", "varchar(10)"},
                {"fs_parm_cod_sost", "varchar(10)"},
                {"fs_parm_cod_addp", "varchar(10)"},
                {"ft_parm_min_addp", "datetime"},  // tolerance: the minutes of a time of hour 0
                {"fs_parm_doc_scsol", "varchar(10)"},
                {"fs_parm_ata_scsol", "varchar(10)"},
                {"fs_parm_pro_mae", "varchar(10)"},
                {"fs_parm_pro_mae2", "varchar(10)"},
                {"fs_parm_str_scsol", "varchar(10)"},
                {"fs_parm_cod_rcgg", "varchar(10)"},
                {"fi_parm_h_rcgg", "integer"},
                {"fd_parm_ini_per", "datetime"},
                {"fs_parm_scuola", "varchar(4)"},
                {"fi_parm_st_logo", "integer"}},
               {"fs_parm_id"}};

  // The punches read from the time clocks or typed: kind in the first character of fs_bdgdef_eu.
  t << Tabella{"tb_peo_bdgdef",
               {{"fs_bdgdef_dip", "varchar(10)", true},
                {"fd_bdgdef_day", "datetime", true},
                {"ft_bdgdef_hour", "datetime", true},
                {"fs_bdgdef_eu", "varchar(2)"},
                {"fs_bdgdef_fn", "varchar(4)"}},
               {"fs_bdgdef_dip", "fd_bdgdef_day", "ft_bdgdef_hour"}};
  // The attendance engine reads the punches of a period by employee, the latest day first and each
  // day by time: an index in that order that holds every column answers that read as it walks it,
  // without going back to the table or sorting.
  t.last().indici = {{"fs_bdgdef_dip", "fd_bdgdef_day DESC", "ft_bdgdef_hour", "fs_bdgdef_eu", "fs_bdgdef_fn"}};

  // The permits, overtime, credits and debits entered for each employee.
  t << Tabella{"tb_peo_assbdip",
               {{"fs_assbdip_dip_id", "varchar(10)", true},
                {"fs_assbdip_id", "varchar(6)", true},
                {"fd_assbdip_data", "datetime"},
                {"ft_assbdip_h_ini", "datetime"},
                {"ft_assbdip_durata", "datetime"},
                {"fs_assbdip_codass", "varchar(4)"},
                {"fs_assbdip_desc", "varchar(50)"},
                {"fs_assbdip_tp", "varchar(1)"}},
               {"fs_assbdip_dip_id", "fs_assbdip_id"}};

  // The suite's own attendance tables, which the attendance windows create in the host database
  // when they are missing; described here so that the demo database holds them, with the same
  // columns and keys.
  t << Tabella{"tb_peo_sedi_brondal",
               {{"fs_sedi_id", "varchar(3)", true},
                {"fs_sedi_desc", "varchar(30)"},
                {"fs_sedi_amm1", "varchar(10)"},
                {"fs_sedi_amm2", "varchar(10)"},
                {"fs_sedi_amm3", "varchar(10)"},
                {"fs_sedi_flg1", "varchar(30)"},
                {"fs_sedi_flg2", "varchar(30)"},
                {"fs_sedi_flg3", "varchar(30)"}},
               {"fs_sedi_id"},
               true};
  t << Tabella{"tb_peo_note_brondal",
               {{"fs_ora_dip_id", "varchar(16)", true},
                {"fs_ora_data", "varchar(10)", true},
                {"fs_ora_ora", "varchar(12)", true},
                {"fs_ora_nota", "varchar(256)"},
                {"fs_ora_vist", "varchar(1)"},
                {"fs_ora_id_dip_man", "varchar(10)"},
                {"fs_ora_flg2", "varchar(1)"},
                {"fs_ora_flg3", "varchar(1)"}},
               {"fs_ora_dip_id", "fs_ora_data", "fs_ora_ora"},
               true};
  t << Tabella{"tb_peo_parm_brondal",
               {{"fs_parm_id", "varchar(10)", true},
                {"fs_parm_cod_cre", "varchar(10)", true},
                {"fs_parm_cod_deb", "varchar(10)", true},
                {"fs_parm_cod_detr", "varchar(10)"},
                {"fs_parm_Nota_1", "varchar(128)"},
                {"fs_parm_Nota_2", "varchar(128)"},
                {"fs_parm_Nota_3", "varchar(128)"},
                {"fs_parm_Nota_4", "varchar(128)"},
                {"fs_parm_path_file", "varchar(128)", true},
                {"fs_parm_est_file", "varchar(10)", true},
                {"fs_parm_ult_dt", "datetime"},
                {"fs_parm_ult_dip", "varchar(10)"},
                {"fs_parm_tp_Ril", "varchar(2)"},
                {"fs_parm_cod_sc", "varchar(4)"},
                {"fs_parm_att_lt", "varchar(1)", true},
                {"fs_parm_lib_1", "varchar(1)"},
                {"fs_parm_lib_2", "varchar(10)"}},
               {"fs_parm_id"},
               true};
  {
    QList<Colonna> colonne{{"fs_pro_cod_dip", "varchar(16)", true},
                           {"fs_pro_mese", "varchar(2)", true},
                           {"fs_pro_anno", "varchar(4)", true}};
    for (int i = 1; i <= 15; ++i) colonne << Colonna{QStringLiteral("fi_pro%1").arg(i), "long varchar", true};
    t << Tabella{"tb_peo_pro_dip_brondal", colonne, {"fs_pro_cod_dip", "fs_pro_mese", "fs_pro_anno"}, true};
  }
}

}  // namespace voved::schema
