// Sound files through our decoder (FFmpeg), into the mixer's format.
#include <cstddef>
#include <cstdint>

#include "engine/audio/decoder.h"
#include "fuzz/targets/scratch_file.h"

// Decodes each input from one scratch path, reused because the file object is static, and traps
// unless ok() agrees with non-empty PCM that holds a whole number of frames.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file("sound.m4a");
    if (!file.write(data, size)) return 0;
    stage::PcmFormat format;
    stage::DecodedAudio audio = stage::decodeAudioFile(file.path(), format);
    if (audio.ok() == audio.pcm.empty()) __builtin_trap();
    if (audio.pcm.size() % size_t(format.bytesPerFrame()) != 0) __builtin_trap();
    return 0;
}
