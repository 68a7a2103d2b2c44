#pragma once

#include <QString>

namespace prints::budget {

class QVBISTMA;

// A municipality's name (kind 1), province (2), postal code (3) or "name (province)" (4); any other
// kind leaves Descr as it came.
void Leggi_Id_Comune(QVBISTMA& form, const QString& id, int Tp, QString& Descr);
// One field of a school (kinds 10 to 21) or its heading line (99); empty when nothing was found.
void Leggi_Id_Scuola_Istituto(QVBISTMA& form, const QString& id, QString& Descr, int Nc);
// A creditor ("C") or debtor ("D"): field 0 name, 1 address, 2 postal code, 3 town; empty when the
// code is not of that kind.
void Leggi_Id_Creditore(QVBISTMA& form, const QString& codice, const QString& tipo, QString& Descr,
                        int campo);
// A project or activity of the chosen school: selector 0 its name, any other the project type (the
// first three letters of its description, in capitals). With no school chosen (a print of every
// school), the school of the record printed, `scuolaRecord`.
void Leggi_Id_Progetto(QVBISTMA& form, const QString& tipo, int numero, int selettore, QString& Descr,
                       const QString& scuolaRecord = {});
// An account of the chosen school and year, and with a sub-account "account-sub-account"; an empty
// side is the window's run mode, written back.
void Leggi_Id_Conto(QVBISTMA& form, int aggregato, int voce, int sottovoce, QString& lato, QString& Descr,
                    const QString& scuolaRecord = {});

}  // namespace prints::budget
