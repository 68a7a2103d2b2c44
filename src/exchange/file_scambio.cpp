#include "exchange/file_scambio.h"

#include "platform/errors/errore.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace exchange {

File_Scambio::File_Scambio(platform::Host& host, const QString& titolo, const output::Testi_Disco& testi,
                           const QString& finale)
    : host_(host), titolo_(titolo), testi_(testi), finale_(finale), parziali_{temporaneo()} {}

File_Scambio::~File_Scambio() {
  if (!finito_) annulla();
}

bool File_Scambio::aperto() const {
  return file_ != nullptr;
}

void File_Scambio::apri() {
  const QString tmp = temporaneo();
  platform::text::checkFileName(tmp);
  const QString cartella = QFileInfo(tmp).absolutePath();
  if (!QDir().mkpath(cartella)) throw platform::text::openFailure(tmp, true);
  auto file = std::make_unique<QFile>(tmp);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    throw platform::text::openFailure(tmp, true);
  qint64 copiati = 0;
  if (accoda_ && QFileInfo::exists(finale_)) {
    QFile esistente(finale_);
    if (!esistente.open(QIODevice::ReadOnly)) throw platform::text::openFailure(finale_, false);
    const QByteArray contenuto = esistente.readAll();
    if (esistente.error() != QFileDevice::NoError) throw platform::text::openFailure(finale_, false);
    if (file->write(contenuto) != contenuto.size())
      throw platform::text::fileError(platform::codici::DiscoPieno, tmp);
    copiati = contenuto.size();
  }
  file_ = std::move(file);
  scritti_ = copiati;
}

bool File_Scambio::scrivi(const QString& riga) {
  return scriviRighe(&riga, 1);
}

bool File_Scambio::scrivi(const QStringList& righe) {
  return scriviRighe(righe.constData(), righe.size());
}

bool File_Scambio::scriviRighe(const QString* righe, qsizetype quante) {
  if (finito_) return false;
  if (quante == 0) return true;
  // The lines' bytes in the room of the lines before, with where each line ends.
  QByteArray& byte = linea_;
  byte.truncate(0);
  fini_.clear();
  // The mark goes with the first line, so a log with no lines stays an empty file.
  if (utf8_ && scritti_ == 0 && !(accoda_ && QFileInfo::exists(finale_))) byte.append("\xEF\xBB\xBF", 3);
  for (qsizetype i = 0; i < quante; ++i) {
    if (utf8_)
      byte.append(righe[i].toUtf8());
    else
      platform::text::appendWindows1252(byte, righe[i]);
    byte.append("\r\n", 2);
    fini_.push_back(byte.size());
  }
  qsizetype fatti = 0;  // the bytes of the lines already on the disk
  bool fatto = false;
  try {
    fatto = output::Scrivi_Con_Riprova(
        host_, titolo_, testi_, parziali_,
        [&] {
          if (!file_) {
            // Lines already written cannot be brought back into a new temporary.
            if (scritti_ > 0)
              throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, temporaneo());
            apri();
          }
          const qsizetype resto = byte.size() - fatti;
          const qint64 scritto = file_->write(byte.constData() + fatti, resto);
          if (scritto == resto) {
            scritti_ += resto;
            fatti = byte.size();
            return;
          }
          // The fault falls in a line: the lines before it stay, and it is the one told of.
          qsizetype intere = fatti;
          for (const qsizetype fine : fini_)
            if (fine > intere && fine <= fatti + std::max<qint64>(scritto, 0)) intere = fine;
          scritti_ += intere - fatti;
          fatti = intere;
          throw platform::text::fileError(platform::codici::DiscoPieno, temporaneo());
        },
        [&] {
          // What the failed attempt left of its line goes, so that a retry writes it once.
          if (!file_) return;
          if (!file_->resize(scritti_)) {
            file_.reset();
            return;
          }
          file_->seek(scritti_);
        });
  } catch (...) {
    // Half a file must not be put in place.
    annulla();
    throw;
  }
  if (!fatto) {
    file_.reset();
    finito_ = true;
  }
  return fatto;
}

bool File_Scambio::chiudi() {
  if (finito_) return false;
  const bool fatto = output::Scrivi_Con_Riprova(host_, titolo_, testi_, parziali_, [&] {
    if (!file_ && scritti_ == 0 && !QFileInfo::exists(temporaneo())) apri();
    if (file_) {
      file_->close();
      const bool errore = file_->error() != QFileDevice::NoError;
      file_.reset();
      if (errore) throw platform::text::fileError(platform::codici::DiscoPieno, temporaneo());
    }
    output::Sostituisci_File(temporaneo(), finale_);
  });
  finito_ = true;
  return fatto;
}

void File_Scambio::annulla() {
  file_.reset();
  QFile::remove(temporaneo());
  finito_ = true;
}

}  // namespace exchange
