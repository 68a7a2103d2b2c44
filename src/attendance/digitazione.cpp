#include "attendance/digitazione.h"

namespace attendance {

namespace {

QString soloCifre(const QString& testo) {
  QString t = testo.trimmed();
  t.remove(QLatin1Char(':'));
  return t;
}

int valore(const QString& cifre) {
  bool ok = false;
  const int n = cifre.toInt(&ok);
  return ok ? n : 0;
}

QString dueCifre(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')).right(2);
}

// Steps shared by both rules: the typed digits as four "hhmm" digits.
QString quattroCifre(const QString& testo) {
  QString t = testo.trimmed();
  if (t.isEmpty() || t == QStringLiteral("00:00")) return QStringLiteral("0000");
  t = soloCifre(t);
  if (t.size() <= 2) return QStringLiteral("%1").arg(t, 2, QLatin1Char('0')) + QStringLiteral("00");
  if (t.size() == 3) return QLatin1Char('0') + t;
  return t.right(4);
}

bool vuota(const QString& ora) {
  return ora.trimmed().isEmpty() || ora == QStringLiteral("00:00");
}

}  // namespace

QString Orario_Digitato(const QString& testo) {
  QString t = quattroCifre(testo);
  int ore = valore(t.left(2));
  int minuti = valore(t.mid(2, 2));
  if (minuti > 59) {
    ore += 1;
    minuti = 0;
  }
  if (ore > 23) {
    ore = 0;
    minuti = 0;
  }
  return dueCifre(ore) + QLatin1Char(':') + dueCifre(minuti);
}

QString Uscita_Contro_Entrata(const QString& entrata, const QString& uscita) {
  if (valore(entrata.left(2)) > valore(uscita.left(2))) return QStringLiteral("00:00");
  return uscita;
}

QString Durata_Digitata(const QString& testo) {
  const QString t = quattroCifre(testo);
  int ore = valore(t.left(2));
  const int minuti0 = valore(t.mid(2, 2));
  int minuti = minuti0;
  if (minuti > 59) {
    ore = valore(dueCifre(ore + 1));
    minuti = 0;
  }
  if (ore > 24 || (ore > 23 && minuti != 0)) ore = 1;
  return dueCifre(ore) + QLatin1Char(':') + dueCifre(minuti);
}

Rifiuto_Modulo Controlla_Modulo(const Settimana_Modulo& s, const QString& numero, const QString& descrizione) {
  if (valore(numero.trimmed()) == 0) return {1, QStringLiteral("Il codice della Record non può essere nullo."), -1};
  if (descrizione.trimmed().isEmpty()) return {2, QStringLiteral("La descrizione della Tabella non può essere nulla."), -1};
  const auto ora = [&s](int i) { return s.Ora[static_cast<size_t>(i)]; };
  const auto entrata = [](int i) { return (i >= 1 && i <= 7) || (i >= 15 && i <= 21); };
  // An incomplete pair sends the person back to the week's first cell, Sunday's entry.
  for (int i = 1; i <= 28; ++i) {
    if (entrata(i) && !vuota(ora(i)) && vuota(ora(i + 7)))
      return {3, QStringLiteral("A fronte di un'ora di entrata occorre sempre l'ora di uscita"), 1};
    if (!entrata(i) && !vuota(ora(i)) && vuota(ora(i - 7)))
      return {3, QStringLiteral("A fronte di un'ora di uscita occorre sempre l'ora di ingresso"), 1};
  }
  for (int i = 1; i <= 28; ++i) {
    if (entrata(i) || vuota(ora(i)) || vuota(ora(i - 7))) continue;
    if (Minuti_Di(ora(i)) <= Minuti_Di(ora(i - 7)))
      return {3, QStringLiteral("L'ora di uscita deve essere successiva all'ora di entrata"), i};
  }
  const QString limite = QStringLiteral("I minuti settimanali del modulo non possono superare 9999");
  const int settimana = Minuti_Settimanali(s);
  if (settimana > 9999 || settimana < 0) return {3, limite, 1};
  if (settimana == 0 && (valore(ora(0).trimmed()) > 9999 || valore(ora(0).trimmed()) < 0)) return {3, limite, 0};
  return {};
}

}  // namespace attendance
