#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  // Without TZ the C library reads the zone file again for every local date-time Qt builds.
  if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
  // The preview benchmark draws its windows; without a screen they are drawn offscreen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
