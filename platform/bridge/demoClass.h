#pragma once

#include <string>

namespace glimmer {

/// The named calls to the app's Java side.
class demoClass {
 public:
  /// The picture in the writable folder that the share sheet hands out.
  static constexpr const char* kSharedPicture = "Image_Save.png";
  static constexpr const char* kShareMethod = "SaveImageAndroidJNI";
  static constexpr const char* kGalleryMethod = "SaveImageToGallery";

  static void ZELPromotion_HideMoreButton();
  static void ZELPromotion_ShowMoreButton();
  static void ZELPromotion_ShowHomeScreenPopup(bool shown);
  static void getInstance();
  static void My_LanguageCodeIs(int languageId);
  static void Open_Share_Sheet();
  /// `name` is the bare name of a picture in the writable folder.
  static void saveToGallry(const std::string& name);
  static void ShowFullScreenAd();

  // The Java side starts its banner and its promotion by itself.
  static void Initialize_AdmobBanner() {}
  static void LoadZELPromotion() {}
};

}  // namespace glimmer
