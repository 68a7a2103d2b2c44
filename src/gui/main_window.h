#pragma once

#include <QMainWindow>

#include <functional>

class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QPushButton;

namespace gui {

// The suite's main window: an MDI area for the forms, a menu bar that the shell fills, and a
// status bar that shows the progress of long work and the user logged in.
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
  // The "Interrompi" button beside the bar, which asks `stop` to end the work.
  void setStopHandler(std::function<void()> stop) { stopHandler_ = std::move(stop); }
  QPushButton* progressStop() const { return progressStop_; }

  // Asked, in this order, when the person closes the window: the shell's question, then the
  // closing of the open forms. Either may keep the window open by giving false.
  void setCloseQuestion(std::function<bool()> question) { closeQuestion_ = std::move(question); }
  void setFormsCloser(std::function<bool()> closer) { formsCloser_ = std::move(closer); }

  // Where and how large the window opens: as `saved` (a placement() of an earlier run) describes
  // it, else maximized on its screen. Call it before the window is shown.
  void restorePlacement(const QString& saved);
  // The window's place, size and state as text for the settings.
  QString placement() const;
  // Receives placement() when the window closes.
  void setPlacementKeeper(std::function<void(const QString&)> keeper) {
    placementKeeper_ = std::move(keeper);
  }

  // The user logged in, in the status bar ("Utente: ADMIN"); nothing when nobody is.
  void showUser(const QString& user);
  QLabel* userLabel() const { return userLabel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QMdiArea* mdiArea_;
  QLabel* progressLabel_;
  QProgressBar* progressBar_;
  QLabel* userLabel_;
  std::function<bool()> closeQuestion_;
  std::function<bool()> formsCloser_;
  std::function<void(const QString&)> placementKeeper_;
  QPushButton* progressStop_ = nullptr;
  std::function<void()> stopHandler_;
};

}  // namespace gui
