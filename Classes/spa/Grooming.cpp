/*
 * Clears blemishes by moving an unseen dummy along with the finger and testing it against small
 * targets or, for the tweezers, against the hairs themselves. One table row per tool supplies its
 * blemish list, tip offset, step, sound and spoken line. The two removers share one target and one
 * ring per pimple, so a single index finds the pimple, its mark, its target and its ring. When a
 * tool's whole list is removed, the first finish of its step ends the tool's turn.
 */
#include "spa/Grooming.h"

#include "platform/kit/ImageChangeAction.h"
#include "platform/kit/Kit.h"
#include "spa/HitDummy.h"

namespace glimmer {

namespace {

using enum SpaTool;

struct Groomer {
  SpaTool tool;
  // A pointer to member, so that one constant table can name a list of a face that exists only
  // later; blemishesFor applies it to the salon's face.
  SpaFace::Blemishes SpaFace::*blemishes;
  Vec2 tipFromFinger;
  Step step;
  const char* sound;
  const char* line;
};

constexpr Groomer kGroomers[]{
    {PimpleRemover,
     &SpaFace::pimples,
     {-65, 199.2f},
     Step::pimplesDone,
     "pimple remove.mp3",
     "ALL THE PIMPLES ARE GONE NOW .mp3"},
    {PimpleDotRemover,
     &SpaFace::pimpleDots,
     {-30, 126},
     Step::pimpleDotsRemoved,
     "dark circle Remove.mp3",
     "hmm feeling much better.mp3"},
    {Tweezers,
     &SpaFace::eyebrowHairs,
     {-20, 150.2f},
     Step::eyebrowsShaped,
     "tweezer.mp3",
     "MY EYE BROWS ARE IN SHAPE .mp3"},
};

/// Where the pimples show on the stage.
constexpr Vec2 kPimpleHintPoints[]{{333, 555.2f}, {409, 557.2f}, {313, 437},    {381, 426},
                                   {469, 430},    {467, 389.2f}, {452, 386.2f}, {383, 334}};

constexpr float kTargetScale = 0.02f;
/// The tweezers reach further until either remover has been used.
constexpr float kFirstTipScale = 10;
constexpr float kRemoverTipScale = 6;

constexpr int kRingZ = 26;
constexpr int kSparkleZ = 100;
constexpr float kRingDelay = 0.1f;

ActionPtr pinch() {
  constexpr float kPictureSeconds = 0.1f;
  const auto showing = [](const char* picture) { return ImageChangeAction::create(picture, kPictureSeconds); };
  return sequence(showing("SV_tweezers_u12.png"), showing("SV_tweezers_u11.png"), showing("SV_tweezers_u12.png"));
}

// The moves are relative, so the same action suits a hair at any place: it jumps 100 high while
// turning once, then drops by 2000.
ActionPtr flipAndFall() {
  constexpr float kFlipSeconds = 0.5f;
  constexpr float kFlipHeight = 100;
  constexpr float kFallSeconds = 1;
  return sequence(together(jump(kFlipSeconds, kFlipHeight), rotateBy(kFlipSeconds, 360)),
                  moveBy(kFallSeconds, {0, -2000}));
}

}  // namespace

Grooming::Grooming(Salon& sharedSalon, ToolHand& toolHand)
    : Treatment(sharedSalon, toolHand),
      removerDummy(createHitDummy(*this, "pimplyeDumy2.png", kParked, kFirstTipScale)) {
  // Targets and rings are matched to the face's blemishes by index alone, so the order of these
  // points must agree with the order of the pimples and their marks.
  for (const Vec2 point : kPimpleHintPoints) {
    removerTargets.push_back(&createHitDummy(*this, "Eye_Pouch-copy_s.png", point, kTargetScale));
    roundHints.push_back(&salon.stage.addChild(std::make_unique<HintAnimation>("Common_Indication_Round.png"), kRingZ));
  }
}

void Grooming::pickUp(SpaTool tool, Vec2) {
  hand.toolBegan(tool);
  // Rings belong to pimples and their marks; the hairs have none.
  if (tool == Tweezers) return;
  for (size_t pimple = 0; pimple < roundHints.size(); ++pimple) {
    if (removable(tool, pimple)) roundHints[pimple]->RoundHint_small(kPimpleHintPoints[pimple], kRingDelay);
  }
}

void Grooming::drag(SpaTool tool, Vec2 finger) {
  const Groomer& groomer = rowFor(tool, kGroomers);
  removerDummy.setPosition(finger + groomer.tipFromFinger);
  if (tool == Tweezers) {
    pluckHairs();
  } else {
    removePimplesUnder(tool);
  }

  // The list stays fully removed on later drags, but finish returns true only once, so the
  // celebration is not repeated.
  if (std::ranges::all_of(blemishesFor(tool), &SpaFace::Blemish::removed) && salon.progress.finish(groomer.step)) {
    hand.toolEnd();
    salon.burstAt(salon.faceArea().position());
    salon.voice.say(groomer.line);
  }
}

void Grooming::putDown(SpaTool) {
  for (HintAnimation* ring : roundHints) ring->HideRoundHint();
}

void Grooming::removePimplesUnder(SpaTool remover) {
  salon.face.EyeClose();
  removerDummy.setScale(kRemoverTipScale);
  for (size_t pimple = 0; pimple < removerTargets.size(); ++pimple) {
    // The loop does not stop at the first hit, so one drag can clear several blemishes that lie
    // close together.
    if (!removable(remover, pimple) || !meet(removerDummy, *removerTargets[pimple])) continue;
    SpaFace::Blemish& blemish = blemishesFor(remover)[pimple];
    blemish.removed = true;
    blemish.sprite.setVisible(false);
    roundHints[pimple]->HideRoundHint();
    audio().play(rowFor(remover, kGroomers).sound);
    AddParticle(salon.stage, "EatingView_OrangeFruit.plist", kPimpleHintPoints[pimple], kSparkleZ);
  }
}

void Grooming::pluckHairs() {
  Sprite& tweezers = salon.tray.inHand(Tweezers);
  for (SpaFace::Blemish& hair : salon.face.eyebrowHairs) {
    if (hair.removed || !meet(removerDummy, hair.sprite)) continue;
    hair.removed = true;
    hair.sprite.run(flipAndFall());
    salon.face.EyeClose();
    // While the last pinch still runs, only the sound and a new pinch are skipped. The hair is
    // already marked and falling, so quick plucking loses none.
    if (!tweezers.idle()) continue;
    audio().play(rowFor(Tweezers, kGroomers).sound);
    tweezers.run(pinch());
  }
}

SpaFace::Blemishes& Grooming::blemishesFor(SpaTool tool) const { return salon.face.*rowFor(tool, kGroomers).blemishes; }

bool Grooming::removable(SpaTool remover, size_t pimple) const {
  // For example, PimpleDotRemover may take mark 3 only if pimples[3] is removed and pimpleDots[3]
  // is not, while PimpleRemover looks at pimples[3] alone.
  return !blemishesFor(remover)[pimple].removed && (remover == PimpleRemover || salon.face.pimples[pimple].removed);
}

}  // namespace glimmer
