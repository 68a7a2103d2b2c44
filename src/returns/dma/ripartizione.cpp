#include "returns/dma/ripartizione.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace returns::dma {

double Arrotonda_Due_Decimali(double valore) {
  if (valore == 0) return 0;
  // The amounts are cents: a tiny nudge keeps a binary 0.125 or 2.675 on the side of its decimal
  // writing before the half is taken away from zero.
  const double centesimi = valore * 100.0;
  const double spinta = std::fabs(centesimi) * 1e-12 + 1e-9;
  const double r = std::round(centesimi + std::copysign(spinta, centesimi)) / 100.0;
  return r == 0 ? 0.0 : r;
}

QString Importo_Due_Decimali(double valore) {
  const double r = Arrotonda_Due_Decimali(valore);
  const qint64 centesimi = std::llround(r * 100.0);
  const qint64 assoluti = centesimi < 0 ? -centesimi : centesimi;
  return (centesimi < 0 ? QStringLiteral("-") : QString()) + QString::number(assoluti / 100) +
         QLatin1Char(',') + QStringLiteral("%1").arg(assoluti % 100, 2, 10, QLatin1Char('0'));
}

QString Numero_Semplice(double valore) {
  if (!std::isfinite(valore)) return QStringLiteral("0");
  // Fifteen significant digits, as a number is turned into text, never an exponent.
  int decimali = 15;
  if (valore != 0) decimali = 15 - (static_cast<int>(std::floor(std::log10(std::fabs(valore)))) + 1);
  decimali = std::clamp(decimali, 0, 15);
  QString t = QString::number(valore, 'f', decimali);
  if (t.contains(QLatin1Char('.'))) {
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  if (t == QLatin1String("-0")) t = QStringLiteral("0");
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

double Numero_Iniziale(const QString& testo) {
  static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))"));
  const auto m = numero.match(testo);
  return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

bool Leggi_Numero_Virgola(const QString& testo, double& valore) {
  static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
  const QString t = testo.trimmed();
  if (!numero.match(t).hasMatch()) return false;
  QString p = t;
  p.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  valore = p.toDouble(&ok);
  return ok;
}

Peso_Servizio Peso_Riga_Servizio(const QString& Riga_Ser) {
  Peso_Servizio p;
  if (Riga_Ser.isEmpty()) return p;
  p.Giorni = Numero_Iniziale(Riga_Ser.mid(20, 2));
  p.Ore_Settimanali = Numero_Iniziale(Riga_Ser.mid(22, 5));
  p.Ore_Intere = static_cast<int>(std::nearbyint(Numero_Iniziale(Riga_Ser.mid(27, 5))));
  if (p.Ore_Intere == 0) p.Ore_Intere = static_cast<int>(std::nearbyint(p.Ore_Settimanali));
  if (p.Ore_Settimanali == 0) p.Ore_Settimanali = p.Ore_Intere;
  p.Peso = p.Giorni * p.Ore_Settimanali;
  p.Part_Time = p.Ore_Settimanali < p.Ore_Intere;
  return p;
}

void Calcola_Campo(int Nr, int Ndet, double Pro, double& Pru, double Ore_Ser, double Tot_Ore,
                   QString& campo) {
  campo.clear();
  if (Pro == 0) return;
  if (Nr == Ndet) {
    campo = Importo_Due_Decimali(Pro - Pru);
    return;
  }
  if (Tot_Ore == 0) return;
  const double quota = Arrotonda_Due_Decimali(Pro * Ore_Ser / Tot_Ore);
  Pru += quota;
  campo = Importo_Due_Decimali(quota);
}

void Tot_Giorni_Mese(const QString& Anno_Sel, int mm, int& gg) {
  switch (mm) {
    case 4:
    case 6:
    case 9:
    case 11: gg = 30; return;
    case 2: {
      bool ok = false;
      const int anno = Anno_Sel.trimmed().toInt(&ok);
      if (!ok || anno < 1 || anno > 9999) return;
      gg = QDate(anno, 2, 1).daysTo(QDate(anno, 3, 1));
      return;
    }
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: gg = 31; return;
    default: return;
  }
}

}  // namespace returns::dma
