#pragma once

#include <QString>

namespace platform {
class Ambiente;
class Errore;
}  // namespace platform

namespace shell {

// The line break inside the suite's message texts: a line feed, then a carriage return. Kept as
// given in the texts; only the display normalises it.
inline const QString ACapo = QStringLiteral("\n\r");

// A number joined into a message: one leading blank when it is not negative (" 12", "-12").
QString Str(long numero);
QString Str(double numero);

// The message every procedure shows for an error it traps:
// "Si è verificato il seguente errore nella Sub <nome> :" LF CR " <numero>-<descrizione>".
QString Testo_Errore_Sub(const QString& nomeSub, long numero, const QString& descrizione);
// Shows it (critical icon). Procedures call it from their own trap and then go on with the next
// record or field.
void Mostra_Errore_Sub(platform::Ambiente& ambiente, const QString& nomeSub, const platform::Errore& errore);
void Mostra_Errore_Sub(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& errore);

}  // namespace shell
