package glimmerlane;

final class BaseActivity {
  static String languageCode() {
    return "da";
  }

  static void showInterstitialAd() {
    TestApp.heard("showInterstitialAd");
  }

  static void showMessageBox(String title, String text) {
    TestApp.heard("showMessageBox", title, text);
  }
}
