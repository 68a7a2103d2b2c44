#include "platform/db/posizioni_campi.h"

#include <cstring>

namespace platform::db {

Posizioni_Campi::Insieme& Posizioni_Campi::insieme(const Recordset& rs) {
  for (Insieme& i : insiemi_)
    if (i.campi && rs.sameFields(i.campi)) return i;
  Insieme& nuovo = insiemi_[prossimo_];
  prossimo_ = (prossimo_ + 1) % insiemi_.size();
  nuovo.campi = rs.fields();
  nuovo.latini.clear();
  nuovo.testi.clear();
  return nuovo;
}

int Posizioni_Campi::posizione(const Recordset& rs, const char* nome) {
  Posizione& p = insieme(rs).latini[nome];
  if (p.testo.isNull() || qstrcmp(p.testo.constData(), nome) != 0) {
    p.testo = QByteArray(nome);
    p.indice = rs.fieldIndex(QString::fromLatin1(nome));
  }
  return p.indice;
}

int Posizioni_Campi::posizione(const Recordset& rs, const QString& nome) {
  Posizione& p = insieme(rs).testi[nome.constData()];
  const auto byte = std::size_t(nome.size()) * sizeof(QChar);
  if (p.testo.isNull() || std::size_t(p.testo.size()) != byte ||
      std::memcmp(p.testo.constData(), nome.constData(), byte) != 0) {
    p.testo = QByteArray(reinterpret_cast<const char*>(nome.constData()), qsizetype(byte));
    p.indice = rs.fieldIndex(nome);
  }
  return p.indice;
}

}  // namespace platform::db
