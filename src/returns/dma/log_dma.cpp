/*
 * Builds, stores, checks and classifies the fixed-length records of the DMA log.
 * Scrive_Record_Temporaneo_DMA makes the key, refuses an id or a record string that does not fit,
 * and hands the record to log_ under that key. Record_Log_DMA_Danneggiato checks lines read back
 * without their CR LF, and Trova_Puntatore classifies a bare record string, such as
 * Dati_Record_Log_DMA cuts out. Writing and reading rely on the same offsets: key at 0-13, "=" at
 * 14, data from 15.
 */
#include "returns/dma/log_dma.h"

#include "platform/forms/host.h"
#include "returns/dma/progressivi.h"
#include "shell/messaggi.h"

namespace returns::dma {

namespace {

QString dueCifreLog(int n) {
  return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

QString Id_Log_DMA(const QString& Id) {
  if (Id.size() <= 5) return Id;
  const QString tolti = Id.left(Id.size() - 5);
  // Only zeros may be dropped, or two employees would share a key: "112345" and "212345" would
  // both become "12345".
  for (const QChar c : tolti)
    if (c != QLatin1Char('0')) return {};
  return Id.right(5);
}

QString Chiave_Log_DMA(const Corsa_Log_DMA& corsa, const QString& Id, const QString& Struttura_Id,
                       const QString& Tq, const QString& Mese_Riga) {
  const QString id = Id_Log_DMA(Id);
  if (id.isEmpty()) return {};
  // Six underscores suffice for the shortest id: one character leaves 10 to fill, 6 here plus 4 of
  // the structure.
  QString riempimento = QStringLiteral("______");
  if (corsa.Riepilogo) {
    bool numero = false;
    const int mese = Mese_Riga.trimmed().toInt(&numero);
    riempimento += numero ? dueCifreLog(mese) : Mese_Riga;
  } else if (Tq == QLatin1String("V1")) {
    riempimento += dueCifreLog(corsa.Mese_Pre);
  }
  riempimento += Struttura_Id;
  // The fill is cut from the left, so month and structure keep their positions whatever the id's
  // length. Id "123", structure "AB01", month 3 and "V1": the last 8 of "______03AB01" are
  // "__03AB01", and the key is "123__03AB01_V1".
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

namespace {

bool cifraLog(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool letteraLog(QChar c) {
  return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// A field code as the quadro builders write it: the quadro ("E0", "V1", "E1"), the module (three
// digits) and the field (three letters or digits: "032", "A37").
bool codiceCampo(QStringView codice) {
  // Reads indexes 0 to 7 unchecked; recordIntero guarantees 8 characters by first testing that the
  // data length is a multiple of 24.
  if (!letteraLog(codice[0]) || !cifraLog(codice[1])) return false;
  for (qsizetype i = 2; i < 5; ++i)
    if (!cifraLog(codice[i])) return false;
  for (qsizetype i = 5; i < 8; ++i)
    if (!cifraLog(codice[i]) && !letteraLog(codice[i])) return false;
  return true;
}

bool recordIntero(const QString& r) {
  constexpr qsizetype campo = 24;
  if (r.size() != Lunghezza_Record_Log_DMA - 2 || r.at(Lunghezza_Chiave_Log_DMA) != QLatin1Char('='))
    return false;
  const qsizetype stella = r.lastIndexOf(QLatin1Char('*'));
  if (stella <= Lunghezza_Chiave_Log_DMA) return false;
  for (qsizetype i = stella + 1; i < r.size(); ++i)
    if (r.at(i) != QLatin1Char(' ')) return false;
  const QStringView dati =
      QStringView(r).mid(Lunghezza_Chiave_Log_DMA + 1, stella - Lunghezza_Chiave_Log_DMA - 1);
  if (dati.size() % campo != 0) return false;
  for (qsizetype i = 0; i < dati.size(); i += campo)
    if (!codiceCampo(dati.mid(i, 8))) return false;
  // The amounts the month's totals are made of: one that is no number would be left out of them.
  return Progressivi_Leggibili(dati.toString());
}

}  // namespace

// Contents are checked before the length, so a damaged line is reported by its own number. Three
// whole records need 30000 bytes; 29998 reports record 3. No records but some bytes gives 1, since
// 0 means undamaged. A negative Byte_Log skips the length test.
int Record_Log_DMA_Danneggiato(const QStringList& Righe, qint64 Byte_Log) {
  for (qsizetype i = 0; i < Righe.size(); ++i)
    if (!recordIntero(Righe.at(i))) return static_cast<int>(i + 1);
  // Every record whole but the file shorter or longer: the last one lost its CR LF.
  if (Byte_Log >= 0 && Byte_Log != qint64(Righe.size()) * Lunghezza_Record_Log_DMA)
    return static_cast<int>(qMax<qsizetype>(Righe.size(), 1));
  return 0;
}

QString Testo_Log_DMA_Danneggiato(const QString& File, int Riga) {
  return QStringLiteral("Il file <") + File + QStringLiteral("> è danneggiato: la riga <") +
         shell::Str(Riga) +
         QStringLiteral("> non è un record dell'archivio temporaneo della DMA. Impossibile proseguire");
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
  // The last four characters of the second 24-character field.
  const QString anno = Riga.mid(44, 4);
  if (!Riepilogo || anno == Anno_Sel) return c;
  const int selezionato = Anno_Sel.trimmed().toInt();
  if (anno == QLatin1String(" / /")) {
    // The first matching slot ends the search; a structure in neither list leaves A_Rif empty and
    // the class at 1.
    for (int i = 0; i < 10 && c.A_Rif.isEmpty(); ++i) {
      if (Str_Retr == Arretrati_Due_Anni_Prima.mid(4 * i, 4))
        c.A_Rif = QString::number(selezionato - 2);
      else if (Str_Retr == Arretrati_Anno_Prima.mid(4 * i, 4))
        c.A_Rif = QString::number(selezionato - 1);
    }
  } else {
    c.A_Rif = anno;
  }
  // With Anno_Sel "2024", reference year 2022 gives 3 and 2023 gives 2; 2021 or no year keeps 1.
  bool numero = false;
  const int rif = c.A_Rif.trimmed().toInt(&numero);
  if (numero && rif == selezionato - 2)
    c.Nc = 3;
  else if (numero && rif == selezionato - 1)
    c.Nc = 2;
  return c;
}

// titolo_ is declared before log_ and so initialised first: it copies Titolo before the move.
Log_DMA::Log_DMA(platform::Host& host, QString Titolo, QString File, Corsa_Log_DMA corsa)
    : host_(host),
      titolo_(Titolo),
      corsa_(corsa),
      log_(host, std::move(Titolo), std::move(File), Lunghezza_Chiave_Log_DMA) {}

bool Log_DMA::Scrive_Record_Temporaneo_DMA(const QString& Struttura_Id, QString& N_Rec_Dip, QString& Rdma,
                                           const QString& Tq, const QString& Mese_Riga) {
  // Both reference parameters are overwritten only once the record is stored; after a failure the
  // caller still has its own values.
  const QString id = N_Rec_Dip;
  const QString chiave = Chiave_Log_DMA(corsa_, id, Struttura_Id, Tq, Mese_Riga);
  if (chiave.isEmpty()) {
    host_.messageBox(QStringLiteral("Attenzione, il codice del dipendente <") + id +
                         QStringLiteral("> ha più di 5 cifre significative e non può essere registrato "
                                        "nell'archivio temporaneo della DMA. Impossibile continuare."),
                     platform::mb::Critical, titolo_);
    return false;
  }
  // Key 14, "=" 1, data 9982 and "*" 1 make the 9998 characters before CR LF. Record_Log_DMA would
  // silently cut a longer text and lose the "*".
  if (Rdma.size() > Massimo_Testo_Log_DMA) {
    host_.messageBox(QStringLiteral("Attenzione, i quadri DMA del dipendente <") + id +
                         QStringLiteral("> superano la lunghezza del record dell'archivio temporaneo. "
                                        "Impossibile continuare."),
                     platform::mb::Critical, titolo_);
    return false;
  }
  const QString record = Record_Log_DMA(chiave, Rdma);
  if (!log_.Scrivi(chiave, record)) return false;
  N_Rec_Dip = Id_Log_DMA(id);
  Rdma = record;
  return true;
}

}  // namespace returns::dma
