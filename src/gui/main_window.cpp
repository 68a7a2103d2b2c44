#include "gui/main_window.h"

#include "gui/input_blocker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>

namespace gui {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      mdiArea_(new QMdiArea(this)),
      progressLabel_(new QLabel(this)),
      progressBar_(new QProgressBar(this)),
      userLabel_(new QLabel(this)) {
  // The forms open inside the area and fit it: the area itself never scrolls, so closing one
  // window never moves the others.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Going from window to window follows the person's use of them, not the order they opened in.
  mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  setCentralWidget(mdiArea_);
  menuBar();
  statusBar()->addWidget(progressLabel_, 1);
  statusBar()->addPermanentWidget(progressBar_);
  progressStop_ = makeStopButton(this, [this] {
    if (stopHandler_) stopHandler_();
  });
  statusBar()->addPermanentWidget(progressStop_);
  statusBar()->addPermanentWidget(userLabel_);
  progressBar_->setMaximumWidth(240);
  hideProgress();
  showUser({});
}

void MainWindow::restorePlacement(const QString& saved) {
  if (!saved.isEmpty() && restoreGeometry(QByteArray::fromBase64(saved.toLatin1()))) return;
  // First start: the whole screen. The size is set too, for a desktop without a window manager,
  // where nobody acts on the maximized state.
  if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
}

QString MainWindow::placement() const {
  return QString::fromLatin1(saveGeometry().toBase64());
}

void MainWindow::showUser(const QString& user) {
  userLabel_->setText(user.isEmpty() ? QString() : QStringLiteral("Utente: ") + user);
  userLabel_->setVisible(!user.isEmpty());
}

MainWindow::~MainWindow() = default;

QMenu* MainWindow::addMenu(const QString& title) {
  return menuBar()->addMenu(title);
}

void MainWindow::showProgress(const QString& text, int value, int maximum) {
  if (!text.isNull()) progressLabel_->setText(text);
  progressBar_->setRange(0, std::max(maximum, 0));
  progressBar_->setValue(maximum > 0 ? std::clamp(value, 0, maximum) : 0);
  progressLabel_->show();
  progressBar_->show();
  progressStop_->show();
}

void MainWindow::hideProgress() {
  progressLabel_->clear();
  progressLabel_->hide();
  progressBar_->hide();
  if (progressStop_) progressStop_->hide();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Without a window manager a window that appears does not get the keyboard by itself.
  if (!event->spontaneous() && QApplication::activeModalWidget() == nullptr) activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if ((closeQuestion_ && !closeQuestion_()) || (formsCloser_ && !formsCloser_())) {
    event->ignore();
    return;
  }
  if (placementKeeper_) placementKeeper_(placement());
  event->accept();
}

}  // namespace gui
