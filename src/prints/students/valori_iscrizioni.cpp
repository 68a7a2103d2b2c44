#include "prints/students/valori_iscrizioni.h"

namespace prints::students {

void Select_Da_Iscrizioni_Alunni(Contesto_Alunno&, int, QString& campo, int&, int& Fine) {
  Fine = 0;
  campo.clear();
}

void Select_Da_Varie_Alunni(Contesto_Alunno&, int, QString& campo, int&) {
  campo.clear();
}

}  // namespace prints::students
