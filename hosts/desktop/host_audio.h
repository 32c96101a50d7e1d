#pragma once
// The desktop host's hold on the audio output: its volume settings scale
// what the game asks for, and a minimised window pauses the output device.

#include <memory>

#include "engine/audio/audio_engine.h"

namespace splishmoor {

// Wraps a back end so that every music and effects volume the game sets is
// multiplied by the host's factor (0..1). The game reads back the volume it
// set, so its own logic and the trace do not change.
std::unique_ptr<stage::AudioBackend> scaleVolumes(std::unique_ptr<stage::AudioBackend> inner, float music,
                                                  float effects);

// Pauses (or resumes) every audio device the process has open: the sound
// stops where it is, whatever the game's own pause state, and goes on from
// there. Returns how many devices were changed.
int pauseAudioOutput(bool pause);

}  // namespace splishmoor
