/*
 * Turns the month's totals into the text files of the two INPS positions and brings them to disk
 * in stages. The totals are settled first, then both contents are built in memory, written under
 * temporary names and moved to their final names; last, the stale file of a position without pay
 * is renamed. One File_Posizione for each position carries the names and bytes through these
 * stages, and an empty byte array in it means that there is nothing to write. The disk steps run
 * inside output::Scrivi_Con_Riprova, whose false result ends or skips the step.
 */
#include "returns/monthly/file_dm10.h"

#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/codec.h"
#include "returns/monthly/file_xml.h"
#include "returns/monthly/scelte_elenco.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace returns::monthly {

namespace {

using platform::Errore;

struct File_Posizione {
  int posizione = 0;
  QString finale;      // native
  QString temporaneo;  // native
  QByteArray byte;     // empty: no pay in the month
};

// mkpath also succeeds when the folder is already there, so later runs pass through here without
// special handling.
void creaCartella(const QString& cartella) {
  if (!QDir().mkpath(cartella))
    throw Errore(platform::codici::PercorsoNonTrovato,
                 QStringLiteral("Impossibile creare la cartella <%1>").arg(QDir::toNativeSeparators(cartella)));
}

void scriviFile(const QString& percorso, const QByteArray& byte) {
  creaCartella(QFileInfo(percorso).absolutePath());
  QFile f(percorso);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw Errore(platform::codici::PermessoNegato,
                 QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(percorso)));
  // A short count and a failed flush are both reported as a full disk. Without the flush, bytes
  // still in QFile's buffer could fail only when the file closes, where nothing would notice.
  if (f.write(byte) != byte.size() || !f.flush())
    throw Errore(platform::codici::DiscoPieno,
                 QStringLiteral("Impossibile scrivere il file <%1>").arg(QDir::toNativeSeparators(percorso)));
}

QByteArray contenuto(const QStringList& righe, int Tipo_Lavoro) {
  QByteArray byte;
  if (Tipo_Lavoro == Rilevazione_DM10) {
    // The records follow one another with nothing between them, and one CR LF closes the single
    // line, so this job's content is not empty even without records.
    byte = platform::text::toWindows1252(righe.join(QString())) + "\r\n";
  } else {
    // A record "ABC;" becomes "ABC" followed by CR LF.
    for (const QString& r : righe) byte += platform::text::toWindows1252(r.left(r.size() - 1)) + "\r\n";
  }
  return byte;
}

}  // namespace

// The folder carries its closing backslash because Nome_File_DM10 only joins texts; the output
// folder in Codici_Generali[4] must end with one too.
QString Cartella_DM10(int Tipo_Lavoro, bool UniEmens_Ind) {
  if (Tipo_Lavoro == Rilevazione_DM10) return QStringLiteral("DM10\\");
  return UniEmens_Ind ? QStringLiteral("UniEMensInd\\") : QStringLiteral("UniEMens\\");
}

QString Nome_File_DM10(const Scelte_File_DM10& scelte, int Tp_Posizione) {
  return scelte.Variabili.Codici_Generali[4] + Cartella_DM10(scelte.Tipo_Lavoro, scelte.UniEmens_Ind) +
         (Tp_Posizione == Posizione_Accessoria ? QStringLiteral("DM10_CA_") : QStringLiteral("DM10_CO_")) +
         scelte.Mese_Ril + QLatin1Char('_') + scelte.Anno_Sel + QStringLiteral(".TXT");
}

bool Scrivi_Files_DM10(platform::Ambiente& ambiente, const Scelte_File_DM10& scelte, Tabella_Totali_DM10& T) {
  using namespace Riga_DM10;
  namespace col = Colonna_DM10;
  platform::Host& host = ambiente.host();
  // Accessory pay without an accessory position goes with the ordinary full-time staff.
  if (T[Accessori][col::Retribuzione] > 0 && scelte.Variabili.Posizioni_Inps[1][1].isEmpty()) {
    // The cells are moved, not copied, so the same pay does not count in two rows. With 1000 in a
    // full-time column and 500 in the accessory one, the first becomes 1500 and the second 0. T is
    // a reference, so the caller's table changes as well.
    for (std::size_t c = 1; c <= 9; ++c) {
      T[Tempo_Pieno][c] += T[Accessori][c];
      T[Accessori][c] = 0;
    }
  }
  const Contesto_DM10 contesto{.Variabili = scelte.Variabili,
                               .Totali = T,
                               .Mese_Ril = scelte.Mese_Ril,
                               .Anno_Sel = scelte.Anno_Sel,
                               .Data_Stampa = scelte.Data_Stampa,
                               .Titolo = scelte.Titolo};
  std::vector<File_Posizione> files;
  for (const int p : {Posizione_Ordinaria, Posizione_Accessoria}) {
    File_Posizione f;
    f.posizione = p;
    f.finale = ambiente.percorsi().toNative(Nome_File_DM10(scelte, p));
    f.temporaneo = File_Temporaneo(f.finale);
    // Read after the move above, so accessory pay without a position of its own counts here as
    // ordinary pay.
    const double paga = p == Posizione_Ordinaria ? T[Tempo_Pieno][col::Retribuzione] + T[Part_Time][col::Retribuzione]
                                                 : T[Accessori][col::Retribuzione];
    // An error while the records are prepared falls outside the try below and reaches the caller
    // before anything is on disk.
    if (paga > 0) {
      Totali_Colonne tot{};
      f.byte = contenuto(Prepara_File(ambiente, contesto, p, tot), scelte.Tipo_Lavoro);
    }
    files.push_back(std::move(f));
  }
  QStringList temporanei;
  for (const File_Posizione& f : files)
    if (!f.byte.isEmpty()) temporanei << f.temporaneo;
  // Removing a name that was not written yet, or was already moved into place, merely fails, so
  // this can run wherever the error came.
  const auto scarta = [&] {
    for (const QString& t : temporanei) QFile::remove(t);
  };
  const auto segnala = [&](const Errore& e) {
    host.messageBox(QStringLiteral("Si è verificato l'errore ") + shell::Str(e.numero()) +
                        QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva") +
                        (e.descrizione().isEmpty() ? QString() : QStringLiteral("\n") + e.descrizione()),
                    platform::mb::Critical, scelte.Titolo);
  };
  // Every file whole under its temporary name first; then all of them in place.
  try {
    // This loop touches temporary names only: a disk that fills up on the second file leaves both
    // earlier final files as they were.
    for (const File_Posizione& f : files) {
      if (f.byte.isEmpty()) continue;
      const auto scrivi = [&] { scriviFile(f.temporaneo, f.byte); };
      const auto ripristina = [&] { QFile::remove(f.temporaneo); };
      if (!output::Scrivi_Con_Riprova(host, scelte.Titolo, temporanei, scrivi, ripristina)) return false;
    }
    for (const File_Posizione& f : files) {
      if (f.byte.isEmpty()) continue;
      const auto metti = [&] { Metti_A_Posto(f.temporaneo, f.finale); };
      if (!output::Scrivi_Con_Riprova(host, scelte.Titolo, temporanei, metti)) return false;
    }
  } catch (const Errore& e) {
    scarta();
    segnala(e);
    return false;
  }
  // An earlier file of a position without pay this month no longer stands for the month.
  for (const File_Posizione& f : files) {
    // Reached only once the new files are in place; a failure above leaves the earlier file under
    // its own name.
    if (!f.byte.isEmpty() || !QFileInfo::exists(f.finale)) continue;
    const QFileInfo info(f.finale);
    // Only the last suffix changes: DM10_CA_03_2024.TXT becomes DM10_CA_03_2024.old in the same
    // folder.
    const QString vecchio = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".old");
    // QFile::rename does not overwrite, so an .old file of an earlier run has to go first.
    const auto rinomina = [&] {
      if (QFileInfo::exists(vecchio) && !QFile::remove(vecchio))
        throw Errore(platform::codici::PermessoNegato,
                     QStringLiteral("Impossibile sostituire il file <%1>").arg(QDir::toNativeSeparators(vecchio)));
      if (!QFile::rename(f.finale, vecchio))
        throw Errore(platform::codici::PermessoNegato,
                     QStringLiteral("Impossibile rinominare il file <%1>").arg(QDir::toNativeSeparators(f.finale)));
    };
    // A rename that fails or is given up leaves the stale file where it is but does not change the
    // result: the month's new files already stand, so the function still returns true.
    try {
      if (!output::Scrivi_Con_Riprova(host, scelte.Titolo, {}, rinomina)) continue;
    } catch (const Errore& e) {
      segnala(e);
      continue;
    }
    host.messageBox(QStringLiteral("Il file <") + QDir::toNativeSeparators(f.finale) +
                        QStringLiteral("> di una precedente elaborazione è stato rinominato in <") +
                        QDir::toNativeSeparators(vecchio) +
                        QStringLiteral(">: nel mese non risultano retribuzioni per quella posizione INPS."),
                    platform::mb::Information, scelte.Titolo);
  }
  return true;
}

}  // namespace returns::monthly
