#pragma once
// The bridge to a Java host: the virtual machine handed over at library
// load, and the calls back into Java (open-URL).

#include <jni.h>

namespace splishmoor::android {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// The calling thread's environment, attached if needed (null without a VM).
JNIEnv* env();

// The Java class whose static `openURL(String)` receives the game's links.
inline constexpr const char* kHostClass = "org/splishmoor/host/GameActivity";

}  // namespace splishmoor::android
