#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Host;
}

namespace output {

// What the person is told to put right when a file for an outside body cannot be written: a disk
// that is protected (70, 75), missing (76) or full (61). Empty for any other error, which the
// person cannot mend by trying again.
QString Rimedio_Disco(long numero);

// Writes a file for an outside body. `scrivi` runs until it succeeds; when it fails on a disk that
// is full, protected or missing, `ripristina` takes away what the attempt left, and the person is
// offered "Riprova" and "Annulla" (titled `titolo`). Giving up removes the files in `parziali`
// that are still there and gives false (75 when one cannot be removed). Any other failure runs
// `ripristina` and passes on.
bool Scrivi_Con_Riprova(platform::Host& host, const QString& titolo, const QStringList& parziali,
                        const std::function<void()>& scrivi, const std::function<void()>& ripristina = {});

}  // namespace output
