/*
 * Pictures the studio with hair, lenses and each kind of make-up. For make-up that is stroked on,
 * one picture is taken mid-stroke, after which the stroke is finished so that the colour is
 * complete for the pictures that follow.
 */
#include <fmt/core.h>

#include "Album.h"
#include "harness/StudioPlayer.h"

namespace glimmer {

namespace {

/// Stops part of the way, so that the picture shows the colour ending under the tool's tip.
void snapMidStroke(Game& game, Album& album, StudioTool tool, const std::string& name) {
  const std::vector<Vec2> path = StudioPlayer::pathOver(tool);
  // The mean of the first two and last two points stands for the middle of the area. The path
  // needs at least two points.
  const Vec2 middle = (path.front() + path[path.size() - 2] + path[1] + path.back()) / 4.0f;
  game.press(StudioPlayer::kToolRest);
  // The finger enters 30 to the left of the path's start, at middle height, and halts 20 short of
  // the middle for the lipstick or 90 for other tools.
  game.stroke({{path.front().x - 30, middle.y}, middle - Vec2(tool == StudioTool::Lipstick ? 20 : 90, 0)});
  game.wait(0.5s);
  album.snap(name);
  // The finger is still down, so this goes on with the same stroke over the whole path.
  game.stroke(path);
  game.lift();
  game.wait(0.6s);
}

void tourStudio(Game& game, Album& album) {
  StudioPlayer player(game);
  game.open(Destination::Studio);
  album.snap("studio");
  player.choose(StudioTool::Hair, 4);
  player.slideHue(0.75f);
  album.snap("studio-hair");
  player.choose(StudioTool::EyeLens, 2);
  album.snap("studio-lens");
  player.choose(StudioTool::Lipstick, 2);
  // Taken after the choice and before any stroke, so the lips are still bare of the new colour.
  album.snap("studio-lipstick-waits");
  snapMidStroke(game, album, StudioTool::Lipstick, "studio-lipstick");
  for (const auto& [tool, name] :
       {std::pair{StudioTool::EyeShadow, "shadow"}, {StudioTool::EyeLash, "lash"}, {StudioTool::Blush, "blush"}}) {
    player.choose(tool, 4);
    snapMidStroke(game, album, tool, fmt::format("studio-{}", name));
  }
  album.snap("studio-complete");
}

const bool kEntered = Album::addTour("studio", tourStudio);

}  // namespace

}  // namespace glimmer
