#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFile;

namespace platform {
class Host;
}

namespace output {

// What the person is told to put right when a file for an outside body cannot be written: a disk
// that is protected (70, 75), missing (76) or full (61), and, for a caller that gives a text for
// it, a name the drive refuses (52). Empty for any other error, which the person cannot mend by
// trying again.
QString Rimedio_Disco(long numero);

// The three texts, for a caller whose own wording differs from the export's.
struct Testi_Disco {
  QString protetto = QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione");
  QString assente = QStringLiteral("Inserire il disco per l'export nell' unità A");
  QString pieno = QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A");
  QString nome;  // empty: a refused name is passed on
};
QString Rimedio_Disco(long numero, const Testi_Disco& testi);

// Writes a file for an outside body. `scrivi` runs until it succeeds; when it fails on a disk that
// is full, protected or missing, `ripristina` takes away what the attempt left, and the person is
// offered "Riprova" and "Annulla" (titled `titolo`). Giving up removes the files in `parziali`
// that are still there and gives false (75 when one cannot be removed). Any other failure runs
// `ripristina` and passes on.
bool Scrivi_Con_Riprova(platform::Host& host, const QString& titolo, const QStringList& parziali,
                        const std::function<void()>& scrivi, const std::function<void()>& ripristina = {});
// The same, telling the person with the caller's texts.
bool Scrivi_Con_Riprova(platform::Host& host, const QString& titolo, const Testi_Disco& testi,
                        const QStringList& parziali, const std::function<void()>& scrivi,
                        const std::function<void()>& ripristina = {});

// Puts a complete file `temporaneo` in place of `finale` (native paths) in one step, replacing an
// earlier file, whose permissions the new one takes. Throws platform::Errore when the file system
// refuses: 61 disk full, 70 not allowed, 76 folder missing, 75 anything else.
void Sostituisci_File(const QString& temporaneo, const QString& finale);

// Whether `blocco` bytes may wait in memory to be written from the end `fine` of the open `file`
// on: the disk that holds it has room for them and `margine` besides, and the process may make the
// file that large. Where either is not so, or cannot be told, the caller writes at once, so that a
// disk that fills is met at the write that fills it.
bool Spazio_Per_Blocco(QFile& file, qint64 fine, qint64 blocco, qint64 margine);

}  // namespace output
