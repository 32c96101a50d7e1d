#include "hosts/desktop/script.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace splishmoor {
namespace {

struct CommandForm {
    const char* name;
    Command::Kind kind;
    int numbers;       // how many numeric arguments
    bool file;         // one file argument (rest of the line)
};

constexpr CommandForm kCommands[] = {
    {"wait", Command::Wait, 1, false},
    {"frames", Command::Frames, 1, false},
    {"tap", Command::Tap, 2, false},
    {"down", Command::Down, 2, false},
    {"move", Command::Move, 2, false},
    {"up", Command::Up, 2, false},
    {"drag", Command::Drag, 5, false},
    {"back", Command::Back, 0, false},
    {"background", Command::Background, 0, false},
    {"foreground", Command::Foreground, 0, false},
    {"surface", Command::Surface, 0, false},
    {"screenshot", Command::Screenshot, 0, true},
    {"dump", Command::Dump, 0, false},
    {"globals", Command::Globals, 0, false},
};

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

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
            if (int(c.args.size()) != form->numbers)
                return fail(verb + " takes " + std::to_string(form->numbers) + " number" +
                            (form->numbers == 1 ? "" : "s") + ", got " +
                            std::to_string(c.args.size()));
        }
        if ((c.kind == Command::Wait || c.kind == Command::Drag) && c.args.back() < 0)
            return fail(verb + ": the time must not be negative");
        if (c.kind == Command::Frames &&
            (c.args[0] < 0 || c.args[0] != std::floor(c.args[0]) || c.args[0] > 1e7))
            return fail("frames: a whole number of frames is needed");
        script.commands.push_back(std::move(c));
    }
    return script;
}

Script loadScript(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        Script s;
        s.error = path + ": cannot open the script";
        return s;
    }
    std::stringstream buf;
    buf << f.rdbuf();
    return parseScript(buf.str(), path);
}

std::string formatCommand(const Command& c) {
    std::string out;
    for (const auto& s : kCommands)
        if (s.kind == c.kind) out = s.name;
    if (c.kind == Command::Screenshot) return out + " " + c.file;
    for (double v : c.args) {
        std::ostringstream n;
        n.precision(10);
        n << v;
        out += " " + n.str();
    }
    return out;
}

}  // namespace splishmoor
