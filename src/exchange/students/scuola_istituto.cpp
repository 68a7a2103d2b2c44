/*
 * Looks up one school record and turns it into the text the requested kind calls for, written over
 * the caller's string.
 */
#include "exchange/students/scuola_istituto.h"

#include "exchange/scuole.h"

namespace exchange::students {

void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& scuola, int tipo, QString& testo) {
  const std::optional<Scuola> s = Leggi_Scuola(ambiente, scuola);
  if (!s) return;
  switch (tipo) {
    case 1:
      // The incoming text becomes the third part, so passing in an earlier result would nest it.
      testo = s->tipo + QStringLiteral(" - ") + s->nome + QStringLiteral(" - ") + testo + QStringLiteral(" - Cod.Mec.:") +
              s->codMec;
      break;
    case 2: testo = s->comuneId; break;
    case 3:
    case 5: testo = s->ordine; break;
    case 4: testo = s->codMec + s->codMecd; break;
    default: break;
  }
}

}  // namespace exchange::students
