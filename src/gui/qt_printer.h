#pragma once

#include "platform/printer/printer.h"

#include <QFont>
#include <QList>
#include <QString>

#include <memory>

class QPrinter;

namespace gui {

// The platform printer over QPrinter: the CUPS queues of the machine (of the server CUPS_SERVER
// names, when set) and a built-in "PDF" printer that writes a PDF file (the default when no queue is
// installed). A4 paper; margins 7 mm at the
// sides and 8 mm at top and bottom unless set, so 132 columns at 7 points and 66 lines at 1/6 inch
// fit. "Courier New" and "Courier" are drawn in Liberation Mono.
//
// A document is kept in memory page by page and handed to the printer whole at endDoc(), so that
// killDoc() really discards it (a CUPS job cannot be taken back once started) and a PDF file is
// replaced only by a complete one. Where it will go is checked when the document begins, so a PDF
// file that cannot be written is reported at the first line, not after the whole report. A queue's
// document is made as a PDF and handed to CUPS here, under the job name set, so that CUPS's answer
// is known: a job it did not take is an error, not a print.
class QtPrinter : public platform::Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  QList<platform::PrinterInfo> printers() const override;
  platform::PrinterInfo current() const override { return current_; }
  bool select(const platform::PrinterInfo& printer) override;
  platform::PrinterState state(const platform::PrinterInfo& printer) const override;
  void setJobName(const QString& name) override { jobName_ = name; }
  QString jobName() const override { return jobName_; }

  void setOrientation(platform::Orientation orientation) override;
  platform::Orientation orientation() const override { return orientation_; }
  void setMargins(double topMm, double bottomMm, double leftMm, double rightMm) override;
  void setOutputFile(const QString& path) override { outputFile_ = path; }
  QString outputFile() const override { return outputFile_; }

  void setFont(const QString& family, double pointSize, bool bold) override;
  void setFontStyle(bool italic, bool underline, bool strikeOut) override;
  QString fontFamily() const override { return family_; }
  double fontSize() const override { return font_.pointSizeF(); }
  bool fontBold() const override { return font_.bold(); }
  bool fontItalic() const override { return font_.italic(); }
  bool fontUnderline() const override { return font_.underline(); }
  bool fontStrikeOut() const override { return font_.strikeOut(); }
  void setScaleMode(int mode) override { scaleMode_ = mode; }
  int scaleMode() const override { return scaleMode_; }
  double textWidth(const QString& text) const override;
  double lineHeight() const override;
  double pageWidth() const override;
  double pageHeight() const override;

  void startDoc() override;
  void textAt(double xInches, double yInches, const QString& text) override;
  void newPage() override;
  void newPageOriented(platform::Orientation orientation) override;
  void endDoc() override;
  void killDoc() override;
  bool documentStarted() const override { return started_; }
  int pageCount() const override { return started_ ? int(pages_.size()) : 0; }

  // The family actually drawn for a family name the suite uses.
  static QString drawnFamily(const QString& family);

 private:
  struct Run {
    double x;
    double y;
    QFont font;
    QString text;
  };
  struct Page {
    QList<Run> runs;
    platform::Orientation orientation = platform::Orientation::Portrait;
  };

  void configure();
  void beginDocument();
  void print();
  void submit(const QString& pdf);
  void dropDocument();

  std::unique_ptr<QPrinter> printer_;
  platform::PrinterInfo current_;
  platform::Orientation orientation_ = platform::Orientation::Portrait;
  double topMm_ = 8;
  double bottomMm_ = 8;
  double leftMm_ = 7;
  double rightMm_ = 7;
  QString outputFile_;
  QString jobName_;
  QString family_;
  QFont font_;
  int scaleMode_ = 1;

  bool started_ = false;
  platform::PrinterInfo document_;  // the printer the document in progress began on
  QList<Page> pages_;
  QString pdfTarget_;     // the PDF file of the document in progress
  QString pdfTemporary_;  // the PDF being made, beside pdfTarget_, until it is complete
};

}  // namespace gui
