/*
 * Reads a particle description into a recipe, with defaults for what it leaves out. Without a
 * texture nothing else is read, and the zero duration, rate and burst emit nothing.
 */
#include "platform/scene/ParticleRecipe.h"

#include <cstdlib>

#include "platform/graphics/TextureCache.h"
#include "platform/storage/PropertyList.h"

namespace glimmer {

namespace {

/// From "#rrggbb".
glm::vec3 colourOf(const std::string& text) {
  // "#ff8000" gives about (1, 0.5, 0); text without the leading sign gives white.
  const unsigned long bits = text.starts_with('#') ? std::strtoul(&text[1], nullptr, 16) : 0xffffff;
  return glm::vec3(bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& name) {
  ParticleRecipe recipe;
  const auto list = PropertyList::load(name);
  if (list) recipe.texture = textures().get(list->text("texture"));
  if (!recipe.texture) {
    recipe.duration = 0;
    return recipe;
  }

  const auto number = [&](const char* key, size_t index = 0) { return list->number(key, index).value_or(0); };
  const auto range = [&](const char* key) { return Range{number(key, 0), number(key, 1)}; };

  for (const std::string& colour : list->items("colours")) recipe.colours.push_back(colourOf(colour));
  // One white entry keeps the list from being empty.
  if (recipe.colours.empty()) recipe.colours.emplace_back(1);
  // Stays optional, unlike the numbers that fall back to 0: a missing duration means endless
  // emission, not none.
  recipe.duration = list->number("duration");
  recipe.rate = number("rate");
  recipe.burst = number("burst");
  recipe.gravity = {number("gravity", 0), number("gravity", 1)};
  recipe.drag = number("drag");
  recipe.sway = number("sway");
  recipe.fadeIn = number("fadeIn");
  recipe.fadeOut = number("fadeOut");
  recipe.life = range("life");
  recipe.x = range("x");
  recipe.y = range("y");
  recipe.angle = range("angle");
  recipe.speed = range("speed");
  recipe.startSize = range("startSize");
  // Set only when the file names it, so a missing end size differs from one of 0.
  if (list->number("endSize")) recipe.endSize = range("endSize");
  recipe.rotation = range("rotation");
  recipe.spin = range("spin");
  return recipe;
}

}  // namespace glimmer
