#pragma once
// What the game asks of the program that hosts it: open a URL, quit.
// The desktop host opens http(s) links in the browser; a Java host calls back
// into Java. The default host records the calls only.

#include <memory>
#include <string>

namespace stage {

class Host {
public:
    virtual ~Host() = default;
    virtual void openURL(const std::string& url) = 0;
    virtual void quit() {}

    static Host& instance();
    static void install(std::unique_ptr<Host> host);
    // Records the URL in the trace (`url`) and then calls the installed host.
    static void requestOpenURL(const std::string& url);
};

}  // namespace stage
