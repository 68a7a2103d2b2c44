#pragma once

#include "platform/errors/errore.h"

#include <QString>

namespace platform::text {

// Throws platform::Errore 52 when `path` cannot name a file: empty, ending in a separator, or with
// a control character or one of \ / : * ? " < > | in its name, which the suite's Windows
// installations refuse too (so a name made on one system works on the other).
void checkFileName(const QString& path);

// The numbered error for a file that could not be opened, found by looking at what is there:
// 76 when its folder is missing, 53 when a file to read is missing, 70 when the file or its folder
// may not be read or written, 75 for anything else (a folder where a file should be, ...). The
// path is the error's origin.
Errore openFailure(const QString& path, bool writing);

// Errore `number` with its description and `path` as its origin.
Errore fileError(long number, const QString& path);

}  // namespace platform::text
