/*
 * Keeps the temporary log of the 770 declaration: a text file of fixed-length records in
 * Windows-1252, each found by its key or by its number, counted from 1. The folders and the log
 * are prepared first, and emptied if asked. Then a month's archive turns a person's text into a
 * keyed record and hands it to the keyed log, which overwrites the record of that key or appends a
 * new one. Disk writes go through a shared retry helper. A log emptied after its keys were read
 * would leave that object with stale numbers.
 */
#include "returns/m770/archivi_log.h"

#include "returns/m770/parte_posizionale.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"
#include "returns/record_telematico.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace returns::m770 {

namespace {

namespace codici = platform::codici;
using platform::Errore;

const output::Testi_Disco testiDisco = Testi_Disco_Invii();

QString nonRegistrati(const QString& id) {
  return QStringLiteral("Attenzione, i dati 770 del dipendente <") + id +
         QStringLiteral("> non possono essere registrati nell'archivio temporaneo. Impossibile continuare.");
}

// A missing file reads as empty, so a search in it finds nothing instead of failing.
QByteArray leggiTutto(const QString& file) {
  QFile f(file);
  if (!f.exists()) return {};
  if (!f.open(QIODevice::ReadOnly)) throw platform::text::openFailure(file, false);
  return f.readAll();
}

}  // namespace

// Nothing is put between the two parts, so the path must already end with its separator:
// "C:\DATI\" gives "C:\DATI\770\".
QString Cartella_770(const QString& Path_Files) {
  return Path_Files + QStringLiteral("770\\");
}

QString Cartella_Tmp_770(const QString& Path_Files) {
  return Cartella_770(Path_Files) + QStringLiteral("TMP\\");
}

QString Nome_File_Log(const QString& Path_Files, const QString& Tipo_Record, const QString& Anno_Sel) {
  return Cartella_Tmp_770(Path_Files) + Tipo_Record + QStringLiteral("_770_") + Anno_Sel +
         QStringLiteral(".LOG");
}

// The id is padded on the left with underscores so that keys keep one length: type "H", month "03"
// and id "123", padded to 8, give "H_03______123". An id too long gives an empty key, which the
// caller must take as a refusal.
QString Chiave_Record_Log(const QString& Tipo_Record, const QString& Mese, const QString& Id) {
  if (Id.size() > Lunghezza_Id_Log) return {};
  return Tipo_Record + QLatin1Char('_') + Mese + QLatin1Char('_') +
         Id.rightJustified(Lunghezza_Id_Log, QLatin1Char('_'));
}

// The '*' marks where the text ends, before the padding. Text too long for the record is cut
// without a word, '*' included, so its length has to be checked beforehand.
QString Record_Log(const QString& Chiave, const QString& Testo) {
  QString r = Chiave + QLatin1Char('=') + Testo + QLatin1Char('*');
  r = r.leftJustified(LRecTmp - 2, QLatin1Char(' '), true);
  return r + QStringLiteral("\r\n");
}

// 14 is the place after the '=' of a 13-character key, such as "H_03______123". The last '*' is
// sought, not the first, so asterisks inside the text survive; without one at 14 or beyond the
// result is empty.
QString Dati_Record_Log(const QString& Record) {
  const qsizetype stella = Record.lastIndexOf(QLatin1Char('*'));
  if (stella < 14) return {};
  return Record.mid(14, stella - 14);
}

QStringList Record_File_Log(const QString& File) {
  QFile f(File);
  if (!f.exists()) return {};
  if (!f.open(QIODevice::ReadOnly)) throw platform::text::openFailure(File, false);
  // A record at a time: the log's bytes are never held beside its records.
  QStringList righe;
  righe.reserve(qsizetype(f.size() / LRecTmp + 1));
  // A shorter piece at the end of the file still counts as a record.
  for (QByteArray record = f.read(LRecTmp); !record.isEmpty(); record = f.read(LRecTmp)) {
    QString r = platform::text::fromWindows1252(record);
    if (r.endsWith(QStringLiteral("\r\n"))) r.chop(2);
    righe << r;
  }
  return righe;
}

// Numero is the place of the first record starting with the key, or 0 when there is none; Letti is
// how many were looked at, the match included.
void Ricerca_Record_Su_File(const QString& File, const QString& Chiave, int& Numero, int& Letti) {
  Numero = 0;
  Letti = 0;
  const QByteArray byte = leggiTutto(File);
  const QByteArray chiave = platform::text::toWindows1252(Chiave);
  for (qsizetype da = 0; da < byte.size(); da += LRecTmp) {
    ++Letti;
    if (byte.mid(da, chiave.size()) == chiave) {
      Numero = Letti;
      return;
    }
  }
}

// Modo 0 reads and any other value writes. Modo comes back as 99, with Record untouched, when the
// file does not hold that record whole. A record read keeps its line ending, unlike those of
// Record_File_Log.
void Rw_Record_Tmp(const QString& File, int& Modo, int Numero, QString& Record) {
  if (Numero < 1) throw Errore(codici::ArgomentoNonValido);
  const qint64 posto = static_cast<qint64>(Numero - 1) * LRecTmp;
  QFile f(File);
  if (Modo != 0) {
    platform::text::checkFileName(File);
    QByteArray byte = platform::text::toWindows1252(Record.leftJustified(LRecTmp, QLatin1Char(' '), true));
    // Each character must become exactly one byte, or the records after this one would no longer
    // start at multiples of LRecTmp.
    if (byte.size() != LRecTmp) throw Errore(codici::ArgomentoNonValido);
    // ReadWrite creates a missing file but does not truncate an existing one, so the other records
    // stay. Without a buffer, a full disk shows at the write itself.
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) throw platform::text::openFailure(File, true);
    if (!f.seek(posto) || f.write(byte) != byte.size() || !f.flush())
      throw Errore(codici::DiscoPieno,
                   QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(File)));
    return;
  }
  if (!f.exists() || f.size() < posto + LRecTmp) {
    Modo = 99;
    return;
  }
  if (!f.open(QIODevice::ReadOnly)) throw platform::text::openFailure(File, false);
  f.seek(posto);
  Record = platform::text::fromWindows1252(f.read(LRecTmp));
}

void Verifica_Esistenza_Path_Archivi(platform::Ambiente& ambiente, const QString& Titolo,
                                     const QString& Path_Files, const QString& Tipo_Record,
                                     const QString& Anno_Sel, bool Azzera, int& Fine) {
  Fine = 0;
  platform::Host& host = ambiente.host();
  const auto nativo = [&](const QString& p) { return ambiente.percorsi().toNative(p); };
  const QString radice = nativo(Path_Files);
  if (!QDir().mkpath(radice)) {
    host.messageBox(
        QStringLiteral("Il percorso indicato in parametri <PATH FILE GENERATI> non è corretto o non "
                       "esiste. Impossibile continuare."),
        platform::mb::Information, Titolo);
    Fine = 1;
    return;
  }
  const QString log = nativo(Nome_File_Log(Path_Files, Tipo_Record, Anno_Sel));
  // Each step can be repeated on a new attempt: mkpath accepts folders already there, and a log
  // already removed is skipped.
  const auto prepara = [&] {
    for (const QString& cartella : {Cartella_770(Path_Files), Cartella_Tmp_770(Path_Files)}) {
      const QString c = nativo(cartella);
      if (!QDir().mkpath(c)) throw platform::text::fileError(codici::ErroreAccessoPercorso, c);
    }
    // All the records of the job of that year, every month and every person, are gone.
    if (Azzera && QFileInfo::exists(log) && !QFile::remove(log))
      throw platform::text::fileError(codici::PermessoNegato, log);
    QFile f(log);
    // Opening to append proves the log can be written and creates it if missing, leaving its
    // content alone.
    if (!f.open(QIODevice::Append)) throw platform::text::openFailure(log, true);
  };
  try {
    if (output::Scrivi_Con_Riprova(host, Titolo, testiDisco, QStringList(), prepara)) return;
  } catch (const Errore& e) {
    host.beep();
    host.messageBox(QStringLiteral("Si è verificato l'errore ") + shell::Str(e.numero()) +
                        QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva") +
                        (e.descrizione().isEmpty() ? QString() : QLatin1Char('\n') + e.descrizione()),
                    platform::mb::Information, Titolo);
  }
  // Reached both when the retry helper gives up and after an error told above.
  Fine = 1;
}

Log_Con_Chiavi::Log_Con_Chiavi(platform::Host& host, QString Titolo, QString File, int Lunghezza_Chiave)
    : host_(host), titolo_(std::move(Titolo)), file_(std::move(File)), lunghezzaChiave_(Lunghezza_Chiave) {}

// Of records with the same key the first keeps its number, as in Ricerca_Record_Su_File. If the
// read throws, records_ stays negative and the next Scrivi reads again.
void Log_Con_Chiavi::leggiChiavi() {
  const QStringList righe = Record_File_Log(file_);
  records_ = static_cast<int>(righe.size());
  for (int i = 0; i < records_; ++i) numeri_.try_emplace(righe[i].left(lunghezzaChiave_), i + 1);
}

// The file is read only once, so records added to it by others later are not seen. The key must
// have the length given to the constructor, or its record would not be recognised when the file is
// next read.
bool Log_Con_Chiavi::Scrivi(const QString& Chiave, const QString& Record) {
  QString nomeSub = QStringLiteral("Ricerca_Record_Su_File");
  try {
    if (records_ < 0) leggiChiavi();
    const auto trovato = numeri_.find(Chiave);
    const int numero = trovato != numeri_.end() ? trovato->second : records_ + 1;
    nomeSub = QStringLiteral("Rw_Record_Tmp");
    // Only an append makes the file longer, so this size tells whether there is a piece to cut
    // off.
    const qint64 prima = QFileInfo(file_).size();
    const auto scrivi = [&] {
      int modo = 1;
      QString record = Record;
      Rw_Record_Tmp(file_, modo, numero, record);
    };
    // A record appended in part is taken away before the next attempt.
    const auto ripristina = [&] {
      if (QFileInfo(file_).size() > prima) QFile::resize(file_, prima);
    };
    if (!output::Scrivi_Con_Riprova(host_, titolo_, testiDisco, QStringList(), scrivi, ripristina))
      return false;
    // Count and key change only after a successful write: with 5 records, a failed append as
    // number 6 leaves 6 free for the next new key.
    if (numero > records_) {
      records_ = numero;
      numeri_.emplace(Chiave, numero);
    }
    return true;
  } catch (const Errore& e) {
    host_.beep();
    host_.messageBox(shell::Testo_Errore_Sub(nomeSub, e.numero(), e.descrizione()), platform::mb::Critical);
  }
  return false;
}

Archivio_Log::Archivio_Log(platform::Host& host, const QString& Titolo, const QString& File,
                           const QString& Tipo_Record, const QString& Mese)
    : host_(host),
      titolo_(Titolo),
      tipo_(Tipo_Record),
      mese_(Mese),
      log_(host, Titolo, File, Lunghezza_Chiave_Log) {}

// On success Testo becomes the whole record, with key, padding and line ending; on failure it is
// left as it was.
bool Archivio_Log::Scrive_Record_Temporanei(const QString& Id, QString& Testo) {
  const QString chiave = Chiave_Record_Log(tipo_, mese_, Id);
  if (chiave.isEmpty()) {
    host_.messageBox(QStringLiteral("Attenzione, il codice del dipendente <") + Id +
                         QStringLiteral("> supera gli 8 caratteri previsti dall'archivio temporaneo del 770. "
                                        "Impossibile continuare."),
                     platform::mb::Critical, titolo_);
    return false;
  }
  if (Testo.size() > Massimo_Testo_Log) {
    host_.messageBox(nonRegistrati(Id), platform::mb::Critical, titolo_);
    return false;
  }
  const QString record = Record_Log(chiave, Testo);
  if (log_.Scrivi(chiave, record)) {
    Testo = record;
    return true;
  }
  host_.messageBox(nonRegistrati(Id), platform::mb::Critical, titolo_);
  return false;
}

}  // namespace returns::m770
