#include "platform/db/posizioni_campi.h"

#include <cstring>

namespace platform::db {

// The position kept for the name at `indirizzo`; a new one (no text yet) when there is none.
template <typename Indirizzo>
Posizioni_Campi::Posizione& Posizioni_Campi::trovata(std::vector<std::pair<Indirizzo, Posizione>>& nomi,
                                                     Indirizzo indirizzo) {
  for (auto& [a, p] : nomi)
    if (a == indirizzo) return p;
  return nomi.emplace_back(indirizzo, Posizione{}).second;
}

Posizioni_Campi::Insieme& Posizioni_Campi::insieme(const Recordset& rs) {
  // Mostly the set of the name before.
  if (insiemi_[ultimo_].campi && rs.sameFields(insiemi_[ultimo_].campi)) return insiemi_[ultimo_];
  for (std::size_t i = 0; i < insiemi_.size(); ++i)
    if (insiemi_[i].campi && rs.sameFields(insiemi_[i].campi)) {
      ultimo_ = i;
      return insiemi_[i];
    }
  ultimo_ = prossimo_;
  Insieme& nuovo = insiemi_[prossimo_];
  prossimo_ = (prossimo_ + 1) % insiemi_.size();
  nuovo.campi = rs.fields();
  nuovo.latini.clear();
  nuovo.testi.clear();
  return nuovo;
}

int Posizioni_Campi::posizione(const Recordset& rs, const char* nome) {
  Posizione& p = trovata(insieme(rs).latini, nome);
  if (p.testo.isNull() || qstrcmp(p.testo.constData(), nome) != 0) {
    p.testo = QByteArray(nome);
    p.indice = rs.fieldIndex(QString::fromLatin1(nome));
  }
  return p.indice;
}

int Posizioni_Campi::posizione(const Recordset& rs, const QString& nome) {
  Posizione& p = trovata(insieme(rs).testi, nome.constData());
  const auto byte = std::size_t(nome.size()) * sizeof(QChar);
  if (p.testo.isNull() || std::size_t(p.testo.size()) != byte ||
      std::memcmp(p.testo.constData(), nome.constData(), byte) != 0) {
    p.testo = QByteArray(reinterpret_cast<const char*>(nome.constData()), qsizetype(byte));
    p.indice = rs.fieldIndex(nome);
  }
  return p.indice;
}

}  // namespace platform::db
