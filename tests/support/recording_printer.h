#pragma once

#include "platform/printer/printer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace support {

// The printer of the tests: nothing is drawn, every call is kept. Documents are kept page by page
// with each text's position and font, so a test checks what a report printed without a display.
// Texts are measured as a fixed-pitch font like Liberation Mono (0.6 em wide, lines 1.1328 em high);
// the page is A4 with the margins set (7 mm at the sides and 8 mm at top and bottom at first).
// printers() gives one queue, "Segreteria" (the default), and the "PDF" printer, unless a test sets
// its own queues; no file is written. A queue may be set paused, refusing or gone: a refusing or gone
// queue fails at the beginning and at the end of a document, as the system's do.
class RecordingPrinter : public platform::Printer {
 public:
  struct Text {
    double x = 0;
    double y = 0;
    QString text;
    QString family;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
  };
  struct Document {
    platform::PrinterInfo printer;
    QString outputFile;
    platform::Orientation orientation = platform::Orientation::Portrait;
    QList<QList<Text>> pages;
    // The orientation of each page, in step with `pages`.
    QList<platform::Orientation> pageOrientations;
    // The job name the document went to the queue under.
    QString jobName;
    bool ended = false;
    bool killed = false;
    // The texts of a page (from 1), in the order they were printed.
    QStringList texts(int page) const;
  };

  RecordingPrinter();

  // Every document begun, in order; the one in progress, if any, is the last.
  const QList<Document>& documents() const { return documents_; }
  // Every call that changes the printer, one line each, e.g. "setFont Courier New 7 bold",
  // "setFontStyle italic underline" ("setFontStyle plain" for none), "setScaleMode 5",
  // "textAt 0 0.166667 text", "newPage", "endDoc".
  const QStringList& calls() const { return calls_; }
  // The next document fails to begin with this error (482 printer error, 484 not available).
  void failNextDocument(long numero) { failure_ = numero; }
  // The next document fails at its end with this error, as a job the queue did not take.
  void failNextEnd(long numero) { endFailure_ = numero; }
  // The system's queues from now on (the PDF printer always follows them).
  void setQueues(const QList<platform::PrinterInfo>& queues) { queues_ = queues; }
  // A queue's state (Missing also takes it off printers()).
  void setState(const QString& deviceName, platform::PrinterState state);

  QList<platform::PrinterInfo> printers() const override;
  platform::PrinterInfo current() const override { return current_; }
  bool select(const platform::PrinterInfo& printer) override;
  platform::PrinterState state(const platform::PrinterInfo& printer) const override;
  void setJobName(const QString& name) override { jobName_ = name; }
  QString jobName() const override { return jobName_; }

  void setOrientation(platform::Orientation orientation) override;
  platform::Orientation orientation() const override { return orientation_; }
  void setMargins(double topMm, double bottomMm, double leftMm, double rightMm) override;
  void setOutputFile(const QString& path) override;
  QString outputFile() const override { return outputFile_; }

  void setFont(const QString& family, double pointSize, bool bold) override;
  QString fontFamily() const override { return family_; }
  double fontSize() const override { return size_; }
  bool fontBold() const override { return bold_; }
  void setFontStyle(bool italic, bool underline, bool strikeOut) override;
  bool fontItalic() const override { return italic_; }
  bool fontUnderline() const override { return underline_; }
  bool fontStrikeOut() const override { return strikeOut_; }
  void setScaleMode(int mode) override;
  int scaleMode() const override { return scaleMode_; }
  double textWidth(const QString& text) const override;
  double lineHeight() const override;
  double pageWidth() const override;
  double pageHeight() const override;

  void startDoc() override;
  void textAt(double xInches, double yInches, const QString& text) override;
  void newPage() override;
  // Kept as "newPageOriented 2" (landscape) or "newPageOriented 1".
  void newPageOriented(platform::Orientation orientation) override;
  void endDoc() override;
  void killDoc() override;
  bool documentStarted() const override { return started_; }
  int pageCount() const override { return started_ ? int(documents_.last().pages.size()) : 0; }

 private:
  void beginDocument();

  platform::PrinterInfo current_;
  platform::Orientation orientation_ = platform::Orientation::Portrait;
  double topMm_ = 8;
  double bottomMm_ = 8;
  double leftMm_ = 7;
  double rightMm_ = 7;
  QString outputFile_;
  QString family_ = QStringLiteral("Courier New");
  double size_ = 10;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  bool strikeOut_ = false;
  int scaleMode_ = 1;

  bool started_ = false;
  std::optional<long> failure_;
  std::optional<long> endFailure_;
  std::optional<QList<platform::PrinterInfo>> queues_;
  QMap<QString, platform::PrinterState> states_;
  QString jobName_;
  QList<Document> documents_;
  QStringList calls_;
};

}  // namespace support
