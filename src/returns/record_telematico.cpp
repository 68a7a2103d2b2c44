/*
 * Builds fixed-length records and writes them to a temporary file that takes the final name only
 * at the end. The free functions compose a record as text and turn it into bytes; scrivi() places
 * those bytes by record number, opening the file at the first write, and metti_a_posto() closes it
 * and does the replacement. Failure is lasting: guasto_ is set and scrivi() refuses further
 * records. The destructor removes the temporary file unless it was put in place or deliberately
 * kept.
 */
#include "returns/record_telematico.h"

#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace returns {

namespace {

namespace codici = platform::codici;

const QString Fine_Record = QStringLiteral("\r\n");

}  // namespace

// The mark's position is left blank as well: 1898 blanks and two characters of line end make 1900.
// Whoever fills such a record has to write the mark too.
QString Record_Telematico_Vuoto() {
  return QString(Posizione_Marca_Record_Telematico, QLatin1Char(' ')) + Fine_Record;
}

QString Chiudi_Record_Telematico(QStringView dati) {
  QString r = dati.left(Fine_Dati_Record_Telematico).toString();
  // Fills what left() did not: a text of 5 characters gains 1892 blanks, so the mark always falls
  // at 1898.
  r.resize(Fine_Dati_Record_Telematico, QLatin1Char(' '));
  return r + QLatin1Char('A') + Fine_Record;
}

void Scrivi_In_Posizione(QString& record, int posizione, int larghezza, QStringView valore) {
  if (posizione < 1 || larghezza <= 0) return;
  const qsizetype da = posizione - 1;
  if (da >= record.size()) return;
  // The shortest of slot, value and room left wins. "AB" in a slot of 5 replaces two characters
  // and leaves the other three as they were. The bound is the record's end, not the data's: ten
  // characters at 1895 would write six, over the mark and the line end, so callers must keep slots
  // within 1897.
  const qsizetype n =
      std::min<qsizetype>({static_cast<qsizetype>(larghezza), valore.size(), record.size() - da});
  record.replace(da, n, valore.left(n).toString());
}

QByteArray Byte_Record_Telematico(const QString& record) {
  if (record.size() != Lunghezza_Record_Telematico || !record.endsWith(Fine_Record))
    throw platform::Errore(codici::ArgomentoNonValido);
  QByteArray b = platform::text::toWindows1252(record);
  // A character outside the basic plane is two code units and becomes one "?": the record would
  // come out short, so it is refused rather than written at the wrong width.
  if (b.size() != Lunghezza_Record_Telematico) throw platform::Errore(codici::ArgomentoNonValido);
  return b;
}

output::Testi_Disco Testi_Disco_Invii() {
  return {QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione"),
          QStringLiteral("Inserire il disco nell' unità A"),
          QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")};
}

File_Record_Telematici::File_Record_Telematici(platform::Host& host, const QString& titolo,
                                               const QString& procedura, const QString& finale, Testi testi)
    : host_(host), titolo_(titolo), procedura_(procedura), finale_(finale), testi_(std::move(testi)) {}

File_Record_Telematici::File_Record_Telematici(platform::Host& host, const QString& titolo,
                                               const QString& procedura, const QString& finale)
    : File_Record_Telematici(host, titolo, procedura, finale, Testi{}) {}

File_Record_Telematici::~File_Record_Telematici() {
  if (!a_posto_ && !conservato_) scarta();
}

QString File_Record_Telematici::temporaneo() const {
  return finale_ + QStringLiteral(".tmp");
}

void File_Record_Telematici::apri() {
  const QString t = temporaneo();
  platform::text::checkFileName(t);
  if (!QFileInfo(t).absoluteDir().exists()) throw platform::text::fileError(codici::PercorsoNonTrovato, t);
  auto f = std::make_unique<QFile>(t);
  // Unbuffered, so a full disk shows at the write itself and not at a later close. file_ is set
  // only after a successful opening, so a new attempt opens the file again.
  if (!f->open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
    throw platform::text::openFailure(t, true);
  file_ = std::move(f);
}

void File_Record_Telematici::segnala(long numero, const QString& descrizione) {
  host_.beep();
  host_.messageBox(shell::Testo_Errore_Sub(procedura_, numero, descrizione), platform::mb::Critical, titolo_);
}

bool File_Record_Telematici::scrivi(int numero, const QString& record) {
  if (guasto_ || a_posto_) return false;
  try {
    // At most one past the last record, so the file never has a gap. With three records written, 1
    // to 4 are accepted and 5 is refused.
    if (numero < 1 || numero > records_ + 1) throw platform::Errore(codici::ArgomentoNonValido);
    const QByteArray byte = Byte_Record_Telematico(record);
    // Every record has the same length, so its place follows from its number: record 3 starts at
    // byte 3800.
    const qint64 posto = static_cast<qint64>(numero - 1) * Lunghezza_Record_Telematico;
    qint64 prima = 0;
    const auto scrivi = [&] {
      if (!file_) apri();
      // Taken again at each attempt, before anything is written, as the size `ripristina` goes
      // back to.
      prima = file_->size();
      if (!file_->seek(posto) || file_->write(byte) != byte.size() || !file_->flush())
        throw platform::Errore(
            codici::DiscoPieno,
            QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(temporaneo())));
    };
    // A failed attempt leaves no part of a record behind: the file goes back to its size. A record
    // written over an older one is written whole again on the next attempt.
    const auto ripristina = [&] {
      if (!file_) return;
      file_->resize(prima);
    };
    if (output::Scrivi_Con_Riprova(host_, titolo_, testi_.scrittura, {temporaneo()}, scrivi, ripristina)) {
      records_ = std::max(records_, numero);
      return true;
    }
  } catch (const platform::Errore& e) {
    segnala(e.numero(), e.descrizione());
  }
  // Both giving up and an error already told to the person arrive here.
  guasto_ = true;
  scarta();
  return false;
}

bool File_Record_Telematici::metti_a_posto() {
  if (a_posto_) return true;
  // A writer that never wrote a record has no file to put in place: this counts as a failure, and
  // no message is shown here.
  if (guasto_ || !file_) {
    guasto_ = true;
    scarta();
    return false;
  }
  file_->close();
  // The file is released before the replacement, because Windows can refuse to rename a file still
  // held open.
  file_.reset();
  try {
    const QString t = temporaneo();
    // A file to be kept is not among the partial files removed when the person gives up.
    const QStringList parziali = conserva_ ? QStringList() : QStringList{t};
    if (output::Scrivi_Con_Riprova(host_, titolo_, testi_.sostituzione, parziali,
                                   [&] { output::Sostituisci_File(t, finale_); })) {
      a_posto_ = true;
      return true;
    }
  } catch (const platform::Errore& e) {
    segnala(e.numero(), e.descrizione());
  }
  guasto_ = true;
  if (conserva_ && QFileInfo(temporaneo()).isFile()) {
    // Tells the destructor to leave the temporary file where it is.
    conservato_ = true;
    return false;
  }
  scarta();
  return false;
}

void File_Record_Telematici::scarta() {
  if (file_) {
    file_->close();
    file_.reset();
  }
  QFile::remove(temporaneo());
}

}  // namespace returns
