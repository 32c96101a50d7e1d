/*
 * Builds small JSON values and writes events as one line of JSON each. Json::dumpTo appends
 * recursively to a single string; Trace::event puts the time and the event name before the
 * caller's fields and sends the line to the open file, the captured list or both. The file, its
 * first error, the clock and the capture flag are shared by all callers, so an event carries
 * whatever time setTime was last given.
 */
#include "engine/base/trace.h"

#include <cerrno>
#include <cstring>

#include <cmath>
#include <cstdio>

namespace stage {

// Setting a key again replaces the value in its old place, so an object never holds a key twice
// and prints its members in the order they were first set.
Json& Json::set(const std::string& key, Json value) {
    for (auto& m : members_) {
        if (m.first == key) {
            m.second = std::move(value);
            return *this;
        }
    }
    members_.emplace_back(key, std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    items_.push_back(std::move(value));
    return *this;
}

namespace {
void escapeInto(std::string& out, const std::string& s) {
    out += '"';
    // Taken as unsigned so that UTF-8 bytes from 0x80 up do not look negative and fall under the
    // control-character test; they pass through unchanged.
    for (unsigned char ch : s) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    out += '"';
}
}  // namespace

void Json::dumpTo(std::string& out) const {
    switch (kind_) {
        case Null: out += "null"; break;
        case Bool: out += b_ ? "true" : "false"; break;
        case Number: {
            // JSON has no spelling for infinity or NaN.
            if (!std::isfinite(n_)) {
                out += "null";
            } else if (n_ == std::floor(n_) && std::fabs(n_) < 1e15) {
                char buf[32];
                // Whole numbers are written out in full: 1234567 stays 1234567, where the six
                // digits used below would give 1.23457e+06.
                std::snprintf(buf, sizeof buf, "%.0f", n_);
                out += buf;
            } else {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.6g", n_);
                out += buf;
            }
            break;
        }
        case String: escapeInto(out, s_); break;
        case Object: {
            out += '{';
            bool first = true;
            for (auto& [k, v] : members_) {
                if (!first) out += ',';
                first = false;
                escapeInto(out, k);
                out += ':';
                v.dumpTo(out);
            }
            out += '}';
            break;
        }
        case Array: {
            out += '[';
            bool first = true;
            for (auto& v : items_) {
                if (!first) out += ',';
                first = false;
                v.dumpTo(out);
            }
            out += ']';
            break;
        }
    }
}

std::string Json::dump() const {
    std::string s;
    dumpTo(s);
    return s;
}

namespace {
FILE* g_file = nullptr;
std::string g_writeError;
double g_time = 0;
bool g_capture = false;
std::vector<std::string>& capturedLines() {
    static std::vector<std::string> lines;
    return lines;
}
}  // namespace

bool Trace::open(const std::string& path) {
    close();
    // Cleared after close(), which may itself record an error, so the new file starts with none.
    g_writeError.clear();
    if (path.empty()) return true;
    g_file = std::fopen(path.c_str(), "w");
    return g_file != nullptr;
}

bool Trace::close() {
    // fclose writes out what is still buffered and so can fail too; an earlier write error is kept
    // in preference. The pointer is dropped either way, since a stream cannot be used after
    // fclose.
    if (g_file && std::fclose(g_file) != 0 && g_writeError.empty()) g_writeError = std::strerror(errno);
    g_file = nullptr;
    return g_writeError.empty();
}

const std::string& Trace::writeError() { return g_writeError; }

bool Trace::isOpen() { return g_file != nullptr; }

void Trace::setTime(double t) { g_time = t; }
double Trace::time() { return g_time; }

void Trace::event(const char* ev, Json fields) {
    if (!g_file && !g_capture) return;
    std::string line = "{\"t\":";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", g_time);
    line += buf;
    line += ",\"ev\":";
    Json(ev).dumpTo(line);
    std::string body = fields.dump();
    // `fields` has to be an object. An empty one dumps as two braces and adds nothing; otherwise
    // its outer braces are cut off so that its members join this line's object.
    if (body.size() > 2) {
        line += ',';
        line.append(body, 1, body.size() - 2);
    }
    line += '}';
    if (g_file) {
        line += '\n';
        // Flushed at each event, so a full device shows at the event that met it and the lines
        // already written outlast a crash of the game.
        bool ok = std::fputs(line.c_str(), g_file) >= 0 && std::fflush(g_file) == 0;
        if (!ok && g_writeError.empty()) g_writeError = std::strerror(errno ? errno : EIO);
        // Captured lines are kept without the newline.
        line.pop_back();
    }
    if (g_capture) capturedLines().push_back(std::move(line));
}

void Trace::capture(bool on) { g_capture = on; }
const std::vector<std::string>& Trace::captured() { return capturedLines(); }
void Trace::clearCaptured() { capturedLines().clear(); }

}  // namespace stage
