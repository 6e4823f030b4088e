/*
 * Turns a line of text into an image. Pango lays the letters out and measures the box they ink,
 * and an image is made to fit that box plus a margin. Cairo then paints straight into the image's
 * own pixels from back to front: glow, shadow, outline, white letters.
 */
#include "platform/graphics/Text.h"

#include <pango/pangocairo.h>

#include <filesystem>

#include "platform/core/Handle.h"

namespace glimmer {

namespace {

using Layout = Handle<PangoLayout, g_object_unref>;

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr double kOutlineWidth = 2.5;
constexpr double kGlowWidth = 6;
constexpr double kGlowStrength = 0.3;
// A stroke lies half outside the contour, so the glow reaches 3 pixels out and the outline 1.25,
// both within this margin.
constexpr int kMargin = 6;

Layout layOut(const std::string& text, const TextStyle& style) {
  const Handle<PangoContext, g_object_unref> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  // The stem turns "Name.ttf" into the family "Name".
  pango_font_description_set_family(font.get(), std::filesystem::path(style.font).stem().c_str());
  // Thin strokes drown in their outline at small sizes.
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
  // An absolute size counts in pixels, whatever resolution the font map assumes.
  pango_font_description_set_absolute_size(font.get(), style.size * PANGO_SCALE);

  Layout layout(pango_layout_new(context.get()));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

/// Fills the letters, or strokes their contour if given a width.
void paint(cairo_t* pen, PangoLayout* layout, Vec2 corner, Rgba colour, double width = 0, double strength = 1) {
  // Cairo stores blue where an Image has red.
  cairo_set_source_rgba(pen, colour.b / 255.0, colour.g / 255.0, colour.r / 255.0, colour.a / 255.0 * strength);
  cairo_move_to(pen, corner.x, corner.y);
  pango_cairo_layout_path(pen, layout);
  cairo_set_line_width(pen, width);
  (width > 0 ? cairo_stroke : cairo_fill)(pen);
}

}  // namespace

Image renderText(const std::string& text, const TextStyle& style) {
  const Layout layout = layOut(text, style);
  PangoRectangle ink{};
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  // Ink may start off the layout's origin. With `ink.x` at 2 the layout goes to column 4, and its
  // ink begins at column 6, just inside the margin.
  const Vec2 corner{kMargin - ink.x, kMargin - ink.y};

  // Even sides keep a centred label on whole pixels, where it is sharp.
  Image image((PixelSize(ink.width, ink.height) + 1) / 2 * 2 + 2 * kMargin);
  const Handle<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(&image.at(0, 0).r, CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                          image.width() * static_cast<int>(sizeof(Rgba))));
  const Handle<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
  // Mitred joins would send spikes out of sharp corners.
  cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);

  if (style.glow) paint(pen.get(), layout.get(), corner, *style.glow, kGlowWidth, kGlowStrength);
  // The style's y counts up but Cairo's counts down, so an offset of (2, -3) lands 2 pixels right
  // and 3 lower.
  if (style.shadow) paint(pen.get(), layout.get(), corner + *style.shadow * Vec2(1, -1), kBlack);
  if (style.outline) paint(pen.get(), layout.get(), corner, *style.outline, kOutlineWidth);
  // Painted last, to cover the inner half of the outline's stroke.
  paint(pen.get(), layout.get(), corner, kWhite);
  cairo_surface_flush(surface.get());
  return image;
}

}  // namespace glimmer
