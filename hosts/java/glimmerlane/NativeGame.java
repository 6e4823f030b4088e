package glimmerlane;

/**
 * Runs the game inside an app that owns an OpenGL ES 3 context and a frame loop.
 *
 * <p>Call every native method on the thread that started the game, with the context current. On any other thread,
 * before {@link #start} has returned, and after {@link #stop}, they do nothing.
 *
 * <p>The game calls these static methods of the app's classes in this package. Any of them may be left out.
 *
 * <pre>
 * HostActivity  HostActivity hideMore(), showMore(), mainScreenTrue(), mainScreenFalse(), getInstance()
 *               void call_multilang(String languageId)
 * BaseActivity  void showInterstitialAd(), showMessageBox(String title, String text)
 *               String languageCode()
 * Analytics     void sendScreen(String name)
 * AndroidJNI    void SaveImageAndroidJNI(String file), SaveImageToGallery(String file)
 * </pre>
 *
 * <p>To call back, AndroidJNI loads the library too and declares the static native void methods
 * {@code ScaleMyView(String)}, {@code isAdColonyAdAvailable()}, {@code AdColonyVideoShown()} and
 * {@code saveShareCallback()}.
 */
public final class NativeGame {
  static {
    System.loadLibrary("glimmerlane");
  }

  private NativeGame() {}

  /** False, after a line on standard error, if a folder is missing or the game is already running. */
  public static native boolean start(String assetFolder, String writableFolder, boolean verbose);

  /** Plays up to the given time of a steady clock, and fills a surface of that many pixels; 3:5 looks right. */
  public static native void frame(long nanoseconds, int width, int height);

  /** Places are fractions of the surface, from its top left corner. */
  public static native void touchBegan(int finger, float x, float y);

  public static native void touchMoved(int finger, float x, float y);

  /** Also for a touch that the system cancels. */
  public static native void touchEnded(int finger, float x, float y);

  public static native void backKeyReleased();

  /** In the background the game stands still and is silent. The context must be kept meanwhile. */
  public static native void setInBackground(boolean inBackground);

  /** Frees all that the game holds; it may then be started again. Call it before the context goes. */
  public static native void stop();
}
