#include "exchange/file_scambio.h"

#include "platform/errors/errore.h"
#include "platform/text/codec.h"
#include "platform/text/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
  if (finito_) return false;
  // The line's bytes in the room of the line before.
  QByteArray& byte = linea_;
  byte.truncate(0);
  platform::text::appendWindows1252(byte, riga);
  byte.append("\r\n", 2);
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
          if (file_->write(byte) != byte.size())
            throw platform::text::fileError(platform::codici::DiscoPieno, temporaneo());
          scritti_ += byte.size();
        },
        [&] {
          // What the failed attempt left of the line goes, so that a retry writes it once.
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
