/*
 * Feeds command lines to the parser, which gives either the options or an exit status as an int.
 * Asking a variant for the wrong one throws, so each std::get also checks which outcome came.
 */
#include "desktop/Options.h"

#include "GameTest.h"

namespace glimmer {

namespace {

using OptionsTest = GameTest;

std::variant<Options, int> parse(std::vector<const char*> words) {
  // The first argument of a command line is the program's own name.
  words.insert(words.begin(), "glimmerlane");
  return parseOptions(static_cast<int>(words.size()), words.data());
}

TEST_F(OptionsTest, EachOptionReplacesItsDefault) {
  const auto defaults = std::get<Options>(parse({}));
  EXPECT_FALSE(defaults.size || defaults.verbose);
  EXPECT_EQ(defaults.dataFolder.filename(), "glimmerlane");
  EXPECT_EQ(defaults.galleryFolder.filename(), "Glimmerlane");

  // A value may follow as a separate word or after an equals sign, and both forms are given here.
  const auto given =
      std::get<Options>(parse({"--size", "300x500", "--data-dir", "my data", "--gallery-dir=/photos", "--verbose"}));
  EXPECT_EQ(given.size, PixelSize(300, 500));
  EXPECT_EQ(given.dataFolder, "my data");
  EXPECT_EQ(given.galleryFolder, "/photos");
  EXPECT_TRUE(given.verbose);
}

TEST_F(OptionsTest, ABadOptionGetsOneLineThatNamesItAndAFailingStatus) {
  // The first word of each case must appear in the message. The sizes cover a missing value, a
  // missing height, a zero width, trailing text and numbers that are too large, the last of them
  // even for a 32-bit int.
  const std::vector<const char*> cases[]{{"--fullscreen"},
                                         {"stray"},
                                         {"--size"},
                                         {"--size", "300"},
                                         {"--size", "0x500"},
                                         {"--size", "300x500x2"},
                                         {"--size", "300x99999"},
                                         {"--size", "99999999999x500"},
                                         {"--data-dir", ""}};
  for (const auto& words : cases) {
    EXPECT_NE(std::get<int>(parse(words)), 0) << words.back();
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::AllOf(HasSubstr(words.front()), Not(HasSubstr("\n")))));
  }
}

TEST_F(OptionsTest, HelpIsASuccess) {
  testing::internal::CaptureStdout();
  const auto outcome = parse({"--help"});
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("--gallery-dir DIR"));
  EXPECT_EQ(std::get<int>(outcome), 0);
}

}  // namespace

}  // namespace glimmer
