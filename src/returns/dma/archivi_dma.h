#pragma once

// The DMA path of a run's preparation: the DMA folders under the output folder, the log of the
// month (or of the year) and, on request, a month started afresh when the run begins. The output folder
// itself is made by the run's own preparation before this.

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::dma {

struct Archivi_DMA {
  QString Path_Files;  // the output folder as the parameters write it ("C:\EXPORT\")
  QString Istituto;    // the institute id of the parameters
  QString Anno;        // the year as typed
  int Mese = 1;        // 1 to 12, or 13 for the whole year
  bool Azzera = false;
  bool Riepilogo = false;
  QString Titolo;  // the window's caption
};

// "DMA_MM_YYYY.LOG" under the DMA log folder, as the parameters write paths.
QString Nome_Log_DMA(const Archivi_DMA& a);

// The file operations of the routine, on native paths. A failure throws platform::Errore with the
// number that its condition is answered by (Numero_Errore_Disco); a test puts in operations that
// fail on purpose.
class Disco_DMA {
 public:
  virtual ~Disco_DMA() = default;
  // One level: a missing parent is 76, as on the drive the parameters name; a folder that is there
  // already is no failure.
  virtual void Crea_Cartella(const QString& percorso) const;
  // Opened for appending and closed at once: a missing log is made empty, an existing one kept.
  virtual void Tocca_Log(const QString& percorso) const;
  // A log that is not there is no failure.
  virtual void Elimina_Log(const QString& percorso) const;
};

// The number by which a failure of the file system (`errno`) is answered: 76 a missing path, 75
// access refused or a read-only file system, 61 no space, 52 a name the system refuses.
long Numero_Errore_Disco(int e);

// Makes "DMA\" and "DMA\TMP\" under the output folder (one level each) and creates the log when
// missing (an existing one keeps its records). A disk that is protected or full is told with
// "Riprova" and "Annulla" (the output layer's helper); giving up gives 1 and the run stops. 0 when
// the run may go on.
int Verifica_Archivi_DMA(platform::Ambiente& ambiente, const Archivi_DMA& a,
                         const Disco_DMA& disco = Disco_DMA());

// With `Azzera` or `Riepilogo`, the month (or the year) started afresh: a whole-year summary deletes
// only the year's log; `Azzera` alone deletes the institute's rows of the month from
// tb_sti_st_mod_dma and tb_sti_st_mod_t, but the payment slips (group "0014"), in one transaction,
// and then the log. Done only once the run can no longer be refused, so that a run that stops at
// one of its checks leaves the month as it was. Disk faults as above; giving up, or a delete that
// fails (told, nothing deleted, the log kept), gives 1 and the run stops.
int Riparti_Archivi_DMA(platform::Ambiente& ambiente, const Archivi_DMA& a,
                        const Disco_DMA& disco = Disco_DMA());

}  // namespace returns::dma
