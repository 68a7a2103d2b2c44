#include "returns/monthly/riepilogo_log.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace returns::monthly {

QString File_Log_Dma(const QString& Path_Files, int mese, const QString& Anno_Sel) {
  return Path_Files + QStringLiteral("DMA\\TMP\\DMA_") +
         QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0')) + QLatin1Char('_') + Anno_Sel +
         QStringLiteral(".LOG");
}

Riepilogo_Log::Riepilogo_Log(platform::Ambiente& ambiente, QString Path_Files, QString Anno_Sel,
                             QString Titolo)
    : ambiente_(ambiente),
      pathFiles_(std::move(Path_Files)),
      anno_(std::move(Anno_Sel)),
      titolo_(std::move(Titolo)) {}

bool Riepilogo_Log::leggi(const Ramo_DMA& ramo) {
  letti_ = true;
  for (int m = 1; m <= 12; ++m) {
    const QString nome = File_Log_Dma(pathFiles_, m, anno_);
    const QString percorso = ambiente_.percorsi().toNative(nome);
    // A month without its log is passed over without a word in the summary.
    if (!QFileInfo::exists(percorso)) continue;
    // A drive that refuses the log is told to the person, who may try again or give up the summary.
    const output::Testi_Disco testi{
        .protetto = QStringLiteral("Impossibile leggere il file <") + QDir::toNativeSeparators(percorso) +
                    QStringLiteral(">. Controllare il disco e i permessi del file"),
        .assente = QStringLiteral("Inserire il disco nell' unità A"),
        .pieno = QStringLiteral("Inserire il disco nell' unità A")};
    QByteArray dati;
    try {
      const bool letto = output::Scrivi_Con_Riprova(ambiente_.host(), titolo_, testi, {}, [&] {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly)) throw platform::text::openFailure(percorso, false);
        dati = f.readAll();
        if (f.error() != QFileDevice::NoError)
          throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, percorso);
      });
      if (!letto) {
        annullato_ = true;
        return false;
      }
    } catch (const platform::Errore& e) {
      // A log gone since it was looked for is passed over like a missing one.
      if (e.numero() != platform::codici::FileNonTrovato)
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Riepilogo_da_File_Log"), e);
      continue;
    }
    const QString testo = platform::text::fromWindows1252(dati);
    QStringList righe = testo.split(QStringLiteral("\r\n"));
    // The check sees what followed the last CR LF: a last record without one is no whole record.
    const QStringList comeDivise = righe;
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    if (righe.isEmpty() || righe.first().isEmpty()) {
      ambiente_.host().messageBox(QStringLiteral("Non esiste il file delle retribuzioni <") +
                                      QDir::toNativeSeparators(percorso) +
                                      QStringLiteral(">. Impossibile proseguire"),
                                  platform::mb::Information, titolo_);
      continue;
    }
    // A damaged log would print and sum what it does not hold: the summary stops before its first line.
    if (const QString danno = ramo.Log_Danneggiato(nome, comeDivise); !danno.isEmpty()) {
      ambiente_.host().messageBox(danno, platform::mb::Information, titolo_);
      righe_ = {};
      annullato_ = true;
      return false;
    }
    righe_[static_cast<std::size_t>(m - 1)] = righe;
  }
  return true;
}

bool Riepilogo_Log::Stampa_Riepilogo_da_File_Log(const Scelte_Elenco& scelte, Stato_Elenco& elenco,
                                                 Totali_Elenco& totali, Ramo_DMA& ramo,
                                                 const QString& cod_dip, QString& Dip_stampato) {
  if (annullato_ || (!letti_ && !leggi(ramo))) return false;
  totali.Totali_DM10 = {};
  bool stampato = false;
  // The log keeps the id cut as its keys are made: the row's id is compared the same way, and the
  // row's own id names the employee from here on.
  const QString chiave = ramo.Id_Nel_Log(cod_dip);
  for (const QStringList& righe : righe_) {
    for (QString linea : righe) {
      const qsizetype stella = linea.lastIndexOf(QLatin1Char('*'));
      if (stella >= 0) linea.truncate(stella);
      if (chiave.isEmpty() || linea.left(linea.indexOf(QLatin1Char('_'))) != chiave) continue;
      const QString& dip = cod_dip;
      const QString struttura = linea.mid(7, 4);
      QString record = linea.mid(15);
      int riga = 0;
      QString anno;
      ramo.Trova_Puntatore(riga, record, struttura, anno);
      ramo.Somma_Su_Progressivi(record, riga, struttura, totali.Totali_DM10);
      QString d0;
      ramo.Prepara_Record_C_Quadro_D0_DMA(dip, d0);
      record = d0 + record;
      ++elenco.PrRiga;
      ramo.Stampa_Righe_DMA(dip, record, riga, anno);
      stampato = true;
      Dip_stampato = dip;
    }
  }
  if (elenco.PrRiga > 0 && stampato) {
    Azioni_Totali azioni;
    azioni.Prepara_Riga_Totali_da_DMA = [&](const QString& dip, QString& riga) {
      ramo.Prepara_Riga_Totali_da_DMA(dip, riga, totali.Totali_DM10);
    };
    QString riga;
    Stampa_Totali(ambiente_, scelte, elenco, totali, azioni, Dip_stampato, riga);
    totali.Totali_DM10 = {};
  }
  return true;
}

}  // namespace returns::monthly
