#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Without TZ the C library reads the zone file again for every local date-time Qt builds.
  if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
