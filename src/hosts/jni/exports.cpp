// Everything that libtavin.so exports. The Java side of each function is under java/.
#include <jni.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "app/application.h"
#include "core/engine.h"
#include "engine/backends/audio.h"
#include "hosts/jni/java_bridge.h"
#include "hosts/step_pacer.h"
#include "hosts/system.h"

namespace tavin {
namespace {

// As in GameRenderer.java.
enum TouchPhase : jint { kTouchBegan, kTouchMoved, kTouchEnded };
constexpr jint kBackKey = 4;

// Members are built in the order they are declared. The application is given a pointer to the
// bridge and a reference to the audio port, so both must stay declared above it.
struct RunningGame {
  RunningGame(JavaVM& vm, const Folders& folders)
      : bridge(vm), audio(OpenAudio()), application(folders, {UnixMillisecondsNow, &bridge}, *audio) {}

  JavaBridge bridge;
  std::unique_ptr<AudioPort> audio;
  Application application;
  StepPacer pacer;
};

// Set by JNI_OnLoad, which the VM runs while loading the library, so it is there before a native
// method can ask for it.
JavaVM* g_pJavaVM = nullptr;
// Never destroyed: the rendering thread may still be in a frame when the process exits.
RunningGame* g_pGame = nullptr;
// A launch starts signed out, but the sign-in may well finish before the surface exists.
std::atomic<bool> g_bSignedIn = false;

// No C++ exception may unwind into the VM.
template <typename Body>
void Guarded(JNIEnv* env, const Body& body) {
  try {
    body();
  } catch (const std::exception& error) {
    // A failed JNI look-up leaves a Java exception of its own pending, and JNI forbids throwing on
    // top of that. The Java one is then kept and the C++ text dropped. Either way Java sees it
    // once the native method returns.
    if (!env->ExceptionCheck()) env->ThrowNew(env->FindClass("java/lang/RuntimeException"), error.what());
  }
}

// Whatever comes before the first surface is dropped.
template <typename Body>
void WithGame(JNIEnv* env, const Body& body) {
  if (g_pGame) Guarded(env, [&] { body(g_pGame->application); });
}

// Copies a String field of the Java object. A missing field leaves the VM's own exception pending,
// while a field holding null leaves none, so there the runtime_error is what Java gets. The
// characters are copied before they are handed back, as the pointer is invalid after the release.
std::string StringField(JNIEnv* env, jobject object, const char* name) {
  const jfieldID field = env->GetFieldID(env->GetObjectClass(object), name, "Ljava/lang/String;");
  const auto text = field ? static_cast<jstring>(env->GetObjectField(object, field)) : nullptr;
  const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
  if (!characters) throw std::runtime_error(Format("the renderer has no %s", std::string_view(name)));
  std::string value = characters;
  env->ReleaseStringUTFChars(text, characters);
  return value;
}

void InitRenderer(JNIEnv* env, jobject renderer, int width, int height) {
  // Checked first, so that a surface without a size doesn't set up a game.
  if (width <= 0 || height <= 0) throw std::runtime_error("the surface has no size");
  // Only the first surface builds the game. A later call finds it running and just passes the new
  // size on.
  if (!g_pGame) {
    const Folders folders{StringField(env, renderer, "assetDir"), StringField(env, renderer, "saveDir")};
    PrepareFolders(folders);
    g_pGame = new RunningGame(*g_pJavaVM, folders);
    // The sign-in may have been reported before there was an application, so it is announced again
    // now that there is one.
    if (g_bSignedIn) OnSignIn();
  }
  g_pGame->application.RendererNativeInit(width, height);
}

std::vector<Touch> ReadTouches(JNIEnv* env, const Application& application, jintArray ids,
                               jfloatArray places) {
  // Every later read relies on this check. The division drops a remainder: 3 ids pass with 6
  // floats, and also with 7, whose last is not read.
  if (!ids || !places || env->GetArrayLength(places) / 2 != env->GetArrayLength(ids)) {
    throw std::runtime_error("a touch event needs an x and a y for every id");
  }
  std::vector<Touch> touches(env->GetArrayLength(ids));
  for (jsize i = 0; i < std::ssize(touches); ++i) {
    std::array<jfloat, 2> pixel{};
    env->GetIntArrayRegion(ids, i, 1, &touches[i].id);
    // The pairs lie one after another: the touch at index 2 reads floats 4 and 5.
    env->GetFloatArrayRegion(places, 2 * i, 2, pixel.data());
    touches[i].location = application.FromSurface({pixel[0], pixel[1]});
  }
  return touches;
}

}  // namespace
}  // namespace tavin

using namespace tavin;

// The VM finds these functions by package, class and method name, so renaming either side breaks
// the link between them.
#define RENDERER(name) JNICALL Java_com_rarezizorarid_LANTERNVAULTS_GameRenderer_##name
#define ACTIVITY(name) JNICALL Java_com_rarezizorarid_LANTERNVAULTS_LANTERNVAULTS_##name

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  g_pJavaVM = vm;
  return kJniVersion;
}

// The renderer's entries, all on the rendering thread.

JNIEXPORT void RENDERER(RendererNativeInit)(JNIEnv* env, jobject renderer, jint width, jint height) {
  Guarded(env, [&] { InitRenderer(env, renderer, width, height); });
}

JNIEXPORT jboolean RENDERER(RendererNativeFrame)(JNIEnv* env, jobject, jboolean draw) {
  WithGame(env, [&](Application& application) {
    // Game time follows the clock and not the frames: after a gap of 100 ms about six steps run
    // before a single picture, and steps run even when nothing is to be drawn.
    for (int steps = g_pGame->pacer.TakeDueSteps(StepPacer::Clock::now()); steps > 0; --steps) {
      application.GetDirector().Step();
    }
    if (draw) application.Draw();
  });
  // True means that the game goes on, which is also the answer before the first surface.
  return !g_pGame || !g_pGame->application.GetDirector().HasEnded();
}

JNIEXPORT void RENDERER(RendererNativeTouch)(JNIEnv* env, jobject, jint phase, jintArray ids,
                                             jfloatArray places) {
  WithGame(env, [&](Application& application) {
    const std::vector<Touch> touches = ReadTouches(env, application, ids, places);
    // A phase outside the three does nothing.
    switch (phase) {
      case kTouchBegan: return application.GetDirector().TouchesBegan(touches);
      case kTouchMoved: return application.GetDirector().TouchesMoved(touches);
      case kTouchEnded: return application.GetDirector().TouchesEnded(touches);
    }
  });
}

JNIEXPORT void RENDERER(RendererNativeKey)(JNIEnv* env, jobject, jint key) {
  if (key != kBackKey) return;
  WithGame(env, [](Application& application) { application.GetDirector().BackKeyPressed(); });
}

JNIEXPORT void RENDERER(RendererNativePause)(JNIEnv* env, jobject) {
  WithGame(env, [](Application& application) { application.EnterBackground(); });
}

JNIEXPORT void RENDERER(RendererNativeResume)(JNIEnv* env, jobject) {
  WithGame(env, [](Application& application) { application.EnterForeground(); });
}

// What the Java part reports, from any thread.

JNIEXPORT void JNICALL
Java_com_rarezizorarid_LANTERNVAULTS_LANTERNVAULTS_GoogleGameServiceSingnSuccess(JNIEnv*, jobject) {
  // Set before the call, so that a game built later still learns of it in InitRenderer.
  g_bSignedIn = true;
  OnSignIn();
}

// The argument numbers the purchases from 0, in the rising order of the figures in the method
// names.
JNIEXPORT void ACTIVITY(buySuccess1100Func)(JNIEnv*, jobject) { OnPurchaseSuccess(0); }
JNIEXPORT void ACTIVITY(buySuccess5500Func)(JNIEnv*, jobject) { OnPurchaseSuccess(1); }
JNIEXPORT void ACTIVITY(buySuccess11000Func)(JNIEnv*, jobject) { OnPurchaseSuccess(2); }
JNIEXPORT void ACTIVITY(buySuccess33000Func)(JNIEnv*, jobject) { OnPurchaseSuccess(3); }
JNIEXPORT void ACTIVITY(buySuccess55000Func)(JNIEnv*, jobject) { OnPurchaseSuccess(4); }
JNIEXPORT void ACTIVITY(buySuccess99000Func)(JNIEnv*, jobject) { OnPurchaseSuccess(5); }
JNIEXPORT void ACTIVITY(buyFailedFunc)(JNIEnv*, jobject) { OnPurchaseFailure(); }

}  // extern "C"
