#pragma once
// The session trace: JSON Lines, one event per line, each with `t` (game
// seconds since launch) and `ev`. See docs/sessions.md for the events.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace stage {

// A small JSON value builder, enough for trace events.
class Json {
public:
    Json() : kind_(Null) {}
    Json(std::nullptr_t) : kind_(Null) {}
    Json(bool b) : kind_(Bool), b_(b) {}
    Json(int i) : kind_(Number), n_(i) {}
    Json(unsigned i) : kind_(Number), n_(i) {}
    Json(long i) : kind_(Number), n_(static_cast<double>(i)) {}
    Json(unsigned long i) : kind_(Number), n_(static_cast<double>(i)) {}
    Json(float f) : kind_(Number), n_(f) {}
    Json(double d) : kind_(Number), n_(d) {}
    Json(const char* s) : kind_(String), s_(s ? s : "") {}
    Json(std::string s) : kind_(String), s_(std::move(s)) {}

    static Json object() { Json j; j.kind_ = Object; return j; }
    static Json array() { Json j; j.kind_ = Array; return j; }

    Json& set(const std::string& key, Json value);
    Json& push(Json value);

    std::string dump() const;
    void dumpTo(std::string& out) const;

private:
    enum Kind { Null, Bool, Number, String, Object, Array } kind_;
    bool b_ = false;
    double n_ = 0;
    std::string s_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
};

class Trace {
public:
    // Opens the trace file; an empty path closes it.
    static bool open(const std::string& path);
    // Closes the file; false when it, or any write since it was opened,
    // failed (see writeError).
    static bool close();
    static bool isOpen();
    // Why a write to the trace file failed ("" while none has); the first
    // failure is kept, and the file stays open so the run can report it.
    static const std::string& writeError();

    // Game time, in seconds since launch; the director advances it.
    static void setTime(double t);
    static double time();

    // Writes {"t":..., "ev": ev, ...fields}.
    static void event(const char* ev, Json fields = Json::object());

    // Tests read the events written so far in memory (kept while capturing).
    static void capture(bool on);
    static const std::vector<std::string>& captured();
    static void clearCaptured();
};

}  // namespace stage
