/*
 * Carries a JavaCall to a void method of the app's activity. Call gets the thread's JNIEnv and
 * opens a local reference frame, in which Invoke looks up the activity and the method afresh,
 * builds the arguments and makes the call. Whatever goes wrong inside ends up in Call, which logs
 * it and clears the exception.
 */
#include "hosts/jni/java_bridge.h"

#include <string>
#include <vector>

#include "engine/log.h"

namespace tavin {
namespace {

constexpr const char* kActivityClass = "com/rarezizorarid/LANTERNVAULTS/LANTERNVAULTS";
// Invoke makes at most four: two classes, the activity and a string.
constexpr jint kLocalReferences = 8;

jobject GetActivity(JNIEnv& env) {
  const jclass owner = env.FindClass(kActivityClass);
  if (!owner) return nullptr;
  const jmethodID getter = env.GetStaticMethodID(owner, "GetJAVA_Activity", "()Ljava/lang/Object;");
  if (!getter) return nullptr;
  const jobject activity = env.CallStaticObjectMethod(owner, getter);
  return env.ExceptionCheck() ? nullptr : activity;
}

std::string SignatureOf(const JavaCall& call) {
  // Text and number together give "(Ljava/lang/String;I)V". Invoke must push its arguments in this
  // same order.
  return std::string("(") + (call.text ? "Ljava/lang/String;" : "") + (call.number ? "I" : "") + ")V";
}

// Stops at the first failure, which may leave an exception pending.
bool Invoke(JNIEnv& env, const JavaCall& call) {
  const jobject activity = GetActivity(env);
  if (!activity) return false;
  const jmethodID method = env.GetMethodID(env.GetObjectClass(activity), std::string(call.method).c_str(),
                                           SignatureOf(call).c_str());
  if (!method) return false;

  std::vector<jvalue> arguments;
  if (call.text) {
    arguments.push_back({.l = env.NewStringUTF(std::string(*call.text).c_str())});
    if (!arguments.back().l) return false;
  }
  if (call.number) arguments.push_back({.i = *call.number});
  env.CallVoidMethodA(activity, method, arguments.data());
  return !env.ExceptionCheck();
}

}  // namespace

bool JavaBridge::Call(const JavaCall& call) {
  JNIEnv* env = nullptr;
  // Fails on a thread that isn't attached to the VM, and then nothing is logged.
  if (m_vm.GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return false;

  bool called = false;
  if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
    called = Invoke(*env, call);
    env->PopLocalFrame(nullptr);
  }
  if (!called) engine::Log("The Java call %s failed", call.method);
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
  return called;
}

}  // namespace tavin
