#pragma once
// The game's log. Every line goes to standard error and, when a trace is
// open, into the trace as a `log` event. Failed toolkit assertions are log
// lines too: play goes on.

#include <cstdarg>
#include <functional>
#include <string>

namespace stage {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* fmt, va_list ap);
void logLine(const std::string& text);

// "Assert failed: <message>" as one log line.
void assertFailed(const std::string& message);

// Tests capture the log through this hook (null restores the default sink).
void setLogHook(std::function<void(const std::string&)> hook);
// Silence the copy to standard error (the trace and the hook still get it).
void setLogQuiet(bool quiet);

std::string formatv(const char* fmt, va_list ap);
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace stage

#define STAGE_ASSERT(cond, msg)                                   \
    do {                                                          \
        if (!(cond)) ::stage::assertFailed(msg);                  \
    } while (0)
