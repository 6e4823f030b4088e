#pragma once

#include <array>
#include <optional>

#include "accessories/NecklaceTool.h"
#include "accessories/ThumbPager.h"

namespace glimmer {

/// The four tool buttons, and the strip that shows the chosen tool's items. It opens on the chains.
/// Its sprites are children of the scene's layer, because the gem popup lies between the thumbnails and the arrows.
class NecklaceStrip {
 public:
  explicit NecklaceStrip(Node& layer);

  NecklaceTool tool() const { return selectedTool; }
  std::optional<NecklaceTool> toolAt(Vec2 point) const;
  /// Rocks the tool's button and shows its first page.
  void selectTool(NecklaceTool tool);

  std::optional<ThumbPager::Arrow> arrowAt(Vec2 point) const { return pager_.arrowAt(point); }
  void turnPage(ThumbPager::Arrow arrow);

  /// Finds an item of the tool on view.
  std::optional<int> itemAt(Vec2 point) const { return pager_.itemAt(point); }
  /// Rocks the thumbnail of an item of the tool on view, until another of that tool is marked.
  void markChosen(int item);

  // Stones and decorations are dragged out of the strip by their thumbnails.
  void carry(NecklaceTool tool, int item, Vec2 point);
  Rect boxOf(NecklaceTool tool, int item) const { return thumb(tool, item).boundingBox(); }
  void sendHome(NecklaceTool tool, int item);
  /// For a thumbnail that seems to stay on the chain: it shows again only when it is home.
  void sendHomeUnseen(NecklaceTool tool, int item);

 private:
  void createTool(Node& layer, NecklaceTool tool);
  void showFrames();
  Sprite& thumb(NecklaceTool tool, int item) const { return *thumbs_[indexOf(tool)][item - 1]; }

  ThumbPager pager_;
  std::array<Sprite*, std::size(kNecklaceTools)> toolButtons{};
  std::array<Sprite*, ThumbPager::kColumns> stripFrames{};
  std::array<ThumbPager::Thumbs, std::size(kNecklaceTools)> thumbs_;
  NecklaceTool selectedTool = NecklaceTool::Chains;
};

}  // namespace glimmer
