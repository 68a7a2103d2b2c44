#pragma once

#include <QMainWindow>

#include <functional>

class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;

namespace gui {

// The suite's main window: an MDI area for the forms, a menu bar that the shell fills, and a
// status bar that shows the progress of long work.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  QMdiArea* mdiArea() const { return mdiArea_; }
  QMenu* addMenu(const QString& title);

  // Long work: its text and a bar (a moving bar while the maximum is 0).
  void showProgress(const QString& text, int value, int maximum);
  void hideProgress();
  QProgressBar* progressBar() const { return progressBar_; }
  QLabel* progressLabel() const { return progressLabel_; }

  // Asked, in this order, when the person closes the window: the shell's question, then the
  // closing of the open forms. Either may keep the window open by giving false.
  void setCloseQuestion(std::function<bool()> question) { closeQuestion_ = std::move(question); }
  void setFormsCloser(std::function<bool()> closer) { formsCloser_ = std::move(closer); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QMdiArea* mdiArea_;
  QLabel* progressLabel_;
  QProgressBar* progressBar_;
  std::function<bool()> closeQuestion_;
  std::function<bool()> formsCloser_;
};

}  // namespace gui
