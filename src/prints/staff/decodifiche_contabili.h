#pragma once

#include <QString>

namespace prints::staff {

class Decodifiche;

// The payroll group `id`, every code looked up, a blank one too; not found: the common message and
// Descr left as it was.
void Leggi_Id_Gruppo_Liq(Decodifiche& decodifiche, const QString& id, QString& Descr);
// The paying office `id` ("" for a blank code, without a query); not found: the common message and
// Descr left as it was.
void Leggi_Id_Uff_Liquidazione(Decodifiche& decodifiche, const QString& id, QString& Descr);

}  // namespace prints::staff
