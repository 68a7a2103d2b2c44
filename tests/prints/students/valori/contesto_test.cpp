/*
 * Builds the reading context from the window and checks by address that it refers to the window's
 * own recordsets, family table and labels, while the year, row number and separator are compared
 * by value.
 */
#include "../prova_alunni.h"

#include "prints/students/valori_anagrafe.h"

namespace prova_alunni {
namespace {

class ContestoFinestra : public ProvaAlunni {};

TEST_F(ContestoFinestra, IlContestoLeggeLoStatoDellaFinestra) {
  QVALSTAL& f = apri();
  f.Anno_Sc1.setText(QStringLiteral("2024"));
  f.Voti_in_Lettere.setValue(1);
  f.PrRiga = 3;
  f.Br = QStringLiteral(";");
  prints::students::Contesto_Alunno c = f.contesto();
  EXPECT_EQ(&c.ambiente, &ambiente());
  EXPECT_EQ(&c.Alu, &f.Alu);
  EXPECT_EQ(&c.Sit, &f.Sit);
  EXPECT_EQ(&c.Isc, &f.Isc);
  EXPECT_EQ(&c.Tut, &f.Tut);
  EXPECT_EQ(&c.Familiari_Alunno, &f.Familiari_Alunno);
  EXPECT_EQ(&c.Etichette, &f.Etichette);
  EXPECT_EQ(c.Anno_Scolastico, QStringLiteral("2024"));
  EXPECT_TRUE(c.Voti_in_Lettere);
  EXPECT_EQ(c.PrRiga, 3);
  EXPECT_EQ(c.Br, QStringLiteral(";"));
  EXPECT_FALSE(c.documenti());

  // The readers work on the window's own recordsets: the family table lands in the window.
  esegui(
      QStringLiteral("INSERT INTO tb_alu_fam (fs_fam_alu_id, fs_fam_tut_id, fi_fam_gr_par) VALUES (?, ?, ?)"),
      {"00000001", "00000099", 1});
  prints::students::Leggi_Id_Familiari(c, QStringLiteral("00000001"), f.Familiari_Alunno);
  // The row with degree 1 lands in slot 1, as the member's id followed by the degree: "00000099"
  // and 1 give "000000991".
  EXPECT_EQ(f.Familiari_Alunno[1], QStringLiteral("000000991"));
  EXPECT_FALSE(f.Fam.isOpen());
}

}  // namespace
}  // namespace prova_alunni
