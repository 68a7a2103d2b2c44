#pragma once

#include "prints/students/codici_alunni.h"

#include <QString>

#include <array>

namespace prints::students {

// The value of personal-data field `Ca` (00 to 32) of the current student of Alu, and its layout
// kind (1 right-aligned for code 00, else 0). A code without a field, and code 30 without a SIDI
// code outside the documents, leave `campo` as passed. A field that cannot be read is empty after
// its message; a column without a value is empty without one.
void Select_Da_Anagrafe_Alunni(Contesto_Alunno& c, int Ca, QString& campo, int& Tp);

// The value of family field `Ca` (00 to 47; c and c + 24 read the same column) of the member in slot
// `Nr_Tut` of Familiari_Alunno; Tp 0. Opens Tut on that member and leaves it open. A missing member
// gives empty values without a message (the kinship fields give "Altro").
void Select_Da_Familiari(Contesto_Alunno& c, int Ca, QString& campo, int& Tp, int Nr_Tut);

// Rebuilds the family table of student `id` from tb_alu_fam: kinship 0, 1, 2 to slots 0, 1, 2, the
// others from slot 3 on, in the order read; members beyond slot 10 are dropped.
void Leggi_Id_Familiari(Contesto_Alunno& c, const QString& id, std::array<QString, 11>& Id_Fam);

// The month's name in capitals for 1 to 12; any other number leaves `testo` unchanged.
void Leggi_Mese(int mese, QString& testo);

}  // namespace prints::students
