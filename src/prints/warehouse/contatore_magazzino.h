#pragma once

#include <QString>

#include <functional>

namespace platform::db {
class Connessione;
}

namespace prints::warehouse {

// The counter of the locations in tb_mag_seq.
inline const QString Contatore_Ubicazioni = QStringLiteral("tb_mag_rep");

// What Prendi_Numero_Magazzino gives.
struct Numero_Magazzino {
  int numero = 0;
  // The school has no row for the counter: the number is the lowest free one from 1 and no counter
  // was written.
  bool contatoreMancante = false;
};

// Takes the next number of counter `nome` of school `scuola` of tb_mag_seq, inside the caller's
// transaction: the counter's value + 1, or the next one up when `inserisci` finds it taken (it
// stores the row that needs the number and gives false on the duplicate-key error, throws on any
// other); the search ends at the school's highest number + 1 (`massimo` gives it). The counter is
// written back only while it still holds the value read; when another workstation moved it in the
// meantime, the row stored is undone and the taking starts again from its new value. Numbers are
// 32-bit. Throws the database's errors; what was stored then is undone with the caller's
// transaction.
Numero_Magazzino Prendi_Numero_Magazzino(platform::db::Connessione& connessione, const QString& scuola,
                                         const QString& nome, const std::function<bool(int)>& inserisci,
                                         const std::function<int()>& massimo);

}  // namespace prints::warehouse
