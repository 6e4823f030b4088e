// Kills the game at a random moment of a save, again and again. After each kill the game starts again on the same
// folder and visits the dress-up, which must list every design that was ever saved, each as it was saved, and log no
// error. Each round is a process of its own, which the campaign forks and kills.
//
// Usage: kill_saves ROUNDS [SEED]. Three rounds in four kill their save.

#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "common/GameState.h"
#include "common/SavedDesigns.h"
#include "harness/DressUpPlayer.h"
#include "harness/NecklacePlayer.h"
#include "harness/ShoePlayer.h"
#include "harness/Wayfinder.h"
#include "platform/core/Files.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Ties the name used in the lines between the processes to the list of designs, the counter that
// holds the newest number and the number of pictures in a design.
struct Kind {
  const char* name;
  const SavedDesigns& designs;
  int GameState::*counter;
  int partCount;
};

// The order matters: playRound takes the second entry for the shoes, and kindNamed returns it for
// any name but the first. Even rounds save necklaces and odd rounds shoes.
const Kind kKinds[]{{"necklaces", SavedDesigns::necklaces, &GameState::NecklesNo, 1},
                    {"shoes", SavedDesigns::shoes, &GameState::ShoesNo, 3}};

void say(int out, const std::string& line) {
  // The line and its end go out in one unbuffered write, so nothing that was said is lost in a
  // buffer when the kill comes.
  const std::string whole = line + '\n';
  if (write(out, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) std::_Exit(3);
}

void sayErrors(Game& game, int out) {
  for (const std::string& line : game.takeErrors()) say(out, "error " + line);
}

/// One round, in a process of its own: a start, a visit to the dress-up and a save of one kind, which is killed.
[[noreturn]] void playRound(const fs::path& folder, const Kind& kind, int round, int out) {
  try {
    Game game(nullptr, folder);
    game.launch(static_cast<std::uint32_t>(round));
    Wayfinder way(game);
    way.goTo(Destination::DressUp);
    DressUpPlayer(game).waitForStart();
    sayErrors(game, out);
    for (const Kind& listed : kKinds) {
      std::string line = fmt::format("listed {}", listed.name);
      for (const int number : listed.designs.list()) line += fmt::format(" {}", number);
      say(out, line);
    }
    game.takeErrors();  // the same as the visit's

    const bool shoes = &kind == &kKinds[1];
    way.goTo(shoes ? Destination::ShoeDesign : Destination::NecklaceDesign);
    if (shoes) {
      using enum ShoePlayer::Category;
      ShoePlayer player(game);
      // The round number varies the design: round 7 takes model 4, tint 0.7, clip art 3 and belt
      // 2.
      player.pick(Model, 1 + round % 4);
      player.tint(static_cast<float>(round % 10) / 10);
      player.pick(ClipArt, 1 + round % 5);
      player.pick(Belt, 1 + round % 3);
      sayErrors(game, out);
      // This must be the last line before the save, since the campaign counts the time to the kill
      // from it.
      say(out, "saving");
      player.save();
    } else {
      NecklacePlayer player(game);
      player.design(1 + round % 3, 1 + round % 4);
      sayErrors(game, out);
      say(out, "saving");
      player.save();
    }
    // After a save the counter holds the number of the design just made.
    say(out, fmt::format("saved {} {}", kind.name, state.*kind.counter));
    sayErrors(game, out);
  } catch (const std::exception& fault) {
    say(out, fmt::format("error {}", fault.what()));
  }
  say(out, "waiting");
  // The process does not end by itself, so every round that gets here ends by a kill and no
  // destructor tidies up after the game.
  for (;;) pause();
}

struct Figures {
  int rounds = 0;
  int kills = 0;
  // Kills that came before the line "saved" was read. The other kills hit a game that had finished
  // its save.
  int killsDuringSave = 0;
  int designsSaved = 0;
  int designsAdopted = 0;
  int designsLost = 0;
  int errorLines = 0;
};

class Campaign {
 public:
  Campaign(fs::path folder, unsigned seed) : folder_(std::move(folder)), random_(seed) {}

  /// Unless `killTheSave` is false, the save is killed at a random moment of the time that a save has taken.
  void playRound(int round, bool killTheSave) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe");
    const Kind& kind = kKinds[round % 2];
    // Text still in the buffer would be copied by fork and could be printed twice.
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
      close(pipe[0]);
      glimmer::playRound(folder_, kind, round, pipe[1]);
    }
    // As long as the campaign held a writing end itself, read would not report the end of the pipe
    // after the child's death, and the loop below would not finish.
    close(pipe[1]);
    ++figures_.rounds;
    std::string received;
    Clock::time_point savingSince;
    std::map<std::string, std::vector<int>> listed;
    bool killed = false;
    bool savedSeen = false;
    std::optional<Clock::time_point> killAt;
    const Clock::time_point giveUpAt = Clock::now() + std::chrono::minutes(5);
    for (;;) {
      // Complete lines are dealt with before more is awaited. A piece without an end, left by a
      // kill in the middle of a line, is dropped when the pipe ends.
      const size_t end = received.find('\n');
      if (end == std::string::npos) {
        const auto due = std::min(killAt.value_or(giveUpAt), giveUpAt);
        // Rounded up, because poll takes whole milliseconds: 0.4 ms cut to 0 would look like a
        // timeout and kill too early. A time already past gives 0 below, not a negative number,
        // which would wait without limit.
        const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
        pollfd ready{pipe[0], POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(0, waitMs))) == 0) {
          kill(child, SIGKILL);
          killed = true;
          if (Clock::now() >= giveUpAt) {
            ++figures_.errorLines;
            fmt::print(stderr, "round {}: the game has stopped playing\n", round);
          } else {
            ++figures_.kills;
            if (!savedSeen) ++figures_.killsDuringSave;
          }
          // The kill is not repeated. The loop reads on, as the child may have written lines
          // before it died, and a "saved" among them still counts.
          killAt.reset();
          continue;
        }
        std::array<char, 4096> block{};
        const ssize_t count = read(pipe[0], block.data(), block.size());
        if (count <= 0) break;
        received.append(block.data(), static_cast<size_t>(count));
        continue;
      }
      const std::string line = received.substr(0, end);
      received.erase(0, end + 1);
      if (line.starts_with("error ")) {
        ++figures_.errorLines;
        fmt::print(stderr, "round {}: {}\n", round, line);
      } else if (line.starts_with("listed ")) {
        std::istringstream words(line.substr(7));
        std::string name;
        words >> name;
        for (int number = 0; words >> number;) listed[name].push_back(number);
      } else if (line == "saving") {
        // Both lists came before this line, so the designs of earlier rounds are compared before
        // the new save can touch the folder.
        check(round, listed);
        savingSince = Clock::now();
        if (!killTheSave) {
          // An hour is beyond the five minutes after which the round is given up, so this save has
          // all the time it needs.
          killAt = Clock::now() + std::chrono::hours(1);
        } else {
          std::uniform_real_distribution<double> share(0, 1);
          // If the last finished save took 0.2 s and the share is 0.25, the kill comes 50 ms after
          // the line was read.
          killAt = savingSince + std::chrono::duration_cast<Clock::duration>(saveTime_ * share(random_));
        }
      } else if (line.starts_with("saved ")) {
        const auto took = Clock::now() - savingSince;
        saveTime_ = std::chrono::duration_cast<std::chrono::duration<double>>(took);
        std::istringstream words(line.substr(6));
        std::string name;
        int number = 0;
        words >> name >> number;
        savedSeen = true;
        ++figures_.designsSaved;
        // The pictures are not read yet. Empty content marks a design whose first listing is still
        // to come, and check fills it in then.
        saved_[{name, number}] = {};
      } else if (line == "waiting") {
        // The save was over before its moment came. The waiting child must still be killed, or the
        // pipe would stay open; this counts as a kill only in a round that was meant to have one.
        if (!killed) {
          kill(child, SIGKILL);
          killed = true;
          if (killTheSave) ++figures_.kills;
        }
        killAt.reset();
      }
    }
    close(pipe[0]);
    // Collects the dead child, so that no process entries pile up over many rounds.
    waitpid(child, nullptr, 0);
  }

  const Figures& figures() const { return figures_; }
  double saveSeconds() const { return saveTime_.count(); }

 private:
  using Design = std::pair<std::string, int>;

  const Kind& kindNamed(const std::string& name) const { return name == kKinds[0].name ? kKinds[0] : kKinds[1]; }

  std::vector<std::string> contentOf(const Kind& kind, int number) const {
    std::vector<std::string> parts;
    for (int part = 0; part < kind.partCount; ++part) {
      const fs::path path = folder_ / kind.designs.pictureName(number, static_cast<SavedDesigns::Part>(part));
      std::error_code failure;
      // A missing picture reads as empty text, so its loss shows as a change from the content
      // kept.
      parts.push_back(fs::is_regular_file(path, failure) ? readFile(path).value_or("") : "");
    }
    return parts;
  }

  /// Every design that was saved is listed, with the pictures that it had at its first listing.
  void check(int round, const std::map<std::string, std::vector<int>>& listed) {
    for (auto& [design, content] : saved_) {
      const auto& numbers = listed.contains(design.first) ? listed.at(design.first) : std::vector<int>{};
      const std::vector<std::string> now = contentOf(kindNamed(design.first), design.second);
      const bool there = std::ranges::find(numbers, design.second) != numbers.end();
      // Content is empty only before the first listing, because contentOf returns one entry for
      // each part even if the file is missing. From then on the first content stays the measure
      // and is not replaced by a later one.
      if (!there || (!content.empty() && now != content)) {
        // A design is reported and counted once, however many later rounds find it lost or
        // changed.
        if (!lost_.insert(design).second) continue;
        ++figures_.designsLost;
        fmt::print(stderr, "round {}: {} {} is {}\n", round, design.first, design.second, there ? "changed" : "lost");
      }
      if (content.empty()) content = now;
    }
    for (const auto& [name, numbers] : listed) {
      for (const int number : numbers) {
        if (saved_.contains({name, number})) continue;
        // Saved whole by a round that was killed before it could say so.
        ++figures_.designsAdopted;
        saved_[{name, number}] = contentOf(kindNamed(name), number);
      }
    }
  }

  fs::path folder_;
  std::mt19937 random_;
  /// That of the last save that was not killed.
  std::chrono::duration<double> saveTime_{0.2};
  std::map<Design, std::vector<std::string>> saved_;
  std::set<Design> lost_;
  Figures figures_;
};

}  // namespace
}  // namespace glimmer

int main(int argc, char** argv) try {
  using namespace glimmer;
  if (argc < 2) throw std::invalid_argument("usage: kill_saves ROUNDS [SEED]");
  const int rounds = std::stoi(argv[1]);
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : 1;
  const TempFolder folder;
  Campaign campaign(folder.path(), seed);
  // Every fourth save may finish, so that designs pile up for the visits to check.
  for (int round = 0; round < rounds; ++round) campaign.playRound(round, round % 4 != 3);
  // One more round, whose visit checks what the one before it left behind. With ROUNDS at 8,
  // rounds 0 to 7 are played, of which 3 and 7 may finish their save, and then round 8, which may
  // too.
  campaign.playRound(rounds, false);
  const Figures& figures = campaign.figures();
  fmt::print(
      "rounds {}, kills {} ({} during a save), designs saved {} and adopted {}, designs lost {}, error lines {}, "
      "last save {:.2f} s\n",
      figures.rounds, figures.kills, figures.killsDuringSave, figures.designsSaved, figures.designsAdopted,
      figures.designsLost, figures.errorLines, campaign.saveSeconds());
  // Adopted designs do not count against the run: a kill may fall between the end of a save and
  // the line that reports it.
  return figures.designsLost == 0 && figures.errorLines == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
  fmt::print(stderr, "error: {}\n", fault.what());
  return EXIT_FAILURE;
}
