#include "e2e/flow.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace e2e {

void FlowDesktop::open(const Screen& screen) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString test = QStringLiteral("%1.%2")
                           .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))
                           .replace(QLatin1Char('/'), QLatin1Char('_'));
  results_ = QStringLiteral(BRONDAL_BUILD_DIR "/tests/e2e/results/") + test;
  desktop_ = std::make_unique<Desktop>(screen, results_);
}

void FlowDesktop::close(bool failed) {
  if (failed && desktop_) {
    desktop_->keepEvidence();
    std::fprintf(stderr, "Screen, settings and the suite's output kept in %s\n", qPrintable(results_));
  }
  desktop_.reset();
}

QString pageLabel(const Tree& t) {
  for (const int label : t.all(t.window(kPreview), QStringLiteral("label")))
    if (t.nodes()[std::size_t(label)].name.startsWith(QLatin1String("Pagina ")))
      return t.nodes()[std::size_t(label)].name;
  return {};
}

QString previewText(const Tree& t) {
  QString text;
  for (const int box : t.all(t.window(kPreview), QStringLiteral("text")))
    text += t.nodes()[std::size_t(box)].text;
  return text;
}

}  // namespace e2e
