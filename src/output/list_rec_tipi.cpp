/*
 * Keeps, for each environment, a table from kind number to line source, filled with this library's
 * own kinds when it is built.
 */
#include "output/list_rec_tipi.h"

#include "output/list_rec_sorgenti.h"
#include "platform/ambiente/ambiente.h"

namespace output {

Lista_Record_Tipi::Lista_Record_Tipi() {
  registra(1, {sorgenti::Codici_Giustificativi});
  registra(2, {sorgenti::Moduli_Orari});
  registra(3, {sorgenti::Codici_Assenza});
  registra(4, {sorgenti::Codici_Tastiera});
  registra(5, {sorgenti::Progetti_Attivita});
  registra(8, {sorgenti::Dipendenti});
  registra(16, {sorgenti::Righe_Chiamante, true});
}

void Lista_Record_Tipi::registra(int tipo, Tipo_Lista lista) {
  tipi_[tipo] = std::move(lista);
}

const Tipo_Lista* Lista_Record_Tipi::trova(int tipo) const {
  const auto it = tipi_.find(tipo);
  // Points into the map, whose entries stay in place when other kinds are added; registering the
  // same number again changes the entry pointed at.
  return it == tipi_.end() ? nullptr : &it->second;
}

Lista_Record_Tipi& lista_record_tipi(platform::Ambiente& ambiente) {
  return ambiente.stato<Lista_Record_Tipi>();
}

}  // namespace output
