#pragma once

// The DMA branch of the monthly-returns window: every step of a "Dma1" or "UniEMens-Dma2" run that
// belongs to the DMA path (its folders and log, its sheets, the amounts and records of a payroll
// row, the final file, the totals lines, the period elements of the UniEmens file). The run driver,
// the scan, the end of the scan and the summary from the logs call it; the DMA items implement it.

#include "returns/monthly/cud_inpdap.h"
#include "returns/monthly/scansione.h"
#include "returns/monthly/totali_elenco.h"

#include <QString>
#include <QStringList>

namespace returns::monthly {

class QVSTDM10;
class Righe_Xml;
class Scrittore_Emens;

// What a run gives the branch when it starts. It lives until the run ends: the branch may keep its
// address. `Scelte` is the pass being run (rebuilt by the driver at the start of each pass);
// `Scrittore` is null until the DMA pass of a "UniEMens-Dma2" run, when it is the UniEmens writer
// whose employees' file receives the DMA list (always null on "Dma1").
struct Contesto_Ramo_DMA {
  // The form state: the options, the year's parameters, Tq and TpV, Anno_Ril and Mese_Ril.
  QVSTDM10& Finestra;
  const Scelte_Elenco& Scelte;
  Stato_Elenco& Elenco;   // the listing: header lines, page, lines left, rows listed
  Totali_Elenco& Totali;  // the totals of the listing
  Scrittore_Emens* Scrittore = nullptr;
};

class Ramo_DMA {
 public:
  virtual ~Ramo_DMA() = default;

  // The run starts: before the folders are checked and before either pass.
  virtual void Inizia_Corsa(const Contesto_Ramo_DMA& contesto) { (void)contesto; }

  // An employee's period elements of the DMA list, written into the UniEmens file being written
  // (`file`) between his identity elements and the closing of his block.
  virtual void Scrivi_Files_DMA_Periodi_Nel_Mese(const QString& cod_dip, const QString& R_Dma,
                                                 Righe_Xml& file) = 0;

  // The DMA path's part of a run's preparation, after the output folder: the DMA folders and the
  // log of the month. 1 stops the run.
  virtual int Verifica_Esistenza_Path_Archivi_DMA() { return 0; }

  // On request, the month (or the year) started afresh, just before the DMA pass reads its first
  // row, once every check of the run has let it go on. 1 stops the run.
  virtual int Riparti_Archivi_DMA() { return 0; }

  // The header of a DMA sheet into the listing's header lines: 0 quadri E0-V1, 1 quadro E1.
  virtual void Prepara_Intestazione_DMA(int foglio) { (void)foglio; }

  // The amounts of a kept payroll row, before the piloted question: the row goes on to its records,
  // is passed over, has been written whole as its quadro V1 (a quadro V1 structure), or the run
  // stops.
  virtual Esito_Riga_DMA Completa_Importi_DMA(Riga_Scansione& r) {
    (void)r;
    return Esito_Riga_DMA::Prosegue;
  }
  // The records of a row that went on (and its quadro V1 from pay notes): false stops the run.
  virtual bool Scrivi_Record_DMA(Riga_Scansione& r) {
    (void)r;
    return true;
  }

  // The final DMA file of the month from its log: false when it was not completed (the run stops);
  // `Z2` the payment slips for their sheet.
  virtual bool Genera_File_Definitivo_DMA(QString& Z2) {
    (void)Z2;
    return true;
  }
  // The sheet of the payment slips of quadro Z2.
  virtual void Stampa_Righe_Distinte_Z2(const QString& Z2) { (void)Z2; }
  // The lines of the quadro E1 sheet (the pension fund).
  virtual void Stampa_Righe_Fondo_Pensione() {}
  // Appends the totals of the quadro E1 sheet to `riga`.
  virtual void Prepara_Riga_Totali_da_Espero(QString& riga) { (void)riga; }
  // Appends the employee's DMA totals to the totals line `riga`.
  virtual void Prepara_Riga_Totali_da_DMA(const QString& cod_dip, QString& riga,
                                          Tabella_Totali_DM10& Totali) {
    (void)cod_dip, (void)riga, (void)Totali;
  }

  // The summary's check of a month's log `nome` (as the settings write it), read back as `righe`
  // split at its CR LF (the text after the last one included: empty when the log ends with one):
  // the message that names its first line that is no whole record of the log, empty when every
  // line is one (by default every line is taken as it is).
  virtual QString Log_Danneggiato(const QString& nome, const QStringList& righe) const {
    (void)nome, (void)righe;
    return {};
  }

  // An employee's id as the keys of the month's log hold it (by default as it is).
  virtual QString Id_Nel_Log(const QString& cod_dip) const { return cod_dip; }

  // The row of the totals (0 quadro E0, 1 to 3 quadro V1 by year) and the reference year of a DMA
  // record of structure `struttura`.
  virtual void Trova_Puntatore(int& riga, const QString& record, const QString& struttura, QString& anno) {
    riga = 0;
    anno.clear();
    (void)record;
    (void)struttura;
  }
  // Adds the record's amounts to the totals on `riga`.
  virtual void Somma_Su_Progressivi(const QString& record, int riga, const QString& struttura,
                                    Tabella_Totali_DM10& Totali) {
    (void)record, (void)riga, (void)struttura, (void)Totali;
  }
  // The employee's quadro D0 fields.
  virtual void Prepara_Record_C_Quadro_D0_DMA(const QString& cod_dip, QString& record) {
    (void)cod_dip;
    record.clear();
  }
  // Prints the record's control lines.
  virtual void Stampa_Righe_DMA(const QString& cod_dip, const QString& record, int riga,
                                const QString& anno) {
    (void)cod_dip, (void)record, (void)riga, (void)anno;
  }

  // What the run reads back after the DMA pass: 1 when a quadro E1 module was written (the E1 sheet
  // follows); the past period written on quadro V1 (kept in the settings as "Periodo_Su_V1").
  virtual int Ok_Espero() const { return 0; }
  virtual QString Anno_V1() const { return {}; }
};

}  // namespace returns::monthly
