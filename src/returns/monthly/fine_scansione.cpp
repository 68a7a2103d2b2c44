/*
 * Closes a scan in an order that depends on the job and on the device. The returns of the last
 * employee and the XML files come first, then the DMA file; a run whose device is a file ends
 * after the DM10/M files, while the others go on to totals, page end, payment slips and the
 * individual listing. The work outside the listing is done through the callbacks in Azioni_Fine,
 * and those tested before use may be left empty. A false from a step that writes files stops the
 * sequence at once.
 */
#include "returns/monthly/fine_scansione.h"

#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"

namespace returns::monthly {

// The list is built at the first call and lives as long as the program, so the reference stays
// valid for callers.
const QStringList& Legenda_UniemensInd() {
  static const QStringList righe{
      QStringLiteral("Qualifica:<F>=Tempo Pieno <P>=Tempo Parziale Orizzontale <V>=Tempo Parziale Verticale "
                     "<M>=Tempo Parziale Misto"),
      QStringLiteral(
          "LMMGVSD  :<L>=Lunedi <M>=Martedi <M>Mercoledi <G>Giovedi <V>Venerdi <S>=Sabato. Giorni in cui "
          "c'è stata attività lavorativa"),
      QStringLiteral(
          "Nel Mese :<S>=Giorno Lavorato <N>=Giorno Non Lavorato <A>=Giorno Non Lavorato per Assenza < "
          ">=Giorno non incluso nella Nomina"),
      QStringLiteral("Anz.Contr:<S>=Lavoratore privo di anzianità contributiva in gestioni pensionistriche "
                     "obbligatorie al 31.12.1995")};
  return righe;
}

bool Fine_Scansione(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& elenco,
                    Totali_Elenco& totali, const Esito_Scansione& scansione, const Dati_Fine& dati,
                    const Azioni_Fine& azioni) {
  const int lavoro = scelte.Tipo_Rilevazione;
  const bool emens = lavoro == Rilevazione_Emens || lavoro == Rilevazione_UniEmens;
  // This exit comes before the test on listed rows, so a summary taken from the log makes no DMA
  // file and prints no totals.
  if (scelte.Riepilogo && dati.Da_Log && lavoro == Rilevazione_Dma1) return true;
  if (elenco.PrRiga == 0) {
    // The UniEmens pass of a "UniEMens-Dma2" run that listed nobody still starts the employees' file:
    // the DMA pass may write its list into it.
    if (emens && dati.Denunce && scelte.Fase_UniEmens_Dma2 == 1 && !scelte.Riepilogo) {
      // Phase 0 marks an output that is not open yet; opening it only then keeps a file already
      // begun from being started again.
      if (dati.Denunce->Fasi()[Uscita_Principale] == 0 &&
          !dati.Denunce->Apri(Uscita_Principale, totali.TpSer))
        return false;
      if (!dati.Denunce->Chiudi_Uscite(totali.TpSer)) return false;
    }
    return true;
  }
  const QString& precedente = scansione.Dip_Precedente;
  const bool suFile = output::dispositivo(ambiente).Tipo_Dispositivo == output::Dispositivo_File;
  QString riga;
  if (emens && dati.Denunce && dati.Emens) {
    // No further row follows the last employee to set off his return, so it is completed here,
    // while the files are still open.
    if (!precedente.isEmpty() && !dati.Denunce->Completa_Dipendente(precedente, *dati.Emens, totali.TpSer))
      return false;
    Stampa_Totali(ambiente, scelte, elenco, totali, azioni.Totali, precedente, riga);
    // In the UniEmens pass of a "UniEMens-Dma2" run the employees' file is there for the DMA list
    // even when no employee of its own was written.
    if (scelte.Fase_UniEmens_Dma2 == 1 && !scelte.Riepilogo && dati.Denunce->Fasi()[Uscita_Principale] == 0 &&
        !dati.Denunce->Apri(Uscita_Principale, totali.TpSer))
      return false;
    if (!dati.Denunce->Chiudi_Uscite(totali.TpSer)) return false;
  }
  QString z2;
  if (lavoro == Rilevazione_Dma1) {
    if (azioni.Pannello) azioni.Pannello(QStringLiteral("Generazione file mensile in corso"));
    // z2 is filled here but printed only after the page end, so a run whose device is a file
    // leaves without printing the slips.
    if (azioni.Genera_File_Definitivo_DMA && !azioni.Genera_File_Definitivo_DMA(z2)) return false;
  }
  const bool fileDm10 =
      lavoro == Rilevazione_DM10 || (lavoro == Rilevazione_UniEmens && !scelte.UniEmens_Ind);
  if (suFile) {
    // The files for INPS do not depend on where the listing goes: the review still comes first.
    if (fileDm10) {
      if (scelte.VerContr && azioni.Totali.Mostra_VerDm10) {
        totali.Totali_DM10_Variati = QStringLiteral("   ");
        azioni.Totali.Mostra_VerDm10(totali);
      }
      if (azioni.Scrivi_Files_DM10 && !azioni.Scrivi_Files_DM10()) return false;
    }
    return true;
  }
  // EMENS and UniEMens runs handed in with their returns have printed their totals above; a second
  // call would repeat the block.
  if (!emens) Stampa_Totali(ambiente, scelte, elenco, totali, azioni.Totali, precedente, riga);
  Stampa_Fine_Pagina(ambiente, scelte, elenco, totali);
  if (lavoro == Rilevazione_Dma1) {
    elenco.Cr = 0;
    if (azioni.Stampa_Righe_Distinte_Z2) azioni.Stampa_Righe_Distinte_Z2(z2);
  }
  if (fileDm10 && azioni.Scrivi_Files_DM10 && !azioni.Scrivi_Files_DM10()) return false;
  if (lavoro == Rilevazione_UniEmens && scelte.UniEmens_Ind && dati.Elenco_Righe &&
      !dati.Elenco_Righe->isEmpty()) {
    elenco.Cr = 0;
    PreparaIntestazione_UniemensInd(ambiente, scelte, elenco);
    int n = 0;
    for (const Riga_Elenco_UniEmens& r : *dati.Elenco_Righe) {
      ++n;
      // The packed texts are cut at fixed places: r[1] into its first character and the rest, r[2]
      // into character 1, characters 2 to 8 (seven, like the days in the legend) and everything
      // from character 9.
      Stampa_Riga_UniemensInd(ambiente, scelte, elenco, n, r[1].mid(1), r[2].left(1), r[2].mid(1, 7),
                              r[2].mid(8), r[1].left(1));
    }
    for (const QString& legenda : Legenda_UniemensInd()) {
      QString l = scelte.Br + legenda;
      Stampa_Riga(ambiente, scelte, elenco, l);
    }
  }
  return true;
}

}  // namespace returns::monthly
