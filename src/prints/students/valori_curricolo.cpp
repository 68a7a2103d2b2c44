#include "prints/students/valori_curricolo.h"

namespace prints::students {

void Select_Da_Curricolo_Alunni(Contesto_Alunno&, int, QString& campo, int&, int& Fine) {
  Fine = 0;
  campo.clear();
}

void Leggi_Id_Orario_Sett(Contesto_Alunno&, const QString&, const QString&, QString&) {}

}  // namespace prints::students
