/*
 * Turns marked-up manual text into HTML in one pass over its lines. Converti_Manuale hands each
 * line to Conversione::riga, which extends the open block or closes it and opens another. Closing
 * a block sends its joined text through inLinea, for the access-key check, the bold and the
 * escaping, and appends the result to the body. A fault comes back as false with esito.errore
 * filled in and stops the conversion.
 */
#include "manuali_testo.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace manuali {

namespace {

// Stands for an escaped asterisk while the bold marks are paired (a private-use character, never in
// a manual's text).
constexpr QChar kAsterisco(0xE000);

// One paragraph, heading or list item: its lines joined, and where each of them begins in the text.
struct Blocco {
  enum class Tipo { Nessuno, Paragrafo, Titolo, Sezione, Sottosezione, Voce };
  Tipo tipo = Tipo::Nessuno;
  QString testo;
  // Offsets only grow, since aggiungi appends at the end; rigaDi counts on that order.
  std::vector<std::pair<qsizetype, int>> righe;  // offset in testo, line number

  void aggiungi(const QString& parte, int riga) {
    // The joining space goes in before the offset is taken: "ab" and then "cd" make "ab cd", with
    // offsets 0 and 3.
    if (!testo.isEmpty()) testo += QLatin1Char(' ');
    righe.emplace_back(testo.size(), riga);
    testo += parte;
  }
  // The last line that begins at or before the position wins; with offsets 0 and 3, position 2 is
  // on the first line and 3 on the second. A block without lines gives 0.
  int rigaDi(qsizetype posizione) const {
    int riga = righe.empty() ? 0 : righe.front().second;
    for (const auto& [inizio, numero] : righe)
      if (inizio <= posizione) riga = numero;
    return riga;
  }
};

QString rigaErrore(int riga, const QString& testo) {
  return QStringLiteral("riga ") + QString::number(riga) + QStringLiteral(": ") + testo;
}

// The block's HTML text, or its fault.
std::optional<QString> inLinea(const Blocco& b, QString& errore) {
  QString testo = b.testo;
  // Must come before the search for "**", or "\*\*" would be open to pairing.
  testo.replace(QStringLiteral("\\*"), QString(kAsterisco));

  // The letter must follow at once, so "A & B" passes.
  static const QRegularExpression tastoAccesso(QStringLiteral("&(\\p{L}[\\p{L}\\p{N}.]*)"));
  const QRegularExpressionMatch accesso = tastoAccesso.match(testo);
  if (accesso.hasMatch()) {
    errore = rigaErrore(b.rigaDi(accesso.capturedStart()),
                        QStringLiteral("\"") + accesso.captured(0) +
                            QStringLiteral("\": il nome di un pulsante si scrive senza \"&\" (\"") +
                            accesso.captured(1) + QStringLiteral("\")"));
    return std::nullopt;
  }

  QString html;
  bool grassetto = false;
  qsizetype apertura = -1;
  qsizetype da = 0;
  // Each stretch between marks is escaped on its own, so the tags stay tags. "a **b** c" has marks
  // at 2 and 5: "a <b>", then "b</b>", then the tail " c".
  for (qsizetype i = testo.indexOf(QStringLiteral("**")); i >= 0;
       i = testo.indexOf(QStringLiteral("**"), da)) {
    html += testo.mid(da, i - da).toHtmlEscaped();
    html += grassetto ? QStringLiteral("</b>") : QStringLiteral("<b>");
    grassetto = !grassetto;
    apertura = i;
    da = i + 2;
  }
  // An odd number of marks ends here, and apertura is then the one left open.
  if (grassetto) {
    errore = rigaErrore(b.rigaDi(apertura),
                        QStringLiteral("\"**\" senza chiusura: il grassetto si chiude nello stesso paragrafo "
                                       "o nella stessa voce di elenco (\"\\*\" per un asterisco)"));
    return std::nullopt;
  }
  html += testo.mid(da).toHtmlEscaped();
  html.replace(kAsterisco, QLatin1Char('*'));
  return html;
}

struct Conversione {
  Manuale_Html esito;
  Blocco blocco;
  bool inElenco = false;

  bool chiudiBlocco() {
    if (blocco.tipo == Blocco::Tipo::Nessuno) return true;
    // Emptying the member first makes a second close write nothing.
    const Blocco b = std::exchange(blocco, {});
    const std::optional<QString> html = inLinea(b, esito.errore);
    if (!html) return false;
    switch (b.tipo) {
      case Blocco::Tipo::Paragrafo:
        esito.corpo += QStringLiteral("<p>") + *html + QStringLiteral("</p>\n");
        break;
      case Blocco::Tipo::Titolo:
        esito.corpo += QStringLiteral("<p class=\"titolo\">") + *html + QStringLiteral("</p>\n");
        break;
      case Blocco::Tipo::Sezione:
        esito.corpo += QStringLiteral("<h2>") + *html + QStringLiteral("</h2>\n");
        break;
      case Blocco::Tipo::Sottosezione:
        esito.corpo += QStringLiteral("<h3>") + *html + QStringLiteral("</h3>\n");
        break;
      case Blocco::Tipo::Voce:
        esito.corpo += QStringLiteral("<li>") + *html + QStringLiteral("</li>\n");
        break;
      case Blocco::Tipo::Nessuno: break;
    }
    return true;
  }
  bool chiudiElenco() {
    // The pending item must be written before its list is closed.
    if (!chiudiBlocco()) return false;
    if (inElenco) esito.corpo += QStringLiteral("</ul>\n");
    inElenco = false;
    return true;
  }
  bool inizia(Blocco::Tipo tipo, const QString& testo, int numero) {
    // An item closes only the block before it, so neighbouring items share one <ul>.
    if (!(tipo == Blocco::Tipo::Voce ? chiudiBlocco() : chiudiElenco())) return false;
    if (tipo == Blocco::Tipo::Voce && !inElenco) {
      esito.corpo += QStringLiteral("<ul>\n");
      inElenco = true;
    }
    blocco.tipo = tipo;
    blocco.aggiungi(testo, numero);
    return true;
  }

  bool riga(const QString& grezza, int numero) {
    const QString r = grezza.trimmed();
    if (r.isEmpty()) return chiudiElenco();
    // The space is part of each mark, so "#### x" and "#x" are paragraph text.
    if (r.startsWith(QStringLiteral("### "))) return inizia(Blocco::Tipo::Sottosezione, r.mid(4), numero);
    if (r.startsWith(QStringLiteral("## "))) return inizia(Blocco::Tipo::Sezione, r.mid(3), numero);
    if (r.startsWith(QStringLiteral("# "))) {
      if (esito.titolo.isEmpty()) esito.titolo = r.mid(2);
      return inizia(Blocco::Tipo::Titolo, r.mid(2), numero);
    }
    if (r.startsWith(QStringLiteral("- "))) return inizia(Blocco::Tipo::Voce, r.mid(2), numero);
    // The indent is looked for in the raw line, as r has lost it.
    if (blocco.tipo == Blocco::Tipo::Voce && grezza.startsWith(QStringLiteral("  "))) {
      // An indented line goes on with the item above it.
      blocco.aggiungi(r, numero);
      return true;
    }
    if (blocco.tipo != Blocco::Tipo::Paragrafo) {
      if (!chiudiElenco()) return false;
      blocco.tipo = Blocco::Tipo::Paragrafo;
    }
    blocco.aggiungi(r, numero);
    return true;
  }
};

}  // namespace

Manuale_Html Converti_Manuale(const QString& testo) {
  Conversione c;
  const QStringList righe = testo.split(QLatin1Char('\n'));
  // The split keeps empty lines, so i + 1 is the source's line number.
  for (qsizetype i = 0; i < righe.size(); ++i) {
    if (!c.riga(righe.at(i), int(i + 1))) return {{}, {}, c.esito.errore};
  }
  // Writes out the block still open at the end of the text.
  if (!c.chiudiElenco()) return {{}, {}, c.esito.errore};
  return c.esito;
}

}  // namespace manuali
