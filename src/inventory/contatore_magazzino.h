#pragma once

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace platform::db {
class Connessione;
}

namespace inventory {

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

// The value of counter `nome` of school `scuola` (Null reads as 0); nothing when the school has no
// row for it.
std::optional<qint64> Leggi_Contatore_Magazzino(platform::db::Connessione& connessione, const QString& scuola,
                                                const QString& nome);

// A run of numbers of one counter for a writer that nobody else can write beside until its
// transaction ends, as on SQLite once the transaction has read: the counter is read once, the
// numbers in use are given once (`inUso`: every number that Prendi_Numero_Magazzino's `inserisci`
// would find taken), and the counter is written back once for a whole run. Each number is the one
// Prendi_Numero_Magazzino would give at that point: the counter's value + 1, or the next one up not
// in use; with no counter row, the lowest free one from 1.
class Serie_Numeri_Magazzino {
 public:
  Serie_Numeri_Magazzino(platform::db::Connessione& connessione, QString scuola, QString nome,
                         QSet<qint64> inUso);

  // The next number, from then on in use. Past 32 bits throws Errore Overflow.
  int prendi();
  // Writes the last number taken back into the counter while it still holds the value read (or last
  // written); false, with nothing written, when it holds another one: a writer of this transaction
  // (a trigger) moved it, and the run no longer holds. With no counter row, `creaContatore` makes it
  // with the last number, which the counter then holds. Nothing to write gives true.
  bool scrivi(const std::function<void(int)>& creaContatore);

 private:
  platform::db::Connessione& connessione_;
  QString scuola_;
  QString nome_;
  QSet<qint64> inUso_;
  std::optional<qint64> letto_;  // the counter's value as read or last written
  qint64 ultimo_ = 0;            // the last number taken
};

}  // namespace inventory
