#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QPushButton;
class QWidget;

namespace gui {

// Holds back the person's input to the whole application while long work runs on the UI thread:
// mouse buttons, wheel, keys, shortcuts and the window system's close requests are dropped, while
// painting, timers and the program's own events go on. A message box or dialog opened during the
// work still takes input, so that the work can ask its questions.
class InputBlocker : public QObject {
 public:
  explicit InputBlocker(QObject* parent = nullptr);
  ~InputBlocker() override;

  void start();
  void stop();
  bool isActive() const { return active_; }
  // What the Esc key asks while the work runs: that the work stop.
  void setStopRequest(std::function<void()> request) { stopRequest_ = std::move(request); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool reachesDialogOfTheWork(QObject* watched) const;

  bool active_ = false;
  // The modal window already open when the work began: it is part of the work, not a question of it.
  QPointer<QWidget> modalAtStart_;
  std::function<void()> stopRequest_;
};

// The "Interrompi" button of long work's progress: the one control the person can still click
// while the input is held back.
QPushButton* makeStopButton(QWidget* parent, std::function<void()> clicked);

}  // namespace gui
