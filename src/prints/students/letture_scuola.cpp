#include "prints/students/letture_scuola.h"

#include "platform/ambiente/ambiente.h"

namespace prints::students {

void Leggi_Id_Scuola_Istituto(platform::Ambiente&, const QString&, QString& Descr, int) {
  Descr.clear();
}

}  // namespace prints::students
