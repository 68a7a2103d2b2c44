#include "returns/dma/ramo_dma_qvstdm10.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "returns/dma/archivi_dma.h"
#include "returns/dma/file_definitivo_dma.h"
#include "returns/dma/fogli_dma.h"
#include "returns/dma/log_dma.h"
#include "returns/dma/periodi_uniemens.h"
#include "returns/dma/progressivi.h"
#include "returns/dma/quadro_d0.h"
#include "returns/dma/stampa_dma.h"
#include "returns/dma/tot_ore.h"
#include "returns/monthly/periodi_tfr.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/parametri_anno.h"

namespace returns::dma {

using monthly::Esito_Riga_DMA;
using monthly::Riga_Scansione;

Ramo_DMA_QVSTDM10::Ramo_DMA_QVSTDM10(monthly::QVSTDM10& finestra) : f_(finestra) {}

Ramo_DMA_QVSTDM10::~Ramo_DMA_QVSTDM10() = default;

void Ramo_DMA_QVSTDM10::Inizia_Corsa(const monthly::Contesto_Ramo_DMA& contesto) {
  ctx_ = &contesto;
  corsa_.reset();
  log_.reset();
  quadri_ = Stato_Quadri();
}

bool Ramo_DMA_QVSTDM10::Riepilogo() const {
  return f_.Riepilogo.value() != 0;
}

monthly::Stato_Letture Ramo_DMA_QVSTDM10::Letture() const {
  monthly::Stato_Letture l;
  l.Dma1 = true;
  l.Anno_Ril = f_.Anno_Ril;
  l.Mese_Ril = f_.Mese_Ril;
  l.Anno_Sel = f_.Anno_Sel.text().trimmed();
  l.Codici_Ritenute_Espero = f_.Codici_Ritenute_Espero;
  l.Voci_Acces = f_.Voci_Acces;
  l.Voci_Fisse = f_.Voci_Fisse;
  l.Dt_Rif_Esterna = f_.Dt_Rif_Esterna;
  l.Riepilogo = Riepilogo();
  return l;
}

void Ramo_DMA_QVSTDM10::Prepara_Corsa() {
  if (corsa_) return;
  const monthly::Variabili_Anno& v = f_.Variabili;
  Parametri_DMA p;
  p.Istituto = v.Codici_Generali[0];
  p.Capo = v.Codici_Generali[1];
  p.Anno = f_.Anno_Sel.text().trimmed();
  p.Mese_Indice = Riepilogo() ? 12 : f_.Mese_Sel.listIndex();
  p.Cf_Dicast = v.Cf_Dicast;
  p.Cf_Amm_ne = v.Cf_Amm_ne;
  p.Codice_Ateco = f_.Codice_Ateco;
  p.Campo_RsvS = f_.Campo_RsvS;
  corsa_ = std::make_unique<Corsa_DMA>(f_.ambiente(), std::move(p));
  Aggiorna_Quadri();
}

void Ramo_DMA_QVSTDM10::Aggiorna_Quadri() {
  platform::Ambiente& ambiente = f_.ambiente();
  quadri_.Tq = f_.Tq.isEmpty() ? QStringLiteral("E0") : f_.Tq;
  quadri_.TpV = f_.TpV;
  quadri_.Anno_Ril = f_.Anno_Ril;
  quadri_.Mese_Ril = f_.Mese_Ril;
  quadri_.Anno_Sel = f_.Anno_Sel.text().trimmed();
  quadri_.Si_Ret_Per = f_.Si_Ret_Per;
  quadri_.No_Ril_Con = f_.No_Ril_Con;
  quadri_.Cf_Amm_ne = f_.Variabili.Cf_Amm_ne;
  quadri_.Istituto_Principale = f_.Variabili.Codici_Generali[0];
  quadri_.Riepilogo = Riepilogo();

  // The readers and the units see the period reported as it stands now.
  monthly::Scelte_Periodi_Tfr periodi;
  periodi.Tipo_Lavoro = monthly::Lavoro_Dma1;
  periodi.Anno_Ril = f_.Anno_Ril;
  periodi.Mese_Ril = f_.Mese_Ril;
  periodi.Serv_Utente = f_.Serv_Utente.value() != 0;
  monthly::QVSTDM10* f = &f_;
  const monthly::Mostra_Cococo cococo = [f](int modo, monthly::Scambio_Cococo& scambio) {
    if (f->Mostra_Dialogo_Cococo) f->Mostra_Dialogo_Cococo(modo, scambio);
  };
  letture_ = Letture_Voved(ambiente, Letture(), periodi, cococo);
  Scrivi_Log_Fn scriviLog = [this](const QString& struttura, const QString& dipendente, const QString& record,
                                   const QString& Tq, const QString& mese) {
    if (!log_) return false;
    return Scrivi_Su_Log(*log_)(struttura, dipendente, record, Tq, mese);
  };
  unita_ =
      Unita_Voved(ambiente, Letture(), Calcola_Tot_Ore_Fn(&Calcola_Tot_Ore), std::move(scriviLog), cococo);
}

Contesto_DMA Ramo_DMA_QVSTDM10::Contesto() {
  Prepara_Corsa();
  platform::Ambiente& ambiente = f_.ambiente();
  const QString anno = f_.Anno_Sel.text().trimmed();
  Contesto_DMA c{ambiente, *corsa_, ctx_->Scelte, ctx_->Elenco, ctx_->Totali};
  c.Path_Files = f_.Variabili.Codici_Generali[4];
  c.Da_Log = f_.Da_Log.value() != 0;
  c.Arretrati_Anno_Prima = f_.Strutture_Arretrati[0];
  c.Arretrati_Due_Anni_Prima = f_.Strutture_Arretrati[1];
  c.TpV = f_.TpV;
  c.Cud = {f_.Ok_Cud.value() != 0, anno, Leggi_Parametri_Generali(ambiente, anno.toInt()), f_.caption()};
  c.Mese_Cud = f_.Mese_Cud;
  c.UniEmens = ctx_->Scrittore;
  return c;
}

Scelte_Record_DMA Ramo_DMA_QVSTDM10::Scelte_Record() const {
  Scelte_Record_DMA s;
  s.Riepilogo = Riepilogo();
  s.Cambia_Segno = f_.Cambia_Segno.value() != 0;
  s.Anno_Ril = f_.Anno_Ril;
  s.Mese_Ril = f_.Mese_Ril;
  return s;
}

void Ramo_DMA_QVSTDM10::Scrivi_Files_DMA_Periodi_Nel_Mese(const QString& cod_dip, const QString& R_Dma,
                                                          monthly::Righe_Xml& file) {
  dma::Scrivi_Files_DMA_Periodi_Nel_Mese(f_.ambiente().host(), f_.caption(), f_.TpV, cod_dip, R_Dma, file);
}

Archivi_DMA Ramo_DMA_QVSTDM10::Archivi() {
  Archivi_DMA a;
  a.Path_Files = f_.Variabili.Codici_Generali[4];
  a.Istituto = f_.Variabili.Codici_Generali[0];
  a.Anno = f_.Anno_Sel.text().trimmed();
  a.Mese = Mese_DMA(Contesto());
  a.Azzera = f_.Azzera.value() != 0;
  a.Riepilogo = Riepilogo();
  a.Titolo = f_.caption();
  return a;
}

void Ramo_DMA_QVSTDM10::Apri_Log(const Archivi_DMA& a) {
  Corsa_Log_DMA corsaLog;
  corsaLog.Riepilogo = a.Riepilogo;
  corsaLog.Mese_Pre = f_.Mese_Pre.listIndex() + 1;
  log_ = std::make_unique<Log_DMA>(f_.ambiente().host(), f_.caption(),
                                   f_.ambiente().percorsi().toNative(Nome_Log_DMA(a)), corsaLog);
}

int Ramo_DMA_QVSTDM10::Verifica_Esistenza_Path_Archivi_DMA() {
  Prepara_Corsa();
  const Archivi_DMA a = Archivi();
  const int esito = Verifica_Archivi_DMA(f_.ambiente(), a);
  // The log as the check has left it: made or kept.
  Apri_Log(a);
  return esito;
}

int Ramo_DMA_QVSTDM10::Riparti_Archivi_DMA() {
  Prepara_Corsa();
  const Archivi_DMA a = Archivi();
  const int esito = dma::Riparti_Archivi_DMA(f_.ambiente(), a);
  // The log as the fresh start has left it: gone, or kept when the delete failed.
  Apri_Log(a);
  return esito;
}

void Ramo_DMA_QVSTDM10::Prepara_Intestazione_DMA(int foglio) {
  Prepara_Corsa();
  if (foglio == Foglio_E0_V1) Aggiorna_Quadri();
  dma::Prepara_Intestazione_DMA(f_.ambiente(), ctx_->Scelte, ctx_->Elenco, foglio, f_.Da_Log.value() != 0);
}

Esito_Riga_DMA Ramo_DMA_QVSTDM10::Completa_Importi_DMA(Riga_Scansione& r) {
  Prepara_Corsa();
  quadri_.Gen = r.riga;
  Scelte_Importi_DMA s;
  s.Riepilogo = Riepilogo();
  s.Str_Su_V1 = f_.Str_Su_V1;
  s.Strutture_Arretrati = f_.Strutture_Arretrati;
  s.Caption = f_.caption();
  switch (dma::Completa_Importi_DMA(f_.ambiente().host(), s, letture_, r, r.Dma())) {
    case Esito_Importi_DMA::Prosegue: return Esito_Riga_DMA::Prosegue;
    case Esito_Importi_DMA::Salta: return Esito_Riga_DMA::Salta;
    case Esito_Importi_DMA::Solo_V1_Da_Note: break;
  }
  return Quadro_V1_Da_Note(Scelte_Record(), unita_, quadri_, r, r.Dma(), ctx_->Elenco.PrRiga)
             ? Esito_Riga_DMA::Scritta
             : Esito_Riga_DMA::Ferma;
}

bool Ramo_DMA_QVSTDM10::Scrivi_Record_DMA(Riga_Scansione& r) {
  Prepara_Corsa();
  quadri_.Gen = r.riga;
  return dma::Scrivi_Record_DMA(f_.ambiente().host(), Scelte_Record(), unita_, quadri_, r, r.Dma(),
                                ctx_->Elenco.PrRiga);
}

bool Ramo_DMA_QVSTDM10::Genera_File_Definitivo_DMA(QString& Z2) {
  Contesto_DMA c = Contesto();
  if (corsa_->parametri().Anno_V1.isEmpty()) corsa_->parametri().Anno_V1 = quadri_.Anno_V1;
  const bool esito = dma::Genera_File_Definitivo_DMA(c, Z2);
  // A month built only from its log has no quadro builder to say that quadro E1 is there.
  if (c.Moduli_E1) quadri_.Ok_Espero = 1;
  return esito;
}

void Ramo_DMA_QVSTDM10::Stampa_Righe_Distinte_Z2(const QString& Z2) {
  Contesto_DMA c = Contesto();
  dma::Stampa_Righe_Distinte_Z2(c, Z2);
}

void Ramo_DMA_QVSTDM10::Stampa_Righe_Fondo_Pensione() {
  Contesto_DMA c = Contesto();
  dma::Stampa_Righe_Fondo_Pensione(c);
}

void Ramo_DMA_QVSTDM10::Prepara_Riga_Totali_da_Espero(QString& riga) {
  Contesto_DMA c = Contesto();
  dma::Prepara_Riga_Totali_da_Espero(c, riga);
}

void Ramo_DMA_QVSTDM10::Prepara_Riga_Totali_da_DMA(const QString& cod_dip, QString& riga,
                                                   monthly::Tabella_Totali_DM10& Totali) {
  // The totals are the run's (the driver hands in the same table).
  (void)Totali;
  Contesto_DMA c = Contesto();
  dma::Prepara_Riga_Totali_da_DMA(c, cod_dip, riga);
}

QString Ramo_DMA_QVSTDM10::Log_Danneggiato(const QString& nome, const QStringList& righe) const {
  // A log of whole records ends with a CR LF: the text after it is empty.
  QStringList record = righe;
  const bool finito = !record.isEmpty() && record.last().isEmpty();
  if (finito) record.removeLast();
  const qint64 byte = qint64(record.size()) * Lunghezza_Record_Log_DMA - (finito ? 0 : 2);
  const int riga = Record_Log_DMA_Danneggiato(record, byte);
  return riga > 0 ? Testo_Log_DMA_Danneggiato(nome, riga) : QString();
}

void Ramo_DMA_QVSTDM10::Trova_Puntatore(int& riga, const QString& record, const QString& struttura,
                                        QString& anno) {
  const Classe_Record_DMA k =
      dma::Trova_Puntatore(record, struttura, Riepilogo(), f_.Anno_Sel.text().trimmed(),
                           f_.Strutture_Arretrati[0], f_.Strutture_Arretrati[1]);
  riga = k.Nc;
  anno = k.A_Rif;
}

void Ramo_DMA_QVSTDM10::Somma_Su_Progressivi(const QString& record, int riga, const QString& struttura,
                                             monthly::Tabella_Totali_DM10& Totali) {
  // The class of the record already says which column takes its amounts.
  (void)struttura;
  dma::Somma_Su_Progressivi(f_.ambiente().host(), record, riga, Totali);
}

void Ramo_DMA_QVSTDM10::Prepara_Record_C_Quadro_D0_DMA(const QString& cod_dip, QString& record) {
  dma::Prepara_Record_C_Quadro_D0_DMA(f_.ambiente(), cod_dip, record);
}

void Ramo_DMA_QVSTDM10::Stampa_Righe_DMA(const QString& cod_dip, const QString& record, int riga,
                                         const QString& anno) {
  dma::Stampa_Righe_DMA(f_.ambiente(), ctx_->Scelte, ctx_->Elenco, cod_dip, record, riga, anno);
}

}  // namespace returns::dma
