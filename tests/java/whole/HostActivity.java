package glimmerlane;

final class HostActivity {
  static HostActivity hideMore() {
    return answer("hideMore");
  }

  static HostActivity showMore() {
    return answer("showMore");
  }

  static HostActivity mainScreenTrue() {
    return answer("mainScreenTrue");
  }

  static HostActivity mainScreenFalse() {
    return answer("mainScreenFalse");
  }

  /** The back key on the title ends this app's game, in the middle of a frame. */
  static HostActivity getInstance() {
    NativeGame.stop();
    return answer("getInstance");
  }

  static void call_multilang(String languageId) {
    TestApp.heard("call_multilang", languageId);
    AndroidJNI.ScaleMyView("49"); // Too early: there is no scene yet.
  }

  private static HostActivity answer(String method) {
    TestApp.heard(method);
    return TestApp.lend(new HostActivity());
  }
}
