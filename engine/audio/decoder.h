#pragma once
// Whole-file audio decoding with FFmpeg: any file libavformat opens (".m4a"
// with AAC, ".mp3", ...) becomes interleaved PCM in the format the mixer
// plays.

#include <cstdint>
#include <string>
#include <vector>

namespace stage {

struct PcmFormat {
    enum Sample { S16, S32, F32, U8 } sample = S16;
    int rate = 44100;
    int channels = 2;
    int bytesPerSample() const { return sample == U8 ? 1 : sample == S16 ? 2 : 4; }
    int bytesPerFrame() const { return bytesPerSample() * channels; }
};

struct DecodedAudio {
    std::vector<std::uint8_t> pcm;  // interleaved frames of the requested format
    std::string error;              // why decoding failed (pcm is empty then)
    bool ok() const { return error.empty(); }
};

// Decodes the first audio stream of the file. A file without audio, or one
// that yields no samples at all, is an error.
DecodedAudio decodeAudioFile(const std::string& path, const PcmFormat& format);

}  // namespace stage
