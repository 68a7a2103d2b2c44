#include <QCoreApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  // Without TZ the C library reads the zone file again for every local date-time Qt builds.
  if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
  QCoreApplication app(argc, argv);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
