#include "returns/dma/log_dma.h"

#include "returns/m770/archivi_log.h"

#include "output/riprova_disco.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include <QFile>
#include <QFileInfo>

namespace returns::dma {

namespace {

using platform::Errore;

const output::Testi_Disco testiDisco{
    QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione"),
    QStringLiteral("Inserire il disco nell' unità A"),
    QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")};

QString dueCifre(int n) {
  return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

QString Id_Log_DMA(const QString& Id) {
  if (Id.size() <= 5) return Id;
  const QString tolti = Id.left(Id.size() - 5);
  for (const QChar c : tolti)
    if (c != QLatin1Char('0')) return {};
  return Id.right(5);
}

QString Chiave_Log_DMA(const Corsa_Log_DMA& corsa, const QString& Id, const QString& Struttura_Id,
                       const QString& Tq, const QString& Mese_Riga) {
  const QString id = Id_Log_DMA(Id);
  if (id.isEmpty()) return {};
  QString riempimento = QStringLiteral("______");
  if (corsa.Riepilogo) {
    bool numero = false;
    const int mese = Mese_Riga.trimmed().toInt(&numero);
    riempimento += numero ? dueCifre(mese) : Mese_Riga;
  } else if (Tq == QLatin1String("V1")) {
    riempimento += dueCifre(corsa.Mese_Pre);
  }
  riempimento += Struttura_Id;
  const qsizetype resto = 11 - id.size();
  return id + riempimento.right(resto) + QLatin1Char('_') + Tq;
}

QString Record_Log_DMA(const QString& Chiave, const QString& Rdma) {
  QString r = Chiave + QLatin1Char('=') + Rdma + QLatin1Char('*');
  r = r.leftJustified(Lunghezza_Record_Log_DMA - 2, QLatin1Char(' '), true);
  return r + QStringLiteral("\r\n");
}

QString Dati_Record_Log_DMA(const QString& Riga) {
  const qsizetype stella = Riga.lastIndexOf(QLatin1Char('*'));
  if (stella < Lunghezza_Chiave_Log_DMA + 1) return {};
  return Riga.mid(Lunghezza_Chiave_Log_DMA + 1, stella - Lunghezza_Chiave_Log_DMA - 1);
}

QString Struttura_Log_DMA(const QString& Riga) {
  return Riga.mid(7, 4);
}

Classe_Record_DMA Trova_Puntatore(const QString& Riga, const QString& Str_Retr, bool Riepilogo,
                                  const QString& Anno_Sel, const QString& Arretrati_Anno_Prima,
                                  const QString& Arretrati_Due_Anni_Prima) {
  Classe_Record_DMA c;
  if (!Riga.startsWith(QLatin1String("V1"))) return c;
  c.Nc = 1;
  const QString anno = Riga.mid(44, 4);
  if (!Riepilogo || anno == Anno_Sel) return c;
  const int selezionato = Anno_Sel.trimmed().toInt();
  if (anno == QLatin1String(" / /")) {
    for (int i = 0; i < 10 && c.A_Rif.isEmpty(); ++i) {
      if (Str_Retr == Arretrati_Due_Anni_Prima.mid(4 * i, 4))
        c.A_Rif = QString::number(selezionato - 2);
      else if (Str_Retr == Arretrati_Anno_Prima.mid(4 * i, 4))
        c.A_Rif = QString::number(selezionato - 1);
    }
  } else {
    c.A_Rif = anno;
  }
  bool numero = false;
  const int rif = c.A_Rif.trimmed().toInt(&numero);
  if (numero && rif == selezionato - 2)
    c.Nc = 3;
  else if (numero && rif == selezionato - 1)
    c.Nc = 2;
  return c;
}

Log_DMA::Log_DMA(platform::Host& host, QString Titolo, QString File, Corsa_Log_DMA corsa)
    : host_(host), titolo_(std::move(Titolo)), file_(std::move(File)), corsa_(corsa) {}

void Log_DMA::leggiChiavi() {
  const QStringList righe = m770::Record_File_Log(file_);
  records_ = static_cast<int>(righe.size());
  for (int i = 0; i < records_; ++i) numeri_.try_emplace(righe[i].left(Lunghezza_Chiave_Log_DMA), i + 1);
}

bool Log_DMA::Scrive_Record_Temporaneo_DMA(const QString& Struttura_Id, QString& N_Rec_Dip, QString& Rdma,
                                           const QString& Tq, const QString& Mese_Riga) {
  const QString id = N_Rec_Dip;
  const QString chiave = Chiave_Log_DMA(corsa_, id, Struttura_Id, Tq, Mese_Riga);
  if (chiave.isEmpty()) {
    host_.messageBox(QStringLiteral("Attenzione, il codice del dipendente <") + id +
                         QStringLiteral("> ha più di 5 cifre significative e non può essere registrato "
                                        "nell'archivio temporaneo della DMA. Impossibile continuare."),
                     platform::mb::Critical, titolo_);
    return false;
  }
  if (Rdma.size() > Massimo_Testo_Log_DMA) {
    host_.messageBox(QStringLiteral("Attenzione, i quadri DMA del dipendente <") + id +
                         QStringLiteral("> superano la lunghezza del record dell'archivio temporaneo. "
                                        "Impossibile continuare."),
                     platform::mb::Critical, titolo_);
    return false;
  }
  QString nomeSub = QStringLiteral("Ricerca_Record_Su_File");
  try {
    if (records_ < 0) leggiChiavi();
    const auto trovato = numeri_.find(chiave);
    const int numero = trovato != numeri_.end() ? trovato->second : records_ + 1;
    QString record = Record_Log_DMA(chiave, Rdma);
    nomeSub = QStringLiteral("Rw_Record_Tmp");
    const qint64 prima = QFileInfo(file_).size();
    const auto scrivi = [&] {
      int modo = 1;
      m770::Rw_Record_Tmp(file_, modo, numero, record);
    };
    // A record appended in part is taken away before the next attempt.
    const auto ripristina = [&] {
      if (QFileInfo(file_).size() > prima) QFile::resize(file_, prima);
    };
    if (!output::Scrivi_Con_Riprova(host_, titolo_, testiDisco, QStringList(), scrivi, ripristina))
      return false;
    if (numero > records_) {
      records_ = numero;
      numeri_.emplace(chiave, numero);
    }
    N_Rec_Dip = Id_Log_DMA(id);
    Rdma = record;
    return true;
  } catch (const Errore& e) {
    host_.beep();
    host_.messageBox(shell::Testo_Errore_Sub(nomeSub, e.numero(), e.descrizione()), platform::mb::Critical);
  }
  return false;
}

}  // namespace returns::dma
