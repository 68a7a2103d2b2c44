#include "../prova_alunni.h"

#include "prints/students/estensioni_alunni.h"

namespace prova_alunni {

class LettureNellaFinestra : public ProvaAlunni {};

// The lookups that the window itself calls, as the menu wires them.
TEST_F(LettureNellaFinestra, CorsiDelleClassiEdEtichetteDeiCampiLiberiAlCaricamento) {
  QVALSTAL& f = apri(QStringLiteral("E"), prints::students::Estensioni_Predefinite());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.Classe_Sel.list(0), QStringLiteral("1A + MM01 - SECONDARIA I GRADO"));
  EXPECT_EQ(f.Classe_Sel.list(2), QStringLiteral("3B + EE01 - PRIMARIA"));
  QStringList alunni;
  for (std::size_t riga = 1; riga <= 10 && !f.Etichette.Nomi[riga][0].isEmpty(); ++riga)
    alunni << f.Etichette.Nomi[riga][0];
  alunni.sort();
  // The demo catalogue's described columns of the students' table, without another owner's.
  EXPECT_EQ(alunni, (QStringList{"fs_caalu_0001", "fs_caalu_0002", "fs_caalu_0003", "fs_caalu_0004",
                                 "fs_caalu_alu_id"}));
}

}  // namespace prova_alunni
