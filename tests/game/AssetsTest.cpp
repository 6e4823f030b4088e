#include <fmt/core.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <set>

#include "GameTest.h"
#include "harness/DressUpPlayer.h"
#include "harness/NecklacePlayer.h"
#include "harness/PlayThrough.h"
#include "harness/ShoePlayer.h"
#include "harness/SpaPlayer.h"
#include "harness/StudioPlayer.h"
#include "platform/audio/MixerSpeaker.h"

namespace glimmer {

namespace {

namespace fs = std::filesystem;

/// A copy of the assets that no other process reads, and the kernel's word on which of them have been opened.
class WatchedAssets {
 public:
  WatchedAssets() {
    fs::copy(Game::assetFolder(), folder());
    inotify_add_watch(watch_, folder().c_str(), IN_OPEN);
  }
  ~WatchedAssets() { close(watch_); }

  const fs::path& folder() const { return copy_.path(); }

  /// Since the last call.
  std::vector<std::string> takeOpened() const {
    std::vector<std::string> names;
    alignas(inotify_event) char events[4096];
    for (ssize_t size = 0; (size = read(watch_, events, sizeof events)) > 0;) {
      for (const char* next = events; next < events + size;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(next);
        if (event.len > 0) names.emplace_back(event.name);
        next += sizeof event + event.len;
      }
    }
    return names;
  }

 private:
  TempFolder copy_;
  int watch_ = inotify_init1(IN_NONBLOCK);
};

/// The number of things whose pictures are shipped, counting from 1.
int countShipped(const std::function<std::string(int)>& pictureOf) {
  int count = 0;
  while (fs::exists(Game::assetFolder() / pictureOf(count + 1))) ++count;
  return count;
}

/// A player who tries everything. What is missing or does not decode is logged as soon as a scene asks for it.
class AssetsTest : public GameTest {
 protected:
  void tryTheTitle() {
    way.goTo(Destination::Title);
    game.wait(3s);
    for (const char* button : {"M_sound_on.png", "M_vocal_on.png"}) game.tapOn(button);
    game.tap({260, 400});
    game.wait(120s);
  }

  void tryEveryNecklacePiece() {
    way.goTo(Destination::NecklaceDesign);
    NecklacePlayer player(game);
    const auto countOf = [](NecklaceTool tool) { return countShipped(std::bind_front(thumbPicture, tool)); };
    const auto takeOff = [&] { player.dragSlot(NecklacePlayer::kLeftSlots[0], NecklacePlayer::kOffTheChain); };
    const int chains = countOf(NecklaceTool::Chains);
    const int stones = countOf(NecklaceTool::Stones);

    for (int pendant = countOf(NecklaceTool::Pendants); pendant > 0; --pendant) player.pickPendant(pendant);
    // The gem popup has close-ups of the chain, the stone and the gem.
    for (int gem = countShipped(gemPicture); gem > 0; --gem) {
      player.pickChain(1 + gem % chains);
      player.addStone(1 + gem % stones, gem, NecklacePlayer::kLeftSide);
      takeOff();
    }
    for (int decoration = countOf(NecklaceTool::Decorations); decoration > 0; --decoration) {
      player.addDecoration(decoration, NecklacePlayer::kLeftSlots[0]);
    }
  }

  /// The category that is open at the start belongs last: it has its say only when it is opened again.
  template <class Player, class Kind>
  void pickEveryItem(Player player, std::initializer_list<Kind> categories) {
    for (const Kind category : categories) {
      const int count = countShipped(std::bind_front(Player::tileOf, category));
      for (int item = 1; item <= count; ++item) player.pick(category, item);
    }
  }

  void tryEveryShoe() {
    using enum ShoePlayer::Category;
    way.goTo(Destination::ShoeDesign);
    pickEveryItem(ShoePlayer(game), {Belt, ClipArt, Model});
  }

  void tryEveryOutfit() {
    way.goTo(Destination::DressUp);
    DressUpPlayer(game).waitForStart();
    pickEveryItem(DressUpPlayer(game), {Category::Muffler, Category::Hair, Category::Dress});
  }

  /// The dress-up has its own picture of each lens.
  void tryAllMakeup() {
    for (int item = countShipped([](int lens) { return fmt::format("Makeup_EyeBall_Thumb_{}.png", lens); }); item > 0;
         --item) {
      way.goTo(Destination::Studio);
      StudioPlayer player(game);
      for (const StudioTool tool : kTools) player.choose(tool, item);
      player.pickTool(StudioTool::Hair);
      player.goToDressUp();
    }
  }

  /// Of a pair, only the one that is picked up first is sure to be spoken of.
  void tryTheSpaFromTheRight() {
    way.goTo(Destination::Spa);
    game.wait(1.3s);
    SpaPlayer player(game);
    for (const char* icon : {"SV_Cucumberon-plateR.png", "SV_rightEyeCreamonplate.png"}) {
      player.turnPages(2);
      player.lay(icon, 470);
    }
  }

  void tryAnotherLanguage() {
    constexpr const char* kEnglishFlag = "Language_10.png";
    for (const char* flag : {"Language_0.png", kEnglishFlag}) {
      way.goToHub();
      game.wait(1s);
      for (const char* button : {"Multi.png", flag}) {
        game.tapOn(button);
        game.wait(1s);
      }
    }
  }

  Wayfinder way{game};
};

TEST_F(AssetsTest, AllThatIsAskedForIsThereAndAllThatIsThereIsAskedFor) {
  const std::vector<std::string> shipped = namesIn(Game::assetFolder());
  std::set<std::string> unused(shipped.begin(), shipped.end());
  unused.erase("Icon.png");  // The window's and the desktop entry's.

  const WatchedAssets assets;
  game.afterEachFrame = [&] {
    for (const std::string& name : assets.takeOpened()) unused.erase(name);
  };
  // She picks her praise by chance, so one round may not hear every line.
  constexpr std::uint32_t kMostRounds = 4;
  for (std::uint32_t seed = 1; seed <= kMostRounds && !unused.empty(); ++seed) {
    game.startPlatform(assets.folder(), seed);
    game.delegate.launch();
    PlayThrough(game).play();
    tryTheTitle();
    tryEveryNecklacePiece();
    tryEveryShoe();
    tryEveryOutfit();
    tryAllMakeup();
    tryTheSpaFromTheRight();
    tryAnotherLanguage();

    for (const std::string& name : game.speaker.started) unused.erase(name);
    unused.erase(game.speaker.music);
  }
  for (const std::string& name : unused) ADD_FAILURE() << "nothing loads " << name;
}

// The harness's speaker opens no file, so the real one is given every sound here.
TEST_F(AssetsTest, EverySoundDecodes) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerSpeaker speaker;
  for (const fs::path& file : fs::directory_iterator(Game::assetFolder())) {
    if (file.extension() == ".mp3") speaker.playEffect(1, file, Repeat::Once);
  }
  EXPECT_THAT(game.takeErrors(), IsEmpty());

  speaker.playEffect(1, Game::assetFolder() / "Icon.png", Repeat::Once);
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("damaged"))) << "the speaker has decoded nothing";
}

}  // namespace

}  // namespace glimmer
