/*
 * Builds the code-and-value text of a record and tells the errors met while filling it. Values go
 * through the shared 770 formatter, which may hand back a remainder, and the appending loop
 * repeats the code for each piece. The two message functions share one error text and return
 * normally, so the caller decides where the work resumes.
 */
#include "returns/m770/campi_record_g.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/monthly/formatta_770.h"
#include "shell/messaggi.h"

namespace returns::m770 {

QString Formatta_Campo_Non_Posizionale(platform::Ambiente& ambiente, QString& Valore, const QString& Tipo,
                                       QString& Resto) {
  return returns::monthly::Formatta_770(ambiente.host(), Valore, Tipo, returns::monthly::Variante_Formato::Modello_770,
                                        0, 0, Resto);
}

// Appends `Codice` and a formatted piece until no remainder is left: a value formatted in two
// pieces gives code, piece, code, piece. Returns false, with `Record` unchanged, when the value is
// empty or its first piece formats to nothing.
bool Aggiungi_Campo_Non_Posizionale(platform::Ambiente& ambiente, QString& Record, const QString& Codice,
                                    const QString& Valore, const QString& Tipo) {
  bool scritto = false;
  // A working copy, because the formatter takes its value by non-const reference and the loop
  // replaces it with the remainder.
  QString valore = Valore;
  while (!valore.isEmpty()) {
    QString resto;
    const QString formattato = Formatta_Campo_Non_Posizionale(ambiente, valore, Tipo, resto);
    if (formattato.isEmpty()) break;
    Record += Codice + formattato;
    scritto = true;
    valore = resto;
  }
  return scritto;
}

namespace {

// A platform error gives its own number and description; another exception gets the internal error
// number and its `what()` text.
QString numeroEDescrizione(const std::exception& errore) {
  long numero = shell::Errore_Interno;
  QString descrizione = QString::fromUtf8(errore.what());
  if (const auto* e = dynamic_cast<const platform::Errore*>(&errore)) {
    numero = e->numero();
    descrizione = e->descrizione();
  }
  return shell::Str(numero) + QLatin1Char('-') + descrizione;
}

const QString kRiprende = QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:");

}  // namespace

// The text promises that work resumes at the next field, which holds only if the caller catches
// around a single field.
void Mostra_Errore_Campo(platform::Ambiente& ambiente, int Campo, const QString& Sub,
                         const std::exception& errore) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(Campo) +
                                 QStringLiteral(" della Sub ") + Sub + kRiprende + shell::ACapo +
                                 numeroEDescrizione(errore),
                             platform::mb::Critical);
}

void Mostra_Errore_Nella_Sub(platform::Ambiente& ambiente, const QString& Sub, const std::exception& errore) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + Sub + kRiprende +
                                 shell::ACapo + numeroEDescrizione(errore),
                             platform::mb::Critical);
}

// Positions count from 1 and both ends are included: 2 to 4 of "ABCDEF" is "BCD". `a` must not be
// below `da` - 1, since a length of -1 makes `mid` return the whole rest.
QString Caratteri(const QString& testo, int da, int a) {
  return testo.mid(da - 1, a - da + 1);
}

}  // namespace returns::m770
