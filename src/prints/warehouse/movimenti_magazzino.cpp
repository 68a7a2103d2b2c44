/*
 * Adds warehouse movements to the figures of the current article and to the run's totals by
 * movement type. Somma takes one movement at a time; Azzera_Articolo starts a new article while
 * the totals by type run on, and Azzera_Tutto clears both. Calcola_Totale reads only the totals by
 * type, so it covers all articles summed since then.
 */
#include "prints/warehouse/movimenti_magazzino.h"

#include "platform/errors/errore.h"

namespace prints::warehouse {

// Only an exact "R" is 7, as it is compared before trimming. "10 bis" gives 10, while "-1" gives 0
// because the sign is no digit.
int Tipo_Movimento_Magazzino(const QString& tipo) {
  if (tipo == QLatin1String("R")) return 7;
  const QString t = tipo.trimmed();
  int cifre = 0;
  while (cifre < t.size() && t.at(cifre).isDigit()) ++cifre;
  return cifre == 0 ? 0 : t.left(cifre).toInt();
}

void Somme_Magazzino::Azzera_Tutto() {
  Azzera_Articolo();
  for (auto& t : Totali_Carichi) t.fill(0);
  for (auto& t : Totali_Scarichi) t.fill(0);
}

void Somme_Magazzino::Somma(const Movimento_Magazzino& m, const QString& DtIn, const QString& DtFi,
                            bool soloCarichi, const std::function<void(const platform::Errore&)>& errore) {
  // Text in yyyymmdd form sorts in date order, so plain comparison works; both end dates belong to
  // the period.
  if (!(DtIn.isEmpty() && DtFi.isEmpty()) && !m.data.isEmpty()) {
    if (!DtIn.isEmpty() && m.data < DtIn) return;
    if (!DtFi.isEmpty() && m.data > DtFi) return;
  }
  const int tipo = Tipo_Movimento_Magazzino(m.tipo);
  const bool nullo = m.quantita.isNull() || m.importo.isNull();
  const double q = m.quantita.toDouble();
  const double netto = q * m.importo.toDouble();
  const double aliquota = m.iva.isNull() ? 0 : m.iva.toDouble();
  // Quantity 10 at 5 with a rate of 22 gives 50 net and 61 gross.
  const double lordo = aliquota != 0 ? netto + m.importo.toDouble() * q * aliquota / 100 : netto;
  const bool tipoValido = tipo >= 0 && tipo <= 10;
  // Each step that needs what is missing is told and left out.
  const auto passo = [&](bool perTipo, bool soloQuantita, const std::function<void()>& azione) {
    // The type is tested before the Null values, so a step failing both tests reports only the
    // index error.
    if (perTipo && !tipoValido) {
      errore(platform::Errore(platform::codici::IndiceFuoriIntervallo));
      return;
    }
    if ((soloQuantita ? m.quantita.isNull() : nullo)) {
      errore(platform::Errore(platform::codici::UsoNonValidoNull));
      return;
    }
    azione();
  };
  if (m.carscar == QLatin1String("E")) {
    passo(true, false, [&] { Totali_Carichi[std::size_t(tipo)][0] += netto; });
    // Opening stock enters its own figure and, in the next step, the loaded quantity too.
    if (tipo == 1) passo(false, true, [&] { Progressivi_Articolo[0] += q; });
    passo(false, true, [&] { Progressivi_Articolo[1] += q; });
    passo(false, false, [&] { Progressivi_Articolo[3] += netto; });
    passo(true, false, [&] { Totali_Carichi[std::size_t(tipo)][1] += lordo; });
    passo(false, false, [&] { Progressivi_Articolo[4] += lordo; });
    return;
  }
  // Unloads of type 0 stop here, whereas loads of type 0 have been summed above.
  if (soloCarichi || tipo == 0) return;
  passo(true, false, [&] { Totali_Scarichi[std::size_t(tipo)][0] += netto; });
  // Type 7 unloads count in the totals by type but leave the article's quantity and value alone.
  if (tipo != 7) {
    passo(false, true, [&] { Progressivi_Articolo[2] += q; });
    passo(false, false, [&] { Progressivi_Articolo[3] -= netto; });
  }
  passo(true, false, [&] { Totali_Scarichi[std::size_t(tipo)][1] += lordo; });
  if (tipo != 7) passo(false, false, [&] { Progressivi_Articolo[4] -= lordo; });
}

double Somme_Magazzino::Calcola_Totale(int colonna) const {
  double totale = 0;
  // Loads of type 0 and 6 to 10 and unloads of type 7 to 10 are held in the arrays but stay out of
  // this total.
  for (int t = 1; t <= 5; ++t) totale += Totali_Carichi[std::size_t(t)][std::size_t(colonna)];
  for (int t = 1; t <= 6; ++t) totale -= Totali_Scarichi[std::size_t(t)][std::size_t(colonna)];
  return totale;
}

QString Testo_Numero_Magazzino(double valore) {
  if (valore == 0) return QStringLiteral("0");
  // Ten decimals are always written, so the trimming stops at the point and whole zeros survive:
  // 100 becomes "100." and then "100", and 12.5 stays "12.5".
  QString t = QString::number(valore, 'f', 10);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t;
}

}  // namespace prints::warehouse
