#include "returns/dma/archivi_dma.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/fileerror.h"
#include "returns/dma/tabelle_modello.h"
#include "shell/messaggi.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace returns::dma {

namespace {

namespace codici = platform::codici;

// The steps that the failures are answered by.
enum class Passo { Cartelle_DMA, Log, Esistenza, Azzeramento };

// The number by which the condition that `errno` names is answered.
long numeroDi(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return codici::PercorsoNonTrovato;
    case EACCES:
    case EPERM:
    case EROFS: return codici::ErroreAccessoPercorso;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return codici::DiscoPieno;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return codici::NomeFileErrato;
    default: return 57;  // device I/O error
  }
}

[[noreturn]] void fallito(const QString& percorso) {
  const long n = numeroDi(errno);
  throw platform::Errore(n, platform::descrizioneErrore(n), percorso);
}

// One level: a missing parent is 76, as on the drive the parameters name.
void creaCartella(const QString& percorso) {
  const QByteArray p = QFile::encodeName(QDir::cleanPath(percorso));
  if (::mkdir(p.constData(), 0777) == 0) return;
  if (errno == EEXIST) {
    if (QFileInfo(percorso).isDir()) return;
    errno = EEXIST;
    throw platform::Errore(codici::ErroreAccessoPercorso,
                           platform::descrizioneErrore(codici::ErroreAccessoPercorso), percorso);
  }
  fallito(percorso);
}

// Opened for appending and closed at once: a missing log is made empty, an existing one kept.
void toccaLog(const QString& percorso) {
  const QByteArray p = QFile::encodeName(percorso);
  const int fd = ::open(p.constData(), O_WRONLY | O_APPEND | O_CREAT, 0666);
  if (fd < 0) fallito(percorso);
  ::close(fd);
}

void eliminaLog(const QString& percorso) {
  const QByteArray p = QFile::encodeName(percorso);
  if (::unlink(p.constData()) != 0 && errno != ENOENT) fallito(percorso);
}

class Verifica {
 public:
  Verifica(platform::Ambiente& ambiente, const Archivi_DMA& a) : ambiente_(ambiente), a_(a) {}

  int esegui() {
    const platform::paths::PathMapper& p = ambiente_.percorsi();
    uscita_ = p.toNative(a_.Path_Files);
    const QString dma = p.toNative(a_.Path_Files + QStringLiteral("DMA\\"));
    const QString tmp = p.toNative(a_.Path_Files + QStringLiteral("DMA\\TMP\\"));
    log_ = p.toNative(Nome_Log_DMA(a_));

    if (!passo(Passo::Cartelle_DMA, [&] { creaCartella(dma); })) return 1;
    if (!passo(Passo::Cartelle_DMA, [&] { creaCartella(tmp); })) return 1;
    if (!passo(Passo::Log, [&] { toccaLog(log_); })) return 1;
    if (!a_.Azzera && !a_.Riepilogo) return 0;
    bool esiste = false;
    if (!passo(Passo::Esistenza, [&] {
          platform::text::checkFileName(log_);
          esiste = QFileInfo::exists(log_);
        }))
      return 1;
    if (a_.Riepilogo) {
      // The whole year is summed again from the logs: the tables are not the summary's.
      if (esiste && !passo(Passo::Azzeramento, [&] { eliminaLog(log_); })) return 1;
      return 0;
    }
    if (!azzeraTabelle()) return 1;
    if (esiste && !passo(Passo::Azzeramento, [&] { eliminaLog(log_); })) return 1;
    return 0;
  }

 private:
  // Runs the step until it succeeds, answering its failures as the drive's conditions ask. False
  // when the person gives up.
  template <class F>
  bool passo(Passo quale, F&& azione) {
    int riparazioni = 0;
    for (;;) {
      long numero = 0;
      try {
        azione();
        return true;
      } catch (const platform::Errore& e) {
        numero = e.numero();
      }
      switch (numero) {
        case codici::ErroreAccessoPercorso:
          // The folder is there already: nothing to tell.
          if (quale == Passo::Cartelle_DMA) return true;
          if (!riprova(QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione")))
            return false;
          break;
        case codici::DiscoPieno:
          if (!riprova(QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A"))) return false;
          break;
        case codici::PercorsoNonTrovato:
          // The output folder went away meanwhile: made again, once per step, without a word.
          if (++riparazioni > 1) return altro(numero);
          creaCartella(uscita_);
          break;
        case codici::NomeFileErrato:
          if (quale == Passo::Esistenza) {
            if (!riprova(QStringLiteral("Inserire il disco nell' unità <A>"))) return false;
          } else {
            if (++riparazioni > 1) return altro(numero);
            toccaLog(log_);
          }
          break;
        default: return altro(numero);
      }
    }
  }

  bool riprova(const QString& testo) {
    return ambiente_.host().messageBox(testo, platform::mb::RetryCancel | platform::mb::Information,
                                       a_.Titolo) == platform::mb::Retry;
  }

  // Any other failure is told and the routine goes on with the next step.
  bool altro(long numero) {
    ambiente_.host().beep();
    ambiente_.host().messageBox(
        QStringLiteral("Si è verificato l'errore ") + shell::Str(numero) +
            QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva"),
        platform::mb::Information, a_.Titolo);
    return true;
  }

  // The rows of the month, both tables or neither. The slips of quadro Z2 stay: they were typed by
  // the person and no run can make them again.
  bool azzeraTabelle() {
    const QString mese = QString::number(a_.Mese).rightJustified(2, QLatin1Char('0'));
    platform::db::Connessione& c = ambiente_.connessione();
    try {
      platform::db::TransactionScope scopo(c);
      c.execute(
          QStringLiteral("DELETE FROM tb_sti_st_mod_dma WHERE fs_stm_key = ? AND fs_stm_anno_sel = ? AND "
                         "fs_stm_mese = ?"),
          {a_.Istituto, a_.Anno, mese});
      c.execute(QStringLiteral("DELETE FROM tb_sti_st_mod_t WHERE fs_stt_key = ? AND fs_stt_anno_sel = ? AND "
                               "fs_stt_mese = ? AND fs_stt_gru <> ?"),
                {a_.Istituto, a_.Anno, mese, gruppo::Quadro_Z2});
      scopo.commit();
      return true;
    } catch (const platform::Errore& e) {
      altro(e.numero());
    } catch (const std::exception&) {
      altro(shell::Errore_Interno);
    }
    return false;
  }

  platform::Ambiente& ambiente_;
  const Archivi_DMA& a_;
  QString uscita_;
  QString log_;
};

}  // namespace

QString Nome_Log_DMA(const Archivi_DMA& a) {
  return a.Path_Files + QStringLiteral("DMA\\TMP\\DMA_") +
         QString::number(a.Mese).rightJustified(2, QLatin1Char('0')) + QLatin1Char('_') + a.Anno +
         QStringLiteral(".LOG");
}

int Verifica_Archivi_DMA(platform::Ambiente& ambiente, const Archivi_DMA& a) {
  return Verifica(ambiente, a).esegui();
}

}  // namespace returns::dma
