#pragma once

// Cases shared by the staff and the student window: the main school's texts when a window opens.

#include <vector>

namespace prova_scuola {

// The main school's texts when the window opens: a Null tax code reads as blank, and what the
// start-up read is never changed; only texts nothing read yet are filled, from the first school with
// a tax code.
struct CasoScuolaPrincipale {
  const char* nome;
  std::vector<const char*> sql;
  const char* codFisPrima;
  const char* codMecPrima;
  const char* codFisDopo;
  const char* codMecDopo;
};

const CasoScuolaPrincipale kCasiScuolaPrincipale[] = {
    {"NessunCodiceFiscale", {"UPDATE tb_usr_user SET fs_user_cod_fis = NULL"}, "", "", "", ""},
    {"SoloCodiciVuotiONull",
     {"UPDATE tb_usr_user SET fs_user_cod_fis = NULL",
      "UPDATE tb_usr_user SET fs_user_cod_fis = '  ' WHERE fs_user_id = '0001'"},
     "",
     "",
     "",
     ""},
    {"LettiAllAvvio",
     {"UPDATE tb_usr_user SET fs_user_cod_fis = NULL",
      "UPDATE tb_usr_user SET fs_user_cod_fis = '' WHERE fs_user_id = '0001'"},
     "",
     "RMIC81500X - AVVIO",
     "",
     "RMIC81500X - AVVIO"},
    {"LettiAllAvvioConUnaScuolaValida",
     {},
     "11111111111",
     "RMIC81500X - AVVIO",
     "11111111111",
     "RMIC81500X - AVVIO"},
    {"NonLettiPrendeLaPrimaConCodice",
     {"UPDATE tb_usr_user SET fs_user_cod_fis = NULL",
      "UPDATE tb_usr_user SET fs_user_cod_fis = ' ' WHERE fs_user_id = '0001'",
      "UPDATE tb_usr_user SET fs_user_cod_fis = ' 80000000003 ', fs_user_cod_mec = 'PGEE000003', "
      "fs_user_tipo = 'PRIMARIA' WHERE fs_user_id = '0003'"},
     "",
     "",
     "80000000003",
     "PGEE000003 - PRIMARIA"},
};

}  // namespace prova_scuola
