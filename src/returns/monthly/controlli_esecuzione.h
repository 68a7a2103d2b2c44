#pragma once

// The checks a monthly-returns run makes of the year's parameters and of the window's choices
// before anything is read or written: each failing check gives the message to show, its icon and
// title, and the control that gets the focus.

#include "returns/monthly/variabili_anno.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The title of the critical messages of the parameters' checks.
inline const QString Titolo_Applicazione = QStringLiteral("Brondal Report");

struct Rifiuto_Esecuzione {
  QString testo;
  int icona = 0;
  QString titolo;
  QString focus;  // the name of the control
};

// The surname range: an empty end takes the start; an end whose first characters (as many as the
// start has) sort before the start is refused. `Cod_Fi` may change.
std::optional<Rifiuto_Esecuzione> Controlla_Cognomi(const QString& Cod_In, QString& Cod_Fi, const QString& Titolo);

// The output folder of the parameters: an empty one is refused.
std::optional<Rifiuto_Esecuzione> Controlla_Cartella_Uscita(const Variabili_Anno& v, const QString& Titolo);

// The institute, the head of institute, the sender, the INPS withholding and the INPDAP code (the
// parameters' checks, critical, "Brondal Report"), then for every job but the DMA the INPS
// position of ordinary pay (information, the window's caption).
std::optional<Rifiuto_Esecuzione> Controlla_Parametri(platform::Ambiente& ambiente, const Variabili_Anno& v,
                                                      const QString& Codice_Ateco, int Tipo_Rilevazione,
                                                      const QString& Titolo);

// The producer's fiscal code the XML returns carry (jobs 1, 3 and 4): 11 or 16 characters.
std::optional<Rifiuto_Esecuzione> Controlla_Cf_Brondal(const QString& Cf_Brondal, int Tipo_Rilevazione);

// Makes the output folder `Path_Files` (as the parameters write it). A folder that cannot be made is
// told and gives 1; then, for the DMA jobs ("Dma1", "UniEMens-Dma2"), the DMA folders and the
// month's log are the DMA path's (`Resto_DMA`, its result). 0 when the run may go on.
int Verifica_Esistenza_Path_Archivi(platform::Ambiente& ambiente, const QString& Path_Files, int Tipo_Rilevazione,
                                    const QString& Titolo, const std::function<int()>& Resto_DMA = {});

// The name the save dialog proposes for the listing of job `Tipo_Rilevazione`.
QString Nome_File_Elenco(int Tipo_Rilevazione, bool UniEmens_Ind);

// One pass of a run: the job the scan runs as, its pass number (0 a run of one return, 1 the
// UniEmens pass, 2 the DMA pass of "UniEMens-Dma2") and the return named in the piloted question.
struct Passata {
  int Tipo_Rilevazione = 0;
  int Fase_UniEmens_Dma2 = 0;
  QString Denuncia_In_Corso;
};

// The passes of job `Tipo_Rilevazione`: one, or for "UniEMens-Dma2" the UniEmens pass then the DMA
// pass (only the DMA pass with "Dma da Periodi Pregressi (V1)").
QList<Passata> Passate_Esecuzione(int Tipo_Rilevazione, bool Dma_Pregresse);

// "CP", "FP" or "FC" for the chosen composition (0-2); `attuale` for none.
QString Tipo_Denuncia_Scelto(int indice, const QString& attuale);

}  // namespace returns::monthly
