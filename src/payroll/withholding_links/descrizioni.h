#pragma once

// The descriptions of a link's codes that the piloted creation shows. A code that its table lacks,
// or whose description is Null, gives an empty description and no message; a database error is
// shown naming the lookup, and the description stays empty.

#include <QString>

namespace platform {
class Ambiente;
}

namespace payroll::collegamenti {

// The settlement (tb_sti_liq).
void Leggi_Id_Liquidazione(platform::Ambiente& ambiente, const QString& Id, QString& Descr);
// The appointment type (tb_per_tnom).
void Leggi_Id_Nomina(platform::Ambiente& ambiente, const QString& Id, QString& Descr);
// The withholding of item type `Tipo`: "SI" tb_sti_rit_sin, "EX" tb_sti_r_ext_e, any other
// tb_sti_des_rit. A blank code gives an empty description without reading anything.
void Leggi_Id_Ritenuta(platform::Ambiente& ambiente, const QString& Id, const QString& Tipo, QString& Descr);
// The words of an item type ("NT" "Netto", ...), compared exactly; any other code gives "".
void Leggi_Id_Tipo_Voce(const QString& Id, QString& Descr);

}  // namespace payroll::collegamenti
