// Calls into the app's Java part through JNI. Nothing is cached, and no exception is left pending: a failed
// look-up or a throwing method is logged and cleared.
#pragma once

#include <jni.h>

#include "core/java_part.h"

namespace tavin {

inline constexpr jint kJniVersion = JNI_VERSION_1_4;

class JavaBridge : public JavaPart {
 public:
  explicit JavaBridge(JavaVM& vm) : m_vm(vm) {}

  // From a thread that Java started.
  bool Call(const JavaCall& call) override;

 private:
  JavaVM& m_vm;
};

}  // namespace tavin
