#include "returns/monthly/esecuzione.h"

#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "returns/monthly/calendario_mese.h"
#include "returns/monthly/cococo.h"
#include "returns/monthly/controlli_esecuzione.h"
#include "returns/monthly/cornice_elenco.h"
#include "returns/monthly/denunce_dipendente.h"
#include "returns/monthly/denuncia_emens.h"
#include "returns/monthly/domande_esecuzione.h"
#include "returns/monthly/elementi_xml.h"
#include "returns/monthly/file_dm10.h"
#include "returns/monthly/fine_scansione.h"
#include "returns/monthly/mese_esecuzione.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/monthly/ramo_dma.h"
#include "returns/monthly/riepilogo_emens.h"
#include "returns/monthly/riepilogo_log.h"
#include "returns/monthly/riga_elenco.h"
#include "returns/monthly/scansione.h"
#include "returns/monthly/scrittore_emens.h"
#include "returns/monthly/ver_dm10.h"
#include "returns/parametri_anno.h"
#include "returns/valori_dma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

#include <QFile>
#include <memory>

namespace returns::monthly {

namespace {

// Shows a refused check and moves the focus to its control.
void Rifiuta(QVSTDM10& f, const Rifiuto_Esecuzione& r) {
  f.ambiente().host().messageBox(r.testo, r.icona, r.titolo);
  // "Tp_st(1)" names the element of a control array.
  QString nome = r.focus;
  int indice = -1;
  if (const qsizetype aperta = nome.indexOf(QLatin1Char('('));
      aperta > 0 && nome.endsWith(QLatin1Char(')'))) {
    indice = nome.mid(aperta + 1, nome.size() - aperta - 2).toInt();
    nome = nome.left(aperta);
  }
  if (platform::Control* c = f.findControl(nome, indice)) c->setFocus();
}

Scelte_Elenco Scelte_Da_Finestra(QVSTDM10& f) {
  Scelte_Elenco s;
  s.Tipo_Rilevazione = f.Tipo_Rilevazione;
  s.Fase_UniEmens_Dma2 = f.Fase_UniEmens_Dma2;
  s.Riepilogo = f.Riepilogo.value() != 0;
  s.UniEmens_Ind = f.UniEmens_Ind.value() != 0;
  s.Anno_Ril = f.Anno_Ril;
  s.Mese_Ril = f.Mese_Ril;
  s.Anno_Sel = f.Anno_Sel.text().trimmed();
  s.Mese_Sel = f.Mese_Sel.text();
  s.Scuola_Sel = f.Scuola_Sel.text();
  s.Cod_In = f.Cod_In.text();
  s.Cod_Fi = f.Cod_Fi.text();
  s.Struttura_Sel = f.Struttura_Sel.text();
  s.Tipo_Nomina_Sel = f.Tipo_Nomina_Sel.text();
  s.Str_Su_V1 = f.Str_Su_V1;
  s.Cod_Mec_Scuola = f.Cod_Mec_Scuola;
  s.Cod_Fis_Scuola = f.Cod_Fis_Scuola;
  s.Codice_Ritenuta_Inps = f.Variabili.Codici_Generali[2];
  s.Br = f.Br;
  s.Giorni_Mese = f.Giorni_Mese;
  s.Titolo = f.caption();
  s.Riga_Sep = f.Riga_Sep.value() != 0;
  s.VerContr = f.VerContr.value() != 0;
  s.Data_Stampa = f.Data_Stampa.text();
  s.St_Totali = f.St_Totali;
  return s;
}

}  // namespace

// The writer of the XML returns of an EMENS or UniEMens run, with the declarations it writes.
struct Denunce_Corsa {
  Vocabolario_Emens vocabolario;
  std::unique_ptr<Scrittore_Emens> scrittore;
  std::unique_ptr<Denunce_Emens> dichiarazioni;
  std::unique_ptr<Denunce_Dipendenti> dipendenti;
  bool rinuncia = false;  // the person gave up writing a file: the run stops
};

namespace {

// Puts the job and pass back as they were before "&OK" when the run ends, however it ends, so the
// next "&OK" starts the same run again.
struct Ripristina_Lavoro {
  QVSTDM10& f;
  int lavoro;
  ~Ripristina_Lavoro() {
    f.Tipo_Rilevazione = lavoro;
    f.Fase_UniEmens_Dma2 = 0;
  }
};

// The answer of the past-period check; false when the run stops.
bool Periodo_Pregresso(QVSTDM10& f) {
  switch (f.Controlla_Periodo_V1()) {
    case Periodo_Valido: return true;
    case Periodo_Mese_Non_Precedente: f.Dma_Pregresse.setFocus(); return false;
    case Periodo_Cf_Dicastero_Errato: f.Altre_Sel4.setFocus(); return false;
    default: return false;
  }
}

}  // namespace

static void Corsa(QVSTDM10& f, Ramo_DMA* ramo) {
  platform::Ambiente& ambiente = f.ambiente();
  const QString titolo = f.caption();
  const int lavoro = f.Tipo_Rilevazione;
  const Ripristina_Lavoro ripristina{f, lavoro};
  const bool conDma = lavoro == Lavoro_Dma1 || lavoro == Lavoro_UniEmens_Dma2;
  if (conDma && ramo == nullptr) return;
  const bool xml = lavoro == Lavoro_Emens || lavoro == Lavoro_UniEmens || lavoro == Lavoro_UniEmens_Dma2;
  const bool pregresse = conDma && f.Dma_Pregresse.isTicked();

  // The run's working values start empty.
  f.pannello.setCaption(QString());
  f.TpV = 0;
  f.Anno_Ril = (pregresse ? f.Anno_Pre.text() : f.Anno_Sel.text()).trimmed();
  f.Fase_UniEmens_Dma2 = 0;

  // What the run shares with the DMA branch.
  Scelte_Elenco scelte = Scelte_Da_Finestra(f);
  Stato_Elenco stato;
  Totali_Elenco totali;
  Contesto_Ramo_DMA contestoDma{f, scelte, stato, totali, nullptr};
  if (ramo) ramo->Inizia_Corsa(contestoDma);

  const bool riepilogo = f.Riepilogo.value() != 0;
  if (auto r = Prepara_Mese_Esecuzione(f.Mese_Sel, riepilogo, f.Mese_Cud, f.Mese_Ril, titolo))
    return Rifiuta(f, *r);
  if (riepilogo && f.Ok_Cud.value() != 0 &&
      !Conferma_Aggiorna_Cud(ambiente, f.Tipo_Rilevazione, f.Anno_Sel.text().trimmed(),
                             f.Da_Log.value() != 0)) {
    f.Riepilogo.setFocus();
    return;
  }
  if (lavoro != Lavoro_DM10 && f.Serv_Utente.value() != 0 && !Conferma_Servizi_Utente(ambiente, lavoro)) {
    f.Serv_Utente.setValue(0);
    f.Serv_Utente.setFocus();
    return;
  }
  QString fine = f.Cod_Fi.text();
  if (auto r = Controlla_Cognomi(f.Cod_In.text(), fine, titolo)) return Rifiuta(f, *r);
  f.Cod_Fi.setText(fine);
  if (auto r = Controlla_Cartella_Uscita(f.Variabili, titolo)) return Rifiuta(f, *r);
  std::function<int()> restoDma;
  if (ramo) restoDma = [ramo] { return ramo->Verifica_Esistenza_Path_Archivi_DMA(); };
  if (Verifica_Esistenza_Path_Archivi(ambiente, f.Variabili.Codici_Generali[4], f.Tipo_Rilevazione, titolo,
                                      restoDma) != 0) {
    f.Altre_Sel4.setFocus();
    return;
  }
  if (auto r = Controlla_Parametri(ambiente, f.Variabili, f.Codice_Ateco, f.Tipo_Rilevazione, titolo))
    return Rifiuta(f, *r);

  // The XML returns: the element vocabulary, the past period, the kind of return, the calendar of
  // the month.
  QString composizione = QStringLiteral("CP");
  if (xml) {
    if (auto r = Controlla_Cf_Brondal(f.Cf_Brondal, lavoro)) return Rifiuta(f, *r);
    int manca = 0;
    returns::Verifica_Esistenza_file(ambiente, titolo, riepilogo, returns::File_Voci_UniEmens,
                                     File_Elementi(ambiente), manca);
    if (manca != 0) {
      f.Tp_st(1).setFocus();
      return;
    }
    if (lavoro == Lavoro_UniEmens_Dma2 && !Periodo_Pregresso(f)) return;
    if (f.Elimina.value() != 0 && !Conferma_Elimina_Denuncia(ambiente)) {
      f.Elimina.setFocus();
      return;
    }
    for (int i = 0; i < 3; ++i)
      if (f.Tp_D(i).value()) composizione = Tipo_Denuncia_Scelto(i, composizione);
    if (riepilogo) {
      // The year's summary file is written anew; one that cannot be removed would get the lines
      // twice, so the run stops.
      Contesto_Riepilogo_Emens c;
      c.Cud.Anno_Sel = f.Anno_Sel.text().trimmed();
      c.Path_Files = f.Variabili.Codici_Generali[4];
      const QString vecchio = File_Riepilogo_Emens(ambiente, c);
      if (QFile::exists(vecchio) && !QFile::remove(vecchio)) {
        ambiente.host().messageBox(
            QStringLiteral("Impossibile eliminare il file di riepilogo <") + vecchio +
                QStringLiteral(">: verificare che non sia aperto da un altro programma."),
            platform::mb::Critical, titolo);
        return;
      }
    } else {
      const int mese = f.Mese_Sel.listIndex() + 1;
      Imposta_Giorni_Mese(mese, f.Anno_Sel.text().trimmed(), f.Giorni_Mese);
      Calcola_Giorni_Lavorativi_nel_Mese(ambiente, mese, f.Anno_Sel.text().trimmed(), f.Giorni_Mese,
                                         f.Festivi, f.Giorni_Settimana_Mese, f.Festivi_Mese);
    }
  } else if (lavoro == Lavoro_Dma1 && !Periodo_Pregresso(f)) {
    return;
  }

  // The listing's device kind.
  for (int i = 0; i < 3; ++i)
    if (f.dstampa(i).value()) output::dispositivo(ambiente).Tipo_Dispositivo = i + 1;
  output::dispositivo(ambiente).Separatore = f.Br;
  const bool stampante = output::dispositivo(ambiente).Tipo_Dispositivo == output::Dispositivo_Stampante;
  const QList<Passata> passate = Passate_Esecuzione(lavoro, pregresse);

  // The scan's state, shared by the passes.
  Vettori_Emens emens;
  Erase_Vettori(emens);
  QList<Correzione_Ore_Inps> correzioni;
  QString record;
  Contesto_Riga_Elenco contesto{f.Variabili, totali, emens, correzioni, record};
  Scelte_Scansione opzioni;
  opzioni.Pilota = f.Pilota.value() != 0;
  opzioni.Da_Log = f.Da_Log.value() != 0;
  opzioni.Elimina = f.Elimina.value() != 0;
  opzioni.Ord_x_Stru = f.Ord_x_Stru;
  opzioni.Letture.Anno_Ril = f.Anno_Ril;
  opzioni.Letture.Mese_Ril = f.Mese_Ril;
  opzioni.Letture.Anno_Sel = scelte.Anno_Sel;
  opzioni.Letture.Codici_Ritenute_Espero = f.Codici_Ritenute_Espero;
  opzioni.Letture.Voci_Acces = f.Voci_Acces;
  opzioni.Letture.Voci_Fisse = f.Voci_Fisse;
  opzioni.Letture.Dt_Rif_Esterna = f.Dt_Rif_Esterna;
  opzioni.Letture.Riepilogo = riepilogo;
  int TpSer = 0;

  // The XML writer: the run's returns, and on "UniEMens-Dma2" the employees' file that receives the
  // DMA list.
  Denunce_Corsa d;
  if (xml) {
    d.vocabolario = Vocabolario_Emens::Leggi_Installazione(ambiente);
    Scelte_Emens se;
    se.Tipo_Lavoro = lavoro == Lavoro_UniEmens_Dma2 ? Lavoro_UniEmens : lavoro;
    se.Fase_UniEmens_Dma = lavoro == Lavoro_UniEmens_Dma2 ? passate.first().Fase_UniEmens_Dma2 : 0;
    se.UniEmens_Ind = scelte.UniEmens_Ind;
    se.Composizione_Denuncia = composizione;
    se.Path_Files = f.Variabili.Codici_Generali[4];
    se.Mese_Indice = f.Mese_Sel.listIndex();
    se.Anno_Sel = scelte.Anno_Sel;
    se.Matricola_Accessorie = f.Variabili.Posizioni_Inps[1][0];
    se.Elimina = f.Elimina.value() != 0;
    se.Istituto = f.Variabili.Codici_Generali[0];
    se.Mittente = f.Variabili.Codici_Generali[3];
    se.Capo_Istituto = f.Variabili.Codici_Generali[1];
    se.Posizioni_Inps = f.Variabili.Posizioni_Inps;
    se.Codice_Ateco = f.Codice_Ateco;
    se.Tipo_Contribuzione = f.Tipo_Contribuzione;
    se.Cf_Brondal = f.Cf_Brondal;
    se.Cod_Fis_Scuola = f.Cod_Fis_Scuola;
    se.Titolo = titolo;
    d.scrittore = std::make_unique<Scrittore_Emens>(ambiente, d.vocabolario, se, totali.Totali_DM10);
    if (ramo) d.scrittore->Imposta_Ramo_DMA(ramo);
    if (pregresse) {
      // A past period writes no INPS part: the month's employees' file is cut back to receive the
      // new DMA list.
      int esito = 0;
      d.scrittore->Prepara_Da_File_Precedente(esito);
      if (esito != 0) {
        f.Dma_Pregresse.setFocus();
        return;
      }
    } else {
      Dati_Denunce dd;
      dd.Giorni_Mese = f.Giorni_Mese;
      dd.Giorni_Settimana_Mese = f.Giorni_Settimana_Mese;
      dd.Festivi_Mese = f.Festivi_Mese;
      dd.Chiedi_GG_Lavorati = f.Chiedi_GG_Lavorati.value() != 0;
      dd.Serv_Utente = f.Serv_Utente.value() != 0;
      dd.Nome_Mese = f.Mese_Sel.text();
      dd.Anno_Ril = f.Anno_Ril;
      dd.Mese_Ril = f.Mese_Ril;
      dd.Letture = opzioni.Letture;
      d.dichiarazioni = std::make_unique<Denunce_Emens>(
          ambiente, dd,
          [&ambiente](int modo, Scambio_Dialogo_Cococo& sc) { Apri_Cococo(ambiente, modo, sc); });
      d.scrittore->Imposta_Denuncia(
          [&d, &emens](Scrittore_Emens& w, int tipoServizio, const QString& dip, Righe_Xml& r) {
            d.dichiarazioni->Emens = emens;
            (*d.dichiarazioni)(w, tipoServizio, dip, r);
          });
      Azioni_Denunce ad;
      ad.Scrivi_Files_Emens = [&d](int TpRecord, int tipoServizio, const QString& dip) {
        return d.scrittore->Scrivi_Files_Emens(TpRecord, tipoServizio, dip);
      };
      ad.Stampa_Riepilogo_Emens = [&](const QString& dip) {
        Contesto_Riepilogo_Emens c{
            {f.Ok_Cud.value() != 0, scelte.Anno_Sel,
             returns::Leggi_Parametri_Generali(ambiente, scelte.Anno_Sel.toInt()), titolo},
            f.Variabili.Codici_Generali[4]};
        if (!Stampa_Riepilogo_Emens(ambiente, scelte, stato, c, f.Mese_Cud, dip, emens)) d.rinuncia = true;
      };
      // A collaborator's contract data, as his listing line worked them out, checked by the person
      // before his return is written.
      ad.Mostra_Cococo = [&](const QString& dip) {
        QString id = dip;
        QString etichetta;
        returns::Leggi_Id_Dipendente(ambiente, id, etichetta, 0);
        Scambio_Dialogo_Cococo sc{dip + QLatin1Char('-') + etichetta, record, scelte.Anno_Sel.toInt()};
        Apri_Cococo(ambiente, Cococo_Collaboratore, sc);
        d.dichiarazioni->Record_Collaboratore = sc.Testo;
      };
      d.dipendenti = std::make_unique<Denunce_Dipendenti>(ad, f.Variabili.Posizioni_Inps[1][0], riepilogo);
    }
  }

  // The whole-year DMA summary from the logs, read once for the run.
  std::unique_ptr<Riepilogo_Log> riepilogoLog;
  if (ramo && riepilogo && opzioni.Da_Log)
    riepilogoLog =
        std::make_unique<Riepilogo_Log>(ambiente, f.Variabili.Codici_Generali[4], scelte.Anno_Sel, titolo);

  // The branches of the scan: the listing line and the returns of the UniEmens pass, the amounts,
  // the records and the summary of the DMA pass.
  Rami_Scansione rami;
  rami.Riga_Elenco = [&](Riga_Scansione& r, const QString& precedente) {
    Prepara_Riga_Elenco(ambiente, scelte, stato, r, precedente, TpSer, contesto);
  };
  rami.Pannello = [&f](const QString& testo) { f.pannello.setCaption(testo); };
  rami.Ferma = [&d] { return d.rinuncia; };
  if (d.dipendenti)
    rami.Fine_Dipendente = [&d, &emens, &TpSer](const QString& dip) {
      if (d.rinuncia) return;
      if (!d.dipendenti->Completa_Dipendente(dip, emens, TpSer)) d.rinuncia = true;
    };
  if (ramo) {
    rami.Importi_DMA = [ramo](Riga_Scansione& r) { return ramo->Completa_Importi_DMA(r); };
    rami.Record_DMA = [ramo](Riga_Scansione& r) { return ramo->Scrivi_Record_DMA(r); };
    if (riepilogoLog)
      rami.Riepilogo_Da_Log = [&, ramo](const Riga_Scansione& r, QString& dipLog) {
        // A log given up stops the run.
        if (!riepilogoLog->Stampa_Riepilogo_da_File_Log(scelte, stato, totali, *ramo, r.riga.Dipendente,
                                                        dipLog))
          d.rinuncia = true;
      };
  }

  bool aperto = false;
  bool fermata = false;
  int listati = 0;
  for (qsizetype i = 0; i < passate.size(); ++i) {
    const Passata& p = passate[i];
    f.Tipo_Rilevazione = p.Tipo_Rilevazione;
    f.Fase_UniEmens_Dma2 = p.Fase_UniEmens_Dma2;
    opzioni.Denuncia_In_Corso = p.Denuncia_In_Corso;
    scelte = Scelte_Da_Finestra(f);
    const bool passataDma = p.Tipo_Rilevazione == Lavoro_Dma1;
    if (passataDma) contestoDma.Scrittore = d.scrittore.get();
    // The DMA pass also reads the pension-fund other data of the month.
    opzioni.Letture.Dma1 = passataDma;
    stato.npag = 0;
    if (aperto) {
      // The DMA pass after the UniEmens pass goes on on the open device, from a new page.
      stato.Cr = 0;
      if (stampante) output::Nuova_Pagina_Dispositivo(ambiente);
    }

    // The header, the device, and the DMA sheets across on the printer.
    if (passataDma)
      ramo->Prepara_Intestazione_DMA(0);
    else
      PreparaIntestazione(ambiente, scelte, stato);
    if (!aperto) {
      int risposta = 0;
      const int larghezza =
          stato.Righe_Intestazione[5].isEmpty() ? Larghezza_Elenco : int(stato.Righe_Intestazione[5].size());
      if (output::Init_Dispositivo(ambiente, larghezza, risposta,
                                   Finestra_Elenco(Nome_File_Elenco(lavoro, scelte.UniEmens_Ind), titolo)) ==
              -1 ||
          risposta == 2)
        return;
      aperto = true;
    }
    if (passataDma && stampante && p.Fase_UniEmens_Dma2 == 2) output::Gira_Orizzontale_Dispositivo(ambiente);
    // "Azzera Dma già elaborata nel mese" only now, when no check and no dialog of the run can
    // refuse it any more: a run that stops before leaves the month's rows and log as they were.
    if (passataDma && ramo->Riparti_Archivi_DMA() != 0) {
      f.Altre_Sel4.setFocus();
      fermata = true;
      break;
    }

    if (!passataDma && d.scrittore && !riepilogo && !d.scrittore->Scrivi_Files_Emens(0, 0, QString()))
      d.rinuncia = true;

    // The scan, its listing lines and its end.
    const Esito_Scansione esito = EsaminaRecord(ambiente, scelte, opzioni, stato, TpSer, rami);
    // The rows the scan listed: the DMA sheets after the scan count their own lines in PrRiga.
    const int listatiScansione = stato.PrRiga;
    // A piloted run the person cancelled still ends its scan; a stopped one does not.
    if (esito.Fermata || d.rinuncia) {
      fermata = true;
      break;
    }
    Azioni_Fine azioni;
    azioni.Pannello = rami.Pannello;
    azioni.Totali.Mostra_VerDm10 = [&ambiente](Totali_Elenco& t) { Mostra_VerDm10(ambiente, t); };
    azioni.Scrivi_Files_DM10 = [&] {
      Scelte_File_DM10 s{f.Variabili, p.Tipo_Rilevazione, scelte.UniEmens_Ind,
                         f.Mese_Ril,  scelte.Anno_Sel,    scelte.Data_Stampa,
                         titolo};
      return Scrivi_Files_DM10(ambiente, s, totali.Totali_DM10);
    };
    if (passataDma) {
      azioni.Genera_File_Definitivo_DMA = [ramo](QString& z2) {
        return ramo->Genera_File_Definitivo_DMA(z2);
      };
      azioni.Stampa_Righe_Distinte_Z2 = [ramo](const QString& z2) { ramo->Stampa_Righe_Distinte_Z2(z2); };
      azioni.Totali.Prepara_Riga_Totali_da_DMA = [ramo, &totali](const QString& dip, QString& riga) {
        ramo->Prepara_Riga_Totali_da_DMA(dip, riga, totali.Totali_DM10);
      };
    }
    Dati_Fine dati{.Da_Log = opzioni.Da_Log};
    if (!passataDma) {
      dati.Denunce = d.dipendenti.get();
      dati.Emens = &emens;
      if (d.dichiarazioni) dati.Elenco_Righe = &d.dichiarazioni->Elenco_Righe;
    }
    if (!Fine_Scansione(ambiente, scelte, stato, totali, esito, dati, azioni) || d.rinuncia) {
      fermata = true;
      break;
    }
    f.pannello.setCaption(QString());
    int listatiPassata = passataDma ? listatiScansione : stato.PrRiga;

    // Nothing listed: the DMA may still come from the month's log.
    if (!riepilogo && listatiPassata == 0) {
      if (passataDma) {
        int manca = 0;
        returns::Verifica_Esistenza_file(
            ambiente, titolo, riepilogo, returns::File_Retribuzioni_Muto,
            File_Log_Dma(f.Variabili.Codici_Generali[4], f.Mese_Sel.listIndex() + 1, scelte.Anno_Sel), manca);
        if (manca == 0) {
          if (ambiente.host().messageBox(
                  QStringLiteral(
                      "Non Ci Sono Elementi che soddisfano le selezioni programmate ma il file temporaneo "
                      "esiste. Vuoi generare ugualmente la denuncia DMA sulla base del file temporaneo "
                      "esistente ?"),
                  platform::mb::YesNo, QStringLiteral("Attenzione!")) == platform::mb::Yes) {
            QString z2;
            if (!ramo->Genera_File_Definitivo_DMA(z2)) {
              fermata = true;
              break;
            }
            // The employees the file was made of.
            listatiPassata = stato.PrRiga;
            QString riga;
            Stampa_Totali(ambiente, scelte, stato, totali, azioni.Totali, QString(), riga);
            Stampa_Fine_Pagina(ambiente, scelte, stato, totali);
            stato.Cr = 0;
            ramo->Stampa_Righe_Distinte_Z2(z2);
          }
        } else {
          ambiente.host().beep();
          ambiente.host().messageBox(
              QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate "
                             "per la generazione della DMA."),
              platform::mb::Information, titolo);
        }
      } else if (p.Fase_UniEmens_Dma2 != 1) {
        ambiente.host().beep();
        ambiente.host().messageBox(
            QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."),
            platform::mb::Information, titolo);
      }
    }

    if (passataDma) {
      // The quadro E1 sheet.
      if (!riepilogo && ramo->Ok_Espero() == 1) {
        stato.Cr = 0;
        ramo->Prepara_Intestazione_DMA(1);
        ramo->Stampa_Righe_Fondo_Pensione();
        QString riga = scelte.Br;
        ramo->Prepara_Riga_Totali_da_Espero(riga);
        Output_Riga(ambiente, scelte, stato.Righe_Intestazione[5]);
        --stato.Cr;
        Stampa_Riga_Totali(ambiente, scelte, stato, riga);
      }
      // The past period written on quadro V1 stays in the year's settings.
      if (const QString anno = ramo->Anno_V1(); !anno.isEmpty())
        shell::Scrive_Ini(ambiente, returns::Sezione_Dm10(scelte.Anno_Sel.toInt()),
                          QStringLiteral("Periodo_Su_V1"), anno, shell::File_Ini_Condiviso(ambiente));
      // An employees' file still waiting for its DMA list is closed without it.
      if (d.scrittore && !d.scrittore->Chiudi_Documento_Inps()) {
        fermata = true;
        break;
      }
    }
    listati += listatiPassata;
    Ripristina_Mese_Cud(f.Mese_Sel, riepilogo, f.Mese_Cud);

    // Each correction is offered once; accepting them ends the run here.
    const bool corretto = Offri_Correzioni_Ore_Inps(ambiente, correzioni, titolo);
    correzioni.clear();
    if (corretto) {
      // The run ends before its DMA pass: the files of the UniEmens pass go in place as they are,
      // the employees' file closed without the DMA list it was waiting for.
      if (!passataDma && d.scrittore && !d.scrittore->Chiudi_Documento_Inps()) fermata = true;
      break;
    }
  }

  if (fermata) {
    // A stopped run puts nothing in place and does not say it ended.
    f.pannello.setCaption(QString());
    if (d.scrittore) d.scrittore->Scarta_Temporanei();
    Ripristina_Mese_Cud(f.Mese_Sel, riepilogo, f.Mese_Cud);
    listati = 0;
  }
  stato.PrRiga = listati;
  Chiudi_dispositivo(ambiente, scelte, stato);
  stato.PrRiga = 0;
}

void Esegui_Corsa_Xml(QVSTDM10& f) {
  Esegui_Corsa_DM10(f);
}

void Esegui_Corsa_DM10(QVSTDM10& f) {
  // The parts of the run tell their own faults; one that still reaches here is told the same way.
  try {
    Corsa(f, nullptr);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Tasto_CmdOk"), e);
  }
}

void Esegui_Corsa_Dma(QVSTDM10& f) {
  if (!f.esecuzioni().Ramo) return;
  try {
    const std::unique_ptr<Ramo_DMA> ramo = f.esecuzioni().Ramo(f);
    Corsa(f, ramo.get());
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Tasto_CmdOk"), e);
  }
}

}  // namespace returns::monthly
