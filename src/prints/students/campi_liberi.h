#pragma once

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace prints::students {

// The free fields that the school added in the host to students (column 0), family members (1) and
// school situations (2): per column, rows 1 to 10 hold a free column's name and its label, in the
// order read; row 0 is not used and an empty name ends a column's rows.
struct Etichette_Campi_Liberi {
  std::array<std::array<QString, 4>, 11> Nomi{};
  std::array<std::array<QString, 4>, 11> Etichette{};
};

// The captions of the 40 boxes of the miscellaneous fields picker, whose index is the field code of
// the miscellaneous area: the fixed ones (00 to 09, "Libero 1" to "Libero 10" in each free-field
// group), each free field with a label giving its caption to the box of its group whose number the
// last four characters of its column name read as (the first 22 characters of the label). A name
// whose number falls outside 0 to 9 names no box and is passed over. The print takes its column
// titles from these captions.
std::array<QString, 40> Didascalie_Varie(const Etichette_Campi_Liberi& etichette);

// The owner of the host's tables in the column catalogue pbcatcol.
inline const QString Proprietario_Tabelle_Host = QStringLiteral("voved");

// Fills column `tipo` of the labels (rows from 1) with the catalogue's described columns of
// `tabella`, owned by the host, in the order the catalogue gives them.
void Leggi_Par_Campi_Liberi(platform::Ambiente& ambiente, const QString& tabella, int tipo,
                            Etichette_Campi_Liberi& etichette);
// The three tables: tb_alu_caalu (0), tb_alu_catut (1), tb_alu_casit (2).
void Leggi_Campi_Liberi(platform::Ambiente& ambiente, Etichette_Campi_Liberi& etichette);

// Free field NCa (1 to 10) of the record `id` of table kind IdTab (0 student, 1 family member,
// 2 school situation, sought by the student id) as text; "" when there is none. Field 1 is the
// described key column, field n the described column whose name ends in the number n - 1.
void Leggi_Id_Campo_Agg(platform::Ambiente& ambiente, const Etichette_Campi_Liberi& etichette, int IdTab,
                        const QString& id, int NCa, QString& Descr);

}  // namespace prints::students
