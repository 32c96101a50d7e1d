#pragma once
// The sounds of an activity scene that outlive the call that starts them:
// the looping effects (water, soap, the dryer's hum) and the few effects that
// leaving by a chrome button cuts short. One keeper per scene (the chrome
// holds it) starts them under the sound gate and is the one place that stops
// them:
//   - stop() ends a sound by its id whatever the sound switch says, since a
//     loop that is only paused by the switch would play again, for ever,
//     once sound is back;
//   - the chrome's buttons call stopOnLeave(), which stops the sounds the
//     scene named for that (by id, each one, as the button has always done);
//   - leaving the scene by any way (a button, the back key) ends with
//     stopAll(), which stops every loop still running.
//
// A scene declares its sounds as SceneSound members and registers each once,
// in its constructor; the keeper holds their addresses.

#include <vector>

namespace kit {

struct SceneSound {
    unsigned id = 0;  // the effect id of the last start; 0 before any
    int on = 0;       // 1 while it loops
};

class SceneSounds {
public:
    // Registers a sound that stopAll ends while it loops, in this order.
    void track(SceneSound& sound);
    // Registers a sound that stopOnLeave ends, in this order.
    void stopWhenLeaving(SceneSound& sound);

    // Starts the file looping, when sound is on and this sound is not
    // looping already; true when it started.
    bool loop(SceneSound& sound, const char* file);
    // Plays the file once, when sound is on; the id is kept for the leave.
    void play(SceneSound& sound, const char* file);
    // Stops the sound by its id (whatever the switch says) and marks it not
    // looping. The id stays, as the effect's last id.
    void stop(SceneSound& sound);

    // The chrome's leave: every sound registered with stopWhenLeaving, by id.
    void stopOnLeave();
    // The scene's exit: every tracked sound still looping; ids are cleared,
    // so a second call stops nothing.
    void stopAll();

private:
    std::vector<SceneSound*> tracked_;
    std::vector<SceneSound*> onLeave_;
};

}  // namespace kit
