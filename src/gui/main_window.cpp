#include "gui/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>

namespace gui {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      mdiArea_(new QMdiArea(this)),
      progressLabel_(new QLabel(this)),
      progressBar_(new QProgressBar(this)) {
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  menuBar();
  statusBar()->addWidget(progressLabel_, 1);
  statusBar()->addPermanentWidget(progressBar_);
  progressBar_->setMaximumWidth(240);
  hideProgress();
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
}

void MainWindow::hideProgress() {
  progressLabel_->clear();
  progressLabel_->hide();
  progressBar_->hide();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if ((closeQuestion_ && !closeQuestion_()) || (formsCloser_ && !formsCloser_())) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace gui
