#pragma once

#include "textbooks/cedola.h"

#include <QString>

namespace platform {
class Ambiente;
}
namespace platform::db {
class Connessione;
}

namespace textbooks {

// The separator of the fixed columns' widths and titles: Nr 2, title 50, subject 22, authors 20,
// publisher 20, price 10; 131 characters with the separators.
inline const QString Campi_Libri = QStringLiteral("000102030405");
inline const QString Lunghezze_Libri = QStringLiteral("025022202010020202");

// What chooses and shows the books of a class: the school, the school year (Anno_Sc1), the class
// id; which kinds of books print (St_NonObbligatori, St_InUso, St_InPossesso) and whether the
// prices do (St_Prezzi); the separator.
struct Scelta_Libri {
  QString Scuola;
  QString Anno;
  QString Classe_Id;
  bool Opzionali = false;
  bool In_Uso = true;
  bool In_Possesso = false;
  bool Prezzi = true;
  QString Br = QStringLiteral("|");
};

// The books the class adopted in the year, by subject then book, without the kinds not asked for,
// as rows of the voucher's table, with the table's heading. At most 20 books: each one more is
// reported and left out. A field that cannot be read is reported and stays blank.
Tabella_Libri Leggi_Tabella_Libri(platform::Ambiente& ambiente, const Scelta_Libri& scelta);

// The heading lines of the fixed columns with separator `br`.
void Prepara_Intestazione_Libri(Tabella_Libri& tabella, const QString& br);

// The author of id `id` as the voucher names it: surname, a blank when it has one, first name when
// it has one; empty when there is no such author.
QString Nome_Autore(platform::db::Connessione& connessione, const QString& id);

}  // namespace textbooks
