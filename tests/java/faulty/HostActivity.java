package glimmerlane;

final class HostActivity {
  static void call_multilang(String languageId) {
    TestApp.heard("call_multilang", languageId);
    throw new IllegalStateException();
  }

  static HostActivity showMore() {
    TestApp.heard("showMore");
    throw new IllegalStateException();
  }

  /** The signature is wrong, so the game must not find it. */
  static void hideMore() {
    Runtime.getRuntime().halt(1);
  }
}
