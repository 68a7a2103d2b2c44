/*
 * Collects a report in memory as pages of positioned text and draws it in one go when the document
 * ends. The first text or page call starts a document if none is open, and that start already
 * checks the PDF target or the queue, so those failures come before the report is built. At the
 * end the pages are drawn into a PDF: a temporary file renamed onto its target, or a spool file
 * handed to CUPS. Printer, orientation and margins changed while a document is open wait for
 * configure() after it closes, and ending, killing or destroying it all go through dropDocument().
 */
#include "gui/qt_printer.h"

#include "platform/errors/errore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <algorithm>
#include <cstdio>

namespace gui {

using platform::Errore;
using platform::Orientation;
using platform::PrinterInfo;
namespace codici = platform::codici;

namespace {

PrinterInfo pdfPrinter(bool isDefault) {
  PrinterInfo p;
  p.deviceName = QStringLiteral("PDF");
  p.driverName = QStringLiteral("PDF");
  p.port = QStringLiteral("FILE");
  p.isDefault = isDefault;
  p.isPdf = true;
  return p;
}

PrinterInfo queue(const QPrinterInfo& info) {
  PrinterInfo p;
  // deviceName is the key for everything later: configure() gives it to Qt, and state() and
  // submit() give it to CUPS.
  p.deviceName = info.printerName();
  p.driverName = QStringLiteral("CUPS");
  p.port = info.printerName();
  p.location = info.location();
  p.isDefault = info.isDefault();
  return p;
}

Errore printerError(const QString& description) {
  return Errore(codici::ErroreStampante, description);
}

QString native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

Errore missing(const QString& name) {
  return Errore(codici::StampanteNonDisponibile,
                QStringLiteral("La stampante %1 non è disponibile.").arg(name));
}

Errore rejecting(const QString& name) {
  return printerError(QStringLiteral("La stampante %1 non accetta stampe.").arg(name));
}

// A job that did not reach the queue, because of the queue's state or CUPS's answer.
Errore notTaken(const QString& name, platform::PrinterState state) {
  // Any state but Missing is worded as a queue that accepts no jobs, so callers pass just Missing
  // or Rejecting.
  if (state == platform::PrinterState::Missing) {
    return Errore(
        codici::StampanteNonDisponibile,
        QStringLiteral("La stampante %1 non è disponibile: la stampa non è stata eseguita.").arg(name));
  }
  return printerError(
      QStringLiteral("La stampante %1 non ha accettato la stampa: non accetta stampe.").arg(name));
}

// The error CUPS gave for a job it did not take.
Errore refused(const QString& name) {
  // Read before another CUPS request, which would replace the status. Two statuses get the same
  // wording as the check before sending; the rest show CUPS's own text, or the name of the status
  // when that text is blank.
  const ipp_status_t status = cupsLastError();
  if (status == IPP_STATUS_ERROR_NOT_FOUND) return notTaken(name, platform::PrinterState::Missing);
  if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) return notTaken(name, platform::PrinterState::Rejecting);
  const QString why = QString::fromUtf8(cupsLastErrorString()).trimmed();
  return printerError(
      QStringLiteral("La stampante %1 non ha accettato la stampa (%2): la stampa non è stata eseguita.")
          .arg(name, why.isEmpty() ? QString::fromLatin1(ippErrorString(status)) : why));
}

}  // namespace

// Widths are measured and pages drawn with the family returned here, so columns that fit when
// measured also fit on paper.
QString QtPrinter::drawnFamily(const QString& family) {
  if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0 ||
      family.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Liberation Mono");
  }
  return family;
}

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // Never empty, since printers() appends the PDF entry after the queues; first() relies on that.
  const QList<PrinterInfo> all = printers();
  current_ = all.first();  // the first queue, or the PDF printer when there is none
  for (const PrinterInfo& p : all) {
    if (p.isDefault) {
      current_ = p;
      break;
    }
  }
  setFont(QStringLiteral("Courier New"), 10, false);
  configure();
}

QtPrinter::~QtPrinter() {
  // A document never ended is dropped: it may be the half of a report that failed.
  if (started_) dropDocument();
}

QList<PrinterInfo> QtPrinter::printers() const {
  QList<PrinterInfo> list;
  const QList<QPrinterInfo> queues = QPrinterInfo::availablePrinters();
  for (const QPrinterInfo& q : queues) list.append(queue(q));
  // PDF is marked as default just when there are no queues. With queues of which none is the
  // default, the constructor stays on the first one.
  list.append(pdfPrinter(queues.isEmpty()));
  return list;
}

bool QtPrinter::select(const PrinterInfo& printer) {
  for (const PrinterInfo& p : printers()) {
    if (platform::samePrinter(p, printer)) {
      // Takes the freshly listed entry, not the caller's copy, so location and default flag are
      // current. When nothing matches, the earlier choice stays.
      current_ = p;
      // A document in progress keeps the printer it began on.
      if (!started_) configure();
      return true;
    }
  }
  return false;
}

platform::PrinterState QtPrinter::state(const PrinterInfo& printer) const {
  if (printer.isPdf) return platform::PrinterState::Ready;
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.deviceName.toUtf8().constData(), nullptr);
  if (dest == nullptr) return platform::PrinterState::Missing;
  const auto option = [dest](const char* name) {
    // Copied into a QByteArray because cupsFreeDests() releases the strings. An option the queue
    // does not report becomes an empty array, which matches none of the tests below and so counts
    // as accepting and not stopped.
    return QByteArray(cupsGetOption(name, dest->num_options, dest->options));
  };
  const QByteArray accepting = option("printer-is-accepting-jobs");
  const QByteArray stateValue = option("printer-state");
  cupsFreeDests(1, dest);
  // Tested before the stopped state: a queue both stopped and rejecting is Rejecting, which blocks
  // printing, while Paused lets the job through to wait in the queue.
  if (accepting == "false" || accepting == "0") return platform::PrinterState::Rejecting;
  if (stateValue.toInt() == IPP_PSTATE_STOPPED) return platform::PrinterState::Paused;
  return platform::PrinterState::Ready;
}

void QtPrinter::setOrientation(Orientation orientation) {
  // Pages already recorded keep their orientation, and newPage() copies the page before it, so
  // during a document this affects the next one.
  orientation_ = orientation;
  if (!started_) configure();
}

void QtPrinter::setMargins(double topMm, double bottomMm, double leftMm, double rightMm) {
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
  // Both sums are held against the short side, 210 mm, because the page may be turned later: top
  // 150 and bottom 70 make 220 and are refused even in portrait. The check comes before any
  // assignment, so a refused call leaves the old margins whole.
  const double shortSide = std::min(a4.width(), a4.height());
  if (topMm < 0 || bottomMm < 0 || leftMm < 0 || rightMm < 0 || leftMm + rightMm >= shortSide ||
      topMm + bottomMm >= shortSide) {
    throw printerError(QStringLiteral("Margini di pagina non validi."));
  }
  topMm_ = topMm;
  bottomMm_ = bottomMm;
  leftMm_ = leftMm;
  rightMm_ = rightMm;
  if (!started_) configure();
}

void QtPrinter::setFont(const QString& family, double pointSize, bool bold) {
  family_ = family;
  const QString drawn = drawnFamily(family);
  // A new QFont starts without italic, underline or strike-out, so setFontStyle() has to be called
  // after setFont(), not before.
  QFont font(drawn);
  if (drawn != family) {
    // If the substitute family is not installed, these hints steer Qt to another fixed-pitch font,
    // which keeps columns aligned.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  }
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  // Glyphs placed at the printer's own resolution, so a 132-column line measures the same everywhere.
  font.setHintingPreference(QFont::PreferNoHinting);
  font_ = font;
}

void QtPrinter::setFontStyle(bool italic, bool underline, bool strikeOut) {
  font_.setItalic(italic);
  font_.setUnderline(underline);
  font_.setStrikeOut(strikeOut);
}

double QtPrinter::textWidth(const QString& text) const {
  // Dots divided by dots per inch give inches, the unit textAt() takes: 2304 dots at 1152 per inch
  // are 2 inches.
  return QFontMetricsF(font_, printer_.get()).horizontalAdvance(text) / printer_->logicalDpiX();
}

double QtPrinter::lineHeight() const {
  return QFontMetricsF(font_, printer_.get()).height() / printer_->logicalDpiY();
}

// In millimetres: the layout rounds inches to two decimals.
double QtPrinter::pageWidth() const {
  return printer_->pageLayout().paintRect(QPageLayout::Millimeter).width() / 25.4;
}

double QtPrinter::pageHeight() const {
  return printer_->pageLayout().paintRect(QPageLayout::Millimeter).height() / 25.4;
}

void QtPrinter::startDoc() {
  if (!started_) beginDocument();
}

void QtPrinter::textAt(double xInches, double yInches, const QString& text) {
  if (!started_) beginDocument();
  // The font is copied into the run, so later font changes leave text already placed as it was.
  pages_.last().runs.append(Run{xInches, yInches, font_, text});
}

void QtPrinter::newPage() {
  // Starting a document already makes its first page, so calling this before any text leaves page
  // one blank.
  if (!started_) beginDocument();
  pages_.append(Page{{}, pages_.last().orientation});
}

void QtPrinter::newPageOriented(Orientation orientation) {
  if (!started_) beginDocument();
  pages_.append(Page{{}, orientation});
  // Kept beyond this page: the next document also begins in this orientation unless it is set
  // again.
  orientation_ = orientation;
}

void QtPrinter::endDoc() {
  if (!started_) return;
  try {
    print();
  } catch (...) {
    // A failed print discards the pages as well, so a retry means building the report again. The
    // printer is set up anew before the error goes on to the caller.
    dropDocument();
    configure();
    throw;
  }
  dropDocument();
  // What was chosen while the document was open applies from now on.
  configure();
}

void QtPrinter::killDoc() {
  // Nothing has been sent yet, since drawing happens in endDoc(); killing just discards the pages
  // and any temporary PDF.
  if (!started_) return;
  dropDocument();
  configure();
}

void QtPrinter::configure() {
  if (current_.isPdf) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
  } else {
    // The printer is chosen before the layout because the least margins read below are those of
    // the printer set here. The file name is cleared so that a target left by an earlier PDF does
    // not stay in force.
    printer_->setOutputFileName(QString());
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(current_.deviceName);
  }
  // Fonts are sized in whole pixels: at 16 dots per point every size of the suite stays exact, where
  // at 1200 dpi a 7-point line of 132 columns would come out wider than the page.
  printer_->setResolution(72 * 16);
  printer_->setPageSize(QPageSize(QPageSize::A4));
  printer_->setPageOrientation(orientation_ == Orientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
  // A queue that cannot print so near the edge gets its own least margins instead.
  QPageLayout layout = printer_->pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  // Given in the layout's units, hence the switch to millimetres first. With a left margin of 3
  // and a least of 4.2, the page gets 4.2.
  const QMarginsF least = layout.minimumMargins();
  printer_->setPageMargins(QMarginsF(std::max(leftMm_, least.left()), std::max(topMm_, least.top()),
                                     std::max(rightMm_, least.right()), std::max(bottomMm_, least.bottom())),
                           QPageLayout::Millimeter);
}

void QtPrinter::beginDocument() {
  configure();
  if (current_.isPdf) {
    if (outputFile_.isEmpty())
      throw printerError(QStringLiteral("Nessun file indicato per la stampa in PDF."));
    const QFileInfo target(outputFile_);
    if (!QFileInfo(target.absolutePath()).isDir()) {
      throw printerError(QStringLiteral("Impossibile creare il file PDF %1: la cartella non esiste.")
                             .arg(native(outputFile_)));
    }
    if (target.isDir()) {
      throw printerError(
          QStringLiteral("Impossibile creare il file PDF %1: esiste una cartella con questo nome.")
              .arg(native(outputFile_)));
    }
    // In the target's own folder, so the later rename stays on one file system and replaces the
    // target in a single step.
    const QString temporary = target.absolutePath() + QStringLiteral("/.~") +
                              QString::number(QRandomGenerator::global()->generate64(), 36) +
                              QStringLiteral(".pdf.tmp");
    QFile file(temporary);
    // Creating the empty file now shows a denied folder before the report is built. NewOnly fails
    // on a name already taken, so no existing file is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      throw printerError(
          QStringLiteral("Impossibile creare il file PDF %1: accesso negato.").arg(native(outputFile_)));
    }
    pdfTarget_ = outputFile_;
    // Set once the file exists; from here dropDocument() removes it unless print() has renamed it.
    pdfTemporary_ = temporary;
  } else {
    switch (state(current_)) {
      case platform::PrinterState::Missing: throw missing(current_.deviceName);
      case platform::PrinterState::Rejecting: throw rejecting(current_.deviceName);
      default: break;
    }
  }
  // Set after every check, so a throw above leaves no document open. document_ holds the printer
  // fixed even if select() changes current_ meanwhile, and the one page below is what lets the
  // other methods use pages_.last().
  document_ = current_;
  started_ = true;
  pages_ = {Page{{}, orientation_}};
}

void QtPrinter::print() {
  const QString where = document_.isPdf ? QStringLiteral("il file PDF ") + native(pdfTarget_)
                                        : QStringLiteral("la stampante ") + document_.deviceName;
  // A queue's document is made here as a PDF, laid out as the queue lays it, then given to CUPS.
  std::unique_ptr<QPrinter> spoolPrinter;
  QTemporaryFile spool(QDir::tempPath() + QStringLiteral("/brondal-stampa-XXXXXX.pdf"));
  if (document_.isPdf) {
    printer_->setOutputFileName(pdfTemporary_);
    printer_->setDocName(QFileInfo(pdfTarget_).completeBaseName());
  } else {
    // Opening creates the file and fixes its name; closing leaves it on disk for the PDF writer.
    // It is deleted when this function returns, so submit() must run before then.
    if (!spool.open())
      throw printerError(QStringLiteral("Impossibile preparare la stampa su %1.").arg(where));
    spool.close();
    spoolPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    spoolPrinter->setOutputFormat(QPrinter::PdfFormat);
    // The same resolution and layout as printer_, on which textWidth() and pageWidth() measured,
    // so positions worked out by the caller still hold.
    spoolPrinter->setResolution(printer_->resolution());
    spoolPrinter->setPageLayout(printer_->pageLayout());
    spoolPrinter->setOutputFileName(spool.fileName());
    spoolPrinter->setDocName(jobName_);
  }
  QPrinter& printer = spoolPrinter ? *spoolPrinter : *printer_;
  QPainter painter;
  if (!painter.begin(&printer)) throw printerError(QStringLiteral("Impossibile stampare su %1.").arg(where));

  const double dpiX = printer.logicalDpiX();
  const double dpiY = printer.logicalDpiY();
  for (qsizetype i = 0; i < pages_.size(); ++i) {
    if (i > 0) {
      // A page turned from the one before takes its layout before it begins.
      const QPageLayout::Orientation turned =
          pages_.at(i).orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
      if (pages_.at(i).orientation != pages_.at(i - 1).orientation) printer.setPageOrientation(turned);
      if (!printer.newPage()) {
        painter.end();
        throw printerError(QStringLiteral("Impossibile passare alla pagina %1 su %2.").arg(i + 1).arg(where));
      }
    }
    // Set for each page because a turned page has other dimensions. The origin is the corner
    // inside the margins, and text running past the printable area is cut.
    painter.setClipRect(QRectF(0, 0, printer.width(), printer.height()));
    for (const Run& run : pages_.at(i).runs) {
      painter.setFont(run.font);
      // The position is the top of the text; Qt places text by its baseline.
      const double ascent = QFontMetricsF(run.font, &printer).ascent();
      // Inches become dots: at 1152 per inch, x 0.5 is dot 576 and y 1 is dot 1152 plus the
      // ascent.
      painter.drawText(QPointF(run.x * dpiX, run.y * dpiY + ascent), run.text);
    }
  }
  // Finishes writing the PDF, so it must come before the rename or the hand-over to CUPS.
  if (!painter.end())
    throw printerError(QStringLiteral("Impossibile completare la stampa su %1.").arg(where));

  if (document_.isPdf) {
    // The rename puts a new file in the old one's place, so the old permissions are copied over
    // first.
    if (QFileInfo::exists(pdfTarget_)) QFile::setPermissions(pdfTemporary_, QFile::permissions(pdfTarget_));
    if (std::rename(QFile::encodeName(pdfTemporary_).constData(),
                    QFile::encodeName(pdfTarget_).constData()) != 0) {
      throw printerError(QStringLiteral("Impossibile scrivere il file PDF %1.").arg(native(pdfTarget_)));
    }
    // Cleared after success so dropDocument() has nothing to delete. When the rename fails the
    // name stays, the temporary file is removed and the earlier target remains.
    pdfTemporary_.clear();
  } else {
    submit(spool.fileName());
  }
}

// The job goes to the queue in one request; CUPS's answer tells whether it took it.
void QtPrinter::submit(const QString& pdf) {
  const QString name = document_.deviceName;
  // Just before: a queue that went away or stopped accepting during the run is said as such.
  const platform::PrinterState now = state(document_);
  if (now == platform::PrinterState::Missing || now == platform::PrinterState::Rejecting)
    throw notTaken(name, now);
  cups_option_t* options = nullptr;
  int count = cupsAddOption("media", "iso_a4_210x297mm", 0, &options);
  const QByteArray title =
      (jobName_.trimmed().isEmpty() ? QStringLiteral("Brondal Report") : jobName_).toUtf8();
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.toUtf8().constData(),
                                 QFile::encodeName(pdf).constData(), title.constData(), count, options);
  cupsFreeOptions(count, options);
  // CUPS answers with a job number above zero, or 0 when it took nothing. The file's content has
  // been sent by the time the call returns, so the spool file can go.
  if (job <= 0) throw refused(name);
}

void QtPrinter::dropDocument() {
  started_ = false;
  pages_.clear();
  // Empty for queue documents and after a successful rename; otherwise it names an unfinished PDF
  // to delete.
  if (!pdfTemporary_.isEmpty()) {
    QFile::remove(pdfTemporary_);
    pdfTemporary_.clear();
  }
}

}  // namespace gui
