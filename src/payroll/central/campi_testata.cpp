/*
 * Small functions without shared state that check, complete or default the text of a list's header
 * fields, with Periodo_Del_Mese relying on Mese_Lista for its month.
 */
#include "payroll/central/campi_testata.h"

#include <QDate>

namespace payroll::cedolino_unico {

namespace {

// Signs, blanks and non-ASCII digits are refused, and so is an empty text.
bool soloCifre(const QString& testo) {
  if (testo.isEmpty()) return false;
  for (const QChar c : testo)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// Keeps the last two characters: "7" gives "07", "12" stays "12" and "123" gives "23".
QString dueCifre(const QString& testo) {
  return (QStringLiteral("0") + testo).right(2);
}

}  // namespace

std::optional<QString> Mese_Lista(const QString& testo) {
  if (!soloCifre(testo)) return std::nullopt;
  // Digits too many for an int convert to 0, which the range check refuses; "007" passes as 7.
  const int mese = testo.toInt();
  if (mese < 1 || mese > 12) return std::nullopt;
  return QString::number(mese).rightJustified(2, QLatin1Char('0'));
}

std::optional<std::pair<QString, QString>> Periodo_Del_Mese(const QString& mese, const QString& anno) {
  if (anno.size() != 4 || !soloCifre(anno)) return std::nullopt;
  const auto m = Mese_Lista(mese);
  if (!m) return std::nullopt;
  const QDate primo(anno.toInt(), m->toInt(), 1);
  // Year "0000" has four digits but no valid date, so it ends here.
  if (!primo.isValid()) return std::nullopt;
  // For "2" and "2024" the tail is "/02/2024", giving "01/02/2024" and "29/02/2024".
  const QString coda = QLatin1Char('/') + *m + QLatin1Char('/') + anno;
  return std::pair{QStringLiteral("01") + coda, QString::number(primo.daysInMonth()) + coda};
}

QString Piano_Gestionale(const QString& testo) {
  // Without the test an empty plan would become "0".
  return testo.isEmpty() ? testo : dueCifre(testo);
}

QString Nome_File_Lista(const QString& testo, bool stipendi, const QString& mese, const QString& anno) {
  if (!testo.isEmpty()) {
    // The ending is compared in upper case, so "lista.Xml" is kept as typed.
    if (testo.right(4).toUpper() != QStringLiteral(".XML")) return testo + QStringLiteral(".xml");
    return testo;
  }
  if (stipendi && !mese.isEmpty())
    return QStringLiteral("Sti_") + mese + QLatin1Char('_') + anno + QStringLiteral(".xml");
  return testo;
}

QString Oggetto_Lista(const QString& testo, bool stipendi, const QString& mese, const QString& anno) {
  if (stipendi && !mese.isEmpty() && testo.isEmpty())
    return QStringLiteral("Stipendi Supplenti Temporanei mese di ") + mese + QLatin1Char('/') + anno;
  return testo;
}

QString Tipo_Tassazione(const QString& testo) {
  const QString t = testo.toUpper();
  return t == QStringLiteral("TS") ? t : QStringLiteral("TC");
}

QString Percentuale_Stipendio(const QString& testo) {
  return testo.isEmpty() || testo == QStringLiteral("0") ? QStringLiteral("100") : testo;
}

bool Colonna_Aperta(const QString& valore_unitario) {
  // The text is compared, not its value: "0,00" opens the column.
  return !valore_unitario.isEmpty() && valore_unitario != QStringLiteral("0");
}

short Filtra_Dipendenti(const QString& cognome, const QString& nome, const QString& da_nome, const QString& a_nome) {
  // Only the name is put in upper case, so the bounds must arrive in upper case. From "BI" to "C",
  // "BIANCHI" is inside on "BI" and "CONTI" on "C".
  const QString completo = (cognome + QLatin1Char(' ') + nome).toUpper();
  if (!da_nome.isEmpty() && completo.left(da_nome.size()) < da_nome) return 1;
  if (!a_nome.isEmpty() && completo.left(a_nome.size()) > a_nome) return 1;
  return 0;
}

}  // namespace payroll::cedolino_unico
