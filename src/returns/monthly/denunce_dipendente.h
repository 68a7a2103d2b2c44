#pragma once

// The EMENS and UniEmens returns of each employee of a run: when an employee's rows are over, one
// return per service kind with pay, into the main file, the second INPS position's file or the
// collaborators' file, each opened with its first return and closed at the end of the scan.

#include "returns/monthly/riepilogo_emens.h"

#include <QString>

#include <array>
#include <functional>

namespace returns::monthly {

// The three outputs of a run.
inline constexpr int Uscita_Principale = 0;
inline constexpr int Uscita_Seconda_Posizione = 1;
inline constexpr int Uscita_Collaboratori = 2;

struct Azioni_Denunce {
  // The writer: TpRecord 1 opens the file of kind TpSer, 2 writes the employee, 3 closes it; false
  // when the person gave up (the run stops).
  std::function<bool(int TpRecord, int TpSer, const QString& cod_dip)> Scrivi_Files_Emens;
  // The collaborator's data checked by the person before his return (the dialog with code 0).
  std::function<void(const QString& cod_dip)> Mostra_Cococo;
  // The whole-year summary of an employee in place of his returns.
  std::function<void(const QString& cod_dip)> Stampa_Riepilogo_Emens;
};

class Denunce_Dipendenti {
 public:
  // `Matricola_Accessori`: the INPS registration number of accessory pay (blank: none).
  Denunce_Dipendenti(Azioni_Denunce azioni, QString Matricola_Accessori, bool Riepilogo)
      : azioni_(std::move(azioni)), matricola_(std::move(Matricola_Accessori)), riepilogo_(Riepilogo) {}

  // Completes employee `cod_dip`: his figures merged, his returns (or his summary) written, the
  // figures cleared. False when a file could not be written and the person gave up.
  bool Completa_Dipendente(const QString& cod_dip, Vettori_Emens& Emens, int& TpSer);

  // Opens output `uscita` when it is not open yet, for kind `TpSer`. False as above.
  bool Apri(int uscita, int TpSer);

  // Closes the outputs that were opened: collaborators, main, second position. False as above.
  bool Chiudi_Uscite(int& TpSer);

  // 0 not opened, 2 open (the phases of the outputs).
  const std::array<int, 3>& Fasi() const { return fasi_; }

 private:
  bool apri(int uscita, int TpSer, const QString& cod_dip);
  bool scrivi(int uscita, int TpSer, const QString& cod_dip);

  Azioni_Denunce azioni_;
  QString matricola_;
  bool riepilogo_;
  std::array<int, 3> fasi_{};
};

}  // namespace returns::monthly
