#pragma once

// What every DMA record writer of a run shares: the window's values of the run, the institute's
// codes read once per run, the per-field error message; and the record keys and the positional
// part of the records C and D.

#include "output/memo_letture.h"

#include <QString>

#include <exception>

namespace platform {
class Ambiente;
}

namespace returns::dma {

// The window's values that the writers take, as the run has them.
struct Parametri_DMA {
  QString Istituto;      // the institute id, first parameter of the returns
  QString Capo;          // the staff id of the head of institute, second parameter
  QString Anno;          // the year as typed
  int Mese_Indice = 0;   // the position in the month list: the stored month is this plus one
  QString Cf_Dicast;     // the ministry's fiscal code
  QString Cf_Amm_ne;     // the fiscal code of the body that pays the fixed pay
  QString Codice_Ateco;  // the institute's activity code
  QString Campo_RsvS;    // the sender's reserved field of record A
  QString Anno_V1;       // the one year of the supply's past periods, when a V1 record set it
};

// One run of the DMA write-back. While it lasts, the lookups of the code tables are kept in the
// run's lookup memory (shared with a run already under way).
class Corsa_DMA {
 public:
  Corsa_DMA(platform::Ambiente& ambiente, Parametri_DMA parametri);

  platform::Ambiente& ambiente() const { return ambiente_; }
  Parametri_DMA& parametri() { return p_; }
  const Parametri_DMA& parametri() const { return p_; }
  // The month as stored: two digits.
  QString Mese() const;

  // The institute's fiscal code and INPDAP code (five characters), read at their first use and
  // kept for the run in its lookup memory; a lookup that finds nothing is not kept, so that its
  // message comes again.
  QString Cf_Istituto();
  QString Inpdap_Istituto();

  // "Si è verificato un errore sul campo <n> della Sub <nome>.L'elaboraz.ne riprende dal campo
  // successivo:" with the error, critical icon.
  void Errore_Campo(long contatore, const QString& nomeSub, const std::exception& e) const;

 private:
  platform::Ambiente& ambiente_;
  Parametri_DMA p_;
  output::Memo_Letture::Corsa memoria_;
};

// A lookup's "ERRORE" (an employee missing from VOVED, already told) is no value to write.
QString Valore_Letto(const QString& letto);

// The 89-character positional part of a record "C" (employee `cod_dip`) or "D" (`cod_dip` empty)
// with progressive `Progr`.
void Prepara_Record_Parte_Pos_DMA(Corsa_DMA& corsa, const QString& Tp_Rec, const QString& cod_dip, int Progr,
                                  QString& Rdma);

// The five key fields of an institute-level record (A, B, D, Z) in tb_sti_st_mod_t. False, after
// the field's message, when a write fails: the caller's scope is to be rolled back.
bool Scrive_Record_Chiavi_DMA_Voved(Corsa_DMA& corsa, const QString& D_Sc, const QString& D_Anno,
                                    const QString& D_Mese, const QString& D_Key2, const QString& D_StId,
                                    const QString& D_Grup, const QString& D_CamId);

// The key fields and the positional fields of employee `D_Di`'s record C (progressive `D_Prg`) in
// tb_sti_st_mod_dma, the closing "A" under section "9999". False as above.
bool Scrive_Record_Chiavi_Dip_Voved(Corsa_DMA& corsa, int D_Prg, const QString& D_Di, const QString& D_Sc,
                                    const QString& D_Anno, const QString& D_Mese, const QString& D_Key2,
                                    const QString& D_StId, const QString& D_Grup, const QString& D_CamId);

}  // namespace returns::dma
