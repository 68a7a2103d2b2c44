// Makes the PDF of a window's manual from its text source (see manuali_testo.h); the build runs it
// on every file of data/manuali, and a source with a fault stops the build, naming its file and line.
//
//   manuali_pdf <source.txt> <manual.PDF>

#include "manuali_testo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>

#include <cstdio>

namespace {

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
  const manuali::Manuale_Html html = manuali::Converti_Manuale(QString::fromUtf8(file.readAll()));
  if (!html.errore.isEmpty())
    return errore(QDir::toNativeSeparators(sorgente) + QStringLiteral(", ") + html.errore);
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
