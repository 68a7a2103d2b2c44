#include "voved/demo_persone.h"

#include "voved/codice_fiscale.h"

namespace voved::demo {

Persona nuovaPersona(Casuale& casuale, const QDate& natoDa, const QDate& natoA) {
  Persona p;
  p.sesso = casuale.probabilita(0.5) ? QLatin1Char('F') : QLatin1Char('M');
  p.cognome = casuale.scegli(dati::cognomi());
  p.nome = casuale.scegli(p.sesso == QLatin1Char('F') ? dati::nomiFemminili() : dati::nomiMaschili());
  p.nascita = casuale.data(natoDa, natoA);
  const auto& comuni = dati::comuni();
  // Most people were born and live near the school.
  p.comuneNascita =
      &comuni.at(casuale.probabilita(0.6) ? casuale.intero(0, 5) : casuale.intero(0, int(comuni.size()) - 1));
  p.comuneResidenza = &comuni.at(casuale.probabilita(0.85) ? casuale.intero(0, 4)
                                                           : casuale.intero(5, int(comuni.size()) - 1));
  p.indirizzo = casuale.scegli(dati::vie()) + QLatin1Char(' ') + QString::number(casuale.intero(1, 120));
  p.codiceFiscale =
      codiceFiscale(p.cognome, p.nome, p.nascita, p.sesso, QString::fromLatin1(p.comuneNascita->catastale));
  p.telefono = QStringLiteral("3%1 %2").arg(casuale.intero(20, 49)).arg(casuale.intero(1000000, 9999999));
  return p;
}

}  // namespace voved::demo
