#pragma once

#include <QString>

namespace prints::staff {

class Decodifiche;

// "0" and "N" give "No", "1" and "S" give "Si", exactly as written; any other code leaves Descr.
void Leggi_Si_No(const QString& id, QString& Descr);

// The code lookups of a service period. Each gives in Descr the description of the code, compared
// as passed; a code that is not found, a null description or a failed query shows the message of
// the lookup and leaves Descr as it was. The lookups marked "blank" give "" for a code that is
// blank after trimming, without a query.
void Leggi_Id_Sede_Servizio(Decodifiche& decodifiche, const QString& id, QString& Descr);  // code - desc
void Leggi_Id_Tipo_Nomina(Decodifiche& decodifiche, const QString& id, QString& Descr);
void Leggi_Id_Autorita_Nomina(Decodifiche& decodifiche, const QString& id, QString& Descr);
void Leggi_Id_Tipo_Servizio(Decodifiche& decodifiche, const QString& id, QString& Descr);  // blank
void Leggi_Id_Tipo_Attivita(Decodifiche& decodifiche, const QString& id, QString& Descr);  // blank
void Leggi_Id_Tipo_Posto(Decodifiche& decodifiche, const QString& id, QString& Descr);
void Leggi_Id_Classe_Concorso(Decodifiche& decodifiche, const QString& id, QString& Descr);
void Leggi_Id_Profilo(Decodifiche& decodifiche, const QString& id, QString& Descr);  // blank
void Leggi_Id_Qualifica_Retributiva(Decodifiche& decodifiche, const QString& id, QString& Descr);
void Leggi_Id_Ente_Pagante(Decodifiche& decodifiche, const QString& id, QString& Descr);              // blank
void Leggi_Id_Situazione_Previdenziale(Decodifiche& decodifiche, const QString& id, QString& Descr);  // blank

// The subject of a subject code (blank: ""), and the class of a school, school year and class code
// as its year of course followed by its section ("3B").
void Leggi_Id_Materia(Decodifiche& decodifiche, const QString& id, QString& Descr);
void Leggi_Id_Classe(Decodifiche& decodifiche, const QString& Id_Sc, const QString& Id_As,
                     const QString& Id_Cl, QString& Descr);

}  // namespace prints::staff
