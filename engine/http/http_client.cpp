/*
 * Carries requests to a back end and brings the responses back to the thread that calls
 * dispatchCompleted(). get() files each request in pending under a new serial; the back end's
 * callback only puts the serial and response into a locked inbox, from whatever thread it runs on.
 * dispatchCompleted() then matches the two and runs the game's callback. The pending map has no
 * lock, so get() and dispatchCompleted() must be called from the same thread. Until install() is
 * given another back end, a scripted one answers by tag.
 */
#include "engine/http/http_client.h"

#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/trace.h"
#include "engine/director/director.h"

namespace stage {

// --- the scripted back end ---------------------------------------------------------

namespace {

// Pairs requests and answers of the same tag in order of arrival, whichever side comes first. For
// one tag at most one of the two queues holds anything, because each side empties the other's
// queue before adding to its own.
class ScriptedBackend : public ScriptedHttpBackend {
public:
    void get(const std::string& url, const std::string& tag,
             std::function<void(HttpResponse)> done) override {
        if (closed_) {
            done(failure(url, tag, "shut down"));
            return;
        }
        auto& queued = answers_[tag];
        if (queued.empty()) {
            waiting_[tag].push_back({url, std::move(done)});
            return;
        }
        HttpResponse r = std::move(queued.front());
        // Removed before the callback runs, so a callback that asks for the same tag again gets
        // the next answer.
        queued.pop_front();
        deliver(url, tag, std::move(r), done);
    }

    void respond(const std::string& tag, HttpResponse r) override {
        auto& waiting = waiting_[tag];
        if (waiting.empty()) {
            answers_[tag].push_back(std::move(r));
            return;
        }
        Waiting w = std::move(waiting.front());
        waiting.pop_front();
        deliver(w.url, tag, std::move(r), w.done);
    }

    void shutdown() override {
        closed_ = true;
        // The lists are moved out before any callback runs. A callback that calls get() then
        // cannot alter the map being walked, and with closed_ already set its request fails at
        // once.
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& [tag, list] : waiting)
            for (auto& w : list) w.done(failure(w.url, tag, "shut down"));
    }

private:
    struct Waiting {
        std::string url;
        std::function<void(HttpResponse)> done;
    };

    static HttpResponse failure(const std::string& url, const std::string& tag, const char* why) {
        HttpResponse r;
        r.url = url;
        r.tag = tag;
        r.error = why;
        return r;
    }

    static void deliver(const std::string& url, const std::string& tag, HttpResponse r,
                        const std::function<void(HttpResponse)>& done) {
        // A scripted answer may carry its own URL or tag; only blank ones are filled in.
        if (r.url.empty()) r.url = url;
        if (r.tag.empty()) r.tag = tag;
        done(std::move(r));
    }

    bool closed_ = false;
    std::map<std::string, std::deque<HttpResponse>> answers_;
    std::map<std::string, std::deque<Waiting>> waiting_;
};

// http:// or https://, in any case.
bool isWebUrl(const std::string& url) {
    auto startsWith = [&](const char* scheme) {
        size_t n = std::char_traits<char>::length(scheme);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

HttpClient* g_http = nullptr;

}  // namespace

std::unique_ptr<ScriptedHttpBackend> makeScriptedHttpBackend() {
    return std::make_unique<ScriptedBackend>();
}

// --- HttpClient ----------------------------------------------------------------------

// Completions arrive here from any thread; the game thread takes them out.
// Shared with the back end's callbacks so a late one never writes into a
// client that is gone.
struct Inbox {
    std::mutex mutex;
    std::vector<std::pair<unsigned long, HttpResponse>> done;
};

struct HttpClient::Impl {
    struct Request {
        std::string url;
        std::string tag;
        // Keeps the owner alive until its callback has run, even if the game lets go of it
        // meanwhile.
        RefPtr<Ref> owner;
        HttpCallback callback;
    };

    std::unique_ptr<HttpBackend> backend = makeScriptedHttpBackend();
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::map<unsigned long, Request> pending;
    // Each request takes the next number, so a late response cannot be matched to a newer request
    // with the same tag.
    unsigned long nextSerial = 1;
    bool stopped = false;

    void post(unsigned long serial, HttpResponse r) {
        std::lock_guard<std::mutex> lock(inbox->mutex);
        inbox->done.emplace_back(serial, std::move(r));
    }

    void shutdownBackend() {
        if (backend) backend->shutdown();
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient& HttpClient::instance() {
    // Also makes a new client, with the scripted back end, if used after destroy().
    if (!g_http) g_http = new HttpClient();
    return *g_http;
}

bool HttpClient::exists() { return g_http != nullptr; }

void HttpClient::install(std::unique_ptr<HttpBackend> backend) {
    Impl& impl = *instance().impl_;
    // The old back end is shut down first. Both back ends here answer their open requests with a
    // failure at that point, so the callbacks still run at the next dispatch.
    impl.shutdownBackend();
    impl.backend = backend ? std::move(backend) : makeScriptedHttpBackend();
}

void HttpClient::destroy() {
    if (!g_http) return;
    // The worker is finished before any owner goes, so no callback races the
    // teardown; what is still out is dropped with its owner reference.
    g_http->impl_->shutdownBackend();
    g_http->impl_->backend.reset();
    delete g_http;
    g_http = nullptr;
}

HttpBackend& HttpClient::backend() { return *impl_->backend; }

void HttpClient::get(const std::string& url, const std::string& tag, Ref* owner,
                     HttpCallback callback) {
    Impl& impl = *impl_;
    // Such a request is dropped without its callback ever running, unlike a refused URL below,
    // which is answered with an error.
    if (impl.stopped || (Director::exists() && Director::instance().hasEnded())) {
        log("HTTP: %s not sent: the game has ended", tag.c_str());
        return;
    }
    unsigned long serial = impl.nextSerial++;
    impl.pending[serial] = Impl::Request{url, tag, RefPtr<Ref>(owner), std::move(callback)};

    if (!isWebUrl(url)) {
        log("HTTP: %s refused: only http and https URLs are fetched", tag.c_str());
        HttpResponse r;
        r.url = url;
        r.tag = tag;
        r.error = "only http and https URLs are fetched";
        // Sent through the inbox rather than called back here, so the caller's callback does not
        // run inside get().
        impl.post(serial, std::move(r));
        return;
    }

    Trace::event("http", Json::object().set("url", url).set("tag", tag));
    // Weak, so an unfinished request does not keep the inbox alive. The lock() in the callback
    // holds it for the length of the write, even if the client goes meanwhile.
    std::weak_ptr<Inbox> inbox = impl.inbox;
    impl.backend->get(url, tag, [inbox, serial](HttpResponse r) {
        if (auto box = inbox.lock()) {
            std::lock_guard<std::mutex> lock(box->mutex);
            box->done.emplace_back(serial, std::move(r));
        }
    });
}

void HttpClient::dispatchCompleted() {
    std::vector<std::pair<unsigned long, HttpResponse>> done;
    {
        std::lock_guard<std::mutex> lock(impl_->inbox->mutex);
        // The swap keeps the lock short: callbacks run without it and may call get(), and the back
        // end is not blocked. Responses that arrive during the loop wait for the next call.
        done.swap(impl_->inbox->done);
    }
    for (auto& [serial, response] : done) {
        auto it = impl_->pending.find(serial);
        // A second response for the same serial finds nothing here and is ignored.
        if (it == impl_->pending.end()) continue;
        // Taken out before the callback runs: it may start new requests.
        Impl::Request request = std::move(it->second);
        impl_->pending.erase(it);
        if (response.url.empty()) response.url = request.url;
        if (response.tag.empty()) response.tag = request.tag;
        Trace::event("http-done", Json::object()
                                      .set("tag", request.tag)
                                      .set("ok", response.succeeded)
                                      .set("status", response.status));
        if (request.callback) request.callback(response);
        // The owner's reference goes with `request`, after the callback.
    }
}

// Bars new requests only; those already pending are still dispatched.
void HttpClient::stop() { impl_->stopped = true; }

// A request counts until it is dispatched, so one whose response is waiting in the inbox shows in
// both pending() and arrived().
size_t HttpClient::pending() const { return impl_->pending.size(); }

size_t HttpClient::arrived() const {
    std::lock_guard<std::mutex> lock(impl_->inbox->mutex);
    return impl_->inbox->done.size();
}

}  // namespace stage
