package glimmerlane;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** What the test apps share: a frame loop on a virtual clock, and a record of the calls that the game makes. */
class TestApp {
  static final int WIDTH = 144;
  static final int HEIGHT = 240;
  static final String ASSETS = System.getProperty("assets");

  private static final long FRAME_NANOSECONDS = 50_000_000;
  /** A steady clock may count from anywhere. */
  private static long now = -1_000_000_000;

  private static final List<String> calls = new ArrayList<>();
  private static final List<WeakReference<Object>> lent = new ArrayList<>();
  private static boolean referenceKept;

  /** Its name holds a character that JNI's own UTF-8 spells differently. */
  static Path newDataFolder() throws IOException {
    return Files.createTempDirectory(Path.of(""), "data\uD83C\uDF80").toAbsolutePath();
  }

  /** Another program, which holds the lock on the folder until it is destroyed. */
  static Process holdFolder(Path folder) throws IOException {
    Process holder =
        new ProcessBuilder("flock", "--nonblock", "--no-fork", lockOf(folder), "-c", "echo held && exec sleep 60")
            .start();
    String said = new BufferedReader(new InputStreamReader(holder.getInputStream())).readLine();
    check("held".equals(said), "another program holds " + folder);
    return holder;
  }

  static boolean anotherProgramCanHold(Path folder) throws IOException, InterruptedException {
    return new ProcessBuilder("flock", "--nonblock", lockOf(folder), "true").start().waitFor() == 0;
  }

  private static String lockOf(Path folder) {
    return folder.resolve("glimmerlane.lock").toString();
  }

  static void check(boolean holds, String claim) {
    if (!holds) throw new AssertionError("not true: " + claim);
  }

  static void play(double seconds) {
    for (long end = now + (long) (seconds * 1e9); now < end; now += FRAME_NANOSECONDS) {
      NativeGame.frame(now, WIDTH, HEIGHT);
    }
  }

  static void tap(float x, float y) {
    NativeGame.touchBegan(0, x, y);
    NativeGame.touchMoved(0, x, y);
    NativeGame.touchEnded(0, x, y);
  }

  static void tapPlay() {
    tap(0.82f, 0.63f);
  }

  static void tapShare() {
    tap(0.9f, 0.46f);
  }

  static void tapPhotoLevel() {
    tap(0.78f, 0.34f);
  }

  static void tapCamera() {
    tap(0.88f, 0.64f);
  }

  static void heard(String method, String... arguments) {
    System.gc();
    referenceKept |= lent.stream().anyMatch(reference -> reference.get() != null);
    calls.add((method + " " + String.join(", ", arguments)).strip());
    for (String argument : arguments) lend(argument);
  }

  /** Notes an object that only the game refers to, and must have let go of by its next call. */
  static <T> T lend(T object) {
    lent.add(new WeakReference<>(object));
    return object;
  }

  /** These calls, among others, have come in this order since the last time that this was asked. */
  static void expectCalls(String... expected) {
    int found = 0;
    for (String call : calls) {
      if (found < expected.length && call.equals(expected[found])) ++found;
    }
    check(found == expected.length, calls + " holds " + List.of(expected));
    check(!referenceKept, "the game releases its local references");
    calls.clear();
  }

  static void expectNoCalls() {
    check(calls.isEmpty(), calls + " is empty");
  }
}
