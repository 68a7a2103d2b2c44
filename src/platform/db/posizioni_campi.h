#pragma once

#include "platform/db/connessione.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform::db {

// Where the fields a loop names are in its row sets, for a loop that reads the same few dozen
// fields by name on every row: each name is looked up once per set of fields (one read and the
// views of it share theirs, see Recordset::sameFields) instead of at every read. A name is known by
// the address of its text as given, with a copy of that text, so that another name later given at
// the same address is not taken for it. The last few sets of fields are kept.
class Posizioni_Campi {
 public:
  // The field `nome` of `rs` as fieldIndex gives it, -1 when there is none.
  int posizione(const Recordset& rs, const char* nome);
  int posizione(const Recordset& rs, const QString& nome);

 private:
  struct Posizione {
    QByteArray testo;
    int indice = -1;
  };
  // The names of a set by the address of their text, in slots over the address (at most half of
  // them taken): a loop naming eighty fields finds each at once, not by a walk of the names before.
  template <typename Indirizzo>
  struct Nomi {
    std::vector<std::pair<Indirizzo, Posizione>> posti;
    std::size_t quanti = 0;
    // The position kept for the name at `indirizzo`; a new one (no text yet) when there is none.
    Posizione& trovata(Indirizzo indirizzo);
    void clear() {
      posti.clear();
      quanti = 0;
    }
  };
  struct Insieme {
    std::shared_ptr<const void> campi;
    Nomi<const char*> latini;
    Nomi<const QChar*> testi;
  };
  Insieme& insieme(const Recordset& rs);

  std::array<Insieme, 8> insiemi_;
  std::size_t prossimo_ = 0;
  std::size_t ultimo_ = 0;
};

// The places of the fields `nomi` a reader takes in every row of its recordsets, found once for the
// recordsets that share their fields (Recordset::sameFields: one read and its views) and again for
// any other. A field not found keeps -1, which valore() reads by name, and so tells the unknown
// field's error where a read by name did.
template <std::size_t N>
class Posti_Campi {
 public:
  explicit Posti_Campi(const std::array<QString, N>& nomi) : nomi_(nomi) {}
  void trova(const Recordset& rs) {
    if (campi_ && rs.sameFields(campi_)) return;
    campi_ = rs.fields();
    for (std::size_t i = 0; i < N; ++i) posti_[i] = rs.fieldIndex(nomi_[i]);
  }
  // The current row's value of field `i`, as Recordset::value(nomi[i]) gives it.
  const QVariant& valore(const Recordset& rs, std::size_t i) const { return rs.valueAt(posti_[i], nomi_[i]); }
  int posto(std::size_t i) const { return posti_[i]; }
  const QString& nome(std::size_t i) const { return nomi_[i]; }

 private:
  const std::array<QString, N>& nomi_;
  std::shared_ptr<const void> campi_;
  std::array<int, N> posti_{};
};

}  // namespace platform::db
