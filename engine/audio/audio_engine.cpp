/*
 * Stands between the game's sound calls and a replaceable back end. Playback commands are written
 * to the trace first, then file names are resolved to full paths and the call is forwarded, so a
 * request is traced even when its file is missing. A single engine is created on first use with a
 * back end that makes no sound and only keeps enough state to answer queries. The engine itself
 * holds just the back end and the counter for effect ids; volumes and playing sounds belong to the
 * back end.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/base/file_utils.h"
#include "engine/base/trace.h"
#include "engine/render/texture_cache.h"

namespace stage {

// --- the recording back end ----------------------------------------------------

namespace {

float clampVolume(float v) {
    // NaN fails every comparison, so the clamp below would let it through; it is turned into
    // silence instead.
    if (std::isnan(v)) return 0.f;
    return std::clamp(v, 0.f, 1.f);
}

// Models a player without producing sound. Paused music still counts as playing in musicPlaying_,
// and musicPaused_ is set only while musicPlaying_ is true, so isMusicPlaying() has to look at
// both.
class RecordingAudioBackend : public AudioBackend {
public:
    void preloadMusic(const std::string& path) override {
        // The track that plays stays; a preloaded one is ready for later.
        if (!musicPlaying_) musicPath_ = path;
    }
    void playMusic(const std::string& path, bool loop) override {
        musicPath_ = path;
        musicLoop_ = loop;
        musicPlaying_ = true;
        musicPaused_ = false;
    }
    void stopMusic(bool release) override {
        musicPlaying_ = false;
        musicPaused_ = false;
        // Without release the path is kept, so willPlayMusic() stays true and rewindMusic() can
        // start the track again.
        if (release) musicPath_.clear();
    }
    void pauseMusic() override {
        if (musicPlaying_) musicPaused_ = true;
    }
    void resumeMusic() override {
        if (musicPlaying_) musicPaused_ = false;
    }
    void rewindMusic() override {
        // Rewinding also starts a stopped or merely preloaded track, so all it needs is a known
        // path.
        if (musicPath_.empty()) return;
        musicPlaying_ = true;
        musicPaused_ = false;
    }
    bool willPlayMusic() const override { return !musicPath_.empty(); }
    bool isMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float v) override { musicVolume_ = clampVolume(v); }

    float effectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float v) override { effectsVolume_ = clampVolume(v); }
    void playEffect(unsigned id, const std::string& path, bool loop) override {
        // A one-shot effect has no length here: it is over as soon as it starts.
        if (loop) effects_[id] = Effect{path, false};
    }
    void pauseEffect(unsigned id) override {
        auto it = effects_.find(id);
        if (it != effects_.end()) it->second.paused = true;
    }
    void resumeEffect(unsigned id) override {
        auto it = effects_.find(id);
        if (it != effects_.end()) it->second.paused = false;
    }
    void stopEffect(unsigned id) override { effects_.erase(id); }
    void pauseAllEffects() override {
        // Affects the effects present now; one started afterwards begins unpaused.
        for (auto& [id, e] : effects_) e.paused = true;
    }
    void resumeAllEffects() override {
        for (auto& [id, e] : effects_) e.paused = false;
    }
    void stopAllEffects() override { effects_.clear(); }
    void preloadEffect(const std::string& path) override { preloaded_.insert(path); }
    void unloadEffect(const std::string& path) override {
        preloaded_.erase(path);
        // Dropping the data of a sound that plays ends it, as a real player does.
        std::erase_if(effects_, [&](const auto& kv) { return kv.second.path == path; });
    }
    bool isEffectActive(unsigned id) const override { return effects_.count(id) != 0; }

private:
    struct Effect {
        // Kept so that unloadEffect() can find all the sounds playing from one file.
        std::string path;
        bool paused = false;
    };
    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    std::map<unsigned, Effect> effects_;
    std::set<std::string> preloaded_;
};

AudioEngine* g_audio = nullptr;

// The full path of a sound the game names, or empty after reporting it missing.
std::string resolve(const std::string& file) {
    std::string path = FileUtils::fullPath(file);
    if (path.empty()) reportMissingAsset(file);
    return path;
}

// The fields of a `music` or `effect` event, starting with its op.
Json op(const char* name) { return Json::object().set("op", name); }

}  // namespace

std::unique_ptr<AudioBackend> makeRecordingAudioBackend() {
    return std::make_unique<RecordingAudioBackend>();
}

// --- AudioEngine -----------------------------------------------------------------

AudioEngine::AudioEngine() : backend_(makeRecordingAudioBackend()) {}

AudioEngine& AudioEngine::instance() {
    if (!g_audio) g_audio = new AudioEngine();
    return *g_audio;
}

// Lets callers ask without creating the engine, which instance() would do.
bool AudioEngine::exists() { return g_audio != nullptr; }

void AudioEngine::install(std::unique_ptr<AudioBackend> backend) {
    AudioEngine& a = instance();
    // The old back end goes first: a device back end must close before the
    // next one opens.
    a.backend_.reset();
    // Null brings the recording back end back, so backend_ is set again before install() returns.
    // Volumes are not carried over, as the engine keeps none of its own.
    a.backend_ = backend ? std::move(backend) : makeRecordingAudioBackend();
    // Numbering starts again, so ids obtained from the earlier back end must not be used any more:
    // they may come to name new effects.
    a.nextId_ = 1;
}

// References from instance() are invalid after this. The next instance() builds a new engine with
// the recording back end, so any other one has to be installed again.
void AudioEngine::destroy() {
    delete g_audio;
    g_audio = nullptr;
}

AudioBackend& AudioEngine::backend() { return *backend_; }

// --- music -------------------------------------------------------------------------

void AudioEngine::preloadMusic(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty()) backend_->preloadMusic(path);
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    Trace::event("music", op("play").set("file", file).set("loop", loop));
    std::string path = resolve(file);
    if (path.empty()) {
        // The new track replaces the old one even when it cannot be played.
        backend_->stopMusic(false);
        return;
    }
    backend_->playMusic(path, loop);
}

void AudioEngine::stopMusic(bool release) {
    Trace::event("music", op("stop"));
    backend_->stopMusic(release);
}

void AudioEngine::pauseMusic() {
    Trace::event("music", op("pause"));
    backend_->pauseMusic();
}

void AudioEngine::resumeMusic() {
    Trace::event("music", op("resume"));
    backend_->resumeMusic();
}

void AudioEngine::rewindMusic() {
    Trace::event("music", op("rewind"));
    backend_->rewindMusic();
}

bool AudioEngine::willPlayMusic() { return backend_->willPlayMusic(); }
bool AudioEngine::isMusicPlaying() { return backend_->isMusicPlaying(); }
float AudioEngine::musicVolume() { return backend_->musicVolume(); }

void AudioEngine::setMusicVolume(float v) {
    // The trace gets the value as the game gave it and the back end the clamped one: 1.5 is traced
    // as 1.5 but set as 1.
    Trace::event("music", op("volume").set("value", v));
    backend_->setMusicVolume(clampVolume(v));
}

// --- effects -----------------------------------------------------------------------

float AudioEngine::effectsVolume() { return backend_->effectsVolume(); }
void AudioEngine::setEffectsVolume(float v) { backend_->setEffectsVolume(clampVolume(v)); }

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // The id is taken before the file is looked up, so a missing file still uses one up and the
    // caller gets a nonzero id that was not passed to the back end.
    unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 means "no effect" to the game
    Trace::event("effect", op("play").set("file", file).set("loop", loop).set("id", id));
    std::string path = resolve(file);
    if (!path.empty()) backend_->playEffect(id, path, loop);
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    Trace::event("effect", op("pause").set("id", id));
    // Id 0 is traced like any other but not forwarded, so the game may pass on a "no effect" id
    // without checking it.
    if (id != 0) backend_->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned id) {
    Trace::event("effect", op("resume").set("id", id));
    if (id != 0) backend_->resumeEffect(id);
}

void AudioEngine::stopEffect(unsigned id) {
    Trace::event("effect", op("stop").set("id", id));
    if (id != 0) backend_->stopEffect(id);
}

void AudioEngine::pauseAllEffects() {
    Trace::event("effect", op("pauseAll"));
    backend_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    Trace::event("effect", op("resumeAll"));
    backend_->resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
    Trace::event("effect", op("stopAll"));
    backend_->stopAllEffects();
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty()) backend_->preloadEffect(path);
}

void AudioEngine::unloadEffect(const std::string& file) {
    // Looks the path up directly instead of through resolve(), so unloading a file that does not
    // exist is not reported as a missing asset.
    std::string path = FileUtils::fullPath(file);
    if (!path.empty()) backend_->unloadEffect(path);
}

size_t AudioEngine::activeEffectCount() {
    size_t n = 0;
    // Asks the back end about each id below nextId_: after three effects nextId_ is 4 and ids 1 to
    // 3 are tried. The cost therefore grows with the number of effects started, not with the
    // number still playing.
    for (unsigned id = 1; id < nextId_; ++id) n += backend_->isEffectActive(id) ? 1 : 0;
    return n;
}

}  // namespace stage
