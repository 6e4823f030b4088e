// The native methods that libglimmerlane.so exports. NativeGame.java states their contracts.

#include <atomic>
#include <memory>
#include <utility>

#include "java/JavaGame.h"
#include "java/Jni.h"
#include "platform/core/Log.h"
#include "shell/AndroidJNI.h"

namespace glimmer {
namespace {

/// Never destroyed: when an app exits without stopping the game, there is no GL context to take it down in.
std::shared_ptr<JavaGame>& running = *std::make_unique<std::shared_ptr<JavaGame>>().release();

/// Names the one thread that may touch `running`; null while there is no game.
std::atomic<JNIEnv*> gameThread = nullptr;

/// Null before launch, after the stop and on any other thread. Java may stop the game from inside one of the game's
/// own calls, so each native method holds a share of it until it returns.
std::shared_ptr<JavaGame> gameOn(JNIEnv* env) { return env == gameThread ? running : nullptr; }

/// Frees the thread's claim only once the game is gone, so that two never exist at a time.
void takeDown(JavaGame* game) {
  std::default_delete<JavaGame>()(game);
  gameThread = nullptr;
}

bool start(JNIEnv& env, const std::string& assetFolder, const std::string& writableFolder, bool verbose) {
  if (namesIn(assetFolder).empty() || writableFolder.empty()) {
    logError("cannot start with the assets in \"{}\" and the writable folder \"{}\"", assetFolder, writableFolder);
    return false;
  }
  if (JNIEnv* none = nullptr; !gameThread.compare_exchange_strong(none, &env)) {
    logError("cannot start: the game is already running");
    return false;
  }
  setLogSink(standardErrorLog(verbose));
  // Another process may run the game on the same folder, which only the folder's lock can tell.
  FolderLock lock(writableFolder);
  if (lock.state() == FolderLock::State::HeldElsewhere) {
    logError("cannot start: the game is already running on {}", writableFolder);
    JavaHost(env).showMessageBox("Glimmerlane", "Glimmerlane is already running.");
    gameThread = nullptr;
    return false;
  }
  running = {std::make_unique<JavaGame>(env, assetFolder, writableFolder, std::move(lock)).release(), takeDown};
  return true;
}

void touch(JNIEnv* env, InputQueue::Kind kind, int finger, Vec2 place) {
  if (const auto game = gameOn(env)) game->playerInput().addTouch(kind, finger, place);
}

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_glimmerlane_NativeGame_start(JNIEnv* env, jclass, jstring assetFolder, jstring writableFolder,
                                                     jboolean verbose) {
  const bool started = start(*env, fromJava(*env, assetFolder), fromJava(*env, writableFolder), verbose != JNI_FALSE);
  return started ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void Java_glimmerlane_NativeGame_frame(JNIEnv* env, jclass, jlong nanoseconds, jint width, jint height) {
  const FrameClock::Clock::time_point now{std::chrono::nanoseconds(nanoseconds)};
  if (const auto game = gameOn(env)) game->showFrame(now, {width, height});
}

JNIEXPORT void Java_glimmerlane_NativeGame_touchBegan(JNIEnv* env, jclass, jint finger, jfloat x, jfloat y) {
  touch(env, InputQueue::Kind::Began, finger, {x, y});
}

JNIEXPORT void Java_glimmerlane_NativeGame_touchMoved(JNIEnv* env, jclass, jint finger, jfloat x, jfloat y) {
  touch(env, InputQueue::Kind::Moved, finger, {x, y});
}

JNIEXPORT void Java_glimmerlane_NativeGame_touchEnded(JNIEnv* env, jclass, jint finger, jfloat x, jfloat y) {
  touch(env, InputQueue::Kind::Ended, finger, {x, y});
}

JNIEXPORT void Java_glimmerlane_NativeGame_backKeyReleased(JNIEnv* env, jclass) {
  if (const auto game = gameOn(env)) game->playerInput().addBackKey();
}

JNIEXPORT void Java_glimmerlane_NativeGame_setInBackground(JNIEnv* env, jclass, jboolean inBackground) {
  if (const auto game = gameOn(env)) game->setInBackground(inBackground != JNI_FALSE);
}

JNIEXPORT void Java_glimmerlane_NativeGame_stop(JNIEnv* env, jclass) {
  if (const auto game = gameOn(env)) running.reset();
}

JNIEXPORT void Java_glimmerlane_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring request) {
  if (const auto game = gameOn(env)) AndroidJNI::ScaleMyView(fromJava(*env, request));
}

JNIEXPORT void Java_glimmerlane_AndroidJNI_isAdColonyAdAvailable(JNIEnv* env, jclass) {
  if (const auto game = gameOn(env)) AndroidJNI::isAdColonyAdAvailable();
}

JNIEXPORT void Java_glimmerlane_AndroidJNI_AdColonyVideoShown(JNIEnv* env, jclass) {
  if (const auto game = gameOn(env)) AndroidJNI::AdColonyVideoShown();
}

JNIEXPORT void Java_glimmerlane_AndroidJNI_saveShareCallback(JNIEnv* env, jclass) {
  if (const auto game = gameOn(env)) AndroidJNI::saveShareCallback();
}

}  // extern "C"

}  // namespace glimmer
