/*
 * Holds the one host that URL requests go to; a default that ignores them serves until install()
 * is called, or when it is given null.
 */
#include "engine/host/host.h"

#include "engine/base/log.h"
#include "engine/base/trace.h"

namespace stage {

namespace {
class RecordingHost : public Host {
public:
    void openURL(const std::string&) override {}
};

// Built on first use, so static initialisation order does not matter.
std::unique_ptr<Host>& current() {
    static std::unique_ptr<Host> h = std::make_unique<RecordingHost>();
    return h;
}
}  // namespace

Host& Host::instance() { return *current(); }

void Host::install(std::unique_ptr<Host> host) {
    current() = host ? std::move(host) : std::make_unique<RecordingHost>();
}

void Host::requestOpenURL(const std::string& url) {
    Trace::event("url", Json::object().set("url", url));
    current()->openURL(url);
}

}  // namespace stage
