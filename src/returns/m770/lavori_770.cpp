#include "returns/m770/lavori_770.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "returns/m770/archivi_log.h"
#include "returns/m770/costruttori_770.h"
#include "returns/m770/letture_770.h"
#include "returns/m770/qvstm770.h"
#include "returns/m770/scansione_770.h"
#include "returns/m770/stampa_770.h"
#include "returns/m770/stampe_finestra_770.h"

#include <memory>

namespace returns::m770 {

namespace {

// The state of the scans of one window: the person in hand with the builders plugged into it, the
// LOG file of the running job, and the window and staff row the builders read while it runs.
struct Corsa {
  Scansione_770 s;
  std::unique_ptr<Archivio_Log> log;
  std::shared_ptr<Stampa_770> stampa;
  QVSTM770* finestra = nullptr;
  QVariant viaResidenza;
};

QString tipoRecord(int lavoro) {
  return lavoro == Lavoro_Dipendenti ? QStringLiteral("G") : QStringLiteral("H");
}

// The window's choices of the run, as the scan reads them.
void preparaScansione(Corsa& c, QVSTM770& f) {
  Scansione_770& s = c.s;
  const int lavoro = f.Lavoro();
  s.Dipendenti = lavoro == Lavoro_Dipendenti;
  s.Pilota = f.Pilota.isTicked();
  s.Segnala_Err = s.Dipendenti && f.Segnala_Err.isTicked();
  s.Integra_Inps = s.Dipendenti && f.Integra_Inps.isTicked();
  s.Br = f.Br;
  s.Riga_Chiusura = f.Righe_Intestazione[5];
  s.Titolo = f.caption();
  s.Parametri = f.Parametri;
  s.Cud.Anno_Sel = f.Anno_Sel.text();
  s.Cud.Id_Scuola = f.Id_Scuola;
  s.Cud.Mese = f.Mese;
  s.Cud.Cod_Modulo = f.Cod_Modulo;
}

// The form keeps its own lists of part C section 1 and of the INPS dialog: the scan works on them
// while a person is examined and gives them back, so both always hold the same.
void daFinestra(Scansione_770& s, const QVSTM770& f) {
  s.PrRiga = f.PrRiga;
  s.Elenco_Righe = f.Elenco_Righe;
  s.Imponibili_Inps = f.Imponibili_Inps;
  s.Valore_Lista = f.Valore_Lista;
}
void aFinestra(const Scansione_770& s, QVSTM770& f) {
  f.PrRiga = s.PrRiga;
  f.Elenco_Righe = s.Elenco_Righe;
  f.Imponibili_Inps = s.Imponibili_Inps;
  f.Valore_Lista = s.Valore_Lista;
}

}  // namespace

Letture_Frontespizio Letture_Frontespizio_Voved(platform::Ambiente& ambiente, const QString& Istituto,
                                                const QString& Capo) {
  Letture_Frontespizio l;
  l.Istituto = [&ambiente, Istituto](int selettore) {
    QString r;
    Leggi_Id_Scuola_Istituto(ambiente, Istituto, r, selettore);
    return r;
  };
  l.Capo = [&ambiente, Capo](int selettore) {
    QString r;
    Leggi_Id_Dipendente(ambiente, Capo, r, selettore);
    return r;
  };
  l.Comune = [&ambiente](const QString& codice, int tipo) {
    QString r;
    Leggi_Id_Comune(ambiente, codice, tipo, r);
    return r;
  };
  l.Solo_Cifre = [](const QString& testo) {
    QString t = testo;
    Elimina_Car_No_Num(t);
    return t;
  };
  return l;
}

Contesto_File_Definitivo Contesto_Da_Finestra(platform::Ambiente& ambiente, const QVSTM770& f) {
  Contesto_File_Definitivo c;
  c.Titolo = f.caption();
  c.Path_Files = f.Parametri.Par_Gen_770[4];
  c.Anno_Sel = f.Anno_Sel.text();
  c.Letture = Letture_Frontespizio_Voved(ambiente, f.Parametri.Par_Gen_770[0], f.Parametri.Par_Gen_770[1]);
  Dati_Frontespizio& d = c.Dati;
  d.Cod_Fis_Brondal = f.Cod_Fis_Brondal;
  d.Codice_Ateco = f.Codice_Ateco;
  d.Data_Carica = f.Data_Carica;
  d.Cod_Fis_Dicastero = f.Parametri.Codici_Liq_770[13];
  d.Correttiva = f.Correttiva.isTicked();
  d.Firma_Dich = f.Firma_dich.isTicked();
  d.Firma_Rev = f.Firma_Rev.isTicked();
  d.CF_Revisore[0] = f.CF_Revisore(0).text();
  d.CF_Revisore[1] = f.CF_Revisore(1).text();
  d.Tp_Revisore = f.Tp_Revisore.text();
  return c;
}

void Collega_Lavori_770(platform::Ambiente& ambiente, Lavori_770& lavori) {
  auto corsa = std::make_shared<Corsa>();
  corsa->stampa = Collega_Stampe_770(ambiente, lavori);
  // The operations kept inside the state reach it by pointer: they live and die with it.
  Corsa* stato = corsa.get();
  Collega_Costruttori_770(
      ambiente, corsa->s,
      {.Codice_Inpdap = [stato] { return stato->finestra ? stato->finestra->Codice_Inpdap : QString(); },
       .Via_Residenza = [stato] { return stato->viaResidenza; },
       .Causale_Pag =
           [stato] { return stato->finestra ? stato->finestra->Causale_Pag.text() : QStringLiteral("M"); }});
  Operazioni_Scansione& o = corsa->s.Operazioni;
  o.Mostra_Pannello = [stato](const QString& testo) {
    if (stato->finestra) stato->finestra->pannello.setCaption(testo);
  };
  o.Scrive_Record_Temporanei = [stato](QString& testo) {
    return stato->log && stato->log->Scrive_Record_Temporanei(stato->s.Cud.Dip_Id, testo);
  };

  lavori.Verifica_Esistenza_Path_Archivi = [corsa, &ambiente](QVSTM770& f, int& Stop) {
    corsa->finestra = &f;
    corsa->log.reset();
    const QString tipo = tipoRecord(f.Lavoro());
    const QString cartella = f.Parametri.Par_Gen_770[4];
    Verifica_Esistenza_Path_Archivi(ambiente, f.caption(), cartella, tipo, f.Anno_Sel.text(),
                                    f.Azzera.isTicked(), Stop);
    if (Stop == 1) return;
    // One store for the run: it keeps the record numbers of the keys it meets.
    corsa->log = std::make_unique<Archivio_Log>(
        ambiente.host(), f.caption(),
        ambiente.percorsi().toNative(Nome_File_Log(cartella, tipo, f.Anno_Sel.text())), tipo, f.Mese);
    preparaScansione(*corsa, f);
    Operazioni_Scansione& op = corsa->s.Operazioni;
    if (!corsa->s.Segnala_Err) {
      op.Stampa_Riga = nullptr;
      return;
    }
    // The control lines go through the engine of the prints, on the window's page state.
    op.Stampa_Riga = [stato = corsa.get()](const QString& riga) {
      Stampa_770& st = *stato->stampa;
      QVSTM770& w = *stato->finestra;
      st.Br = w.Br;
      st.Titolo = w.caption();
      st.npag = w.npag;
      st.Cr = w.Cr;
      st.Primst = w.Primst;
      QString r = riga;
      st.Stampa_Riga(r);
      w.npag = st.npag;
      w.Cr = st.Cr;
      w.Primst = st.Primst;
    };
  };

  lavori.EsaminaRecord = [corsa, &ambiente](QVSTM770& f, const platform::db::Recordset& Dip, int& Stop) {
    Corsa& c = *corsa;
    c.finestra = &f;
    c.viaResidenza = Dip.value(QStringLiteral("fs_dip_res_via"));
    c.s.Cud.Nuovo_Dipendente(Dip.text(QStringLiteral("fs_dip_id")), Dip.text(QStringLiteral("fs_dip_cogn")),
                             Dip.text(QStringLiteral("fs_dip_nome")));
    daFinestra(c.s, f);
    // Given back whatever way the examination ends.
    struct Restituisci {
      Corsa& c;
      QVSTM770& f;
      ~Restituisci() {
        aFinestra(c.s, f);
        c.viaResidenza = QVariant();
      }
    } restituisci{c, f};
    EsaminaRecord(ambiente, c.s, Stop);
  };

  lavori.Genera_File_Definitivo = [&ambiente](QVSTM770& f) {
    Genera_File_Definitivo(ambiente, Contesto_Da_Finestra(ambiente, f));
  };
}

}  // namespace returns::m770
