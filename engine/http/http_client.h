#pragma once
// The HTTP service: GET requests with a tag, run off the game thread, whose
// completions the director hands back on the game thread at the next frame.

#include <functional>
#include <memory>
#include <string>

namespace stage {

class Ref;

struct HttpResponse {
    std::string url;
    std::string tag;
    bool succeeded = false;   // transport worked and the status was 2xx
    long status = 0;          // HTTP status, 0 when there was none
    std::string body;         // at most the back end's cap; see truncated
    bool truncated = false;   // the body went on past the cap and was cut there
    std::string error;        // why it failed, for the log
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    // Starts the request; `done` may be called on any thread, exactly once.
    virtual void get(const std::string& url, const std::string& tag,
                     std::function<void(HttpResponse)> done) = 0;
    // Waits for or abandons requests in flight (called at shutdown).
    virtual void shutdown() = 0;
};

// A back end that never touches the network: tests queue the answers. A
// request takes the oldest answer queued for its tag, or waits for the next
// one; answers are delivered at once, on the calling thread. The response's
// url and tag are filled in from the request when left empty.
class ScriptedHttpBackend : public HttpBackend {
public:
    virtual void respond(const std::string& tag, HttpResponse r) = 0;
};
std::unique_ptr<ScriptedHttpBackend> makeScriptedHttpBackend();

class HttpClient {
public:
    static HttpClient& instance();
    static void install(std::unique_ptr<HttpBackend> backend);
    // Shuts the back end down; requests still out are dropped with their
    // callbacks, and their owners are released.
    static void destroy();
    static bool exists();

    // GET url; `owner` (may be null) is retained until the completion ran.
    // Only http and https URLs are sent; anything else fails at once (the
    // failure is logged and delivered like any other completion). Nothing is
    // sent once stop() was called or the director has ended.
    void get(const std::string& url, const std::string& tag, Ref* owner, HttpCallback callback);

    // Runs the completions that have arrived (the director calls it each frame).
    void dispatchCompleted();
    // No request is started after this (the director has ended).
    void stop();
    HttpBackend& backend();
    // Requests started whose completion has not run yet.
    size_t pending() const;
    // Completions that have arrived and wait for dispatchCompleted().
    size_t arrived() const;

private:
    HttpClient();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace stage
