#include "prints/students/valori_anagrafe.h"

namespace prints::students {

void Select_Da_Anagrafe_Alunni(Contesto_Alunno&, int, QString&, int& Tp) {
  Tp = 0;
}

void Select_Da_Familiari(Contesto_Alunno&, int, QString&, int& Tp, int) {
  Tp = 0;
}

void Leggi_Id_Familiari(Contesto_Alunno&, const QString&, std::array<QString, 11>& Id_Fam) {
  Id_Fam.fill(QString());
}

void Leggi_Mese(int, QString&) {}

}  // namespace prints::students
