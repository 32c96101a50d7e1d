/*
 * Plays music and effects as decoded PCM chunks on SDL_mixer channels: channel 0 for the one music
 * track, the channels from 1 up for effects. An effect goes from its path through the cache to a
 * free channel, and two tables, id to channel and channel to id, are kept in step while it is in
 * use. When a channel ends, the callback only leaves a note, and collectFinished later turns the
 * notes into freed channels on the game thread. The factory opens the device and the back end's
 * destructor closes it.
 */
#include "engine/audio/mixer_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "engine/audio/decoder.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/render/texture_cache.h"

namespace stage {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kFirstChannels = 16;

// Channels the mixer reported as finished. The mixer calls back on its own
// thread (or inside Mix_HaltChannel) with the audio device locked, so the
// callback only notes the channel; the game thread looks at it later.
std::mutex g_finishedMutex;
// Guarded by g_finishedMutex. The same channel may appear more than once, and channel 0 appears
// too.
std::vector<int> g_finished;
bool g_alive = false;  // one mixer back end at a time (the callback is global)

void onChannelFinished(int channel) {
    std::lock_guard<std::mutex> lock(g_finishedMutex);
    g_finished.push_back(channel);
}

// Maps 0..1 to the mixer's 0..128, rounded: 0.5 gives 64 and 0.3 gives 38. NaN is caught first
// because clamp would let it through to lround.
int toMixVolume(float v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The name under which the game asked for a file: the path less the search
// directory it was found in, so reports match those of missing files.
std::string assetName(const std::string& path) {
    for (const auto& dir : FileUtils::searchPaths()) {
        if (dir.empty()) continue;
        std::string prefix = dir.back() == '/' ? dir : dir + "/";
        // The path must be longer than the prefix, so the name is never empty. With "res" as a
        // search directory, "res/snd/a.mp3" becomes "snd/a.mp3". The first directory that matches
        // decides.
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0)
            return path.substr(prefix.size());
    }
    return path;
}

// One decoded sound: its PCM and the chunk the mixer plays it from (the
// chunk points into pcm and does not own it).
struct Sound {
    std::vector<std::uint8_t> pcm;
    Mix_Chunk* chunk = nullptr;
    ~Sound() {
        // Runs before the member pcm is destroyed, so the mixer has let go of the samples by the
        // time their memory goes.
        if (chunk) Mix_FreeChunk(chunk);  // halts the channels that play it
    }
};

class MixerAudioBackend : public AudioBackend {
public:
    // Expects the device to be open already, in the given format. From here on this object closes
    // it, and quits the SDL audio subsystem too if ownsSubsystem is set.
    MixerAudioBackend(PcmFormat format, bool ownsSubsystem)
        : format_(format), ownsSubsystem_(ownsSubsystem) {
        // Sized by the count the mixer reports back, so an index into channels_ is also a valid
        // channel number.
        channels_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0u);
        Mix_ReserveChannels(1);
        Mix_ChannelFinished(onChannelFinished);
        g_alive = true;
    }

    ~MixerAudioBackend() override {
        // The order matters: channels stop first, then the callback is removed, then the chunks
        // are freed while the mixer is still open, and the device is closed last.
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::lock_guard<std::mutex> lock(g_finishedMutex);
        g_finished.clear();
        g_alive = false;
    }

    // --- music -------------------------------------------------------------------
    void preloadMusic(const std::string& path) override {
        if (musicPath_ == path && music_) return;
        // A paused track counts as playing here. The request is then dropped, and playMusic
        // decodes the new file when it is asked for.
        if (Mix_Playing(kMusicChannel)) return;  // the playing track stays loaded
        loadMusic(path);
    }

    void playMusic(const std::string& path, bool loop) override {
        Mix_HaltChannel(kMusicChannel);
        // The track is decoded again only if the path changed or no track is loaded. A music file
        // that failed is therefore tried again on each play, unlike an effect.
        if (musicPath_ != path || !music_) loadMusic(path);
        musicLoop_ = loop;
        startMusic();
    }

    // Without release the decoded track stays, so willPlayMusic remains true and the next
    // playMusic of the same path starts without decoding.
    void stopMusic(bool release) override {
        Mix_HaltChannel(kMusicChannel);
        if (release) {
            music_.reset();
            musicPath_.clear();
        }
    }

    void pauseMusic() override {
        if (Mix_Playing(kMusicChannel)) Mix_Pause(kMusicChannel);
    }
    void resumeMusic() override {
        if (Mix_Playing(kMusicChannel)) Mix_Resume(kMusicChannel);
    }
    // Starts the loaded track from the beginning with the last loop setting, even if it was
    // stopped or paused.
    void rewindMusic() override {
        if (!music_) return;
        Mix_HaltChannel(kMusicChannel);
        startMusic();
    }
    bool willPlayMusic() const override { return music_ != nullptr; }
    bool isMusicPlaying() const override {
        // The mixer reports a paused channel as playing, so both questions are needed.
        return Mix_Playing(kMusicChannel) && !Mix_Paused(kMusicChannel);
    }
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float v) override {
        musicVolume_ = std::clamp(std::isnan(v) ? 0.f : v, 0.f, 1.f);
        Mix_Volume(kMusicChannel, toMixVolume(musicVolume_));
    }

    // --- effects -----------------------------------------------------------------
    float effectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float v) override {
        effectsVolume_ = std::clamp(std::isnan(v) ? 0.f : v, 0.f, 1.f);
        // Starts at 1 to leave the music's volume alone. Channels allocated later get their volume
        // in playEffect.
        for (size_t ch = 1; ch < channels_.size(); ++ch)
            Mix_Volume(static_cast<int>(ch), toMixVolume(effectsVolume_));
    }

    void playEffect(unsigned id, const std::string& path, bool loop) override {
        // Frees channels that have ended before one is looked for, so the pool grows only when the
        // known channels are really busy.
        collectFinished();
        Sound* sound = effect(path);
        if (!sound) return;  // reported when it was loaded; silence
        int ch = freeChannel();
        if (ch < 0) {
            log("audio: no channel for %s", assetName(path).c_str());
            return;
        }
        Mix_Volume(ch, toMixVolume(effectsVolume_));
        if (Mix_PlayChannel(ch, sound->chunk, loop ? -1 : 0) < 0) {
            log("audio: cannot play %s: %s", assetName(path).c_str(), Mix_GetError());
            return;
        }
        // Recorded only after the play succeeded. Both tables must change together, here and
        // wherever an effect ends.
        channels_[static_cast<size_t>(ch)] = id;
        playing_[id] = ch;
    }

    void pauseEffect(unsigned id) override {
        // Effect channels start at 1 and an unknown id gives -1, so the test keeps both unknown
        // ids and the music channel out.
        if (int ch = channelOf(id); ch > 0) Mix_Pause(ch);
    }
    void resumeEffect(unsigned id) override {
        if (int ch = channelOf(id); ch > 0) Mix_Resume(ch);
    }
    void stopEffect(unsigned id) override {
        int ch = channelOf(id);
        if (ch <= 0) return;
        Mix_HaltChannel(ch);
        // Frees the entry at once. The halt also left a note in g_finished, which collectFinished
        // later skips because the channel has no id or is playing again.
        release(id, ch);
    }
    void pauseAllEffects() override {
        collectFinished();
        // Goes through the effects one by one, since the mixer's "all channels" value, -1, would
        // pause the music as well.
        for (auto [id, ch] : playing_) Mix_Pause(ch);
    }
    void resumeAllEffects() override {
        collectFinished();
        for (auto [id, ch] : playing_) Mix_Resume(ch);
    }
    void stopAllEffects() override {
        collectFinished();
        // Halting a paused channel ends it too.
        for (auto [id, ch] : playing_) {
            // The callback that runs inside the halt only adds to g_finished, so playing_ does not
            // change under the loop.
            Mix_HaltChannel(ch);
            channels_[static_cast<size_t>(ch)] = 0;
        }
        playing_.clear();
    }
    void preloadEffect(const std::string& path) override { effect(path); }
    // Ends each effect that uses this sound before the sound is freed, and clears both tables for
    // it. Erasing the entry also forgets a remembered failure, so the next use of the path decodes
    // the file again.
    void unloadEffect(const std::string& path) override {
        auto it = effects_.find(path);
        if (it == effects_.end()) return;
        Mix_Chunk* chunk = it->second ? it->second->chunk : nullptr;
        if (chunk) {
            for (auto p = playing_.begin(); p != playing_.end();) {
                if (Mix_GetChunk(p->second) == chunk) {
                    Mix_HaltChannel(p->second);
                    channels_[static_cast<size_t>(p->second)] = 0;
                    p = playing_.erase(p);
                } else {
                    ++p;
                }
            }
        }
        effects_.erase(it);
    }
    bool isEffectActive(unsigned id) const override {
        // Collecting changes the tables, hence the cast in a const method. Without it a one-shot
        // effect that has ended would still count as active.
        const_cast<MixerAudioBackend*>(this)->collectFinished();
        return playing_.count(id) != 0;
    }

private:
    void loadMusic(const std::string& path) {
        // The assignment frees the previous track. The path is stored even when decoding fails, so
        // callers test music_ as well as musicPath_.
        music_ = decode(path);
        musicPath_ = path;
    }

    void startMusic() {
        if (!music_) return;
        Mix_Volume(kMusicChannel, toMixVolume(musicVolume_));
        if (Mix_PlayChannel(kMusicChannel, music_->chunk, musicLoop_ ? -1 : 0) < 0)
            log("audio: cannot play %s: %s", assetName(musicPath_).c_str(), Mix_GetError());
    }

    // The cached effect, decoding it on first use; null when it cannot be
    // played (remembered, so a bad file is reported and decoded only once).
    Sound* effect(const std::string& path) {
        auto it = effects_.find(path);
        if (it == effects_.end()) it = effects_.emplace(path, decode(path)).first;
        return it->second.get();
    }

    std::unique_ptr<Sound> decode(const std::string& path) {
        DecodedAudio decoded = decodeAudioFile(path, format_);
        if (!decoded.ok()) {
            std::string why = "cannot be decoded: " + decoded.error;
            reportMissingAsset(assetName(path), why.c_str());
            return nullptr;
        }
        auto sound = std::make_unique<Sound>();
        sound->pcm = std::move(decoded.pcm);
        // The chunk refers to the samples without copying them, so pcm must not be resized or
        // reassigned while the chunk exists. That is why it is moved into its final place first.
        sound->chunk = Mix_QuickLoad_RAW(sound->pcm.data(), static_cast<Uint32>(sound->pcm.size()));
        if (!sound->chunk) {
            log("audio: %s: %s", assetName(path).c_str(), Mix_GetError());
            return nullptr;
        }
        return sound;
    }

    // Takes the channels the mixer reported as finished. A channel that plays
    // again (reported late, or restarted since) is still in use.
    void collectFinished() {
        std::vector<int> done;
        {
            // Holds the lock just for the swap. Halting a channel runs the callback, which takes
            // this same mutex, so no mixer call should be made while it is held.
            std::lock_guard<std::mutex> lock(g_finishedMutex);
            done.swap(g_finished);
        }
        for (int ch : done) {
            if (ch <= kMusicChannel || static_cast<size_t>(ch) >= channels_.size()) continue;
            unsigned id = channels_[static_cast<size_t>(ch)];
            // Suppose channel 3 was stopped and given to a new effect before its note was read. It
            // is playing again, so the old note is dropped, and the new effect leaves its own note
            // when it ends.
            if (id == 0 || Mix_Playing(ch)) continue;
            release(id, ch);
        }
    }

    int channelOf(unsigned id) {
        collectFinished();
        auto it = playing_.find(id);
        return it == playing_.end() ? -1 : it->second;
    }

    void release(unsigned id, int ch) {
        playing_.erase(id);
        channels_[static_cast<size_t>(ch)] = 0;
    }

    int freeChannel() {
        // A channel must be free in the table and idle in the mixer. One that has ended but is not
        // yet collected still has its id and is passed over.
        for (size_t ch = 1; ch < channels_.size(); ++ch)
            if (channels_[ch] == 0 && !Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
        int have = static_cast<int>(channels_.size());
        // Doubles the pool when all are taken: 16 channels become 32, and channel 16, the first
        // new one, is returned. If the mixer grants no more, the caller gets -1.
        int now = Mix_AllocateChannels(have * 2);
        if (now <= have) return -1;
        channels_.resize(static_cast<size_t>(now), 0u);
        return have;
    }

    PcmFormat format_;
    bool ownsSubsystem_;
    std::unique_ptr<Sound> music_;
    std::string musicPath_;
    bool musicLoop_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    std::map<std::string, std::unique_ptr<Sound>> effects_;  // null: cannot be played
    std::vector<unsigned> channels_;                         // effect id on each channel, 0 free
    std::map<unsigned, int> playing_;                        // effect id -> channel
};

// Accepts only formats in the machine's own byte order that the decoder can produce. On false, out
// is left unchanged.
bool toPcm(Uint16 sdlFormat, PcmFormat::Sample& out) {
    switch (sdlFormat) {
        case AUDIO_S16SYS: out = PcmFormat::S16; return true;
        case AUDIO_S32SYS: out = PcmFormat::S32; return true;
        case AUDIO_F32SYS: out = PcmFormat::F32; return true;
        case AUDIO_U8: out = PcmFormat::U8; return true;
        default: return false;
    }
}

}  // namespace

std::unique_ptr<AudioBackend> makeMixerAudioBackend() {
    if (g_alive) {
        log("audio: a mixer back end is already open");
        return nullptr;
    }
    bool ownsSubsystem = false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("audio: no audio device (%s); sound is off", SDL_GetError());
            return nullptr;
        }
        // Remembered so that only a subsystem started here is shut down again, on a failure below
        // or in the back end's destructor.
        ownsSubsystem = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log("audio: no audio device (%s); sound is off", Mix_GetError());
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device may open with another rate or channel count than requested. Sounds are decoded to
    // what it reports, because the chunks are handed over as raw samples with no further
    // conversion.
    int rate = 0, channels = 0;
    Uint16 sdlFormat = 0;
    PcmFormat format;
    if (!Mix_QuerySpec(&rate, &sdlFormat, &channels) || !toPcm(sdlFormat, format.sample) ||
        channels < 1) {
        log("audio: the device opened in a format we cannot feed; sound is off");
        Mix_CloseAudio();
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    format.rate = rate;
    format.channels = channels;
    return std::make_unique<MixerAudioBackend>(format, ownsSubsystem);
}

}  // namespace stage
