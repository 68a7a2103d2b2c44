#pragma once

#include <QString>

namespace gui {

// A message text for display: each line break, written LF CR as the suite writes them, CR LF or
// a lone LF or CR, becomes one "\n".
QString displayLineBreaks(const QString& text);

// The suite's file filter ("Testo (*.txt)|*.txt|Tutti (*.*)|*.*", patterns joined by ";") as a Qt
// name filter ("Testo (*.txt);;Tutti (*.*)").
QString qtFileFilter(const QString& filter);

// `path` with "." and `extension` added when its file name has no extension.
QString withDefaultExtension(const QString& path, const QString& extension);

}  // namespace gui
