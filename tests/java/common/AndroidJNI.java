package glimmerlane;

final class AndroidJNI {
  static {
    System.loadLibrary("glimmerlane");
  }

  static native void ScaleMyView(String request);

  static native void isAdColonyAdAvailable();

  static native void AdColonyVideoShown();

  static native void saveShareCallback();

  static void SaveImageAndroidJNI(String file) {
    TestApp.heard("SaveImageAndroidJNI", file);
    saveShareCallback();
  }

  static void SaveImageToGallery(String file) {
    TestApp.heard("SaveImageToGallery", file);
  }
}
