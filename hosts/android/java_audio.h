#pragma once
// The audio back end of the Java host's library: every music and effect
// call goes to a static method of the host's `org.splishmoor.host.GameAudio`
// (a phone plays them with its media players; the JVM test records them).
// Paths are full paths into the asset pack on the device's storage.

#include <memory>

#include "engine/audio/audio_engine.h"

namespace splishmoor::android {

inline constexpr const char* kAudioClass = "org/splishmoor/host/GameAudio";

// Looks the class and its methods up with the calling thread's environment
// (a thread of the host's, whose class loader knows the host's classes).
// Methods the class lacks are logged once and their calls do nothing; a
// class that is missing altogether gives a silent back end.
std::unique_ptr<stage::AudioBackend> makeJavaAudioBackend();

}  // namespace splishmoor::android
