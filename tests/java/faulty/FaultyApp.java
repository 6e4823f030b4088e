package glimmerlane;

import java.io.IOException;
import java.nio.file.Path;

/**
 * An app that lacks classes and methods, throws from those it has, passes nonsense and starts the game on a folder
 * that another program has. The game plays on.
 */
final class FaultyApp extends TestApp {
  public static void main(String[] arguments) throws IOException, InterruptedException {
    String data = newDataFolder().toString();
    check(Screen.open(WIDTH, HEIGHT), "there is a GL context");
    check(!NativeGame.start(null, data, true), "it needs assets");
    check(!NativeGame.start(ASSETS, null, true), "it needs a writable folder");
    Process otherGame = holdFolder(Path.of(data));
    check(!NativeGame.start(ASSETS, data, true), "another program has the folder");
    otherGame.destroy();
    otherGame.waitFor();
    check(NativeGame.start(ASSETS, data, true), "the game starts");
    check(!NativeGame.start(ASSETS, data, true), "it runs only once at a time");
    expectCalls("call_multilang 13", "call_multilang 13");

    AndroidJNI.ScaleMyView(null);
    AndroidJNI.ScaleMyView("\uD83C");
    AndroidJNI.isAdColonyAdAvailable();
    play(4.5);
    tapShare();
    play(0.2);
    expectCalls("showMore", "SaveImageAndroidJNI Image_Save.png");
    NativeGame.stop();
  }
}
