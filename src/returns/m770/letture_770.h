#pragma once

// The Modello 770's lookups in VOVED's code tables and the fillers of the window's lists. Values
// are read as text, not trimmed unless said so; every key goes to the database as a parameter.

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
class ComboBox;
}  // namespace platform

namespace returns::m770 {

// The month names "GENNAIO" to "DICEMBRE".
const QStringList& Mesi_770();

// The institutes of the installation, in code order, as "id - tipo - nome - cod_mec"; selects the
// one of VOVED's chosen school (the first when none matches). While the global school fiscal code is
// empty, the first institute with one sets it and the mechanographic code.
void Leggi_Scuole_Istituto(platform::Ambiente& ambiente, platform::ComboBox& Scuola_Sel);
// Id 0 fills the list with the twelve months and selects December when nothing is selected (Id
// becomes 13); 1 to 12 gives the month's name, 13 "Tutti i mesi"; any other Id leaves the text.
void Leggi_Mesi(platform::ComboBox* Da_Mese_Sel, int& Id, QString& Stringa);
// An empty entry (every group), then "id - descrizione" of each liquidation group; the empty one
// selected.
void Leggi_Gruppi_Liquidazione(platform::Ambiente& ambiente, platform::ComboBox& Gruppo_Sel);

// Institute data (tb_usr_user) by kind: 0 tipo + " " + nome, 1 tipo, 2 fiscal code, 3 phone, 4 fax,
// 5 e-mail, 6 address, 7 postal code, 8 and 9 municipality code, 10 school order. Empty for a
// missing row, a missing value or another kind. A Null phone, fax, e-mail or school order is an
// ordinary empty value; a Null of another kind is told with the common message.
void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& Codice, QString& Risultato,
                              int Tipo);
// Staff data (tb_cnl_dip) by kind: 0 fiscal code, 1 surname, 2 name, 3 sex (trimmed), 4 birth
// date "dd/mm/yyyy", 5 and 6 municipality of birth, 7 and 8 of residence, 9 residence postal code,
// 10 street, 11 phone. A Null street or phone is an ordinary empty value; a Null of another kind is
// told with the common message.
void Leggi_Id_Dipendente(platform::Ambiente& ambiente, const QString& Codice, QString& Risultato, int Tipo);
// Municipality data (tb_usr_comuni) by kind: 1 name, 2 province, 3 postal code, 4 "name (pr)",
// 5 cadastral code. Empty without a query for a blank code; another kind leaves the result alone.
void Leggi_Id_Comune(platform::Ambiente& ambiente, const QString& Codice, int Tipo, QString& Risultato);
// The text's digits, in their order.
void Elimina_Car_No_Num(QString& Testo);

}  // namespace returns::m770
