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
#include "returns/monthly/riepilogo_emens.h"
#include "returns/monthly/riga_elenco.h"
#include "returns/monthly/scansione.h"
#include "returns/monthly/scrittore_emens.h"
#include "returns/monthly/ver_dm10.h"
#include "returns/parametri_anno.h"
#include "returns/valori_dma.h"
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

static void Corsa(QVSTDM10& f) {
  platform::Ambiente& ambiente = f.ambiente();
  const QString titolo = f.caption();
  const int lavoro = f.Tipo_Rilevazione;
  const bool xml = lavoro == Lavoro_Emens || lavoro == Lavoro_UniEmens;

  // The run's working values start empty.
  f.pannello.setCaption(QString());
  f.TpV = 0;
  f.Anno_Ril = f.Anno_Sel.text().trimmed();
  f.Fase_UniEmens_Dma2 = 0;

  const bool riepilogo = f.Riepilogo.value() != 0;
  if (auto r = Prepara_Mese_Esecuzione(f.Mese_Sel, riepilogo, f.Mese_Cud, f.Mese_Ril, titolo))
    return Rifiuta(f, *r);
  if (riepilogo && f.Ok_Cud.value() != 0 &&
      !Conferma_Aggiorna_Cud(ambiente, f.Tipo_Rilevazione, f.Anno_Sel.text().trimmed(),
                             f.Da_Log.value() != 0)) {
    f.Riepilogo.setFocus();
    return;
  }
  if (xml && f.Serv_Utente.value() != 0 && !Conferma_Servizi_Utente(ambiente, lavoro)) {
    f.Serv_Utente.setFocus();
    return;
  }
  QString fine = f.Cod_Fi.text();
  if (auto r = Controlla_Cognomi(f.Cod_In.text(), fine, titolo)) return Rifiuta(f, *r);
  f.Cod_Fi.setText(fine);
  if (auto r = Controlla_Cartella_Uscita(f.Variabili, titolo)) return Rifiuta(f, *r);
  if (Verifica_Esistenza_Path_Archivi(ambiente, f.Variabili.Codici_Generali[4], f.Tipo_Rilevazione, titolo) !=
      0) {
    f.Altre_Sel4.setFocus();
    return;
  }
  if (auto r = Controlla_Parametri(ambiente, f.Variabili, f.Codice_Ateco, f.Tipo_Rilevazione, titolo))
    return Rifiuta(f, *r);

  // The XML returns: the element vocabulary, the kind of return, the calendar of the month.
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
  }

  // The listing's device.
  for (int i = 0; i < 3; ++i)
    if (f.dstampa(i).value()) output::dispositivo(ambiente).Tipo_Dispositivo = i + 1;
  output::dispositivo(ambiente).Separatore = f.Br;
  Scelte_Elenco scelte = Scelte_Da_Finestra(f);
  Stato_Elenco stato;
  PreparaIntestazione(ambiente, scelte, stato);
  int risposta = 0;
  const int larghezza =
      stato.Righe_Intestazione[5].isEmpty() ? Larghezza_Elenco : int(stato.Righe_Intestazione[5].size());
  if (output::Init_Dispositivo(
          ambiente, larghezza, risposta,
          Finestra_Elenco(Nome_File_Elenco(f.Tipo_Rilevazione, scelte.UniEmens_Ind), titolo)) == -1 ||
      risposta == 2)
    return;

  // The scan, its listing lines and its end.
  Totali_Elenco totali;
  Vettori_Emens emens;
  Erase_Vettori(emens);
  QList<Correzione_Ore_Inps> correzioni;
  QString record;
  Contesto_Riga_Elenco contesto{f.Variabili, totali, emens, correzioni, record};
  Scelte_Scansione opzioni;
  opzioni.Pilota = f.Pilota.value() != 0;
  opzioni.Denuncia_In_Corso = QStringLiteral("?");
  opzioni.Letture.Anno_Ril = f.Anno_Ril;
  opzioni.Letture.Mese_Ril = f.Mese_Ril;
  opzioni.Letture.Anno_Sel = scelte.Anno_Sel;
  opzioni.Letture.Codici_Ritenute_Espero = f.Codici_Ritenute_Espero;
  opzioni.Letture.Voci_Acces = f.Voci_Acces;
  opzioni.Letture.Voci_Fisse = f.Voci_Fisse;
  opzioni.Letture.Dt_Rif_Esterna = f.Dt_Rif_Esterna;
  opzioni.Letture.Riepilogo = riepilogo;
  Rami_Scansione rami;
  int TpSer = 0;
  rami.Riga_Elenco = [&](Riga_Scansione& r, const QString& precedente) {
    Prepara_Riga_Elenco(ambiente, scelte, stato, r, precedente, TpSer, contesto);
  };
  rami.Pannello = [&f](const QString& testo) { f.pannello.setCaption(testo); };

  Denunce_Corsa d;
  if (xml) {
    d.vocabolario = Vocabolario_Emens::Leggi_Installazione(ambiente);
    Scelte_Emens se;
    se.Tipo_Lavoro = lavoro;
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
        ambiente, dd, [&ambiente](int modo, Scambio_Dialogo_Cococo& sc) { Apri_Cococo(ambiente, modo, sc); });
    d.scrittore->Imposta_Denuncia(
        [&d, &emens](Scrittore_Emens& w, int TpSer, const QString& dip, Righe_Xml& r) {
          d.dichiarazioni->Emens = emens;
          (*d.dichiarazioni)(w, TpSer, dip, r);
        });
    Azioni_Denunce ad;
    ad.Scrivi_Files_Emens = [&d](int TpRecord, int TpSer, const QString& dip) {
      return d.scrittore->Scrivi_Files_Emens(TpRecord, TpSer, dip);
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
    rami.Fine_Dipendente = [&d, &emens, &TpSer](const QString& dip) {
      if (d.rinuncia) return;
      if (!d.dipendenti->Completa_Dipendente(dip, emens, TpSer)) d.rinuncia = true;
    };
    if (!riepilogo && !d.scrittore->Scrivi_Files_Emens(0, 0, QString())) d.rinuncia = true;
  }

  const Esito_Scansione esito = EsaminaRecord(ambiente, scelte, opzioni, stato, TpSer, rami);

  bool continua = !esito.Annullata && !d.rinuncia;
  if (continua) {
    Azioni_Fine azioni;
    azioni.Pannello = rami.Pannello;
    azioni.Totali.Mostra_VerDm10 = [&ambiente](Totali_Elenco& t) { Mostra_VerDm10(ambiente, t); };
    azioni.Scrivi_Files_DM10 = [&] {
      Scelte_File_DM10 s{f.Variabili,        lavoro, scelte.UniEmens_Ind, f.Mese_Ril, scelte.Anno_Sel,
                         scelte.Data_Stampa, titolo};
      return Scrivi_Files_DM10(ambiente, s, totali.Totali_DM10);
    };
    Dati_Fine dati{.Denunce = d.dipendenti.get(), .Emens = &emens};
    if (d.dichiarazioni) dati.Elenco_Righe = &d.dichiarazioni->Elenco_Righe;
    continua = Fine_Scansione(ambiente, scelte, stato, totali, esito, dati, azioni) && !d.rinuncia;
  }
  f.pannello.setCaption(QString());
  if (continua && !riepilogo && stato.PrRiga == 0) {
    ambiente.host().beep();
    ambiente.host().messageBox(
        QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."),
        platform::mb::Information, titolo);
  }
  Ripristina_Mese_Cud(f.Mese_Sel, riepilogo, f.Mese_Cud);
  if (continua) Offri_Correzioni_Ore_Inps(ambiente, correzioni, titolo);
  if (!continua) stato.PrRiga = 0;  // a stopped run does not say it ended
  Chiudi_dispositivo(ambiente, scelte, stato);
  stato.PrRiga = 0;
}

void Esegui_Corsa_Xml(QVSTDM10& f) {
  Esegui_Corsa_DM10(f);
}

void Esegui_Corsa_DM10(QVSTDM10& f) {
  // The parts of the run tell their own faults; one that still reaches here is told the same way.
  try {
    Corsa(f);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Tasto_CmdOk"), e);
  }
}

}  // namespace returns::monthly
