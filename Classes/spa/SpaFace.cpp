/*
 * Builds her face from sprites on two levels and switches her eyes between open and shut. Skin,
 * features and blemishes go into characterLayer, while the towel, lashes and lids go straight onto
 * the stage, where they can lie in front of the masks. The eyes are a pair of sprites of which one
 * shows at a time, and every change passes through showEyes. The covered flag changes nothing by
 * itself: the next EyeOpen reads it.
 */
#include "spa/SpaFace.h"

#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr Vec2 kPimplePoints[]{{333, 564}, {409, 566}, {313, 415}, {381, 404},
                               {469, 408}, {467, 354}, {452, 351}, {383, 290}};

struct Hair {
  const char* picture;
  Vec2 place;
};

constexpr Hair kHairs[]{
    {"SV_LetftEyebrow1.png", {269, 537}}, {"SV_LetftEyebrow2.png", {295, 538}}, {"SV_LetftEyebrow3.png", {320, 530}},
    {"SV_LetftEyebrow4.png", {341, 526}}, {"SV_RightEyebrow1.png", {415, 529}}, {"SV_RightEyebrow2.png", {437, 531}},
    {"SV_RightEyebrow3.png", {466, 540}}, {"SV_RightEyebrow4.png", {490, 537}},
};

constexpr Vec2 kEyesPlace{380, 487.6f};

// In the character layer.
constexpr int kSkinZ = 2;
constexpr int kFeatureZ = 3;
constexpr int kBlemishZ = 5;

// On the stage, in front of the masks.
constexpr int kHairTowelZ = 16;
constexpr int kLashZ = 24;
constexpr int kLidZ = 25;

constexpr float kOpenSeconds = 8;
constexpr float kBlinkSeconds = 0.3f;

}  // namespace

void SpaFace::Create_character(Node& stage) {
  characterLayer.setScaleY(kTrueScaleY);
  createSprite(characterLayer, "SV_Body-&-face.png", {386, 383}, kSkinZ);
  createSprite(characterLayer, "SV_Eyeback.png", {382, 383});
  createSprite(characterLayer, "SV_eyeballleft.png", {387, 384});
  createSprite(characterLayer, "SV_Lips.png", {387, 384}, kFeatureZ);
  createSprite(characterLayer, "SV_eyebrow.png", {383, 382}, kFeatureZ);
  createBlemishes();

  createSprite(stage, "SV_hair_towel.png", {386, 382}, kHairTowelZ);
  lashSprite = &createSprite(stage, "SV_Eyelesh.png", kEyesPlace, kLashZ);
  lidSprite = &createSprite(stage, "SV_Eye_EB.png", kEyesPlace, kLidZ);
  // The lashes and lids are not children of characterLayer, so they don't inherit its scale and
  // need the same one set here.
  lashSprite->setScaleY(kTrueScaleY);
  lidSprite->setScaleY(kTrueScaleY);
  EyeOpen();
}

void SpaFace::createBlemishes() {
  const auto add = [this](const char* picture, Vec2 place) -> Sprite& {
    return createSprite(characterLayer, picture, place, kBlemishZ);
  };
  dirtMask = &add("SV_dirty-mask.png", {378, 444});
  faceDots = &add("SV_face_dot.png", {380, 449});
  for (const Vec2 place : kPimplePoints) {
    // The mark and the pimple of one place get the same index in their two vectors.
    pimpleDots.push_back({add("SV_pimple_dot.png", place)});
    pimples.push_back({add("SV_pimple.png", place)});
  }
  darkCircles = &createSprite(characterLayer, "SV_eye_blackag.png", {377, 448}, kSkinZ);
  add("nose-dot.png", {387, 427});
  for (const Hair& hair : kHairs) eyebrowHairs.push_back({add(hair.picture, hair.place)});
}

void SpaFace::EyeClose() const { showEyes(false); }

void SpaFace::EyeOpen() const {
  // showEyes comes first because it stops all actions of both sprites; after eyeBlink it would end
  // the new blinking at once.
  showEyes(!eyesCovered_);
  if (!eyesCovered_) eyeBlink();
}

void SpaFace::showEyes(bool open) const {
  // A blink loop left running would soon undo the visibility set below. Stopping it also keeps
  // repeated EyeOpen calls from stacking loops.
  lashSprite->stopActions();
  lidSprite->stopActions();
  lashSprite->setVisible(open);
  lidSprite->setVisible(!open);
}

// Both loops last 8.3 s and start together, so the lid shows for just the 0.3 s in which the
// lashes are hidden.
void SpaFace::eyeBlink() const {
  lidSprite->run(forever(sequence(hide(), delay(kOpenSeconds), show(), delay(kBlinkSeconds))));
  lashSprite->run(forever(sequence(show(), delay(kOpenSeconds), hide(), delay(kBlinkSeconds))));
}

}  // namespace glimmer
