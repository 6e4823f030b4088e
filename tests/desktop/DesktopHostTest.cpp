/*
 * Tests three desktop services: copying a screenshot to the gallery, choosing a language from the
 * environment, and filtering what reaches standard error. The gallery test reads its copies back
 * and looks at single pixels, while the others set variables or capture the stream around a host.
 */
#include "desktop/DesktopHost.h"

#include "PlatformTest.h"
#include "desktop/ConsoleLog.h"
#include "desktop/Gallery.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace {

using GalleryTest = PlatformTest;

TEST_F(GalleryTest, PhotosTakenInOneSecondAreAllKeptUprightAndInTheProportionsThatThePlayerSaw) {
  const TempFolder pictures;
  // Red comes twice, so even two identical pictures taken within a second must stay two files.
  const std::array skies{kRed, kGreen, kRed};
  std::vector<std::filesystem::path> copies;
  for (const Rgba sky : skies) {
    Image screenshot({6, 8});
    std::ranges::fill(screenshot.pixels(), kBlue);
    // The first 24 pixels are the upper four rows of six, so in an upright photo the top left has
    // the sky's colour and the bottom right stays blue.
    std::ranges::fill(screenshot.pixels().first(24), sky);
    copies.push_back(addToGallery(picture("shot.png", screenshot), pictures.path() / "not there/yet").value());
  }
  EXPECT_EQ(namesIn(pictures.path() / "not there/yet").size(), skies.size());
  for (size_t i = 0; i < skies.size(); ++i) {
    EXPECT_THAT(copies[i].filename(), testing::MatchesRegex(R"(Glimmerlane_[0-9]{4}-[0-9_-]+\.png)"));
    const Image photo = loadPng(copies[i]).value();
    ASSERT_EQ(photo.size(), PixelSize(768, 1280));
    EXPECT_EQ(photo.at(0, 0), skies[i]);
    EXPECT_EQ(photo.at(767, 1279), kBlue);
  }
}

TEST_F(GalleryTest, AMissingScreenshotOrAFolderThatCannotBeMadeIsReported) {
  EXPECT_FALSE(addToGallery(game.dataFolder() / "absent.png", game.dataFolder()));
  // A folder cannot be made beneath a plain file.
  EXPECT_FALSE(addToGallery(block({6, 8}), file("a file", "") + "/gallery"));
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("absent.png"), HasSubstr("a file/gallery")));
}

TEST(DesktopHostTest, TheLanguageIsThatOfTheFirstLocaleVariableThatIsSet) {
  // The order of rank is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and an empty variable counts as
  // unset. Of a list such as nl:en the first entry wins, and de_DE.UTF-8 is cut to de.
  const struct {
    const char *language, *all, *messages, *lang, *code;
  } cases[]{{"", "", "", "de_DE.UTF-8", "de"},
            {"", "", "ko_KR", "de_DE", "ko"},
            {"", "ru", "ko_KR", "de_DE", "ru"},
            {"nl:en", "ru", "ko", "de_DE", "nl"},
            {"", "", "", "", ""}};
  for (const auto& [language, all, messages, lang, code] : cases) {
    setenv("LANGUAGE", language, 1);
    setenv("LC_ALL", all, 1);
    setenv("LC_MESSAGES", messages, 1);
    setenv("LANG", lang, 1);
    EXPECT_EQ(DesktopHost("gallery").languageCode(), code);
  }
}

TEST(ConsoleLogTest, StandardErrorGetsFailuresAlwaysAndAllElseOnlyWhenVerbose) {
  const auto printed = [](bool verbose) {
    testing::internal::CaptureStderr();
    {
      const ConsoleLog log(verbose);
      // This goes straight to the stream and not through the logger, and is still dropped unless
      // verbose.
      std::fputs("a library's remark\n", stderr);
      DesktopHost host("gallery");
      demoClass::My_LanguageCodeIs(54);
      logError("it broke");
    }
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(printed(false), "error: it broke\n");
  EXPECT_EQ(printed(true), "a library's remark\nhost: call_multilang 54\nerror: it broke\n");
}

}  // namespace

}  // namespace glimmer
