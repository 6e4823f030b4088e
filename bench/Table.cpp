/*
 * Prints the benchmarks' results as a table: the machine, then a row for each known figure that a
 * run has recorded, then a tally. A run's counters carry the measurements under the figures'
 * names, and printRow keeps the two counts that Finalize reads.
 */
#include "Table.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cstdio>

#include "harness/Game.h"

namespace glimmer {

namespace {

constexpr const char* kColumns = "{:<24} {:<30} {:>9} {:>9}  {:<7}{}\n";

// Two decimals below 10, one from there on: 9.5 gives "9.50 ms" and 12.34 gives "12.3 ms".
std::string amount(double value, Unit unit) {
  return fmt::format("{:.{}f} {}", value, value < 10 ? 2 : 1, unit == Unit::Milliseconds ? "ms" : "MB");
}

}  // namespace

bool Table::ReportContext(const Context& context) {
  const PixelSize view = Game::window().view().pixels;
  const std::vector<double>& load = context.cpu_info.load_avg;
  fmt::print("{}, {} by {}, {} cores, load {:.1f}\n\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), view.x,
             view.y, context.cpu_info.num_cpus, load.empty() ? 0 : load.front());
  fmt::print(kColumns, "", "", "measured", "at most", "", "");
  return true;
}

void Table::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    std::string subject = run.run_name.function_name;
    for (const Figure& figure : kFigures) {
      // The exchange empties the subject, so that only the first row of a run names it.
      if (run.counters.contains(figure.name)) printRow(std::exchange(subject, ""), figure, run.counters);
    }
  }
  std::fflush(stdout);
}

void Table::printRow(const std::string& subject, const Figure& figure, const benchmark::UserCounters& counters) {
  const double measured = counters.at(figure.name);
  double limit = figure.limit;
  std::string remark;
  // Such a limit is a multiple of the bare layer measured in the same run: a limit of 3 with a
  // bare layer of 2 ms allows 6 ms.
  if (figure.inBareLayers) {
    const double bareLayer = counters.at(kBareLayer);
    limit *= bareLayer;
    remark = fmt::format("{:.1f} bare layers of {}", measured / bareLayer, amount(bareLayer, figure.unit));
  }
  const bool met = measured <= limit;
  ++rows_;
  if (!met) ++missed_;
  fmt::print(kColumns, subject, figure.name, amount(measured, figure.unit), amount(limit, figure.unit),
             met ? "ok" : "MISSED", remark);
}

void Table::Finalize() { fmt::print("\n{} of {} figures are within their limits.\n", rows_ - missed_, rows_); }

}  // namespace glimmer
