#pragma once

#include <QString>

namespace prints::staff {

class Decodifiche;

// The description of an absence type; a type that is not found shows the common message and leaves
// Descr.
void Leggi_Id_Tipo_Assenza(Decodifiche& decodifiche, const QString& id, QString& Descr);

// The description of an absence-totals type, or the code itself when the type is not in the table
// (without a message). Cod_Ass is not used.
void Leggi_Id_Totali_Assenze(Decodifiche& decodifiche, const QString& id, const QString& Cod_Ass,
                             QString& Descr);

}  // namespace prints::staff
