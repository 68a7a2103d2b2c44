#include "prova_valori.h"

#include "prints/students/valori_anagrafe.h"
#include "prints/students/valori_curricolo.h"
#include "prints/students/valori_iscrizioni.h"

#include <set>

namespace prova_valori {
namespace {

using namespace prints::students;

class ValoriDemo : public ProvaValori {};

// Every field of the demo's students, on every school situation and enrolment they have, reads
// without a message, and every field that has a source gets a value from some student.
TEST_F(ValoriDemo, OgniCampoHaUnValoreSenzaMessaggi) {
  platform::db::Connessione& db = ambiente().connessione();
  Leggi_Campi_Liberi(ambiente(), etichette);
  Alu = db.query(
      QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id NOT LIKE 'T%' ORDER BY fs_alu_id"));
  ASSERT_GT(Alu.recordCount(), 20);
  const int codiciArea[] = {33, 48, 50, 30, 40};
  std::array<std::set<int>, 5> pieni;
  const auto conta = [&](int area, int codice, const QString& campo) {
    if (!campo.isEmpty()) pieni[std::size_t(area)].insert(codice);
  };
  for (; !Alu.eof(); Alu.moveNext()) {
    const QString id = Alu.text(QStringLiteral("fs_alu_id"));
    Leggi_Id_Familiari(c, id, familiari);
    for (int codice = 0; codice < 48; ++codice) {
      QString campo;
      int tp = 0;
      if (codice < 33) {
        Select_Da_Anagrafe_Alunni(c, codice, campo, tp);
        conta(0, codice, campo);
      }
      campo.clear();
      Select_Da_Familiari(c, codice, campo, tp, codice < 24 ? 0 : 1);
      conta(1, codice, campo);
    }
    Sit = db.query(QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ?"), {id});
    for (; Sit.isOpen() && !Sit.eof(); Sit.moveNext()) {
      c.Anno_Scolastico = Sit.text(QStringLiteral("fs_sit_as"));
      for (int codice = 0; codice < 50; ++codice) {
        QString campo;
        int tp = 0;
        int fine = 0;
        Select_Da_Curricolo_Alunni(c, codice, campo, tp, fine);
        ASSERT_EQ(fine, 0);
        conta(2, codice, campo);
        if (codice < 40) {
          Select_Da_Varie_Alunni(c, codice, campo, tp);
          conta(4, codice, campo);
        }
      }
    }
    Isc = db.query(QStringLiteral("SELECT * FROM tb_alu_iscr WHERE fs_iscr_alu_id = ?"), {id});
    for (; Isc.isOpen() && !Isc.eof(); Isc.moveNext())
      for (int codice = 0; codice < 30; ++codice) {
        QString campo;
        int tp = 0;
        int fine = 0;
        Select_Da_Iscrizioni_Alunni(c, codice, campo, tp, fine);
        ASSERT_EQ(fine, 0);
        conta(3, codice, campo);
      }
  }
  EXPECT_EQ(host().messageTexts(), QStringList());

  // The codes without a source: the blank columns, the free columns, and the free fields that the
  // demo's catalogue does not describe (students: the key and 0001 to 0004; family members: 0001
  // and 0002; school situations: the school and 0001 to 0003).
  const std::array<std::set<int>, 5> senzaFonte = {
      std::set<int>{24, 25, 26, 27}, std::set<int>{23, 47}, std::set<int>{},
      std::set<int>{23, 24, 25, 26, 27, 28, 29},
      std::set<int>{15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 37, 38, 39}};
  for (int area = 0; area < 5; ++area) {
    std::set<int> vuoti;
    for (int codice = 0; codice < codiciArea[area]; ++codice)
      if (pieni[std::size_t(area)].count(codice) == 0) vuoti.insert(codice);
    EXPECT_EQ(vuoti, senzaFonte[std::size_t(area)]) << "area " << area;
  }
}

}  // namespace
}  // namespace prova_valori
