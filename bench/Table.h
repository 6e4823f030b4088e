#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Figures.h"

namespace glimmer {

/// Prints every figure beside its limit, a row at a time.
class Table : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  void printRow(const std::string& subject, const Figure& figure, const benchmark::UserCounters& counters);

  int rows_ = 0;
  int missed_ = 0;
};

}  // namespace glimmer
