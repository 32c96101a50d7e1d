/*
 * Starts effects only while sound is on, and stops them through ids stored in the scene's own
 * SceneSound members, which must outlive their registration here.
 */
#include "game/activities/common/scene_sounds.h"

#include "game/app/globals.h"
#include "game/toolkit/mox_sound.h"

namespace kit {

void SceneSounds::track(SceneSound& sound) { tracked_.push_back(&sound); }

void SceneSounds::stopWhenLeaving(SceneSound& sound) { onLeave_.push_back(&sound); }

bool SceneSounds::loop(SceneSound& sound, const char* file) {
    // Starting a running loop again would overwrite its id, leaving no way to stop the first one.
    if (!splishmoor::soundIsOn() || sound.on == 1) return false;
    sound.id = MoxSound::playEffect(file, true);
    sound.on = 1;
    return true;
}

void SceneSounds::play(SceneSound& sound, const char* file) {
    if (splishmoor::soundIsOn()) sound.id = MoxSound::playEffect(file);
}

void SceneSounds::stop(SceneSound& sound) {
    MoxSound::stopEffect(sound.id);
    sound.on = 0;
}

void SceneSounds::stopOnLeave() {
    for (SceneSound* s : onLeave_) MoxSound::stopEffect(s->id);
}

void SceneSounds::stopAll() {
    for (SceneSound* s : tracked_) {
        // play does not set on, so a one-shot effect is not stopped here.
        if (s->on == 1 && s->id != 0) MoxSound::stopEffect(s->id);
        s->on = 0;
        s->id = 0;
    }
}

}  // namespace kit
