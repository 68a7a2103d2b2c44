/*
 * Gives the record builders their common helpers: error messages that let the work go on, the
 * reading of a stored amount, and the writing of a value that may need several fields. The message
 * functions show a box and return, so the builder that caught the fault decides where to resume.
 */
#include "returns/m770/servizi_record.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "shell/messaggi.h"

namespace returns::m770 {

namespace {

void mostra(platform::Ambiente& ambiente, const QString& testa, const std::exception& e) {
  // A platform error brings its own number and description; another exception is shown under the
  // internal error number with its `what()` text.
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  const long numero = errore ? errore->numero() : shell::Errore_Interno;
  const QString descrizione = errore ? errore->descrizione() : QString::fromUtf8(e.what());
  ambiente.host().messageBox(testa + QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + QString::number(numero) + QLatin1Char('-') + descrizione,
                             platform::mb::Critical);
}

}  // namespace

void Errore_Sul_Campo(platform::Ambiente& ambiente, int campo, const QString& nomeSub,
                      const std::exception& e) {
  mostra(ambiente,
         QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(campo) +
             QStringLiteral(" della Sub ") + nomeSub,
         e);
}

void Errore_Nella_Sub(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& e) {
  mostra(ambiente, QStringLiteral("Si è verificato un errore nella Sub ") + nomeSub, e);
}

double Importo_Cud(const QString& testo) {
  // Blanks count as no amount and give 0, so the error is kept for text that is present but cannot
  // be read: "1.234,50" gives 1234.5, "abc" throws.
  if (testo.trimmed().isEmpty()) return 0;
  const std::optional<double> numero = platform::text::parseNumber(testo);
  if (!numero) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return *numero;
}

void Aggiungi_Formattato(const Servizi_Record& servizi, QString& record, const QString& codice,
                         QString valore, const QString& tipo,
                         const std::function<bool(const QString&)>& scrivibile) {
  while (scrivibile(valore)) {
    QString resto;
    const QString formattato = servizi.Formatta(valore, tipo, resto);
    if (formattato.isEmpty()) return;
    record += codice + formattato;
    // Ends the loop when no text is left, even if `scrivibile` would accept an empty value.
    // Otherwise each continuation is written after the first with `codice` repeated before it.
    if (resto.isEmpty()) return;
    valore = resto;
  }
}

}  // namespace returns::m770
