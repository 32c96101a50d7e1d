#pragma once
// A running play scene of either character for scenario tests, on the asset
// pack (the toys are hit where they stand), with the looping sounds read
// back from the trace.

#include <map>
#include <string>
#include <vector>

#include "game/activities/play/elp_play_with_toy.h"
#include "game/activities/play/play_scene.h"
#include "game/activities/play/rhino_play_with_toy.h"
#include "screens_fixture.h"

namespace playtest {

// Where each toy stands at home (by toy number).
inline stage::Vec2 homeOf(Toy t) {
    static const stage::Vec2 kHomes[kToys] = {{70, 53},   {55, 130},  {680, 230}, {185, 190}, {410, 180},
                                              {320, 145}, {500, 240}, {665, 140}, {520, 300}, {150, 300}};
    return kHomes[static_cast<int>(t) - 1];
}
// A point on the toy at home that no other toy covers (the rocket hangs
// below its anchor).
inline stage::Vec2 touchOf(Toy t) {
    stage::Vec2 p = homeOf(t);
    return t == Toy::Rocket ? stage::Vec2(p.x, p.y - 60) : p;
}
// The toy's name for test names.
inline std::string toyName(Toy t) {
    static const char* kNames[kToys] = {"Train",  "PlaneOne", "PlaneTwo",   "Roller", "ToyOne",
                                        "ToyTwo", "Rocket",   "Helicopter", "Ball",   "Car"};
    return kNames[static_cast<int>(t) - 1];
}
// Empty floor, on no toy.
inline const stage::Vec2 kFloor{600, 500};

class PlayTest : public screenstest::ScreensTest {
protected:
    // Opens the character's play scene (1 Rhino, 2 Elephant).
    void open(int character) {
        selected_character = character;
        show(character == 1 ? RhinoPlayWithToy::scene() : ElpPlayWithToy::scene());
        play = layer<PlayScene>();
        ASSERT_NE(play, nullptr);
    }
    void tapToy(Toy t) {
        stage::Vec2 p = touchOf(t);
        tap(p.x, p.y);
    }
    stage::Vec2 at(Toy t) const { return play->toyNode(t)->getPosition(); }

    // Files of the looping effects started and not stopped by their id.
    std::vector<std::string> loops() const {
        std::map<std::string, std::string> live;
        for (const screenstest::Event& e : events("effect")) {
            std::string op = e.field("op");
            if (op == "play" && e.field("loop") == "true") live[e.field("id")] = e.field("file");
            if (op == "stop") live.erase(e.field("id"));
        }
        std::vector<std::string> out;
        for (const auto& [id, file] : live) out.push_back(file);
        return out;
    }
    // How often the file was started.
    int plays(const std::string& file) const {
        int n = 0;
        for (const std::string& e : effects()) n += e == "play " + file;
        return n;
    }

    PlayScene* play = nullptr;
};

}  // namespace playtest
