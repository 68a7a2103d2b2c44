#include <QCoreApplication>

#include <gtest/gtest.h>

// The writer's tests read the workbook back through unzip, which QProcess runs.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
