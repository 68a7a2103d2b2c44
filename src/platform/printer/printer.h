#pragma once

#include <QList>
#include <QString>

namespace platform {

struct PrinterInfo {
  QString deviceName;  // the queue name ("PDF" for the built-in PDF printer)
  QString driverName;  // "CUPS" for a system queue, "PDF" for the PDF printer
  QString port;        // the queue name again for a system queue, "FILE" for the PDF printer
  QString location;    // where the printer stands, as the system describes it ("" when unknown)
  bool isDefault = false;
  bool isPdf = false;
};

enum class Orientation { Portrait = 1, Landscape = 2 };

// Whether a printer can take a print now: a paused queue takes it and keeps it waiting; a queue that
// refuses jobs, or is no longer installed, takes nothing.
enum class PrinterState { Ready, Paused, Rejecting, Missing };

// The same printer: device name, driver and port all equal. A system queue may bear the name of the
// built-in PDF printer ("PDF"), so the name alone never tells them apart.
inline bool samePrinter(const PrinterInfo& a, const PrinterInfo& b) {
  return a.deviceName.compare(b.deviceName, Qt::CaseInsensitive) == 0 &&
         a.driverName.compare(b.driverName, Qt::CaseInsensitive) == 0 &&
         a.port.compare(b.port, Qt::CaseInsensitive) == 0;
}

// The printer as the reports use it: coordinates in inches from the top-left corner of the
// printable area, one font at a time, text placed at a position, explicit new pages. Errors are
// thrown as platform::Errore (482 printer error, 484 printer not available).
class Printer {
 public:
  virtual ~Printer() = default;

  virtual QList<PrinterInfo> printers() const = 0;
  virtual PrinterInfo current() const = 0;
  // Chooses the installed printer that is `printer` (samePrinter); false when there is none.
  virtual bool select(const PrinterInfo& printer) = 0;
  // Chooses the built-in PDF printer.
  bool selectPdf() {
    for (const PrinterInfo& p : printers())
      if (p.isPdf) return select(p);
    return false;
  }
  // The printer's state as the print system tells it now.
  virtual PrinterState state(const PrinterInfo& printer) const = 0;
  // The name the next documents go to the queue under (the print's title), so the queue and the
  // printer's panel show what is printing.
  virtual void setJobName(const QString& name) = 0;
  virtual QString jobName() const = 0;

  virtual void setOrientation(Orientation orientation) = 0;
  virtual Orientation orientation() const = 0;
  // Page margins in millimetres (A4 paper).
  virtual void setMargins(double topMm, double bottomMm, double leftMm, double rightMm) = 0;
  // The PDF file the built-in PDF printer writes; ignored by system printers.
  virtual void setOutputFile(const QString& path) = 0;
  virtual QString outputFile() const = 0;

  // A plain font: setFont clears italic, underline and strike-out, which setFontStyle then adds.
  virtual void setFont(const QString& family, double pointSize, bool bold) = 0;
  virtual void setFontStyle(bool italic, bool underline, bool strikeOut) = 0;
  virtual QString fontFamily() const = 0;
  virtual double fontSize() const = 0;
  virtual bool fontBold() const = 0;
  virtual bool fontItalic() const = 0;
  virtual bool fontUnderline() const = 0;
  virtual bool fontStrikeOut() const = 0;
  // The unit of measure a caller chose (0 user-defined, 1 twips, 2 points, 3 pixels, 4 characters,
  // 5 inches, 6 millimetres, 7 centimetres). It is only kept: every coordinate of this interface
  // stays in inches.
  virtual void setScaleMode(int mode) = 0;
  virtual int scaleMode() const = 0;
  // Width of a text and height of a line in the current font, in inches.
  virtual double textWidth(const QString& text) const = 0;
  virtual double lineHeight() const = 0;
  // Size of the printable area in inches.
  virtual double pageWidth() const = 0;
  virtual double pageHeight() const = 0;

  // Starts the document now: where it will go is checked, and its errors are thrown here. Texts and
  // new pages start it on first use too.
  virtual void startDoc() = 0;
  // Starts the document on first use; a text outside the page is clipped, never an error.
  virtual void textAt(double xInches, double yInches, const QString& text) = 0;
  virtual void newPage() = 0;
  // Starts a new page turned to `orientation`; the pages after it keep that orientation, and so does
  // the next document. A printer that cannot turn a page within a document starts a plain new page.
  virtual void newPageOriented(Orientation orientation) {
    (void)orientation;
    newPage();
  }
  // Ends the document: the job goes to the printer (or the PDF file is complete). A job the print
  // system did not take is an error (482 refused, 484 the printer is gone), never a silent loss.
  virtual void endDoc() = 0;
  // Drops the document being built.
  virtual void killDoc() = 0;
  virtual bool documentStarted() const = 0;
  virtual int pageCount() const = 0;
};

}  // namespace platform
