/*
 * Reads session scripts into Commands and writes Commands back as script lines, both by the one
 * table kCommands, so that a recording can be read again. parseScript() tests counts, ranges and
 * whole numbers up front, because the session indexes args and casts them without looking again.
 * The first bad line ends the parse with an error and an empty command list, so a faulty script is
 * never played in part.
 */
#include "hosts/desktop/script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace splishmoor {
namespace {

struct CommandForm {
    const char* name;
    Command::Kind kind;
    int numbers;       // how many numeric arguments
    bool file;         // one file argument (rest of the line)
    bool finger;       // a touch command: a finger number may come first
};

// A new Kind needs a row here to be read and to be written: parseScript() looks rows up by name,
// formatCommand() by kind. The five numbers of drag are the start point, the end point and the
// seconds.
constexpr CommandForm kCommands[] = {
    {"wait", Command::Wait, 1, false, false},
    {"frames", Command::Frames, 1, false, false},
    {"tap", Command::Tap, 2, false, true},
    {"down", Command::Down, 2, false, true},
    {"move", Command::Move, 2, false, true},
    {"up", Command::Up, 2, false, true},
    {"drag", Command::Drag, 5, false, true},
    {"back", Command::Back, 0, false, false},
    {"background", Command::Background, 0, false, false},
    {"foreground", Command::Foreground, 0, false, false},
    {"surface", Command::Surface, 0, false, false},
    {"screenshot", Command::Screenshot, 0, true, false},
    {"dump", Command::Dump, 0, false, false},
    {"globals", Command::Globals, 0, false, false},
};

// Ten significant digits instead of the stream's usual six, which would turn 12345.67 into
// 12345.7. Coordinates up to a million with two decimals need at most nine.
std::string number(double v) {
    std::ostringstream n;
    n.precision(10);
    n << v;
    return n.str();
}

// The \r is in the set for files with Windows line ends, since getline removes only the \n.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The peek demands that the whole word was used, so "12s" fails. A NaN has to be stopped here,
// because a comparison such as "greater than the limit" is false for it and would let it through.
bool toNumber(const std::string& word, double& out) {
    std::istringstream in(word);
    in >> out;
    return in && in.peek() == EOF && std::isfinite(out);
}

}  // namespace

Script parseScript(const std::string& text, const std::string& name) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& msg) {
        script.error = name + ":" + std::to_string(lineNo) + ": " + msg;
        script.commands.clear();
        return script;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        // The comment is cut off before the line is split, so a screenshot name cannot contain
        // `#`.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        line = trim(line);
        if (line.empty()) continue;

        std::istringstream words(line);
        std::string verb;
        words >> verb;
        const CommandForm* form = nullptr;
        for (const auto& s : kCommands)
            if (verb == s.name) form = &s;
        if (!form) return fail("unknown command '" + verb + "'");

        Command c{form->kind, lineNo, {}, {}};
        // A file name is the rest of the line and may have spaces inside; it is not split into
        // words.
        if (form->file) {
            std::string rest;
            std::getline(words, rest);
            c.file = trim(rest);
            if (c.file.empty()) return fail(verb + " needs a file name");
        } else {
            std::string word;
            while (words >> word) {
                double v = 0;
                if (!toNumber(word, v)) return fail(verb + ": '" + word + "' is not a number");
                c.args.push_back(v);
            }
            int given = int(c.args.size());
            // One number more than the form asks for means that the first is a finger: `tap 2 100
            // 200` is finger 2 at (100, 200), `tap 100 200` is finger 1. It is taken out of args,
            // so the coordinates sit at the same indexes either way.
            if (form->finger && given == form->numbers + 1) {
                double f = c.args.front();
                if (f < 1 || f > kMaxFingers || f != std::floor(f))
                    return fail(verb + ": the finger must be a whole number from 1 to " +
                                std::to_string(kMaxFingers) + ", got " + number(f));
                c.finger = int(f);
                c.args.erase(c.args.begin());
            } else if (given != form->numbers) {
                std::string wanted = std::to_string(form->numbers);
                std::string also = form->finger ? " (or a finger and " + wanted + ")" : "";
                return fail(verb + " takes " + wanted + " number" + (form->numbers == 1 ? "" : "s") + also +
                            ", got " + std::to_string(given));
            }
        }
        if (form->finger) {
            // The fifth number of drag is a time, not a coordinate; the checks after this loop
            // reach it as args.back().
            size_t points = c.kind == Command::Drag ? 4 : 2;
            for (size_t k = 0; k < points; ++k)
                if (std::fabs(c.args[k]) > kMaxCoordinate)
                    return fail(verb + ": coordinates lie within -" + number(kMaxCoordinate) + " and " +
                                number(kMaxCoordinate) + ", got " + number(c.args[k]));
        }
        if ((c.kind == Command::Wait || c.kind == Command::Drag) && c.args.back() < 0)
            return fail(verb + ": the time must not be negative");
        // The bound of frames holds for times too: beyond it a run would
        // never end, or the frame count would overflow.
        if ((c.kind == Command::Wait || c.kind == Command::Drag) && c.args.back() > kMaxSeconds)
            return fail(verb + ": at most " + number(kMaxSeconds) + " s (" + number(kMaxFrames) +
                        " frames), got " + number(c.args.back()));
        if (c.kind == Command::Frames &&
            (c.args[0] < 0 || c.args[0] != std::floor(c.args[0]) || c.args[0] > kMaxFrames))
            return fail("frames: a whole number of frames from 0 to " + number(kMaxFrames) + " is needed");
        script.commands.push_back(std::move(c));
    }
    return script;
}

Script loadScript(const std::string& path) {
    Script s;
    std::error_code ec;
    // Opening a folder as a stream can succeed and fail only at the read, so it is tested first to
    // give a clear message.
    if (std::filesystem::is_directory(path, ec)) {
        s.error = path + ": is a folder, not a script";
        return s;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        s.error = path + ": cannot open the script";
        return s;
    }
    std::stringstream buf;
    buf << f.rdbuf();
    // Only a read error counts. An empty file sets the fail bit of buf, which is not looked at,
    // and gives a valid script without commands.
    if (f.bad()) {
        s.error = path + ": cannot read the script";
        return s;
    }
    return parseScript(buf.str(), path);
}

// Finger 1 is left out because parseScript() assumes it: a press at (10, 20.5) is `down 10 20.5`
// for finger 1 and `down 2 10 20.5` for finger 2.
std::string formatCommand(const Command& c) {
    std::string out;
    for (const auto& s : kCommands)
        if (s.kind == c.kind) out = s.name;
    if (c.kind == Command::Screenshot) return out + " " + c.file;
    if (c.finger != 1) out += " " + std::to_string(c.finger);
    for (double v : c.args) out += " " + number(v);
    return out;
}

}  // namespace splishmoor
