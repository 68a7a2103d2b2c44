#pragma once

// Cases shared by the staff and the student window: the main school's texts when a window opens.

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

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

// Opens the window (`apri`) over the case and checks the texts and the schools offered.
template <class Apri>
void Verifica_Scuola_Principale(platform::Ambiente& ambiente, const support::ScriptedHost& host,
                                const CasoScuolaPrincipale& caso, Apri apri) {
  for (const char* sql : caso.sql) ambiente.connessione().execute(QString::fromUtf8(sql));
  shell::Globali& g = shell::globali(ambiente);
  g.Cod_Fis_Scuola = QString::fromUtf8(caso.codFisPrima);
  g.Cod_Mec_Scuola = QString::fromUtf8(caso.codMecPrima);
  auto& f = apri();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_TRUE(host.messages().empty());
  EXPECT_EQ(g.Cod_Fis_Scuola, QString::fromUtf8(caso.codFisDopo));
  EXPECT_EQ(g.Cod_Mec_Scuola, QString::fromUtf8(caso.codMecDopo));
  // Every school is still offered.
  EXPECT_EQ(f.Scuola_Sel.listCount(),
            ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user")).recordCount() + 1);
}

}  // namespace prova_scuola
