#include "prints/students/letture_valutazioni.h"

#include "platform/ambiente/ambiente.h"

namespace prints::students {

void Leggi_Id_Voti(platform::Ambiente&, const QString&, QString& Descr, int) {
  Descr.clear();
}

void Leggi_Id_Materie(platform::Ambiente&, const QString&, QString& Descr, int) {
  Descr.clear();
}

void Leggi_Id_Valutazione(platform::Ambiente&, const QString&, const QString&, const QString&, const QString&,
                          QString& Descr) {
  Descr = QString(16, QLatin1Char(' '));
}

void Leggi_Id_Val_3_Area(platform::Ambiente&, const QString&, const QString&, const QString&, const QString&,
                         QString& Descr) {
  Descr = QStringLiteral("|-----|----|----|");
}

}  // namespace prints::students
