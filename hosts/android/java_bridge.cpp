/*
 * Keeps one process-wide VM pointer, from which env() gets the calling thread's JNIEnv, attaching
 * the thread only when GetEnv() does not return one.
 */
#include "hosts/android/java_bridge.h"

namespace splishmoor::android {

namespace {
JavaVM* g_vm = nullptr;
}

void setJavaVM(JavaVM* vm) { g_vm = vm; }
JavaVM* javaVM() { return g_vm; }

JNIEnv* env() {
    if (!g_vm) return nullptr;
    JNIEnv* e = nullptr;
    if (g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4) == JNI_OK) return e;
    if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return nullptr;
    return e;
}

}  // namespace splishmoor::android
