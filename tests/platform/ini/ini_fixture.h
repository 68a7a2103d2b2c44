#pragma once

#include "platform/errors/errore.h"

#include "../common/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// A fresh folder per test, and the raw bytes of the files in it.
class IniTest : public ::testing::Test {
 protected:
  QString file(const QString& name = QStringLiteral("BrondalReport.ini")) const {
    return dir_.filePath(name);
  }

  void put(const QByteArray& bytes, const QString& name = QStringLiteral("BrondalReport.ini")) const {
    QFile f(file(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }

  QByteArray bytes(const QString& name = QStringLiteral("BrondalReport.ini")) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  QStringList entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir_;
};

// The number of the Errore that `action` throws, or 0.
inline long errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::Errore& e) {
    return e.numero();
  }
  return 0;
}
