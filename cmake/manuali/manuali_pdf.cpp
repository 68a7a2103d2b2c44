// Makes the PDF of a window's manual from its text source; the build runs it on every file of
// data/manuali. The source is UTF-8 text with a few marks at the start of a line: "# " the title,
// "## " a section, "### " a subsection, "- " an item of a list; "**text**" is bold anywhere. An
// empty line ends a paragraph; the lines of a paragraph are joined.
//
//   manuali_pdf <source.txt> <manual.PDF>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

#include <cstdio>

namespace {

QString inLinea(const QString& testo) {
  static const QRegularExpression grassetto(QStringLiteral("\\*\\*(.+?)\\*\\*"));
  return testo.toHtmlEscaped().replace(grassetto, QStringLiteral("<b>\\1</b>"));
}

struct Html {
  QString corpo;
  QString titolo;
  QStringList paragrafo;
  bool inElenco = false;

  void chiudiParagrafo() {
    if (paragrafo.isEmpty()) return;
    corpo += QStringLiteral("<p>") + inLinea(paragrafo.join(QLatin1Char(' '))) + QStringLiteral("</p>\n");
    paragrafo.clear();
  }
  void chiudiElenco() {
    if (!inElenco) return;
    corpo += QStringLiteral("</ul>\n");
    inElenco = false;
  }
  void chiudi() {
    chiudiParagrafo();
    chiudiElenco();
  }

  void riga(const QString& grezza) {
    const QString r = grezza.trimmed();
    if (r.isEmpty()) {
      chiudi();
    } else if (r.startsWith(QStringLiteral("### "))) {
      chiudi();
      corpo += QStringLiteral("<h3>") + inLinea(r.mid(4)) + QStringLiteral("</h3>\n");
    } else if (r.startsWith(QStringLiteral("## "))) {
      chiudi();
      corpo += QStringLiteral("<h2>") + inLinea(r.mid(3)) + QStringLiteral("</h2>\n");
    } else if (r.startsWith(QStringLiteral("# "))) {
      chiudi();
      if (titolo.isEmpty()) titolo = r.mid(2);
      corpo += QStringLiteral("<p class=\"titolo\">") + inLinea(r.mid(2)) + QStringLiteral("</p>\n");
    } else if (r.startsWith(QStringLiteral("- "))) {
      chiudiParagrafo();
      if (!inElenco) corpo += QStringLiteral("<ul>\n");
      inElenco = true;
      corpo += QStringLiteral("<li>") + inLinea(r.mid(2)) + QStringLiteral("</li>\n");
    } else if (inElenco && grezza.startsWith(QStringLiteral("  "))) {
      // An indented line goes on with the item above it.
      corpo.chop(QStringLiteral("</li>\n").size());
      corpo += QLatin1Char(' ') + inLinea(r) + QStringLiteral("</li>\n");
    } else {
      chiudiElenco();
      paragrafo << r;
    }
  }
};

int errore(const QString& testo) {
  std::fprintf(stderr, "manuali_pdf: %s\n", qPrintable(testo));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The fonts need the GUI application; the build runs it on the offscreen platform.
  QGuiApplication app(argc, argv);
  const QStringList argomenti = QCoreApplication::arguments();
  if (argomenti.size() != 3) return errore(QStringLiteral("uso: manuali_pdf <sorgente.txt> <manuale.PDF>"));
  const QString sorgente = argomenti.at(1);
  const QString destinazione = argomenti.at(2);

  QFile file(sorgente);
  if (!file.open(QIODevice::ReadOnly)) return errore(QStringLiteral("impossibile leggere ") + sorgente);
  const QString testo = QString::fromUtf8(file.readAll());
  Html html;
  for (const QString& riga : testo.split(QLatin1Char('\n'))) html.riga(riga);
  html.chiudi();
  if (html.titolo.isEmpty()) return errore(sorgente + QStringLiteral(": manca il titolo (\"# ...\")"));

  QTextDocument documento;
  QFont carattere(QStringLiteral("Liberation Sans"));
  carattere.setPointSizeF(10);
  documento.setDefaultFont(carattere);
  documento.setDefaultStyleSheet(
      QStringLiteral("p.titolo { font-size: 15pt; font-weight: 600; margin-bottom: 8px; } h2 { font-size: "
                     "12pt; margin-top: 14px; } "
                     "h3 { font-size: 10.5pt; margin-top: 8px; } p { margin-top: 3px; margin-bottom: 3px; } "
                     "li { margin-top: 1px; margin-bottom: 1px; }"));
  documento.setHtml(QStringLiteral("<html><body>\n") + html.corpo + QStringLiteral("</body></html>"));

  // Written beside its place and moved there whole, so that a failed run leaves no half manual.
  QDir().mkpath(QFileInfo(destinazione).absolutePath());
  const QString provvisorio = destinazione + QStringLiteral(".tmp");
  QFile::remove(provvisorio);
  {
    QPdfWriter pdf(provvisorio);
    pdf.setTitle(html.titolo);
    pdf.setCreator(QStringLiteral("Brondal Report"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    documento.print(&pdf);
  }
  if (QFileInfo(provvisorio).size() == 0)
    return errore(QStringLiteral("impossibile scrivere ") + destinazione);
  QFile::remove(destinazione);
  if (!QFile::rename(provvisorio, destinazione))
    return errore(QStringLiteral("impossibile scrivere ") + destinazione);
  return 0;
}
