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
    std::vector<double> args;   // numbers, in the order of the line
    std::string file;           // screenshot
};

struct Script {
    std::vector<Command> commands;
    std::string error;          // "FILE:LINE: message" when the script is bad
};

Script parseScript(const std::string& text, const std::string& name);
Script loadScript(const std::string& path);

// The line a command is written as (used by --record).
std::string formatCommand(const Command& c);

}  // namespace splishmoor
