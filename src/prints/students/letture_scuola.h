#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace prints::students {

// One datum of a school of tb_usr_user by Nc: 10 type, 11 name, 12 address, 13 municipality,
// 14 province, 15 postal code, 16 tax code, 17 telephone, 18 fax, 19 mechanographic code, 20 e-mail,
// 21 web site; 99 the line "type - name - municipality (province) - Cod.Mec.:code"; any other "".
void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& scuola, QString& Descr, int Nc);

}  // namespace prints::students
