#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Without TZ the C library reads the zone file again for every local date-time Qt builds.
  if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
  // The smallest screen of an office; an X server brings its own.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + BRONDAL_SCREEN_CONFIG);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
