/*
 * Measures single actions inside a running game: a paint stroke, a change of paint, the makeup
 * export, rubbing a mask and saving a design. Each measurement builds its own Rig, uses a harness
 * player to bring the game to the right state, and repeats the action inside medianOf(). The paint
 * and rubbing measurements throw if the action turns out to have had nothing to work with.
 */
#include <stdexcept>

#include "Benchmarks.h"
#include "Figures.h"
#include "Rig.h"
#include "Timing.h"
#include "harness/NecklacePlayer.h"
#include "harness/ShoePlayer.h"
#include "harness/SpaPlayer.h"
#include "harness/StudioPlayer.h"

namespace glimmer {

namespace {

constexpr int kMoves = 51;
constexpr int kTries = 7;
constexpr Vec2 kMove{100, 0};
constexpr int kItem = 2;

constexpr std::pair<StudioTool, const char*> kPaints[]{{StudioTool::Lipstick, "Lipstick"},
                                                       {StudioTool::EyeShadow, "EyeShadow"},
                                                       {StudioTool::EyeLash, "EyeLash"},
                                                       {StudioTool::Blush, "Blush"}};

// Sends the move straight to input() for touch 0, so only the work done within that call is timed.
double timeOfMoveTo(Vec2 point) {
  return timeOf([&] { input().touchMoved(0, point); });
}

// The layer belongs to the running scene, so the reference holds only while the studio stays open.
DrawMakeover& enterStudio(Game& game) {
  game.open(Destination::Studio);
  game.wait(5s);
  return *game.scene<DrawMakeover>();
}

/// Every move paints a layer that has just been cleared, and every source is read from its file.
void measurePaint(benchmark::State& run, StudioTool tool) {
  Rig rig;
  Game& game = rig.game;
  DrawMakeover& painting = enterStudio(game);
  const PaintTool& paint = *paintTool(tool);
  StudioPlayer(game).choose(tool, kItem);

  const std::vector<Vec2> path = StudioPlayer::pathOver(tool);
  // Takes x from the first point of the path and y halfway between its ends: {100, 400} and {300,
  // 440} would give {100, 420}.
  const Vec2 start = (path.front() + path.back()) / 2.0f * Vec2(0, 1) + path.front() * Vec2(1, 0);
  game.press(StudioPlayer::kToolRest);
  std::vector<double> changes;
  kPaintMove.record(run, medianOf(run, [&] {
                      game.wait(1.1s);
                      textures().clear();
                      bool changed = false;
                      changes.push_back(timeOf([&] { changed = (painting.*paint.change)(paint.paintPicture(kItem)); }));
                      // If the change failed or another layer were active, the stroke below would
                      // time the wrong work, so the run ends here.
                      if (!changed || painting.Paint_Mode != paint.layer)
                        throw std::runtime_error("nothing is painted");

                      // The finger goes to the start untimed, and the layer is cleared only after
                      // that, so whatever this move paints is gone before the timed one.
                      game.move(start);
                      (painting.*paint.clear)();
                      return timeOfMoveTo(start + kMove);
                    }));
  kPaintSourceChange.record(run, median(changes));
}

void measureExport(benchmark::State& run) {
  Rig rig;
  const DrawMakeover& painting = enterStudio(rig.game);
  StudioPlayer(rig.game).doWholeMakeover();
  kExport.record(run, medianOf(run, [&] { return timeOf([&] { painting.Take_ScreenShot(); }); }));
}

/// To and fro on one line, which never completes the mask.
void measureRubbing(benchmark::State& run) {
  constexpr Vec2 kOnHerCheek{330, 330};
  Rig rig;
  SpaPlayer player(rig.game);
  player.enter();
  player.pickUp("SV_redbrush.png");
  kRubbingMove.record(run, medianOf(run, [&] {
                        // Going back to the cheek is untimed; each sample is one forward stroke of
                        // 100 points.
                        rig.game.move(kOnHerCheek);
                        return timeOfMoveTo(kOnHerCheek + kMove);
                      }));
  if (!player.holdsTool()) throw std::runtime_error("the brush has left the hand");
}

void measureSave(benchmark::State& run, Destination scene, const std::function<void(Game&)>& designAndSave) {
  Rig rig;
  kSave.record(run, medianOf(run, [&] {
                 // Opening the design scene stays outside timeOfSceneChange(), which is handed
                 // only the designing and saving.
                 rig.game.open(scene);
                 return rig.timeOfSceneChange([&] { designAndSave(rig.game); });
               }));
}

void saveNecklace(Game& game) {
  NecklacePlayer player(game);
  player.design();
  player.save();
}

void saveShoes(Game& game) { ShoePlayer(game).designAndSave(); }

}  // namespace

void addActionBenchmarks() {
  using benchmark::State;
  for (const auto& [tool, name] : kPaints) {
    addBenchmark(std::string("Action/") + name, kMoves, [tool = tool](State& run) { measurePaint(run, tool); });
  }
  addBenchmark("Action/MakeupExport", kTries, measureExport);
  addBenchmark("Action/MaskRubbing", kMoves, measureRubbing);
  addBenchmark("Action/SaveNecklace", kTries,
               [](State& run) { measureSave(run, Destination::NecklaceDesign, saveNecklace); });
  addBenchmark("Action/SaveShoes", kTries, [](State& run) { measureSave(run, Destination::ShoeDesign, saveShoes); });
}

}  // namespace glimmer
