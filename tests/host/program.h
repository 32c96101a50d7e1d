#pragma once
// Running a program from outside, as a user, a bug report or CI would.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ProgramRun {
    int status = -1;
    std::string output;   // stdout and stderr
};

// Runs `command` through the shell; `stderr` is joined to the output unless
// the command says otherwise.
inline ProgramRun runCommand(const std::string& command) {
    ProgramRun r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The program the build made, with `args`.
inline ProgramRun runProgram(const std::string& args) {
    return runCommand(std::string("'") + SPLISHMOOR_PROGRAM + "' " + args);
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
