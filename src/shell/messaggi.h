#pragma once

#include <QString>

#include <exception>

namespace platform {
class Ambiente;
class Errore;
class Host;
}  // namespace platform

namespace shell {

// The line break inside the suite's message texts: a line feed, then a carriage return. Kept as
// given in the texts; only the display normalises it.
inline const QString ACapo = QStringLiteral("\n\r");

// A number joined into a message: one leading blank when it is not negative (" 12", "-12").
QString Str(long long numero);
QString Str(double numero);
inline QString Str(long numero) {
  return Str(static_cast<long long>(numero));
}
inline QString Str(int numero) {
  return Str(static_cast<long long>(numero));
}

// The message every procedure shows for an error it traps:
// "Si è verificato il seguente errore nella Sub <nome> :" LF CR " <numero>-<descrizione>".
QString Testo_Errore_Sub(const QString& nomeSub, long numero, const QString& descrizione);
// Shows it (critical icon). Procedures call it from their own trap and then go on with the next
// record or field.
void Mostra_Errore_Sub(platform::Ambiente& ambiente, const QString& nomeSub, const platform::Errore& errore);
void Mostra_Errore_Sub(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& errore);

// Why the file `percorso` (native) cannot be read, as a reader refuses it:
// "Il file <percorso> non esiste.", "Il file <percorso> è una cartella, non un file." or
// "Il file <percorso> non può essere letto.", the path in this machine's own form.
QString Motivo_File_Illeggibile(const QString& percorso);

// An error trapped in a record filter: a missing field (3265), no current record (3021) and an
// invalid use of Null (94) pass without a message and give true; any other is shown as
// Testo_Errore_Sub naming `nomeSub`, then "Prosegui con la elaborazione ?" (Yes/No, title "Filtra"):
// true to go on with the filter's next step, false when the person stops the run.
bool Prosegui_Dopo_Errore_Filtro(platform::Ambiente& ambiente, const QString& nomeSub, const platform::Errore& errore);

// The number under which an error that is not the suite's own is reported (the runtime's "internal
// error").
inline constexpr long Errore_Interno = 51;

// The messages every form shows around its load and unload. A form that shows one of the two load
// messages does not open; only at start-up does the program end.
// An error from the opening of the database onward: OK button, no icon.
inline const QString Messaggio_Errore_Apertura_Data_Base =
    QStringLiteral("Si è verificato un errore nella apertura del Data Base di Voved. Impossibile Continuare");
// Any other load error: "Si è verificato il seguente errore nella lettura del form:" LF CR
// " <numero>-<descrizione>"; critical icon.
QString Testo_Errore_Lettura_Form(long numero, const QString& descrizione);
// A window's load that failed: the database message when it failed from the opening of the
// database onward (`apertura`), else the load error with the error's number and description; then
// the window stays closed (Fine_Programma is thrown).
[[noreturn]] void Errore_Caricamento_Form(platform::Host& host, bool apertura, const std::exception& errore);
// An unload error: "Si è verificato l'errore <numero> nella chiusura del Form principale"; OK
// button, and the unload goes on.
QString Testo_Errore_Chiusura_Form(long numero);

}  // namespace shell
