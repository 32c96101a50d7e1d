#pragma once
// --frame-times FILE: where each frame's time went, and a summary per scene.
//
// The file is tab-separated, one line a frame after a header line:
// frame number, game time, scene (the running scene's layer class; a
// transition is named by its own class), then in milliseconds the update
// (input, actions, timers, completions, scene switch), the draw (visiting
// the tree and sending its triangles), the present (which on a headless
// surface waits for the GL to draw the frame), the frame (all of the
// director's frame) and the wall time since the previous frame ended; last
// the resident memory in MiB. Lines starting with '#' are comments: the
// moment the first frame was presented (steady clock, nanoseconds, so a
// caller can tell the cold start) and, at the end, the summary.

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage {
class Director;
}

namespace splishmoor {

class FrameTimes {
public:
    // The frame budget of a 60 Hz display.
    static constexpr double kBudgetMs = 1000.0 / 60.0;

    // Opens the file; false with a message when it cannot be written.
    bool open(const std::string& path, std::string& error);
    // After each frame the director ran.
    void frame(const stage::Director& director);
    // The summary, one line a scene plus one for the whole run: frames,
    // median, p99 and max frame time, frames over the budget, the median
    // and p99 of the update, the median draw and present, the peak resident
    // memory. Written to the file (as comments) and returned.
    std::string finish();

    struct Scene {
        std::vector<double> frame, update, draw, present;  // ms
        double peakRssMiB = 0;
        int over = 0;
    };
    const std::map<std::string, Scene>& scenes() const { return scenes_; }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
    std::map<std::string, Scene> scenes_;
    std::vector<std::string> order_;  // scenes by first appearance
    double lastEnd_ = 0;              // steady clock, seconds
    bool first_ = true;
    bool finished_ = false;
    int statm_ = -1;
};

}  // namespace splishmoor
