/*
 * Turns PNG files into premultiplied images and back. Loading reads the whole file, decodes it and
 * multiplies the colours by their alpha, unless a text in the file says that this is done already.
 * Saving packs one row at a time for the codec, whose output gathers in a string, and hands that
 * to writeFile only once it is complete. Codec errors travel up as numbers and are logged with the
 * file's name in loadPng and savePng.
 */
#include "platform/graphics/Png.h"

#include <spng.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace {

using Codec = Handle<spng_ctx, spng_ctx_free>;

constexpr std::uint32_t kLargestSide = 4096;
constexpr char kPremultipliedMark[] = "Premultiplied alpha";

// Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. An invisible pixel
// becomes four zeros, which Image::paintedArea counts on.
Rgba premultiplied(Rgba pixel) {
  if (pixel.a == 255) return pixel;
  if (pixel.a == 0) return {};
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Rgba straight(Rgba pixel) {
  if (pixel.a == 255 || pixel.a == 0) return pixel;
  const auto scaled = [&](int channel) {
    // A channel above its alpha would pass 255 and wrap: 130 at alpha 128 gives 259. Otherwise
    // `premultiplied` undoes this: 100 at alpha 128 becomes 199, and that becomes 100 again.
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

bool markedPremultiplied(spng_ctx* codec) {
  spng_text text{};
  std::uint32_t count = 1;
  // The keyword alone decides. In a file without text the call fails, which counts as unmarked.
  return spng_get_text(codec, &text, &count) == 0 && std::strcmp(text.keyword, kPremultipliedMark) == 0;
}

int markPremultiplied(spng_ctx* codec, spng_text& text, std::string& value) {
  std::ranges::copy(kPremultipliedMark, text.keyword);
  text.type = SPNG_TEXT;
  text.text = value.data();
  text.length = value.size();
  return spng_set_text(codec, &text, 1);
}

/// Returns 0 or the codec's error, as does `encode`.
int decode(const std::string& bytes, Image& image) {
  // Every chunk has a checksum of its own.
  const Codec codec(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
  // Must come before the header is read, so that a larger picture is refused there, before memory
  // is taken for it. At the limit the pixels take 4096 * 4096 * 4 bytes, or 64 MiB.
  spng_set_image_limits(codec.get(), kLargestSide, kLargestSide);
  spng_set_png_buffer(codec.get(), bytes.data(), bytes.size());
  spng_ihdr header{};
  if (const int error = spng_get_ihdr(codec.get(), &header)) return error;

  image = Image({header.width, header.height});
  const auto pixels = image.pixels();
  const int error =
      spng_decode_image(codec.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
  // Multiplying marked pixels a second time would darken them.
  if (error == 0 && !markedPremultiplied(codec.get())) std::ranges::transform(pixels, pixels.begin(), premultiplied);
  return error;
}

void packRow(std::span<const Rgba> row, PngAlpha alpha, std::vector<std::uint8_t>& packed) {
  if (alpha == PngAlpha::Premultiplied) {
    std::memcpy(packed.data(), row.data(), row.size_bytes());
    return;
  }
  std::uint8_t* next = packed.data();
  for (const Rgba pixel : row) {
    // Without alpha the premultiplied colour is stored as it stands, which is how the pixel looks
    // on black.
    const Rgba stored = alpha == PngAlpha::Straight ? straight(pixel) : pixel;
    *next++ = stored.r;
    *next++ = stored.g;
    *next++ = stored.b;
    if (alpha == PngAlpha::Straight) *next++ = stored.a;
  }
}

int append(spng_ctx*, void* bytes, void* data, size_t length) {
  static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), length);
  return 0;
}

int encode(const Image& image, PngAlpha alpha, std::string& bytes) {
  const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER));
  spng_set_png_stream(codec.get(), append, &bytes);
  // Pictures are saved while the player waits, and this is about nine times as fast as the default.
  spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
  spng_set_option(codec.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);

  spng_ihdr header{};
  header.width = image.width();
  header.height = image.height();
  header.bit_depth = 8;
  header.color_type = alpha == PngAlpha::None ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  int error = spng_set_ihdr(codec.get(), &header);

  // The codec refers to these until it has written them.
  spng_text mark{};
  std::string markValue = "yes";
  if (error == 0 && alpha == PngAlpha::Premultiplied) error = markPremultiplied(codec.get(), mark, markValue);

  // The first call takes no pixels and only prepares for the rows below, so one packed row is
  // enough instead of a second copy of the picture. The last row also ends the file.
  constexpr int kRowByRow = SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE;
  if (error == 0) error = spng_encode_image(codec.get(), nullptr, 0, SPNG_FMT_PNG, kRowByRow);
  std::vector<std::uint8_t> packed(static_cast<size_t>(image.width()) * (alpha == PngAlpha::None ? 3 : 4));
  for (int y = 0; error == 0 && y < image.height(); ++y) {
    packRow(image.row(y), alpha, packed);
    error = spng_encode_row(codec.get(), packed.data(), packed.size());
  }
  // The codec reports the end of the image after the last row, which is success here.
  return error == SPNG_EOI ? 0 : error;
}

}  // namespace

std::optional<Image> loadPng(const std::filesystem::path& file) {
  const auto bytes = readFile(file);
  if (!bytes) return std::nullopt;
  Image image;
  if (const int error = decode(*bytes, image)) {
    logError("{} is damaged: {}", file.string(), spng_strerror(error));
    return std::nullopt;
  }
  return image;
}

bool savePng(const Image& image, const std::filesystem::path& file, PngAlpha alpha) {
  std::string bytes;
  if (const int error = encode(image, alpha, bytes)) {
    logError("cannot encode {}: {}", file.string(), spng_strerror(error));
    return false;
  }
  return writeFile(file, bytes);
}

}  // namespace glimmer
