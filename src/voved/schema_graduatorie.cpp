#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleGraduatorie(QList<Tabella>& t) {
  // Kinds of post (common, support, ...).
  t << Tabella{"tb_gra_tipigra",
               {{"fs_tipigra_id", "varchar(2)", true}, {"fs_tipigra_desc", "varchar(60)"}},
               {"fs_tipigra_id"}};

  // Profiles of the non-teaching staff.
  t << Tabella{
      "tb_gra_mans", {{"fs_mans_id", "varchar(2)", true}, {"fs_mans_desc", "varchar(60)"}}, {"fs_mans_id"}};
}

}  // namespace voved::schema
