package glimmerlane;

/** An off-screen GL context, in place of the one that a device gives an app. */
final class Screen {
  static {
    System.loadLibrary("test_screen");
  }

  static native boolean open(int width, int height);

  /** As 0xRRGGBB; y counts from the bottom. */
  static native int colourAt(int x, int y);
}
