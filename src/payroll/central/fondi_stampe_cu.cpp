#include "payroll/central/fondi_stampe_cu.h"

#include "output/formatta.h"
#include "payroll/central/capitoli_cu.h"
#include "platform/text/italian.h"

#include <QList>

namespace payroll::cedolino_unico {

namespace {

// Two digits make one column: "039920" gives 3, 99 and 20. An odd last character is ignored, and a
// pair that is no number gives width 0.
QList<int> larghezzeStampaFondi(const QString& larghezze) {
  QList<int> l;
  for (int i = 0; i + 1 < larghezze.size(); i += 2) l << larghezze.mid(i, 2).toInt();
  return l;
}

// Lines 1 to 2 and 5 to 7 from the widths and the two caption rows; line 3 the "=" rule.
output::Righe_Intestazione colonneStampaFondi(const Selezioni_Stampa_FI& s, const QString& larghezze,
                                              const QStringList& didascalie6, const QStringList& didascalie7) {
  output::Righe_Intestazione r{};
  const QString inizio = s.stampante ? s.Br : QString();
  r[5] = r[6] = r[7] = inizio;
  const QList<int> l = larghezzeStampaFondi(larghezze);
  for (int k = 0; k < l.size(); ++k) {
    const int w = l[k];
    // A caption list shorter than the widths yields blank cells, so an empty list still gives a
    // full-width row.
    r[5] += QString(w, QLatin1Char('-')) + s.Br;
    r[6] += didascalie6.value(k).leftJustified(w, QLatin1Char(' '), true) + s.Br;
    r[7] += didascalie7.value(k).leftJustified(w, QLatin1Char(' '), true) + s.Br;
  }
  // The length includes the separators: "039920" with a one-character separator gives 122 + 3 =
  // 125, or 126 on the printer with its leading one.
  const int L = static_cast<int>(r[5].size());
  r[1] = QString(L, QLatin1Char('='));
  // The 22 is "=== " (4) plus "Foglio n. 0000 ===" (18), so the line ends flush with the rule once
  // the rule has at least 22 characters.
  r[2] = QStringLiteral("=== ") + s.scuola.leftJustified(std::max(L - 22, 0), QLatin1Char(' '), true) +
         QStringLiteral("Foglio n. 0000 ===");
  r[3] = QString(L, QLatin1Char('='));
  return r;
}

}  // namespace

output::Righe_Intestazione Intestazione_Colonne_CU(const Selezioni_Stampa_FI& s, const QString& larghezze,
                                                   const QStringList& didascalie6, const QStringList& didascalie7) {
  return colonneStampaFondi(s, larghezze, didascalie6, didascalie7);
}

output::Righe_Intestazione Intestazione_Dettagli_FI(const Selezioni_Stampa_FI& s, const QString& larghezze) {
  output::Righe_Intestazione r =
      colonneStampaFondi(s, larghezze,
                         {QStringLiteral("Prog"), QStringLiteral("Descrizione del finanziamento"),
                          QStringLiteral("Totale Finanziamento")},
                         {});
  // The title replaces the lower "=" rule and is not cut to the page width.
  r[3] = QStringLiteral("Riepilogo Finanziamenti Cedolino Unico.") + QStringLiteral(" Anno: ") + s.anno +
         QStringLiteral(" Cap.: ") + s.capitolo + QLatin1Char('/') + s.piano;
  r[4] = QStringLiteral("Oggetto: ") + s.oggetto;
  return r;
}

output::Righe_Intestazione Intestazione_Riepilogo_FI(const Selezioni_Stampa_FI& s, const QString& larghezze) {
  output::Righe_Intestazione r = colonneStampaFondi(
      s, larghezze,
      {QStringLiteral("Anno"), QStringLiteral("Capitolo"), QStringLiteral("descrizione Tipo Finanziamento"),
       QStringLiteral("Importo"), QStringLiteral("Importo"), QStringLiteral("Importo")},
      {QString(), QString(), QString(), QStringLiteral("Finanziato"), QStringLiteral(" Autorizzato\""),
       QStringLiteral("Disponibile")});
  QString titolo = QStringLiteral("Riepilogo Finanziamenti su Ced.Unico:");
  if (s.anno != QStringLiteral("9999")) titolo += QStringLiteral(" Anno: ") + s.anno;
  if (!s.capitolo.isEmpty()) titolo += QStringLiteral(" Cap.: ") + s.capitolo + QLatin1Char('/') + s.piano;
  const int L = static_cast<int>(r[5].size());
  if (titolo.size() > L) {
    r[3] = titolo.left(L);
    r[4] = titolo.mid(L);
  } else {
    r[4] = titolo;
  }
  return r;
}

QString Riga_Colonne_FI(platform::Ambiente& ambiente, const Selezioni_Stampa_FI& s, const QString& larghezze,
                        const QList<Cella_FI>& celle) {
  QString riga = s.stampante ? s.Br : QString();
  const QList<int> l = larghezzeStampaFondi(larghezze);
  for (int k = 0; k < l.size(); ++k) {
    // A missing cell becomes blank text, and cells beyond the widths are ignored.
    const Cella_FI c = celle.value(k, {QString(), output::Tipi_FormattaStringa::Testo_Sinistra});
    // An empty value of another kind is filled with blanks here instead of going through the
    // formatter.
    QString cella = c.valore.isEmpty() && c.tipo != output::Tipi_FormattaStringa::Testo_Sinistra
                        ? QString(l[k], QLatin1Char(' '))
                        : output::FormattaStringa(ambiente, c.valore, c.tipo, l[k]);
    // A value the formatter could not lay out still takes its column's width.
    if (cella.size() != l[k]) cella = cella.leftJustified(l[k], QLatin1Char(' '), true);
    riga += cella + s.Br;
  }
  return riga;
}

QString Importo_Cella_FI(double valore) {
  return platform::text::formatNumber(valore, 2);
}

// Goes through the double overload, so typed and computed amounts both come out with two decimals.
QString Importo_Cella_FI(const QString& testo) {
  return Importo_Cella_FI(Numero_Da_Testo(testo));
}

}  // namespace payroll::cedolino_unico
