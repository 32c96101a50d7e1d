#pragma once
// Encoding with FFmpeg's libraries: ".m4a" as AAC in an MP4 (M4A) container,
// ".mp3" as MP3 with the gapless (Xing/LAME) header. Bit-exact mode keeps
// version strings and times out, so the same PCM gives the same bytes.

#include <string>

#include "dsp.h"

namespace soundgen {

// Encodes a in the format that the extension of name asks for and writes it
// to path. Returns an error message, empty on success.
std::string encodeAudio(const Audio& a, const std::string& name, const std::string& path);

}  // namespace soundgen
