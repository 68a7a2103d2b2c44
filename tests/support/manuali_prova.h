#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace support {

// The install's data folder as the build lays it out, with the manuals made from data/manuali.
QString cartellaDatiBuild();
// The manual sources of the source tree.
QString cartellaSorgentiManuali();

// Copies the built manual `file` into the install's data folder of the test's environment, as an
// installation holds it; false when the build has no such manual.
bool installaManuale(const platform::Ambiente& ambiente, const QString& file);

// The text of a PDF as pdftotext lays it out (a hyphen that ends a line kept), with every blank, tab
// and line end taken out: a title the page wraps reads the same as on one line.
QString testoPdfCompatto(const QString& pdf);
// The same compaction for the text looked for.
QString compatto(const QString& testo);

}  // namespace support
