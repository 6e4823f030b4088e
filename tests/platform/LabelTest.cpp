/*
 * Draws lettering into images and judges it by its ink, as no text can be read back from pixels.
 * The helpers reduce an image to runs of inked columns or recognise the frame drawn for a letter
 * without a font. With them the tests cover the game's translations, joined scripts and outlines.
 */
#include "platform/scene/Label.h"

#include "PlatformTest.h"
#include "platform/storage/PropertyList.h"

namespace glimmer {

namespace {

using LabelTest = PlatformTest;

Image lettering(const std::string& text) { return renderText(text, {"Arial.ttf", 40}); }

/// The runs of columns that hold ink, as their widths from left to right.
std::vector<int> inkRuns(const std::string& text) {
  const Image image = lettering(text);
  std::vector<int> runs;
  bool inRun = false;
  for (int x = 0; x < image.width(); ++x) {
    bool inked = false;
    // Alpha of 100 or less counts as empty, so faint smoothed edges do not bridge a gap between
    // letters.
    for (int y = 0; y < image.height(); ++y) inked |= image.at(x, y).a > 100;
    // A new run must be pushed before the next line, which needs a last element. Columns empty,
    // ink, ink, empty, ink give {2, 1}.
    if (inked && !inRun) runs.push_back(0);
    if (inked) ++runs.back();
    inRun = inked;
  }
  return runs;
}

/// A letter that no font has is drawn as a frame round its number.
bool hasAFrame(const Image& image) {
  const Rect ink = image.paintedArea();
  // This code point is unassigned. The numbers inside two frames differ, so only the ink's size
  // and its topmost row are compared.
  const Image frame = lettering("\u0378");
  const auto top = [](const Image& of) {
    const auto row = of.row(static_cast<int>(of.paintedArea().origin.y));
    return std::vector(row.begin(), row.end());
  };
  return ink.size == frame.paintedArea().size && top(image) == top(frame);
}

TEST_F(LabelTest, EveryLetterOfTheElevenLanguagesHasAFont) {
  // A check on the helper itself: if it failed to know a frame, the expectations below would pass
  // for nothing.
  ASSERT_TRUE(hasAFrame(lettering("\u0379")));
  const PropertyList texts = PropertyList::load("MultiLanguage.plist").value();
  for (const char* key : {"Loading", "Necklace", "Spa", "Shoes", "Makeup", "Camera", "Dressup"}) {
    for (const int language : {2, 10, 13, 15, 19, 21, 26, 29, 34, 41, 54}) {
      const std::string text = texts.text(key, language);
      EXPECT_FALSE(lettering(text).paintedArea().empty()) << key << " in language " << language;
      // Walks the UTF-8 text one code point at a time by moving end past continuation bytes, those
      // of the form 10xxxxxx. For a three-byte letter at 0, end goes from 1 to 3 and the next
      // begins at 3. The string's closing zero stops the last search.
      for (size_t begin = 0, end = 1; begin < text.size(); begin = end++) {
        while ((text[end] & 0xc0) == 0x80) ++end;
        EXPECT_FALSE(hasAFrame(lettering(text.substr(begin, end - begin)))) << text;
      }
    }
  }
}

TEST_F(LabelTest, ArabicIsJoinedAndRunsFromRightToLeft) {
  // A thin upright letter that joins nothing after it, then three that join.
  const std::vector<int> runs = inkRuns("\u0627\u0633\u0645\u0643");
  ASSERT_EQ(runs.size(), 2u);
  // The thin first letter must be the last run, at the right. Unjoined letters would have given
  // more than two runs.
  EXPECT_GT(runs.front(), 4 * runs.back());
}

TEST_F(LabelTest, DevanagariFormsConjunctsAndKoreanSyllablesStandSideBySide) {
  // The first string has a joining sign between the same two consonants, so they merge into a
  // narrower shape.
  EXPECT_LT(lettering("क्ष").width(), lettering("कष").width() * 0.75);
  EXPECT_GT(lettering("카메라").width(), lettering("카").width() * 2);
}

TEST_F(LabelTest, LetteringIsWhiteInsideAnOutlineOfItsOwnColour) {
  stage()
      .addChild(std::make_unique<Label>("I", TextStyle{.font = "Arial", .size = 80, .outline = kRed}))
      .setPosition(kDesignCentre);
  const Image screen = Game::screen();
  EXPECT_EQ(pixelAt(screen, kDesignCentre), (Rgba{255, 255, 255, 255}));
  const Rect ink = screen.paintedArea();
  const Rgba rim = pixelAt(screen, {ink.origin.x, kDesignCentre.y});
  // The outermost column may be only partly covered, so its own alpha serves as the measure:
  // premultiplied pure red has red equal to alpha.
  EXPECT_EQ(rim, (Rgba{rim.a, 0, 0, rim.a}));
}

}  // namespace

}  // namespace glimmer
