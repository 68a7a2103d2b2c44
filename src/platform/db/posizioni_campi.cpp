/*
 * Answers where a named field sits in a row set, asking Recordset::fieldIndex once and remembering
 * the result. posizione first gets the names kept for the recordset's fields from insieme, then
 * the slot for the name's address from trovata. It looks the field up again only when that slot is
 * new or holds another text.
 */
#include "platform/db/posizioni_campi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform::db {

namespace {

std::size_t slotDi(const void* indirizzo, std::size_t maschera) {
  // The low bits of an address are mostly the same; a multiplication spreads the others.
  return std::size_t((std::uintptr_t(indirizzo) >> 1) * 0x9E3779B97F4A7C15ull >> 40) & maschera;
}

}  // namespace

// The reference returned lasts until the next growth or clear of the same table, so callers use it
// at once.
template <typename Indirizzo>
Posizioni_Campi::Posizione& Posizioni_Campi::Nomi<Indirizzo>::trovata(Indirizzo indirizzo) {
  // Room is made before the search: the 17th name takes 32 slots to 64. The size stays a power of
  // two, as the mask needs, and the free half guarantees that the probe below ends.
  if ((quanti + 1) * 2 > posti.size()) {
    std::vector<std::pair<Indirizzo, Posizione>> prima(std::max<std::size_t>(32, posti.size() * 2));
    prima.swap(posti);
    const std::size_t maschera = posti.size() - 1;
    for (auto& voce : prima) {
      if (voce.first == nullptr) continue;
      std::size_t i = slotDi(voce.first, maschera);
      while (posti[i].first != nullptr) i = (i + 1) & maschera;
      posti[i] = std::move(voce);
    }
  }
  const std::size_t maschera = posti.size() - 1;
  for (std::size_t i = slotDi(indirizzo, maschera);; i = (i + 1) & maschera) {
    auto& voce = posti[i];
    if (voce.first == indirizzo) return voce.second;
    if (voce.first == nullptr) {
      ++quanti;
      voce.first = indirizzo;
      return voce.second;
    }
  }
}

Posizioni_Campi::Insieme& Posizioni_Campi::insieme(const Recordset& rs) {
  // Mostly the set of the name before.
  if (insiemi_[ultimo_].campi && rs.sameFields(insiemi_[ultimo_].campi)) return insiemi_[ultimo_];
  for (std::size_t i = 0; i < insiemi_.size(); ++i)
    if (insiemi_[i].campi && rs.sameFields(insiemi_[i].campi)) {
      ultimo_ = i;
      return insiemi_[i];
    }
  // Sets are replaced in turn, so a ninth takes the place of the first. Holding rs.fields() keeps
  // that layout alive, so its address cannot come back as another's.
  ultimo_ = prossimo_;
  Insieme& nuovo = insiemi_[prossimo_];
  prossimo_ = (prossimo_ + 1) % insiemi_.size();
  nuovo.campi = rs.fields();
  nuovo.latini.clear();
  nuovo.testi.clear();
  return nuovo;
}

int Posizioni_Campi::posizione(const Recordset& rs, const char* nome) {
  Posizione& p = insieme(rs).latini.trovata(nome);
  // A field not found is remembered too, as -1.
  if (p.testo.isNull() || qstrcmp(p.testo.constData(), nome) != 0) {
    p.testo = QByteArray(nome);
    p.indice = rs.fieldIndex(QString::fromLatin1(nome));
  }
  return p.indice;
}

int Posizioni_Campi::posizione(const Recordset& rs, const QString& nome) {
  Posizione& p = insieme(rs).testi.trovata(nome.constData());
  const auto byte = std::size_t(nome.size()) * sizeof(QChar);
  if (p.testo.isNull() || std::size_t(p.testo.size()) != byte ||
      std::memcmp(p.testo.constData(), nome.constData(), byte) != 0) {
    p.testo = QByteArray(reinterpret_cast<const char*>(nome.constData()), qsizetype(byte));
    p.indice = rs.fieldIndex(nome);
  }
  return p.indice;
}

}  // namespace platform::db
