/*
 * Formats printf-style messages and sends each line on in a fixed order: standard error unless
 * quiet, then the hook if one is set, then the trace. log, logv and assertFailed all end in
 * logLine, so the quiet flag and the hook are consulted in one place.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <vector>

#include "engine/base/trace.h"

namespace stage {

namespace {
std::function<void(const std::string&)>& hook() {
    static std::function<void(const std::string&)> h;
    return h;
}
bool g_quiet = false;
}  // namespace

std::string formatv(const char* fmt, va_list ap) {
    va_list copy;
    // The arguments are walked twice, first to measure and then to write, and a va_list cannot be
    // walked again once used, so the measuring pass gets a copy.
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, ap);
    return out;
}

std::string format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = formatv(fmt, ap);
    va_end(ap);
    return s;
}

void logLine(const std::string& text) {
    if (!g_quiet) std::fprintf(stderr, "splishmoor: %s\n", text.c_str());
    if (hook()) hook()(text);
    Trace::event("log", Json::object().set("text", text));
}

void logv(const char* fmt, va_list ap) { logLine(formatv(fmt, ap)); }

void log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    logv(fmt, ap);
    va_end(ap);
}

void assertFailed(const std::string& message) { logLine("Assert failed: " + message); }

void setLogHook(std::function<void(const std::string&)> h) { hook() = std::move(h); }
void setLogQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace stage
