#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "platform/core/Service.h"

namespace glimmer {

/// The one source of chance, so that a seed repeats a whole run.
class Random : public Service<Random> {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  /// A whole number from 0 to `count` - 1.
  int below(int count) { return std::uniform_int_distribution(0, count - 1)(generator_); }
  float between(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator_);
  }
  bool oneIn(int count) { return below(count) == 0; }
  const auto& pick(const auto& choices) { return choices[below(static_cast<int>(std::size(choices)))]; }

 private:
  std::mt19937 generator_;
};

inline Random& chance() { return Random::current(); }

}  // namespace glimmer
