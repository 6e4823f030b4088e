/*
 * Times how long scenes take to come up, either with the texture cache cleared or straight from a
 * visit to the studio. Apart from the title, each measurement first plays the game through once,
 * which leaves the saved designs that copyDesign() multiplies, and then repeats the change in the
 * same Rig.
 */
#include <filesystem>

#include "Benchmarks.h"
#include "Figures.h"
#include "Rig.h"
#include "Timing.h"
#include "common/SavedDesigns.h"
#include "harness/PlayThrough.h"
#include "harness/StudioPlayer.h"

namespace glimmer {

namespace {

using enum Destination;

constexpr int kBuilds = 7;
constexpr int kManyDesigns = 99;

/// With none of its pictures in memory.
double timeOfBuild(Rig& rig, Destination scene) {
  // Another scene is opened first so that the timed step is a real change; for the hub that is the
  // title. The cache is cleared afterwards, since this detour may load pictures itself.
  rig.game.open(scene == Hub ? Title : Hub);
  textures().clear();
  return rig.timeOfSceneChange([&] {
    navigateTo(scene, Transition::None);
    rig.game.step();
  });
}

/// The skeleton is read once in a run, so only the first title is a cold one.
void measureTitle(benchmark::State& run) {
  kBuild.record(run, medianOf(run, [] {
                  Rig rig;
                  return rig.timeOfSceneChange([&] { rig.game.wait(1s); });
                }));
}

void measureBuild(benchmark::State& run, Destination scene) {
  Rig rig;
  rig.playThrough();
  kBuild.record(run, medianOf(run, [&] { return timeOfBuild(rig, scene); }));
}

void copyDesign(const SavedDesigns& designs, std::initializer_list<SavedDesigns::Part> parts) {
  // Runs from 1 to 98, which with the original makes 99 designs. std::filesystem::copy throws if
  // the target exists, so call this once for each set in a Rig.
  for (int copy = 1; copy < kManyDesigns; ++copy) {
    for (const SavedDesigns::Part part : parts) {
      std::filesystem::copy(designs.picturePath(PlayThrough::kDesign, part),
                            designs.picturePath(PlayThrough::kDesign + copy, part));
    }
  }
}

void measureFullWardrobe(benchmark::State& run) {
  using enum SavedDesigns::Part;
  Rig rig;
  rig.playThrough();
  copyDesign(SavedDesigns::necklaces, {Thumb});
  // Three pictures for each of 98 copies make 294 files, on top of 98 for the necklaces.
  copyDesign(SavedDesigns::shoes, {Thumb, BehindFeet, OverFeet});
  kBuild.record(run, medianOf(run, [&] { return timeOfBuild(rig, DressUp); }));
}

void measureStudioToDressUp(benchmark::State& run) {
  Rig rig;
  rig.playThrough();
  kStudioToDressUp.record(run, medianOf(run, [&] {
                            rig.game.open(Studio);
                            rig.game.wait(5s);
                            return rig.timeOfSceneChange([&] { StudioPlayer(rig.game).goToDressUp(); });
                          }));
}

}  // namespace

void addBuildBenchmarks() {
  for (const Destination scene : kScenes) {
    addBenchmark(std::string("Build/") + nameOf(scene), kBuilds,
                 [=](benchmark::State& run) { scene == Title ? measureTitle(run) : measureBuild(run, scene); });
  }
  addBenchmark("Build/DressUp,99Designs", kBuilds, measureFullWardrobe);
  addBenchmark("Build/StudioToDressUp", kBuilds, measureStudioToDressUp);
}

}  // namespace glimmer
