#include "returns/dma/archivi_dma.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/fileerror.h"
#include "returns/dma/tabelle_modello.h"
#include "returns/record_telematico.h"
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
enum class Passo_Archivio { Cartelle_DMA, Log, Esistenza, Azzeramento };

[[noreturn]] void fallito(const QString& percorso) {
  const long n = Numero_Errore_Disco(errno);
  throw platform::Errore(n, platform::descrizioneErrore(n), percorso);
}

// What the person is told to put right, as the drive of the parameters has it.
output::Testi_Disco testiDisco(Passo_Archivio quale) {
  output::Testi_Disco t = Testi_Disco_Invii();
  if (quale == Passo_Archivio::Esistenza) t.nome = QStringLiteral("Inserire il disco nell' unità <A>");
  return t;
}

// A repair of the routine's own that failed in its turn: it is not answered here but reaches the
// caller. Not a platform::Errore, so that the Retry/Cancel helper lets it pass.
struct Riparazione_Fallita {
  platform::Errore errore;
};

class Verifica {
 public:
  Verifica(platform::Ambiente& ambiente, const Archivi_DMA& a, const Disco_DMA& disco)
      : ambiente_(ambiente), a_(a), disco_(disco) {
    uscita_ = ambiente_.percorsi().toNative(a_.Path_Files);
    log_ = ambiente_.percorsi().toNative(Nome_Log_DMA(a_));
  }

  int cartelle() {
    const platform::paths::PathMapper& p = ambiente_.percorsi();
    const QString dma = p.toNative(a_.Path_Files + QStringLiteral("DMA\\"));
    const QString tmp = p.toNative(a_.Path_Files + QStringLiteral("DMA\\TMP\\"));
    if (!passo(Passo_Archivio::Cartelle_DMA, [&] { disco_.Crea_Cartella(dma); })) return 1;
    if (!passo(Passo_Archivio::Cartelle_DMA, [&] { disco_.Crea_Cartella(tmp); })) return 1;
    if (!passo(Passo_Archivio::Log, [&] { disco_.Tocca_Log(log_); })) return 1;
    return 0;
  }

  int riparti() {
    if (!a_.Azzera && !a_.Riepilogo) return 0;
    bool esiste = false;
    if (!passo(Passo_Archivio::Esistenza, [&] {
          platform::text::checkFileName(log_);
          esiste = QFileInfo::exists(log_);
        }))
      return 1;
    if (a_.Riepilogo) {
      // The whole year is summed again from the logs: the tables are not the summary's.
      if (esiste && !passo(Passo_Archivio::Azzeramento, [&] { disco_.Elimina_Log(log_); })) return 1;
      return 0;
    }
    if (!azzeraTabelle()) return 1;
    if (esiste && !passo(Passo_Archivio::Azzeramento, [&] { disco_.Elimina_Log(log_); })) return 1;
    return 0;
  }

 private:
  // Runs the step until it succeeds. What the person can put right goes through the output
  // layer's Retry/Cancel helper; what the routine mends itself (the output folder gone, a log to
  // open again) is mended once without a word, and when the step still fails the person is told.
  // False when the person gives up.
  template <class F>
  bool passo(Passo_Archivio quale, F&& azione) {
    int riparazioni = 0;
    const auto tentativo = [&] {
      for (;;) {
        long numero = 0;
        try {
          azione();
          return;
        } catch (const platform::Errore& e) {
          numero = e.numero();
          // The folder is there already: nothing to tell.
          if (quale == Passo_Archivio::Cartelle_DMA && numero == codici::ErroreAccessoPercorso) return;
          const bool daRiparare = numero == codici::PercorsoNonTrovato ||
                                  (numero == codici::NomeFileErrato && quale != Passo_Archivio::Esistenza);
          if (!daRiparare || ++riparazioni > 1) throw;
        }
        ripara(numero);
      }
    };
    try {
      return output::Scrivi_Con_Riprova(ambiente_.host(), a_.Titolo, testiDisco(quale), QStringList(),
                                        tentativo);
    } catch (const Riparazione_Fallita& r) {
      throw r.errore;
    } catch (const platform::Errore& e) {
      return altro(e.numero());
    }
  }

  void ripara(long numero) {
    try {
      if (numero == codici::PercorsoNonTrovato)
        disco_.Crea_Cartella(uscita_);
      else
        disco_.Tocca_Log(log_);
    } catch (const platform::Errore& e) {
      throw Riparazione_Fallita{e};
    }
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
  const Disco_DMA& disco_;
  QString uscita_;
  QString log_;
};

}  // namespace

long Numero_Errore_Disco(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return codici::PercorsoNonTrovato;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return codici::ErroreAccessoPercorso;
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

void Disco_DMA::Crea_Cartella(const QString& percorso) const {
  const QByteArray p = QFile::encodeName(QDir::cleanPath(percorso));
  if (::mkdir(p.constData(), 0777) == 0) return;
  if (errno == EEXIST) {
    if (QFileInfo(percorso).isDir()) return;
    throw platform::Errore(codici::ErroreAccessoPercorso,
                           platform::descrizioneErrore(codici::ErroreAccessoPercorso), percorso);
  }
  fallito(percorso);
}

void Disco_DMA::Tocca_Log(const QString& percorso) const {
  const QByteArray p = QFile::encodeName(percorso);
  const int fd = ::open(p.constData(), O_WRONLY | O_APPEND | O_CREAT, 0666);
  if (fd < 0) fallito(percorso);
  ::close(fd);
}

void Disco_DMA::Elimina_Log(const QString& percorso) const {
  const QByteArray p = QFile::encodeName(percorso);
  if (::unlink(p.constData()) != 0 && errno != ENOENT) fallito(percorso);
}

QString Nome_Log_DMA(const Archivi_DMA& a) {
  return a.Path_Files + QStringLiteral("DMA\\TMP\\DMA_") +
         QString::number(a.Mese).rightJustified(2, QLatin1Char('0')) + QLatin1Char('_') + a.Anno +
         QStringLiteral(".LOG");
}

int Verifica_Archivi_DMA(platform::Ambiente& ambiente, const Archivi_DMA& a, const Disco_DMA& disco) {
  return Verifica(ambiente, a, disco).cartelle();
}

int Riparti_Archivi_DMA(platform::Ambiente& ambiente, const Archivi_DMA& a, const Disco_DMA& disco) {
  return Verifica(ambiente, a, disco).riparti();
}

}  // namespace returns::dma
