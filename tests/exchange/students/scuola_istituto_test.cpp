// The school of the institute by kind, as the exchange window reads it.

#include "exchange/students/scuola_istituto.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

// Inserts one school row and checks, kind by kind, the text that Leggi_Id_Scuola_Istituto leaves
// in its last argument, then the error box raised for an id it can't read.
class ScuolaIstituto : public support::TestConAmbiente {};

TEST_F(ScuolaIstituto, TestoPerTipo) {
  ambiente().connessione().execute(
      QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, fs_user_cod_mecd, "
                     "fs_user_com_id, fs_user_ordine) VALUES ('0088', 'SCUOLA MEDIA', 'DANTE', 'PGMM81201Y', 'PGMM8', "
                     "'0001', 'MM')"));
  struct Caso {
    int tipo;
    QString atteso;
  };
  const Caso casi[] = {
      {1, QStringLiteral("SCUOLA MEDIA - DANTE - prima - Cod.Mec.:PGMM81201Y")},
      {2, QStringLiteral("0001")},
      {3, QStringLiteral("MM")},
      {4, QStringLiteral("PGMM81201YPGMM8")},
      {5, QStringLiteral("MM")},
      {7, QStringLiteral("prima")},
  };
  for (const Caso& c : casi) {
    // Set again for each kind because the argument is both input and output: kind 1 puts the old
    // text between the name and the code, and kind 7 leaves it as it was.
    QString testo = QStringLiteral("prima");
    exchange::students::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0088"), c.tipo, testo);
    EXPECT_EQ(testo, c.atteso) << c.tipo;
  }
  // Queued before the call, since the box opens inside it.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Scuola_Istituto :"));
  QString testo;
  exchange::students::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("9999"), 5, testo);
  EXPECT_EQ(testo, QString()) << "differs then from any order of a header";
}

}  // namespace
