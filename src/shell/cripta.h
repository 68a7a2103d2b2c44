#pragma once

#include <QString>

namespace shell {

// The reversible text scrambler of the records that the attendance terminals read. Modo "C"
// scrambles Testo, "D" gives back a text that "C" scrambled; either result is exactly as long as
// Testo (the terminal records rely on it). Any other mode gives the empty text.
//
// The terminals' scrambling algorithm has not been supplied yet: until it is, "C" and "D" both
// give the text unchanged, so the records go out readable. When it arrives, only this function
// (and the reference files of the terminal list) change.
QString Cripta_Decripta(const QString& Modo, const QString& Testo);

}  // namespace shell
