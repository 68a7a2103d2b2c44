/*
 * Keeps printing calls as lines of text in calls_ and printed texts as pages in documents_,
 * instead of drawing anything. startDoc, textAt and the two page calls open a document on demand
 * through beginDocument; endDoc or killDoc closes it. While started_ is true the last entry of
 * documents_ is the one in progress and has at least one page, which the calls to last() rely on.
 * Calls are logged before they are checked or carried out, so one that throws still shows in the
 * log.
 */
#include "support/recording_printer.h"

#include "platform/errors/errore.h"

#include <algorithm>

namespace support {

using platform::Errore;
using platform::Orientation;
using platform::PrinterInfo;

namespace {

constexpr double A4ShortMm = 210;
constexpr double A4LongMm = 297;
constexpr double MmPerInch = 25.4;

// Six significant digits, without trailing zeros: 7.0 is logged as "7" and 1.0/6 as "0.166667".
// Only the log is rounded; the documents keep the full doubles.
QString number(double value) {
  return QString::number(value, 'g', 6);
}

}  // namespace

// Pages count from 1 while the list counts from 0. Page 0, or one past the end, gives an empty
// list, as does a page without texts.
QStringList RecordingPrinter::Document::texts(int page) const {
  QStringList list;
  if (page < 1 || page > pages.size()) return list;
  for (const Text& t : pages.at(page - 1)) list.append(t.text);
  return list;
}

// The members are already built here, with no queues or states set by a test, so the first printer
// is the built-in queue. A later setQueues does not touch current_; a test that wants another
// printer has to call select.
RecordingPrinter::RecordingPrinter() {
  current_ = printers().first();
}

QList<PrinterInfo> RecordingPrinter::printers() const {
  PrinterInfo pdf;
  pdf.deviceName = QStringLiteral("PDF");
  pdf.driverName = QStringLiteral("PDF");
  pdf.port = QStringLiteral("FILE");
  pdf.isPdf = true;
  // An empty list set by a test counts as set: it leaves only the PDF printer, and the built-in
  // queue does not come back.
  if (queues_) {
    QList<PrinterInfo> all;
    for (const PrinterInfo& q : *queues_)
      if (states_.value(q.deviceName, platform::PrinterState::Ready) != platform::PrinterState::Missing)
        all.append(q);
    // The PDF printer becomes the default only when no queue is left. Queues set by a test keep
    // the isDefault they were given.
    pdf.isDefault = all.isEmpty();
    all.append(pdf);
    return all;
  }
  PrinterInfo queue;
  queue.deviceName = QStringLiteral("Segreteria");
  queue.driverName = QStringLiteral("CUPS");
  queue.port = QStringLiteral("Segreteria");
  queue.location = QStringLiteral("Ufficio di segreteria");
  queue.isDefault = true;
  // With its only queue gone, the PDF printer has to take over as default.
  if (states_.value(queue.deviceName, platform::PrinterState::Ready) == platform::PrinterState::Missing) {
    pdf.isDefault = true;
    return {pdf};
  }
  return {queue, pdf};
}

bool RecordingPrinter::select(const PrinterInfo& printer) {
  calls_.append(QStringLiteral("select ") + printer.deviceName);
  const QList<PrinterInfo> all = printers();
  const auto it = std::find_if(all.begin(), all.end(),
                               [&](const PrinterInfo& p) { return platform::samePrinter(p, printer); });
  // On failure the earlier choice stays. On success the entry of the list is kept, not the
  // caller's, so a printer given with few details gets the full ones.
  if (it == all.end()) return false;
  current_ = *it;
  return true;
}

void RecordingPrinter::setState(const QString& deviceName, platform::PrinterState state) {
  states_.insert(deviceName, state);
}

// The PDF printer is Ready whatever setState was told. A queue that printers() does not list is
// Missing, even if no state was ever set for it.
platform::PrinterState RecordingPrinter::state(const PrinterInfo& printer) const {
  if (printer.isPdf) return platform::PrinterState::Ready;
  const QList<PrinterInfo> all = printers();
  const bool installed = std::any_of(all.begin(), all.end(),
                                     [&](const PrinterInfo& p) { return platform::samePrinter(p, printer); });
  if (!installed) return platform::PrinterState::Missing;
  return states_.value(printer.deviceName, platform::PrinterState::Ready);
}

namespace {

// Shared by the beginning and the end of a document, so both fail with the same error for the same
// state. States other than Missing and Rejecting pass.
void throwIfCannotTake(const RecordingPrinter& printer, const PrinterInfo& info) {
  switch (printer.state(info)) {
    case platform::PrinterState::Missing:
      throw Errore(platform::codici::StampanteNonDisponibile,
                   QStringLiteral("La stampante %1 non è disponibile.").arg(info.deviceName));
    case platform::PrinterState::Rejecting:
      throw Errore(platform::codici::ErroreStampante,
                   QStringLiteral("La stampante %1 non accetta stampe.").arg(info.deviceName));
    default: break;
  }
}

}  // namespace

void RecordingPrinter::setOrientation(Orientation orientation) {
  calls_.append(QStringLiteral("setOrientation ") + QString::number(int(orientation)));
  orientation_ = orientation;
}

// The new margins are stored only after the check, so a refused call leaves the old ones in force.
void RecordingPrinter::setMargins(double topMm, double bottomMm, double leftMm, double rightMm) {
  calls_.append(QStringLiteral("setMargins %1 %2 %3 %4")
                    .arg(number(topMm), number(bottomMm), number(leftMm), number(rightMm)));
  // Both sums are held against the short side, so accepted margins leave room on the page in
  // either orientation. For example, 100 at the top and 110 at the bottom make 210 and are
  // refused, even on an upright page 297 high.
  if (topMm < 0 || bottomMm < 0 || leftMm < 0 || rightMm < 0 || leftMm + rightMm >= A4ShortMm ||
      topMm + bottomMm >= A4ShortMm) {
    throw Errore(platform::codici::ErroreStampante, QStringLiteral("Margini di pagina non validi."));
  }
  topMm_ = topMm;
  bottomMm_ = bottomMm;
  leftMm_ = leftMm;
  rightMm_ = rightMm;
}

void RecordingPrinter::setOutputFile(const QString& path) {
  calls_.append(QStringLiteral("setOutputFile ") + path);
  outputFile_ = path;
}

void RecordingPrinter::setFont(const QString& family, double pointSize, bool bold) {
  calls_.append(QStringLiteral("setFont %1 %2%3")
                    .arg(family, number(pointSize), bold ? QStringLiteral(" bold") : QString()));
  family_ = family;
  size_ = pointSize;
  bold_ = bold;
  // A new font drops the styles, so setFontStyle has to come after setFont to have effect.
  italic_ = underline_ = strikeOut_ = false;
}

void RecordingPrinter::setFontStyle(bool italic, bool underline, bool strikeOut) {
  QString stile;
  if (italic) stile += QStringLiteral(" italic");
  if (underline) stile += QStringLiteral(" underline");
  if (strikeOut) stile += QStringLiteral(" strikeOut");
  calls_.append(QStringLiteral("setFontStyle") + (stile.isEmpty() ? QStringLiteral(" plain") : stile));
  italic_ = italic;
  underline_ = underline;
  strikeOut_ = strikeOut;
}

void RecordingPrinter::setScaleMode(int mode) {
  calls_.append(QStringLiteral("setScaleMode %1").arg(mode));
  scaleMode_ = mode;
}

// Result in inches: points are divided by 72. Five characters at size 10 give 5 * 0.6 * 10 / 72,
// about 0.417.
double RecordingPrinter::textWidth(const QString& text) const {
  return text.size() * 0.6 * size_ / 72;
}

// In inches too: size 10 gives about 0.157.
double RecordingPrinter::lineHeight() const {
  return 1.1328 * size_ / 72;
}

// Printable width in inches. With the first margins, 7 mm on each side, it is (210 - 14) / 25.4,
// about 7.72 upright, and (297 - 14) / 25.4, about 11.14 in landscape.
double RecordingPrinter::pageWidth() const {
  const double paper = orientation_ == Orientation::Landscape ? A4LongMm : A4ShortMm;
  return (paper - leftMm_ - rightMm_) / MmPerInch;
}

double RecordingPrinter::pageHeight() const {
  const double paper = orientation_ == Orientation::Landscape ? A4ShortMm : A4LongMm;
  return (paper - topMm_ - bottomMm_) / MmPerInch;
}

void RecordingPrinter::startDoc() {
  calls_.append(QStringLiteral("startDoc"));
  if (!started_) beginDocument();
}

void RecordingPrinter::textAt(double xInches, double yInches, const QString& text) {
  calls_.append(QStringLiteral("textAt %1 %2 %3").arg(number(xInches), number(yInches), text));
  if (!started_) beginDocument();
  // The font and styles in force are copied with the text, so later changes of font do not alter
  // what was printed.
  documents_.last().pages.last().append(
      Text{xInches, yInches, text, family_, size_, bold_, italic_, underline_, strikeOut_});
}

void RecordingPrinter::newPage() {
  calls_.append(QStringLiteral("newPage"));
  if (!started_) beginDocument();
  documents_.last().pages.append(QList<Text>());
  // The page takes the orientation of the one before it, not orientation_, so a setOrientation in
  // the middle of a document does not show here.
  documents_.last().pageOrientations.append(documents_.last().pageOrientations.last());
}

void RecordingPrinter::newPageOriented(Orientation orientation) {
  calls_.append(QStringLiteral("newPageOriented ") + QString::number(int(orientation)));
  if (!started_) beginDocument();
  documents_.last().pages.append(QList<Text>());
  documents_.last().pageOrientations.append(orientation);
  // Set after beginDocument, so a document opened by this very call keeps the earlier orientation
  // for itself and its first page. The new one stays in force for later documents.
  orientation_ = orientation;
}

void RecordingPrinter::endDoc() {
  calls_.append(QStringLiteral("endDoc"));
  if (!started_) return;
  // What the queue did not take is dropped, as a document killed.
  try {
    // A planted failure is used once and comes before the state of the queue. It is cleared before
    // the throw, so the next document can end normally.
    if (endFailure_) {
      const long numero = *endFailure_;
      endFailure_.reset();
      throw Errore(numero);
    }
    // The document's own printer is asked, since select may have changed current_ in the meantime.
    throwIfCannotTake(*this, documents_.last().printer);
  } catch (...) {
    documents_.last().killed = true;
    // Closed before the error goes on, so the next text opens a new document instead of adding to
    // the dropped one.
    started_ = false;
    throw;
  }
  documents_.last().ended = true;
  started_ = false;
}

void RecordingPrinter::killDoc() {
  calls_.append(QStringLiteral("killDoc"));
  if (!started_) return;
  documents_.last().killed = true;
  started_ = false;
}

// Every check comes before the document is added: a throw leaves documents_ and started_ as they
// were. A planted failure goes first, then the queue's state, then the missing PDF file.
void RecordingPrinter::beginDocument() {
  if (failure_) {
    const long numero = *failure_;
    failure_.reset();
    throw Errore(numero);
  }
  throwIfCannotTake(*this, current_);
  if (current_.isPdf && outputFile_.isEmpty()) {
    throw Errore(platform::codici::ErroreStampante,
                 QStringLiteral("Nessun file indicato per la stampa in PDF."));
  }
  Document d;
  d.printer = current_;
  // An output file set earlier is left out for a queue, so only PDF documents carry one.
  d.outputFile = current_.isPdf ? outputFile_ : QString();
  d.jobName = jobName_;
  d.orientation = orientation_;
  d.pages.append(QList<Text>());
  d.pageOrientations.append(orientation_);
  documents_.append(d);
  started_ = true;
}

}  // namespace support
