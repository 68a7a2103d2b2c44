#include "inventory/contatore_magazzino.h"

#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace inventory {

std::optional<qint64> Leggi_Contatore_Magazzino(platform::db::Connessione& c, const QString& scuola,
                                                const QString& nome) {
  platform::db::Recordset rs =
      c.query(QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_id = ? AND fs_seq_sc = ?"),
              {nome, scuola});
  if (rs.eof()) return std::nullopt;
  const QVariant v = rs.value(0);
  return v.isNull() ? 0 : qint64(v.toDouble());
}

Numero_Magazzino Prendi_Numero_Magazzino(platform::db::Connessione& connessione, const QString& scuola,
                                         const QString& nome, const std::function<bool(int)>& inserisci,
                                         const std::function<int()>& massimo) {
  // Another workstation may move the counter between our read and our write; each round starts from
  // its new value. A counter that keeps moving is a fault of its own, not a wait without end.
  for (int giro = 0; giro < 100; ++giro) {
    const std::optional<qint64> letto = Leggi_Contatore_Magazzino(connessione, scuola, nome);
    const qint64 base = letto.value_or(0);
    // The highest number in use matters only once the number after the counter's is taken.
    std::optional<qint64> limite;
    for (qint64 k = base + 1;; ++k) {
      if (k > std::numeric_limits<int>::max()) throw platform::Errore(platform::codici::Overflow);
      if (k > base + 1) {
        if (!limite) limite = std::max<qint64>(base + 1, qint64(massimo()) + 1);
        if (k > *limite) throw platform::Errore(platform::codici::VincoloViolato);
      }
      // One mark per number tried: it undoes what a refused try left, and the row stored together
      // with anything else of the round when the counter turns out moved.
      platform::db::TransactionScope presa(connessione);
      if (!inserisci(int(k))) continue;
      if (!letto) {
        presa.commit();
        return {int(k), true};
      }
      const int scritte =
          connessione.execute(QStringLiteral("UPDATE tb_mag_seq SET fs_seq_next = ? WHERE fs_seq_id = ? AND "
                                             "fs_seq_sc = ? AND fs_seq_next = ?"),
                              {int(k), nome, scuola, qint64(*letto)});
      if (scritte == 1) {
        presa.commit();
        return {int(k), false};
      }
      break;
    }
  }
  throw platform::Errore(platform::codici::VincoloViolato);
}

Serie_Numeri_Magazzino::Serie_Numeri_Magazzino(platform::db::Connessione& connessione, QString scuola,
                                               QString nome, QSet<qint64> inUso)
    : connessione_(connessione),
      scuola_(std::move(scuola)),
      nome_(std::move(nome)),
      inUso_(std::move(inUso)),
      letto_(Leggi_Contatore_Magazzino(connessione_, scuola_, nome_)),
      ultimo_(letto_.value_or(0)) {}

int Serie_Numeri_Magazzino::prendi() {
  qint64 k = ultimo_ + 1;
  while (inUso_.contains(k)) ++k;
  if (k > std::numeric_limits<int>::max()) throw platform::Errore(platform::codici::Overflow);
  inUso_.insert(k);
  ultimo_ = k;
  return int(k);
}

bool Serie_Numeri_Magazzino::scrivi(const std::function<void(int)>& creaContatore) {
  if (ultimo_ == letto_.value_or(0)) return true;
  if (!letto_) {
    creaContatore(int(ultimo_));
  } else if (connessione_.execute(
                 QStringLiteral("UPDATE tb_mag_seq SET fs_seq_next = ? WHERE fs_seq_id = ? AND "
                                "fs_seq_sc = ? AND fs_seq_next = ?"),
                 {int(ultimo_), nome_, scuola_, *letto_}) != 1) {
    return false;
  }
  letto_ = ultimo_;
  return true;
}

}  // namespace inventory
