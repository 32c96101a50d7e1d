#pragma once
// The audio back end that really plays: SDL2_mixer mixes, FFmpeg decodes.
// Every sound is decoded once into PCM of the mixer's format and cached;
// the music track plays on a reserved channel, effects on channels of their
// own (more are allocated when all are busy).

#include <memory>

#include "engine/audio/audio_engine.h"

namespace stage {

// Opens the audio device (44.1 kHz stereo). Null, with a log line, when no
// device opens or another mixer back end is alive.
std::unique_ptr<AudioBackend> makeMixerAudioBackend();

}  // namespace stage
