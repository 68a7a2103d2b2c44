/*
 * Decides which returns an employee gets and into which of three outputs they go, leaving the
 * writing to the callbacks. Each output moves through phases: 0 not opened, 1 opening, 2 open, 3
 * closing, then 0 again. Completa_Dipendente opens an output on its first use, and Chiudi_Uscite
 * must follow the last employee.
 */
#include "returns/monthly/denunce_dipendente.h"

namespace returns::monthly {

bool Denunce_Dipendenti::Apri(int uscita, int TpSer) {
  return apri(uscita, TpSer, QString());
}

bool Denunce_Dipendenti::apri(int uscita, int TpSer, const QString& cod_dip) {
  int& fase = fasi_[static_cast<std::size_t>(uscita)];
  if (fase != 0) return true;
  // A refused opening leaves phase 1, which Chiudi_Uscite passes by, since it closes only outputs
  // in phase 2.
  fase = 1;
  if (!azioni_.Scrivi_Files_Emens(1, TpSer, cod_dip)) return false;
  fase = 2;
  return true;
}

bool Denunce_Dipendenti::scrivi(int uscita, int TpSer, const QString& cod_dip) {
  if (!apri(uscita, TpSer, cod_dip)) return false;
  if (TpSer == 3 && azioni_.Mostra_Cococo) azioni_.Mostra_Cococo(cod_dip);
  return azioni_.Scrivi_Files_Emens(2, TpSer, cod_dip);
}

bool Denunce_Dipendenti::Completa_Dipendente(const QString& cod_dip, Vettori_Emens& Emens, int& TpSer) {
  Controlli_Su_Emens(Emens, matricola_);
  bool ok = true;
  if (riepilogo_) {
    if (azioni_.Stampa_Riepilogo_Emens) azioni_.Stampa_Riepilogo_Emens(cod_dip);
  } else {
    const bool seconda = !matricola_.trimmed().isEmpty();
    for (int k = 0; k <= 3 && ok; ++k) {
      if (Emens.Imponibili_Emens[static_cast<std::size_t>(k)] == 0) continue;
      TpSer = k;
      const int uscita = k == 2 && seconda ? Uscita_Seconda_Posizione
                         : k == 3          ? Uscita_Collaboratori
                                           : Uscita_Principale;
      ok = scrivi(uscita, k, cod_dip);
    }
  }
  // Cleared after a failure too, so no figures reach the next employee.
  Erase_Vettori(Emens);
  return ok;
}

bool Denunce_Dipendenti::Chiudi_Uscite(int& TpSer) {
  static constexpr std::array<std::pair<int, int>, 3> ordine{
      {{Uscita_Collaboratori, 3}, {Uscita_Principale, 0}, {Uscita_Seconda_Posizione, 2}}};
  for (const auto& [uscita, tipo] : ordine) {
    int& fase = fasi_[static_cast<std::size_t>(uscita)];
    if (fase != 2) continue;
    TpSer = tipo;
    fase = 3;
    if (!azioni_.Scrivi_Files_Emens(3, tipo, QString())) return false;
    fase = 0;
  }
  return true;
}

}  // namespace returns::monthly
