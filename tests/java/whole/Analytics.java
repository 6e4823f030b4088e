package glimmerlane;

final class Analytics {
  static void sendScreen(String name) {
    TestApp.heard("sendScreen", name);
  }
}
