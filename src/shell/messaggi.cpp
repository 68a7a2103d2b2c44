/*
 * Builds the Italian texts of the error messages and shows them through the host's message box.
 * The text builders only join strings, with Str supplying each number, and the functions that open
 * a box take their wording from them. A platform::Errore is reported with its own number and
 * description, any other exception under Errore_Interno with its what() text. A failed form load
 * ends in Fine_Programma, while an error in a Sub returns control to the caller.
 */
#include "shell/messaggi.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/fine_programma.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

QString Str(long long numero) {
  return (numero >= 0 ? QStringLiteral(" ") : QString()) + QString::number(numero);
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 gives " 0.3". From 1e15 upward the 'g'
// format switches to an exponent.
QString Str(double numero) {
  // As the basic Str() of numbers: "." decimals, no exponent for ordinary values, a blank for the sign.
  QString testo = QString::number(numero, 'g', 15);
  return (numero >= 0 ? QStringLiteral(" ") : QString()) + testo;
}

QString Testo_Errore_Sub(const QString& nomeSub, long numero, const QString& descrizione) {
  return QStringLiteral("Si è verificato il seguente errore nella Sub ") + nomeSub + QStringLiteral(" :") +
         ACapo + Str(numero) + QLatin1Char('-') + descrizione;
}

QString Testo_Errore_Lettura_Form(long numero, const QString& descrizione) {
  return QStringLiteral("Si è verificato il seguente errore nella lettura del form:") + ACapo + Str(numero) +
         QLatin1Char('-') + descrizione;
}

void Errore_Caricamento_Form(platform::Host& host, bool apertura, const std::exception& e) {
  if (apertura) {
    host.messageBox(Messaggio_Errore_Apertura_Data_Base, platform::mb::OkOnly);
  } else {
    // The pointer form of the cast gives null for a foreign exception instead of throwing.
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    host.messageBox(Testo_Errore_Lettura_Form(errore != nullptr ? errore->numero() : Errore_Interno,
                                              errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
                    platform::mb::Critical);
  }
  // Reached from both branches, as [[noreturn]] demands, so callers need no return after the call.
  throw Fine_Programma();
}

QString Testo_Errore_Chiusura_Form(long numero) {
  return QStringLiteral("Si è verificato l'errore") + Str(numero) +
         QStringLiteral(" nella chiusura del Form principale");
}

QString Motivo_File_Illeggibile(const QString& percorso) {
  const QFileInfo info(percorso);
  const QString nome = QStringLiteral("Il file <") + QDir::toNativeSeparators(percorso) + QLatin1Char('>');
  // The last text is what remains after these two tests, not a check of its own, so call this once
  // a read has failed.
  if (!info.exists()) return nome + QStringLiteral(" non esiste.");
  if (info.isDir()) return nome + QStringLiteral(" è una cartella, non un file.");
  return nome + QStringLiteral(" non può essere letto.");
}

void Mostra_Errore_Sub(platform::Ambiente& ambiente, const QString& nomeSub, const platform::Errore& errore) {
  ambiente.host().messageBox(Testo_Errore_Sub(nomeSub, errore.numero(), errore.descrizione()),
                             platform::mb::Critical);
}

bool Prosegui_Dopo_Errore_Filtro(platform::Ambiente& ambiente, const QString& nomeSub, const platform::Errore& errore) {
  const long n = errore.numero();
  if (n == platform::codici::ElementoNonTrovato || n == platform::codici::NessunRecordCorrente ||
      n == platform::codici::UsoNonValidoNull)
    return true;
  // Only an explicit No stops the run; another answer goes on.
  return ambiente.host().messageBox(Testo_Errore_Sub(nomeSub, n, errore.descrizione()) + ACapo +
                                        QStringLiteral("Prosegui con la elaborazione ?"),
                                    platform::mb::YesNo, QStringLiteral("Filtra")) != platform::mb::No;
}

void Mostra_Errore_Sub(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& errore) {
  if (const auto* e = dynamic_cast<const platform::Errore*>(&errore)) {
    // The static type of *e picks the platform::Errore overload, so this does not call itself.
    Mostra_Errore_Sub(ambiente, nomeSub, *e);
    return;
  }
  ambiente.host().messageBox(Testo_Errore_Sub(nomeSub, Errore_Interno, QString::fromUtf8(errore.what())),
                             platform::mb::Critical);
}

}  // namespace shell
