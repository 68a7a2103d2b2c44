#include "exchange/staff/selezione.h"

#include "platform/forms/host.h"

namespace exchange::staff {

namespace {

QString senzaBlanchiFinaliSelezione(const QString& t) {
  qsizetype fine = t.size();
  while (fine > 0 && t[fine - 1] == QLatin1Char(' ')) --fine;
  return t.left(fine);
}

}  // namespace

QString Cognome_Finale_Lasciato(const QString& testo) {
  return senzaBlanchiFinaliSelezione(testo.toUpper());
}

QString Cognome_Iniziale_Lasciato(const QString& testo) {
  const QString t = Cognome_Finale_Lasciato(testo);
  // The number that the text reads as from its start, as the box's rule reads it.
  qsizetype i = 0;
  while (i < t.size() && t[i] == QLatin1Char(' ')) ++i;
  bool nonZero = false;
  for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i)
    if (t[i] != QLatin1Char('0')) nonZero = true;
  if (!nonZero) return t;
  return (QStringLiteral("00000000") + t).right(8);
}

int Filtra_Selezioni(platform::Host& host, Selezione_Personale& s, const QString& cognome, const QString& nome,
                     const QString& docAta, const QString& estraneo, const QString& sospeso) {
  if (s.aCognome.isEmpty() && !s.daCognome.isEmpty()) s.aCognome = s.daCognome;
  const QString chiave = cognome + QLatin1Char(' ') + nome;
  if (!s.daCognome.isEmpty() && chiave.left(s.daCognome.size()).toUpper() < s.daCognome) return Verdetto_Salta;
  if (!s.aCognome.isEmpty() && chiave.left(s.aCognome.size()).toUpper() > s.aCognome) return Verdetto_Salta;
  const QString estraneoSi = QStringLiteral("S");
  bool passa = true;
  switch (s.tipoRicerca) {
    case 1: passa = docAta == QLatin1String("D") && estraneo != estraneoSi; break;
    case 2: passa = docAta == QLatin1String("A") && estraneo != estraneoSi; break;
    case 3: passa = estraneo != estraneoSi; break;
    case 4: passa = estraneo != QLatin1String("N"); break;
    default: break;
  }
  if (!passa) return Verdetto_Salta;
  if ((s.soloSospesi && sospeso == QLatin1String("0")) || (!s.soloSospesi && sospeso == QLatin1String("1")))
    return Verdetto_Salta;
  if (s.pilotata) {
    const int r = host.messageBox(QStringLiteral("Il Dipendente ") + cognome + QLatin1Char(' ') + nome +
                                      QStringLiteral(" soddisfa le selezioni impostate. Vuoi Trattarlo ? "),
                                  platform::mb::YesNoCancel, QStringLiteral("Operazione Pilotata"));
    if (r == platform::mb::Yes) return Verdetto_Tratta;
    if (r == platform::mb::No) return Verdetto_Salta;
    return Verdetto_Ferma;
  }
  return Verdetto_Tratta;
}

}  // namespace exchange::staff
