package glimmerlane;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** An app that answers the game properly, and sees calls go both ways while the game is played. */
final class WholeApp extends TestApp {
  private static Path data;

  public static void main(String[] arguments) throws IOException, InterruptedException {
    data = newDataFolder();
    check(Screen.open(WIDTH, HEIGHT), "there is a GL context");
    nativeMethodsDoNothing();
    launches();
    callbacksReachTheGame();
    otherThreadsAreIgnored();
    sharesAndOpensTheHub();
    takesAPhotoAndReturnsToTheTitle();
    stopsFromInsideACall();
    launches(); // A second run, which the app leaves without stopping it.
  }

  private static void callEveryNativeMethod() {
    AndroidJNI.ScaleMyView("79");
    AndroidJNI.isAdColonyAdAvailable();
    AndroidJNI.AdColonyVideoShown();
    AndroidJNI.saveShareCallback();
    tapPlay();
    NativeGame.backKeyReleased();
    NativeGame.setInBackground(true);
    NativeGame.frame(0, WIDTH, HEIGHT);
    NativeGame.stop();
  }

  private static void nativeMethodsDoNothing() {
    callEveryNativeMethod();
    expectNoCalls();
  }

  private static void otherThreadsAreIgnored() throws InterruptedException {
    Thread other = new Thread(WholeApp::callEveryNativeMethod);
    other.start();
    other.join();
    expectNoCalls();
  }

  private static void launches() throws IOException, InterruptedException {
    check(NativeGame.start(ASSETS, data.toString(), true), "the game starts");
    check(!anotherProgramCanHold(data), "the game holds its folder");
    expectCalls("call_multilang 9", "call_multilang 13", "hideMore");
    NativeGame.setInBackground(true);
    play(1);
    expectNoCalls();
    NativeGame.setInBackground(false);
    play(4);
    expectCalls("sendScreen Glimmerlane : MainScreen", "mainScreenTrue", "showMore");
  }

  private static void callbacksReachTheGame() throws IOException {
    AndroidJNI.isAdColonyAdAvailable();
    expectCalls("showMessageBox AdColony ad Available, AdColony ad Available");
    check(Files.readString(data.resolve("settings.json")).contains("isAdColonyAdAvailable"), "the notice is stored");
    AndroidJNI.AdColonyVideoShown();
    expectCalls("showMessageBox AdColony Video Compelte, AdColony Video Compelte");

    check(!bannerRoomShows(), "the title fills the screen");
    AndroidJNI.ScaleMyView("79");
    play(0.6);
    check(bannerRoomShows(), "the title makes room for a banner");
    AndroidJNI.ScaleMyView("99");
    play(0.6);
  }

  private static boolean bannerRoomShows() {
    return Screen.colourAt(WIDTH - 2, HEIGHT / 10) == 0;
  }

  private static void sharesAndOpensTheHub() {
    tapShare();
    play(2.5);
    expectCalls("SaveImageAndroidJNI Image_Save.png");
    check(Files.exists(data.resolve("Image_Save.png")), "the shared picture is in the writable folder");

    tapPlay();
    play(5);
    expectCalls("mainScreenFalse", "showMore", "showInterstitialAd");
  }

  private static void takesAPhotoAndReturnsToTheTitle() {
    tapPhotoLevel();
    play(4.5);
    tapCamera();
    play(2.5);
    expectCalls("sendScreen Glimmerlane : Phase6", "SaveImageToGallery Image_Save.png");

    NativeGame.backKeyReleased();
    play(2);
    NativeGame.backKeyReleased();
    play(5);
    expectCalls("sendScreen Glimmerlane : MainScreen");
  }

  private static void stopsFromInsideACall() throws IOException, InterruptedException {
    NativeGame.backKeyReleased();
    play(0.2);
    expectCalls("getInstance");
    nativeMethodsDoNothing();
    check(anotherProgramCanHold(data), "the stopped game has let go of its folder");
  }
}
