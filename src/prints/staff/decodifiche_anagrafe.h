#pragma once

#include <QString>

namespace prints::staff {

class Decodifiche;
class QVDISTDI;

// The kinds of answer of Leggi_Id_Comune (`Tp`).
inline constexpr int Comune_Nome = 1;
inline constexpr int Comune_Provincia = 2;
inline constexpr int Comune_Cap = 3;
inline constexpr int Comune_Nome_E_Provincia = 4;  // "ROMA (RM)"

// The municipality `id`: its name, province, postcode or name with the province, by Tp (any other
// Tp leaves Descr). A blank code gives "" without a query. Descr is "" after any failure; a code
// that is not in the table shows the message that names the employee `cognome`.
void Leggi_Id_Comune(Decodifiche& decodifiche, const QString& id, int Tp, QString& Descr,
                     const QString& cognome);
// The same, naming the surname of the window's current staff row (none before the run opens it).
void Leggi_Id_Comune(QVDISTDI& form, const QString& id, int Tp, QString& Descr);

// "type - name - municipality (province) - Cod.Mec.:code" of the school `id`; a school that is not
// found shows the common message and leaves Descr.
void Leggi_Id_Scuola_Istituto(Decodifiche& decodifiche, const QString& id, QString& Descr,
                              const QString& cognome);
void Leggi_Id_Scuola_Istituto(QVDISTDI& form, const QString& id, QString& Descr);

// The marital status "0" to "4" in the word of the sex: masculine only for exactly "M". Any other
// code leaves Descr.
void Leggi_Stato_Civile(const QString& id, const QString& Sesso, QString& Descr);

// The hamlet `id` ("" for a code that reads as 0, without a query; "" after the message when it is
// not found).
void Leggi_Id_Frazioni(Decodifiche& decodifiche, const QString& id, QString& Descr);
// The health authority `id` ("" for a code that reads as 0, without a query; not found: the message
// and Descr left as it was).
void Leggi_Id_Asl(Decodifiche& decodifiche, const QString& id, QString& Descr);

}  // namespace prints::staff
