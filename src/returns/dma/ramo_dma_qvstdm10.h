#pragma once

// The DMA branch of the monthly-returns window: what a "Dma1" or "UniEMens-Dma2" run asks of the
// DMA path, done by the DMA units on the run's own state (the month's log, the writers' run, the
// quadri of the row being written). The window makes one branch per run.

#include "returns/dma/archivi_dma.h"
#include "returns/dma/chiavi_dma.h"
#include "returns/dma/completa_importi.h"
#include "returns/dma/contesto_dma.h"
#include "returns/dma/log_dma.h"
#include "returns/dma/quadri_e0.h"
#include "returns/dma/scrivi_record.h"
#include "returns/monthly/ramo_dma.h"

#include <memory>

namespace returns::monthly {
class QVSTDM10;
}

namespace returns::dma {

class Ramo_DMA_QVSTDM10 : public monthly::Ramo_DMA {
 public:
  explicit Ramo_DMA_QVSTDM10(monthly::QVSTDM10& finestra);
  ~Ramo_DMA_QVSTDM10() override;

  void Inizia_Corsa(const monthly::Contesto_Ramo_DMA& contesto) override;
  void Scrivi_Files_DMA_Periodi_Nel_Mese(const QString& cod_dip, const QString& R_Dma,
                                         monthly::Righe_Xml& file) override;
  int Verifica_Esistenza_Path_Archivi_DMA() override;
  int Riparti_Archivi_DMA() override;
  void Prepara_Intestazione_DMA(int foglio) override;
  monthly::Esito_Riga_DMA Completa_Importi_DMA(monthly::Riga_Scansione& r) override;
  bool Scrivi_Record_DMA(monthly::Riga_Scansione& r) override;
  bool Genera_File_Definitivo_DMA(QString& Z2) override;
  void Stampa_Righe_Distinte_Z2(const QString& Z2) override;
  void Stampa_Righe_Fondo_Pensione() override;
  void Prepara_Riga_Totali_da_Espero(QString& riga) override;
  void Prepara_Riga_Totali_da_DMA(const QString& cod_dip, QString& riga,
                                  monthly::Tabella_Totali_DM10& Totali) override;
  QString Log_Danneggiato(const QString& nome, const QStringList& righe) const override;
  QString Id_Nel_Log(const QString& cod_dip) const override { return Id_Log_DMA(cod_dip); }
  void Trova_Puntatore(int& riga, const QString& record, const QString& struttura, QString& anno) override;
  void Somma_Su_Progressivi(const QString& record, int riga, const QString& struttura,
                            monthly::Tabella_Totali_DM10& Totali) override;
  void Prepara_Record_C_Quadro_D0_DMA(const QString& cod_dip, QString& record) override;
  void Stampa_Righe_DMA(const QString& cod_dip, const QString& record, int riga,
                        const QString& anno) override;
  int Ok_Espero() const override { return quadri_.Ok_Espero; }
  QString Anno_V1() const override { return quadri_.Anno_V1; }

 private:
  // The run's state, made at the first operation that needs it (the month and the year are known
  // by then) and kept for the run.
  void Prepara_Corsa();
  // The quadri's values of the pass: the quadro type, the variation and the period reported, which
  // the past-period check sets after the folders are checked.
  void Aggiorna_Quadri();
  bool Riepilogo() const;
  // The folders and the log of the run's month.
  Archivi_DMA Archivi();
  void Apri_Log(const Archivi_DMA& a);
  Contesto_DMA Contesto();
  Scelte_Record_DMA Scelte_Record() const;
  monthly::Stato_Letture Letture() const;

  monthly::QVSTDM10& f_;
  const monthly::Contesto_Ramo_DMA* ctx_ = nullptr;
  std::unique_ptr<Corsa_DMA> corsa_;
  std::unique_ptr<Log_DMA> log_;
  Stato_Quadri quadri_;
  Letture_Importi_DMA letture_;
  Unita_Record_DMA unita_;
};

}  // namespace returns::dma
