#include "prova_dialoghi.h"

#include "prints/staff/contabi_dlg.h"

namespace prova_dialoghi {

using prints::staff::Dialogo_Contabi;

class ContabiDialogo : public ProvaDialoghi {};

TEST_F(ContabiDialogo, OrdineDiSpunta) {
  Dialogo_Contabi d(ambiente(), arrays);
  mostra<Dialogo_Contabi>(d, [this](Dialogo_Contabi& c) {
    EXPECT_EQ(c.caption(), QStringLiteral("Dati in Stampa da Contabili"));
    EXPECT_EQ(c.Contabi(8).caption(), QStringLiteral("Codice IBAN"));
    EXPECT_EQ(c.Contabi(5).caption(), QStringLiteral("Cod.Banca ABI"));
    spunta(c.Contabi, {8, 5});
    EXPECT_EQ(c.statusText(), QStringLiteral("05 - Selezioni Correnti:08-05-"));
    EXPECT_TRUE(c.CmdOk.click());
  });
  EXPECT_EQ(arrays.Campi_Selezionati[3], QStringLiteral("0805"));
  EXPECT_EQ(arrays.Campi_In_Stampa[3], QStringLiteral("0805"));
}

// The spare boxes list their codes like the others; any list is accepted, the empty one too.
TEST_F(ContabiDialogo, CaselleLibereEListaVuota) {
  Dialogo_Contabi d(ambiente(), arrays);
  mostra<Dialogo_Contabi>(d, [this](Dialogo_Contabi& c) {
    for (int i = 14; i <= 19; ++i) EXPECT_EQ(c.Contabi(i).caption(), QStringLiteral("Libero"));
    spunta(c.Contabi, {19, 14});
    EXPECT_EQ(arrays.Campi_In_Stampa[3], QStringLiteral("1914"));
    ASSERT_TRUE(c.Contabi(19).tick(false));
    ASSERT_TRUE(c.Contabi(14).tick(false));
    EXPECT_TRUE(c.CmdOk.click());
  });
  EXPECT_TRUE(arrays.Campi_Selezionati[3].isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

// "&Annulla" empties both lists and leaves the dialog open; the close box afterwards keeps them
// empty; the selection text of the area is never touched.
TEST_F(ContabiDialogo, AnnullaPoiChiusura) {
  arrays.Campi_Selezionati[3] = arrays.Campi_In_Stampa[3] = QStringLiteral("0203");
  arrays.Selezioni_Stampa[3] = QStringLiteral("invariata");
  Dialogo_Contabi d(ambiente(), arrays);
  mostra<Dialogo_Contabi>(d, [this](Dialogo_Contabi& c) {
    EXPECT_TRUE(c.Contabi(2).isTicked());
    EXPECT_TRUE(c.Contabi(3).isTicked());
    ASSERT_TRUE(c.CmdExit.click());
    EXPECT_TRUE(c.isLoaded());
    for (const int i : c.Contabi.indexes()) EXPECT_FALSE(c.Contabi(i).isTicked()) << i;
    EXPECT_TRUE(arrays.Campi_In_Stampa[3].isEmpty());
    EXPECT_TRUE(c.clickCloseBox());
  });
  EXPECT_TRUE(arrays.Campi_Selezionati[3].isEmpty());
  EXPECT_TRUE(arrays.Campi_In_Stampa[3].isEmpty());
  EXPECT_EQ(arrays.Selezioni_Stampa[3], QStringLiteral("invariata"));
}

}  // namespace prova_dialoghi
