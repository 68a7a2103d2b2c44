/*
 * Writes files to disks that may refuse them and lets the person retry what can be mended.
 * Scrivi_Con_Riprova loops around the caller's write and asks Rimedio_Disco whether an error is
 * worth retrying; an empty text means it is passed on. Sostituisci_File raises its failures with
 * error numbers that Rimedio_Disco knows, so it can run inside such a write. Spazio_Per_Blocco
 * answers separately whether a block may wait in memory.
 */
#include "output/riprova_disco.h"

#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/statvfs.h>
#endif

#include <cerrno>
#include <cstdio>

namespace output {

QString Rimedio_Disco(long numero) {
  return Rimedio_Disco(numero, Testi_Disco{});
}

QString Rimedio_Disco(long numero, const Testi_Disco& testi) {
  namespace codici = platform::codici;
  switch (numero) {
    case codici::ErroreAccessoPercorso:
    case codici::PermessoNegato: return testi.protetto;
    case codici::PercorsoNonTrovato: return testi.assente;
    case codici::DiscoPieno: return testi.pieno;
    case codici::NomeFileErrato: return testi.nome;
    default: return {};
  }
}

bool Scrivi_Con_Riprova(platform::Host& host, const QString& titolo, const QStringList& parziali,
                        const std::function<void()>& scrivi, const std::function<void()>& ripristina) {
  return Scrivi_Con_Riprova(host, titolo, Testi_Disco{}, parziali, scrivi, ripristina);
}

bool Scrivi_Con_Riprova(platform::Host& host, const QString& titolo, const Testi_Disco& testi,
                        const QStringList& parziali, const std::function<void()>& scrivi,
                        const std::function<void()>& ripristina) {
  for (;;) {
    QString rimedio;
    try {
      // Each round runs the whole write again, so it must be able to start afresh after
      // ripristina.
      scrivi();
      return true;
    } catch (const platform::Errore& e) {
      // Runs before the error is judged, so the attempt is undone both when the person is asked
      // and when the error passes on.
      if (ripristina) ripristina();
      rimedio = Rimedio_Disco(e.numero(), testi);
      if (rimedio.isEmpty()) throw;
    } catch (...) {
      if (ripristina) ripristina();
      throw;
    }
    if (host.messageBox(rimedio, platform::mb::RetryCancel | platform::mb::Information, titolo) !=
        platform::mb::Retry)
      break;
  }
  // Half a file would pass for a whole one: one that cannot be removed is reported.
  for (const QString& file : parziali)
    if (QFileInfo::exists(file) && !QFile::remove(file))
      throw platform::text::fileError(platform::codici::ErroreAccessoPercorso, file);
  return false;
}

void Sostituisci_File(const QString& temporaneo, const QString& finale) {
  // Set on the temporary before the rename, so the new file appears under its final name with the
  // old permissions already in place. A refusal here does not stop the replacement.
  if (QFileInfo::exists(finale)) QFile::setPermissions(temporaneo, QFile::permissions(finale));
  if (std::rename(QFile::encodeName(temporaneo).constData(), QFile::encodeName(finale).constData()) != 0) {
    // Saved at once, since later calls may overwrite errno.
    const int e = errno;
    const long numero = (e == ENOSPC)                               ? platform::codici::DiscoPieno
                        : (e == EACCES || e == EPERM || e == EROFS) ? platform::codici::PermessoNegato
                        : (e == ENOENT)                             ? platform::codici::PercorsoNonTrovato
                                                                    : platform::codici::ErroreAccessoPercorso;
    throw platform::Errore(
        numero, QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(finale)));
  }
}

bool Spazio_Per_Blocco(QFile& file, qint64 fine, qint64 blocco, qint64 margine) {
#ifdef Q_OS_UNIX
  // A negative value would become a huge one in the unsigned sums below.
  if (fine < 0 || blocco < 0 || margine < 0) return false;
  rlimit limite{};
  if (getrlimit(RLIMIT_FSIZE, &limite) != 0) return false;
  // The limit bounds the size of the whole file, so the bytes already in it count: with a limit of
  // 1000, fine 900, blocco 80 and margine 30 make 1010 and give false.
  if (limite.rlim_cur != RLIM_INFINITY &&
      quint64(fine) + quint64(blocco) + quint64(margine) > quint64(limite.rlim_cur))
    return false;
  struct statvfs disco {};
  if (file.handle() < 0 || fstatvfs(file.handle(), &disco) != 0) return false;
  // Only the new bytes count against the disk: 100 free blocks of 4096 hold 409600 bytes, and
  // block plus margin must stay below that.
  return quint64(disco.f_bavail) * quint64(disco.f_frsize) > quint64(blocco) + quint64(margine);
#else
  Q_UNUSED(file);
  Q_UNUSED(fine);
  Q_UNUSED(blocco);
  Q_UNUSED(margine);
  // Without these system calls the answer is unknown, so the caller writes at once.
  return false;
#endif
}

}  // namespace output
