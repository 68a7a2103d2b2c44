#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The usual report, and a note of whether any benchmark failed: the program then ends with 1, so a
// run that met an error is never taken for a measure.
class Rapporto_Con_Esito : public benchmark::BenchmarkReporter {
 public:
  Rapporto_Con_Esito() : usuale_(benchmark::CreateDefaultDisplayReporter()) {}
  bool ReportContext(const Context& context) override { return usuale_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& report) override {
    for (const Run& r : report)
      if (r.error_occurred) fallita_ = true;
    usuale_->ReportRuns(report);
  }
  void Finalize() override { usuale_->Finalize(); }
  bool fallita() const { return fallita_; }

 private:
  benchmark::BenchmarkReporter* usuale_;  // the library's own, which it keeps
  bool fallita_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  // Without TZ the C library reads the zone file again for every local date-time Qt builds.
  if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
  // The preview benchmark draws its windows; without a screen they are drawn offscreen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::benchmark::Initialize(&argc, argv);
  Rapporto_Con_Esito rapporto;
  ::benchmark::RunSpecifiedBenchmarks(&rapporto);
  ::benchmark::Shutdown();
  return rapporto.fallita() ? 1 : 0;
}
