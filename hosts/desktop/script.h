#pragma once
// Session scripts: one command a line, `#` starts a comment, coordinates in
// design points (origin bottom left). See docs/sessions.md.

#include <string>
#include <vector>

namespace splishmoor {

struct Command {
    enum Kind {
        Wait, Frames, Tap, Down, Move, Up, Drag, Back,
        Background, Foreground, Surface, Screenshot, Dump, Globals
    } kind;
    int line = 0;
    std::vector<double> args;   // numbers, in the order of the line (no finger)
    std::string file;           // screenshot
    int finger = 1;             // touch commands: which finger, 1 to kMaxFingers
};

// Touch commands name a finger: `down 2 X Y`; without one it is finger 1.
constexpr int kMaxFingers = 10;
// The longest `frames`, `wait` or `drag` a script may ask for.
constexpr double kMaxFrames = 1e7;
constexpr double kMaxSeconds = kMaxFrames / 60.0;
// Touch points lie within this many design points of the origin: far
// outside the canvas, yet every coordinate stays a finite float.
constexpr double kMaxCoordinate = 1e6;

struct Script {
    std::vector<Command> commands;
    std::string error;          // "FILE:LINE: message" when the script is bad
};

Script parseScript(const std::string& text, const std::string& name);
Script loadScript(const std::string& path);

// The line a command is written as (used by --record).
std::string formatCommand(const Command& c);

}  // namespace splishmoor
