/*
 * Lets the monkey loose on one scene per test, with seed and event count taken from the
 * environment so that a run can be repeated or lengthened.
 */
#include "harness/Monkey.h"

#include <cstdlib>

#include "GameTest.h"

namespace glimmer {

// GoogleTest finds this through the argument's namespace, so it stays outside the unnamed one; the
// test names are made from it.
void PrintTo(Destination destination, std::ostream* out) { *out << nameOf(destination); }

namespace {

// An unset variable gives the fallback; text that is no number makes stol throw.
long numberFromEnvironment(const char* variable, long fallback) {
  const char* text = std::getenv(variable);
  return text ? std::stol(text) : fallback;
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<Destination> {};

TEST_P(MonkeyTest, NothingBreaksAndTheHubStaysInReach) {
  const auto seed = static_cast<std::uint32_t>(numberFromEnvironment("MONKEY_SEED", 1));
  Monkey(game, seed).haunt(GetParam(), numberFromEnvironment("MONKEY_EVENTS", 10000));
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyTest,
                         testing::Values(Destination::Title, Destination::Hub, Destination::NecklaceDesign,
                                         Destination::Spa, Destination::ShoeDesign, Destination::Studio,
                                         Destination::Photo, Destination::DressUp),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace glimmer
