#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleUtenti(QList<Tabella>& t) {
  // The schools of the installation: "0001" is the institute, the others its seats.
  t << Tabella{"tb_usr_user",
               {{"fs_user_id", "varchar(4)", true},
                {"fs_user_tipo", "varchar(40)"},
                {"fs_user_nome", "varchar(80)"},
                {"fs_user_cod_mec", "varchar(10)"},
                {"fs_user_cod_mecd", "varchar(10)"},
                {"fs_user_cod_fis", "varchar(16)"},
                {"fs_user_com_id", "varchar(6)"},
                {"fs_user_ordine", "varchar(2)"},
                {"fs_user_indi", "varchar(60)"},
                {"fs_user_cap", "varchar(5)"},
                {"fs_user_tel", "varchar(20)"},
                {"fs_user_fax", "varchar(20)"},
                {"fs_user_email", "varchar(60)"},
                {"fs_user_sito", "varchar(60)"}},
               {"fs_user_id"}};

  t << Tabella{"tb_usr_comuni",
               {{"fs_comuni_id", "varchar(6)", true},
                {"fs_comuni_desc", "varchar(60)"},
                {"fs_comuni_pr", "varchar(2)"},
                {"fs_comuni_cap", "varchar(5)"},
                {"fs_comuni_codcat", "varchar(4)"},
                {"fs_comuni_sta_id", "varchar(3)"},
                {"fs_flag", "varchar(1)"}},  // "1": made by an import with its name only, to be completed
               {"fs_comuni_id"}};

  // The states as SIDI codes them, with the cadastral code under which each stands among the
  // municipalities.
  t << Tabella{"tb_usr_stati_sidi",
               {{"COD_CIT", "varchar(4)", true}, {"COD_COM_EST", "varchar(4)"}, {"DES_CIT", "varchar(60)"}},
               {"COD_CIT"}};

  // The id counters of the student tables: fs_seq_next holds the last number given, as text.
  t << Tabella{"tb_alu_seq", {{"fs_seq_id", "varchar(30)", true}, {"fs_seq_next", "varchar(10)"}}, {"fs_seq_id"}};

  // The id counters of the common tables: per counted table ("tb_usr_comuni", "tb_usr_fraz") the
  // number of the last id given out, in plain digits.
  t << Tabella{"tb_usr_seq", {{"fs_seq_id", "varchar(30)", true}, {"fs_seq_next", "varchar(10)"}}, {"fs_seq_id"}};

  // The municipalities and regions as SIDI codes them.
  t << Tabella{"tb_usr_comuni_Sidi",
               {{"COD_COM", "varchar(6)", true},
                {"Des_Com", "varchar(60)"},
                {"COD_REG", "varchar(3)"},
                {"DES_REG", "varchar(60)"}},
               {"COD_COM"}};

  t << Tabella{
      "tb_usr_fraz", {{"fs_fraz_id", "varchar(6)", true}, {"fs_fraz_desc", "varchar(60)"}}, {"fs_fraz_id"}};

  // Every school a service can name, the institute's own and the others, by mechanographic code.
  t << Tabella{"tb_usr_scuole",
               {{"fs_scuole_id", "varchar(10)", true},
                {"fs_scuole_desc", "varchar(80)"},
                {"fs_scuole_ordine", "varchar(2)"},  // school order: "EE", "MM", ...
                {"fs_scuole_indi", "varchar(60)"},
                {"fs_scuole_cap", "varchar(5)"},
                {"fs_scuole_cod_mec", "varchar(10)"},
                {"fs_scuole_sc_id", "varchar(10)"}},
               {"fs_scuole_id"}};

  // The signatures that documents print: "0001" the head of the school, "0002" the head of
  // administration, "0003" a deputy; the role and the person's name.
  t << Tabella{"tb_alu_firme",
               {{"fs_firme_id", "varchar(4)", true},
                {"fs_firme_desc", "varchar(60)"},
                {"fs_firme_nome", "varchar(60)"}},
               {"fs_firme_id"}};

  // Paying bodies of the services.
  t << Tabella{
      "tb_usr_enti", {{"fs_enti_id", "varchar(5)", true}, {"fs_enti_desc", "varchar(80)"}}, {"fs_enti_id"}};

  // Holidays by day and month, the same in every year; day and month are two-digit texts.
  t << Tabella{"tb_usr_holiday",
               {{"fs_hday_id", "varchar(4)", true},
                {"fs_hday_giorno", "varchar(2)"},
                {"fs_hday_mese", "varchar(2)"},
                {"fs_hday_desc", "varchar(60)"}},
               {"fs_hday_id"}};
}

}  // namespace voved::schema
