// The desktop host's hold on the sound: its volume settings scale what the
// game sets, and a minimised window stops the output device itself.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/mixer_backend.h"
#include "hosts/desktop/host_audio.h"

using namespace splishmoor;

namespace {

TEST(HostAudio, VolumesAreScaledOnTheWayOutAndReadBackAsTheGameSetThem) {
    auto inner = stage::makeRecordingAudioBackend();
    stage::AudioBackend* out = inner.get();
    auto scaled = scaleVolumes(std::move(inner), 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(out->musicVolume(), 0.5f);   // from the start
    EXPECT_FLOAT_EQ(out->effectsVolume(), 0.25f);
    scaled->setMusicVolume(0.8f);
    scaled->setEffectsVolume(0.4f);
    EXPECT_FLOAT_EQ(scaled->musicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(scaled->effectsVolume(), 0.4f);
    EXPECT_FLOAT_EQ(out->musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(out->effectsVolume(), 0.1f);
    scaled->playEffect(7, "x.wav", true);
    EXPECT_TRUE(out->isEffectActive(7));
}

TEST(HostAudio, PausingTheOutputStopsTheMixersDeviceAndResumingStartsIt) {
    EXPECT_EQ(pauseAudioOutput(true), 0);   // no audio at all: nothing to do
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto mixer = stage::makeMixerAudioBackend();
    ASSERT_NE(mixer, nullptr);
    mixer->playMusic("none.m4a", true);
    EXPECT_EQ(pauseAudioOutput(true), 1);
    EXPECT_EQ(pauseAudioOutput(true), 0);   // already paused
    EXPECT_EQ(pauseAudioOutput(false), 1);
    EXPECT_EQ(pauseAudioOutput(false), 0);
    mixer.reset();
    EXPECT_EQ(pauseAudioOutput(true), 0);
}

}  // namespace
