#pragma once

#include <QString>

#include <optional>

namespace textbooks {

// The class of a row of the class list ("1A + 123 - PRIMARIA"): its id as the adoptions and the
// curriculum hold it, course id, section, class year ("123A1"), and its label on the voucher, class
// year, "^ ", first letter of the section ("1^ A").
struct Chiave_Classe {
  QString Classe_Id;
  QString Classe_Des;
};

// Nothing for a row without " + " before its " - " (the empty row, a text typed by hand).
std::optional<Chiave_Classe> Chiave_Da_Voce_Classe(const QString& voce);

// The subject id of a row of the subject list ("MMITA - ITALIANO" gives "MMITA").
QString Materia_Da_Voce(const QString& voce);

// The four digits the voucher prints for its number: the last four of "0000" and the number
// (12 gives "0012", 10000 gives "0000").
QString Numero_Cedola(const QString& numero);

// The text of a yes/no code: "1" and "S" give "Si", "0" and "N" give "No"; any other code nothing.
std::optional<QString> Leggi_Si_No(const QString& codice);

}  // namespace textbooks
